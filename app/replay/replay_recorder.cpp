/*
 * Turns the pointer input of each frame into replay lines on a stream that the caller owns and
 * must keep alive. The constructor writes the header; each recordFrame then gathers samples, maps
 * them to the starting screen, compares them with m_Down, the pointers held so far, and writes a
 * line only where something changed. Frames have to be passed in rising order, because readReplay
 * refuses a frame number lower than the one before it. A failed write is remembered in m_Error and
 * does not stop later calls.
 */
#include "app/replay/replay_recorder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/replay/replay_file.h"

namespace app {
namespace {

std::string clockText(const platform::CalendarFields& f) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                  f.minute, f.second);
    return buffer;
}

// The canvas's rectangle on a screen, as the canvas mapping fits it: centred, keeping its shape.
Tessel::Engine::TsGraphicsEngine::Rect fittedRect(float canvasW, float canvasH, float screenW,
                                                  float screenH) {
    // Both ratios are width over height. A 1080 by 1920 canvas (0.5625) on a 1920 by 1920 screen
    // (1) keeps the full height: the width is 1920 * 0.5625 = 1080, and x is (1920 - 1080) / 2 =
    // 420.
    const float t = canvasW / canvasH;
    const float u = screenW / screenH;
    if (t < u) return {(screenW - screenH * t) / 2.0f, 0.0f, screenH * t, screenH};
    if (t > u) return {0.0f, (screenH - screenW / t) / 2.0f, screenW, screenW / t};
    return {0.0f, 0.0f, screenW, screenH};
}

}  // namespace

ReplayRecorder::ReplayRecorder(std::ostream& out, const Header& header, platform::Log& log)
    : m_Out(out), m_ScreenWidth(header.screenWidth), m_ScreenHeight(header.screenHeight) {
    m_Out << "# Platewise replay\n";
    m_Out << "screen " << header.screenWidth << ' ' << header.screenHeight << '\n';
    m_Out << "clock " << clockText(header.clock) << '\n';
    // The game tells only Japanese from every other language.
    m_Out << "lang " << (header.language == platform::Language::Japanese ? "ja" : "en") << '\n';
    for (const auto& [key, value] : header.store) {
        // A key holding '#' or a space at either end would read back as something else, so its
        // line is left out.
        if (!isReplayStoreKey(key)) {
            log.warning("the store key '" + key +
                        "' cannot be written to a replay; the replay starts without it");
            continue;
        }
        m_Out << "store " << key << ' ' << replayNumber(value) << '\n';
    }
    flush();
}

void ReplayRecorder::flush() {
    // Cleared so that a reason left by an earlier call is not reported for this flush. Only the
    // first failure is kept, since the stream stays failed afterwards.
    errno = 0;
    m_Out.flush();
    if (!m_Out && m_Error.empty()) m_Error = errno != 0 ? std::strerror(errno) : "write error";
}

Tessel::TsFloat2 ReplayRecorder::onStartScreen(Tessel::TsFloat2 screen,
                                               const Tessel::Engine::TsGraphicsEngine& graphics) const {
    const auto size = graphics.DeviceScreenSize();
    // With the size unchanged the position passes through untouched, without rounding from the two
    // mappings below.
    if (size.x == m_ScreenWidth && size.y == m_ScreenHeight) return screen;
    const auto canvas = graphics.CanvasSize();
    const auto w = static_cast<float>(canvas.x);
    const auto h = static_cast<float>(canvas.y);
    const Tessel::TsFloat2 point = graphics.ScreenToCanvasPoint(screen);
    const auto r = fittedRect(w, h, static_cast<float>(m_ScreenWidth), static_cast<float>(m_ScreenHeight));
    // Canvas y runs opposite to screen y, hence h - point.y: a point at canvas y = h lands on r.y.
    return {r.x + point.x * r.width / w, r.y + (h - point.y) * r.height / h};
}

void ReplayRecorder::write(int frame, const char* what, float x, float y, int pointer) {
    m_Out << frame << ' ' << what << ' ' << replayNumber(x) << ' ' << replayNumber(y);
    if (pointer != Replay::k_DefaultPointer) m_Out << ' ' << pointer;
    m_Out << '\n';
}

void ReplayRecorder::recordFrame(int frame, const platform::PointerInput& input,
                                 const Tessel::Engine::TsGraphicsEngine& graphics) {
    // What each pointer did this frame, whether touches or mouse buttons carry it.
    m_Samples.clear();
    if (input.touchSupported()) {
        for (std::size_t i = 0; i < input.touchCount(); ++i) {
            const platform::Touch t = input.touch(i);
            m_Samples.push_back({t.fingerId, t.x, t.y, t.phase == platform::TouchPhase::Ended});
        }
    } else {
        const platform::MouseState mouse = input.mouse();
        for (std::size_t b = 0; b < platform::MouseState::k_ButtonNum; ++b) {
            if (mouse.down[b] || mouse.released[b]) {
                // Button b is recorded as pointer b + 1, so button 0 becomes pointer 1.
                m_Samples.push_back({static_cast<int>(b) + 1, mouse.x, mouse.y, mouse.released[b]});
            }
        }
    }

    for (const Sample& s : m_Samples) {
        const Tessel::TsFloat2 p = onStartScreen({s.x, s.y}, graphics);
        auto held =
            std::find_if(m_Down.begin(), m_Down.end(), [&](const Down& d) { return d.pointer == s.pointer; });
        if (held == m_Down.end()) {
            // An end without a start (a release of a press made before recording) is no pointer.
            if (s.ended) continue;
            // The first sample of a pointer that is not held counts as its press, whatever phase
            // the touch reports.
            write(frame, "down", p.x, p.y, s.pointer);
            m_Down.push_back({s.pointer, p.x, p.y});
        } else if (s.ended) {
            write(frame, "up", p.x, p.y, s.pointer);
            m_Down.erase(held);
        } else if (held->x != p.x || held->y != p.y) {
            write(frame, "move", p.x, p.y, s.pointer);
            held->x = p.x;
            held->y = p.y;
        }
    }
    flush();
}

}  // namespace app
