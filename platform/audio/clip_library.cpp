#include "platform/audio/clip_library.h"

#include <system_error>

#include "platform/audio/wav_file.h"

namespace platform {

WavClipDirectory::WavClipDirectory(std::filesystem::path directory, Log& log)
    : m_Directory(std::move(directory)), m_Log(log) {}

std::filesystem::path WavClipDirectory::fileOf(std::string_view name) const {
    return m_Directory / (std::string(name) + ".wav");
}

void WavClipDirectory::reportOnce(std::string_view name, const std::string& message) const {
    if (m_Reported.insert(std::string(name)).second) m_Log.warning(message);
}

bool WavClipDirectory::has(std::string_view name) const {
    // An asset name is a plain word; anything that could reach outside the directory is not one.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name[0] == '.') return false;
    std::error_code ec;
    if (std::filesystem::is_regular_file(fileOf(name), ec)) return true;
    reportOnce(name, "sound '" + std::string(name) + "' is missing: " + fileOf(name).string() + " not found");
    return false;
}

std::shared_ptr<const AudioClip> WavClipDirectory::load(std::string_view name) {
    if (!has(name)) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    std::string error;
    if (!readWav(fileOf(name), *clip, error)) {
        reportOnce(name, "sound '" + std::string(name) + "' cannot be read: " + fileOf(name).string() + ": " +
                             error);
        return nullptr;
    }
    return clip;
}

std::shared_ptr<const AudioClip> MemoryClipLibrary::load(std::string_view name) {
    ++m_Loads;
    const auto it = m_Clips.find(name);
    return it == m_Clips.end() ? nullptr : it->second;
}

}  // namespace platform
