/*
 * Checks the sound engine through a real mixer: tests ask for sounds, render a chosen number of
 * frames by hand and then read play positions, voices and volumes. Since time passes only through
 * render, positions are exact frame counts. The engine tracks a playing and a paused key for each
 * music track, while effects simply overlap. It notices that a sound has ended only when its
 * before-update step runs, which nextFrame stands for, so rendering alone does not change the
 * keys.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "framework/engine/ts_sound_engine.h"
#include "framework/ts_context.h"
#include "tests/support/audio_clips.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_game.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;
using Tessel::TsSoundTrackExtensions;
using testing_support::constantClip;

namespace {

/// A host whose audio has a few short clips; the mix is rendered by hand, as the headless runner
/// does after every frame.
class SoundEngineTest : public ::testing::Test {
  protected:
    SoundEngineTest() {
        platform.clips.add("TsSoundSnd2", constantClip(48000, 0.01f));
        platform.clips.add("TsSoundSnd3", constantClip(48000, 0.01f));
        platform.clips.add("TsSoundSnd5", constantClip(4800, 0.01f));
        platform.clips.add("TsSoundSnd9", constantClip(2000, 0.01f));  // short, for endings
        game.Create();
    }

    Tessel::Engine::TsSoundEngine& engine() { return game.Proxy().Context().Sound(); }
    const platform::AudioMixer& mixer() { return platform.audio.mixer(); }
    int source(TsSoundTrack track) { return engine().Source(track); }
    // Returns two floats for each frame, hence the doubled size. The call also moves every running
    // voice forward, so tests use it to let time pass even when they ignore the samples.
    std::vector<float> render(std::size_t frames) {
        std::vector<float> out(frames * 2);
        platform.audio.render(out.data(), frames);
        return out;
    }
    // Runs just the engine's before-update step, without the rest of a game frame and without
    // rendering any audio.
    void nextFrame() { engine().OnBeforeUpdate(Tessel::TsTimeStamp{}); }
    float volume(const char* parameter) {
        // If the mixer has no such parameter, the value stays not-a-number, which equals nothing,
        // so a misspelt name fails the test and does not pass as 0.
        float value = std::numeric_limits<float>::quiet_NaN();
        platform.audio.loadMixer("TsAudioMixer")->getFloat(parameter, value);
        return value;
    }

    // The platform is declared first because the game is built from its services and must be
    // destroyed before it.
    testing_support::FakePlatform platform;
    testing_support::RecordingGame game{platform.services};
};

// One request for a level, the mixer parameter it should reach and the value expected there.
struct LevelCase {
    float asked;
    TsSoundTrack track;
    const char* parameter;
    float set;
};

// Joins the shared sound fixture with test parameters, so each case starts with a fresh platform,
// game and engine.
class SoundLevel : public SoundEngineTest, public ::testing::WithParamInterface<LevelCase> {};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const LevelCase& d, std::ostream* os) {
    *os << d.parameter << " asked " << d.asked;
}

}  // namespace

TEST_F(SoundEngineTest, AfterConstructionEveryVolumeIsZeroAndNothingPlays) {
    for (const char* p : {"VolumeBGM1", "VolumeBGM2", "VolumeBGM3", "VolumeSE", "VolumeMaster"}) {
        EXPECT_EQ(volume(p), 0.0f) << p;
    }
    for (TsSoundTrack t : {TsSoundTrack::BGM1, TsSoundTrack::BGM2, TsSoundTrack::BGM3}) {
        EXPECT_EQ(engine().PlayingId(t), TsSound::Null);
        EXPECT_EQ(engine().PausingId(t), TsSound::Null);
    }
    // One source per track, each routed into the group of its name.
    const auto sources = platform.audio.attachedSources();
    ASSERT_EQ(sources.size(), 4u);
    for (int t = 0; t < 4; ++t) {
        // Source gives an index into the attached sources, and the group found there must carry
        // the name of the track that asked for it.
        EXPECT_EQ(sources[source(static_cast<TsSoundTrack>(t))].groupName,
                  Tessel::TrackName(static_cast<TsSoundTrack>(t)));
    }
    EXPECT_EQ(testing_support::peakOf(render(4800)), 0.0f);
}

TEST_F(SoundEngineTest, TheSameMusicKeyTwiceDoesNotRestartIt) {
    engine().PlaySound(TsSound::Snd2, TsSoundTrack::BGM1, true);
    render(4800);
    // The key is already playing, so the call must not start it again: the position goes on to
    // 4800 + 100 = 4900, where a restart would show 100.
    engine().PlaySound(TsSound::Snd2, TsSoundTrack::BGM1, false);
    render(100);
    EXPECT_EQ(mixer().position(source(TsSoundTrack::BGM1)), 4900u);
}

TEST_F(SoundEngineTest, PauseThenTheSameKeyResumesWithTheNewLoopFlag) {
    engine().PlaySound(TsSound::Snd9, TsSoundTrack::BGM1, false);
    render(500);
    engine().PauseSound(TsSoundTrack::BGM1);
    EXPECT_EQ(engine().PausingId(TsSoundTrack::BGM1), TsSound::Snd9);
    EXPECT_EQ(engine().PlayingId(TsSoundTrack::BGM1), TsSound::Null);
    // Rendering while paused gives the fade-out time to finish. The position is read after it and
    // not at the moment of the pause, as the voice still moves on during the fade.
    render(1000);
    const std::size_t held = mixer().position(source(TsSoundTrack::BGM1));

    engine().PlaySound(TsSound::Snd9, TsSoundTrack::BGM1, true);
    EXPECT_EQ(engine().PlayingId(TsSoundTrack::BGM1), TsSound::Snd9);
    EXPECT_EQ(engine().PausingId(TsSoundTrack::BGM1), TsSound::Null);
    render(100);
    EXPECT_EQ(mixer().position(source(TsSoundTrack::BGM1)), held + 100);
    render(6000);  // three times the clip: it loops now
    // The clip is 2000 frames long, so without the new loop flag it would have ended during the
    // 6000 frames, and this step would set the playing key to Null.
    nextFrame();
    EXPECT_EQ(engine().PlayingId(TsSoundTrack::BGM1), TsSound::Snd9);
}

TEST_F(SoundEngineTest, PauseThenAnotherKeyStartsItFromTheBeginningAndForgetsThePausedOne) {
    engine().PlaySound(TsSound::Snd2, TsSoundTrack::BGM1, true);
    render(2000);
    engine().PauseSound(TsSoundTrack::BGM1);
    render(1000);
    engine().PlaySound(TsSound::Snd3, TsSoundTrack::BGM1, true);
    EXPECT_EQ(engine().PlayingId(TsSoundTrack::BGM1), TsSound::Snd3);
    EXPECT_EQ(engine().PausingId(TsSoundTrack::BGM1), TsSound::Null);
    render(100);
    // Snd3 starts at 0 and has played 100 frames. Nothing of the 2000 frames played by Snd2
    // carries over to it.
    EXPECT_EQ(mixer().position(source(TsSoundTrack::BGM1)), 100u);
}

TEST_F(SoundEngineTest, PauseTwiceThenUnpauseOnceResumes) {
    engine().PlaySound(TsSound::Snd2, TsSoundTrack::BGM2, true);
    render(1000);
    engine().PauseSound(TsSoundTrack::BGM2);
    render(1000);
    // The second pause finds nothing playing. It must keep the paused key, which a plain copy of
    // the playing key would overwrite with Null, and must not call for a second unpause.
    engine().PauseSound(TsSoundTrack::BGM2);
    EXPECT_EQ(engine().PausingId(TsSoundTrack::BGM2), TsSound::Snd2);
    engine().UnpauseSound(TsSoundTrack::BGM2);
    EXPECT_EQ(engine().PlayingId(TsSoundTrack::BGM2), TsSound::Snd2);
    render(1000);
    EXPECT_TRUE(mixer().sounding(source(TsSoundTrack::BGM2)));
    // 1000 frames before the pause, the fade frames that still run after it, and 1000 after
    // resuming. The rest of the 2000 frames rendered during the pause does not count.
    EXPECT_EQ(mixer().position(source(TsSoundTrack::BGM2)),
              1000u + platform::AudioMixer::k_FadeFrames + 1000u);
}

TEST_F(SoundEngineTest, AFinishedSoundIsNoticedAtTheNextFrameAndPlaysAgainFromTheStart) {
    engine().PlaySound(TsSound::Snd9, TsSoundTrack::BGM3, false);
    // 3000 frames are more than the clip's 2000, so the sound is over in the mixer while the
    // engine still names it as playing.
    render(3000);
    EXPECT_EQ(engine().PlayingId(TsSoundTrack::BGM3), TsSound::Snd9);  // not before the next frame
    nextFrame();
    EXPECT_EQ(engine().PlayingId(TsSoundTrack::BGM3), TsSound::Null);
    // The key must have been cleared by now: a key still held as playing would make this call do
    // nothing, as with music asked for twice.
    engine().PlaySound(TsSound::Snd9, TsSoundTrack::BGM3, false);
    render(100);
    EXPECT_EQ(mixer().position(source(TsSoundTrack::BGM3)), 100u);
}

TEST_F(SoundEngineTest, EffectsOverlapAndIgnoreStopPauseAndUnpause) {
    engine().PlaySound(TsSound::Snd5, TsSoundTrack::SE, false);
    // Two voices of the same clip are expected, so the effect track has no check for a key already
    // playing.
    engine().PlaySound(TsSound::Snd5, TsSoundTrack::SE, true);
    engine().StopSound(TsSoundTrack::SE);
    engine().PauseSound(TsSoundTrack::SE);
    engine().UnpauseSound(TsSoundTrack::SE);
    // 1000 frames are well within the 4800 of the clip, so both voices are still alive when they
    // are counted.
    const std::vector<float> out = render(1000);
    EXPECT_EQ(mixer().voiceCount(source(TsSoundTrack::SE)), 2u);
    // The level of a single voice: the clip's constant sample times the gain at the reference
    // level. Two voices add up to twice that.
    const float one = 0.01f * platform::AudioMixer::gainOfDecibel(platform::AudioMixer::k_ReferenceDecibel);
    EXPECT_NEAR(out.back(), 2.0f * one, 1e-6f);
}

TEST_F(SoundEngineTest, UnplayableKeysLeaveTheTrackAsItWas) {
    engine().PlaySound(TsSound::Snd2, TsSoundTrack::BGM1, true);
    render(1000);
    // Neither key is a playable sound, and Snd11 has no clip behind it. Each must leave the
    // running music, the effects and the log untouched, on the Master track as well.
    for (TsSound key : {TsSound::Null, TsSound::External, TsSound::Snd11 /* no clip */}) {
        engine().PlaySound(key, TsSoundTrack::BGM1, true);
        engine().PlaySound(key, TsSoundTrack::SE, false);
        engine().PlaySound(key, TsSoundTrack::Master, false);
    }
    render(1000);
    EXPECT_EQ(engine().PlayingId(TsSoundTrack::BGM1), TsSound::Snd2);
    // 1000 + 1000 frames without a break: the music was neither stopped nor started again by the
    // refused calls.
    EXPECT_EQ(mixer().position(source(TsSoundTrack::BGM1)), 2000u);
    EXPECT_EQ(mixer().voiceCount(source(TsSoundTrack::SE)), 0u);
    EXPECT_TRUE(platform.log.lines.empty());
}

TEST_F(SoundEngineTest, ClipsLoadOnFirstUseAndStayUntilDisposal) {
    for (int i = 0; i < 3; ++i)
        engine().PlaySound(TsSound::Snd5, TsSoundTrack::SE, false);
    engine().PlaySound(TsSound::Snd5, TsSoundTrack::BGM2, false);
    // Three effects and one music track share a single load, so loaded clips are kept by key and
    // not by track.
    EXPECT_EQ(platform.clips.loads(), 1);
    engine().Dispose();
    // Disposal drops the loaded clips but leaves the engine usable: the next request loads the
    // clip a second time.
    engine().PlaySound(TsSound::Snd5, TsSoundTrack::SE, false);
    EXPECT_EQ(platform.clips.loads(), 2);
}

TEST_F(SoundEngineTest, ClearSoundStopsTheMusicAndResetsVolumesButNotEffects) {
    engine().PlaySound(TsSound::Snd2, TsSoundTrack::BGM1, true);
    engine().PlaySound(TsSound::Snd3, TsSoundTrack::BGM2, true);
    engine().PlaySound(TsSound::Snd5, TsSoundTrack::SE, false);
    engine().SetSoundLevel(-10.0f, TsSoundTrack::SE);
    render(480);
    // One track is left playing and one paused, so that both kinds of key are seen to be cleared.
    engine().PauseSound(TsSoundTrack::BGM2);
    engine().ClearSound();
    render(480);
    for (TsSoundTrack t : {TsSoundTrack::BGM1, TsSoundTrack::BGM2}) {
        EXPECT_EQ(engine().PlayingId(t), TsSound::Null);
        EXPECT_EQ(engine().PausingId(t), TsSound::Null);
    }
    EXPECT_FALSE(mixer().sounding(source(TsSoundTrack::BGM1)));
    EXPECT_EQ(volume("VolumeSE"), 0.0f);
    // Only 960 of the effect's 4800 frames have been rendered, so it cannot have ended by itself;
    // its voice is there because ClearSound left it alone.
    EXPECT_EQ(mixer().voiceCount(source(TsSoundTrack::SE)), 1u);
}

TEST_P(SoundLevel, IsClampedAndANotANumberChangesNothing) {
    // Sets a known level first. For a request that is not a number the expected value is this 5,
    // which shows that the old level stays and is not reset to 0.
    engine().SetSoundLevel(5.0f, GetParam().track);
    engine().SetSoundLevel(GetParam().asked, GetParam().track);
    EXPECT_EQ(volume(GetParam().parameter), GetParam().set);
    // The journal keeps the level as it was asked.
    const auto& calls = game.Proxy().Context().Journal().sounds;
    ASSERT_FALSE(calls.empty());
    // Not-a-number is unequal even to itself, so it needs a check of its own.
    if (std::isnan(GetParam().asked)) {
        EXPECT_TRUE(std::isnan(calls.back().decibel));
    } else {
        EXPECT_EQ(calls.back().decibel, GetParam().asked);
    }
}

// Levels are held between -96 and 20: 30 becomes 20, -200 becomes -96, and -12.5 passes unchanged.
// Infinity is clamped like any large number, while not-a-number is ignored.
INSTANTIATE_TEST_SUITE_P(
    SoundEngine, SoundLevel,
    ::testing::Values(LevelCase{30.0f, TsSoundTrack::BGM1, "VolumeBGM1", 20.0f},
                      LevelCase{-200.0f, TsSoundTrack::Master, "VolumeMaster", -96.0f},
                      LevelCase{-12.5f, TsSoundTrack::BGM3, "VolumeBGM3", -12.5f},
                      LevelCase{std::numeric_limits<float>::infinity(), TsSoundTrack::SE, "VolumeSE", 20.0f},
                      LevelCase{std::numeric_limits<float>::quiet_NaN(), TsSoundTrack::SE, "VolumeSE", 5.0f},
                      LevelCase{std::numeric_limits<float>::quiet_NaN(), TsSoundTrack::BGM2, "VolumeBGM2",
                                5.0f}));

TEST(SoundTrack, VolumeKeysAndAValueOutsideTheEnumeration) {
    EXPECT_EQ(TsSoundTrackExtensions::GetVolumeKey(TsSoundTrack::BGM1), "VolumeBGM1");
    EXPECT_EQ(TsSoundTrackExtensions::GetVolumeKey(TsSoundTrack::BGM2), "VolumeBGM2");
    EXPECT_EQ(TsSoundTrackExtensions::GetVolumeKey(TsSoundTrack::BGM3), "VolumeBGM3");
    EXPECT_EQ(TsSoundTrackExtensions::GetVolumeKey(TsSoundTrack::SE), "VolumeSE");
    EXPECT_EQ(TsSoundTrackExtensions::GetVolumeKey(TsSoundTrack::Master), "VolumeMaster");
    // 4 names no track, and the lookup must throw and not return some key that the mixer does not
    // know.
    EXPECT_THROW(TsSoundTrackExtensions::GetVolumeKey(static_cast<TsSoundTrack>(4)),
                 Tessel::TsNotImplemented);
}
