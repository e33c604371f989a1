#pragma once

#include <cstddef>
#include <string>

namespace app {

/// The compact form of a replay text, which links carry (see replay_link.h): the byte 0x01 (which
/// no replay begins with), then the text's lines joined by '\n' as they were, each pointer line
/// "F KIND X Y[ P]" (F from 1 to 10^9, single spaces) written "DK X Y[ P]" with D the frame's
/// distance from the previous pointer line's, left out when 0, and K the kind's first letter, and
/// every other line written with '=' before it (a last line that is empty, after a final newline,
/// stays empty). Long games are mostly pointer lines a frame apart, whose frame numbers deflate
/// poorly: the compact form halves their links. Both forms give back the text byte for byte.
///
/// This part has no need of a decompressor, so that the page's build shares it: the page unpacks
/// a link and hands the bytes here, and the game's one reader judges them.

/// The most a link's replay text may hold: a reader hands on no more, a writer makes no link of more.
inline constexpr std::size_t k_MaxReplayLinkText = std::size_t{1} << 20;
/// The most a link's data may unpack to: the compact form of the largest text (every line grows by
/// at most its '=', and an empty line becomes one).
inline constexpr std::size_t k_MaxReplayLinkUnpacked = 2 * k_MaxReplayLinkText + 1;

/// The compact form of a replay text, and the text of a compact form (false, with what is wrong,
/// for one that is not).
std::string compactReplayText(const std::string& text);
bool expandReplayText(const std::string& compact, std::string& text, std::string& error);

/// The replay text of what a link's data unpacked to (the text itself, or its compact form),
/// within `k_MaxReplayLinkText`: false with what is wrong.
bool replayTextOfUnpackedLink(const std::string& unpacked, std::string& text, std::string& error);

/// What a reader says of a link whose replay text goes past `k_MaxReplayLinkText`.
std::string tooLargeLinkMessage();

}  // namespace app
