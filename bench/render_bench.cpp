// The drawing pipeline's figures: draw calls for a full playing screen, and the CPU time to build
// and to submit a frame of 400 images.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <set>

#include "bench/bench_platform.h"
#include "bench/bench_screens.h"
#include "framework/behaviour_base.h"
#include "framework/game_loop.h"
#include "framework/ts_proxy.h"
#include "platform/sdl/sdl_frame_renderer.h"

namespace {

/// A game that clears and draws a fixed list every frame.
class ListGame final : public Tessel::GameBase {
  public:
    ListGame(platform::Services& services, std::vector<bench::Placed> draws)
        : GameBase(services), m_Draws(std::move(draws)) {}

  protected:
    void InitGame() override { ts().ChangeCanvasSize(1080, 1920); }
    void DrawGame() override {
        ts().ClearScreen();
        for (const auto& d : m_Draws)
            ts().DrawImage(d.image, d.x, d.y, 0);
    }

  private:
    std::vector<bench::Placed> m_Draws;
};

// The playing screen has 176 pictures, so 400 is two whole screens and the first 48 pictures of a
// third, in drawing order.
std::vector<bench::Placed> fourHundred() {
    const auto screen = bench::playingScreen();
    std::vector<bench::Placed> draws;
    while (draws.size() < 400)
        draws.push_back(screen[draws.size() % screen.size()]);
    return draws;
}

/// The host, its platform and a software renderer on a small surface (the pixels drawn do not
/// change the count or the CPU cost of submitting).
struct Rig {
    // The order of these members matters: assets is built with the platform's log, game with
    // services that point at assets, and renderer on surface. Destruction runs backwards, so game
    // goes before what it uses.
    bench::BenchPlatform platform;
    bench::BenchAssets assets;
    ListGame game;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<platform::SdlFrameRenderer> frames;

    explicit Rig(std::vector<bench::Placed> draws)
        : assets(platform.log, bench::playingScreen()), game(withAssets(platform, assets), std::move(draws)) {
        frames = std::make_unique<platform::SdlFrameRenderer>(renderer, platform.log,
                                                              platform::SdlFrameRenderer::Buffer::Output);
        game.Create();
        game.Enable();
    }
    // The frame renderer is built on the SDL renderer, which draws on the surface, so they go in
    // reverse order. The reset is explicit because members are destroyed after this body, when the
    // SDL renderer is already gone.
    ~Rig() {
        game.Disable();
        frames.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Called from the constructor's initialiser list, so the services name the bench's assets
    // before GameBase receives them. Only the address is stored, so the assets must outlive its
    // use.
    static platform::Services& withAssets(bench::BenchPlatform& p, bench::BenchAssets& a) {
        p.services.assets = &a;
        return p.services;
    }
    const platform::RenderFrame& frame() { return game.Proxy().Context().Graphics().Frame(); }
};

void BM_PlayingScreenDrawCalls(benchmark::State& state) {
    Rig rig(bench::playingScreen());
    for (auto _ : state) {
        rig.game.Loop().ResumeAtNextUpdate();
        rig.frames->render(rig.frame());
        // SDL may queue draw commands; flushing carries them out inside the timed iteration.
        SDL_RenderFlush(rig.renderer);
    }
    // A page counts once however many quads use it, to set beside draw_calls.
    std::set<int> pages;
    for (const auto& q : rig.frame().quads)
        pages.insert(q.page);
    state.counters["images"] = static_cast<double>(rig.frame().quads.size());
    state.counters["pages_used"] = static_cast<double>(pages.size());
    state.counters["draw_calls"] = rig.frames->geometryCalls();
    // The packing decides which pictures share a page, so figures under different labels are not
    // directly comparable.
    state.SetLabel(rig.assets.usedFiles ? "built atlas" : "packed stand-in atlas");
}
BENCHMARK(BM_PlayingScreenDrawCalls)->Unit(benchmark::kMillisecond);

// Times the game's frame and the recording of its quads only; the frame renderer is not called.
void BM_Build400(benchmark::State& state) {
    Rig rig(fourHundred());
    for (auto _ : state) {
        rig.game.Loop().ResumeAtNextUpdate();
        benchmark::DoNotOptimize(rig.frame().quads.data());
    }
    state.counters["images"] = static_cast<double>(rig.frame().quads.size());
}
BENCHMARK(BM_Build400)->Unit(benchmark::kMicrosecond);

// The work of BM_Build400 plus rendering and flushing, so the difference between the two times is
// the cost of submitting.
void BM_BuildAndSubmit400(benchmark::State& state) {
    Rig rig(fourHundred());
    for (auto _ : state) {
        rig.game.Loop().ResumeAtNextUpdate();
        rig.frames->render(rig.frame());
        SDL_RenderFlush(rig.renderer);
    }
    state.counters["draw_calls"] = rig.frames->geometryCalls();
}
BENCHMARK(BM_BuildAndSubmit400)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
