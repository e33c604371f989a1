#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/ts_color.h"
#include "framework/ts_sound.h"

namespace Tessel {

/// What the game asked of the sound and storage services and of the text slots during the current
/// frame, in call order.
/// The headless runner writes it to the trace; it is emptied when a frame begins.
struct FrameJournal {
    struct SoundCall {
        enum class Op { Play, Stop, Pause, Unpause, Level };
        Op op = Op::Play;
        TsSound sound;
        TsSoundTrack track = TsSoundTrack::SE;
        bool loop = false;
        float decibel = 0.0f;
    };
    struct SaveCall {
        std::string key;
        std::optional<float> value;
    };
    /// One string written into a text slot, at its canvas point (top-left, y down).
    struct TextCall {
        int slot = 0;
        std::string text;
        float x = 0.0f;
        float y = 0.0f;
        int size = 0;
        TsColor color;
    };

    std::vector<SoundCall> sounds;
    std::vector<SaveCall> saves;
    std::vector<TextCall> texts;

    void Clear() {
        sounds.clear();
        saves.clear();
        texts.clear();
    }
};

}  // namespace Tessel
