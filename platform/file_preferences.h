#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/log.h"
#include "platform/preferences.h"

namespace platform {

/// The preferences store as one text file in a data directory.
///
/// Every `save` writes the whole table to a temporary file, flushes it to the disk, renames it over
/// the store and flushes the directory, so at any moment the store on disk is either the old table
/// or the new one, never a mix. A store that cannot be read completely is moved aside under a name
/// that says it is damaged, what could be read is kept, and a sound store is written at once.
class FilePreferences final : public Preferences {
  public:
    static constexpr const char* k_FileName = "store.txt";

    FilePreferences(std::filesystem::path directory, Log& log);

    bool has(const std::string& key) const override;
    float get(const std::string& key) const override;
    void set(const std::string& key, float value) override;
    void remove(const std::string& key) override;
    void save() override;

    const std::filesystem::path& path() const { return m_Path; }
    /// Where a damaged store was moved at start, or empty when the store was sound.
    const std::filesystem::path& damagedCopy() const { return m_DamagedCopy; }
    std::size_t size() const { return m_Values.size(); }
    const std::map<std::string, float>& values() const { return m_Values; }

    /// Whether a key can be stored: not empty, and free of the control characters the file uses.
    static bool isValidKey(const std::string& key);

  private:
    void load();
    void setAsideDamaged(const std::string& reason);
    bool writeAtomically(const std::string& contents);

    std::filesystem::path m_Directory;
    std::filesystem::path m_Path;
    std::filesystem::path m_DamagedCopy;
    Log& m_Log;
    std::map<std::string, float> m_Values;
};

}  // namespace platform
