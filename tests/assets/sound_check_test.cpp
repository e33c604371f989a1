// The sound half of --check-assets: the built clips pass it, and each kind of damage is named.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/checks/sound_check.h"
#include "platform/audio/wav_file.h"
#include "tests/support/temp_dir.h"

using Tessel::TsSound;

TEST(SoundCheck, EveryCatalogueSoundIsAmongTheBuiltClips) {
    EXPECT_EQ(app::findSoundProblems(PLATEWISE_SOUND_DIRECTORY, TsSound::All()), std::vector<std::string>{});
}

TEST(SoundCheck, AMissingUnreadableOrEmptyClipIsReported) {
    testing_support::TempDir dir;
    // The clip of a sound is its Path() with ".wav" added, in the same directory that is later
    // handed to findSoundProblems.
    const auto wav = [&](const TsSound& sound) { return dir.path() / (std::string(sound.Path()) + ".wav"); };
    platform::AudioClip good;
    good.samples.assign(2 * 480, 100);
    ASSERT_TRUE(platform::writeWav(wav(TsSound::Snd2), good));
    // A well-formed file without samples, so it is reported as holding no sound and not as
    // unreadable.
    ASSERT_TRUE(platform::writeWav(wav(TsSound::Snd4), platform::AudioClip{}));
    std::ofstream(wav(TsSound::Snd3)) << "not a sound";

    // Snd5 is listed but never written, which makes it the missing one. Snd2 is good and adds no
    // line, so the three problems follow in the order of the list.
    const TsSound sounds[] = {TsSound::Snd2, TsSound::Snd3, TsSound::Snd4, TsSound::Snd5};
    const std::vector<std::string> problems = app::findSoundProblems(dir.path(), sounds);
    ASSERT_EQ(problems.size(), 3u);
    // rfind from position 0 tests only the beginning, leaving the reader's own reason after the
    // prefix open.
    EXPECT_EQ(problems[0].rfind("TsSoundSnd3: cannot be read: ", 0), 0u) << problems[0];
    EXPECT_EQ(problems[1], "TsSoundSnd4: holds no sound");
    EXPECT_EQ(problems[2], "TsSoundSnd5: missing (" + wav(TsSound::Snd5).string() + ")");
}
