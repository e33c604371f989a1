#pragma once

#include <utility>
#include <vector>

#include "framework/engine/ts_key_event.h"
#include "framework/i_engine.h"
#include "platform/input/key_input.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// The keys of a keyboard (and buttons the platform reports as keys) as key events once per
/// frame; every key followed as a trace from the frame it goes down to the frame it comes up.
/// Also takes down the on-screen keyboard the framework opened once the player is done with it.
///
/// The frame's lists exist from the before-update step to the after-draw step; their storage is
/// kept between frames, so a frame allocates nothing while no more keys are down than ever.
class TsInputKeyEngine final : public IEngine {
  public:
    /// Expected keys in one frame.
    static constexpr int k_EventNumMax = 10;
    /// Every key the platform knows, in its enumeration's order: new keys are reported in it.
    static constexpr auto& k_KeyCodeArray = platform::k_KeyCodeNames;

    explicit TsInputKeyEngine(TsContext& context);

    /// Fixed by the platform when the engine is built.
    const bool k_IsScreenKeyboardSupported;

    /// Opens the platform's on-screen keyboard unless one is open; false where there is none.
    bool OpenScreenKeyboard();
    bool ScreenKeyboardOpen() const { return m_ScreenKeyboard != nullptr; }

    // The frame's view.
    /// The `Hold` and `Up` events of keys that were down, in the trace table's order, then the
    /// `Down` events in key-code order.
    const std::vector<TsKeyEvent>& KeyEventList() const { return m_KeyEventList; }
    const std::vector<TsKeyEvent>& KeyEventListOnlyDown() const { return m_KeyEventListOnlyDown; }
    const std::vector<TsKeyEvent>& KeyEventListOnlyHold() const { return m_KeyEventListOnlyHold; }
    const std::vector<TsKeyEvent>& KeyEventListOnlyUp() const { return m_KeyEventListOnlyUp; }
    /// The traces of every key down at the end of the before-update step.
    const std::vector<TsKeyTrace>& KeyTraceArray() const { return m_KeyTraceArray; }
    const std::vector<TsKeyTrace>& KeyTraceListOnlyHold() const { return m_KeyTraceListOnlyHold; }
    const std::vector<TsKeyTrace>& KeyTraceListOnlyUp() const { return m_KeyTraceListOnlyUp; }
    /// Where the key's event is in `KeyEventList`, or -1.
    int KeyEventIndex(TsKeyCode key) const;
    /// The trace of a key that is down, or none.
    const TsKeyTrace* FindTrace(TsKeyCode key) const;

    void OnBeforeUpdate(const TsTimeStamp& now) override;
    void OnAfterDraw() override;
    void Dispose() override;

  private:
    void ReleaseFrameLists();
    void AddEvent(const TsKeyEvent& e, std::vector<TsKeyEvent>& phaseList);
    void FollowKeysAlreadyDown(int frame, float time);
    void AddNewKeys(int frame, float time);
    void CloseFinishedScreenKeyboard();

    TsContext& m_Context;
    std::vector<std::pair<TsKeyCode, int>> m_KeyCodeToKeyEventIndex;
    std::vector<TsKeyEvent> m_KeyEventList;
    std::vector<TsKeyEvent> m_KeyEventListOnlyDown;
    std::vector<TsKeyEvent> m_KeyEventListOnlyHold;
    std::vector<TsKeyEvent> m_KeyEventListOnlyUp;
    std::vector<TsKeyTrace> m_KeyTraceArray;
    /// In the order the keys went down; few keys are down at once, so a flat table does.
    std::vector<std::pair<TsKeyCode, TsKeyTrace>> m_KeyTraceDict;
    std::vector<TsKeyTrace> m_KeyTraceListOnlyHold;
    std::vector<TsKeyTrace> m_KeyTraceListOnlyUp;
    platform::ScreenKeyboard* m_ScreenKeyboard = nullptr;
    /// The trace table as it was when the frame began, walked while the table changes.
    std::vector<std::pair<TsKeyCode, TsKeyTrace>> m_KeyTraceSnapshot;
};

}  // namespace Tessel::Engine
