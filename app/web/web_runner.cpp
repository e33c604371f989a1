#include "app/web/web_runner.h"

#include <emscripten.h>

#include "app/replay/replay_start.h"
#include "app/trace/trace_writer.h"
#include <cstdlib>

#include "app/board_news_text.h"
#include "framework/ts_proxy.h"
#include "platform/web/web_bridge.h"
#include "solver/board_solver.h"

// The page's own address with a replay in its fragment, made by the page's link code
// (`platewiseLink.encode`, which packs it as every reader of replays takes it). Opened with no
// opener, so the watched page cannot reach back into this one. (JavaScript, which the C++
// formatter would break.)
// clang-format off
EM_JS(void, pw_share_result, (const char* text, const char* replay), {
    var words = UTF8ToString(text);
    var played = replay ? UTF8ToString(replay) : "";
    // The page's one share (the share sheet, else the clipboard with its note in the game's language).
    function offer(link) {
        window.platewiseShare.share(words, link).catch(function (e) {
            console.warn('platewise: could not share: ' + e.message);
        });
    }
    if (!played || !window.platewiseLink) return offer(location.origin + location.pathname);
    window.platewiseLink.encode(played).then(function (data) {
        offer(location.origin + location.pathname + window.platewiseLink.MARKER + data);
    }, function () { offer(location.origin + location.pathname); });
});
EM_JS(void, pw_watch_replay, (const char* replay), {
    if (!window.platewiseLink) return;
    window.platewiseLink.encode(UTF8ToString(replay)).then(function (data) {
        window.open(location.pathname + window.platewiseLink.MARKER + data, '_blank', 'noopener');
    }, function () {});
});
// clang-format on

// Today's board: the page's module does the requests (fetch) and keeps the answers; the game
// reads them between frames as text (see board_news_text.h).
// clang-format off
EM_JS(int, pw_board_set, (), { return window.platewiseBoard && window.platewiseBoard.isSet() ? 1 : 0; });
EM_JS(void, pw_board_send, (const char* day, const char* kind, const char* replay), {
    if (window.platewiseBoard) window.platewiseBoard.send(UTF8ToString(day), UTF8ToString(kind), UTF8ToString(replay));
});
EM_JS(void, pw_board_read, (const char* day, const char* kind), {
    if (window.platewiseBoard) window.platewiseBoard.read(UTF8ToString(day), UTF8ToString(kind));
});
EM_JS(void, pw_board_watch, (const char* id), {
    if (window.platewiseBoard) window.platewiseBoard.watch(UTF8ToString(id));
});
EM_JS(char*, pw_board_news, (), {
    var bytes = new TextEncoder().encode(window.platewiseBoard ? window.platewiseBoard.newsText() : "");
    var pointer = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, pointer);
    HEAPU8[pointer + bytes.length] = 0;
    return pointer;
});
// clang-format on

namespace app {
namespace {

// How long the frames may wait for their pages before the sound waits with them.
constexpr double k_ShortPageWaitMs = 250.0;

}  // namespace

void WebGameRunner::PageRequests::shareFinishedGame(const std::string& text) {
    const std::string replay = session.finishedGameReplay();
    pw_share_result(text.c_str(), replay.empty() ? nullptr : replay.c_str());
}

void WebGameRunner::PageRequests::watchReplay(const std::string& replay) {
    pw_watch_replay(replay.c_str());
}

bool WebGameRunner::PageRequests::boardAddressSet() const {
    return pw_board_set() != 0;
}

void WebGameRunner::PageRequests::sendFinishedGame(const std::string& day, const std::string& kind) {
    const std::string replay = session.finishedGameReplay();
    pw_board_send(day.c_str(), kind.c_str(), replay.c_str());
}

void WebGameRunner::PageRequests::readBoard(const std::string& day, const std::string& kind) {
    pw_board_read(day.c_str(), kind.c_str());
}

void WebGameRunner::PageRequests::watchBoardEntry(const std::string& id) {
    pw_board_watch(id.c_str());
}

BoardNews WebGameRunner::PageRequests::boardNews() const {
    char* text = pw_board_news();
    BoardNews news = boardNewsOfText(text ? text : "");
    std::free(text);
    return news;
}

WebGameRunner::WebGameRunner(const platform::WebPlatform::Settings& settings)
    : m_Platform(settings),
      m_Screen(m_Platform.log()),
      m_Session({settings.screenWidth, settings.screenHeight, settings.language}) {}

void WebGameRunner::recordFrame() {
    m_Session.afterFrame(m_Game->Proxy().Context().Time().CurrentFrame(), m_Platform.pointerInput(),
                         m_Game->Proxy().Context().Graphics(), *m_Game, m_Platform.preferences().values(),
                         m_Platform.services().clock.now());
}

void WebGameRunner::start() {
    m_Game = std::make_unique<Game>(m_Platform.services());
    m_Game->setPuzzleSolver(&solver::puzzleSolver());
    m_Game->setRunnerRequests(&m_Requests);
    m_Game->Create();
    m_Platform.pointerInput().latchFrame();
    m_Platform.keyInput().latchFrame();
    // The banner's component starts with the first frame, beside the game.
    m_AdMob = std::make_unique<AdMob>(m_Platform.services().display, m_Platform.advertising());
    m_AdMob->Start();
    const double begin = emscripten_get_now();
    m_Wait = m_Game->Enable();
    m_AwaitingPages = !present();
    pw_frame_time(emscripten_get_now() - begin);
    frameDone();
}

void WebGameRunner::displayFrame(double now) {
    using Wait = Tessel::GameLoop::Wait;
    if (!m_Game || m_Wait == Wait::Finished || !m_Visible || m_Ended || m_Screen.lost()) return;
    if (m_AwaitingPages) {
        // The frame that ran last is shown first; the next one is due a sixtieth later.
        if (!present()) return;
        m_AwaitingPages = false;
        tellFramesHeld();
        m_Pacer.restart();
        return;
    }
    if (m_PageHolds || !m_Pacer.due(now)) return;
    const double begin = emscripten_get_now();
    runFrame();
    pw_frame_time(emscripten_get_now() - begin);
    frameDone();
}

void WebGameRunner::runFrame() {
    using Wait = Tessel::GameLoop::Wait;
    int width = 0;
    int height = 0;
    pw_canvas_size(&width, &height);
    m_Platform.setScreenSize(width, height);
    if (m_Wait == Wait::EndOfFrame) m_Wait = m_Game->Loop().ResumeAtEndOfFrame();
    m_Platform.pointerInput().latchFrame();
    m_Platform.keyInput().latchFrame();
    if (m_Wait == Wait::NextUpdate) m_Wait = m_Game->Loop().ResumeAtNextUpdate();
    if (m_Wait != Wait::Finished) m_AwaitingPages = !present();
}

bool WebGameRunner::present() {
    const bool complete = m_Screen.present(*m_Game, m_Platform.textLabels());
    if (complete && !m_FirstFrameDrawn && !m_Game->Proxy().Context().Graphics().Frame().quads.empty()) {
        m_FirstFrameDrawn = true;
        pw_first_frame_drawn();
    }
    return complete;
}

void WebGameRunner::frameDone() {
    recordFrame();
    tellFramesHeld();
    // The page keeps the screen awake in play and speaks the game's language.
    const bool inPlay = m_Game->inPlay();
    const bool english = m_Game->speaksEnglish();
    const int state = (inPlay ? 1 : 0) | (english ? 2 : 0);
    if (state != m_ToldPlayState) {
        m_ToldPlayState = state;
        pw_play_state(inPlay ? 1 : 0, english ? 1 : 0);
    }
    if (m_TraceFrames) {
        writeTraceFrame(m_Json, *m_Game, m_Platform.log().takeLines());
        const std::string line(m_Json.text());
        pw_trace_line(line.c_str());
    }
}

void WebGameRunner::tellFramesHeld() {
    if (m_AwaitingPages == m_ToldHeld) return;
    m_ToldHeld = m_AwaitingPages;
    if (m_AwaitingPages) m_AwaitingSince = emscripten_get_now();
    pw_pages_awaited(m_AwaitingPages ? 1 : 0);
}

void WebGameRunner::gpuLost() {
    m_Screen.lose();
}

bool WebGameRunner::gpuRestored() {
    if (!m_Screen.restore()) return false;
    if (m_Game) {
        m_AwaitingPages = true;
        tellFramesHeld();
    }
    return true;
}

void WebGameRunner::setPageHolds(unsigned holds) {
    if (holds == m_PageHolds) return;
    m_PageHolds = holds;
    m_Pacer.restart();
}

void WebGameRunner::end() {
    if (m_Ended) return;
    m_Ended = true;
    if (m_Game && m_Game->Enabled()) {
        m_Game->OnApplicationPause(true);
        m_Game->Disable();
    }
}

bool WebGameRunner::soundHeld() const {
    // A short wait for a page decoded again (from the browser's cache) would only cut holes into
    // the music; a long one (a download) holds the sound with the frames.
    const bool waitingLong = m_AwaitingPages && emscripten_get_now() - m_AwaitingSince > k_ShortPageWaitMs;
    return m_Ended || m_Screen.lost() || m_PageHolds != 0 || waitingLong;
}

void WebGameRunner::setVisible(bool visible) {
    if (visible == m_Visible) return;
    m_Visible = visible;
    // Time spent hidden is not owed: the game picks up where it stopped, as after a minimise.
    m_Pacer.restart();
    if (m_Game && m_Game->Enabled()) m_Game->OnApplicationPause(!visible);
}

void WebGameRunner::setFocused(bool focused) {
    if (m_Game && m_Game->Enabled()) m_Game->OnApplicationFocus(focused);
}

WebTestRunner::WebTestRunner(const platform::WebPlatform::Settings& settings, Replay replay, int frames)
    : m_Replay(std::move(replay)),
      m_Frames(frames),
      m_Platform(settings),
      m_Mix(platform::k_AudioFramesPerGameFrame * platform::k_AudioChannels) {}

void WebTestRunner::start() {
    for (const auto& [key, value] : m_Replay.store)
        m_Platform.preferences().set(key, value);
    m_Pointers = std::make_unique<platform::ReplayPointerInput>(std::move(m_Replay.pointers),
                                                                m_Platform.replayPointers());
    m_Game = std::make_unique<Game>(m_Platform.services());
    m_Game->setPuzzleSolver(&solver::puzzleSolver());
    m_Game->Create();
    applyReplayBoard(*m_Game, m_Replay);
    m_Platform.testClock().pinFrame(1);
    m_Pointers->setFrame(1);
    m_AdMob = std::make_unique<AdMob>(m_Platform.services().display, m_Platform.advertising());
    m_AdMob->Start();
    m_Wait = m_Game->Enable();
    m_Frame = 1;
    frameDone();
    if (m_Frames <= 1 || m_Wait == Tessel::GameLoop::Wait::Finished) m_Over = true;
}

void WebTestRunner::frameDone() {
    writeTraceFrame(m_Json, *m_Game, m_Platform.log().takeLines());
    const std::string line(m_Json.text());
    pw_trace_line(line.c_str());
    // The mix runs on with the frames, so that a sound ends at the same frame as in the headless
    // runner.
    m_Platform.audio().render(m_Mix.data(), platform::k_AudioFramesPerGameFrame);
    if (m_KeepMix) {
        for (const float sample : m_Mix)
            m_KeptMix.push_back(platform::sampleOfFloat(sample));
    }
}

bool WebTestRunner::run(int count) {
    using Wait = Tessel::GameLoop::Wait;
    for (int n = 0; n < count && !m_Over; ++n) {
        const int frame = m_Frame + 1;
        if (m_Wait == Wait::EndOfFrame) m_Wait = m_Game->Loop().ResumeAtEndOfFrame();
        m_Platform.testClock().pinFrame(frame);
        m_Pointers->setFrame(frame);
        m_Wait = m_Game->Loop().ResumeAtNextUpdate();
        m_Frame = frame;
        frameDone();
        if (m_Frame >= m_Frames || m_Wait == Wait::Finished) m_Over = true;
    }
    if (m_Over && m_Game->Enabled()) m_Game->Disable();
    return m_Over;
}

void WebGameRunner::openStageLink(const std::string& link) {
    if (m_Game) m_Game->openStageLink(link);
}

std::string WebGameRunner::sentStageLink() const {
    return m_Game ? m_Game->sentStageLink() : std::string();
}

}  // namespace app
