#pragma once

#include <array>
#include <utility>
#include <vector>

#include "framework/engine/ts_pointer_event.h"
#include "framework/engine/ts_pointer_trace.h"
#include "framework/engine/ts_tap_settings.h"
#include "framework/i_engine.h"
#include "framework/i_tessel.h"
#include "platform/input/pointer_input.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// Touches, or the mouse buttons where there is no touch screen, as pointer events in canvas
/// units once per frame; every pointer followed as a trace from the frame it goes down to the
/// frame it comes up, and a tap point for every short, nearly motionless press.
///
/// The frame's lists exist from the before-update step to the after-draw step; their storage is
/// kept between frames, so a frame allocates nothing while no more pointers are down than ever.
class TsInputPointerEngine final : public IInputPointerEx, public IEngine {
  public:
    /// The pointer ids of the primary, secondary and middle mouse buttons.
    static constexpr std::array<int, 3> k_IdMouseButton{1, 2, 3};
    static constexpr int k_TouchEventNumMax = 10;

    explicit TsInputPointerEngine(TsContext& context);

    /// Fixed by the platform when the engine is built.
    const bool k_IsTouchSupported;
    const bool k_IsTouchPressureSupported;
    /// Expected pointers in one frame: 10 touches with multi-touch, else one per mouse button.
    const int k_EventNumMax;

    bool TryGetPointerEvent(int i, TsPointerEvent& e) const;
    bool TryGetPointerTrace(int i, TsPointerTrace& trace) const;

    // IInputPointerEx: the i-th trace's frame count and the i-th event's canvas point, or 0.
    int GetPointerFrameCount(int i) const override;
    float GetPointerX(int i) const override;
    float GetPointerY(int i) const override;

    // The frame's view, for tools and tests.
    const std::vector<TsPointerEvent>& PointerList() const { return m_PointerList; }
    const std::vector<TsPointerEvent>& PointerListBegin() const { return m_PointerListBegin; }
    const std::vector<TsPointerEvent>& PointerListHold() const { return m_PointerListHold; }
    const std::vector<TsPointerEvent>& PointerListEnd() const { return m_PointerListEnd; }
    const std::vector<TsPointerTrace>& PointerTraceList() const { return m_PointerTraceList; }
    const std::vector<TsPointerTrace>& PointerTraceListHold() const { return m_PointerTraceListHold; }
    const std::vector<TsPointerTrace>& PointerTraceListEnd() const { return m_PointerTraceListEnd; }
    const std::vector<TsFloat2>& TapPointList() const { return m_TapPointList; }
    const TsPointerEvent& LastPointer() const { return m_LastPointer; }
    const TsTapSettings& TapSettings() const { return m_TapSettings; }
    /// The trace of a pointer that is down, or none.
    const TsPointerTrace* FindTrace(int id) const;

    void OnBeforeUpdate(const TsTimeStamp& now) override;
    void OnAfterDraw() override;
    void Dispose() override;

  private:
    TsPointerEvent MakeEvent(const platform::Touch& touch) const;
    TsPointerEvent MakeMouseEvent(int button, TsFloat2 position, TsPointerEventPhase phase) const;
    void CollectEvents();
    void ReleaseFrameLists();
    TsPointerTrace* HeldTrace(int id);
    void RemoveTrace(int id);

    TsContext& m_Context;
    TsPointerEvent m_LastPointer;
    std::vector<TsPointerEvent> m_PointerList;
    std::vector<TsPointerEvent> m_PointerListBegin;
    std::vector<TsPointerEvent> m_PointerListEnd;
    std::vector<TsPointerEvent> m_PointerListHold;
    /// Few pointers are ever down at once, so a flat table searched in order does.
    std::vector<std::pair<int, TsPointerTrace>> m_PointerTraceDict;
    std::vector<TsPointerTrace> m_PointerTraceList;
    std::vector<TsPointerTrace> m_PointerTraceListEnd;
    std::vector<TsPointerTrace> m_PointerTraceListHold;
    std::vector<TsFloat2> m_TapPointList;
    TsTapSettings m_TapSettings = TsTapSettings::Default;
};

}  // namespace Tessel::Engine
