#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "game/board_news.h"

namespace app {

/// The desktop's client of today's board: every request runs on a thread of its own, one after
/// another, with bounded timeouts, so that the game's frames never wait on the network. What the
/// board answered is kept for the game to read between frames.
class BoardClient {
  public:
    /// `address`: http://HOST:PORT, as `--board` takes it.
    explicit BoardClient(std::string address);
    ~BoardClient();
    BoardClient(const BoardClient&) = delete;
    BoardClient& operator=(const BoardClient&) = delete;

    /// Sends a finished game (`replay` its text) of `kind` on `day` under `name`; then the board
    /// is read again, so that the new entry shows.
    void send(const std::string& day, const std::string& kind, const std::string& name,
              const std::string& replay);
    void read(const std::string& day, const std::string& kind);
    /// Fetches an entry's replay and hands its text to `watch` (on the client's thread).
    void fetchEntry(const std::string& id, std::function<void(const std::string&)> watch);

    BoardNews news() const;

  private:
    void post(std::function<void()> job);
    void work();

    const std::string m_Address;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::deque<std::function<void()>> m_Jobs;
    bool m_Stopping = false;
    BoardNews m_News;
    std::thread m_Worker;
};

/// The one-line reason of a board's refusal: its "error" field, or the status alone.
std::string boardProblem(int status, const std::string& body);
/// The entries of a board's answer to GET /v1/boards/...; false when it is not one.
bool parseBoardEntries(const std::string& body, bool endless, std::vector<BoardNews::Entry>& entries);

}  // namespace app
