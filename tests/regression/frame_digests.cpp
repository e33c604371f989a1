/*
 * Turns the trace lines of a replay into digests, keeps them as text and compares two runs.
 * digestTraceLine hashes the parts of one line, writeExpected and readExpected store and restore
 * the list, and firstDifference words the first mismatch. The entries of `parts` follow the order
 * of k_Parts throughout, so changing that order changes what a stored file means.
 */
#include "tests/regression/frame_digests.h"

#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "tests/support/json.h"

namespace regression {

std::uint32_t digestOf(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast keeps the upper bits out: a negative char such as E9 would otherwise widen to
        // FFFFFFE9.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

FrameDigests digestTraceLine(const std::string& line) {
    const testing_support::Json json = testing_support::Json::parse(line);
    FrameDigests digests;
    digests.frame = json["frame"].integer();
    for (std::size_t k = 0; k < k_Parts.size(); ++k)
        digests.parts[k] = digestOf(json[k_Parts[k]].text());
    return digests;
}

namespace {

std::string hex(std::uint32_t value) {
    // Eight digits and the NUL. Short values are padded, 1f to 0000001f, since readExpected takes
    // only digests of eight characters.
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

}  // namespace

void writeExpected(std::ostream& out, const std::vector<FrameDigests>& frames) {
    out << "# frame";
    for (const char* part : k_Parts)
        out << ' ' << part;
    out << "\n# FNV-1a digests of each part's JSON text in the trace; \".\": as the line above.\n"
           "# Written by scripts/update-regression.sh: a change here is a change of what the game does.\n";
    // Null for the first frame, which is therefore written in full.
    const FrameDigests* previous = nullptr;
    for (const FrameDigests& f : frames) {
        out << f.frame;
        for (std::size_t k = 0; k < k_Parts.size(); ++k)
            out << ' ' << (previous && previous->parts[k] == f.parts[k] ? "." : hex(f.parts[k]));
        out << '\n';
        previous = &f;
    }
}

std::optional<std::vector<FrameDigests>> readExpected(std::istream& in, std::string& error) {
    std::vector<FrameDigests> frames;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        FrameDigests f;
        std::string word;
        bool ok = static_cast<bool>(fields >> f.frame);
        for (std::size_t k = 0; ok && k < k_Parts.size(); ++k) {
            ok = static_cast<bool>(fields >> word);
            if (!ok) break;
            if (word == ".") {
                // A dot needs a frame above it. That frame's own dots are already resolved, so a
                // run of dots carries one digest down.
                ok = !frames.empty();
                if (ok) f.parts[k] = frames.back().parts[k];
            } else {
                std::size_t used = 0;
                try {
                    f.parts[k] = static_cast<std::uint32_t>(std::stoul(word, &used, 16));
                } catch (const std::exception&) {
                    ok = false;
                }
                // stoul stops at the first character that is not a hex digit, so `used` catches a
                // word such as 1234567g.
                ok = ok && used == word.size() && word.size() == 8;
            }
        }
        // A further word after the last digest is an error too. The number counts comments and
        // empty lines, so it fits the file as an editor shows it.
        if (!ok || (fields >> word)) {
            error = "line " + std::to_string(number) + ": not \"FRAME\" and five digests: " + line;
            return std::nullopt;
        }
        frames.push_back(f);
    }
    return frames;
}

std::string firstDifference(const std::vector<FrameDigests>& expected,
                            const std::vector<FrameDigests>& actual) {
    const std::size_t common = std::min(expected.size(), actual.size());
    for (std::size_t i = 0; i < common; ++i) {
        const FrameDigests& e = expected[i];
        const FrameDigests& a = actual[i];
        // Different frame numbers are reported at once, as their parts would not be comparable.
        if (e.frame != a.frame)
            return "line " + std::to_string(i + 1) + " is frame " + std::to_string(a.frame) +
                   ", expected frame " + std::to_string(e.frame);
        std::string parts;
        for (std::size_t k = 0; k < k_Parts.size(); ++k) {
            if (e.parts[k] == a.parts[k]) continue;
            parts += std::string(parts.empty() ? "" : ", ") + k_Parts[k];
        }
        if (parts.empty()) continue;
        std::size_t differing = 0;
        // Each differing frame adds 1. With 100 common frames and the first difference at index
        // 40, the message counts among the last 60.
        for (std::size_t j = i; j < common; ++j)
            differing += expected[j].parts != actual[j].parts;
        return "frame " + std::to_string(a.frame) + " is the first that differs, in " + parts + " (" +
               std::to_string(differing) + " of the " + std::to_string(common - i) +
               " frames from there differ)";
    }
    // Reached only when all common frames agree, so a difference in length is reported last.
    if (expected.size() != actual.size())
        return "the run has " + std::to_string(actual.size()) + " frames, expected " +
               std::to_string(expected.size());
    return "";
}

}  // namespace regression
