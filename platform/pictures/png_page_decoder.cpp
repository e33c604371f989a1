/*
 * Decodes one PNG file into an atlas page through libspng. The header is checked and the pixel
 * buffer sized before any pixel is decoded; then an interlaced picture is decoded in one call and
 * any other row by row into the page. Each libspng call returns a status, 0 for success, and a
 * failure becomes text in `error`. When decoding fails, the page's pixels are cleared, though its
 * width and height stay set.
 */
#include "platform/pictures/png_page_decoder.h"

#include <spng.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {
namespace {

// A page is at most 2048 pixels a side; anything far larger is damage, not a picture.
constexpr std::uint32_t k_MaxSide = 16384;

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
struct ContextFreer {
    void operator()(spng_ctx* c) const { spng_ctx_free(c); }
};

std::string reason(int code) {
    return std::string("not a readable picture (") + spng_strerror(code) + ")";
}

}  // namespace

bool decodePngPage(const std::filesystem::path& path, AtlasPage& page, std::string& error) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    // Declared after `file`, so it is destroyed first: the context reads from that file and must
    // not outlive it.
    std::unique_ptr<spng_ctx, ContextFreer> context(spng_ctx_new(0));
    if (!context) {
        error = "out of memory";
        return false;
    }
    spng_ctx* png = context.get();
    // The limits go in before the header is read, so a larger picture fails here and not at the
    // resize. Each later step runs only while the status is still 0, which leaves the first
    // failure to be reported.
    int status = spng_set_image_limits(png, k_MaxSide, k_MaxSide);
    if (status == 0) status = spng_set_png_file(png, file.get());
    spng_ihdr header{};
    if (status == 0) status = spng_get_ihdr(png, &header);
    std::size_t size = 0;
    if (status == 0) status = spng_decoded_image_size(png, SPNG_FMT_RGBA8, &size);
    if (status != 0) {
        error = reason(status);
        return false;
    }
    page.width = static_cast<int>(header.width);
    page.height = static_cast<int>(header.height);
    page.rgba.resize(size);
    if (header.interlace_method != SPNG_INTERLACE_NONE) {
        // Not the art generator's: its passes come in an order of their own, so whole.
        status = spng_decode_image(png, page.rgba.data(), size, SPNG_FMT_RGBA8, 0);
        if (status != 0) {
            error = reason(status);
            page.rgba.clear();
        }
        return status == 0;
    }
    // With the progressive flag this call only prepares the decoder, hence no buffer; the rows
    // follow below.
    status = spng_decode_image(png, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_PROGRESSIVE);
    if (status != 0) {
        error = reason(status);
        page.rgba.clear();
        return false;
    }
    const std::size_t stride = static_cast<std::size_t>(header.width) * 4;
    for (std::uint32_t y = 0; y < header.height; ++y) {
        // Row y starts at y * stride: with a width of 100 the stride is 400 bytes, and row 2
        // starts at byte 800.
        status = spng_decode_row(png, page.rgba.data() + y * stride, stride);
        // The last row answers "end of image".
        if (status != 0 && !(status == SPNG_EOI && y + 1 == header.height)) {
            error = reason(status);
            page.rgba.clear();
            return false;
        }
    }
    return true;
}

}  // namespace platform
