// Frames per second of an Endless game run headless with the trace off, the game's logic and its
// draw recording together, printed as a multiple of real time (60 frames a second).
//
// The game is driven by a fixed script of swaps made by direct calls; it restarts after each game
// over. Usage: platewise_bench_endless [FRAMES]
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "framework/ts_math.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"

namespace {

/// A small generator of its own, so that the script never touches the game's random numbers.
class ScriptRandom {
  public:
    int next(int bound) {
        m_State = m_State * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int>((m_State >> 33) % static_cast<std::uint64_t>(bound));
    }

  private:
    std::uint64_t m_State = 0x5eed;
};

bool selectable(const Panel& cell) {
    return cell.yPosition <= 1210 && (cell.cakeState == Panel::ON || cell.cakeState == Panel::FALL) &&
           cell.color != Panel::NOTHING;
}

/// Tries a few cell pairs and starts the first swap whose plates agree.
void scriptedSwap(Game& game, ScriptRandom& random) {
    for (int attempt = 0; attempt < 40; ++attempt) {
        Panel& a = game.panel[random.next(6)][random.next(9)];
        Panel& b = game.panel[random.next(6)][random.next(9)];
        if (&a == &b || !selectable(a) || !selectable(b) || a.color != b.color) continue;
        game.selectFlag = true;
        game.selectedPanel1 = &a;
        game.selectedPanel2 = &b;
        game.swapCakes();
        return;
    }
}

void startEndless(Game& game) {
    game.level = 1;
    game.showDemo = 2;
    game.InitState(1);
    game.SetLevel();
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300000;
    if (frames <= 0) {
        std::fprintf(stderr, "platewise_bench_endless: FRAMES must be a positive number\n");
        return 2;
    }

    std::string directory = (std::filesystem::temp_directory_path() / "platewise-bench-XXXXXX").string();
    if (!mkdtemp(directory.data())) {
        std::fprintf(stderr, "platewise_bench_endless: cannot create a temporary store directory\n");
        return 1;
    }

    int games = 0;
    long eaten = 0;
    double seconds = 0.0;
    {
        platform::HeadlessPlatform::Settings settings;
        settings.start = platform::TimeStamp{platform::localTicksOf({2024, 5, 17, 12, 0, 0}), 0};
        settings.dataDirectory = directory;
        platform::HeadlessPlatform host(settings);
        Game game(host.services());
        game.Create();
        host.clock().pinFrame(1);
        auto wait = game.Enable();
        startEndless(game);
        ScriptRandom random;

        using Wait = Tessel::GameLoop::Wait;
        const auto began = std::chrono::steady_clock::now();
        for (int frame = 2; frame <= frames + 1 && wait != Wait::Finished; ++frame) {
            if (wait == Wait::EndOfFrame) wait = game.Loop().ResumeAtEndOfFrame();
            host.clock().pinFrame(frame);
            wait = game.Loop().ResumeAtNextUpdate();
            host.log().takeLines();
            if (game.playState == Game::GAMEOVER && game.finishCount >= 70) {
                ++games;
                eaten += game.erasePanels;
                startEndless(game);
            } else if (frame % 24 == 0 && game.playState == 0 && !game.swappingNow) {
                scriptedSwap(game, random);
            }
        }
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (game.playState != Game::GAMEOVER) eaten += game.erasePanels;
        game.Disable();
    }
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);

    const double fps = frames / seconds;
    std::printf("endless headless: %d frames, %d games over, %ld pieces eaten, in %.3f s\n", frames, games,
                eaten, seconds);
    std::printf("endless headless: %.0f frames/s = %.0f x real time\n", fps, fps / 60.0);
    return 0;
}
