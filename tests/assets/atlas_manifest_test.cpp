// Checks the generated atlas against the catalogue: every picture listed once, at its size, inside
// its page, and no two pictures sharing pixels.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ts_image.h"

namespace {

// One "sprite" line of the manifest. The position is that of the picture itself, and the ring of
// edge pixels around it lies outside x, y, w and h.
struct Sprite {
    std::string name;
    int page = 0;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// Sprites stay in file order, since the catalogue test pairs them with the pictures by index.
struct Manifest {
    int pages = 0;
    std::vector<Sprite> sprites;
};

const std::string k_AssetDir = PLATEWISE_ASSET_DIR;

// The checks in here don't stop the test. Without a manifest file the result has zero pages and no
// sprites, and it is the callers' ASSERTs that end the test.
Manifest readManifest() {
    Manifest manifest;
    std::ifstream in(k_AssetDir + "/atlas.txt");
    EXPECT_TRUE(in) << "no manifest in " << k_AssetDir;
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "platewise-atlas 1");
    std::getline(in, line);
    std::istringstream pages(line);
    std::string word;
    pages >> word >> manifest.pages;
    EXPECT_EQ(word, "pages");
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        Sprite s;
        // Extraction leaves word alone on a blank line, so it would still read "sprite" from the
        // line before. Only the fail() check catches that case.
        fields >> word >> s.name >> s.page >> s.x >> s.y >> s.w >> s.h;
        EXPECT_EQ(word, "sprite") << line;
        EXPECT_FALSE(fields.fail()) << line;
        manifest.sprites.push_back(s);
    }
    return manifest;
}

// A PNG's width and height, read from its header chunk.
std::array<int, 2> pngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // Enough for the 8-byte signature, the chunk's length and type (4 bytes each), then width at
    // byte 16 and height at byte 20.
    std::array<unsigned char, 24> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // A short or missing file gives a zero size, which fails the caller's width check.
    if (!in || header[1] != 'P' || header[12] != 'I') return {0, 0};
    // PNG stores numbers with the high byte first: 00 00 08 00 is 2048.
    auto be = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {be(16), be(20)};
}

TEST(AtlasManifest, ListsEveryCataloguePictureInOrderAtItsSize) {
    const Manifest manifest = readManifest();
    const auto& all = Tessel::TsImage::All();
    // Must stop the test on a mismatch, as the loop uses one index for both lists.
    ASSERT_EQ(manifest.sprites.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Sprite& s = manifest.sprites[i];
        EXPECT_EQ(s.name, all[i].Path());
        EXPECT_EQ(s.w, all[i].GetSize().x) << s.name;
        EXPECT_EQ(s.h, all[i].GetSize().y) << s.name;
    }
}

TEST(AtlasManifest, RectanglesLieInsideTheirPagesWithoutOverlapping) {
    const Manifest manifest = readManifest();
    ASSERT_GT(manifest.pages, 0);
    std::vector<std::array<int, 2>> sizes;
    for (int p = 0; p < manifest.pages; ++p) {
        sizes.push_back(pngSize(k_AssetDir + "/atlas_" + std::to_string(p) + ".png"));
        EXPECT_GT(sizes.back()[0], 0) << "page " << p;
        EXPECT_LE(sizes.back()[0], 2048);
        EXPECT_LE(sizes.back()[1], 2048);
    }
    // The pointers refer into manifest.sprites, which must not change while this map is in use.
    std::map<int, std::vector<const Sprite*>> byPage;
    for (const Sprite& s : manifest.sprites) {
        // The page number indexes sizes below, so a bad one has to end the test here.
        ASSERT_GE(s.page, 0) << s.name;
        ASSERT_LT(s.page, manifest.pages) << s.name;
        // The extruded edge ring must fit on the page as well.
        EXPECT_GE(s.x, 1) << s.name;
        EXPECT_GE(s.y, 1) << s.name;
        // A picture 64 wide at x = 1 needs a page at least 66 wide: one column for the ring on
        // each side.
        EXPECT_LE(s.x + s.w + 1, sizes[s.page][0]) << s.name;
        EXPECT_LE(s.y + s.h + 1, sizes[s.page][1]) << s.name;
        byPage[s.page].push_back(&s);
    }
    for (const auto& [page, sprites] : byPage) {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            for (std::size_t j = i + 1; j < sprites.size(); ++j) {
                const Sprite& a = *sprites[i];
                const Sprite& b = *sprites[j];
                // Each grown by its extruded edge and half the padding, they still must not meet.
                const int grow = 2;
                // Rectangles meet only if they overlap on both axes. With a at x = 1 and w = 10,
                // its grown right edge is 13; b at x = 15 starts at 13 and passes, at x = 14 it
                // fails. So four free pixels on one axis are enough.
                const bool meet = a.x - grow < b.x + b.w + grow && b.x - grow < a.x + a.w + grow &&
                                  a.y - grow < b.y + b.h + grow && b.y - grow < a.y + a.h + grow;
                EXPECT_FALSE(meet) << a.name << " and " << b.name << " are too close on page " << page;
            }
        }
    }
}

}  // namespace
