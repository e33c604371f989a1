/*
 * Drives the game's loop by hand, one frame per call, for a player's page and for a test run. Both
 * runners keep the wait that the game's loop last returned and resume it from there: first the end
 * of the old frame, then the next update. The player's runner lets a pacer decide whether a
 * display frame earns a game frame, then draws it. The test runner pins the clock and the replay's
 * touches to a frame number and reports a trace line and a sound mix instead of drawing. In both,
 * `start()` comes first, since it creates the game and runs frame 1 inside `Enable()`.
 */
#include "app/web_runner.h"

#include <emscripten.h>

#include "app/trace_writer.h"
#include "platform/web/web_bridge.h"

namespace app {
namespace {

// One frame of a 60 Hz game at 48 kHz.
constexpr std::size_t k_MixFramesPerFrame = platform::k_AudioSampleRate / 60;

}  // namespace

WebGameRunner::WebGameRunner(const platform::WebPlatform::Settings& settings) : m_Platform(settings) {}

void WebGameRunner::start() {
    m_Game = std::make_unique<Game>(m_Platform.services());
    m_Game->Create();
    // Input is latched before `Enable()`, because the first frame already reads it there.
    m_Platform.pointerInput().latchFrame();
    m_Platform.keyInput().latchFrame();
    // The banner's component starts with the first frame, beside the game.
    m_AdMob = std::make_unique<AdMob>(m_Platform.services().display, m_Platform.advertising());
    m_AdMob->Start();
    const double begin = emscripten_get_now();
    m_Wait = m_Game->Enable();
    present();
    pw_frame_time(emscripten_get_now() - begin);
}

void WebGameRunner::displayFrame(double now) {
    using Wait = Tessel::GameLoop::Wait;
    // The pacer is not asked while hidden or finished, so such display frames leave it untouched.
    if (!m_Game || m_Wait == Wait::Finished || !m_Visible) return;
    if (!m_Pacer.due(now)) return;
    const double begin = emscripten_get_now();
    runFrame();
    pw_frame_time(emscripten_get_now() - begin);
}

void WebGameRunner::runFrame() {
    using Wait = Tessel::GameLoop::Wait;
    int width = 0;
    int height = 0;
    pw_canvas_size(&width, &height);
    m_Platform.setScreenSize(width, height);
    // The old frame's tail runs before the latch, so it still sees the input its update saw. If
    // the tail finishes the game, neither the update nor the drawing follows.
    if (m_Wait == Wait::EndOfFrame) m_Wait = m_Game->Loop().ResumeAtEndOfFrame();
    m_Platform.pointerInput().latchFrame();
    m_Platform.keyInput().latchFrame();
    if (m_Wait == Wait::NextUpdate) m_Wait = m_Game->Loop().ResumeAtNextUpdate();
    if (m_Wait != Wait::Finished) present();
}

void WebGameRunner::present() {
    const auto& graphics = m_Game->Proxy().Context().Graphics();
    const auto& rect = graphics.DeviceScreenRect();
    const platform::RenderFrame& frame = graphics.Frame();
    const bool complete =
        m_Renderer.present(frame, {rect.x, rect.y, rect.width, rect.height},
                           static_cast<float>(graphics.CanvasSize().x), m_Platform.textLabels());
    // The page is told once, and only for a complete picture with something in it: an empty first
    // frame does not count.
    if (complete && !m_FirstFrameDrawn && !frame.quads.empty()) {
        m_FirstFrameDrawn = true;
        pw_first_frame_drawn();
    }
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
      m_Mix(k_MixFramesPerFrame * platform::k_AudioChannels) {}

void WebTestRunner::start() {
    // The store is filled before the game exists, so that `Create()` can already read the saved
    // values.
    for (const auto& [key, value] : m_Replay.store)
        m_Platform.preferences().set(key, value);
    m_Pointers = std::make_unique<platform::ReplayPointerInput>(std::move(m_Replay.pointers),
                                                                m_Platform.replayPointers());
    m_Game = std::make_unique<Game>(m_Platform.services());
    m_Game->Create();
    // Clock and touches stand at frame 1 before `Enable()` runs that frame.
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
    m_Platform.audio().render(m_Mix.data(), k_MixFramesPerFrame);
    if (m_KeepMix) {
        for (const float sample : m_Mix)
            m_KeptMix.push_back(platform::sampleOfFloat(sample));
    }
}

// Needs `start()` first. With 3 frames in all, `run(5)` after it runs frames 2 and 3, then stops
// and answers true.
bool WebTestRunner::run(int count) {
    using Wait = Tessel::GameLoop::Wait;
    for (int n = 0; n < count && !m_Over; ++n) {
        const int frame = m_Frame + 1;
        if (m_Wait == Wait::EndOfFrame) m_Wait = m_Game->Loop().ResumeAtEndOfFrame();
        // The clock moves only after the old frame's tail, which thus still runs at its own
        // frame's time.
        m_Platform.testClock().pinFrame(frame);
        m_Pointers->setFrame(frame);
        m_Wait = m_Game->Loop().ResumeAtNextUpdate();
        m_Frame = frame;
        frameDone();
        if (m_Frame >= m_Frames || m_Wait == Wait::Finished) m_Over = true;
    }
    // A run of one frame is over in `start()` already, but the game is disabled only here, so
    // `run()` must still be called once.
    if (m_Over && m_Game->Enabled()) m_Game->Disable();
    return m_Over;
}

}  // namespace app
