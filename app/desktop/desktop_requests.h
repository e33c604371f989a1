#pragma once

#include <string>
#include <utility>

#include "game/runner_requests.h"

namespace app {

class BoardClient;
class SessionRecorder;

/// The desktop's answers to the game's requests: a share puts the text and the link of the
/// session's latest game on the clipboard (the desktop has no share sheet); a watched replay opens
/// in a viewer window of its own (this program with `--replay`), beside the game.
class DesktopRequests final : public RunnerRequests {
  public:
    /// `board`: today's board's client when `--board` gave an address, else null (nothing about
    /// a board is shown); `playerName` the name sent with a game.
    explicit DesktopRequests(const SessionRecorder& session, BoardClient* board = nullptr,
                             std::string playerName = {})
        : m_Session(session), m_Board(board), m_PlayerName(std::move(playerName)) {}
    void shareFinishedGame(const std::string& text) override;
    void watchReplay(const std::string& replay) override;
    bool boardAddressSet() const override { return m_Board != nullptr; }
    void sendFinishedGame(const std::string& day, const std::string& kind) override;
    void readBoard(const std::string& day, const std::string& kind) override;
    void watchBoardEntry(const std::string& id) override;
    BoardNews boardNews() const override;

  private:
    const SessionRecorder& m_Session;
    BoardClient* m_Board;
    std::string m_PlayerName;
};

}  // namespace app
