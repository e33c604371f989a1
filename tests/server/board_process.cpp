/*
 * Runs real board servers and a private PostgreSQL cluster as child processes of the tests. Both
 * go through spawn, which can give the child a pipe as its stdout, and reaped, which collects its
 * end within a time limit. A BoardProcess reads the pipe until the server has said its port, while
 * a PostgresCluster reads each tool's output to the end and then judges its exit status. Both
 * constructors keep a failure as text instead of throwing, so callers look at error() or
 * unavailable() before they use the object.
 */
#include "tests/server/board_process.h"

#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

// POSIX leaves it to the program to declare this; it gives the children the tests' own
// environment.
extern char** environ;

namespace board_test {
namespace {

std::string boardBinary() {
    const char* given = std::getenv("PLATEWISE_BOARD_BINARY");
    return given ? given : PLATEWISE_BOARD_BINARY;
}

// Gives the child's pid, or -1 when it could not be started. Only stdout is redirected, and only
// when `outputFd` is not negative; stderr stays that of the tests.
pid_t spawn(const std::vector<std::string>& command, int outputFd) {
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made on descriptor 1 does not inherit close-on-exec, so the child keeps it while
    // both O_CLOEXEC ends of the pipe close in it.
    if (outputFd >= 0) posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

/// Waits at most `seconds` for `pid` to end; true when it did.
bool reaped(pid_t pid, int seconds, int* status = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int ignored = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        // WNOHANG returns 0 while the child still runs, which lets the loop keep to its deadline.
        const pid_t done = ::waitpid(pid, status ? status : &ignored, WNOHANG);
        if (done == pid) return true;
        if (done < 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

BoardProcess::BoardProcess(std::vector<std::string> arguments) {
    // Without this, writing to the socket of a server that has just been killed could end the
    // whole test run; now the write fails with an error instead.
    signal(SIGPIPE, SIG_IGN);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        m_Error = "pipe failed";
        return;
    }
    std::vector<std::string> command = {boardBinary()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Port 0 has the system pick a free port, so servers can run side by side.
    command.insert(command.end(), {"--listen", "127.0.0.1:0"});
    // The parent's own write end is closed right after this. Left open, it would keep read from
    // seeing the end of file when the server dies early.
    m_Pid = spawn(command, out[1]);
    ::close(out[1]);
    if (m_Pid < 0) {
        ::close(out[0]);
        m_Error = "cannot start " + command[0];
        return;
    }
    // The server says its port once it listens; a server that cannot start says why on stderr.
    std::string said;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (said.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        // The short poll brings the loop back to its deadline even when the server says nothing.
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buffer[256];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    const std::size_t colon = said.rfind(':');
    if (said.find("listening on") == std::string::npos || colon == std::string::npos) {
        m_Error = "the server did not start: '" + said + "'";
        kill();
        return;
    }
    m_Port = std::atoi(said.c_str() + colon + 1);
}

BoardProcess::~BoardProcess() {
    if (m_Pid <= 0) return;
    ::kill(m_Pid, SIGTERM);
    if (!reaped(m_Pid, 10)) kill();
}

void BoardProcess::kill() {
    // Besides making a second call harmless, this keeps -1 from ::kill, where it means every
    // process that may be signalled.
    if (m_Pid <= 0) return;
    ::kill(m_Pid, SIGKILL);
    // Collecting the child means it has really ended on return, so a test can start another server
    // on the same store.
    reaped(m_Pid, 10);
    m_Pid = -1;
}

std::unique_ptr<httplib::Client> BoardProcess::client() const {
    auto c = std::make_unique<httplib::Client>("127.0.0.1", m_Port);
    c->set_connection_timeout(5, 0);
    c->set_read_timeout(60, 0);
    c->set_write_timeout(10, 0);
    return c;
}

ScratchFolder::ScratchFolder() {
    const char* tmpdir = std::getenv("TMPDIR");
    std::string pattern = std::string(tmpdir && *tmpdir ? tmpdir : "/tmp") + "/platewise-board-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place. When it fails, the path stays empty
    // and the destructor removes nothing.
    if (mkdtemp(pattern.data())) m_Path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
}

PostgresCluster::PostgresCluster() {
    std::filesystem::path bin;
    // The first version found with an initdb wins, so with 14 and 16 both installed, 16 is used.
    for (const char* version : {"15", "16", "17", "14", "13"}) {
        const std::filesystem::path candidate = std::string("/usr/lib/postgresql/") + version + "/bin";
        if (std::filesystem::exists(candidate / "initdb")) {
            bin = candidate;
            break;
        }
    }
    if (bin.empty()) {
        m_Unavailable =
            "PostgreSQL is not installed (Debian's postgresql package; scripts/deps.sh installs it)";
        return;
    }
    // PostgreSQL will not run as root: then it runs as the package's own user.
    if (geteuid() == 0) {
        if (!getpwnam("postgres")) {
            m_Unavailable = "running as root and there is no postgres user to run PostgreSQL as";
            return;
        }
        m_RunAs = "postgres";
    }
    std::string pattern = "/tmp/platewise-pg-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        m_Unavailable = "no temporary folder for PostgreSQL";
        return;
    }
    // Set before the steps that can still fail, so the destructor removes the folder after those
    // failures too.
    m_Directory = pattern;
    if (!m_RunAs.empty()) {
        const passwd* user = getpwnam(m_RunAs.c_str());
        // mkdtemp opens the folder to its owner alone, here root, so initdb could not create its
        // data in it as the other user.
        if (chown(m_Directory.c_str(), user->pw_uid, user->pw_gid) != 0) {
            m_Unavailable = "cannot hand the cluster's folder to " + m_RunAs;
            return;
        }
    }
    const std::string data = (m_Directory / "data").string();
    std::string output;
    if (!run({(bin / "initdb").string(), "-D", data, "-U", "board", "-A", "trust", "-E", "UTF8", "--no-sync"},
             &output)) {
        m_Unavailable = "initdb failed: " + output;
        return;
    }
    // No TCP at all: the socket in the cluster's folder is its only door. The cluster is thrown
    // away after the run, so nothing of it need reach the disk.
    if (!run({(bin / "pg_ctl").string(), "-D", data, "-l", (m_Directory / "log").string(), "-w", "-t", "30",
              "-o",
              "-c listen_addresses='' -k " + m_Directory.string() + " -c fsync=off -c max_connections=200",
              "start"},
             &output)) {
        m_Unavailable = "pg_ctl start failed: " + output;
        return;
    }
    m_Started = true;
    m_Bin = bin;
}

PostgresCluster::~PostgresCluster() {
    // An immediate stop skips the final checkpoint, which costs nothing as the data goes next.
    if (m_Started)
        run({(m_Bin / "pg_ctl").string(), "-D", (m_Directory / "data").string(), "-m", "immediate", "-w",
             "stop"});
    std::error_code ec;
    if (!m_Directory.empty()) std::filesystem::remove_all(m_Directory, ec);
}

bool PostgresCluster::run(const std::vector<std::string>& command, std::string* output) {
    std::vector<std::string> full;
    if (!m_RunAs.empty()) full = {"runuser", "-u", m_RunAs, "--"};
    full.insert(full.end(), command.begin(), command.end());
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return false;
    const pid_t pid = spawn(full, out[1]);
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        return false;
    }
    std::string said;
    char buffer[512];
    ssize_t n;
    // Read to the end before waiting: a child that fills the pipe would otherwise block and never
    // exit.
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        said.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    if (!reaped(pid, 60, &status)) {
        ::kill(pid, SIGKILL);
        reaped(pid, 5);
        return false;
    }
    if (output) *output = said;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string PostgresCluster::freshDatabase() {
    // Names count up as board1, board2 and so on, so each call has a database of its own.
    const std::string name = "board" + std::to_string(++m_Databases);
    run({(m_Bin / "createdb").string(), "-h", m_Directory.string(), "-U", "board", name});
    // A host that is a folder's path makes libpq connect through the socket in it.
    return "postgresql://board@/" + name + "?host=" + m_Directory.string();
}

PostgresCluster& sharedPostgres() {
    // A cluster that failed to start is not tried again: later callers get the same object and the
    // same reason.
    static PostgresCluster cluster;
    return cluster;
}

}  // namespace board_test
