// Measures the generated sounds themselves, and the mix they make at the levels the game sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/engine/ts_sound_engine.h"
#include "framework/ts_context.h"
#include "platform/audio/wav_file.h"
#include "tests/support/audio_clips.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_game.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;
using testing_support::decibelOf;
using testing_support::floatsOf;
using testing_support::peakOf;
using testing_support::rmsOf;

namespace {

// The same text serves as the file name without its extension and as the key under which the
// fixture registers the clip.
std::string nameOf(const TsSound& sound) {
    return std::string(sound.Path());
}

// A failed read is recorded as a test failure but still returns a clip, never null, so callers
// must check the length before they index samples.
std::shared_ptr<platform::AudioClip> load(const TsSound& sound) {
    auto clip = std::make_shared<platform::AudioClip>();
    std::string error;
    const std::string path = std::string(PLATEWISE_SOUND_DIRECTORY) + "/" + nameOf(sound) + ".wav";
    EXPECT_TRUE(platform::readWav(path, *clip, error)) << path << ": " << error;
    return clip;
}

// Tunes are told apart because they loop: their ends have to join up and need not be silent.
bool isMusic(const TsSound& sound) {
    return sound == TsSound::Snd2 || sound == TsSound::Snd3 || sound == TsSound::Snd4;
}

/// How far a sample lies from the straight line through the two before it: large at a click.
double bend(const std::vector<float>& s, std::size_t a, std::size_t b, std::size_t c) {
    // a, b and c count frames; doubling them picks the first channel of the interleaved pairs.
    // Values 0.1, 0.2, 0.3 give 0, while 0.1, 0.2, 0.8 give 0.5.
    return std::fabs(s[2 * c] - (2.0 * s[2 * b] - s[2 * a]));
}

/// The largest short-term (50 ms) RMS of a stretch of sound, in dBFS.
double loudestMoment(const std::vector<float>& samples) {
    // 2400 frames are 50 ms at 48000 a second, with two samples each. Windows advance by half
    // their length, so a short burst cut by one window's edge falls more fully inside the next.
    // Input shorter than one window is not measured at all.
    const std::size_t window = 2 * 2400;
    double loudest = 0.0;
    for (std::size_t start = 0; start + window <= samples.size(); start += window / 2) {
        loudest =
            std::max(loudest, rmsOf(std::vector<float>(samples.begin() + static_cast<long>(start),
                                                       samples.begin() + static_cast<long>(start + window))));
    }
    return decibelOf(loudest);
}

/// The game's host with the real clips, at the levels the game sets in its first second.
class GameLevels : public ::testing::Test {
  protected:
    // The clips are registered before Create, so they are in place when the game starts. Music and
    // master get one level and effects another, and a second of output is thrown away before any
    // test measures.
    GameLevels() {
        for (const TsSound& sound : TsSound::All())
            platform.clips.add(nameOf(sound), load(sound));
        game.Create();
        for (TsSoundTrack t :
             {TsSoundTrack::BGM1, TsSoundTrack::BGM2, TsSoundTrack::BGM3, TsSoundTrack::Master}) {
            engine().SetSoundLevel(30.0f, t);
        }
        engine().SetSoundLevel(5.0f, TsSoundTrack::SE);
        render(48000);  // the volumes glide to where they were set
    }
    Tessel::Engine::TsSoundEngine& engine() { return game.Proxy().Context().Sound(); }
    // Moves the mixer on by this many frames, so successive calls give one continuous stretch of
    // sound. Tests also call it and drop the result just to let time pass.
    std::vector<float> render(std::size_t frames) {
        std::vector<float> out(frames * 2);
        platform.audio.render(out.data(), frames);
        return out;
    }

    // Declared before game, which is built from its services and must be destroyed first.
    testing_support::FakePlatform platform;
    testing_support::RecordingGame game{platform.services};
};

}  // namespace

TEST(SoundAssets, EveryClipIsThereAndEffectsBeginAndEndInSilence) {
    for (const TsSound& sound : TsSound::All()) {
        const std::string name = nameOf(sound);
        const auto clip = load(sound);
        // Longer than a tenth of a second. Stopping here also keeps front() and back() below from
        // touching an empty list when a file could not be read.
        ASSERT_GT(clip->frameCount(), 4800u) << name;
        const std::vector<float> samples = floatsOf(*clip);
        const float peak = peakOf(samples);
        EXPECT_LT(peak, 0.9f) << name;
        EXPECT_GT(peak, 0.05f) << name;
        // The ends of the tunes are judged by the loop test instead.
        if (isMusic(sound)) continue;
        EXPECT_LT(std::fabs(samples.front()), 1e-3f) << name;
        EXPECT_LT(std::fabs(samples.back()), 1e-3f) << name;
    }
}

TEST(SoundAssets, TheTunesLoopWithoutAClick) {
    for (const TsSound& tune : {TsSound::Snd2, TsSound::Snd3, TsSound::Snd4}) {
        const std::string name = nameOf(tune);
        const auto clip = load(tune);
        const std::vector<float> s = floatsOf(*clip);
        const std::size_t n = clip->frameCount();
        std::vector<double> bends;
        // Starts at 2 because each bend needs the two frames before it.
        for (std::size_t i = 2; i < n; ++i)
            bends.push_back(bend(s, i - 2, i - 1, i));
        std::sort(bends.begin(), bends.end());
        // With 48000 frames there are 47998 bends and the index is 47518, so 479 lie beyond it.
        // Taking the percentile rather than the maximum keeps a few sharp notes from hiding a
        // click at the seam.
        const double typical = bends[bends.size() * 99 / 100];
        // The two samples that straddle the loop point bend no more than the tune does anyway.
        EXPECT_LE(bend(s, n - 2, n - 1, 0), typical) << name;
        // The seam falls inside two runs of three frames: after the second frame in the check
        // above, after the first in this one.
        EXPECT_LE(bend(s, n - 1, 0, 1), typical) << name;
        std::printf("%s: %.2f s, loop-point bend %.1e (99th percentile inside %.1e)\n", name.c_str(),
                    static_cast<double>(n) / 48000.0, bend(s, n - 1, 0, 1), typical);
    }
}

TEST_F(GameLevels, MusicSitsWellUnderTheEffects) {
    for (TsSound tune : {TsSound::Snd3, TsSound::Snd2, TsSound::Snd4}) {
        // Each tune starts on the same track as the last, and the tenth of a second after the
        // change is left out of the measurement.
        engine().PlaySound(tune, TsSoundTrack::BGM1, true);
        render(4800);
        const std::vector<float> music = render(48000 * 8);
        const double musicRms = decibelOf(rmsOf(music));
        std::printf("%s alone: RMS %.1f dBFS, peak %.1f dBFS\n", std::string(tune.Path()).c_str(), musicRms,
                    decibelOf(peakOf(music)));
        EXPECT_GT(musicRms, -32.0);
        EXPECT_LT(musicRms, -20.0);
        EXPECT_LT(decibelOf(peakOf(music)), -3.0);
    }
    engine().StopSound(TsSoundTrack::BGM1);
    render(4800);
    // The loudest moment is used here because an RMS over the whole second could average a short
    // remnant away.
    const double musicLoudest = loudestMoment(render(48000));
    EXPECT_LT(musicLoudest, -60.0);  // stopped means silent

    engine().PlaySound(TsSound::Snd3, TsSoundTrack::BGM1, true);
    render(4800);
    // The yardstick for the effects: the loudest 50 ms in four seconds of this tune.
    const double tuneLoudest = loudestMoment(render(48000 * 4));
    for (TsSound effect : {TsSound::Snd5, TsSound::Snd6, TsSound::Snd7, TsSound::Snd13, TsSound::Snd11}) {
        // Each effect is measured without music. The first pass stops the tune; later passes find
        // the track already stopped.
        engine().StopSound(TsSoundTrack::BGM1);
        render(4800);
        engine().PlaySound(effect, TsSoundTrack::SE, false);
        const double effectLoudest = loudestMoment(render(24000));
        std::printf("%s: loudest 50 ms %.1f dBFS (tune's loudest %.1f)\n", std::string(effect.Path()).c_str(),
                    effectLoudest, tuneLoudest);
        // Four decibels is about 1.6 times the amplitude: against a tune at -22 an effect must
        // exceed -18.
        EXPECT_GT(effectLoudest, tuneLoudest + 4.0) << effect.ToString();
        // Lets the effect die away so that its tail is not counted with the next one.
        render(48000 * 3);
    }
}

TEST_F(GameLevels, ADozenEffectsOverTheDangerTuneStayBelowMinusOneDecibel) {
    engine().PlaySound(TsSound::Snd4, TsSoundTrack::BGM1, true);
    render(9600);
    std::vector<float> mix;
    // Snd6 comes three times and Snd13 twice, so the mix also holds repeats of the same clip.
    const TsSound burst[] = {TsSound::Snd6,  TsSound::Snd13, TsSound::Snd11, TsSound::Snd9,
                             TsSound::Snd5,  TsSound::Snd6,  TsSound::Snd8,  TsSound::Snd10,
                             TsSound::Snd12, TsSound::Snd6,  TsSound::Snd7,  TsSound::Snd13};
    for (TsSound effect : burst) {
        engine().PlaySound(effect, TsSoundTrack::SE, false);
        // 800 frames are a sixtieth of a second, so all twelve effects start within a fifth of a
        // second and pile up.
        const std::vector<float> frame = render(800);  // one game frame apart
        mix.insert(mix.end(), frame.begin(), frame.end());
    }
    // The tails belong to the mix too, since the peak may come after the last effect has started.
    const std::vector<float> rest = render(48000 * 3);
    mix.insert(mix.end(), rest.begin(), rest.end());
    std::printf("a dozen effects over the danger tune: peak %.2f dBFS\n", decibelOf(peakOf(mix)));
    // -1 dBFS is about 0.89 of full scale.
    EXPECT_LT(decibelOf(peakOf(mix)), -1.0);
}
