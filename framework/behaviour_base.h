#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/i_tessel.h"

namespace platform {
struct Services;
}

namespace Tessel {

class GameLoop;
class ITextSlots;
class TsProxy;
class TsSequence;
enum class LoopWait;

/// The host component: the one object the platform's backend knows. It builds the service
/// facade, runs the frame loop, and relays focus and pause notifications to the game.
class BehaviourBase {
  public:
    explicit BehaviourBase(platform::Services& services);
    virtual ~BehaviourBase();
    BehaviourBase(const BehaviourBase&) = delete;
    BehaviourBase& operator=(const BehaviourBase&) = delete;

    // The backend's side of the lifecycle.

    /// Builds the proxy and with it the engine context. Once, before anything else.
    void Create();
    /// Starts the frame loop; the first frame runs at once. Returns what the loop waits for.
    LoopWait Enable();
    /// Disposes the engine context; the loop ends at its next yield decision.
    void Disable();
    bool Enabled() const { return m_Enabled; }
    void OnApplicationFocus(bool focus);
    void OnApplicationPause(bool paused);

    GameLoop& Loop() { return *m_Loop; }
    TsProxy& Proxy() { return *m_Proxy; }
    bool IsPause() const { return m_IsPause; }

    using FocusHandlerId = std::uint64_t;
    /// Runs `handler` once, at the next moment the application gains focus. Safe from any thread.
    FocusHandlerId AddOnFocusOnce(std::function<void()> handler);
    void RemoveOnFocusOnce(FocusHandlerId id);

  protected:
    ITessel& ts() { return *m_Ts; }
    ITextSlots& textSlots() { return *m_TextSlots; }

    virtual void DrawGame() = 0;
    virtual TsSequence Entry() = 0;
    virtual void InitGame() = 0;
    virtual void PauseGame() = 0;
    virtual void ResumeGame() = 0;
    virtual void UpdateGame() = 0;

  private:
    friend class GameLoop;

    platform::Services& m_Services;
    bool m_Enabled = false;

    std::mutex m_FocusMutex;
    std::vector<std::pair<FocusHandlerId, std::function<void()>>> OnFocusOnce;
    FocusHandlerId m_NextFocusHandlerId = 1;
    bool m_IsPause = false;
    std::unique_ptr<TsProxy> m_Proxy;
    /// The proxy as the game sees it; the header needs no more of the proxy than its interface.
    ITessel* m_Ts = nullptr;
    ITextSlots* m_TextSlots = nullptr;
    std::unique_ptr<GameLoop> m_Loop;
};

/// The base of a game: every hook does nothing, and the entry sequence has no steps.
class GameBase : public BehaviourBase {
  public:
    using BehaviourBase::BehaviourBase;

  protected:
    void DrawGame() override {}
    TsSequence Entry() override;
    void InitGame() override {}
    void PauseGame() override {}
    void ResumeGame() override {}
    void UpdateGame() override {}
};

}  // namespace Tessel
