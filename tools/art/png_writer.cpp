/*
 * Turns a cairo image surface into a PNG file row by row, changing each pixel from a packed,
 * premultiplied 32-bit word to separate bytes in the order red, green, blue, alpha. Failure to
 * open the file, start libpng or write the data ends in a std::runtime_error that names the file.
 */
#include "tools/art/png_writer.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace art {

void writePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("cannot start the PNG writer for " + file.string());
    }
    // The buffer exists before setjmp, so when libpng jumps back on an error it is still valid and
    // is freed as the exception leaves.
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("writing " + file.string() + " failed");
    }
    png_init_io(png, out.get());
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) {
        const auto* pixels =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixels[x];
            const unsigned a = p >> 24;
            unsigned r = (p >> 16) & 0xff;
            unsigned g = (p >> 8) & 0xff;
            unsigned b = p & 0xff;
            // Cairo keeps colour premultiplied by alpha; undo that for the straight-alpha file.
            if (a != 0 && a != 255) {
                // Adding a / 2 rounds to nearest: with a = 128 and r = 64 this is (16320 + 64) /
                // 128 = 128. Alpha 0 is left out to avoid dividing by zero.
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            }
            unsigned char* q = &row[static_cast<std::size_t>(x) * 4];
            q[0] = static_cast<unsigned char>(r > 255 ? 255 : r);
            q[1] = static_cast<unsigned char>(g > 255 ? 255 : g);
            q[2] = static_cast<unsigned char>(b > 255 ? 255 : b);
            q[3] = static_cast<unsigned char>(a);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // The file's deleter ignores the result of fclose, so a late write error, such as a full disk,
    // is caught by flushing here.
    if (std::fflush(out.get()) != 0) throw std::runtime_error("writing " + file.string() + " failed");
}

}  // namespace art
