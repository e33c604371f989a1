#include "app/web_watch_runner.h"

#include <algorithm>

#include "app/replay_start.h"
#include "app/session_recorder.h"
#include "framework/ts_proxy.h"
#include "platform/audio/audio_clip.h"
#include "platform/web/web_bridge.h"
#include "solver/board_solver.h"

namespace app {
namespace {

constexpr double k_FrameMilliseconds = 1000.0 / 60.0;
// A display frame never runs more than this many game frames, so that a slow device or a page
// that was away does not freeze catching up.
constexpr int k_MostFramesPerDisplayFrame = 8;
// Where a watched replay ends, never before its last line has had a second, nor while a game is in
// play: three seconds into the result of a game that ended; a second after its last line when that
// left the result; four seconds after it when no game ended; and in any case ten minutes after it.
constexpr int k_AfterTheEnd = 180;
constexpr int k_AfterTheLastLine = 60;
constexpr int k_AfterTheLastLineWithoutAnEnd = 240;
constexpr int k_MostAfterTheLastLine = 36000;

}  // namespace

WebWatchRunner::WebWatchRunner(const platform::WebPlatform::Settings& settings, Replay replay)
    : m_Settings(settings), m_Replay(std::move(replay)) {
    m_Settings.test = true;
}

void WebWatchRunner::restart() {
    if (m_Game && m_Game->Enabled()) m_Game->Disable();
    m_AdMob.reset();
    m_Game.reset();
    m_Pointers.reset();
    m_Platform = std::make_unique<platform::WebPlatform>(m_Settings);
    for (const auto& [key, value] : m_Replay.store)
        m_Platform->preferences().set(key, value);
    m_Pointers =
        std::make_unique<platform::ReplayPointerInput>(m_Replay.pointers, m_Platform->replayPointers());
    m_Game = std::make_unique<Game>(m_Platform->services());
    m_Game->setPuzzleSolver(&solver::puzzleSolver());
    m_Game->Create();
    applyReplayStart(*m_Game, m_Replay);
    m_Platform->testClock().pinFrame(1);
    m_Pointers->setFrame(1);
    m_AdMob = std::make_unique<AdMob>(m_Platform->services().display, m_Platform->advertising());
    m_AdMob->Start();
    m_Wait = m_Game->Enable();
    m_Platform->log().takeLines();
    m_Frame = 1;
}

void WebWatchRunner::runFrame(bool drawn) {
    using Wait = Tessel::GameLoop::Wait;
    if (m_Wait == Wait::Finished) return;
    const int frame = m_Frame + 1;
    if (m_Wait == Wait::EndOfFrame) m_Wait = m_Game->Loop().ResumeAtEndOfFrame();
    m_Platform->testClock().pinFrame(frame);
    m_Pointers->setFrame(frame);
    m_Wait = m_Game->Loop().ResumeAtNextUpdate();
    m_Platform->log().takeLines();
    // A frame shown plays its sound through the page's audio output; one run past moves it on.
    if (!drawn) m_Platform->audio().advance(platform::k_AudioFramesPerGameFrame);
    m_Frame = frame;
}

void WebWatchRunner::start() {
    restart();
    const int lastLine = m_Replay.pointers.empty() ? 0 : m_Replay.pointers.back().frame;
    int ended = 0;
    bool wasEnded = false;
    for (;;) {
        const bool isEnded = gameHasEnded(*m_Game);
        if (isEnded && !wasEnded) ended = m_Frame;
        wasEnded = isEnded;
        const bool inPlay = m_Game->gameState == Game::PLAYING && !isEnded;
        const int f = m_Frame;
        if (m_Wait == Tessel::GameLoop::Wait::Finished || f >= lastLine + k_MostAfterTheLastLine) break;
        if (f >= lastLine + k_AfterTheLastLine && !inPlay) {
            if (isEnded && f >= ended + k_AfterTheEnd) break;
            if (!isEnded &&
                f >= lastLine + (ended != 0 ? k_AfterTheLastLine : k_AfterTheLastLineWithoutAnEnd))
                break;
        }
        runFrame(false);
    }
    m_Length = m_Frame;
    restart();
    present();
    m_Playing = false;
}

void WebWatchRunner::present() {
    // A picture page still on its way leaves the last whole picture on the screen: the frame is
    // shown again on the next display frames until it is whole, playing or not.
    m_Incomplete = !m_Screen.present(*m_Game, m_Platform->textLabels());
}

void WebWatchRunner::gpuLost() {
    m_Screen.lose();
    m_HeldForGpu = true;
}

bool WebWatchRunner::gpuRestored() {
    return m_Screen.restore();
}

void WebWatchRunner::setPlaying(bool playing) {
    if (playing && m_Frame >= m_Length) seek(1);
    m_Playing = playing;
    m_LastNow = -1.0;
    m_Due = 0.0;
}

void WebWatchRunner::step() {
    m_Playing = false;
    if (m_Frame < m_Length) runFrame(true);
    present();
}

void WebWatchRunner::seek(int frame) {
    frame = std::clamp(frame, 1, m_Length);
    if (frame < m_Frame) restart();
    while (m_Frame < frame && m_Wait != Tessel::GameLoop::Wait::Finished)
        runFrame(false);
    present();
    m_Due = 0.0;
}

void WebWatchRunner::displayFrame(double now) {
    if (m_HeldForGpu) {
        // The replay stands where it was: time without a GPU is not owed, and the lost picture
        // comes back (its pages decoded again) before the next frame plays.
        m_LastNow = now;
        if (m_Screen.lost()) return;
        present();
        m_HeldForGpu = m_Incomplete;
        return;
    }
    if (!m_Playing) {
        m_LastNow = now;
        if (m_Incomplete) present();
        return;
    }
    if (m_LastNow >= 0.0) m_Due += (now - m_LastNow) * m_Speed / k_FrameMilliseconds;
    m_LastNow = now;
    int frames = std::min(static_cast<int>(m_Due), k_MostFramesPerDisplayFrame);
    if (frames <= 0) {
        if (m_Incomplete) present();
        return;
    }
    m_Due = std::min(m_Due - frames, 1.0);
    for (int n = 0; n < frames && m_Frame < m_Length; ++n)
        runFrame(true);
    present();
    if (m_Frame >= m_Length) m_Playing = false;
}

}  // namespace app
