// Draws a few labels in Japanese and English through the text layer onto software-rendered
// surfaces at two sizes and saves them as PNG files, to look at the text's placement and
// sharpness by eye: text_label_sheet OUTPUT_DIRECTORY

#include <SDL.h>
#include <stb_image_write.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/labels/scene_text_labels.h"
#include "platform/sdl/sdl_text_layer.h"
#include "platform/log/stream_log.h"

namespace {

// One sample label, placed in a 1080-unit-wide layout whose origin is the top-left corner with y
// growing downwards; drawSheet converts this to the labels' own coordinates.
struct Line {
    const char* text;
    float x;
    float y;
    float size;
    platform::TextColor color;
};

const Line k_Lines[] = {
    {"今日のミッション", 60, 80, 72, {1.0f, 1.0f, 1.0f, 1.0f}},
    {"まぐろを３皿たべよう！", 60, 200, 56, {1.0f, 0.85f, 0.3f, 1.0f}},
    {"Today's mission", 60, 320, 72, {1.0f, 1.0f, 1.0f, 1.0f}},
    {"Eat 3 plates of tuna!", 60, 440, 56, {1.0f, 0.85f, 0.3f, 1.0f}},
    {"スコア 12345  Score 12345", 60, 560, 40, {0.6f, 0.9f, 1.0f, 1.0f}},
    {"小さな文字 small text 24", 60, 660, 24, {1.0f, 1.0f, 1.0f, 1.0f}},
    {"半透明 half transparent", 60, 740, 48, {1.0f, 1.0f, 1.0f, 0.5f}},
    {"中央 (540, 966)", 540, 966, 40, {1.0f, 0.4f, 0.4f, 1.0f}},
    {"はみ出す文字 runs past the right edge", 700, 1200, 64, {1.0f, 1.0f, 1.0f, 1.0f}},
};

// Renders every sample at one output size and saves it; on failure prints the reason to stderr and
// returns false, so the caller can go on with the next size.
bool drawSheet(platform::TextRasteriser& rasteriser, platform::Log& log, int width, int height,
               const std::filesystem::path& file) {
    // RGBA32 means R, G, B, A in byte order on any machine, which is the layout stbi_write_png
    // expects for four channels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "text_label_sheet: %s\n", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    // The inner block destroys the text layer and labels before the renderer the layer was given
    // is destroyed.
    bool written = false;
    {
        platform::SceneTextLabels labels(log);
        int slot = 0;
        for (const Line& line : k_Lines) {
            platform::TextLabel& label = *labels.findLabel("Canvas/t" + std::to_string(slot++));
            label.setText(line.text);
            // Moves the origin to (540, 966) and turns y upwards: (60, 80) becomes (-480, 886),
            // and the sample at (540, 966) lands on (0, 0).
            label.setLocalPosition(line.x - 540.0f, 966.0f - line.y);
            label.setFontSize(line.size);
            label.setColor(line.color.r, line.color.g, line.color.b, line.color.a);
        }
        SDL_SetRenderDrawColor(renderer, 0x3a, 0x26, 0x1c, 255);
        SDL_RenderClear(renderer);
        // Marks on the points where the text boxes start.
        SDL_SetRenderDrawColor(renderer, 0x40, 0xc0, 0x60, 255);
        // At width 540 the scale is 0.5, so the sample at (60, 80) gets a 6-pixel square starting
        // at (27, 37), centred on (30, 40).
        const float scale = static_cast<float>(width) / 1080.0f;
        for (const Line& line : k_Lines) {
            const SDL_Rect mark{static_cast<int>(line.x * scale) - 3, static_cast<int>(line.y * scale) - 3, 6,
                                6};
            SDL_RenderDrawRect(renderer, &mark);
        }
        platform::SdlTextLayer layer(renderer, rasteriser, log);
        layer.draw({0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)}, 1080.0f, labels);
        // Presenting flushes drawing still queued in the renderer, so it must come before the
        // surface's pixels are read.
        SDL_RenderPresent(renderer);
        written = stbi_write_png(file.c_str(), width, height, 4, surface->pixels, surface->pitch) != 0;
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    if (!written) std::fprintf(stderr, "text_label_sheet: cannot write %s\n", file.c_str());
    return written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: text_label_sheet OUTPUT_DIRECTORY\n");
        return 2;
    }
    const std::filesystem::path directory = argv[1];
    std::error_code ec;
    // With an error code this does not throw; a directory that cannot be made shows up as a failed
    // PNG write.
    std::filesystem::create_directories(directory, ec);
    platform::StreamLog log;
    platform::TextRasteriser rasteriser(log);
    std::printf("font: %s\n", rasteriser.font().family().c_str());
    bool ok = true;
    for (const int width : {540, 1080}) {
        // Multiplying first keeps the integer division exact: 540 gives 960, while 1920 / 1080
        // alone would truncate to 1.
        const int height = width * 1920 / 1080;
        const std::filesystem::path file =
            directory / ("text-" + std::to_string(width) + "x" + std::to_string(height) + ".png");
        if (drawSheet(rasteriser, log, width, height, file))
            std::printf("wrote %s\n", file.c_str());
        else
            ok = false;
    }
    return ok ? 0 : 1;
}
