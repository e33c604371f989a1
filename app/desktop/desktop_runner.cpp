#include "app/desktop/desktop_runner.h"

#include "app/desktop/desktop_requests.h"
#include "app/replay/session_recorder.h"
#include <cctype>
#include <cstdlib>


#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "app/desktop/board_client.h"
#include "app/data_directory.h"
#include "app/desktop/desktop_controls.h"
#include "app/desktop/desktop_replay.h"
#include "app/desktop/desktop_settings.h"
#include "app/replay/replay_recorder.h"
#include "app/replay/replay_setup.h"
#include "app/sound_directory.h"
#include "app/trace/trace_writer.h"
#include "framework/behaviour_base.h"
#include "framework/game_loop.h"
#include "framework/ts_proxy.h"
#include "game/ad_mob.h"
#include "game/game_host.h"
#include "platform/sdl/sdl_events.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/strings/shown_text.h"
#include "solver/board_solver.h"

namespace app {
namespace {

/// Applies one window event to the host. While the window is minimised no frame is shown, so
/// the loop waits here, as a phone's game does in the background.
void handle(platform::HostEvent event, Tessel::BehaviourBase& game, bool& minimised) {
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

struct Inputs {
    platform::SdlPointerInput& pointers;
    platform::SdlKeyInput& keys;
    DesktopControls& controls;

    void latchFrame() {
        pointers.latchFrame();
        keys.latchFrame();
    }
};

void dispatch(const SDL_Event& event, Inputs& inputs, Tessel::BehaviourBase& game, bool& minimised) {
    if (inputs.controls.handle(event)) return;
    if (inputs.pointers.handleEvent(event)) return;
    // Keys reach the key engine and the host alike, so Escape still quits.
    inputs.keys.observeEvent(event);
    handle(platform::translateEvent(event), game, minimised);
}

void pumpEvents(Inputs& inputs, Tessel::BehaviourBase& game, bool& minimised) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        dispatch(event, inputs, game, minimised);
    while (minimised && game.Enabled() && SDL_WaitEvent(&event))
        dispatch(event, inputs, game, minimised);
}

ReplayRecorder::Header recordingHeader(platform::SdlPlatform& platform) {
    ReplayRecorder::Header header;
    header.screenWidth = platform.window().pixelWidth();
    header.screenHeight = platform.window().pixelHeight();
    header.clock = platform::calendarOf(platform.clock().now());
    header.language = platform.services().systemLanguage.language();
    for (const auto& entry : platform.preferences().values())
        header.store.push_back(entry);
    return header;
}

/// The name the board shows: the one given (kept in the data directory for the next start), else
/// the one kept, else the login name as far as the board's names allow, else "Player".
std::string boardPlayerName(const std::filesystem::path& dataDirectory, const std::string& given) {
    const std::filesystem::path file = dataDirectory / "board-name.txt";
    if (!given.empty()) {
        std::ofstream out(file, std::ios::trunc);
        out << given << "\n";
        if (!out) std::fprintf(stderr, "platewise: the board name could not be kept in %s\n", file.c_str());
        return given;
    }
    std::ifstream in(file);
    std::string kept;
    if (in && std::getline(in, kept) && !kept.empty() && kept.size() <= 64) return kept;
    const char* login = std::getenv("USER");
    std::string name;
    for (const char* c = login ? login : ""; *c && name.size() < 16; ++c) {
        const unsigned char ch = static_cast<unsigned char>(*c);
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.') name += static_cast<char>(ch);
    }
    return name.empty() ? "Player" : name;
}

}  // namespace

int runDesktop(const Options& options) {
    if (!options.replayPath.empty()) return watchReplay(options);
    if (!options.dataDirectory.empty()) {
        const std::string problem = dataDirectoryProblem(options.dataDirectory);
        if (!problem.empty()) {
            std::fprintf(stderr, "platewise: --data-dir: %s\n", platform::shownText(problem).c_str());
            return 2;
        }
    }
    const std::filesystem::path dataDirectory =
        options.dataDirectory.empty() ? defaultDataDirectory() : std::filesystem::path(options.dataDirectory);
    // A file that cannot be written is a bad argument: find out before the window opens. The
    // outputs come before the store's lock, so that a pipe waited on keeps no one off the store.
    std::ofstream recordFile;
    if (!options.recordPath.empty()) {
        recordFile.open(options.recordPath, std::ios::trunc);
        if (!recordFile) {
            std::fprintf(stderr, "platewise: --record: cannot write '%s'\n",
                         platform::shownText(options.recordPath).c_str());
            return 2;
        }
    }
    std::unique_ptr<TraceWriter> trace;
    if (const int refused = openTrace(options, trace)) return refused;

    // Before anything is written: a store another copy of the game holds, or that cannot be locked
    // against one, is not ours to touch.
    const DataDirectoryLock lock(dataDirectory);
    if (dataDirectoryRefused(lock, dataDirectory)) return 1;

    platform::SdlPlatform::Settings settings;
    settings.dataDirectory = dataDirectory;
    settings.languageGiven = options.language.has_value();
    settings.language = options.language.value_or(platform::Language::Other);
    settings.soundDirectory = soundDirectory();
    settings.renderer = rendererChoice(options, dataDirectory);

    try {
        platform::SdlPlatform platform(settings);
        DesktopControls controls(platform, desktopSettingsPath(settings.dataDirectory));
        platform::SdlPointerInput& pointers = platform.pointerInput();
        Inputs inputs{pointers, platform.keyInput(), controls};
        std::unique_ptr<ReplayRecorder> recorder;
        // The store as it is before the game reads it, and the clock as the game starts.
        if (recordFile.is_open()) {
            recorder =
                std::make_unique<ReplayRecorder>(recordFile, recordingHeader(platform), platform.log());
        }
        GameHost hosted(platform.services());
        hosted.setPuzzleSolver(&solver::puzzleSolver());
        // The session is followed as the page follows it, so that a share carries its latest game.
        SessionRecorder session({platform.services().display.screenWidth(),
                                 platform.services().display.screenHeight(), settings.language});
        // Today's board only where --board named one: without it the game never uses the network.
        std::unique_ptr<BoardClient> board;
        if (!options.boardAddress.empty()) board = std::make_unique<BoardClient>(options.boardAddress);
        DesktopRequests requests(session, board.get(),
                                 board ? boardPlayerName(dataDirectory, options.boardName) : std::string());
        hosted.setRunnerRequests(&requests);
        Tessel::BehaviourBase& game = hosted.host();
        game.Create();
        if (!options.stageLink.empty()) hosted.openStageLink(options.stageLink);
        const auto& time = game.Proxy().Context().Time();
        const auto& graphics = game.Proxy().Context().Graphics();
        // After every frame that ran: its pointers to the replay, its state to the trace.
        int recordedFrame = 0;
        const auto record = [&] {
            if (time.CurrentFrame() == recordedFrame) return;
            recordedFrame = time.CurrentFrame();
            if (recorder) recorder->recordFrame(recordedFrame, pointers, graphics);
            session.afterFrame(recordedFrame, pointers, graphics, hosted.game(),
                               platform.preferences().values(), platform.services().clock.now());
            if (trace) trace->writeFrame(hosted.game(), {});
        };

        using Wait = Tessel::GameLoop::Wait;
        bool minimised = false;
        pumpEvents(inputs, game, minimised);
        inputs.latchFrame();
        // The banner's component starts with the first frame, beside the game, on the window's
        // shape at that moment.
        AdMob adMob(platform.services().display, platform.advertising());
        adMob.Start();
        Wait wait = game.Enable();
        record();
        while (wait != Wait::Finished) {
            const auto& rect = graphics.DeviceScreenRect();
            const float canvasWidth = static_cast<float>(graphics.CanvasSize().x);
            platform.presentFrame(graphics.Frame(), {rect.x, rect.y, rect.width, rect.height}, canvasWidth);
            platform.waitForNextFrame();
            if (wait == Wait::EndOfFrame) wait = game.Loop().ResumeAtEndOfFrame();
            pumpEvents(inputs, game, minimised);
            inputs.latchFrame();
            wait = game.Loop().ResumeAtNextUpdate();
            record();
        }
        if (game.Enabled()) game.Disable();
        controls.save();
        if (recorder) {
            // Every frame's lines were flushed as they came; the close can still fail (a full disk
            // that took the data lazily, a network file system).
            std::string reason = recorder->error();
            errno = 0;
            recordFile.close();
            if (reason.empty() && recordFile.fail())
                reason = errno != 0 ? std::strerror(errno) : "write error";
            if (!reason.empty()) {
                std::fprintf(stderr, "platewise: --record: writing '%s' failed: %s\n",
                             platform::shownText(options.recordPath).c_str(), reason.c_str());
                return 1;
            }
        }
        if (trace && closeTrace(*trace, options.tracePath) != 0) return 1;
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "platewise: %s\n", platform::shownText(e.what()).c_str());
        return 1;
    }
    return 0;
}

}  // namespace app
