#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/clip_library.h"

namespace platform {

/// The platform's audio over our own mixer. The game thread's calls become commands that the
/// rendering side takes over under a lock held only for a swap of two lists; the rendering side
/// hands back, through atomics, which clips have run out. `render` is called by the device's
/// audio thread, or by the headless runner once per frame.
class MixedAudio final : public Audio {
  public:
    /// The name of the one mixer asset.
    static constexpr std::string_view k_MixerName = "TsAudioMixer";

    explicit MixedAudio(ClipLibrary& clips);
    ~MixedAudio() override;

    std::shared_ptr<AudioMixerControl> loadMixer(std::string_view name) override;
    bool hasClip(std::string_view name) const override { return m_Clips.has(name); }
    std::shared_ptr<const AudioClip> loadClip(std::string_view name) override { return m_Clips.load(name); }

    std::vector<AttachedSource> attachedSources() const override;
    AudioSourceId addSource() override;
    void setOutputGroup(AudioSourceId source, AudioGroupId group) override;
    void resetSource(AudioSourceId source) override;
    void setClip(AudioSourceId source, std::shared_ptr<const AudioClip> clip) override;
    void setLoop(AudioSourceId source, bool loop) override;
    void play(AudioSourceId source) override;
    void playOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip) override;
    void stop(AudioSourceId source) override;
    void pause(AudioSourceId source) override;
    void unpause(AudioSourceId source) override;
    bool isPlaying(AudioSourceId source) const override;

    /// The next `frames` interleaved stereo frames of the mix. Rendering side only.
    void render(float* interleaved, std::size_t frames);
    /// Takes the game's calls and moves the sound on by `frames` frames as `render` would, without
    /// making the samples: what the game can ask (`isPlaying`) comes out the same. Rendering side
    /// only; for a run whose sound is not kept.
    void advance(std::size_t frames);
    /// The mixer itself, for inspection on the rendering side (tests, tools).
    const AudioMixer& mixer() const { return m_Mixer; }

  private:
    struct Command {
        enum class Kind { Group, Reset, Clip, Loop, Play, OneShot, Stop, Pause, Unpause, Volume };
        Kind kind = Kind::Reset;
        int index = 0;
        int value = 0;
        float decibel = 0.0f;
        std::uint32_t generation = 0;
        std::shared_ptr<const AudioClip> clip;
    };
    enum class State { Stopped, Playing, Paused };
    struct SourceView {
        int group = k_NoAudioGroup;
        bool hasClip = false;
        State state = State::Stopped;
        std::uint32_t generation = 0;
    };
    class Control;

    bool valid(AudioSourceId source) const { return source >= 0 && source < m_SourceCount; }
    void push(Command command);
    // Rendering side.
    void applyCommands();
    void publishFinished();

    ClipLibrary& m_Clips;

    // Game thread.
    std::array<SourceView, AudioMixer::k_MaxSources> m_Views;
    int m_SourceCount = 0;
    std::array<float, AudioMixer::k_GroupCount> m_Parameters{};
    std::shared_ptr<Control> m_Control;

    // Hand-over.
    std::mutex m_QueueMutex;
    std::vector<Command> m_Pending;
    std::array<std::atomic<std::uint32_t>, AudioMixer::k_MaxSources> m_Finished{};

    // Rendering side.
    std::vector<Command> m_Taken;
    AudioMixer m_Mixer;
};

}  // namespace platform
