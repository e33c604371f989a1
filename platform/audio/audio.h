#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

using AudioSourceId = int;
using AudioGroupId = int;
inline constexpr AudioSourceId k_NoAudioSource = -1;
inline constexpr AudioGroupId k_NoAudioGroup = -1;

/// The audio mixer asset: groups under a master, each with an exposed volume parameter in
/// decibels ("VolumeBGM1" … "VolumeSE", "VolumeMaster"); 0 dB leaves a group's signal unchanged.
class AudioMixerControl {
  public:
    virtual ~AudioMixerControl() = default;
    /// The group of that name, or k_NoAudioGroup.
    virtual AudioGroupId findGroup(std::string_view name) const = 0;
    /// Sets an exposed parameter; false when the mixer has no parameter of that name.
    virtual bool setFloat(std::string_view parameter, float decibel) = 0;
    virtual bool getFloat(std::string_view parameter, float& decibel) const = 0;
};

/// The platform's audio as the game thread sees it: audio sources routed into mixer groups, and
/// clips and the mixer loaded by name. Every call returns at once; the sound itself is made
/// elsewhere (an audio thread, or the headless runner frame by frame).
class Audio {
  public:
    struct AttachedSource {
        AudioSourceId id = k_NoAudioSource;
        /// The group it is routed into, empty when none.
        std::string groupName;
    };

    virtual ~Audio() = default;

    /// The mixer asset of that name, or nothing.
    virtual std::shared_ptr<AudioMixerControl> loadMixer(std::string_view name) = 0;
    /// Whether a clip asset of that name exists, without loading its samples.
    virtual bool hasClip(std::string_view name) const = 0;
    /// The clip of that name, loaded now; nothing when it is missing or unreadable.
    virtual std::shared_ptr<const AudioClip> loadClip(std::string_view name) = 0;

    /// The sources that already exist on the host, in the platform's order.
    virtual std::vector<AttachedSource> attachedSources() const = 0;
    /// A new source, routed nowhere; k_NoAudioSource when no more can be made.
    virtual AudioSourceId addSource() = 0;
    virtual void setOutputGroup(AudioSourceId source, AudioGroupId group) = 0;
    /// Neutral state: no clip, not looping, unity volume, nothing sounding on it.
    virtual void resetSource(AudioSourceId source) = 0;

    virtual void setClip(AudioSourceId source, std::shared_ptr<const AudioClip> clip) = 0;
    virtual void setLoop(AudioSourceId source, bool loop) = 0;
    /// Starts the source's clip from its beginning.
    virtual void play(AudioSourceId source) = 0;
    /// Fires a clip once on the source; overlaps whatever else sounds there.
    virtual void playOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip) = 0;
    virtual void stop(AudioSourceId source) = 0;
    /// Holds the clip where it is; `unpause` continues from there.
    virtual void pause(AudioSourceId source) = 0;
    virtual void unpause(AudioSourceId source) = 0;
    /// Whether the source's own clip is sounding (not paused, not stopped, not run out).
    virtual bool isPlaying(AudioSourceId source) const = 0;
};

}  // namespace platform
