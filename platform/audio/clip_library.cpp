/*
 * Turns asset names into clips, from a directory of WAV files or from a map in memory. The
 * directory's `load` checks the name with `has`, then takes a read begun earlier by
 * `prefetchStartClips` or reads the file on the spot. Both ways use the static `read`, which
 * touches no member and so can run on another thread. An error travels back in the result and is
 * logged by the thread that calls `load`.
 */
#include "platform/audio/clip_library.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/audio/wav_file.h"

namespace platform {

WavClipDirectory::WavClipDirectory(std::filesystem::path directory, Log& log)
    : m_Directory(std::move(directory)), m_Log(log) {}

std::filesystem::path WavClipDirectory::fileOf(std::string_view name) const {
    return m_Directory / (std::string(name) + ".wav");
}

// Missing and unreadable clips share one set, so a name is logged once whichever trouble came
// first.
void WavClipDirectory::reportOnce(std::string_view name, const std::string& message) const {
    if (m_Reported.insert(std::string(name)).second) m_Log.warning(message);
}

bool WavClipDirectory::has(std::string_view name) const {
    // An asset name is a plain word; anything that could reach outside the directory is not one.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name[0] == '.') return false;
    // With an error code the query answers false instead of throwing, so an unreachable directory
    // counts as a missing clip.
    std::error_code ec;
    if (std::filesystem::is_regular_file(fileOf(name), ec)) return true;
    reportOnce(name, "sound '" + std::string(name) + "' is missing: " + fileOf(name).string() + " not found");
    return false;
}

WavClipDirectory::Read WavClipDirectory::read(const std::filesystem::path& file) {
    Read result;
    result.clip = std::make_shared<AudioClip>();
    if (!readWav(file, *result.clip, result.error)) result.clip.reset();
    return result;
}

void WavClipDirectory::prefetchStartClips() {
    std::ifstream in(m_Directory / "start.txt", std::ios::binary);
    std::string word;
    int version = 0;
    if (!(in >> word >> version) || word != "platewise-sounds-start" || version != 1) return;
    if (!(in >> word) || word != "clips") return;
    while (in >> word) {
        // A repeated name is skipped before a thread starts: `emplace` would drop the second
        // future, whose destructor waits for its read to end.
        if (!has(word) || m_Pending.count(word)) continue;
        try {
            m_Pending.emplace(word, std::async(std::launch::async, &WavClipDirectory::read, fileOf(word)));
        } catch (const std::system_error&) {
            return;  // no thread to be had: the clips are read when asked for
        }
    }
}

std::shared_ptr<const AudioClip> WavClipDirectory::load(std::string_view name) {
    if (!has(name)) return nullptr;
    Read result;
    if (const auto pending = m_Pending.find(name); pending != m_Pending.end()) {
        // `get` waits for an unfinished read and empties the future, so the entry must go; a later
        // `load` reads the file again.
        result = pending->second.get();
        m_Pending.erase(pending);
    } else {
        result = read(fileOf(name));
    }
    // Reported here, on the game's thread, whichever thread read the file.
    if (!result.clip) {
        reportOnce(name, "sound '" + std::string(name) + "' cannot be read: " + fileOf(name).string() + ": " +
                             result.error);
    }
    return result.clip;
}

std::shared_ptr<const AudioClip> MemoryClipLibrary::load(std::string_view name) {
    ++m_Loads;
    const auto it = m_Clips.find(name);
    return it == m_Clips.end() ? nullptr : it->second;
}

}  // namespace platform
