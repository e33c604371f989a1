/*
 * Feeds recorded pointer actions into the target's touches. `setFrame` first ages the touches left
 * from the previous call, then applies the actions now due, with `m_Next` marking the first one
 * not yet applied. Going back to an earlier frame does not rewind it.
 */
#include "platform/input/replay_pointer_input.h"

#include <algorithm>
#include <utility>

namespace platform {

ReplayPointerInput::ReplayPointerInput(std::vector<ReplayPointerAction> actions, FramePointerInput& target)
    : m_Actions(std::move(actions)), m_Target(target) {}

void ReplayPointerInput::setFrame(int frame) {
    std::vector<Touch>& touches = m_Target.touches();
    touches.erase(std::remove_if(touches.begin(), touches.end(),
                                 [](const Touch& t) { return t.phase == TouchPhase::Ended; }),
                  touches.end());
    for (Touch& t : touches)
        t.phase = TouchPhase::Stationary;

    // Actions must be sorted by frame, as the loop stops at the first later one; those of skipped
    // frames are applied late, not lost.
    for (; m_Next < m_Actions.size() && m_Actions[m_Next].frame <= frame; ++m_Next) {
        const ReplayPointerAction& a = m_Actions[m_Next];
        const auto held = std::find_if(touches.begin(), touches.end(),
                                       [&](const Touch& t) { return t.fingerId == a.pointer; });
        if (a.kind == ReplayPointerAction::Kind::Down) {
            Touch touch;
            touch.fingerId = a.pointer;
            touch.x = a.x;
            touch.y = a.y;
            touch.phase = TouchPhase::Began;
            // A second down for a listed finger restarts its touch in place instead of adding
            // another with the same id.
            if (held != touches.end()) {
                *held = touch;
            } else {
                touches.push_back(touch);
            }
            continue;
        }
        if (held == touches.end()) continue;
        held->x = a.x;
        held->y = a.y;
        if (a.kind == ReplayPointerAction::Kind::Up) {
            held->phase = TouchPhase::Ended;
        } else if (held->phase == TouchPhase::Stationary) {
            // A touch that began or ended this frame keeps that phase, though its position
            // changes.
            held->phase = TouchPhase::Moved;
        }
    }
}

}  // namespace platform
