/*
 * Renders the mixer into float buffers and compares levels, positions and voice counts with values
 * worked out in the tests. A source gets its group, clip and loop flag before play, whose
 * generation number finishedGeneration reports once that start has run out. The mix passes through
 * a limiter that delays it, so level checks read the end of a long render or shift by the delay.
 * Time moves only when a mixer renders or advances, so some renders are made just to let it pass.
 * The limiter is also tested alone.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/limiter.h"
#include "tests/support/audio_clips.h"

using platform::AudioMixer;
using testing_support::constantClip;
using testing_support::peakOf;
using testing_support::sineClip;

namespace {

constexpr int k_Source = 0;
// A level that a 16-bit sample holds exactly, so that the mix's expected levels need no rounding.
constexpr float k_Level = 1.0f / 128;

// Two floats per frame, left then right, so `out.back()` is the right channel of the last frame.
// The mixer's state moves on by `frames` even where the caller drops the result.
std::vector<float> render(AudioMixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * 2);
    mixer.render(out.data(), frames);
    return out;
}

/// One source in a group, playing a looping constant clip of k_Level.
class MixerWithSource : public ::testing::Test {
  protected:
    // Starts with generation 1; a test that plays the source again passes 2 to tell the starts
    // apart.
    void start(int group, bool loop = true, std::size_t frames = 48000) {
        mixer.setOutputGroup(k_Source, group);
        mixer.setClip(k_Source, constantClip(frames, k_Level));
        mixer.setLoop(k_Source, loop);
        mixer.play(k_Source, 1);
    }
    // The mixer applies this gain on top of the volumes, so a group at 0 dB sounds at k_Level
    // times this and not at k_Level.
    float reference() const { return AudioMixer::gainOfDecibel(AudioMixer::k_ReferenceDecibel); }

    AudioMixer mixer;
};

// The gain is the linear factor 10^(decibel / 20): 20 dB gives 10 and -6.0206 dB gives 0.5. At -96
// dB exactly 0 is expected, not the formula's 0.000016.
struct GainCase {
    const char* parameter;
    float decibel;
    float gain;
};

class MixerGain : public ::testing::TestWithParam<GainCase> {};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const GainCase& d, std::ostream* os) {
    *os << d.parameter << " " << d.decibel << " dB";
}

}  // namespace

TEST_P(MixerGain, VolumesAreDecibelsOfTheGroupOrTheMaster) {
    AudioMixer mixer;
    mixer.setOutputGroup(k_Source, AudioMixer::groupIndex("SE"));
    mixer.setClip(k_Source, constantClip(48000, k_Level));
    mixer.setLoop(k_Source, true);
    mixer.play(k_Source, 1);
    mixer.setGroupVolume(AudioMixer::parameterGroup(GetParam().parameter), GetParam().decibel);
    const std::vector<float> out = render(mixer, 24000);  // long enough for the glide to settle
    const float expected =
        k_Level * GetParam().gain * AudioMixer::gainOfDecibel(AudioMixer::k_ReferenceDecibel);
    // The margin is a thousandth of the expected level; the added 1e-9 keeps it above zero in the
    // case that expects silence.
    EXPECT_NEAR(out.back(), expected, expected * 1e-3f + 1e-9f);
}

// The source plays in "SE", so "VolumeMaster" at -20 dB still scales it to a tenth, while
// "VolumeBGM1" leaves it alone.
INSTANTIATE_TEST_SUITE_P(Mixer, MixerGain,
                         ::testing::Values(GainCase{"VolumeSE", 0.0f, 1.0f},
                                           GainCase{"VolumeSE", -6.0206f, 0.5f},
                                           GainCase{"VolumeSE", 20.0f, 10.0f},
                                           GainCase{"VolumeMaster", -20.0f, 0.1f},
                                           GainCase{"VolumeBGM1", -20.0f, 1.0f},  // not this source's group
                                           GainCase{"VolumeSE", -96.0f, 0.0f}));

TEST_F(MixerWithSource, AVolumeChangeGlidesInsteadOfJumping) {
    start(AudioMixer::groupIndex("BGM1"));
    // Lets the start and the limiter's delay pass, so that the steps measured below come from the
    // volume change alone.
    render(mixer, 4800);
    mixer.setGroupVolume(AudioMixer::groupIndex("BGM1"), 20.0f);
    const std::vector<float> out = render(mixer, 48000);
    float largestStep = 0.0f;
    // Stepping by 2 compares the left channel with itself one frame earlier; neighbouring floats
    // belong to different channels.
    for (std::size_t i = 2; i < out.size(); i += 2)
        largestStep = std::fmax(largestStep, std::fabs(out[i] - out[i - 2]));
    // 20 dB is a factor of 10, so the level climbs by 9 times `before` in total, and no single
    // frame may climb by more than 0.09 times it.
    const float before = k_Level * reference();
    EXPECT_LT(largestStep,
              before * 9.0f / 100.0f);  // nine tenths of the change spread over far more than 100 frames
    EXPECT_NEAR(out.back(), before * 10.0f, before * 0.01f);
}

TEST_F(MixerWithSource, PauseHoldsThePositionAndResumeContinuesFromIt) {
    start(AudioMixer::groupIndex("BGM1"));
    render(mixer, 1000);
    mixer.pause(k_Source);
    render(mixer, 1000);
    // The clip fades out over k_FadeFrames, then holds.
    const std::size_t held = 1000 + AudioMixer::k_FadeFrames;
    EXPECT_EQ(mixer.position(k_Source), held);
    EXPECT_TRUE(mixer.paused(k_Source));
    const std::vector<float> silent = render(mixer, 2000);
    EXPECT_EQ(peakOf(std::vector<float>(silent.begin() + 200, silent.end())), 0.0f);
    EXPECT_EQ(mixer.position(k_Source), held);

    mixer.unpause(k_Source);
    render(mixer, 500);
    // The position moves by the full 500 frames, so the clip runs from the first frame after the
    // resume, with no wait for a fade.
    EXPECT_EQ(mixer.position(k_Source), held + 500);
    EXPECT_FALSE(mixer.paused(k_Source));
}

TEST_F(MixerWithSource, StopFadesOutAndTheNextPlayStartsAtTheBeginning) {
    start(AudioMixer::groupIndex("BGM1"));
    render(mixer, 1000);
    // Unlike a pause, a stop gives up the position: after the fade the source is no longer
    // sounding, and ten frames into the next play the position is 10.
    mixer.stop(k_Source);
    const std::vector<float> out = render(mixer, 1000);
    EXPECT_FALSE(mixer.sounding(k_Source));
    EXPECT_EQ(out.back(), 0.0f);
    mixer.play(k_Source, 2);
    render(mixer, 10);
    EXPECT_EQ(mixer.position(k_Source), 10u);
}

TEST_F(MixerWithSource, AClipWithoutLoopRunsOutAndSaysWhichStartEnded) {
    start(AudioMixer::groupIndex("BGM1"), false, 3000);
    render(mixer, 2000);
    // Only 2000 of the 3000 frames have played, so nothing has ended and the number is still 0.
    // The next 2000 pass the clip's end.
    EXPECT_EQ(mixer.finishedGeneration(k_Source), 0u);
    render(mixer, 2000);
    EXPECT_FALSE(mixer.sounding(k_Source));
    EXPECT_EQ(mixer.finishedGeneration(k_Source), 1u);

    mixer.setLoop(k_Source, true);
    mixer.play(k_Source, 2);
    render(mixer, 4000);
    EXPECT_TRUE(mixer.sounding(k_Source));
    // 4000 frames into a clip of 3000 leave 4000 - 3000 = 1000.
    EXPECT_EQ(mixer.position(k_Source), 1000u);  // wrapped once
}

TEST_F(MixerWithSource, OneShotsOverlapEachOtherAndTheSourcesClip) {
    const int se = AudioMixer::groupIndex("SE");
    start(se);
    mixer.playOneShot(k_Source, constantClip(4800, k_Level));
    mixer.playOneShot(k_Source, constantClip(4800, k_Level));
    const std::vector<float> out = render(mixer, 2400);
    // Halfway through the 4800-frame one-shots both still run, which makes three voices with the
    // looping clip, and their equal levels add up.
    EXPECT_EQ(mixer.voiceCount(k_Source), 3u);
    EXPECT_NEAR(out.back(), 3 * k_Level * reference(), 1e-6f);

    // More requests than there are extra voices: the count stops at the limit, which does not
    // include the source's own clip.
    for (int i = 0; i < 40; ++i)
        mixer.playOneShot(k_Source, constantClip(4800, 0.001f));
    EXPECT_EQ(mixer.voiceCount(k_Source), 1u + AudioMixer::k_MaxExtraVoices);
    render(mixer, 9600);
    EXPECT_EQ(mixer.voiceCount(k_Source), 1u);  // every one-shot ran out, the looping clip goes on
}

// A clip's 16-bit sample s sounds as exactly s / 32768 under the fade's gain: in steady stretches,
// across the loop's end and through a stop's fade, up to the last bit.
TEST(Mixer, A16BitSampleSoundsAsItsExactFloatValue) {
    auto clip = std::make_shared<platform::AudioClip>();
    // Left runs from -32767 up to 999 * 65 - 32767 = 32168, right from 32767 down to -4196, so
    // both fit in 16 bits and the casts change nothing.
    for (int i = 0; i < 1000; ++i) {  // distinct values of both signs, out to full scale
        clip->samples.push_back(static_cast<std::int16_t>(i * 65 - 32767));
        clip->samples.push_back(static_cast<std::int16_t>(32767 - i * 37));
    }
    AudioMixer mixer;
    mixer.setOutputGroup(k_Source, AudioMixer::k_MasterGroup);
    mixer.setClip(k_Source, clip);
    mixer.setLoop(k_Source, true);
    mixer.play(k_Source, 1);
    // 1500 frames cross the loop's end at 1000, and the 700 after the stop leave room for the
    // 240-frame fade and the limiter's delay.
    std::vector<float> out = render(mixer, 1500);
    mixer.stop(k_Source);
    const std::vector<float> fading = render(mixer, 700);
    out.insert(out.end(), fading.begin(), fading.end());

    // Far below the ceiling, the limiter passes the mix on unchanged, only later.
    const std::size_t delay = platform::Limiter::k_LookAhead - 1;
    const float reference = AudioMixer::gainOfDecibel(AudioMixer::k_ReferenceDecibel);
    const float fadeUnit = 1.0f / static_cast<float>(AudioMixer::k_FadeFrames);
    for (std::size_t f = 0; f + delay < out.size() / 2; ++f) {
        // The first frame after the stop still has full gain: frame 1500 gives 240, frame 1620
        // gives 120 or half, and from frame 1740 on it is 0.
        const int fade = f < 1500 ? 240 : std::max(0, 240 - static_cast<int>(f - 1500));
        // Multiplying by the rounded unit can differ in the last bit from dividing by 240. The
        // comparison below is exact, so neither this form nor the order of the factors may change.
        const float gain = static_cast<float>(fade) * fadeUnit;
        for (std::size_t c = 0; c < 2; ++c) {
            const float sample = static_cast<float>(clip->samples[2 * (f % 1000) + c]) / 32768.0f;
            ASSERT_EQ(out[2 * (f + delay) + c], sample * gain * reference)
                << "frame " << f << " channel " << c;
        }
    }
}

TEST(Mixer, SilentAfterConstruction) {
    AudioMixer mixer;
    EXPECT_EQ(peakOf(render(mixer, 4800)), 0.0f);
    // A volume of 0 is 0 dB, which leaves the sound unchanged; the silence comes from having
    // nothing to play.
    for (int g = 0; g < AudioMixer::k_GroupCount; ++g)
        EXPECT_EQ(mixer.groupVolume(g), 0.0f);
}

TEST(Mixer, ADozenLoudOneShotsNeverPassTheCeiling) {
    AudioMixer mixer;
    mixer.setOutputGroup(k_Source, AudioMixer::groupIndex("SE"));
    // The two volumes multiply: 20 dB on the master and 20 dB on the group make a factor of 100.
    mixer.setGroupVolume(AudioMixer::k_MasterGroup, 20.0f);
    mixer.setGroupVolume(AudioMixer::groupIndex("SE"), 20.0f);
    for (int i = 0; i < 12; ++i)
        mixer.playOneShot(k_Source, sineClip(24000, 220.0 * (i + 1), 0.9f));
    const std::vector<float> out = render(mixer, 24000);
    EXPECT_LE(peakOf(out), AudioMixer::gainOfDecibel(AudioMixer::k_CeilingDecibel) * 1.0001f);
    // Guards against meeting the ceiling by simply turning everything down.
    EXPECT_GT(peakOf(out), 0.5f);
}

TEST(Limiter, LeavesQuietSoundAloneDelayedByItsLookAhead) {
    platform::Limiter limiter(0.5f);
    std::vector<float> in(2000);
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = 0.3f * std::sin(0.01f * static_cast<float>(i));
    std::vector<float> out = in;
    limiter.process(out.data(), out.size() / 2);
    const std::size_t delay = platform::Limiter::k_LookAhead - 1;
    // The first input frame leaves the limiter at frame `delay`, so the comparison starts there.
    // Peaks of 0.3 stay under the 0.5 ceiling, so the values must match exactly.
    for (std::size_t f = delay; f < in.size() / 2; ++f)
        ASSERT_EQ(out[2 * f], in[2 * (f - delay)]) << f;
}

TEST(Limiter, HoldsPeaksUnderTheCeilingWithoutJumpsInGain) {
    platform::Limiter limiter(0.5f);
    // Quiet, then suddenly four times too loud, then quiet again.
    std::vector<float> in(2 * 48000);
    for (std::size_t f = 0; f < 48000; ++f) {
        const float level = f >= 10000 && f < 20000 ? 2.0f : 0.2f;
        in[2 * f] = in[2 * f + 1] = level * std::sin(0.05f * static_cast<float>(f));
    }
    std::vector<float> out = in;
    float previousGain = 1.0f;
    float largestGainStep = 0.0f;
    // The gain can be read only between calls, hence blocks of 16 frames; the limiter carries its
    // state from one block to the next. Holding 2.0 under 0.5 needs a gain of 0.25, and that drop
    // of 0.75 over 64 frames is about 0.19 per block.
    for (std::size_t f = 0; f < 48000; f += 16) {
        limiter.process(out.data() + 2 * f, 16);
        largestGainStep = std::fmax(largestGainStep, std::fabs(limiter.currentGain() - previousGain));
        previousGain = limiter.currentGain();
    }
    EXPECT_LE(peakOf(out), 0.5f);
    // The gain ramps down over the look-ahead rather than stepping (16 frames of a 64-frame ramp).
    EXPECT_LT(largestGainStep, 0.25f);
    EXPECT_NEAR(limiter.currentGain(), 1.0f, 0.03f);  // and recovers once the loud part is over
}

// A run whose sound is not kept moves the voices on without mixing: a long script of the game's
// calls, between steps of every size around the fades and the clips' ends, leaves both mixers
// the same in all the game and the tools can see.
TEST(Mixer, AdvancingWithoutMixingEndsEverySoundAtTheSameFrameAsRendering) {
    AudioMixer rendered;
    AudioMixer advanced;
    // The lengths reach from a single frame, far shorter than a fade, to 5000 frames, longer than
    // the largest step.
    const std::vector<std::shared_ptr<const platform::AudioClip>> clips{
        constantClip(300, 0.01f), constantClip(1000, 0.01f), constantClip(1, 0.01f),
        constantClip(5000, 0.01f)};
    // 239, 240 and 241 end a step just before, at and just after the end of a 240-frame fade.
    const std::size_t steps[] = {800, 1, 239, 240, 241, 17, 3000, 120, 256, 257};
    std::uint32_t state = 12345;
    const auto next = [&](std::uint32_t bound) {
        // A fixed start value makes the script the same in every run, so a failing round can be
        // repeated. Unsigned overflow wraps by definition. The low eight bits are dropped because
        // they repeat after few steps in this kind of generator; the result lies in 0 to bound -
        // 1.
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % bound;
    };
    std::uint32_t generation = 0;
    for (int round = 0; round < 3000; ++round) {
        // Everything random is drawn before the loop over the mixers, so both get the same call
        // with the same arguments.
        const int source = static_cast<int>(next(3));
        const auto& clip = clips[next(static_cast<std::uint32_t>(clips.size()))];
        const bool loop = next(2) == 0;
        const std::uint32_t op = next(7);
        // Counted up each round, played or not, so a finished generation points to the round that
        // started it.
        ++generation;
        for (AudioMixer* mixer : {&rendered, &advanced}) {
            switch (op) {
                case 0:
                    mixer->setClip(source, clip);
                    mixer->setLoop(source, loop);
                    // A new clip is started at once, with the round's generation, through the play
                    // below.
                    [[fallthrough]];
                case 1:
                    mixer->play(source, generation);
                    break;
                case 2:
                    mixer->playOneShot(source, clip);
                    break;
                case 3:
                    mixer->stop(source);
                    break;
                case 4:
                    mixer->pause(source);
                    break;
                case 5:
                    mixer->unpause(source);
                    break;
                default:
                    break;  // nothing new: the sound runs on
            }
        }
        const std::size_t frames = steps[next(std::size(steps))];
        render(rendered, frames);
        advanced.advance(frames);
        // All three sources are compared, not just the one called this round, since the others may
        // have faded or run out during the step.
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", source " << s);
            ASSERT_EQ(advanced.finishedGeneration(s), rendered.finishedGeneration(s));
            ASSERT_EQ(advanced.position(s), rendered.position(s));
            ASSERT_EQ(advanced.sounding(s), rendered.sounding(s));
            ASSERT_EQ(advanced.paused(s), rendered.paused(s));
            ASSERT_EQ(advanced.voiceCount(s), rendered.voiceCount(s));
        }
    }
}
