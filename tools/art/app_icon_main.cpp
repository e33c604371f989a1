// Draws the web version's home-screen icons: icon-192.png and icon-512.png in the folder given.
#include <cairo.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "tools/art/app_icon.h"
#include "tools/art/png_writer.h"

int main(int argc, char** argv) {
    // The count is tested first, so argv[1] is read only when it exists.
    if (argc != 3 || std::string(argv[1]) != "--out") {
        std::cerr << "usage: platewise_app_icon --out DIR\n";
        return 2;
    }
    // Failures to create the folder, and others thrown as standard exceptions, end in exit code 1;
    // wrong usage gives 2.
    try {
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        for (const int size : {192, 512}) {
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
            cairo_t* cr = cairo_create(surface);
            art::drawAppIcon(cr, size);
            // The context goes first; the surface has its own reference and stays valid for
            // writing.
            cairo_destroy(cr);
            art::writePng(surface, out / ("icon-" + std::to_string(size) + ".png"));
            cairo_surface_destroy(surface);
        }
    } catch (const std::exception& error) {
        std::cerr << "platewise_app_icon: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
