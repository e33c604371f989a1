/*
 * Checks the search for a program against a real directory holding an executable file, a plain
 * file and a subdirectory, so that each reason for refusal has its own row.
 */
#include "platform/sdl/program_search.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

TEST(ProgramSearch, FindsOnlyAnExecutableFileInADirectoryOfThePath) {
    testing_support::TempDir dir;
    const auto bin = dir.path() / "bin";
    std::filesystem::create_directories(bin / "xdg-folder");
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\n";
    std::ofstream(bin / "plain") << "text\n";
    // A file made by a stream has no execute permission, so it is granted here; "plain" goes
    // without and serves as the counterexample.
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const std::string path = bin.string();
    struct Case {
        const char* program;
        std::string searchPath;
        bool found;
    };
    const Case cases[] = {
        {"xdg-open", path, true},
        {"xdg-open", "/nonexistent:" + path + ":/also-not", true},
        {"xdg-open", "/nonexistent", false},
        {"xdg-open", "", false},
        {"plain", path, false},       // not executable
        {"xdg-folder", path, false},  // a directory
        {"", path, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::programOnSearchPath(c.program, c.searchPath.c_str()), c.found)
            << c.program << " in '" << c.searchPath << "'";
    }
    // A null search path is what getenv gives when PATH is unset.
    EXPECT_FALSE(platform::programOnSearchPath("xdg-open", nullptr));
}

}  // namespace
