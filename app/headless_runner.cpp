#include "app/headless_runner.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/data_directory.h"
#include "app/headless_shots.h"
#include "app/replay_file.h"
#include "app/replay_link.h"
#include "app/replay_setup.h"
#include "app/replay_start.h"
#include "app/sound_directory.h"
#include "app/trace_writer.h"
#include "framework/behaviour_base.h"
#include "framework/engine/ts_graphics_engine.h"
#include "framework/game_loop.h"
#include "framework/ts_proxy.h"
#include "game/ad_mob.h"
#include "game/game_host.h"
#include "game/runner_requests.h"
#include "platform/audio/wav_file.h"
#include "platform/headless/headless_platform.h"
#include "platform/replay_pointer_input.h"
#include "platform/shown_text.h"
#include "platform/system_clock.h"
#include "solver/board_solver.h"

namespace app {
namespace {

/// A run without a window watches nothing itself: a replay the game asks to be watched is written
/// to the log (and so to the trace) as a link, which `--replay` plays, headless or in the window.
struct HeadlessRequests final : RunnerRequests {
    explicit HeadlessRequests(platform::Log& runLog) : log(runLog) {}
    void shareFinishedGame(const std::string&) override {}
    void watchReplay(const std::string& replay) override {
        log.write(platform::Log::Level::Info,
                  std::string("watch link: index.html") + k_ReplayLinkMarker + replayLinkData(replay));
    }
    platform::Log& log;
};

}  // namespace

int runHeadless(const Options& options) {
    Replay replay;
    if (!options.replayPath.empty()) {
        ReplayReadResult read = readReplayFileOrLink(options.replayPath);
        if (!read.ok()) {
            std::fprintf(stderr, "platewise: %s\n", platform::shownText(read.error).c_str());
            return 2;
        }
        replay = std::move(read.replay);
    }

    std::optional<TemporaryDirectory> temporary;
    std::filesystem::path dataDirectory;
    if (const int refused = chooseReplayStore(options, temporary, dataDirectory)) return refused;
    // Before anything is written: a store another copy of the game holds, or that cannot be locked
    // against one, is not ours to touch.
    const DataDirectoryLock lock(dataDirectory);
    if (dataDirectoryRefused(lock, dataDirectory)) return 1;

    std::unique_ptr<TraceWriter> trace;
    if (!options.tracePath.empty()) {
        // Frames run back to back: hand the file system a few hundred lines at a time.
        trace = std::make_unique<TraceWriter>(options.tracePath, std::size_t{1} << 20);
        if (!trace->ok()) {
            std::fprintf(stderr, "platewise: --trace: cannot write '%s'\n",
                         platform::shownText(options.tracePath).c_str());
            return 2;
        }
    }

    platform::WavWriter audioOut;
    if (!options.audioOutPath.empty() && !audioOut.open(options.audioOutPath)) {
        std::fprintf(stderr, "platewise: --audio-out: cannot write '%s'\n",
                     platform::shownText(options.audioOutPath).c_str());
        return 2;
    }

    platform::HeadlessPlatform::Settings settings;
    const ReplayConditions conditions = replayConditions(options, replay);
    settings.start = conditions.start;
    settings.screenWidth = conditions.screenWidth;
    settings.screenHeight = conditions.screenHeight;
    settings.language = conditions.language;
    settings.dataDirectory = dataDirectory;
    settings.soundDirectory = soundDirectory();
    platform::HeadlessPlatform platform(settings);
    seedReplayStore(platform.preferences(), replay, temporary.has_value(),
                    isReplayLink(options.replayPath) ? "the link" : options.replayPath);
    platform::ReplayPointerInput pointers(std::move(replay.pointers), platform.pointerInput());

    std::unique_ptr<HeadlessShots> shots;
    try {
        shots = std::make_unique<HeadlessShots>(options.shots, options.screenWidth, options.screenHeight,
                                                platform.log());
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "platewise: --shot: %s\n", platform::shownText(e.what()).c_str());
        return 1;
    }

    // The sound runs on with the frames whether or not it is kept, so that a sound ends at the same
    // frame with and without --audio-out; only a kept sound is mixed.
    std::vector<float> mix;
    if (audioOut.isOpen()) mix.resize(platform::k_AudioFramesPerGameFrame * platform::k_AudioChannels);
    auto renderMix = [&] {
        if (mix.empty()) {
            platform.audio().advance(platform::k_AudioFramesPerGameFrame);
            return;
        }
        platform.audio().render(mix.data(), platform::k_AudioFramesPerGameFrame);
        audioOut.append(mix.data(), platform::k_AudioFramesPerGameFrame);
    };

    GameHost hosted(platform.services());
    hosted.setPuzzleSolver(&solver::puzzleSolver());
    HeadlessRequests requests(platform.services().log);
    hosted.setRunnerRequests(&requests);
    Tessel::BehaviourBase& game = hosted.host();
    game.Create();
    applyReplayStart(hosted.game(), replay);
    // Only a trace reads the frame's list of draws, and only a shot still to come its quads.
    Tessel::Engine::TsGraphicsEngine& drawing = game.Proxy().Context().Graphics();
    drawing.KeepFrameDraws(trace != nullptr);
    drawing.KeepFrameQuads(shots->wantsFrames());
    platform.clock().pinFrame(1);
    pointers.setFrame(1);
    // The banner's component starts with the first frame, beside the game; what it logs is that
    // frame's.
    AdMob adMob(platform.services().display, platform.advertising());
    adMob.Start();
    auto wait = game.Enable();
    const auto frameDone = [&] {
        if (trace) trace->writeFrame(hosted.game(), platform.log().takeLines());
        Tessel::TsContext& context = game.Proxy().Context();
        if (context.Disposed()) return;
        const auto& graphics = context.Graphics();
        shots->afterFrame(context.Time().CurrentFrame(), graphics.Frame(), &platform.textLabels(),
                          static_cast<float>(graphics.CanvasSize().x));
    };
    frameDone();
    renderMix();

    using Wait = Tessel::GameLoop::Wait;
    // A trace that can no longer be written ends the run: the frames after it would be lost.
    for (int frame = 2; frame <= options.frames && wait != Wait::Finished && !(trace && trace->failed());
         ++frame) {
        if (wait == Wait::EndOfFrame) wait = game.Loop().ResumeAtEndOfFrame();
        platform.clock().pinFrame(frame);
        pointers.setFrame(frame);
        drawing.KeepFrameQuads(shots->wantsFrames());
        wait = game.Loop().ResumeAtNextUpdate();
        frameDone();
        renderMix();
    }
    game.Disable();
    if (trace && closeTrace(*trace, options.tracePath) != 0) return 1;
    if (!options.audioOutPath.empty() && !audioOut.close()) {
        std::fprintf(stderr, "platewise: --audio-out: writing '%s' failed: %s\n",
                     platform::shownText(options.audioOutPath).c_str(), audioOut.error().c_str());
        return 1;
    }
    return shots->failed() ? 1 : 0;
}

}  // namespace app
