// The page's calls for watching a replay from a link and for handing out the player's latest
// finished game (platform/web/page_watch.js and page_share.js).

#include <emscripten.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "app/replay/replay_file.h"
#include "app/web/web_game_screen.h"
#include "app/web/web_link.h"
#include "app/web/web_runner.h"
#include "app/web/web_sounds.h"
#include "app/web/web_watch_runner.h"
#include "platform/time/system_clock.h"

namespace app {
namespace {

std::unique_ptr<WebWatchRunner> g_Watch;
int g_WatchScreen[2] = {1080, 1920};

}  // namespace

WebWatchRunner* watchedReplay() {
    return g_Watch.get();
}

}  // namespace app

using app::g_Watch;

extern "C" {

/// Whether the player's latest game has ended and its end is on the screen, so that it can be
/// handed out; and its replay (kept until the next call).
EMSCRIPTEN_KEEPALIVE int platewise_finished_game() {
    return app::playersGame() && app::playersGame()->showsFinishedGame() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* platewise_finished_game_replay() {
    static std::string text;
    text = app::playersGame() ? app::playersGame()->session().finishedGameReplay() : std::string();
    return text.c_str();
}

/// Starts watching a replay on its own store in memory: the link taken last (`platewise_take_link`)
/// when `replayText` is null, else the text. Answers null, or what is wrong with the replay (kept
/// until the next call). The frames run to learn where the replay ends go on in slices
/// (`platewise_watch_progress`).
EMSCRIPTEN_KEEPALIVE const char* platewise_start_watch(const char* atlasManifest, const char* replayText,
                                                       const char* languageTag) {
    static std::string error;
    error.clear();
    std::istringstream in(replayText ? std::string(replayText) : app::takenLinkText());
    app::ReplayReadResult read = app::readReplay(in, "the link");
    if (!read.ok()) return (error = read.error).c_str();
    if (!read.replay.pointers.empty() &&
        read.replay.pointers.back().frame > app::WebWatchRunner::k_MostFrames) {
        return (error = "the replay goes on past frame " + std::to_string(app::WebWatchRunner::k_MostFrames) +
                        " (over four hours of play): it is too long to watch here")
            .c_str();
    }

    platform::WebPlatform::Settings settings;
    settings.atlasManifest = atlasManifest;
    settings.clips = &app::webSounds();
    settings.start =
        read.replay.clock ? platform::localStampOf(*read.replay.clock) : platform::SystemClock().now();
    if (read.replay.screen) {
        settings.screenWidth = read.replay.screen->width;
        settings.screenHeight = read.replay.screen->height;
    }
    app::g_WatchScreen[0] = settings.screenWidth;
    app::g_WatchScreen[1] = settings.screenHeight;
    settings.language = read.replay.language.value_or(platform::languageOfTag(languageTag));

    if (const char* failure = app::makeWebGlContext()) return (error = failure).c_str();
    g_Watch = std::make_unique<app::WebWatchRunner>(settings, std::move(read.replay));
    if (!g_Watch->canDraw()) {
        g_Watch.reset();
        return (error = app::k_WebGlLacking).c_str();
    }
    g_Watch->start();
    return nullptr;
}

EMSCRIPTEN_KEEPALIVE void platewise_watch_display_frame(double now) {
    if (g_Watch) g_Watch->displayFrame(now);
}

/// What the watch bar asks: 0 play (value 1) or pause (0), 1 the speed, 2 a step of one frame,
/// 3 a seek to frame `value`. Answers the frame on the screen.
EMSCRIPTEN_KEEPALIVE int platewise_watch_control(int what, double value) {
    if (!g_Watch) return 0;
    switch (what) {
        case 0:
            g_Watch->setPlaying(value != 0.0);
            break;
        case 1:
            g_Watch->setSpeed(value);
            break;
        case 2:
            g_Watch->step();
            break;
        case 3:
            g_Watch->seek(static_cast<int>(value));
            break;
        default:
            break;
    }
    return g_Watch->frame();
}

/// The watched replay's screen: its width (0) or height (1).
EMSCRIPTEN_KEEPALIVE int platewise_watch_screen(int side) {
    return app::g_WatchScreen[side == 0 ? 0 : 1];
}

/// How far the watch's work in hand (learning where the replay ends, a seek) has come, from 0 to 1;
/// -1 when there is none.
EMSCRIPTEN_KEEPALIVE double platewise_watch_progress() {
    return g_Watch ? g_Watch->workProgress() : -1.0;
}

/// The watched replay's frame on the screen, its last frame, whether it plays.
EMSCRIPTEN_KEEPALIVE int platewise_watch_frame() {
    return g_Watch ? g_Watch->frame() : 0;
}

EMSCRIPTEN_KEEPALIVE int platewise_watch_length() {
    return g_Watch ? g_Watch->length() : 0;
}

EMSCRIPTEN_KEEPALIVE int platewise_watch_playing() {
    return g_Watch && g_Watch->playing() ? 1 : 0;
}
}
