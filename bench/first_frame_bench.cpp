// The time from start to the first presented frame of a title-like screen: the window, the
// atlas manifest and the pages its pictures need, one frame drawn and presented. Prints
// milliseconds. Without a display it uses SDL's offscreen-capable dummy video driver.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/bench_screens.h"
#include "framework/behaviour_base.h"
#include "framework/ts_proxy.h"
#include "platform/sdl/sdl_platform.h"

namespace {

class TitleGame final : public Tessel::GameBase {
  public:
    using GameBase::GameBase;

  protected:
    void InitGame() override { ts().ChangeCanvasSize(1080, 1920); }
    void DrawGame() override {
        using Tessel::TsImage;
        ts().ClearScreen();
        ts().DrawImage(TsImage::Img13, 0, 0, 0);
        ts().DrawImage(TsImage::Img7, 0, 200, 0);
        ts().DrawImage(TsImage::Img38, -60, 700, 0);
    }
};

}  // namespace

int main() {
    const auto start = std::chrono::steady_clock::now();
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    try {
        // A store of its own, so that the player's records are never touched.
        std::string store = (std::filesystem::temp_directory_path() / "platewise-bench-XXXXXX").string();
        if (!mkdtemp(store.data())) throw std::runtime_error("cannot make a store directory");
        platform::SdlPlatform::Settings settings;
        settings.dataDirectory = store;
        platform::SdlPlatform platform(settings);
        TitleGame game(platform.services());
        game.Create();
        game.Enable();
        platform.window().present(game.Proxy().Context().Graphics().Frame());
        const auto end = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(end - start).count();
        std::printf(
            "first presented frame after %.1f ms (aim: under 300 ms; %d draw call(s); video driver %s)\n", ms,
            platform.window().frameRenderer().geometryCalls(), SDL_GetCurrentVideoDriver());
        game.Disable();
        std::error_code ec;
        std::filesystem::remove_all(store, ec);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "first_frame_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
