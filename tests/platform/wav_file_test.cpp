#include <gtest/gtest.h>

#include <ostream>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/clip_library.h"
#include "platform/audio/wav_file.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

using platform::AudioClip;
using testing_support::TempDir;

namespace {

std::string bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

AudioClip ramp() {
    AudioClip clip;
    for (int i = 0; i < 1000; ++i) {
        clip.samples.push_back(static_cast<float>(i) / 1000.0f);
        clip.samples.push_back(-static_cast<float>(i) / 2000.0f);
    }
    return clip;
}

struct Damage {
    const char* what;
    std::size_t offset;  // where the written file is changed, or cut when `cut`
    std::string replacement;
    bool cut;
    const char* message;
};

class DamagedWav : public ::testing::TestWithParam<Damage> {};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.what;
}

}  // namespace

TEST(WavFile, WhatIsWrittenReadsBackWithin16BitPrecision) {
    TempDir dir;
    const AudioClip written = ramp();
    ASSERT_TRUE(platform::writeWav(dir.path() / "a.wav", written));
    AudioClip read;
    std::string error;
    ASSERT_TRUE(platform::readWav(dir.path() / "a.wav", read, error)) << error;
    ASSERT_EQ(read.frameCount(), written.frameCount());
    for (std::size_t i = 0; i < read.samples.size(); ++i)
        ASSERT_NEAR(read.samples[i], written.samples[i], 1.0f / 32768);
}

TEST_P(DamagedWav, IsRefusedWithTheReason) {
    TempDir dir;
    ASSERT_TRUE(platform::writeWav(dir.path() / "a.wav", ramp()));
    std::string bytes = bytesOf(dir.path() / "a.wav");
    const Damage& d = GetParam();
    if (d.cut) {
        bytes.resize(d.offset);
    } else {
        bytes.replace(d.offset, d.replacement.size(), d.replacement);
    }
    writeBytes(dir.path() / "b.wav", bytes);
    AudioClip clip;
    std::string error;
    EXPECT_FALSE(platform::readWav(dir.path() / "b.wav", clip, error)) << d.what;
    EXPECT_EQ(error, d.message) << d.what;
    EXPECT_TRUE(clip.samples.empty());
}

INSTANTIATE_TEST_SUITE_P(
    WavFile, DamagedWav,
    ::testing::Values(Damage{"not RIFF", 0, "RIFX", false, "not a RIFF WAVE file"},
                      Damage{"cut in the header", 30, "", true, "truncated format chunk"},
                      Damage{"cut in the samples", 1000, "", true, "truncated sample data"},
                      Damage{"44.1 kHz", 24, std::string("\x44\xAC\x00\x00", 4), false,
                             "sample rate 44100 Hz, 48000 Hz expected"},
                      Damage{"8-bit", 34, std::string("\x08\x00", 2), false,
                             "only 16-bit PCM or 32-bit float samples are supported"},
                      Damage{"absurd data size", 40, std::string("\xF0\xFF\xFF\x7F", 4), false,
                             "sample data too long"}));

TEST(WavFile, AMissingOrDamagedClipIsReportedOnceAndGivesNothing) {
    TempDir dir;
    testing_support::FakePlatform::MemoryLog log;
    writeBytes(dir.path() / "Broken.wav", "RIFF....WAVEjunk");
    platform::WavClipDirectory clips(dir.path(), log);
    EXPECT_EQ(clips.load("Missing"), nullptr);
    EXPECT_EQ(clips.load("Missing"), nullptr);
    EXPECT_EQ(clips.load("Broken"), nullptr);
    EXPECT_EQ(clips.load("Broken"), nullptr);
    EXPECT_FALSE(clips.has("../Broken"));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("sound 'Missing' is missing"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("sound 'Broken' cannot be read"), std::string::npos) << log.lines[1];
}

TEST(WavFile, StartClipsAreReadAheadAndLoadLikeAnyOther) {
    TempDir dir;
    testing_support::FakePlatform::MemoryLog log;
    AudioClip tune;
    tune.samples = {0.25f, -0.25f, 0.5f, -0.5f};
    ASSERT_TRUE(platform::writeWav(dir.path() / "Tune.wav", tune));
    writeBytes(dir.path() / "Broken.wav", "RIFF....WAVEjunk");
    writeBytes(dir.path() / "start.txt", "platewise-sounds-start 1\nclips Tune Broken ../Tune\n");
    platform::WavClipDirectory clips(dir.path(), log);
    clips.prefetchStartClips();
    const auto read = clips.load("Tune");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->samples, tune.samples);
    ASSERT_NE(clips.load("Tune"), nullptr);  // read again from the file
    // The damaged clip read ahead is reported by the load that takes it, once.
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(clips.load("Broken"), nullptr);
    EXPECT_EQ(clips.load("Broken"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("sound 'Broken' cannot be read"), std::string::npos) << log.lines[0];
}
