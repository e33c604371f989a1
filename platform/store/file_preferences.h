#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/log/log.h"
#include "platform/store/preferences.h"
#include "platform/store/store_text.h"

namespace platform {

/// The preferences store as one text file in a data directory (its form: `store_text.h`).
///
/// Every `save` writes the whole table to a temporary file of its own, flushes it to the disk,
/// renames it over the store and flushes the directory, so at any moment the store on disk is
/// either the old table or the new one, never a mix. A store that cannot be read completely is
/// kept aside under a name that says it is damaged, what could be read is kept, and a sound store
/// is written in its place at once; until that store is on the disk the damaged one keeps its
/// name. A store that cannot be opened or kept aside, or whose place no sound store can take (a
/// full disk), is never written over: the run goes on with what it has and saves nothing.
///
/// The store is a regular file in the directory, or it is not there: a link, a pipe, a device or a
/// directory under its name is neither read through nor replaced; the run says so, starts from
/// nothing and saves nothing. A damaged store already kept aside byte for byte (a run stopped
/// between keeping it and replacing it) is not kept a second time.
///
/// Files are reached through a handle on the directory, so a directory path near the system's
/// limit still works for the names inside it.
class FilePreferences final : public Preferences {
  public:
    static constexpr const char* k_FileName = "store.txt";

    FilePreferences(std::filesystem::path directory, Log& log);
    ~FilePreferences() override;
    FilePreferences(const FilePreferences&) = delete;
    FilePreferences& operator=(const FilePreferences&) = delete;

    bool has(const std::string& key) const override;
    float get(const std::string& key) const override;
    /// Refuses, with a warning, what would not read back the same (`storeRefusal`).
    void set(const std::string& key, float value) override;
    void remove(const std::string& key) override;
    void save() override;

    const std::filesystem::path& path() const { return m_Path; }
    /// Where a damaged store was moved at start, or empty when the store was sound.
    const std::filesystem::path& damagedCopy() const { return m_DamagedCopy; }
    std::size_t size() const { return m_Values.size(); }
    const std::map<std::string, float>& values() const { return m_Values; }
    /// Why saves do not reach the disk in this run (said in the log at start), or empty when they do.
    const std::string& notSaving() const { return m_NotSaving; }
    /// How many saves of this run could not be written (a full disk, a file too large), each said
    /// in the log: a run that lost one has failed.
    int failedSaves() const { return m_FailedSaves; }
    /// Why the last save that failed could not be written.
    const std::string& saveError() const { return m_SaveError; }

  private:
    void load();
    void setAsideDamaged(const std::string& reason);
    bool keepCopy(const std::string& aside);
    std::string existingCopyOfStore() const;
    void stopSaving(const std::string& why);
    bool writeAtomically(const std::string& contents);
    void removeTemporariesOfEndedRuns();

    std::filesystem::path m_Directory;
    std::filesystem::path m_Path;
    std::filesystem::path m_DamagedCopy;
    Log& m_Log;
    int m_DirectoryFd = -1;
    std::string m_NotSaving;
    int m_FailedSaves = 0;
    std::string m_SaveError;
    StoreValues m_Values;
};

}  // namespace platform
