#pragma once

#include "framework/frame_journal.h"
#include "framework/i_engine.h"
#include "framework/i_tessel.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// Music on three tracks and overlapping effects on a fourth, each with its volume.
class TsSoundEngine final : public ISound, public IEngine {
  public:
    static constexpr int k_TrackBgmNum = 3;
    static constexpr int k_TrackNum = 4;

    explicit TsSoundEngine(TsContext& context) : m_Context(context) {}

    void PauseSound(TsSoundTrack track) override;
    void PlaySound(TsSound sound, TsSoundTrack track, bool loop) override;
    void SetSoundLevel(float decibel, TsSoundTrack track) override;
    void StopSound(TsSoundTrack track) override;
    void UnpauseSound(TsSoundTrack track) override;

    void OnBeforeUpdate(const TsTimeStamp&) override {}
    void OnAfterDraw() override {}
    void Dispose() override {}

  private:
    void Record(FrameJournal::SoundCall call);

    TsContext& m_Context;
};

}  // namespace Tessel::Engine
