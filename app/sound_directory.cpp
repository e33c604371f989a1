#include "app/sound_directory.h"

#include <system_error>

namespace app {

std::filesystem::path soundDirectory() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = program.parent_path().parent_path() / "assets" / "sounds";
        if (std::filesystem::is_directory(beside, ec)) return beside;
    }
    return PLATEWISE_BUILD_SOUND_DIRECTORY;
}

}  // namespace app
