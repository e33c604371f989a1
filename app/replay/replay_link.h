#pragma once

#include <string>

#include "app/replay/replay_compact.h"
#include "app/replay/replay_file.h"

namespace app {

/// The link form of a replay: the replay file's text, compressed with raw deflate and written in
/// base64url (no padding), in the fragment of the game's page: `index.html#watch=DATA`. A link is
/// outside input: its data is bounded, checked and inflated to at most `k_MaxReplayLinkUnpacked` bytes, and
/// its replay text is at most `k_MaxReplayLinkText`.
///
/// What is deflated is the text itself, or its compact form (replay_compact.h), which writers use.
inline constexpr const char* k_ReplayLinkMarker = "#watch=";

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

/// The DATA of a link holding `text`, in its compact form; empty for a text no reader would take
/// from a link (longer than `k_MaxReplayLinkText`).
std::string replayLinkData(const std::string& text);

}  // namespace app
