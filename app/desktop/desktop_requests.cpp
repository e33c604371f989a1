#include "app/desktop/desktop_requests.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "app/replay/replay_link.h"
#include "app/replay/session_recorder.h"
#include "app/desktop/board_client.h"

extern char** environ;

namespace app {

void DesktopRequests::shareFinishedGame(const std::string& text) {
    const std::string replay = m_Session.finishedGameReplay();
    const std::string link = replay.empty()
                                 ? std::string()
                                 : std::string("index.html") + k_ReplayLinkMarker + replayLinkData(replay);
    const std::string shared = link.empty() ? text : text + " " + link;
    if (SDL_SetClipboardText(shared.c_str()) == 0) {
        std::fprintf(stderr, "platewise: copied to the clipboard: %s\n", text.c_str());
    } else {
        std::fprintf(stderr, "platewise: the clipboard took nothing (%s): %s\n", SDL_GetError(),
                     shared.c_str());
    }
}

namespace {

void openReplayViewer(const std::string& replay) {
    // The replay goes to a file of its own, which the viewer reads; it is left for the system's
    // temporary directory to clear, as the viewer may still be reading it when this returns.
    const char* tmp = std::getenv("TMPDIR");
    std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/platewise-answer-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0) {
        std::perror("platewise: the answer's replay");
        return;
    }
    const bool written = write(fd, replay.data(), replay.size()) == static_cast<ssize_t>(replay.size());
    close(fd);
    if (!written) {
        std::fprintf(stderr, "platewise: the answer's replay could not be written to %s\n", path.c_str());
        return;
    }
    // This very program, never through a shell.
    std::string self = "/proc/self/exe";
    char* argv[] = {self.data(), const_cast<char*>("--replay"), path.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "platewise: the answer's viewer did not start\n");
        return;
    }
    // The game goes on beside the viewer; a thread of its own waits for it to close.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

void DesktopRequests::watchReplay(const std::string& replay) {
    openReplayViewer(replay);
}

void DesktopRequests::sendFinishedGame(const std::string& day, const std::string& kind) {
    if (m_Board) m_Board->send(day, kind, m_PlayerName, m_Session.finishedGameReplay());
}

void DesktopRequests::readBoard(const std::string& day, const std::string& kind) {
    if (m_Board) m_Board->read(day, kind);
}

void DesktopRequests::watchBoardEntry(const std::string& id) {
    // The viewer starts from the client's thread: it is a process of its own, beside the game.
    if (m_Board) m_Board->fetchEntry(id, openReplayViewer);
}

BoardNews DesktopRequests::boardNews() const {
    return m_Board ? m_Board->news() : BoardNews{};
}

}  // namespace app
