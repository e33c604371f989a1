/*
 * Drives a hosted game one frame at a time with scripted touches and mouse states, and checks the
 * events, traces and taps it gets to see. The helpers place the input in the fake platform, run a
 * frame and return what was recorded in it as a PointerFrame. Platform y grows downwards while
 * canvas y grows upwards, so expected heights are mirrored. Frame numbers matter in many tests,
 * which therefore first run empty frames up to a known one.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <limits>

#include "tests/support/pointer_host.h"

using platform::Touch;
using platform::TouchPhase;
using Tessel::TsFloat2;
using Tessel::Engine::TsPointerEvent;
using Tessel::Engine::TsPointerEventPhase;
using Tessel::Engine::TsPointerType;
using Tessel::Engine::TsTapSettings;
using testing_support::PointerFrame;
using testing_support::PointerHost;

namespace {

// The two capability sets differ in touch and touchPressure; the touch flag decides whether the
// engine reads touches or mouse buttons as pointers.
constexpr platform::FramePointerInput::Capabilities k_Touch{
    .touch = true, .touchPressure = true, .multiTouch = true};
constexpr platform::FramePointerInput::Capabilities k_Mouse{
    .touch = false, .touchPressure = false, .multiTouch = true};

Touch touchAt(int id, float x, float y, TouchPhase phase) {
    Touch t;
    t.fingerId = id;
    t.x = x;
    t.y = y;
    t.phase = phase;
    return t;
}

/// Runs frames with no pointer until the next frame to run is `frame`.
void runUntil(PointerHost& host, int frame) {
    // Input left over from an earlier step would be delivered again in each frame run here, so
    // both sources are emptied first.
    host.platform.pointerInput.touches().clear();
    host.platform.pointerInput.mouseState() = {};
    // CurrentFrame is the last frame that ran. For a target of 10 the loop stops once it is 9, and
    // the caller's next runFrame is then frame 10. If that point is already passed, nothing runs.
    while (host.game().Proxy().Context().Time().CurrentFrame() + 1 < frame) {
        host.runFrame();
    }
}

// Replaces the whole touch list, so a finger left out of it is simply absent in that frame,
// without an end being reported. A negative time stands for the host's own clock step; zero or
// more is passed on as the time of the frame.
const PointerFrame& runWithTouches(PointerHost& host, std::vector<Touch> touches, double seconds = -1.0) {
    host.platform.pointerInput.touches() = std::move(touches);
    return seconds < 0.0 ? host.runFrame() : host.runFrame(seconds);
}

}  // namespace

TEST(PointerEngine, NoPointerGivesNothing) {
    PointerHost host(k_Touch);
    runUntil(host, 3);
    const PointerFrame& f = host.runFrame();
    EXPECT_TRUE(f.events.empty());
    EXPECT_TRUE(f.traces.empty());
    EXPECT_EQ(f.frameCount0, 0);
    EXPECT_EQ(f.x0, 0.0f);
    TsPointerEvent e;
    EXPECT_FALSE(host.engine().TryGetPointerEvent(0, e));
    // A failed lookup must leave the caller with an event whose Id is 0, the value of a fresh one.
    EXPECT_EQ(e.Id, 0);
}

// A finger down at frame 10 and up at frame 14, as the game sees it frame by frame.
TEST(PointerEngine, FrameCountOfATouchFromFrame10To14) {
    PointerHost host(k_Touch);
    runUntil(host, 10);

    struct Expected {
        TouchPhase reported;
        TsPointerEventPhase phase;
        int frameCount;
    };
    // Stationary, Moved and Canceled all reach the game as Hold, and only Ended gives End. The
    // count includes the first and the last frame, so frames 10 to 14 make 5.
    const Expected sequence[] = {{TouchPhase::Began, TsPointerEventPhase::Begin, 1},
                                 {TouchPhase::Stationary, TsPointerEventPhase::Hold, 2},
                                 {TouchPhase::Moved, TsPointerEventPhase::Hold, 3},
                                 {TouchPhase::Canceled, TsPointerEventPhase::Hold, 4},
                                 {TouchPhase::Ended, TsPointerEventPhase::End, 5}};
    int frame = 10;
    for (const Expected& step : sequence) {
        SCOPED_TRACE(frame);
        const PointerFrame& f = runWithTouches(host, {touchAt(4, 540, 960, step.reported)});
        ASSERT_EQ(f.frame, frame);
        ASSERT_EQ(f.events.size(), 1u);
        EXPECT_EQ(f.events[0].Phase, step.phase);
        EXPECT_EQ(f.events[0].Frame, frame);
        EXPECT_EQ(f.frameCount0, step.frameCount);
        // The trace is still listed in the frame of its End, so the game can read a finished press
        // there.
        ASSERT_EQ(f.traces.size(), 1u);
        EXPECT_EQ(f.traces[0].Begin.Frame, 10);
        EXPECT_EQ(f.tracesEnded.size(), step.phase == TsPointerEventPhase::End ? 1u : 0u);
        EXPECT_EQ(f.tracesHeld.size(), step.phase == TsPointerEventPhase::Hold ? 1u : 0u);
        ++frame;
    }
    // Once the End frame has run, the engine has dropped the trace and the id is free again.
    EXPECT_EQ(host.engine().FindTrace(4), nullptr);

    const PointerFrame& after = runWithTouches(host, {});
    EXPECT_EQ(after.frame, 15);
    EXPECT_EQ(after.frameCount0, 0);
    EXPECT_TRUE(after.events.empty());
    EXPECT_TRUE(after.traces.empty());
    // Between frames nothing is offered either: the lists live from before-update to after-draw.
    EXPECT_TRUE(host.engine().PointerList().empty());
}

// One press to replay: its length in time, its path and whether it should count as a tap. A case
// needs at least two positions, since the first is sent as the begin and the last as the end.
struct TapCase {
    const char* name;
    double pressSeconds;
    std::vector<float> xs;  // the canvas x of every frame from press to release; y stays
    bool tap;
};

class TapBounds : public ::testing::TestWithParam<TapCase> {};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const TapCase& d, std::ostream* os) {
    *os << d.name;
}

// Replays each path one position per frame and expects a tap only in the release frame, where
// length and distance are finally known.
TEST_P(TapBounds, ShortAndStillPressesAreTaps) {
    const TapCase& c = GetParam();
    PointerHost host(k_Touch);
    runUntil(host, 5);
    const double start = 1.0;
    for (std::size_t i = 0; i < c.xs.size(); ++i) {
        const bool first = i == 0;
        const bool last = i + 1 == c.xs.size();
        // Positions before the last are 10 ms apart and the release is put exactly at the press
        // length. For ExactlyAtBothBounds the times are 1.0, 1.01 and 1.125; 1.0 and 1.125 are
        // exact in binary, so rounding cannot push the press over the limit.
        const double t = last ? start + c.pressSeconds : start + 0.01 * static_cast<double>(i);
        const TouchPhase phase = first ? TouchPhase::Began : last ? TouchPhase::Ended : TouchPhase::Moved;
        const PointerFrame& f = runWithTouches(host, {touchAt(1, c.xs[i], 1000, phase)}, t);
        if (!last) {
            EXPECT_TRUE(f.taps.empty());
            continue;
        }
        if (c.tap) {
            ASSERT_EQ(f.taps.size(), 1u);
            EXPECT_FLOAT_EQ(f.taps[0].x, c.xs[0]);  // where the press began
            // Platform y 1000 on a canvas 1920 high is 1920 - 1000 = 920 from the bottom.
            EXPECT_FLOAT_EQ(f.taps[0].y, 920.0f);
        } else {
            EXPECT_TRUE(f.taps.empty()) << f.tracesEnded.at(0).ToString();
        }
    }
}

// Both limits, 25 units and 0.125 seconds, are inclusive. Distance is the length of the path and
// not the gap between its ends: 100 to 115 and back ends where it began but covers 30, so it is no
// tap.
INSTANTIATE_TEST_SUITE_P(PointerEngine, TapBounds,
                         ::testing::Values(TapCase{"ExactlyAtBothBounds", 0.125, {100, 110, 125}, true},
                                           TapCase{"TooLong", 0.15, {100, 100}, false},
                                           TapCase{"TooFar", 0.1, {100, 125.5f}, false},
                                           TapCase{"WandersAwayAndBack", 0.1, {100, 115, 100}, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// On a 1080 by 2340 screen the 1080 by 1920 canvas leaves margins of 210 above and below. Platform
// y 100.5 becomes 2340 - 100.5 - 210 = 2029.5, above the canvas; 2300 becomes -170, below it; and
// 1170 is the middle, 960. Such points are passed on as they are, not clamped or dropped.
TEST(PointerEngine, TouchInAMarginLiesOutsideTheCanvas) {
    PointerHost host(k_Touch, 1080, 2340);
    runUntil(host, 3);
    const PointerFrame& f = runWithTouches(
        host, {touchAt(1, 540.5f, 100.5f, TouchPhase::Began), touchAt(2, 541.5f, 2300, TouchPhase::Began),
               touchAt(3, 540, 1170, TouchPhase::Began)});
    ASSERT_EQ(f.events.size(), 3u);
    EXPECT_GT(f.events[0].Point.y, 1920.0f);
    EXPECT_LT(f.events[1].Point.y, 0.0f);
    EXPECT_NEAR(f.events[2].Point.x, 540.0f, 0.01f);
    EXPECT_NEAR(f.events[2].Point.y, 960.0f, 0.01f);
    // The screen point is rounded to whole pixels, halves to the even one; the canvas point is not.
    EXPECT_EQ(f.events[0].PointScreen, (TsFloat2{540, 100}));
    // 541.5 goes up to 542 while 540.5 above went down to 540, which tells rounding to even from
    // always rounding halves up or down. The screen point also keeps the platform's downward y.
    EXPECT_EQ(f.events[1].PointScreen, (TsFloat2{542, 2300}));
    EXPECT_NEAR(f.events[0].Point.x, 540.5f, 0.01f);
    // Events of one frame keep the platform's order.
    EXPECT_EQ(f.events[0].Id, 1);
    EXPECT_EQ(f.events[2].Id, 3);
    EXPECT_EQ(host.engine().LastPointer().Id, 3);
}

// A repeated begin must replace the old trace without a warning. Were the old one continued, the
// count would be 3, the begin frame 5, and the jump from 100 to 400 would be added to the
// distance.
TEST(PointerEngine, ABeginForAStillTracedPointerStartsAFreshTrace) {
    PointerHost host(k_Touch);
    runUntil(host, 5);
    runWithTouches(host, {touchAt(3, 100, 100, TouchPhase::Began)});
    runWithTouches(host, {touchAt(3, 100, 100, TouchPhase::Canceled)});
    // The cancelled touch's end never came; the same id goes down again.
    const PointerFrame& again = runWithTouches(host, {touchAt(3, 400, 400, TouchPhase::Began)});
    ASSERT_EQ(again.traces.size(), 1u);
    EXPECT_EQ(again.traces[0].FrameCount, 1);
    EXPECT_EQ(again.traces[0].Begin.Frame, 7);
    EXPECT_EQ(again.traces[0].Distance, 0.0f);
    const PointerFrame& held = runWithTouches(host, {touchAt(3, 400, 400, TouchPhase::Stationary)});
    EXPECT_EQ(held.frameCount0, 2);
    EXPECT_TRUE(host.platform.log.lines.empty());
}

TEST(PointerEngine, AnUnknownPointerIsReportedAndNotTraced) {
    PointerHost host(k_Touch);
    runUntil(host, 5);
    const PointerFrame& f = runWithTouches(host, {touchAt(7, 200, 1720, TouchPhase::Moved)});
    ASSERT_EQ(host.platform.log.lines.size(), 1u);
    // The platform reported Moved, but the warning shows the engine's own phase, to which it was
    // already converted.
    EXPECT_EQ(host.platform.log.lines[0], "warning: [TsInputPointerEngine] 7 is unknown pointer. (7, Hold)");
    // The event is still offered, but without a trace the game sees no press.
    ASSERT_EQ(f.events.size(), 1u);
    EXPECT_TRUE(f.traces.empty());
    EXPECT_EQ(f.frameCount0, 0);
    // The first pointer's position is filled in from the event even though its frame count is 0,
    // so a position alone does not mean that a press is under way.
    EXPECT_NEAR(f.x0, 200.0f, 0.01f);
    EXPECT_NEAR(f.y0, 200.0f, 0.01f);

    runWithTouches(host, {touchAt(7, 200, 1720, TouchPhase::Ended)});
    EXPECT_EQ(host.platform.log.lines.back(),
              "warning: [TsInputPointerEngine] 7 is unknown pointer. (7, End)");
}

// A pointer's id is the button's index plus one. The mouse engine offers three events at most, and
// each button has its own begin, hold and end although they share one position.
TEST(PointerEngine, MouseButtonsArePointersOneToThree) {
    PointerHost host(k_Mouse);
    EXPECT_FALSE(host.engine().k_IsTouchSupported);
    EXPECT_EQ(host.engine().k_EventNumMax, 3);
    runUntil(host, 5);
    platform::MouseState& mouse = host.platform.pointerInput.mouseState();
    mouse.x = 100.25f;
    mouse.y = 1820;
    // Buttons 0 and 1 go down in the same frame, which gives two events in button order.
    mouse.down = {true, true, false};
    const PointerFrame& first = host.runFrame();
    ASSERT_EQ(first.events.size(), 2u);
    EXPECT_EQ(first.events[0].Id, 1);
    EXPECT_EQ(first.events[1].Id, 2);
    EXPECT_EQ(first.events[1].Phase, TsPointerEventPhase::Begin);
    EXPECT_EQ(first.events[1].Type, TsPointerType::Others);
    EXPECT_EQ(first.events[1].Pressure, 1.0f);
    EXPECT_EQ(first.events[1].PointScreen, (TsFloat2{100.25f, 1820}));  // not rounded
    EXPECT_NEAR(first.y0, 100.0f, 0.01f);

    // Button 0 stays down and becomes Hold. Button 1 is no longer down but marked as released,
    // which makes it End with its trace still available in this frame.
    mouse.down = {true, false, false};
    mouse.released = {false, true, false};
    const PointerFrame& second = host.runFrame();
    ASSERT_EQ(second.events.size(), 2u);
    EXPECT_EQ(second.events[0].Phase, TsPointerEventPhase::Hold);
    EXPECT_EQ(second.events[1].Phase, TsPointerEventPhase::End);
    EXPECT_EQ(second.tracesEnded.at(0).Current.Id, 2);
    EXPECT_EQ(second.frameCount0, 2);
}

TEST(PointerRecords, EqualityOrderAndTextForms) {
    TsPointerEvent a;
    a.Id = 2;
    a.Phase = TsPointerEventPhase::Begin;
    a.Point = {540.0f, 960.46f};
    a.PointScreen = {540, 1170};
    a.Frame = 12;
    a.Time = 0.2f;
    EXPECT_EQ(a.ToString(), "TsPointerEvent: { x: 540.0, y: 960.5, frame: 12, phase: Begin }");

    // Frame, canvas point and pressure do not take part; time and screen point almost so.
    TsPointerEvent b = a;
    // These fields are changed widely because they must not count. Time moves by the smallest
    // possible float step, which the comparison tolerates, and the hash must agree as well, since
    // equal events need equal hashes. Phase does count, as the next change shows.
    b.Frame = 99;
    b.Point = {0, 0};
    b.Pressure = 0.5f;
    b.Time = std::nextafter(a.Time, 1.0f);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    b.Phase = TsPointerEventPhase::Hold;
    EXPECT_FALSE(a == b);

    // All other fields are equal, so time alone decides the order: not-a-number sorts before a
    // number and is equal to itself, which keeps the order consistent where plain float comparison
    // would not.
    TsPointerEvent nan = a;
    nan.Time = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(nan.CompareTo(a), -1);
    EXPECT_EQ(a.CompareTo(nan), 1);
    EXPECT_EQ(nan.CompareTo(nan), 0);
    EXPECT_TRUE(TsPointerEvent::Null == TsPointerEvent{});

    EXPECT_EQ(TsTapSettings::Default.ToString(), "TsTapSettings: { MaxDistance: 25, MaxDuration: 0.125 }");
    EXPECT_EQ(TsTapSettings::Default, TsTapSettings(25.0f, 0.125f));
    EXPECT_FALSE(TsTapSettings::Default == TsTapSettings(25.0f, 0.25f));
}
