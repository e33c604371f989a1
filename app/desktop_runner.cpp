/*
 * Runs the game in a window on the player's own store until the loop reports that it is finished.
 * Each pass shows the last frame, waits, finishes that frame's pending work, passes window events
 * to the game and then plays the next update. There is no quit flag here: a quit event disables
 * the game, and the loop ends through the value its resume calls return.
 */
#include "app/desktop_runner.h"

#include <cstdio>
#include <stdexcept>

#include "app/data_directory.h"
#include "app/sound_directory.h"
#include "game/game.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_platform.h"

namespace app {
namespace {

/// Applies one window event to the host. While the window is minimised no frame is shown, so
/// the loop waits here, as a phone's game does in the background.
void handle(platform::HostEvent event, Game& game, bool& minimised) {
    switch (event) {
        case platform::HostEvent::Quit:
            game.Disable();
            break;
        case platform::HostEvent::FocusGained:
            game.OnApplicationFocus(true);
            break;
        case platform::HostEvent::FocusLost:
            game.OnApplicationFocus(false);
            break;
        case platform::HostEvent::Minimised:
            minimised = true;
            game.OnApplicationPause(true);
            break;
        case platform::HostEvent::Restored:
            minimised = false;
            game.OnApplicationPause(false);
            break;
        case platform::HostEvent::None:
            break;
    }
}

void pumpEvents(Game& game, bool& minimised) {
    SDL_Event event;
    // The queue is emptied first, since one batch can hold both a minimise and a restore; the wait
    // below starts only if the window is still minimised afterwards.
    while (SDL_PollEvent(&event))
        handle(platform::translateEvent(event), game, minimised);
    // Enabled is tested so that a quit received while minimised, which disables the game, also
    // ends the wait.
    while (minimised && game.Enabled() && SDL_WaitEvent(&event)) {
        handle(platform::translateEvent(event), game, minimised);
    }
}

}  // namespace

int runDesktop(const Options& options) {
    platform::SdlPlatform::Settings settings;
    settings.dataDirectory =
        options.dataDirectory.empty() ? defaultDataDirectory() : std::filesystem::path(options.dataDirectory);
    // Kept apart from the language itself, so that the fallback `Other` is not taken for a choice
    // by the player.
    settings.languageGiven = options.language.has_value();
    settings.language = options.language.value_or(platform::Language::Other);
    settings.soundDirectory = soundDirectory();

    try {
        platform::SdlPlatform platform(settings);
        // Declared after the platform whose services it uses, so it is destroyed first.
        Game game(platform.services());
        game.Create();

        using Wait = Tessel::GameLoop::Wait;
        Wait wait = game.Enable();
        // Lives outside the loop because an event sets it and a later one clears it, possibly many
        // frames apart.
        bool minimised = false;
        while (wait != Wait::Finished) {
            const auto& graphics = game.Proxy().Context().Graphics();
            const auto& rect = graphics.DeviceScreenRect();
            const float canvasWidth = static_cast<float>(graphics.CanvasSize().x);
            platform.window().present(graphics.Frame(), [&] {
                platform.drawTextLabels({rect.x, rect.y, rect.width, rect.height}, canvasWidth);
            });
            platform.waitForNextFrame();
            // Done before the events are handled, so a pause or a quit arrives between two frames
            // and not in the middle of one.
            if (wait == Wait::EndOfFrame) wait = game.Loop().ResumeAtEndOfFrame();
            pumpEvents(game, minimised);
            wait = game.Loop().ResumeAtNextUpdate();
        }
        // A quit event has already disabled the game; the test keeps that from happening twice.
        if (game.Enabled()) game.Disable();
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "platewise: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace app
