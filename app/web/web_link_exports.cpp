// The page's calls for a link: the page unpacks a link's data (with the bound below) and hands the
// bytes here, where the game's own reader judges them as the desktop and the headless runner do.

#include <emscripten.h>

#include <string>

#include "app/replay/replay_compact.h"
#include "app/web/web_link.h"

namespace app {
namespace {

std::string g_LinkText;

}  // namespace

const std::string& takenLinkText() {
    return g_LinkText;
}

}  // namespace app

extern "C" {

/// The most a link's data may unpack to: the page stops unpacking past it.
EMSCRIPTEN_KEEPALIVE int platewise_link_unpacked_bound() {
    return static_cast<int>(app::k_MaxReplayLinkUnpacked);
}

/// Takes the `length` bytes a link's data unpacked to (a replay text, or its compact form) and
/// keeps its replay text for the next start. Answers null, or what is wrong (kept until the next
/// call).
EMSCRIPTEN_KEEPALIVE const char* platewise_take_link(const char* bytes, int length) {
    static std::string error;
    error.clear();
    const std::string unpacked(bytes, static_cast<std::size_t>(length > 0 ? length : 0));
    if (!app::replayTextOfUnpackedLink(unpacked, app::g_LinkText, error)) return error.c_str();
    return nullptr;
}
}
