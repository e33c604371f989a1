/*
 * Joins the platform's lifecycle calls to a game's hooks. Create builds the proxy and points both
 * game-facing interfaces at it, so it has to come before Enable, which runs the first frame
 * through the loop. Focus handlers wait in a list guarded by a mutex, and gaining focus or
 * disabling empties it.
 */
#include "framework/behaviour_base.h"

#include "framework/game_loop.h"
#include "framework/ts_proxy.h"
#include "framework/ts_sequence.h"

namespace Tessel {

BehaviourBase::BehaviourBase(platform::Services& services)
    : m_Services(services), m_Loop(std::make_unique<GameLoop>(*this)) {}

// Defined here because the header only declares GameLoop and TsProxy, and unique_ptr needs the
// full types to delete them.
BehaviourBase::~BehaviourBase() = default;

void BehaviourBase::Create() {
    m_IsPause = false;
    m_Proxy = std::make_unique<TsProxy>(*this, m_Services);
    m_Ts = m_Proxy.get();
    m_TextSlots = m_Proxy.get();
}

LoopWait BehaviourBase::Enable() {
    m_Enabled = true;
    return m_Loop->RunFirstFrame();
}

void BehaviourBase::Disable() {
    m_Enabled = false;
    if (m_Proxy) m_Proxy->DisableStep();
    std::lock_guard lock(m_FocusMutex);
    OnFocusOnce.clear();
}

void BehaviourBase::OnApplicationFocus(bool focus) {
    if (!focus) return;
    std::vector<std::pair<FocusHandlerId, std::function<void()>>> handlers;
    {
        std::lock_guard lock(m_FocusMutex);
        handlers.swap(OnFocusOnce);
    }
    // Run outside the lock, so a handler may add or remove handlers without deadlock; one added
    // now waits for the next focus gain.
    for (auto& [id, handler] : handlers)
        handler();
}

void BehaviourBase::OnApplicationPause(bool paused) {
    if (paused && !m_IsPause) {
        m_IsPause = true;
        PauseGame();
    } else if (!paused && m_IsPause) {
        m_IsPause = false;
        ResumeGame();
    }
}

BehaviourBase::FocusHandlerId BehaviourBase::AddOnFocusOnce(std::function<void()> handler) {
    std::lock_guard lock(m_FocusMutex);
    const FocusHandlerId id = m_NextFocusHandlerId++;
    OnFocusOnce.emplace_back(id, std::move(handler));
    return id;
}

void BehaviourBase::RemoveOnFocusOnce(FocusHandlerId id) {
    std::lock_guard lock(m_FocusMutex);
    std::erase_if(OnFocusOnce, [id](const auto& entry) { return entry.first == id; });
}

TsSequence GameBase::Entry() {
    return TsSequence::Empty();
}

}  // namespace Tessel
