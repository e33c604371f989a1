/*
 * Paints a two-page atlas in memory from a table of sprites, each filled with one colour, and can
 * write the same atlas to disk as a manifest and PNG pages. The constructor fills the table first
 * and then draws each page from it; lookups and page requests are counted on the way.
 */
#include "tests/support/fixture_atlas.h"

#include <fstream>

#include "platform/pictures/png_file.h"

namespace testing_support {

FixtureAtlas::FixtureAtlas() {
    // Each entry is page, x, y, width and height, then the colour as red, green, blue and alpha.
    m_Entries["BallRed"] = {{0, 0, 0, 16, 16}, {255, 0, 0, 255}};
    m_Entries["img67_0"] = {{0, 16, 0, 16, 16}, {0, 255, 0, 255}};
    m_Entries["img67"] = {{0, 0, 32, 100, 50}, {255, 255, 0, 255}};
    m_Entries["BallYellow"] = {{1, 0, 0, 16, 16}, {0, 0, 255, 255}};
    const int sides[2] = {128, 32};
    for (int p = 0; p < 2; ++p) {
        auto page = std::make_shared<platform::AtlasPage>();
        page->width = page->height = sides[p];
        // Zero bytes leave everything outside the sprites fully transparent.
        page->rgba.assign(static_cast<std::size_t>(sides[p] * sides[p] * 4), 0);
        for (const auto& [name, entry] : m_Entries) {
            const auto& s = entry.sprite;
            if (s.page != p) continue;
            for (int y = s.y; y < s.y + s.height; ++y) {
                for (int x = s.x; x < s.x + s.width; ++x) {
                    // Four bytes a pixel, rows from the top: on the 128 wide page, pixel (16, 0)
                    // starts at byte 64 and pixel (0, 32) at byte 16384.
                    const auto at = static_cast<std::size_t>((y * page->width + x) * 4);
                    for (int c = 0; c < 4; ++c)
                        page->rgba[at + static_cast<std::size_t>(c)] = entry.colour[c];
                }
            }
        }
        m_Pages[static_cast<std::size_t>(p)] = page;
    }
}

std::optional<platform::AtlasSprite> FixtureAtlas::findSprite(std::string_view name) const {
    // Counted before the search, so names that are not found show up in `lookups` too.
    ++lookups[std::string(name)];
    const auto found = m_Entries.find(name);
    if (found == m_Entries.end()) return std::nullopt;
    return found->second.sprite;
}

std::shared_ptr<const platform::AtlasPage> FixtureAtlas::page(int index) {
    // A bad index gives null and is not counted as a load.
    if (index < 0 || index >= 2) return nullptr;
    ++pageLoads;
    return m_Pages[static_cast<std::size_t>(index)];
}

void FixtureAtlas::writeFiles(const std::filesystem::path& directory) {
    std::ofstream manifest(directory / "atlas.txt");
    manifest << "platewise-atlas 1\npages 2\n";
    for (const auto& [name, entry] : m_Entries) {
        const auto& s = entry.sprite;
        manifest << "sprite " << name << ' ' << s.page << ' ' << s.x << ' ' << s.y << ' ' << s.width << ' '
                 << s.height << '\n';
    }
    // Reads `m_Pages` directly, not through `page`, so writing files leaves `pageLoads` alone.
    for (int p = 0; p < 2; ++p) {
        const auto& page = *m_Pages[static_cast<std::size_t>(p)];
        std::string error;
        platform::writePng(directory / ("atlas_" + std::to_string(p) + ".png"),
                           {page.width, page.height, page.rgba}, error);
    }
}

}  // namespace testing_support
