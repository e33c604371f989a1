#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/score_verifier.h"

namespace server {

/// Plays submitted replays in worker processes of this program, a fixed number of them, each
/// playing one game at a time. The game's state is process-wide (its shared generator, its
/// scenes' proxy), so games are kept apart by process, not by thread; a replay that crashes or
/// hangs the game costs one worker, which is started again, and never the server.
///
/// A request waits for a free worker in a queue of bounded length; past it, the pool says it is busy.
class VerifierPool {
  public:
    struct Settings {
        /// The program to run as a worker (this one), and its arguments after the program name.
        std::string program;
        std::vector<std::string> arguments;
        int workers = 4;
        /// Requests that may wait for a worker; one more is refused.
        int queueLimit = 64;
        /// A game that takes longer than this to verify is given up and its worker replaced.
        std::chrono::milliseconds timeLimit{10000};
    };
    explicit VerifierPool(Settings settings);
    ~VerifierPool();
    VerifierPool(const VerifierPool&) = delete;
    VerifierPool& operator=(const VerifierPool&) = delete;

    /// The verdict, or none when the queue is full.
    std::optional<Verdict> verify(const std::string& day, DayKind kind, const std::string& replayData);

  private:
    struct Worker {
        pid_t pid = -1;
        int requests = -1;
        int answers = -1;
    };
    Worker start();
    void stop(Worker& worker);
    bool exchange(const Worker& worker, const std::string& request, std::string& answer);

    Settings m_Settings;
    std::mutex m_Mutex;
    std::condition_variable m_Freed;
    std::vector<Worker> m_Idle;
    std::vector<Worker> m_Busy;
    int m_Waiting = 0;
};

/// A worker's side: answers requests from standard input on standard output until its input
/// ends. Exits when the server that started it is gone.
int runVerifierWorker(const DayGames& games, const VerifierLimits& limits);

}  // namespace server
