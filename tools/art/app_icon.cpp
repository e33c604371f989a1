// Draws the desktop's icon of the game, the guide character's face on a round tile, at every size
// the icon theme asks for: platewise_icons OUT_DIR NAME writes OUT_DIR/SIZExSIZE/apps/NAME.png.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "tools/art/mascot.h"
#include "tools/art/palette.h"
#include "tools/art/png_writer.h"
#include "tools/art/shapes.h"

namespace {

// 192 and 512 are also the web version's home-screen icons.
constexpr int k_Sizes[] = {48, 64, 128, 192, 256, 512};

// The part of the character the icon shows, in its own units: the head with its hair and band,
// and the top of the shoulders, which the tile cuts off.
constexpr double k_ViewCentreY = -332;
constexpr double k_ViewSize = 360;

void drawIcon(cairo_t* cr, int size) {
    const double s = size;
    const double margin = s / 32;
    const double radius = s * 0.22;
    // The tile: a warm lacquer-red tray with a paper-coloured face, outlined like the game's
    // pictures so it reads on light and dark panels alike.
    art::roundedRect(cr, margin, margin, s - 2 * margin, s - 2 * margin, radius);
    art::fillVerticalOutlined(cr, margin, art::pal::k_Paper, s - margin, art::pal::k_Paper.darker(0.12),
                              art::pal::k_Outline, std::max(1.0, s / 48));
    cairo_save(cr);
    art::roundedRect(cr, margin, margin, s - 2 * margin, s - 2 * margin, radius);
    cairo_clip(cr);
    art::MascotPose pose;
    pose.scale = (s - 2 * margin) / k_ViewSize;
    pose.cx = s / 2;
    pose.feetY = s / 2 - k_ViewCentreY * pose.scale;
    pose.mouth = art::Mouth::Grin;
    pose.leftArm = 15;
    pose.rightArm = 15;
    art::drawMascot(cr, pose);
    cairo_restore(cr);
    // The outline again, above the shoulders the clip cut.
    art::roundedRect(cr, margin, margin, s - 2 * margin, s - 2 * margin, radius);
    art::setColour(cr, art::pal::k_Outline);
    cairo_set_line_width(cr, std::max(1.0, s / 48));
    cairo_stroke(cr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: platewise_icons OUT_DIR NAME\n", stderr);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const std::string name = argv[2];
    try {
        for (const int size : k_Sizes) {
            const std::filesystem::path directory =
                out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
            std::filesystem::create_directories(directory);
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
            cairo_t* cr = cairo_create(surface);
            drawIcon(cr, size);
            cairo_destroy(cr);
            art::writePng(surface, directory / (name + ".png"));
            cairo_surface_destroy(surface);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "platewise_icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
