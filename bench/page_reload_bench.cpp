// How long a frame waits when it needs atlas pages that are not textures: the title's pages, as
// when the game comes back to the title after they were let go, decoded one after the other and
// all at once in the background, as the page residency does, at full and at half resolution.
// Prints milliseconds, medians of 5.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/pictures/file_assets.h"
#include "platform/pictures/file_atlas.h"
#include "platform/log/stream_log.h"

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Work>
double timeMs(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    platform::StreamLog log;
    platform::FileAssets assets(log);
    const auto atlas =
        platform::FileAtlas::open(assets.directory() / platform::FileAssets::atlasFileName(), log);
    if (!atlas) return 1;
    std::ifstream in(assets.directory() / "atlas_start.txt");
    std::ostringstream text;
    text << in.rdbuf();
    const std::vector<int> pages = platform::parseStartPages(text.str(), atlas->pageCount());
    if (pages.empty()) {
        std::fprintf(stderr, "page_reload_bench: no atlas_start.txt in %s\n", assets.directory().c_str());
        return 1;
    }

    // Full resolution, and half, which a window drawing the canvas below half size uses.
    for (const bool half : {false, true}) {
        if (half && !atlas->useHalfResolution(true)) break;
        std::vector<double> oneByOne;
        std::vector<double> together;
        for (int run = 0; run < 5; ++run) {
            oneByOne.push_back(timeMs([&] {
                for (int page : pages)
                    atlas->page(page);
            }));
            together.push_back(timeMs([&] {
                for (int page : pages)
                    atlas->prefetch(page);
                for (int page : pages)
                    atlas->page(page);
            }));
        }
        std::printf(
            "decoding the title's %zu atlas pages again at %s resolution: %.1f ms one after the other, "
            "%.1f ms in parallel (one frame is 16.7 ms; the textures' upload comes on top)\n",
            pages.size(), half ? "half" : "full", median(oneByOne), median(together));
    }
    return 0;
}
