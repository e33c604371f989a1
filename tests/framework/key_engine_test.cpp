/*
 * Feeds made-up key reports to the key engine frame by frame and checks the events and traces it
 * builds from them. An event says what a key did in this frame, while a trace follows the key from
 * its press to its release. KeyFrames does the driving: begin fills the fake platform's lists and
 * runs the engine, finish ends the frame and empties the engine's lists. Results must be read
 * between the two, and frame numbers count from 1 for each new KeyFrames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/device_host.h"

using platform::KeyCode;
using Tessel::Engine::TsInputKeyEngine;
using Tessel::Engine::TsKeyEvent;
using Tessel::Engine::TsKeyEventPhase;
using testing_support::DeviceHost;

namespace {

/// What the platform reports for one key in one frame.
enum class Report { Nothing, Pressed, Held, Released, ReleaseMissed };

// Owns the host, so each object starts with no keys down, an empty log and its own frame count.
class KeyFrames {
  public:
    TsInputKeyEngine& engine() { return host.context().InputKey(); }

    /// Runs the next frame with the keys reported as given; the engine's lists stay readable
    /// until `finish`.
    void begin(std::initializer_list<std::pair<KeyCode, Report>> reports) {
        platform::FrameKeyInput& frame = host.keys.frame;
        // The fake keeps its lists from frame to frame, so a key left over from the last one would
        // be reported again.
        frame.clear();
        for (const auto& [key, report] : reports) {
            // A key going down is listed as pressed and also as held, while a released key is in
            // neither. Nothing and ReleaseMissed add no entry at all: a missed release shows
            // itself just by the key being absent from the held list.
            if (report == Report::Pressed) frame.pressed().push_back(key);
            if (report == Report::Pressed || report == Report::Held) frame.held().push_back(key);
            if (report == Report::Released) frame.released().push_back(key);
        }
        host.beginFrame(engine());
    }
    // Skipping this between two frames would leave out the step that empties the engine's lists.
    void finish() { engine().OnAfterDraw(); }

    // Text holds key, frame and phase, so one comparison checks the content and the order of all
    // events.
    std::vector<std::string> eventList() {
        std::vector<std::string> texts;
        for (const TsKeyEvent& e : engine().KeyEventList())
            texts.push_back(e.ToString());
        return texts;
    }

    DeviceHost host;
};

}  // namespace

TEST(KeyEngine, NoKeyGivesNothing) {
    KeyFrames frames;
    for (int i = 0; i < 3; ++i) {
        frames.begin({});
        EXPECT_TRUE(frames.engine().KeyEventList().empty());
        EXPECT_TRUE(frames.engine().KeyTraceArray().empty());
        frames.finish();
    }
    // Idle frames must not produce warnings either.
    EXPECT_TRUE(frames.host.platform.log.lines.empty());
}

// A key pressed at frame 3 and released at frame 6, frame by frame.
TEST(KeyEngine, AKeyFromDownThroughHoldToUp) {
    KeyFrames frames;
    // Two idle frames use up numbers 1 and 2, so that the press falls on frame 3.
    frames.begin({});
    frames.finish();
    frames.begin({});
    frames.finish();

    struct Step {
        Report report;
        TsKeyEventPhase phase;
        int frameCount;
        bool traced;  // still in the trace table after the step
    };
    // The frame count includes both the press and the release: frames 3, 4, 5 and 6 make 4.
    const Step steps[] = {{Report::Pressed, TsKeyEventPhase::Down, 1, true},
                          {Report::Held, TsKeyEventPhase::Hold, 2, true},
                          {Report::Held, TsKeyEventPhase::Hold, 3, true},
                          {Report::Released, TsKeyEventPhase::Up, 4, false}};
    int frame = 3;
    for (const Step& step : steps) {
        SCOPED_TRACE(frame);
        frames.begin({{KeyCode::Space, step.report}});
        TsInputKeyEngine& engine = frames.engine();
        ASSERT_EQ(engine.KeyEventList().size(), 1u);
        const TsKeyEvent& e = engine.KeyEventList()[0];
        EXPECT_EQ(e.Phase, step.phase);
        EXPECT_EQ(e.Frame, frame);
        EXPECT_EQ(e.Time, frames.host.context().Time().TimeSinceStartup());
        // Each event belongs to exactly one phase list, so the other two must be empty in the same
        // frame.
        EXPECT_EQ(engine.KeyEventListOnlyDown().size(), step.phase == TsKeyEventPhase::Down ? 1u : 0u);
        EXPECT_EQ(engine.KeyEventListOnlyHold().size(), step.phase == TsKeyEventPhase::Hold ? 1u : 0u);
        EXPECT_EQ(engine.KeyEventListOnlyUp().size(), step.phase == TsKeyEventPhase::Up ? 1u : 0u);

        // On release the trace has already left the main table and can be read just from the list
        // of released keys, so the list to look in depends on the phase.
        const auto& traces = step.phase == TsKeyEventPhase::Up     ? engine.KeyTraceListOnlyUp()
                             : step.phase == TsKeyEventPhase::Hold ? engine.KeyTraceListOnlyHold()
                                                                   : engine.KeyTraceArray();
        ASSERT_EQ(traces.size(), 1u);
        EXPECT_EQ(traces[0].FrameCount, step.frameCount);
        EXPECT_EQ(traces[0].Begin.Frame, 3);
        // Duration counts the gaps between frames, not the frames: at frame 6 it is 3/60 = 0.05 s,
        // although the frame count is 4.
        EXPECT_NEAR(traces[0].Duration, (frame - 3) / 60.0, 1e-6);
        EXPECT_EQ(engine.FindTrace(KeyCode::Space) != nullptr, step.traced);
        EXPECT_EQ(engine.KeyTraceArray().size(), step.traced ? 1u : 0u);
        frames.finish();
        ++frame;
    }
    // After the release the key is forgotten, so the following frame has no event for it.
    frames.begin({});
    EXPECT_TRUE(frames.engine().KeyEventList().empty());
    EXPECT_TRUE(frames.host.platform.log.lines.empty());
}

// A release the platform never reported (the window was out of focus) still ends the key, with
// a warning; a reported one ends it quietly.
TEST(KeyEngine, AMissedReleaseEndsTheKeyWithAWarning) {
    struct Case {
        Report release;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {Report::Released, {}},
        {Report::ReleaseMissed, {"warning: [TsInputKeyEngine] dropped keyup event: A."}},
    };
    for (const Case& c : cases) {
        // A new object for each case puts the press at frame 1 and the release at frame 2, and
        // keeps one case's warning out of the other's log.
        KeyFrames frames;
        frames.begin({{KeyCode::A, Report::Pressed}});
        frames.finish();
        frames.begin({{KeyCode::A, c.release}});
        // Both ways of ending give the same event and trace; the log is the sole difference.
        EXPECT_EQ(frames.eventList(),
                  (std::vector<std::string>{"TsKeyEvent: { key: A, frame: 2, phase: Up }"}));
        EXPECT_EQ(frames.engine().KeyTraceListOnlyUp().at(0).FrameCount, 2);
        EXPECT_EQ(frames.engine().FindTrace(KeyCode::A), nullptr);
        EXPECT_EQ(frames.host.platform.log.lines, c.log);
    }
}

// Keys already down come first, in the order they went down; then the new ones in key order.
TEST(KeyEngine, EventOrderAndTheIndexOfEachKey) {
    KeyFrames frames;
    frames.begin({{KeyCode::Z, Report::Pressed}});
    frames.finish();
    frames.begin(
        {{KeyCode::Z, Report::Held}, {KeyCode::Space, Report::Pressed}, {KeyCode::A, Report::Pressed}});
    frames.finish();
    // Reported in mixed order on purpose: the events below follow the order in which the keys went
    // down, not the order of this list.
    frames.begin({{KeyCode::A, Report::Held},
                  {KeyCode::Z, Report::Released},
                  {KeyCode::Space, Report::Held},
                  {KeyCode::Return, Report::Pressed}});
    EXPECT_EQ(frames.eventList(),
              (std::vector<std::string>{"TsKeyEvent: { key: Z, frame: 3, phase: Up }",
                                        "TsKeyEvent: { key: Space, frame: 3, phase: Hold }",
                                        "TsKeyEvent: { key: A, frame: 3, phase: Hold }",
                                        "TsKeyEvent: { key: Return, frame: 3, phase: Down }"}));
    // The index counts from 0 within this frame's events, where A comes third; a key without an
    // event gives -1.
    EXPECT_EQ(frames.engine().KeyEventIndex(KeyCode::A), 2);
    EXPECT_EQ(frames.engine().KeyEventIndex(KeyCode::B), -1);
    std::vector<KeyCode> down;
    // Z was released in this frame, so it has an event but no longer a place in the trace table.
    // The others close up and keep their order.
    for (const auto& trace : frames.engine().KeyTraceArray())
        down.push_back(trace.Begin.KeyCode);
    EXPECT_EQ(down, (std::vector<KeyCode>{KeyCode::Space, KeyCode::A, KeyCode::Return}));
}

// A key released and pressed again within one frame: its release counts, the new press is lost
// until the key goes down again.
TEST(KeyEngine, APressInTheFrameOfTheReleaseIsSkipped) {
    KeyFrames frames;
    frames.begin({{KeyCode::X, Report::Pressed}});
    frames.finish();
    platform::FrameKeyInput& input = frames.host.keys.frame;
    input.clear();
    input.released().push_back(KeyCode::X);
    input.pressed().push_back(KeyCode::X);
    input.held().push_back(KeyCode::X);
    frames.host.beginFrame(frames.engine());
    EXPECT_EQ(frames.eventList(),
              (std::vector<std::string>{"TsKeyEvent: { key: X, frame: 2, phase: Hold }"}));
}

TEST(KeyEngine, ListsLiveFromBeforeUpdateToAfterDrawAndDisposeForgetsHeldKeys) {
    KeyFrames frames;
    frames.begin({{KeyCode::F1, Report::Pressed}});
    frames.finish();
    // Finishing the frame empties the lists, but the key is still down: FindTrace looks at state
    // kept between frames, which the next frame needs to recognise a hold. Dispose clears that
    // state too.
    EXPECT_TRUE(frames.engine().KeyEventList().empty());
    EXPECT_TRUE(frames.engine().KeyTraceArray().empty());
    EXPECT_NE(frames.engine().FindTrace(KeyCode::F1), nullptr);
    frames.engine().Dispose();
    EXPECT_EQ(frames.engine().FindTrace(KeyCode::F1), nullptr);
}

TEST(KeyEngine, AFinishedScreenKeyboardIsTakenDown) {
    KeyFrames frames;
    // The result tells whether a keyboard was opened, so a platform without one gives false and
    // not a failure.
    EXPECT_FALSE(frames.engine().OpenScreenKeyboard());  // none on this platform yet
    frames.host.keys.hasScreenKeyboard = true;
    ASSERT_TRUE(frames.engine().OpenScreenKeyboard());
    frames.begin({});
    EXPECT_TRUE(frames.engine().ScreenKeyboardOpen());
    EXPECT_EQ(frames.host.keys.keyboard.deactivations, 0);
    frames.finish();
    // Stands for the user closing the keyboard; the engine notices it when the next frame begins.
    frames.host.keys.keyboard.shown = false;
    frames.begin({});
    EXPECT_FALSE(frames.engine().ScreenKeyboardOpen());
    frames.finish();
    frames.begin({});
    // Checked one frame later, so the keyboard must have been taken down by then, and not once per
    // frame.
    EXPECT_EQ(frames.host.keys.keyboard.deactivations, 1);
}

TEST(KeyEvent, TextEqualityAndOrder) {
    struct Case {
        TsKeyEvent event;
        const char* text;
    };
    // The last case uses a number with no key name, which is then printed as the number itself.
    const Case cases[] = {
        {{KeyCode::Space, TsKeyEventPhase::Down, 7, 0.1f},
         "TsKeyEvent: { key: Space, frame: 7, phase: Down }"},
        {{KeyCode::Keypad5, TsKeyEventPhase::Hold, 12, 0.2f},
         "TsKeyEvent: { key: Keypad5, frame: 12, phase: Hold }"},
        {{static_cast<KeyCode>(9999), TsKeyEventPhase::Up, 0, 0.0f},
         "TsKeyEvent: { key: 9999, frame: 0, phase: Up }"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.event.ToString(), c.text);

    const TsKeyEvent a(KeyCode::A, TsKeyEventPhase::Down, 3, 0.05f);
    const TsKeyEvent sameButLater(KeyCode::A, TsKeyEventPhase::Down, 3, 0.5f);
    EXPECT_EQ(a, sameButLater);  // the time does not count
    EXPECT_EQ(a.Hash(), sameButLater.Hash());
    EXPECT_NE(a, TsKeyEvent(KeyCode::A, TsKeyEventPhase::Hold, 3, 0.05f));
    EXPECT_NE(a, TsKeyEvent(KeyCode::A, TsKeyEventPhase::Down, 4, 0.05f));
    // Order does look at the time, unlike equality, so two events can be equal and still have one
    // sorted before the other. A sorted set would keep both of these, a hashed one a single event.
    EXPECT_TRUE(a < sameButLater);
    // The null event has no key and frame 0, a frame number the engine's own events do not use in
    // these tests.
    EXPECT_EQ(TsKeyEvent::Null.KeyCode, KeyCode::None);
    EXPECT_EQ(TsKeyEvent::Null.Frame, 0);
}
