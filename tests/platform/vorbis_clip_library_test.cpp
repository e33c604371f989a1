// The page's sound decoder, run natively: clips exactly as long as the game expects, decoded in
// their turn or at once when played first, and a damaged file named in the log.

#include "platform/web/vorbis_clip_library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/fake_platform.h"

namespace {

// A quarter second (12000 frames) of 440 Hz left and 660 Hz right at half scale, Ogg Vorbis q0.
constexpr std::size_t k_ToneFrames = 12000;

std::vector<unsigned char> toneFile() {
    std::ifstream in(PLATEWISE_VORBIS_FIXTURE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double rms(const platform::AudioClip& clip, std::size_t channel, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        const double s = clip.samples[i * platform::k_AudioChannels + channel];
        sum += s * s;
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

struct VorbisClipLibraryTest : ::testing::Test {
    testing_support::FakePlatform::MemoryLog log;
    platform::VorbisClipLibrary clips{log};
};

TEST_F(VorbisClipLibraryTest, DecodesAClipToExactlyItsLengthCutOrFilledWithSilence) {
    struct Case {
        std::size_t frames;
        std::size_t soundFrames;
    };
    for (const Case c : {Case{k_ToneFrames, k_ToneFrames}, Case{5000, 5000}, Case{20000, k_ToneFrames}}) {
        SCOPED_TRACE(c.frames);
        platform::VorbisClipLibrary library{log};
        library.addEncoded("tone", toneFile(), c.frames);
        const auto clip = library.load("tone");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->frameCount(), c.frames);
        // A sine at half scale has an RMS of about 11585: the lossy file keeps it near that.
        EXPECT_NEAR(rms(*clip, 0, 0, c.soundFrames), 11585.0, 600.0);
        EXPECT_NEAR(rms(*clip, 1, 0, c.soundFrames), 11585.0, 600.0);
        if (c.frames > c.soundFrames) {
            EXPECT_EQ(rms(*clip, 0, c.soundFrames, c.frames), 0.0);
        }
    }
}

TEST_F(VorbisClipLibraryTest, DecodesWaitingClipsASliceAtATimeUntilTheDeadline) {
    clips.addEncoded("first", toneFile(), k_ToneFrames);
    clips.addEncoded("second", toneFile(), k_ToneFrames);
    // A clock that moves on one millisecond each time it is read: one slice per reading.
    double now = 0.0;
    EXPECT_EQ(clips.decodeUntil(1.5, [&] { return now += 1.0; }), 2u);
    EXPECT_EQ(clips.decodeUntil(1000.0, [&] { return now += 1.0; }), 0u);
    EXPECT_EQ(clips.waiting(), 0u);
    EXPECT_NE(clips.load("first"), nullptr);
    EXPECT_NE(clips.load("second"), nullptr);
}

TEST_F(VorbisClipLibraryTest, AClipPlayedBeforeItsTurnIsDecodedAtOnce) {
    clips.addEncoded("first", toneFile(), k_ToneFrames);
    clips.addEncoded("second", toneFile(), k_ToneFrames);
    const auto second = clips.load("second");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->frameCount(), k_ToneFrames);
    EXPECT_EQ(clips.waiting(), 1u);
}

TEST_F(VorbisClipLibraryTest, AnExpectedClipIsSilentUntilItIsHandedOver) {
    EXPECT_FALSE(clips.has("tone"));
    clips.expect("tone");
    EXPECT_TRUE(clips.has("tone"));
    EXPECT_EQ(clips.load("tone"), nullptr);
    clips.addEncoded("tone", toneFile(), k_ToneFrames);
    EXPECT_NE(clips.load("tone"), nullptr);
}

TEST_F(VorbisClipLibraryTest, ADamagedFileIsNamedInTheLogAndPlaysAsSilence) {
    std::vector<unsigned char> cut = toneFile();
    const std::vector<std::vector<unsigned char>> damaged = {
        {},
        std::vector<unsigned char>{'O', 'g', 'g', 'S', 0, 1, 2, 3},
        std::vector<unsigned char>(cut.begin(), cut.begin() + 200),
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        const std::string name = "TsSoundBroken" + std::to_string(i);
        clips.addEncoded(name, damaged[i], k_ToneFrames);
        EXPECT_EQ(clips.load(name), nullptr) << name;
        EXPECT_TRUE(clips.has(name)) << name;
        ASSERT_FALSE(log.lines.empty()) << name;
        EXPECT_NE(log.lines.back().find(name), std::string::npos) << log.lines.back();
    }
}

}  // namespace
