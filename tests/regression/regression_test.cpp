// Every replay of tests/regression/cases.txt, played by the real executable, gives frame for frame
// the trace digests of its expected file. With PLATEWISE_REGRESSION_UPDATE=1 in the environment the
// test writes the expected files instead (scripts/update-regression.sh), so that a meant change of
// the game shows in review as a diff of those files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/regression/frame_digests.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

struct Case {
    std::string name;
    int frames = 0;
    std::string replay;   // relative to the repository
    std::string options;  // further options of the run, e.g. --lang
};

[[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

const std::string k_Source = PLATEWISE_SOURCE_DIR;

std::vector<Case> readCases() {
    std::vector<Case> cases;
    std::ifstream in(k_Source + "/tests/regression/cases.txt");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        Case c;
        fields >> c.name >> c.frames >> c.replay;
        // The rest of the line, single-spaced.
        for (std::string option; fields >> option;)
            c.options += (c.options.empty() ? "" : " ") + option;
        cases.push_back(c);
    }
    return cases;
}

std::string expectedPath(const Case& c) {
    return k_Source + "/tests/regression/expected/" + c.name + ".txt";
}

class Regression : public ::testing::TestWithParam<Case> {};

TEST_P(Regression, EveryFrameGivesItsExpectedDigests) {
    const Case& c = GetParam();
    testing_support::TempDir dir;
    const auto trace = dir.path() / "trace.jsonl";
    const std::string run = "--headless --frames " + std::to_string(c.frames) + " --replay " + k_Source +
                            "/" + c.replay + (c.options.empty() ? "" : " " + c.options) + " --trace ";
    ASSERT_EQ(testing_support::runPlatewise(run + trace.string()), 0) << c.name;

    std::vector<regression::FrameDigests> actual;
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        actual.push_back(regression::digestTraceLine(line));
    ASSERT_EQ(actual.size(), static_cast<std::size_t>(c.frames)) << c.name;

    const char* update = std::getenv("PLATEWISE_REGRESSION_UPDATE");
    if (update && std::string(update) == "1") {
        std::ofstream out(expectedPath(c));
        regression::writeExpected(out, actual);
        ASSERT_TRUE(out.good()) << "cannot write " << expectedPath(c);
        return;
    }
    std::ifstream in(expectedPath(c));
    ASSERT_TRUE(in.good()) << c.name << ": no expected file " << expectedPath(c)
                           << " (scripts/update-regression.sh writes it)";
    std::string error;
    const auto expected = regression::readExpected(in, error);
    ASSERT_TRUE(expected) << expectedPath(c) << ": " << error;
    const std::string difference = regression::firstDifference(*expected, actual);
    EXPECT_EQ(difference, "")
        << c.name << " (" << c.replay << "): " << difference << "\nTo look at that frame: platewise " << run
        << "TRACE.jsonl"
        << "\nIf the change is meant, run scripts/update-regression.sh and commit the diff.";
}

INSTANTIATE_TEST_SUITE_P(Replays, Regression, ::testing::ValuesIn(readCases()),
                         [](const ::testing::TestParamInfo<Case>& param) { return param.param.name; });

}  // namespace
