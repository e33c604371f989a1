/*
 * Builds a sample of one whole game screen, 1080 by 1920, and saves it as a PNG. writePreview
 * splits the screen name into a base and a language, then calls the code for that screen, which
 * places catalogue pictures by name through put and whole numbers through digits. Later pictures
 * cover earlier ones, so the order of calls is the order of layers. A name that is not in the
 * catalogue throws from find before the file is written.
 */
#include "tools/art/preview.h"

#include <cairo.h>

#include <stdexcept>
#include <string_view>

#include "framework/ts_image.h"
#include "tools/art/lettering.h"
#include "tools/art/picture.h"

namespace art {
namespace {

using Tessel::TsImage;

const TsImage& find(std::string_view name) {
    for (const TsImage& image : TsImage::All()) {
        if (image.Path() == name) return image;
    }
    throw std::runtime_error("preview: no picture " + std::string(name));
}

// Each picture is drawn on its own surface first, exactly as it goes into the atlas, then laid over
// the screen, so pictures that cut holes into themselves do not cut into the screen.
void put(cairo_t* cr, std::string_view name, double x, double y) {
    const TsImage& image = find(name);
    // A new ARGB32 surface starts fully transparent, so parts the picture leaves empty let the
    // screen show through.
    cairo_surface_t* sprite =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.GetSize().x, image.GetSize().y);
    cairo_t* spriteCr = cairo_create(sprite);
    drawPicture(spriteCr, image);
    cairo_destroy(spriteCr);
    cairo_set_source_surface(cr, sprite, x, y);
    cairo_paint(cr);
    cairo_surface_destroy(sprite);
}

// Right-aligned: x is the left edge of the last digit and the earlier ones step back from it. With
// first 40, value 2024, x 505 and step 35, pictures 42, 40, 42 and 44 land at 400, 435, 470 and
// 505. The value must not be negative, since a minus sign would also be turned into a picture
// number.
void digits(cairo_t* cr, int first, long value, double x, double y, double step) {
    const std::string text = std::to_string(value);
    for (std::size_t k = 0; k < text.size(); ++k) {
        put(cr, "img11_" + std::to_string(first + (text[k] - '0')), x - (text.size() - 1 - k) * step, y);
    }
}

// mode is 0 for play, 1 for pause and 2 for game over. The empty board is drawn in all three, but
// its contents are left out while paused.
void playScreen(cairo_t* cr, bool english, int mode) {
    const std::string e = english ? "e" : "";
    put(cr, "img45", 90, 310);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 8; ++j)
            put(cr, "img9", 90 + 150 * i, 310 + 150 * j - 40);
    if (mode != 1) {
        for (int i = 0; i < 6; ++i) {
            for (int j = 0; j < 8; ++j) {
                // The extra 150 puts each row one cell lower than the board tile of the same j, so
                // j = 7 lands at 1470, below the last tiles at 1320.
                const int y = 310 + 150 * j - 40 + 150 * 1;
                if (j == 0) continue;
                // Plain arithmetic gives a mixed board that is the same on each run. For i = 1, j
                // = 2, kind is 13 % 8 = 5 and colour is 13 % 4 = 1; in mode 0 that cell is dark,
                // giving img2_9 and img4_5.
                const int kind = (i * 3 + j * 5) % 8;
                const int colour = (i * 7 + j * 3) % 4;
                const bool dark = mode == 2 || (j < 3 && colour != 2);
                const bool box = j == 7;
                if (box) {
                    put(cr, "img3_8", 90 + 150 * i, y);
                    continue;
                }
                if (i == 2 && j == 4 && mode == 0) {
                    put(cr, "img12_1", 90 + 150 * i, y);
                    continue;
                }
                put(cr, "img2_" + std::to_string(colour + (dark ? 8 : 0)), 90 + 150 * i, y);
                put(cr, std::string(dark ? "img4_" : "img3_") + std::to_string(kind), 90 + 150 * i, y);
                if (kind == 7 && !dark) put(cr, "img67_0", 90 + 150 * i + 60, y + 20);
            }
        }
        if (mode == 0) {
            put(cr, "img6" + e, 90 + 150 * 3 - 2, 310 + 150 * 4 - 15);
            digits(cr, 70, 3, 90 + 150 * 3 - 80 + 140, 310 + 150 * 4 + 30, 28);
        }
    }
    put(cr, "img37", 0, 0);
    put(cr, mode == 1 ? "img43_1" : "img42_1", 228, 1410);
    put(cr, "img42_0", 78, 1410);
    put(cr, "img21_2" + e, 130, 100);
    // The x is a left edge of 100 plus five steps of 28: six digits would start at 100, and these
    // five start at 128.
    digits(cr, 50, 12340, 100 + 140, 170, 28);
    put(cr, "img21_1" + e, 500, 100);
    digits(cr, 50, 7, 470 + 140, 170, 28);
    put(cr, "img14" + e, 825, 70);
    digits(cr, 0, 12, 900 + 30, 165, 60);
    if (mode == 1) {
        put(cr, "img17" + e, 360, 600);
        put(cr, "img34", 225, 600);
        put(cr, "img34", 740, 600);
        put(cr, "img21_0" + e, 120, 770);
        digits(cr, 60, 98760, 170 + 140, 840, 28);
        put(cr, "img21_5" + e, 420, 770);
        digits(cr, 60, 12, 450 + 140, 840, 28);
        put(cr, "img21_6" + e, 700, 770);
        digits(cr, 60, 31, 730 + 140, 840, 28);
        put(cr, "img46", 775, 1335);
    } else if (mode == 2) {
        put(cr, "img22" + e, 135, 500);
        put(cr, "img30", english ? 475 : 425, 500);
        put(cr, "img21_0" + e, 120, 770);
        digits(cr, 60, 98760, 170 + 140, 840, 28);
        put(cr, "img21_14" + e, 190, 900);
        put(cr, "img63", 520, 1335);
    } else {
        put(cr, "img50", 775, 1335);
    }
}

void titleScreen(cairo_t* cr, bool english) {
    const std::string e = english ? "e" : "";
    put(cr, "img13", 0, 0);
    put(cr, "img38", -120, 630);
    put(cr, "img7", 0, 10);
    // These are picture numbers, not positions: entry k goes at y = 800 + 200 * k. The loop bound
    // of 5 has to match their count.
    const int buttons[] = {0, 1, 2, 3, 6};
    for (int k = 0; k < 5; ++k) {
        const bool pressed = k == 1;
        put(cr, std::string(pressed ? "img27_" : "img28_") + std::to_string(buttons[k]) + e, pressed ? 0 : -5,
            800 + 200 * k);
    }
    put(cr, english ? "Jap2" : "Eng2", -5, 1850);
    TextStyle link;
    link.size = 24;
    link.fill = {0, 0, 1, 1};
    link.bold = false;
    drawText(cr, english ? "Privacy Policy" : "プライバシーポリシー", link, 0, 14, 400, Align::Left);
}

// Draws stages, lessons or missions by name; any other name, a mistyped one included, gets the
// records page.
void menuScreen(cairo_t* cr, const std::string& screen, bool english) {
    const std::string e = english ? "e" : "";
    put(cr, "img23", 0, 0);
    if (screen == "stages") {
        for (int k = 0; k < 7; ++k)
            put(cr, k < 4 ? "img10_0" : "img10_8", k < 4 ? 165 + 114 * k : 159 + 114 * k, 350);
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 9; ++k)
                put(cr, r < 2 ? "img10_" + std::to_string(r + 1) : "img10_8", 44 + 114 * k, 470 + 120 * r);
        for (int k = 0; k < 7; ++k)
            put(cr, "img10_8", 159 + 114 * k, 950);
        // Placed 21 left of and 20 above the third cell of the top row, which is at (393, 350),
        // and after it so that it lies on top.
        put(cr, "img1", 144 + 114 * 2, 330);
        put(cr, "img25_0" + e, 100, 142);
        put(cr, "img24", 120, 1050);
        put(cr, "img26" + e, 330, 1250);
        put(cr, "img11_10", 720, 1270);
        put(cr, "img11_3", 745, 1270);
        put(cr, "img11_10", 720, 1380);
        put(cr, "img11_2", 745, 1380);
        put(cr, "img42_3", 78, 1720);
        put(cr, "img42_5", 228, 1720);
        put(cr, "img53", 775, 1485);
    } else if (screen == "lessons") {
        put(cr, "img25_3" + e, 100, 142);
        put(cr, "img42_5", 78, 1720);
        for (int k = 1; k <= 5; ++k) {
            const bool hi = k == 2;
            put(cr, std::string(hi ? "img27_3" : "img28_3") + e, hi ? 0 : -5, 400 + 200 * (k - 1));
            put(cr, "img11_" + std::to_string(20 + k), english ? (hi ? 470 : 465) : (hi ? 510 : 505),
                450 + 200 * (k - 1));
        }
        put(cr, "img44_0" + e, 200, 1500);
        put(cr, "img50", 775, 1485);
    } else if (screen == "missions") {
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 5; ++c) {
                // Every third cell along a row or column takes img10_8: r = 1, c = 2 gives 3 % 3 =
                // 0, which places it at (502, 470).
                const bool got = (r + c) % 3 != 0;
                put(cr, got ? "img10_" + std::to_string(r + 2) : "img10_8",
                    (got && r != 2 ? 279 : 274) + 114 * c, 350 + 120 * r);
            }
        put(cr, "img1", 259 + 114, 330);
        put(cr, "img25_2" + e, 100, 142);
        put(cr, "img24", 120, 1050);
        put(cr, "img11_2", 310, 1200);
        put(cr, "img11_10", 365, 1200);
        put(cr, "img41" + e, 370, 1365);
        digits(cr, 40, 2024, 330 + 175, 1500, 35);
        put(cr, "img42_5", 78, 1720);
        put(cr, "img66", 775, 1485);
    } else {
        put(cr, "img25_1" + e, 100, 142);
        put(cr, "img21_7" + e, 100, 400);
        for (int i = 0; i < 5; ++i) {
            put(cr, "img11_" + std::to_string(i + 1), 350, 480 + 100 * i);
            put(cr, "img11_10", 405, 480 + 100 * i);
            // The numbers fall by 1111 a row, from 54321 to 49877, so they keep five digits and
            // start at 430.
            digits(cr, 0, 54321 - i * 1111, 430 + 4 * 60, 480 + 100 * i, 60);
            digits(cr, 80, 2024, 50 + 105, 515 + 100 * i, 21);
        }
        put(cr, "img21_12" + e, 100, 1090);
        put(cr, "img21_13" + e, 100, 1360);
        put(cr, "img42_5", 78, 1720);
        put(cr, "img47", 775, 1485);
    }
}

}  // namespace

void writePreview(const std::string& screen, const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1080, 1920);
    cairo_t* cr = cairo_create(surface);
    // Magenta stays visible wherever no picture covers the screen.
    cairo_set_source_rgb(cr, 1, 0, 1);
    cairo_paint(cr);
    // The length test keeps substr in range and leaves a bare "-en" alone. "play-en" becomes base
    // "play" with english set.
    const bool english = screen.size() > 3 && screen.substr(screen.size() - 3) == "-en";
    const std::string base = english ? screen.substr(0, screen.size() - 3) : screen;
    if (base == "play")
        playScreen(cr, english, 0);
    else if (base == "pause")
        playScreen(cr, english, 1);
    else if (base == "gameover")
        playScreen(cr, english, 2);
    else if (base == "title")
        titleScreen(cr, english);
    else if (base == "story1" || base == "story2")
        put(cr, std::string(base == "story1" ? "Story1" : "Story2") + (english ? "e" : ""), 0, 0);
    else
        menuScreen(cr, base, english);
    cairo_destroy(cr);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace art
