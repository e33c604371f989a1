#pragma once
// The expected result of a regression replay: for every frame of its trace, one digest of each
// part that the game decides (its state, the random generator, the sounds, the saves and the
// pictures drawn), kept as a short text file that shows a changed frame as a changed line.
#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace regression {

/// The trace parts digested, in the order of a line of the expected file.
inline constexpr std::array<const char*, 5> k_Parts = {"game", "rng", "sounds", "saves", "draws"};

struct FrameDigests {
    int frame = 0;
    std::array<std::uint32_t, k_Parts.size()> parts{};
};

/// FNV-1a, 32 bits: enough to tell a changed part from an unchanged one, and short to read.
std::uint32_t digestOf(std::string_view text);

/// The digests of one trace line, each of a part's JSON text exactly as the line holds it.
FrameDigests digestTraceLine(const std::string& line);

/// Writes the expected file: a header, then a line per frame `FRAME GAME RNG SOUNDS SAVES DRAWS`
/// in hex, where "." repeats the digest of the line above so that the parts a frame changed stand out.
void writeExpected(std::ostream& out, const std::vector<FrameDigests>& frames);

/// Reads what `writeExpected` wrote; nothing, with `error` set to the line and what is wrong, for
/// a file that cannot be read.
std::optional<std::vector<FrameDigests>> readExpected(std::istream& in, std::string& error);

/// "" when the two agree; otherwise names the first frame that differs and its parts that differ.
std::string firstDifference(const std::vector<FrameDigests>& expected,
                            const std::vector<FrameDigests>& actual);

}  // namespace regression
