#pragma once

#include <string>

#include "game/runner_requests.h"

namespace app {

class SessionRecorder;

/// The desktop's answers to the game's requests: a share puts the text and the link of the
/// session's latest game on the clipboard (the desktop has no share sheet); a watched replay opens
/// in a viewer window of its own (this program with `--replay`), beside the game.
class DesktopRequests final : public RunnerRequests {
  public:
    explicit DesktopRequests(const SessionRecorder& session) : m_Session(session) {}
    void shareFinishedGame(const std::string& text) override;
    void watchReplay(const std::string& replay) override;

  private:
    const SessionRecorder& m_Session;
};

}  // namespace app
