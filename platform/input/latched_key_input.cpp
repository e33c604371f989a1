/*
 * Applies queued key changes, oldest first, to the set of keys known to be down, and ends the
 * frame where a key would change twice.
 */
#include "platform/input/latched_key_input.h"

#include <algorithm>

namespace platform {
namespace {

bool contains(const std::vector<KeyCode>& keys, KeyCode key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

void LatchedKeyInput::latchFrame() {
    m_Frame.clear();
    std::vector<KeyCode> changed;
    while (!m_Pending.empty()) {
        const Change change = m_Pending.front();
        // Stopping, not skipping, keeps the order across keys: of A down, A up, B down, the first
        // frame takes only A down, the second the other two.
        if (contains(changed, change.key)) break;  // this key's next change belongs to the next frame
        // A change that repeats the known state, such as a second down for a held key, is dropped.
        const bool wasDown = contains(m_Down, change.key);
        if (change.down && !wasDown) {
            m_Down.push_back(change.key);
            m_Frame.pressed().push_back(change.key);
            changed.push_back(change.key);
        } else if (!change.down && wasDown) {
            m_Down.erase(std::find(m_Down.begin(), m_Down.end(), change.key));
            m_Frame.released().push_back(change.key);
            changed.push_back(change.key);
        }
        m_Pending.pop_front();
    }
    m_Frame.held() = m_Down;
}

}  // namespace platform
