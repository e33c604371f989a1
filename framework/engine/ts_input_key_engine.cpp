/*
 * Turns the platform's key state into per-frame events and longer-lived traces. Each update
 * empties the frame's lists, moves the keys already in the trace table on to Hold or Up, adds
 * fresh presses as Down, and then copies out the traces that remain. This order gives a key at
 * most one event per frame, because the step for new keys skips those the first step has reported.
 * The trace table carries over between frames and is what links a key's Down to its later events.
 */
#include "framework/engine/ts_input_key_engine.h"

#include <algorithm>

#include "framework/ts_context.h"

namespace Tessel::Engine {

TsInputKeyEngine::TsInputKeyEngine(TsContext& context)
    : k_IsScreenKeyboardSupported(context.Platform().keyInput.screenKeyboardSupported()), m_Context(context) {
    // This is a starting size, not a limit: with an eleventh key the lists simply grow.
    constexpr auto capacity = static_cast<std::size_t>(k_EventNumMax);
    m_KeyCodeToKeyEventIndex.reserve(capacity);
    for (auto* list :
         {&m_KeyEventList, &m_KeyEventListOnlyDown, &m_KeyEventListOnlyHold, &m_KeyEventListOnlyUp})
        list->reserve(capacity);
    for (auto* list : {&m_KeyTraceArray, &m_KeyTraceListOnlyHold, &m_KeyTraceListOnlyUp})
        list->reserve(capacity);
    m_KeyTraceDict.reserve(capacity);
    m_KeyTraceSnapshot.reserve(capacity);
}

bool TsInputKeyEngine::OpenScreenKeyboard() {
    if (!m_ScreenKeyboard) m_ScreenKeyboard = m_Context.Platform().keyInput.openScreenKeyboard();
    return m_ScreenKeyboard != nullptr;
}

int TsInputKeyEngine::KeyEventIndex(TsKeyCode key) const {
    for (const auto& [code, index] : m_KeyCodeToKeyEventIndex) {
        if (code == key) return index;
    }
    return -1;
}

const TsKeyTrace* TsInputKeyEngine::FindTrace(TsKeyCode key) const {
    for (const auto& [code, trace] : m_KeyTraceDict) {
        if (code == key) return &trace;
    }
    return nullptr;
}

void TsInputKeyEngine::AddEvent(const TsKeyEvent& e, std::vector<TsKeyEvent>& phaseList) {
    // The index is taken before the push, so it is the position the event is about to get. With
    // the two steps swapped it would point one past the event.
    m_KeyCodeToKeyEventIndex.emplace_back(e.KeyCode, static_cast<int>(m_KeyEventList.size()));
    m_KeyEventList.push_back(e);
    phaseList.push_back(e);
}

void TsInputKeyEngine::FollowKeysAlreadyDown(int frame, float time) {
    if (m_KeyTraceDict.empty()) return;
    const platform::KeyInput& input = m_Context.Platform().keyInput;
    m_KeyTraceSnapshot.assign(m_KeyTraceDict.begin(), m_KeyTraceDict.end());
    // The table is rebuilt from the snapshot, so a released key leaves it by not being put back.
    m_KeyTraceDict.clear();
    for (auto [key, t] : m_KeyTraceSnapshot) {
        const bool held = input.keyHeld(key);
        if (!held && !input.keyReleased(key)) {
            // The release went unseen, for instance while the application was out of focus.
            m_Context.Platform().log.warning("[TsInputKeyEngine] dropped keyup event: " + NameOf(key) + ".");
        }
        // A key whose release went unseen also gets an Up here, so its trace ends instead of
        // staying in the table.
        const TsKeyEvent e(key, held ? TsKeyEventPhase::Hold : TsKeyEventPhase::Up, frame, time);
        AddEvent(e, held ? m_KeyEventListOnlyHold : m_KeyEventListOnlyUp);
        t.Current = e;
        t.Duration = e.Time - t.Begin.Time;
        // Both the first and the current frame count: a key that went down in frame 10 has a count
        // of 3 in frame 12.
        t.FrameCount = e.Frame - t.Begin.Frame + 1;
        if (held) {
            // Kept keys stay in the order they went down.
            m_KeyTraceDict.emplace_back(key, t);
            m_KeyTraceListOnlyHold.push_back(t);
        } else {
            m_KeyTraceListOnlyUp.push_back(t);
        }
    }
}

void TsInputKeyEngine::AddNewKeys(int frame, float time) {
    const platform::KeyInput& input = m_Context.Platform().keyInput;
    // Spares the walk over the whole key table in frames without a new press.
    if (!input.anyKeyPressed()) return;
    for (const auto& [key, name] : k_KeyCodeArray) {
        if (!input.keyPressed(key)) continue;
        // A key already followed this frame keeps its hold or release.
        if (KeyEventIndex(key) >= 0) continue;
        const TsKeyEvent e(key, TsKeyEventPhase::Down, frame, time);
        AddEvent(e, m_KeyEventListOnlyDown);
        if (!FindTrace(key)) m_KeyTraceDict.emplace_back(key, TsKeyTrace::Start(e));
    }
}

void TsInputKeyEngine::CloseFinishedScreenKeyboard() {
    // Forgetting the finished keyboard is what lets OpenScreenKeyboard open one again; while the
    // pointer is set, it reports success without asking the platform.
    if (m_ScreenKeyboard && !m_ScreenKeyboard->visible()) {
        m_ScreenKeyboard->deactivate();
        m_ScreenKeyboard = nullptr;
    }
}

void TsInputKeyEngine::OnBeforeUpdate(const TsTimeStamp&) {
    // The first frame has no after-draw step: its lists give way to the second frame's here.
    ReleaseFrameLists();
    const TsTimeEngine& timeEngine = m_Context.Time();
    const int frame = timeEngine.CurrentFrame();
    const float time = timeEngine.TimeSinceStartup();
    FollowKeysAlreadyDown(frame, time);
    AddNewKeys(frame, time);
    for (const auto& [key, trace] : m_KeyTraceDict)
        m_KeyTraceArray.push_back(trace);
    CloseFinishedScreenKeyboard();
}

void TsInputKeyEngine::ReleaseFrameLists() {
    m_KeyCodeToKeyEventIndex.clear();
    m_KeyEventList.clear();
    m_KeyEventListOnlyDown.clear();
    m_KeyEventListOnlyHold.clear();
    m_KeyEventListOnlyUp.clear();
    m_KeyTraceArray.clear();
    m_KeyTraceListOnlyHold.clear();
    m_KeyTraceListOnlyUp.clear();
}

void TsInputKeyEngine::OnAfterDraw() {
    ReleaseFrameLists();
}

void TsInputKeyEngine::Dispose() {
    m_ScreenKeyboard = nullptr;
    ReleaseFrameLists();
    // Keys still down at this point get no Up event; their traces just vanish.
    m_KeyTraceDict.clear();
}

}  // namespace Tessel::Engine
