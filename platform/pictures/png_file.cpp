/*
 * Turns picture files into RGBA memory and back through the stb libraries. Reading decodes from an
 * open file and copies the result into the picture; writing encodes the whole PNG into a string
 * first and then hands it to writeNamedFile, so an encoding failure never touches the target path.
 * Both return false and put a reason in `error`.
 */
#include "platform/pictures/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/files/named_files.h"

namespace platform {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// The callback stb hands encoded bytes to; `context` is writePng's string, and appending keeps the
// bytes in order however many pieces arrive.
void appendToText(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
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
    // The 4 asks for RGBA whatever the file holds, so the copy below can count on width * height *
    // 4 bytes.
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
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<std::size_t>(picture.width) * picture.height * 4) {
        error = "the picture is empty";
        return false;
    }
    std::string bytes;
    if (!stbi_write_png_to_func(appendToText, &bytes, picture.width, picture.height, 4, picture.pixels.data(),
                                picture.width * 4)) {
        error = "cannot encode the picture";
        return false;
    }
    return writeNamedFile(path, bytes, error);
}

}  // namespace platform
