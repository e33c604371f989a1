// The game in a browser page. The page (index.html with platewise_library.js) fetches the
// pictures' manifest and the sounds, then calls one of the start functions below; from then on it
// calls in on every display frame and for every input and lifecycle event.

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/options.h"
#include "app/replay/replay_file.h"
#include "app/web/web_game_screen.h"
#include "app/web/web_link.h"
#include "app/web/web_runner.h"
#include "app/web/web_sounds.h"
#include "app/web/web_watch_runner.h"
#include "platform/time/system_clock.h"
#include "platform/web/web_bridge.h"
#include "platform/web/web_key_input.h"

namespace {

std::unique_ptr<app::WebGameRunner> g_Game;
std::unique_ptr<app::WebTestRunner> g_Test;
// Whether the next test run keeps its mix for the page.
bool g_KeepTestMix = false;
bool g_TraceFrames = false;

std::optional<platform::Language> languageFlag(const std::string& text) {
    if (text == "ja") return platform::Language::Japanese;
    if (text == "en") return platform::Language::English;
    return std::nullopt;
}

}  // namespace

namespace app {

WebGameRunner* playersGame() {
    return g_Game.get();
}

}  // namespace app

extern "C" {

/// Starts a player's game. `languageTag` is the browser's first preferred language.
EMSCRIPTEN_KEEPALIVE int platewise_start_game(const char* atlasManifest, const char* languageTag) {
    platform::WebPlatform::Settings settings;
    settings.atlasManifest = atlasManifest;
    settings.clips = &app::webSounds();
    settings.language = platform::languageOfTag(languageTag);
    settings.screenWidth = 0;
    settings.screenHeight = 0;
    pw_canvas_size(&settings.screenWidth, &settings.screenHeight);

    if (const char* error = app::makeWebGlContext()) {
        pw_fail(error);
        return 1;
    }
    g_Game = std::make_unique<app::WebGameRunner>(settings);
    if (!g_Game->canDraw()) {
        g_Game.reset();
        pw_fail(app::k_WebGlLacking);
        return 1;
    }
    if (g_TraceFrames) g_Game->traceFrames();
    g_Game->start();
    return 0;
}

/// Opens a stage link (the page's fragment) in the player's game: the game reads it with its own
/// bounded reader, proves its board and plays it, or says what is wrong with it.
EMSCRIPTEN_KEEPALIVE void platewise_open_stage_link(const char* link) {
    if (g_Game) g_Game->openStageLink(link);
}

/// The link of the board the maker sent last ("index.html#stage=DATA"), empty before.
EMSCRIPTEN_KEEPALIVE const char* platewise_sent_stage_link() {
    static std::string sent;
    sent = g_Game ? g_Game->sentStageLink() : std::string();
    return sent.c_str();
}

EMSCRIPTEN_KEEPALIVE void platewise_display_frame(double now) {
    if (g_Game) g_Game->displayFrame(now);
}

EMSCRIPTEN_KEEPALIVE void platewise_visibility(int visible) {
    if (g_Game) g_Game->setVisible(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void platewise_focus(int focused) {
    if (g_Game) g_Game->setFocused(focused != 0);
}

/// A Pointer Event: kind 0 down, 1 move, 2 up, 3 cancel; type 0 touch, 1 pen, 2 mouse; x and y
/// drawing-buffer pixels from the canvas's bottom-left corner.
EMSCRIPTEN_KEEPALIVE void platewise_pointer(int kind, int pointerId, float x, float y, int type,
                                            float pressure) {
    if (!g_Game) return;
    platform::WebPointerInput::Event event;
    event.kind = static_cast<platform::WebPointerInput::Kind>(kind);
    event.pointerId = pointerId;
    event.x = x;
    event.y = y;
    event.type = type == 0 ? platform::TouchType::Direct
                           : (type == 1 ? platform::TouchType::Stylus : platform::TouchType::Indirect);
    event.pressure = pressure;
    g_Game->platform().pointerInput().queue(event);
}

EMSCRIPTEN_KEEPALIVE void platewise_key(int down, const char* key, const char* code) {
    if (!g_Game) return;
    if (const auto k = platform::keyCodeOfWebKey(key, code))
        g_Game->platform().keyInput().queue(*k, down != 0);
}

/// The next `frames` interleaved stereo frames of the mix, for the page's audio output; silence
/// that costs the mix nothing while the game's frames are held.
EMSCRIPTEN_KEEPALIVE void platewise_audio_render(float* out, int frames) {
    if (g_Game && g_Game->soundHeld()) {
        std::fill(out, out + static_cast<std::size_t>(frames) * platform::k_AudioChannels, 0.0f);
    } else if (g_Game) {
        g_Game->platform().audio().render(out, static_cast<std::size_t>(frames));
    }
    if (app::WebWatchRunner* watch = app::watchedReplay()) {
        if (watch->soundHeld())
            std::fill(out, out + static_cast<std::size_t>(frames) * platform::k_AudioChannels, 0.0f);
        else
            watch->platform().audio().render(out, static_cast<std::size_t>(frames));
    }
}

/// The page's side of a phone's life: the GPU taken back and given again (1 when the game, or the
/// replay watched, draws again), the page's holds on the frames, another tab taking over, and a
/// trace of every frame.
EMSCRIPTEN_KEEPALIVE void platewise_gpu_lost() {
    if (g_Game) g_Game->gpuLost();
    if (app::WebWatchRunner* watch = app::watchedReplay()) watch->gpuLost();
}

EMSCRIPTEN_KEEPALIVE int platewise_gpu_restored() {
    if (app::WebWatchRunner* watch = app::watchedReplay()) return watch->gpuRestored() ? 1 : 0;
    return g_Game && g_Game->gpuRestored() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void platewise_hold_frames(int holds) {
    if (g_Game) g_Game->setPageHolds(static_cast<unsigned>(holds));
}

EMSCRIPTEN_KEEPALIVE void platewise_end_game() {
    if (g_Game) g_Game->end();
}

EMSCRIPTEN_KEEPALIVE void platewise_trace_frames() {
    g_TraceFrames = true;
}

/// Starts a test run: the replay's text (its name for messages), the frames to run, and the
/// page's flags (empty when not given). Answers null, or what is wrong (kept until the next call).
EMSCRIPTEN_KEEPALIVE const char* platewise_start_test(const char* atlasManifest, const char* replayText,
                                                      const char* replayName, int frames, const char* clock,
                                                      const char* language, const char* languageTag) {
    static std::string error;
    error.clear();
    app::Replay replay;
    // A null text is the link the page handed over (platewise_take_link).
    if (!replayText || replayText[0] != '\0' || replayName[0] != '\0') {
        std::istringstream in(replayText ? std::string(replayText) : app::takenLinkText());
        app::ReplayReadResult read = app::readReplay(in, replayName);
        if (!read.ok()) return (error = read.error).c_str();
        replay = std::move(read.replay);
    }
    if (frames < 1) return (error = "frames: a test run needs at least one frame").c_str();

    platform::WebPlatform::Settings settings;
    settings.test = true;
    settings.atlasManifest = atlasManifest;
    settings.clips = &app::webSounds();
    app::decodeAllWebSounds();
    std::optional<platform::CalendarFields> start = replay.clock;
    if (clock[0] != '\0') {
        platform::CalendarFields fields;
        if (!app::parseClock(clock, fields))
            return (error =
                        std::string("clock: '") + clock + "' is not a time of the form YYYY-MM-DDTHH:MM:SS")
                .c_str();
        start = fields;
    }
    settings.start = start ? platform::localStampOf(*start) : platform::SystemClock().now();
    if (replay.screen) {
        settings.screenWidth = replay.screen->width;
        settings.screenHeight = replay.screen->height;
    }
    if (language[0] != '\0' && !languageFlag(language))
        return (error = std::string("lang: '") + language + "' is neither ja nor en").c_str();
    settings.language =
        languageFlag(language).value_or(replay.language.value_or(platform::languageOfTag(languageTag)));

    g_Test = std::make_unique<app::WebTestRunner>(settings, std::move(replay), frames);
    if (g_KeepTestMix) g_Test->keepMix();
    g_Test->start();
    return nullptr;
}

/// Runs at most `count` more frames of the test run; 1 when it is over.
EMSCRIPTEN_KEEPALIVE int platewise_test_run(int count) {
    return !g_Test || g_Test->run(count) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int platewise_test_frame() {
    return g_Test ? g_Test->framesRun() : 0;
}

/// The next test run keeps its mix, as `platewise --headless --audio-out` writes it.
EMSCRIPTEN_KEEPALIVE void platewise_test_keep_mix() {
    g_KeepTestMix = true;
}

/// The kept mix so far: interleaved stereo 16-bit samples, `*frames` frames of them.
EMSCRIPTEN_KEEPALIVE const std::int16_t* platewise_test_mix(int* frames) {
    const std::vector<std::int16_t>* mix = g_Test ? &g_Test->keptMix() : nullptr;
    *frames = mix ? static_cast<int>(mix->size() / platform::k_AudioChannels) : 0;
    return mix ? mix->data() : nullptr;
}
}

int main() {
    // Everything starts when the page has what the game needs; see the start functions.
    return 0;
}
