/*
 * Turns queued pointer events into one touch state per frame. `latchFrame` drops the touches that
 * finished in the frame before, sets the rest to stationary, applies events in arrival order until
 * one must wait, and copies the result into `m_Frame`, which answers the getters. A waiting event
 * stays at the front of the queue and holds back everything behind it, other pointers' events
 * included, so order is kept.
 */
#include "platform/web/web_pointer_input.h"

#include <algorithm>

namespace platform {
namespace {

bool finished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

WebPointerInput::Pointer* WebPointerInput::find(int pointerId) {
    for (Pointer& p : m_Pointers) {
        if (p.pointerId == pointerId) return &p;
    }
    return nullptr;
}

// The lowest id no current touch holds: with 0 and 2 down it gives 1.
int WebPointerInput::freeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(m_Pointers.begin(), m_Pointers.end(),
                                      [&](const Pointer& p) { return p.state.fingerId == id; });
        if (!used) return id;
    }
}

void WebPointerInput::latchFrame() {
    m_Pointers.erase(std::remove_if(m_Pointers.begin(), m_Pointers.end(),
                                    [](const Pointer& p) { return finished(p.state.phase); }),
                     m_Pointers.end());
    for (Pointer& p : m_Pointers)
        p.state.phase = TouchPhase::Stationary;

    while (!m_Pending.empty()) {
        const Event& e = m_Pending.front();
        Pointer* p = find(e.pointerId);
        const bool changedThisFrame = p && (p->state.phase == TouchPhase::Began || finished(p->state.phase));
        if (e.kind == Kind::Down) {
            if (changedThisFrame) break;
            if (p) {
                // Down again without having come up: end the old touch now, start the new one in
                // the next frame.
                p->state.phase = TouchPhase::Ended;
                // The press is left in the queue; the next latch erases the ended touch first, so
                // the press then finds no pointer and is added.
                break;
            }
            Pointer added;
            added.pointerId = e.pointerId;
            added.state.fingerId = freeFingerId();
            added.state.phase = TouchPhase::Began;
            added.state.type = e.type;
            added.state.pressure = e.pressure;
            added.state.x = e.x;
            added.state.y = e.y;
            m_Pointers.push_back(added);
        } else if (p) {
            const bool ends = e.kind == Kind::Up || e.kind == Kind::Cancel;
            if (ends && changedThisFrame) break;
            p->state.x = e.x;
            p->state.y = e.y;
            if (e.kind == Kind::Move) p->state.pressure = e.pressure;
            if (ends) {
                p->state.phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            } else if (p->state.phase == TouchPhase::Stationary) {
                // A move in the frame of the press updates the position but leaves the phase at
                // Began, so the press is not lost.
                p->state.phase = TouchPhase::Moved;
            }
        }
        m_Pending.pop_front();
    }

    std::vector<Touch>& touches = m_Frame.touches();
    touches.clear();
    for (const Pointer& p : m_Pointers)
        touches.push_back(p.state);
}

}  // namespace platform
