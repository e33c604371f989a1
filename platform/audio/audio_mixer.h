#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/audio/limiter.h"

namespace platform {

/// Our own float mixer, with no device and no thread of its own: sources play clips into groups
/// ("BGM1", "BGM2", "BGM3", "SE"), the groups sum into the master, the master passes a fixed
/// reference gain and a limiter. `render` produces the next frames; every other call changes the
/// state that the next `render` hears. One thread at a time.
class AudioMixer {
  public:
    static constexpr int k_MasterGroup = 0;
    static constexpr int k_GroupCount = 5;
    static constexpr std::array<std::string_view, k_GroupCount> k_GroupNames{"Master", "BGM1", "BGM2", "BGM3",
                                                                             "SE"};
    static constexpr std::array<std::string_view, k_GroupCount> k_ParameterNames{
        "VolumeMaster", "VolumeBGM1", "VolumeBGM2", "VolumeBGM3", "VolumeSE"};

    /// The gain of the whole mix before the limiter. The game runs its music tracks and the
    /// master at +20 dB and the effects at +5 dB; the clips are made for exactly that, so that
    /// the music sits well under the effects and a loud moment still stays clear of the limiter.
    static constexpr float k_ReferenceDecibel = -30.0f;
    /// The limiter's ceiling: the output's peak stays below -1 dBFS.
    static constexpr float k_CeilingDecibel = -1.5f;
    /// Volume changes glide over about this time instead of jumping, which would click.
    static constexpr float k_GainSmoothingSeconds = 0.02f;
    /// Stopping, pausing and resuming fade over this many frames (5 ms).
    static constexpr std::size_t k_FadeFrames = 240;

    static constexpr std::size_t k_MaxSources = 16;
    /// Voices a source can sound at once beside its own clip: one-shots and the fading tails of
    /// replaced clips. A further one-shot takes the place of the oldest.
    static constexpr std::size_t k_MaxExtraVoices = 24;

    /// The group of that name, or -1.
    static int groupIndex(std::string_view name);
    /// The group whose volume the parameter sets, or -1.
    static int parameterGroup(std::string_view parameter);
    static float gainOfDecibel(float decibel);

    AudioMixer();

    void setGroupVolume(int group, float decibel);
    float groupVolume(int group) const { return m_Groups[group].decibel; }

    void setOutputGroup(int source, int group);
    void resetSource(int source);
    void setClip(int source, std::shared_ptr<const AudioClip> clip);
    void setLoop(int source, bool loop);
    /// Starts the source's clip from the beginning; `generation` names this start, and is what
    /// `finishedGeneration` reports when the clip runs out.
    void play(int source, std::uint32_t generation);
    void playOneShot(int source, std::shared_ptr<const AudioClip> clip);
    void stop(int source);
    void pause(int source);
    void unpause(int source);

    /// Mixes the next `frames` interleaved stereo frames into `out` (overwriting it).
    void render(float* out, std::size_t frames);
    /// Moves every voice on by `frames` frames as `render` would, mixing nothing: clips run out,
    /// loop, fade, pause and stop at the same frames, so that everything but the signal is as
    /// after `render`. For a run whose sound nobody hears; the groups' volume glides and the
    /// limiter keep the state they had.
    void advance(std::size_t frames);

    /// The start whose clip last ran out by itself (0 before any).
    std::uint32_t finishedGeneration(int source) const { return m_Sources[source].finished; }
    /// The frame of its own clip that the source plays next.
    std::size_t position(int source) const { return m_Sources[source].main.position; }
    /// Whether the source's own clip sounds (a fade towards a pause or stop still sounds).
    bool sounding(int source) const { return m_Sources[source].main.active; }
    bool paused(int source) const { return m_Sources[source].paused; }
    /// How many voices sound on the source, its own clip included.
    std::size_t voiceCount(int source) const;

  private:
    enum class After { Continue, Stop, Pause };
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        std::size_t position = 0;
        bool loop = false;
        bool active = false;
        // The fade in whole frames, so that a fade takes exactly k_FadeFrames: 0 silent … k_FadeFrames full.
        int fade = static_cast<int>(k_FadeFrames);
        int fadeDirection = 0;
        After after = After::Continue;
        std::uint64_t started = 0;
    };
    struct Source {
        int group = -1;
        std::shared_ptr<const AudioClip> clip;
        bool loop = false;
        bool paused = false;
        Voice main;
        std::uint32_t generation = 0;
        std::uint32_t finished = 0;
        std::array<Voice, k_MaxExtraVoices> extra;
        // Every extra voice from this index on is silent, so a frame looks at only the voices in use.
        std::size_t extraInUse = 0;
    };
    struct Group {
        float decibel = 0.0f;
        float target = 1.0f;
        float gain = 1.0f;
    };

    static constexpr std::size_t k_Block = 256;

    bool valid(int source) const { return source >= 0 && static_cast<std::size_t>(source) < k_MaxSources; }
    void retireMain(Source& source);
    Voice& freeExtraVoice(Source& source);
    /// Brings `extraInUse` down past the silent voices at its end.
    static void trimExtraVoices(Source& source);
    /// Stops a fade that has reached full or silent; false when the voice ends there (faded out
    /// to stop or to pause).
    static bool settleFade(Voice& voice);
    /// Adds the voice's next frames into `bus`; false when the voice ran out or faded away.
    bool mixVoice(Voice& voice, float* bus, std::size_t frames, bool& ranOut);
    /// `mixVoice` without the samples: the same steps of position and fade, many frames at a time.
    static bool skipVoice(Voice& voice, std::size_t frames, bool& ranOut);
    /// What becomes of a source whose own clip has stopped sounding.
    static void endMain(Source& source, bool ranOut);

    std::array<Source, k_MaxSources> m_Sources;
    std::array<Group, k_GroupCount> m_Groups;
    std::array<std::array<float, 2 * k_Block>, k_GroupCount> m_Bus{};
    float m_Smoothing;
    float m_Reference;
    Limiter m_Limiter;
    std::uint64_t m_VoiceCounter = 0;
};

}  // namespace platform
