#pragma once
// Runs the real executable in the background, with variables of the environment removed or set,
// and gives it a deadline: for runs that the old faults made hang for ever, and for runs that must
// go on while the test does something beside them.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/platewise_binary.h"

namespace testing_support {

class ChildRun {
  public:
    /// Starts the game with `arguments`; `environment` holds "NAME=VALUE" to set and "NAME" to
    /// remove. What it prints on standard error goes to `errorsFile`.
    ChildRun(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
             std::filesystem::path errorsFile)
        : m_Errors(std::move(errorsFile)) {
        const std::string binary = platewiseBinary();
        m_Pid = fork();
        if (m_Pid != 0) return;
        const int err = open(m_Errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(err, 2);
        for (const std::string& e : environment) {
            const auto equals = e.find('=');
            if (equals == std::string::npos) {
                unsetenv(e.c_str());
            } else {
                setenv(e.substr(0, equals).c_str(), e.substr(equals + 1).c_str(), 1);
            }
        }
        std::vector<char*> argv{const_cast<char*>(binary.c_str())};
        for (const std::string& a : arguments)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    ~ChildRun() { finish(std::chrono::seconds(0)); }
    ChildRun(const ChildRun&) = delete;
    ChildRun& operator=(const ChildRun&) = delete;

    pid_t pid() const { return m_Pid; }

    /// Whether it has ended (its exit code is then kept for `finish`).
    bool ended() {
        if (m_Pid <= 0 || m_Reaped) return true;
        int status = 0;
        if (waitpid(m_Pid, &status, WNOHANG) != m_Pid) return false;
        keep(status);
        return true;
    }

    /// Waits up to `deadline` for the run to end by itself, then kills it. The exit code, or -1
    /// when it was killed or ended by a signal.
    int finish(std::chrono::milliseconds deadline) {
        const auto until = std::chrono::steady_clock::now() + deadline;
        while (!ended() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (!ended()) {
            m_TimedOut = true;
            kill(m_Pid, SIGKILL);
            int status = 0;
            waitpid(m_Pid, &status, 0);
            keep(status);
        }
        return m_ExitCode;
    }

    /// It did not end before its deadline.
    bool timedOut() const { return m_TimedOut; }

    std::string errors() const {
        std::ifstream in(m_Errors);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    void keep(int status) {
        m_Reaped = true;
        m_ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path m_Errors;
    pid_t m_Pid = -1;
    bool m_Reaped = false;
    bool m_TimedOut = false;
    int m_ExitCode = -1;
};

}  // namespace testing_support
