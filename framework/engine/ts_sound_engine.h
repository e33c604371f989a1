#pragma once

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/frame_journal.h"
#include "framework/i_engine.h"
#include "framework/i_tessel.h"
#include "framework/ts_reference_sound.h"
#include "platform/audio/audio.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// Music on three tracks and overlapping effects on a fourth, each track one audio source routed
/// into its own group of the mixer, each group's volume an exposed parameter in decibels. A music
/// track plays one sound at a time; at most one of its playing and pausing sounds is not `Null`.
/// Every call the game makes is also written to the frame's journal, as asked.
class TsSoundEngine final : public ISound, public IEngine {
  public:
    static constexpr int k_TrackBgmNum = 3;
    static constexpr int k_TrackNum = 4;
    static constexpr float k_MinDecibel = -96.0f;
    static constexpr float k_MaxDecibel = 20.0f;

    explicit TsSoundEngine(TsContext& context);
    ~TsSoundEngine() override;

    void PauseSound(TsSoundTrack track) override;
    void PlaySound(TsSound sound, TsSoundTrack track, bool loop) override;
    void SetSoundLevel(float decibel, TsSoundTrack track) override;
    void StopSound(TsSoundTrack track) override;
    void UnpauseSound(TsSoundTrack track) override;

    /// Stops all music and sets every volume back to 0 dB; effects already fired play on.
    void ClearSound();

    void OnBeforeUpdate(const TsTimeStamp& now) override;
    void OnAfterDraw() override {}
    /// Unloads every cached clip and the mixer; the sources keep whatever they are doing.
    void Dispose() override;

    /// What a music track plays or holds paused (for the tests and the trace's readers).
    TsSound PlayingId(TsSoundTrack track) const { return m_PlayingId[static_cast<int>(track)]; }
    TsSound PausingId(TsSoundTrack track) const { return m_PausingId[static_cast<int>(track)]; }
    /// The audio source of a track 0 … 3.
    platform::AudioSourceId Source(TsSoundTrack track) const { return m_Sources[static_cast<int>(track)]; }

  private:
    static bool IsMusic(TsSoundTrack track) { return static_cast<int>(track) < k_TrackBgmNum; }
    static void SetupAudioSource(platform::Audio& audio, platform::AudioSourceId source);

    bool TryGetAuidoClip(TsSound sound, std::shared_ptr<const platform::AudioClip>& clip);
    void SetVolume(std::string_view key, float decibel);
    void Record(FrameJournal::SoundCall call);
    platform::Audio& Audio();

    TsContext& m_Context;
    std::unique_ptr<TsReferenceMixer> m_Mixer;
    std::array<TsSound, k_TrackBgmNum> m_PausingId{};
    std::array<TsSound, k_TrackBgmNum> m_PlayingId{};
    /// Loaded references by sound name; a name the platform lacks maps to nothing.
    std::unordered_map<std::string, std::unique_ptr<TsReferenceSound>> m_Sound;
    std::array<platform::AudioSourceId, k_TrackNum> m_Sources;
};

}  // namespace Tessel::Engine
