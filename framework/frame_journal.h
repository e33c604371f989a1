#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/ts_sound.h"

namespace Tessel {

/// What the game asked of the sound and storage services during the current frame, in call order.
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

    std::vector<SoundCall> sounds;
    std::vector<SaveCall> saves;

    void Clear() {
        sounds.clear();
        saves.clear();
    }
};

}  // namespace Tessel
