/*
 * Plays a recorded game in a window, feeding it the recording's touches and a clock pinned to the
 * frame number in place of the player's input and real time. Everything that can be refused (the
 * replay, the store and its lock, the trace path) is settled before the window opens. The store is
 * then seeded, the game created and given the replay's start, and a loop shows one frame and plays
 * the next. Window events reach only the desktop controls and a small state that can end or hold
 * the loop.
 */
#include "app/desktop_replay.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/data_directory.h"
#include "app/desktop_controls.h"
#include "app/desktop_settings.h"
#include "app/replay_file.h"
#include "app/replay_link.h"
#include "app/replay_setup.h"
#include "app/replay_start.h"
#include "app/sound_directory.h"
#include "app/trace_writer.h"
#include "framework/behaviour_base.h"
#include "framework/game_loop.h"
#include "framework/ts_proxy.h"
#include "game/ad_mob.h"
#include "game/game_host.h"
#include "platform/frame_pointer_input.h"
#include "platform/headless_clock.h"
#include "platform/replay_pointer_input.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/shown_text.h"
#include "solver/board_solver.h"

namespace app {
namespace {

/// What the window asks of the replay between two frames.
struct WindowState {
    // Once set it is never cleared: the loop leaves at its next check. `minimised`, by contrast,
    // follows the window both ways.
    bool ended = false;
    bool minimised = false;
};

void apply(const SDL_Event& event, DesktopControls& controls, WindowState& state) {
    // The player's keys, clicks and touches are not the replay's: the game sees none of them.
    if (controls.handle(event)) return;
    // Escape is the one key acted on here; other keys that the controls did not take are dropped.
    switch (event.type) {
        case SDL_QUIT:
            state.ended = true;
            break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE) state.ended = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) state.ended = true;
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) state.minimised = true;
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) state.minimised = false;
            break;
        default:
            break;
    }
}

// A minimised window holds the replay where it is; the game's clock stands still with it.
void pumpEvents(DesktopControls& controls, WindowState& state) {
    SDL_Event event;
    // Empties the queue without waiting, so a visible window is never held up here.
    while (SDL_PollEvent(&event))
        apply(event, controls, state);
    // Blocks instead of spinning while minimised. `ended` is tested too, so that closing the
    // window from the task bar gets out of the wait without a restore first.
    while (state.minimised && !state.ended && SDL_WaitEvent(&event))
        apply(event, controls, state);
}

}  // namespace

// Exit codes: 2 when the replay cannot be read or the trace cannot be opened, 1 when the store is
// refused by its lock or the run fails, 0 at a normal end; a refusal by chooseReplayStore passes
// its own code on.
int watchReplay(const Options& options) {
    ReplayReadResult read = readReplayFileOrLink(options.replayPath);
    if (!read.ok()) {
        std::fprintf(stderr, "platewise: %s\n", platform::shownText(read.error).c_str());
        return 2;
    }
    Replay replay = std::move(read.replay);

    // The game's store, as in a headless run: a fresh one unless --data-dir names one. The
    // window's own settings stay the player's.
    const std::filesystem::path playerDirectory =
        options.dataDirectory.empty() ? defaultDataDirectory() : std::filesystem::path(options.dataDirectory);
    // Declared before the lock and the platform, so it is destroyed after both: a temporary store
    // outlives everything that uses it.
    std::optional<TemporaryDirectory> temporary;
    std::filesystem::path storeDirectory;
    if (const int refused = chooseReplayStore(options, temporary, storeDirectory)) return refused;
    // Before anything is written: a store another copy of the game holds, or that cannot be locked
    // against one, is not ours to touch.
    const DataDirectoryLock lock(storeDirectory);
    if (dataDirectoryRefused(lock, storeDirectory)) return 1;

    // Opened after the lock, so a run refused for its store ends before the trace path is touched.
    std::unique_ptr<TraceWriter> trace;
    if (!options.tracePath.empty()) {
        trace = std::make_unique<TraceWriter>(options.tracePath);
        if (!trace->ok()) {
            std::fprintf(stderr, "platewise: --trace: cannot write '%s'\n",
                         platform::shownText(options.tracePath).c_str());
            return 2;
        }
    }

    const ReplayConditions conditions = replayConditions(options, replay);
    // The clock and the touches live outside the `try` because the settings hold their addresses:
    // they must outlast the platform built from them.
    platform::HeadlessClock gameClock(conditions.start);
    // Touches as a phone reports them, as in a headless run.
    platform::FramePointerInput touches{{.touch = true, .touchPressure = false, .multiTouch = true}};
    platform::SdlPlatform::Settings settings;
    settings.dataDirectory = storeDirectory;
    // Marked as given whatever the command line said, since the language comes from the replay's
    // conditions.
    settings.languageGiven = true;
    settings.language = conditions.language;
    settings.soundDirectory = soundDirectory();
    settings.gameClock = &gameClock;
    settings.gamePointers = &touches;
    settings.fixedScreenWidth = conditions.screenWidth;
    settings.fixedScreenHeight = conditions.screenHeight;

    try {
        platform::SdlPlatform platform(settings);
        // The controls use the player's own directory, not `storeDirectory`, so a temporary store
        // does not lose the window's place.
        DesktopControls controls(platform, desktopSettingsPath(playerDirectory));
        seedReplayStore(platform.preferences(), replay, temporary.has_value(),
                        isReplayLink(options.replayPath) ? "the link" : options.replayPath);
        // Takes the pointers out of `replay`: from here on, code given `replay` must not count on
        // them.
        platform::ReplayPointerInput pointers(std::move(replay.pointers), touches);

        GameHost hosted(platform.services());
        hosted.setPuzzleSolver(&solver::puzzleSolver());
        Tessel::BehaviourBase& game = hosted.host();
        game.Create();
        // Must come between Create and Enable: the game has to exist, but its first frame must not
        // have run.
        applyReplayStart(hosted.game(), replay);
        const auto& graphics = game.Proxy().Context().Graphics();
        // Frame 1 is played by Enable below, so the clock and the touches are set to it
        // beforehand.
        gameClock.pinFrame(1);
        pointers.setFrame(1);
        AdMob adMob(platform.services().display, platform.advertising());
        adMob.Start();
        using Wait = Tessel::GameLoop::Wait;
        Wait wait = game.Enable();
        if (trace) trace->writeFrame(hosted.game(), {});

        WindowState state;
        // Starts at 2 because frame 1 is already played. With `frames` at 3 the loop runs for 2
        // and 3, and the trace gets three entries; 0 sets no limit.
        for (int frame = 2; (options.frames == 0 || frame <= options.frames) && wait != Wait::Finished;
             ++frame) {
            // Shows the frame played before this pass, not frame number `frame`; the first pass
            // shows frame 1.
            const auto& rect = graphics.DeviceScreenRect();
            const float canvasWidth = static_cast<float>(graphics.CanvasSize().x);
            platform.window().present(graphics.Frame(), [&] {
                platform.drawTextLabels({rect.x, rect.y, rect.width, rect.height}, canvasWidth);
            });
            platform.waitForNextFrame();
            pumpEvents(controls, state);
            if (state.ended) break;
            // Resumed before the clock and touches move on, so the end-of-frame work still sees
            // those of the frame it belongs to.
            if (wait == Wait::EndOfFrame) wait = game.Loop().ResumeAtEndOfFrame();
            // Both must change before the update: with only one moved on, a touch would meet the
            // wrong time and the replay would drift from its recording.
            gameClock.pinFrame(frame);
            pointers.setFrame(frame);
            wait = game.Loop().ResumeAtNextUpdate();
            if (trace) trace->writeFrame(hosted.game(), {});
        }
        // Leaving through `ended` or the frame limit can find the game still enabled; it is shut
        // down before the settings are saved and the trace is closed.
        if (game.Enabled()) game.Disable();
        controls.save();
        if (trace && closeTrace(*trace, options.tracePath) != 0) return 1;
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "platewise: %s\n", platform::shownText(e.what()).c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
