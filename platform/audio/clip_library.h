#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/audio/audio_clip.h"
#include "platform/log/log.h"

namespace platform {

/// Where clips come from, by asset name.
class ClipLibrary {
  public:
    virtual ~ClipLibrary() = default;
    virtual bool has(std::string_view name) const = 0;
    /// The clip, or nothing when it is missing or cannot be read.
    virtual std::shared_ptr<const AudioClip> load(std::string_view name) = 0;
};

/// Clips as WAV files in one directory: the clip "TsSoundSnd2" is DIR/TsSoundSnd2.wav. A clip
/// that is missing or damaged is reported to the log once and then plays as silence.
class WavClipDirectory final : public ClipLibrary {
  public:
    WavClipDirectory(std::filesystem::path directory, Log& log);

    bool has(std::string_view name) const override;
    std::shared_ptr<const AudioClip> load(std::string_view name) override;

    /// Starts reading, in the background, the clips `start.txt` names: those the game plays on its
    /// first frame (the title's tune), so that their `load` need not wait for the disk. Nothing
    /// when the file is missing or damaged.
    void prefetchStartClips();

    const std::filesystem::path& directory() const { return m_Directory; }

  private:
    struct Read {
        std::shared_ptr<AudioClip> clip;
        std::string error;
    };

    std::filesystem::path fileOf(std::string_view name) const;
    void reportOnce(std::string_view name, const std::string& message) const;
    static Read read(const std::filesystem::path& file);

    std::filesystem::path m_Directory;
    Log& m_Log;
    mutable std::set<std::string, std::less<>> m_Reported;
    // Reads begun by `prefetchStartClips`, each taken by the first `load` of its clip.
    std::map<std::string, std::future<Read>, std::less<>> m_Pending;
};

/// Clips held in memory, for tests and tools.
class MemoryClipLibrary final : public ClipLibrary {
  public:
    void add(std::string name, std::shared_ptr<const AudioClip> clip) {
        m_Clips[std::move(name)] = std::move(clip);
    }
    bool has(std::string_view name) const override { return m_Clips.find(name) != m_Clips.end(); }
    std::shared_ptr<const AudioClip> load(std::string_view name) override;
    /// How many times `load` was asked for a clip.
    int loads() const { return m_Loads; }

  private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> m_Clips;
    int m_Loads = 0;
};

}  // namespace platform
