// Outside input quoted in a message (a replay's store key, an option, a path) reaches the terminal
// with its control bytes escaped, so that it cannot move the cursor, recolour or retitle the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/strings/shown_text.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

// Sets the window's title, then turns the text red.
const std::string k_Hostile = "\x1b]0;owned\x07\x1b[31m";
const std::string k_HostileShown = "\\x1b]0;owned\\x07\\x1b[31m";

bool holdsControlBytes(const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\n') || byte == 0x7f) return true;
    }
    return false;
}

}  // namespace

TEST(EscapedMessages, ControlBytesAreShownAsEscapes) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain words/and a path.txt", "plain words/and a path.txt"},
        {k_Hostile, k_HostileShown},
        {"\xe3\x82\xb9\xe3\x82\xb7 caf\xc3\xa9",
         "\xe3\x82\xb9\xe3\x82\xb7 caf\xc3\xa9"},  // letters of any script
        {"c1 \xc2\x9b"
         "31m",
         "c1 \\xc2\\x9b31m"},                // an 8-bit escape
        {"cut \xe3\x82", "cut \\xe3\\x82"},  // not UTF-8
        {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(platform::shownText(text), shown);
}

TEST(EscapedMessages, WhatTheRunnerQuotesReachesTheTerminalEscaped) {
    testing_support::TempDir dir;
    const std::filesystem::path replay = dir.path() / "replay.txt";
    std::ofstream(replay, std::ios::binary) << "store " << k_Hostile << "key 1\n";
    const std::filesystem::path badReplay = dir.path() / ("bad" + k_Hostile + ".txt");
    std::ofstream(badReplay, std::ios::binary) << "screen 0 0\n";
    const std::vector<std::string> runs[] = {
        // A store key the store refuses.
        {"--headless", "--frames", "2", "--replay", replay.string()},
        // A replay whose name holds the bytes.
        {"--headless", "--frames", "2", "--replay", badReplay.string()},
        // An option that is not one.
        {"--headless", "--frames", "2", "--" + k_Hostile},
        // A trace that cannot be written.
        {"--headless", "--frames", "2", "--trace", (dir.path() / k_Hostile / "t.jsonl").string()},
    };
    for (const std::vector<std::string>& arguments : runs) {
        const auto run = testing_support::runPlatewiseCapturing(arguments);
        SCOPED_TRACE(platform::shownText(run.err));
        EXPECT_NE(run.exitCode, -1);
        EXPECT_FALSE(holdsControlBytes(run.err));
        EXPECT_NE(run.err.find(k_HostileShown), std::string::npos);
    }
}
