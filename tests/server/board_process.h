#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace httplib {
class Client;
}

namespace board_test {

/// A board server of the build, started on a free loopback port with `arguments`, and stopped
/// (SIGTERM, then SIGKILL) when this goes.
class BoardProcess {
  public:
    explicit BoardProcess(std::vector<std::string> arguments);
    ~BoardProcess();
    BoardProcess(const BoardProcess&) = delete;
    BoardProcess& operator=(const BoardProcess&) = delete;

    /// Empty when it started; else what went wrong.
    const std::string& error() const { return m_Error; }
    int port() const { return m_Port; }
    /// A client of it with bounded timeouts.
    std::unique_ptr<httplib::Client> client() const;
    /// Kills it at once, as a power cut would.
    void kill();

  private:
    pid_t m_Pid = -1;
    int m_Port = 0;
    std::string m_Error;
};

/// A throwaway PostgreSQL cluster of Debian's `postgresql` package, on a socket in a temporary
/// folder (no TCP port), removed when this goes.
class PostgresCluster {
  public:
    PostgresCluster();
    ~PostgresCluster();
    PostgresCluster(const PostgresCluster&) = delete;
    PostgresCluster& operator=(const PostgresCluster&) = delete;

    /// Why there is no cluster (the package not installed, no user to run it as), or empty.
    const std::string& unavailable() const { return m_Unavailable; }
    /// The address of a fresh database of it for `--db`.
    std::string freshDatabase();

  private:
    bool run(const std::vector<std::string>& command, std::string* output = nullptr);
    std::filesystem::path m_Directory;
    std::filesystem::path m_Bin;
    std::string m_Unavailable;
    std::string m_RunAs;
    int m_Databases = 0;
    bool m_Started = false;
};

/// The one cluster of the test run, started on first use.
PostgresCluster& sharedPostgres();

/// A fresh temporary folder, removed when this goes.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    const std::filesystem::path& path() const { return m_Path; }

  private:
    std::filesystem::path m_Path;
};

}  // namespace board_test
