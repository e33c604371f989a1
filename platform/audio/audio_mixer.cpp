/*
 * Mixes the sources' voices into one bus per group, sums the buses under smoothed group and master
 * gains, and limits the result. Each source has one main voice, driven by play, stop and pause,
 * and a fixed pool of extra voices for one-shots and for replaced clips fading out. The control
 * calls mostly just set flags and fade directions; render carries them out while it makes sound,
 * and advance does so without any. Both hand an ended main voice to endMain, so mixVoice and
 * skipVoice must reach the same decisions at the same frames.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// At and below this level a group is silent, as a fader pulled all the way down is.
constexpr float k_SilenceDecibel = -80.0f;
// Fades are counted in whole steps from 0 to k_Full, one per sample frame, so skipping many steps
// at once lands exactly where single steps would.
constexpr int k_Full = static_cast<int>(AudioMixer::k_FadeFrames);
constexpr float k_FadeUnit = 1.0f / static_cast<float>(AudioMixer::k_FadeFrames);

}  // namespace

int AudioMixer::groupIndex(std::string_view name) {
    for (int g = 0; g < k_GroupCount; ++g) {
        if (k_GroupNames[g] == name) return g;
    }
    return -1;
}

int AudioMixer::parameterGroup(std::string_view parameter) {
    for (int g = 0; g < k_GroupCount; ++g) {
        if (k_ParameterNames[g] == parameter) return g;
    }
    return -1;
}

// The test is negated so that a NaN also gives silence. For example, -20 dB gives 0.1, while -80
// dB gives exactly 0.
float AudioMixer::gainOfDecibel(float decibel) {
    if (!(decibel > k_SilenceDecibel)) return 0.0f;
    return std::pow(10.0f, decibel / 20.0f);
}

// m_Smoothing is the share of the remaining gap a gain closes per sample frame: after
// k_GainSmoothingSeconds about 63% of a change is done.
AudioMixer::AudioMixer()
    : m_Smoothing(1.0f - std::exp(-1.0f / (k_GainSmoothingSeconds * static_cast<float>(k_AudioSampleRate)))),
      m_Reference(gainOfDecibel(k_ReferenceDecibel)),
      m_Limiter(gainOfDecibel(k_CeilingDecibel)) {}

void AudioMixer::setGroupVolume(int group, float decibel) {
    if (group < 0 || group >= k_GroupCount) return;
    m_Groups[group].decibel = decibel;
    // Only the target jumps; render moves the gain towards it frame by frame, which avoids a
    // click. advance does not move it.
    m_Groups[group].target = gainOfDecibel(decibel);
}

void AudioMixer::setOutputGroup(int source, int group) {
    if (!valid(source)) return;
    // Any group out of range becomes -1, which render sends straight to the master bus.
    m_Sources[source].group = group >= 0 && group < k_GroupCount ? group : -1;
}

void AudioMixer::resetSource(int source) {
    if (!valid(source)) return;
    Source& s = m_Sources[source];
    s.clip.reset();
    s.loop = false;
    s.paused = false;
    // Voices are dropped at once here, without a fade. The source's output group stays as it was.
    s.main = Voice{};
    for (Voice& v : s.extra)
        v = Voice{};
    s.extraInUse = 0;
}

void AudioMixer::retireMain(Source& s) {
    if (s.main.active) {
        // The replaced clip fades out beside the new one instead of being cut off mid-wave.
        Voice& tail = freeExtraVoice(s);
        // The tail keeps its position and current fade level, so it fades from where it was. A
        // paused main voice is not active and gets no tail.
        tail = std::move(s.main);
        tail.fadeDirection = -1;
        tail.after = After::Stop;
    }
    // Moving leaves plain fields such as the active flag behind, so the main voice has to be
    // cleared explicitly.
    s.main = Voice{};
    s.paused = false;
}

// Gives the first free slot, or the longest-started voice when all are sounding, which the caller
// then overwrites. Every active extra voice lies below extraInUse: with slots 0 and 1 busy, taking
// slot 2 raises it to 3.
AudioMixer::Voice& AudioMixer::freeExtraVoice(Source& s) {
    Voice* oldest = &s.extra[0];
    for (std::size_t i = 0; i < s.extra.size(); ++i) {
        Voice& v = s.extra[i];
        if (!v.active) {
            s.extraInUse = std::max(s.extraInUse, i + 1);
            return v;
        }
        if (v.started < oldest->started) oldest = &v;
    }
    return *oldest;
}

// Only free slots at the top are given up. With voices 0 and 2 active the bound stays 3; once
// voice 2 ends it drops to 1.
void AudioMixer::trimExtraVoices(Source& s) {
    while (s.extraInUse > 0 && !s.extra[s.extraInUse - 1].active)
        --s.extraInUse;
}

void AudioMixer::setClip(int source, std::shared_ptr<const AudioClip> clip) {
    if (!valid(source)) return;
    Source& s = m_Sources[source];
    retireMain(s);
    s.clip = std::move(clip);
}

void AudioMixer::setLoop(int source, bool loop) {
    if (!valid(source)) return;
    m_Sources[source].loop = loop;
    // The sounding voice has its own copy of the flag, read when it next reaches the clip's end.
    m_Sources[source].main.loop = loop;
}

// The generation marks this start; finished takes its value once the clip runs out, so the end of
// an earlier start cannot be taken for this one's.
void AudioMixer::play(int source, std::uint32_t generation) {
    if (!valid(source)) return;
    Source& s = m_Sources[source];
    retireMain(s);
    s.generation = generation;
    // With nothing to play, the start counts as run out at once.
    if (!s.clip || s.clip->frameCount() == 0) {
        s.finished = generation;
        return;
    }
    s.main.clip = s.clip;
    s.main.loop = s.loop;
    s.main.active = true;
    s.main.started = ++m_VoiceCounter;
}

// Uses an extra voice and leaves the main one alone, so stop and pause do not affect the one-shot.
void AudioMixer::playOneShot(int source, std::shared_ptr<const AudioClip> clip) {
    if (!valid(source) || !clip || clip->frameCount() == 0) return;
    Voice& v = freeExtraVoice(m_Sources[source]);
    v = Voice{};
    v.clip = std::move(clip);
    v.active = true;
    v.started = ++m_VoiceCounter;
}

void AudioMixer::stop(int source) {
    if (!valid(source)) return;
    Source& s = m_Sources[source];
    // A sounding voice fades out first and endMain rewinds it; this also overrides a pause still
    // fading. A paused voice is already silent and is rewound directly.
    if (s.main.active) {
        s.main.fadeDirection = -1;
        s.main.after = After::Stop;
    } else if (s.paused) {
        s.paused = false;
        s.main.position = 0;
    }
}

void AudioMixer::pause(int source) {
    if (!valid(source)) return;
    Voice& v = m_Sources[source].main;
    // A voice already stopping stays stopping, since a pause would otherwise turn the stop into a
    // hold.
    if (v.active && v.after == After::Continue) {
        v.fadeDirection = -1;
        v.after = After::Pause;
    }
}

void AudioMixer::unpause(int source) {
    if (!valid(source)) return;
    Source& s = m_Sources[source];
    if (s.paused) {
        s.paused = false;
        s.main.active = true;
        // Resumes from silence at the kept position, so the wave does not start with a jump.
        s.main.fade = 0;
        s.main.fadeDirection = 1;
        s.main.after = After::Continue;
    } else if (s.main.active && s.main.after == After::Pause) {
        s.main.fadeDirection = 1;
        s.main.after = After::Continue;
    }
}

std::size_t AudioMixer::voiceCount(int source) const {
    if (!valid(source)) return 0;
    const Source& s = m_Sources[source];
    std::size_t count = s.main.active ? 1 : 0;
    for (std::size_t i = 0; i < s.extraInUse; ++i)
        count += s.extra[i].active ? 1 : 0;
    return count;
}

// Adds the voice to the bus and returns false once it has ended; ranOut then tells the clip's end
// from a finished fade. A clip that ends exactly with the block still returns true, and its end is
// reported by the next call that asks for frames.
bool AudioMixer::mixVoice(Voice& v, float* bus, std::size_t frames, bool& ranOut) {
    ranOut = false;
    const std::size_t length = v.clip ? v.clip->frameCount() : 0;
    if (length == 0) {
        ranOut = true;
        return false;
    }
    const std::int16_t* samples = v.clip->samples.data();
    std::size_t i = 0;
    while (i < frames) {
        if (v.position >= length) {
            if (!v.loop) {
                ranOut = true;
                return false;
            }
            v.position = 0;
        }
        // The fade's gain scaled by the sample unit, a power of two: each product is exactly the
        // float sample times the fade's gain.
        const float gain = static_cast<float>(v.fade) * k_FadeUnit * k_AudioSampleUnit;
        if (v.fadeDirection == 0) {
            // A steady stretch, up to the clip's end or the block's, under one gain.
            const std::size_t n = std::min(frames - i, length - v.position);
            const std::int16_t* from = samples + 2 * v.position;
            float* to = bus + 2 * i;
            // In runs of eight, which the compiler turns into vector steps.
            std::size_t k = 0;
            // Counts samples, two per frame: 10 frames are 20 samples, mixed as two runs of eight
            // and four single ones.
            for (; k + 8 <= 2 * n; k += 8) {
                for (std::size_t j = 0; j < 8; ++j)
                    to[k + j] += static_cast<float>(from[k + j]) * gain;
            }
            for (; k < 2 * n; ++k)
                to[k] += static_cast<float>(from[k]) * gain;
            v.position += n;
            i += n;
            continue;
        }
        bus[2 * i] += static_cast<float>(samples[2 * v.position]) * gain;
        bus[2 * i + 1] += static_cast<float>(samples[2 * v.position + 1]) * gain;
        ++v.position;
        ++i;
        // The fade moves after the frame is mixed, so the first frame still has the old level.
        v.fade += v.fadeDirection;
        if (!settleFade(v)) return false;
    }
    return true;
}

// Holds the fade within its bounds and stops it there. False means the voice has faded out for a
// stop or a pause and must end.
bool AudioMixer::settleFade(Voice& v) {
    if (v.fade >= k_Full) {
        v.fade = k_Full;
        v.fadeDirection = 0;
    } else if (v.fade <= 0) {
        v.fade = 0;
        v.fadeDirection = 0;
        if (v.after != After::Continue) return false;
    }
    return true;
}

bool AudioMixer::skipVoice(Voice& v, std::size_t frames, bool& ranOut) {
    ranOut = false;
    const std::size_t length = v.clip ? v.clip->frameCount() : 0;
    if (length == 0) {
        ranOut = true;
        return false;
    }
    // Each stretch ends where mixVoice's loop would decide something: at the clip's end, or where
    // the fade reaches full or silent.
    while (frames > 0) {
        if (v.position >= length) {
            if (!v.loop) {
                ranOut = true;
                return false;
            }
            v.position = 0;
        }
        std::size_t step = std::min(frames, length - v.position);
        if (v.fadeDirection == 0) {
            v.position += step;
            frames -= step;
            continue;
        }
        // mixVoice steps the fade after every frame and stops it once it reaches a bound, so
        // it always takes at least one frame.
        const int toBound = v.fadeDirection > 0 ? k_Full - v.fade : v.fade;
        // At fade 10 going down, with 800 frames to skip and enough clip left, the step is 10 and
        // the fade lands on 0. A pause right after an unpause starts at 0 and still takes one
        // frame, as in mixVoice.
        step = std::min(step, static_cast<std::size_t>(std::max(toBound, 1)));
        v.position += step;
        frames -= step;
        v.fade += v.fadeDirection * static_cast<int>(step);
        if (!settleFade(v)) return false;
    }
    return true;
}

// Running out is tested first, so a clip that ends during a pause's fade counts as finished, not
// paused. A pause keeps the position for unpause, a stop rewinds it, and neither sets finished.
void AudioMixer::endMain(Source& s, bool ranOut) {
    s.main.active = false;
    if (ranOut) {
        s.finished = s.generation;
    } else if (s.main.after == After::Pause) {
        s.paused = true;
    } else {
        s.main.position = 0;
    }
    s.main.after = After::Continue;
    s.main.fade = k_Full;
}

void AudioMixer::advance(std::size_t frames) {
    if (frames == 0) return;
    for (Source& s : m_Sources) {
        bool ranOut = false;
        if (s.main.active && !skipVoice(s.main, frames, ranOut)) endMain(s, ranOut);
        for (std::size_t i = 0; i < s.extraInUse; ++i) {
            Voice& v = s.extra[i];
            // Clearing the voice frees its slot and lets go of its clip.
            if (v.active && !skipVoice(v, frames, ranOut)) v = Voice{};
        }
        trimExtraVoices(s);
    }
}

void AudioMixer::render(float* out, std::size_t frames) {
    std::size_t done = 0;
    while (done < frames) {
        // Works in blocks because a bus is filled for at most k_Block frames at a time; voices and
        // gains carry over from one block to the next.
        const std::size_t n = std::min(k_Block, frames - done);
        for (auto& bus : m_Bus)
            std::fill(bus.begin(), bus.begin() + 2 * n, 0.0f);

        for (Source& s : m_Sources) {
            // A source without a group skips the group gains but still gets the master's.
            float* bus = m_Bus[s.group >= 0 ? s.group : k_MasterGroup].data();
            bool ranOut = false;
            if (s.main.active && !mixVoice(s.main, bus, n, ranOut)) endMain(s, ranOut);
            for (std::size_t i = 0; i < s.extraInUse; ++i) {
                Voice& v = s.extra[i];
                if (v.active && !mixVoice(v, bus, n, ranOut)) v = Voice{};
            }
            trimExtraVoices(s);
        }

        float* o = out + 2 * done;
        Group& master = m_Groups[k_MasterGroup];
        for (std::size_t i = 0; i < n; ++i) {
            float left = m_Bus[k_MasterGroup][2 * i];
            float right = m_Bus[k_MasterGroup][2 * i + 1];
            // Starting at 1 relies on the master being group 0; otherwise its bus would be added
            // twice.
            for (int g = 1; g < k_GroupCount; ++g) {
                Group& group = m_Groups[g];
                // Gains move even while a group is silent, so a later sound meets the volume
                // already settled.
                group.gain += (group.target - group.gain) * m_Smoothing;
                left += m_Bus[g][2 * i] * group.gain;
                right += m_Bus[g][2 * i + 1] * group.gain;
            }
            master.gain += (master.target - master.gain) * m_Smoothing;
            const float gain = master.gain * m_Reference;
            o[2 * i] = left * gain;
            o[2 * i + 1] = right * gain;
        }
        // The limiter comes last, so it sees the full sum with the master and reference gains
        // applied.
        m_Limiter.process(o, n);
        done += n;
    }
}

}  // namespace platform
