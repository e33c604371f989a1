#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

/// An RGBA picture, 8 bits a channel, straight alpha, rows from the top.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Reads a PNG file; false with the reason in `error` when it cannot.
bool readPng(const std::filesystem::path& path, RgbaPicture& picture, std::string& error);
/// Writes a PNG file; false with the reason in `error` when it cannot.
bool writePng(const std::filesystem::path& path, const RgbaPicture& picture, std::string& error);

}  // namespace platform
