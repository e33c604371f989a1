/*
 * Reads picture files into RGBA memory and writes them as PNG through the stb libraries. Writing
 * streams the encoded bytes into a temporary file, checks that they all went out, closes it and
 * only then renames it to the target. Any failure after the temporary file is opened tries to
 * remove it, and both functions give their reason in `error`.
 */
#include "platform/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace platform {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// What the write callback needs. The callback returns nothing to stb, so a failed write is
// remembered here for writePng to check afterwards.
struct Output {
    std::FILE* file = nullptr;
    bool failed = false;
};

void appendToFile(void* context, void* data, int size) {
    auto* out = static_cast<Output*>(context);
    const auto count = static_cast<std::size_t>(size);
    if (std::fwrite(data, 1, count, out->file) != count) out->failed = true;
}

}  // namespace

bool readPng(const std::filesystem::path& path, RgbaPicture& picture, std::string& error) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // Asking for 4 channels makes stb convert any picture to RGBA, so the size of the copy below
    // does not depend on `channels`.
    stbi_uc* data = stbi_load_from_file(file.get(), &width, &height, &channels, 4);
    if (!data) {
        error = std::string("not a readable picture (") + stbi_failure_reason() + ")";
        return false;
    }
    picture.width = width;
    picture.height = height;
    picture.pixels.assign(data,
                          data + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    stbi_image_free(data);
    return true;
}

bool writePng(const std::filesystem::path& path, const RgbaPicture& picture, std::string& error) {
    // The pixel count must match the size exactly, as the encoder reads height rows of width * 4
    // bytes: a 10 by 5 picture needs 200 bytes.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
        error = "the picture is empty";
        return false;
    }
    // Written beside the target and renamed over it, so an interrupted write leaves no half file.
    const std::filesystem::path temporary = path.string() + ".part";
    File file(std::fopen(temporary.c_str(), "wb"));
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    Output out{file.get()};
    const int written = stbi_write_png_to_func(appendToFile, &out, picture.width, picture.height, 4,
                                               picture.pixels.data(), picture.width * 4);
    // Buffered bytes may fail only when they reach the disk, so they are flushed before the result
    // is judged.
    const bool flushed = !out.failed && std::fflush(file.get()) == 0 && !std::ferror(file.get());
    // Closed before the rename or removal, so neither acts on a file that is still open here.
    file.reset();
    std::error_code ec;
    if (!written || !flushed) {
        error = "cannot write the picture";
        std::filesystem::remove(temporary, ec);
        return false;
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // The message is taken before the removal, which overwrites `ec`.
        error = ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace platform
