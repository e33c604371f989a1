/*
 * Turns touches, or mouse buttons where touch is not supported, into pointer events once per frame
 * and joins them by id into traces that run from Begin to End. Each update collects the events,
 * sorts them, then walks them in order to start, extend or end traces, copying each trace's state
 * into the frame's lists. The trace table outlives the frame. Mouse collection reads it to tell a
 * new press from a hold, so collecting has to come before the walk that changes it.
 */
#include "framework/engine/ts_input_pointer_engine.h"

#include <cmath>
#include <string>

#include "framework/ts_context.h"

namespace Tessel::Engine {
namespace {

// Pi divided by 180: 90 degrees become about 1.5708 radians.
constexpr float k_DegreesToRadians = 0.017453292f;

TsPointerEventPhase phaseOf(platform::TouchPhase phase) {
    switch (phase) {
        case platform::TouchPhase::Began:
            return TsPointerEventPhase::Begin;
        case platform::TouchPhase::Ended:
            return TsPointerEventPhase::End;
        // A cancelled touch stays traced until an end arrives for its id.
        case platform::TouchPhase::Moved:
        case platform::TouchPhase::Stationary:
        case platform::TouchPhase::Canceled:
            return TsPointerEventPhase::Hold;
    }
    // Reached only by a value outside the cases above; as a Hold it can neither start nor end a
    // trace.
    return TsPointerEventPhase::Hold;
}

TsPointerType typeOf(platform::TouchType type) {
    switch (type) {
        case platform::TouchType::Direct:
            return TsPointerType::Touch;
        case platform::TouchType::Stylus:
            return TsPointerType::Stylus;
        case platform::TouchType::Indirect:
            return TsPointerType::Others;
    }
    return TsPointerType::Unknown;
}

float distanceBetween(TsFloat2 a, TsFloat2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

}  // namespace

// Members are initialised in declaration order, and two of these read k_IsTouchSupported, so it
// must stay declared ahead of them.
TsInputPointerEngine::TsInputPointerEngine(TsContext& context)
    : k_IsTouchSupported(context.Platform().pointerInput.touchSupported()),
      k_IsTouchPressureSupported(k_IsTouchSupported &&
                                 context.Platform().pointerInput.touchPressureSupported()),
      k_EventNumMax(k_IsTouchSupported && context.Platform().pointerInput.multiTouchEnabled()
                        ? k_TouchEventNumMax
                        : static_cast<int>(k_IdMouseButton.size())),
      m_Context(context) {
    // Room set aside, not a cap: CollectEvents takes as many touches as the platform reports.
    const auto capacity = static_cast<std::size_t>(k_EventNumMax);
    m_PointerTraceDict.reserve(capacity);
    for (auto* list : {&m_PointerList, &m_PointerListBegin, &m_PointerListEnd, &m_PointerListHold}) {
        list->reserve(capacity);
    }
    for (auto* list : {&m_PointerTraceList, &m_PointerTraceListEnd, &m_PointerTraceListHold}) {
        list->reserve(capacity);
    }
    m_TapPointList.reserve(capacity);
}

// The index is a position in this frame's sorted events, not a pointer id. A negative or too large
// index overwrites the output with the null event.
bool TsInputPointerEngine::TryGetPointerEvent(int i, TsPointerEvent& e) const {
    if (i >= 0 && static_cast<std::size_t>(i) < m_PointerList.size()) {
        e = m_PointerList[static_cast<std::size_t>(i)];
        return true;
    }
    e = TsPointerEvent::Null;
    return false;
}

// Positions here can differ from those of TryGetPointerEvent, because an event of an unknown
// pointer has no trace. If event 0 is unknown and event 1 is not, event 1 belongs to trace 0.
bool TsInputPointerEngine::TryGetPointerTrace(int i, TsPointerTrace& trace) const {
    if (i >= 0 && static_cast<std::size_t>(i) < m_PointerTraceList.size()) {
        trace = m_PointerTraceList[static_cast<std::size_t>(i)];
        return true;
    }
    trace = TsPointerTrace{};
    return false;
}

int TsInputPointerEngine::GetPointerFrameCount(int i) const {
    TsPointerTrace trace;
    return TryGetPointerTrace(i, trace) ? trace.FrameCount : 0;
}

// Zero is also a real coordinate; use TryGetPointerEvent where a missing pointer must be told
// apart.
float TsInputPointerEngine::GetPointerX(int i) const {
    TsPointerEvent e;
    return TryGetPointerEvent(i, e) ? e.Point.x : 0.0f;
}

float TsInputPointerEngine::GetPointerY(int i) const {
    TsPointerEvent e;
    return TryGetPointerEvent(i, e) ? e.Point.y : 0.0f;
}

const TsPointerTrace* TsInputPointerEngine::FindTrace(int id) const {
    for (const auto& [key, trace] : m_PointerTraceDict) {
        if (key == id) return &trace;
    }
    return nullptr;
}

// The result points into the table's own storage, so it must not be used after a trace has been
// added or removed.
TsPointerTrace* TsInputPointerEngine::HeldTrace(int id) {
    for (auto& [key, trace] : m_PointerTraceDict) {
        if (key == id) return &trace;
    }
    return nullptr;
}

void TsInputPointerEngine::RemoveTrace(int id) {
    for (auto it = m_PointerTraceDict.begin(); it != m_PointerTraceDict.end(); ++it) {
        if (it->first == id) {
            m_PointerTraceDict.erase(it);
            // The erase has invalidated the iterator, so the loop must not go on. An id that is
            // not in the table is ignored.
            return;
        }
    }
}

TsPointerEvent TsInputPointerEngine::MakeEvent(const platform::Touch& touch) const {
    const TsTimeEngine& time = m_Context.Time();
    TsPointerEvent e;
    e.Id = touch.fingerId;
    // Converted from the unrounded position; only the screen point below snaps to whole pixels,
    // where 10.5 becomes 10 and 11.5 becomes 12.
    e.Point = m_Context.Graphics().ScreenToCanvasPoint({touch.x, touch.y});
    // Halves go to the even neighbour, the default rounding mode.
    e.PointScreen = {std::nearbyint(touch.x), std::nearbyint(touch.y)};
    e.Phase = phaseOf(touch.phase);
    e.Type = typeOf(touch.type);
    e.TiltX = touch.azimuthAngle * k_DegreesToRadians;
    e.TiltY = touch.altitudeAngle * k_DegreesToRadians;
    e.Pressure = touch.pressure;
    e.PressureMax = touch.maximumPossiblePressure;
    e.Frame = time.CurrentFrame();
    e.Time = time.TimeSinceStartup();
    return e;
}

TsPointerEvent TsInputPointerEngine::MakeMouseEvent(int button, TsFloat2 position,
                                                    TsPointerEventPhase phase) const {
    const TsTimeEngine& time = m_Context.Time();
    TsPointerEvent e;
    e.Id = k_IdMouseButton[static_cast<std::size_t>(button)];
    e.Point = m_Context.Graphics().ScreenToCanvasPoint(position);
    e.PointScreen = position;
    e.Phase = phase;
    e.Type = TsPointerType::Others;
    // A mouse button is reported at full pressure, 1 out of 1.
    e.Pressure = 1.0f;
    e.PressureMax = 1.0f;
    e.Frame = time.CurrentFrame();
    e.Time = time.TimeSinceStartup();
    return e;
}

void TsInputPointerEngine::CollectEvents() {
    const platform::PointerInput& input = m_Context.Platform().pointerInput;
    if (k_IsTouchSupported) {
        const std::size_t count = input.touchCount();
        for (std::size_t i = 0; i < count; ++i)
            m_PointerList.push_back(MakeEvent(input.touch(i)));
        // With touch supported the mouse is not read at all, so the two sources never mix in one
        // list.
        return;
    }
    const platform::MouseState mouse = input.mouse();
    const TsFloat2 position{mouse.x, mouse.y};
    for (std::size_t button = 0; button < k_IdMouseButton.size(); ++button) {
        // A button that has just come up may no longer be down, yet it still needs its End event.
        if (!mouse.down[button] && !mouse.released[button]) continue;
        TsPointerEventPhase phase = TsPointerEventPhase::Begin;
        // A release wins over the held state. A button pressed in frame 5 and released in frame 8
        // gives Begin, Hold, Hold, End.
        if (mouse.released[button]) {
            phase = TsPointerEventPhase::End;
        } else if (HeldTrace(k_IdMouseButton[button])) {
            phase = TsPointerEventPhase::Hold;
        }
        m_PointerList.push_back(MakeMouseEvent(static_cast<int>(button), position, phase));
    }
}

void TsInputPointerEngine::OnBeforeUpdate(const TsTimeStamp&) {
    // The first frame has no after-draw step: its lists give way to the second frame's here.
    ReleaseFrameLists();
    CollectEvents();
    // A frame without events leaves m_LastPointer as it was, and back() below needs a list that is
    // not empty.
    if (m_PointerList.empty()) return;

    // All events of a frame carry the same time, so a stable sort keeps the platform's order;
    // an insertion sort is stable and needs no buffer.
    for (std::size_t i = 1; i < m_PointerList.size(); ++i) {
        // Only a strictly smaller event moves forward; swapping equal ones would lose their order.
        for (std::size_t j = i; j > 0 && m_PointerList[j].CompareTo(m_PointerList[j - 1]) < 0; --j) {
            std::swap(m_PointerList[j], m_PointerList[j - 1]);
        }
    }
    m_LastPointer = m_PointerList.back();

    for (const TsPointerEvent& e : m_PointerList) {
        if (e.Phase == TsPointerEventPhase::Begin) {
            m_PointerListBegin.push_back(e);
            // A begin for a pointer still traced (after a cancelled touch whose end never came)
            // starts afresh.
            const TsPointerTrace trace = TsPointerTrace::Start(e);
            if (TsPointerTrace* old = HeldTrace(e.Id)) {
                *old = trace;
            } else {
                m_PointerTraceDict.emplace_back(e.Id, trace);
            }
            m_PointerTraceList.push_back(trace);
            continue;
        }

        const bool end = e.Phase == TsPointerEventPhase::End;
        (end ? m_PointerListEnd : m_PointerListHold).push_back(e);
        // The event is already in its phase list, so an unknown pointer shows up among the events
        // but adds no trace and no tap.
        TsPointerTrace* found = HeldTrace(e.Id);
        if (!found) {
            const std::string id = std::to_string(e.Id);
            m_Context.Platform().log.warning("[TsInputPointerEngine] " + id + " is unknown pointer. (" + id +
                                             ", " + NameOf(e.Phase) + ")");
            continue;
        }
        TsPointerTrace& t = *found;
        // Has to run before Current is replaced, since it adds the step from the previous point to
        // this one. The sum is the length of the path: 3 units right and 3 back make 6, not 0.
        t.Distance += distanceBetween(t.Current.Point, e.Point);
        t.Current = e;
        t.Duration = e.Time - t.Begin.Time;
        // Counts both ends, so a Begin in frame 20 with its End in frame 21 gives 2.
        t.FrameCount = e.Frame - t.Begin.Frame + 1;
        m_PointerTraceList.push_back(t);
        if (end) {
            m_PointerTraceListEnd.push_back(t);
            // The tap is placed where the pointer went down, not where it was lifted.
            if (m_TapSettings.IsTap(t)) m_TapPointList.push_back(t.Begin.Point);
            // Comes last because t refers to the table entry erased here; the lists hold their own
            // copies.
            RemoveTrace(e.Id);
        } else {
            m_PointerTraceListHold.push_back(t);
        }
    }
}

void TsInputPointerEngine::ReleaseFrameLists() {
    m_PointerList.clear();
    m_PointerListBegin.clear();
    m_PointerListEnd.clear();
    m_PointerListHold.clear();
    m_PointerTraceList.clear();
    m_PointerTraceListEnd.clear();
    m_PointerTraceListHold.clear();
    m_TapPointList.clear();
}

// Traces are left alone here, so a pointer still down is found again in the next frame.
void TsInputPointerEngine::OnAfterDraw() {
    ReleaseFrameLists();
}

void TsInputPointerEngine::Dispose() {
    ReleaseFrameLists();
    // Pointers still down lose their traces without an End event.
    m_PointerTraceDict.clear();
}

}  // namespace Tessel::Engine
