// The expected files of the regression replays: written and read back the same, a damaged one
// refused with its line, and a difference told by its first frame and parts.
#include "tests/regression/frame_digests.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using regression::FrameDigests;

TEST(FrameDigests, EachPartIsTheDigestOfItsTextAsTheTraceWroteIt) {
    const FrameDigests f = regression::digestTraceLine(
        R"({"frame":7,"rng":12,"game":{"a":[1, 2]},"draws":[],"clear":true,"texts":[],"sounds":[],"saves":[],"log":[]})");
    EXPECT_EQ(f.frame, 7);
    EXPECT_EQ(f.parts[0], regression::digestOf(R"({"a":[1, 2]})"));
    EXPECT_EQ(f.parts[1], regression::digestOf("12"));
    EXPECT_EQ(f.parts[4], regression::digestOf("[]"));
    // The two arrays are equal as JSON and differ by one space, so this holds only while digests
    // are taken over the raw text and not over parsed values.
    EXPECT_NE(regression::digestOf("[1,2]"), regression::digestOf("[1, 2]"));
}

TEST(FrameDigests, TheExpectedFileReadsBackAndADifferenceNamesItsFrameAndParts) {
    const std::vector<FrameDigests> frames = {
        {1, {1, 2, 3, 3, 0xabcdef01}}, {2, {1, 5, 3, 3, 0xabcdef01}}, {3, {9, 5, 3, 4, 0xabcdef01}}};
    std::ostringstream out;
    regression::writeExpected(out, frames);
    // Frame 2 repeats frame 1 in every part but the second, so its row writes that 5 as eight hex
    // digits and a dot for each part equal to the row before.
    EXPECT_NE(out.str().find("\n2 . 00000005 . . .\n"), std::string::npos) << out.str();

    std::istringstream in(out.str());
    std::string error;
    const auto read = regression::readExpected(in, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(regression::firstDifference(frames, *read), "");

    std::vector<FrameDigests> changed = frames;
    changed[1].parts[0] = 7;
    changed[1].parts[4] = 7;
    // Slots 0 and 4 are reported as game and draws. The count starts at the first differing frame:
    // of frames 2 and 3 only frame 2 was changed, hence 1 of 2.
    EXPECT_EQ(regression::firstDifference(frames, changed),
              "frame 2 is the first that differs, in game, draws (1 of the 2 frames from there differ)");
    changed = frames;
    changed.pop_back();
    EXPECT_EQ(regression::firstDifference(frames, changed), "the run has 2 frames, expected 3");

    // In order: a dot for the frame number, dots in a first row that has no row before it to
    // repeat, a digest of seven digits, a digit that is not hexadecimal, and text after the last
    // part.
    for (const char* damaged :
         {". 1 2 3 4 5\n", "1 00000001 . . . .\n", "1 0000001 00000001 00000001 00000001 00000001\n",
          "1 00000001 00000001 00000001 00000001 0000000g\n",
          "1 00000001 00000001 00000001 00000001 00000001 x\n"}) {
        std::istringstream bad(damaged);
        EXPECT_FALSE(regression::readExpected(bad, error)) << damaged;
        EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
    }
}

}  // namespace
