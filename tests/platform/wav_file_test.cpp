/*
 * Checks the reading and writing of WAV files and the clip directory on top of them, with real
 * files in a temporary directory. Good files come from writeWav, WavWriter or the hand-built
 * floatWav; the DamagedWav cases change or cut one ramp file at a known offset. A refused read has
 * to give an exact message and leave the clip empty, while WavClipDirectory turns a failure into a
 * null clip and one log line.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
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

// The stream is a temporary, so the file is flushed and closed when the statement ends and can be
// read straight afterwards.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// 1000 stereo frames, 4000 bytes of samples, with a different slope on each side so that swapped
// channels would show. The last frame is 29970 and -14985, inside the 16-bit range.
AudioClip ramp() {
    AudioClip clip;
    for (int i = 0; i < 1000; ++i) {
        clip.samples.push_back(static_cast<std::int16_t>(i * 30));
        clip.samples.push_back(static_cast<std::int16_t>(-i * 15));
    }
    return clip;
}

/// A stereo 32-bit float WAV file holding `interleaved`.
std::string floatWav(const std::vector<float>& interleaved) {
    // Lowest byte first, as WAV stores its numbers: le(48000, 4) gives 80 BB 00 00.
    const auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xFF);
        return s;
    };
    const auto dataBytes = static_cast<std::uint32_t>(interleaved.size() * 4);
    // The RIFF size counts all that follows its own field: the 44-byte header less 8 is 36, plus
    // the samples. Format 3 is IEEE float, and a frame takes 8 bytes, two channels of 4.
    std::string bytes = "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(3, 2) + le(2, 2) +
                        le(48000, 4) + le(48000 * 8, 4) + le(8, 2) + le(32, 2) + "data" + le(dataBytes, 4);
    for (float v : interleaved) {
        std::uint32_t bits;
        // Copies the float's bit pattern without converting its value: 1.0f becomes 3F800000.
        std::memcpy(&bits, &v, 4);
        bytes += le(bits, 4);
    }
    return bytes;
}

struct Damage {
    const char* what;
    std::size_t offset;  // where the written file is changed, or cut when `cut`
    // Overwrites as many bytes as it holds, so the file keeps its length; not used when `cut`.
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

TEST(WavFile, WhatIsWrittenReadsBackExactly) {
    TempDir dir;
    const AudioClip written = ramp();
    ASSERT_TRUE(platform::writeWav(dir.path() / "a.wav", written));
    AudioClip read;
    std::string error;
    ASSERT_TRUE(platform::readWav(dir.path() / "a.wav", read, error)) << error;
    EXPECT_EQ(read.samples, written.samples);
}

// Float samples, whether mixed output written or a float file read, become the nearest 16-bit
// sample, halves away from zero, clipped at full scale; what is not a number is silence.
TEST(WavFile, FloatSamplesBecomeTheNearest16BitOnes) {
    const float nan = std::nanf("");
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<float> floats{
        0.25f, -0.25f, 1.5f / 32768, -1.5f / 32768, 0.4f / 32768, -0.6f / 32768, 32766.5f / 32768,
        1.0f,  -1.0f,  3.0f,         -3.0f,         nan};
    // Full scale is 32768: 0.25 gives 8192, 1.5 / 32768 rounds to 2, 32766.5 / 32768 to 32767, and
    // 1.0 would be 32768, one too many for 16 bits, so it becomes 32767.
    const std::vector<std::int16_t> expected{8192,  -8192, 2,      -2,    0,      -1,
                                             32767, 32767, -32768, 32767, -32768, 0};
    std::vector<std::int16_t> converted;
    for (float v : floats)
        converted.push_back(platform::sampleOfFloat(v));
    EXPECT_EQ(converted, expected);

    TempDir dir;
    platform::WavWriter writer;
    ASSERT_TRUE(writer.open(dir.path() / "mix.wav"));
    // The count is in stereo frames: 12 floats make 6.
    writer.append(floats.data(), floats.size() / 2);
    ASSERT_TRUE(writer.close());
    AudioClip mix;
    std::string error;
    ASSERT_TRUE(platform::readWav(dir.path() / "mix.wav", mix, error)) << error;
    EXPECT_EQ(mix.samples, expected);

    // The infinities go in as a pair, so the file still ends on a whole stereo frame.
    std::vector<float> file = floats;
    file.push_back(inf);
    file.push_back(-inf);
    std::vector<std::int16_t> fromFile = expected;
    fromFile.push_back(0);  // a damaged file's infinities are silence, not full scale
    fromFile.push_back(0);
    writeBytes(dir.path() / "float.wav", floatWav(file));
    AudioClip read;
    ASSERT_TRUE(platform::readWav(dir.path() / "float.wav", read, error)) << error;
    EXPECT_EQ(read.samples, fromFile);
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

// Offsets are into the file that writeWav makes: sample rate at 24, bits per sample at 34, data
// size at 40, samples from 44. A cut at 30 leaves 10 of the 16 bytes of the format chunk.
// Replacements with zero bytes are given their length, as a string made from the bare literal
// would stop at the first zero.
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

// Four loads of two bad names may leave two lines, one per name, and the `has` call with a path in
// its name must add none.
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
    tune.samples = {8192, -8192, 16384, -32768};
    ASSERT_TRUE(platform::writeWav(dir.path() / "Tune.wav", tune));
    writeBytes(dir.path() / "Broken.wav", "RIFF....WAVEjunk");
    // The list also names a damaged clip and one outside the directory; reading ahead must log
    // nothing for either.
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
