// Frames per second of an Endless game run headless with the trace off, the game's logic and its
// draw recording together, printed as a multiple of real time (60 frames a second).
//
// The game is the fixed replay tests/replays/endless_autoplay.txt, played through the replay input
// as the headless runner plays it, from the title to its game over; it is played again from a fresh
// start until the frames asked for have run. Usage: platewise_bench_endless [FRAMES] [REPLAY]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/replay/replay_file.h"
#include "app/sound_directory.h"
#include "framework/game_loop.h"
#include "framework/ts_math.h"
#include "framework/ts_proxy.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "platform/input/replay_pointer_input.h"

namespace {

struct Figures {
    int frames = 0;
    int games = 0;
    long eaten = 0;
    double seconds = 0.0;
};

/// Plays the replay once, from a fresh store, until its game over has been shown for the 70 frames
/// after which a touch may leave it, or until `budget` frames have run.
void playOnce(const app::Replay& replay, const std::filesystem::path& store, int budget, Figures& figures) {
    std::filesystem::remove_all(store);
    // The generator is shared by the whole process, as one game sees it; each game starts it afresh.
    Tessel::TsMath::s_Random = Tessel::TsMath::k_InitialRandomState;
    platform::HeadlessPlatform::Settings settings;
    settings.start = platform::TimeStamp{platform::localTicksOf(*replay.clock), 0};
    settings.dataDirectory = store;
    settings.soundDirectory = app::soundDirectory();
    platform::HeadlessPlatform host(settings);
    for (const auto& [key, value] : replay.store)
        host.preferences().set(key, value);
    platform::ReplayPointerInput pointers(replay.pointers, host.pointerInput());

    Game game(host.services());
    game.Create();
    host.clock().pinFrame(1);
    pointers.setFrame(1);

    using Wait = Tessel::GameLoop::Wait;
    const auto began = std::chrono::steady_clock::now();
    auto wait = game.Enable();
    int frame = 1;
    while (frame < budget && wait != Wait::Finished) {
        if (game.playState == Game::GAMEOVER && game.finishCount >= 70) break;
        ++frame;
        if (wait == Wait::EndOfFrame) wait = game.Loop().ResumeAtEndOfFrame();
        host.clock().pinFrame(frame);
        pointers.setFrame(frame);
        wait = game.Loop().ResumeAtNextUpdate();
        host.log().takeLines();
    }
    figures.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    figures.frames += frame;
    figures.eaten += game.erasePanels;
    if (game.playState == Game::GAMEOVER) ++figures.games;
    game.Disable();
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300000;
    if (frames <= 0) {
        std::fprintf(stderr, "platewise_bench_endless: FRAMES must be a positive number\n");
        return 2;
    }
    const std::filesystem::path replayPath = argc > 2 ? argv[2] : PLATEWISE_BENCH_REPLAY;
    app::ReplayReadResult read = app::readReplayFile(replayPath);
    if (!read.ok()) {
        std::fprintf(stderr, "platewise_bench_endless: %s\n", read.error.c_str());
        return 2;
    }
    if (!read.replay.clock) read.replay.clock = platform::CalendarFields{2024, 5, 17, 12, 0, 0};

    std::string directory = (std::filesystem::temp_directory_path() / "platewise-bench-XXXXXX").string();
    if (!mkdtemp(directory.data())) {
        std::fprintf(stderr, "platewise_bench_endless: cannot create a temporary store directory\n");
        return 1;
    }
    Figures figures;
    while (figures.frames < frames)
        playOnce(read.replay, std::filesystem::path(directory) / "store", frames - figures.frames, figures);
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);

    const double fps = figures.frames / figures.seconds;
    std::printf("endless headless: %d frames, %d games over, %ld pieces eaten, in %.3f s\n", figures.frames,
                figures.games, figures.eaten, figures.seconds);
    std::printf("endless headless: %.0f frames/s = %.0f x real time\n", fps, fps / 60.0);
    return 0;
}
