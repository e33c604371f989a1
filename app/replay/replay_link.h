#pragma once

#include <string>

#include "app/replay/replay_file.h"

namespace app {

/// The link form of a replay: the replay file's text, compressed with raw deflate and written in
/// base64url (no padding), in the fragment of the game's page: `index.html#watch=DATA`. A link is
/// outside input: its data is bounded, checked and inflated to at most `k_MaxReplayLinkText` bytes.
///
/// What is deflated is the text itself, or its compact form, which writers use: the byte 0x01
/// (which no replay begins with), then the text's lines joined by '\n' as they were, each pointer
/// line "F KIND X Y[ P]" (F from 1 to 10^9, single spaces) written "DK X Y[ P]" with D the frame's
/// distance from the previous pointer line's, left out when 0, and K the kind's first letter, and
/// every other line written with '=' before it (a last line that is empty, after a final newline,
/// stays empty). Long games are mostly pointer lines a frame apart, whose frame numbers deflate
/// poorly: the compact form halves their links. Both forms give back the text byte for byte.
inline constexpr const char* k_ReplayLinkMarker = "#watch=";
inline constexpr std::size_t k_MaxReplayLinkText = std::size_t{1} << 20;

/// Whether `text` (a command-line argument, a test page's parameter) is a link rather than a
/// file name: it holds `#watch=`.
bool isReplayLink(const std::string& text);

/// The replay text of a link (a whole address or only its fragment), or a plain message of what
/// is wrong with it that quotes at most a few dozen of its characters, escaped.
struct ReplayLinkRead {
    std::string text;
    std::string error;
    bool ok() const { return error.empty(); }
};
ReplayLinkRead readReplayLink(const std::string& link);

/// A replay named on the command line: a link (see `isReplayLink`) or a file. Messages about a
/// link's lines name it "the link".
ReplayReadResult readReplayFileOrLink(const std::string& argument);

/// The compact form of a replay text, and the text of a compact form (false, with what is wrong,
/// for one that is not).
std::string compactReplayText(const std::string& text);
bool expandReplayText(const std::string& compact, std::string& text, std::string& error);

/// The DATA of a link holding `text`, in its compact form.
std::string replayLinkData(const std::string& text);

}  // namespace app
