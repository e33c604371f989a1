// The cost of a frame's running text on a software renderer: fifteen labels written again
// unchanged (the usual frame) against fifteen labels whose text changes every frame.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/labels/scene_text_labels.h"
#include "platform/sdl/sdl_text_layer.h"

namespace {

struct QuietLog final : platform::Log {
    void write(Level, std::string_view) override {}
};

// An off-screen 540 by 960 target: the software renderer draws straight into the surface's pixels,
// so no window is needed.
struct Screen {
    Screen() {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(surface);
    }
    ~Screen() {
        // The renderer goes first because it still refers to the surface, which it does not own.
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

void writeFrame(platform::SceneTextLabels& labels, int frame, bool changing) {
    for (int k = 0; k < platform::SceneTextLabels::k_LabelCount; ++k) {
        platform::TextLabel& label = *labels.findLabel("Canvas/t" + std::to_string(k));
        // Emptying the label first makes even an unchanged label pass through two text changes a
        // frame.
        label.setText("");
        // With fifteen labels no number comes back in a later frame: label 3 shows 3, 18, 33 when
        // changing, and 3 every time otherwise.
        const std::string text = "ミッション Mission " + std::to_string(changing ? frame * 15 + k : k);
        label.setText(text);
        label.setLocalPosition(-480.0f, 900.0f - 120.0f * static_cast<float>(k));
        label.setFontSize(48.0f);
        label.setColor(1.0f, 1.0f, 1.0f, 1.0f);
    }
}

void runFrames(benchmark::State& state, bool changing) {
    QuietLog log;
    Screen screen;
    platform::TextRasteriser rasteriser(log);
    platform::SceneTextLabels labels(log);
    // Declared last so that it is destroyed first, before the rasteriser, renderer and log it was
    // given.
    platform::SdlTextLayer layer(screen.renderer, rasteriser, log);
    int frame = 0;
    for (auto _ : state) {
        writeFrame(labels, frame++, changing);
        layer.draw({0.0f, 0.0f, 540.0f, 960.0f}, 1080.0f, labels);
    }
    // The loop leaves `frame` equal to the number of frames drawn. First-frame layouts count too:
    // 15 layouts over 1000 frames would give 0.015.
    state.counters["layouts_per_frame"] = static_cast<double>(rasteriser.layoutCount()) / frame;
}

void BM_FifteenUnchangedLabels(benchmark::State& state) {
    runFrames(state, false);
}
void BM_FifteenChangingLabels(benchmark::State& state) {
    runFrames(state, true);
}

BENCHMARK(BM_FifteenUnchangedLabels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FifteenChangingLabels)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
