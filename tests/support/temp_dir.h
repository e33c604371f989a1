/*
 * Makes a uniquely named directory under the system's temporary folder on construction and deletes
 * it with its contents on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

/// A directory that exists for one test.
class TempDir {
  public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "platewise-test-XXXXXX").string();
        m_Path = mkdtemp(pattern.data());
    }
    ~TempDir() {
        // Passing an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_Path; }

  private:
    std::filesystem::path m_Path;
};

}  // namespace testing_support
