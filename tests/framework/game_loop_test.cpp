/*
 * Checks the order of work within a frame, the pacing between frames and the relay of host pause
 * and focus events. A recording game writes each call into a list, which the tests compare with
 * the expected sequence or clear to look at later frames alone. Enable runs the first frame
 * itself; each later one comes from a Resume call, and the returned Wait tells the host which one
 * to make next. A fake clock replaces real time, so pacing is judged by its recorded sleeps and
 * final time.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>

#include "framework/behaviour_base.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_game.h"

using Tessel::GameLoop;
using testing_support::FakePlatform;
using testing_support::RecordingGame;

namespace {

int countOf(const std::vector<std::string>& calls, const std::string& name) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

}  // namespace

TEST(GameLoop, FirstFrameInitialisesThenUpdatesAndDrawsOnce) {
    FakePlatform platform;
    RecordingGame game(platform.services);
    game.Create();
    EXPECT_EQ(game.Enable(), GameLoop::Wait::NextUpdate);
    // The entry is created in frame one but not stepped there, so no Entry.MoveNext appears among
    // the calls.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"InitGame", "Entry", "UpdateGame", "DrawGame"}));
    EXPECT_EQ(game.Proxy().Context().Time().CurrentFrame(), 1);
    EXPECT_TRUE(game.Proxy().Context().Graphics().IsInit());
    EXPECT_TRUE(game.Loop().EntryRunning());
    // Entry.MoveNext is listed here although no step was made, so a sample name does not prove
    // that its work ran.
    EXPECT_EQ(game.Loop().ProfilerSamples(),
              (std::vector<std::string>{"WaitForNextFrame", "Sleep", "BusyWait", "Tessel", "EngineUpdate",
                                        "UpdateGame", "Entry.MoveNext", "DrawGame"}));
}

TEST(GameLoop, DefaultEntryIsSteppedOnceOnTheSecondFrame) {
    FakePlatform platform;
    RecordingGame game(platform.services);
    game.entrySteps = 0;  // one step that reports the end
    game.Create();
    game.Enable();
    EXPECT_EQ(countOf(game.calls, "Entry.MoveNext"), 0);
    game.Loop().ResumeAtNextUpdate();
    EXPECT_EQ(countOf(game.calls, "Entry.MoveNext"), 1);
    EXPECT_FALSE(game.Loop().EntryRunning());
    // Further frames must leave an ended entry alone.
    for (int i = 0; i < 5; ++i)
        game.Loop().ResumeAtNextUpdate();
    EXPECT_EQ(countOf(game.calls, "Entry.MoveNext"), 1);
}

TEST(GameLoop, EntryRunsBetweenUpdateAndDrawUntilItEnds) {
    FakePlatform platform;
    RecordingGame game(platform.services);
    game.entrySteps = 2;
    game.Create();
    game.Enable();
    game.calls.clear();
    game.Loop().ResumeAtNextUpdate();
    EXPECT_EQ(game.calls, (std::vector<std::string>{"UpdateGame", "Entry.MoveNext", "DrawGame"}));
    for (int i = 0; i < 4; ++i)
        game.Loop().ResumeAtNextUpdate();
    // Two steps and a third call that reports the end make 3; the last two of these five frames
    // add nothing.
    EXPECT_EQ(countOf(game.calls, "Entry.MoveNext"), 3);
}

// Writes into a list owned by someone else. Given the game's own list, it shows how scene and game
// calls interleave, which two lists could not. The list must outlive the scene.
class LoggingScene : public Tessel::TsScene {
  public:
    std::vector<std::string>& log;
    explicit LoggingScene(std::vector<std::string>& target) : log(target) {}
    void EnterScene(const std::any&) override { log.push_back("EnterScene"); }
    void UpdateScene() override { log.push_back("UpdateScene"); }
    void DrawScene() override { log.push_back("DrawScene"); }
    void LeaveScene() override {
        log.push_back("LeaveScene");
        TsScene::LeaveScene();
    }
};

TEST(GameLoop, ScenesRunAroundTheGameAndFrameOneHasNoAfterDrawStep) {
    FakePlatform platform;
    RecordingGame game(platform.services);
    game.Create();
    LoggingScene scene(game.calls);
    // Both requests are made before any frame runs. They are stored, and the scene is entered
    // inside the first frame, after the entry is created and before the first update.
    game.Proxy().RequestSceneEnter(&scene, {});
    game.Proxy().RequestSceneLeave();

    game.Enable();
    // The leave is acted on in the after-draw step, which the first frame does not have.
    EXPECT_EQ(game.Proxy().CurrentScene(), &scene);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"InitGame", "Entry", "EnterScene", "UpdateScene",
                                                    "UpdateGame", "DrawScene", "DrawGame"}));
    game.calls.clear();
    // In frame two the scene still updates and draws ahead of the game, and the pending leave
    // comes last. The current scene is then null, before the local scene object goes out of scope.
    game.Loop().ResumeAtNextUpdate();
    EXPECT_EQ(game.calls,
              (std::vector<std::string>{"UpdateScene", "UpdateGame", "DrawScene", "DrawGame", "LeaveScene"}));
    EXPECT_EQ(game.Proxy().CurrentScene(), nullptr);
}

TEST(GameLoop, DisablingDisposesEveryEngineAndEndsTheLoop) {
    FakePlatform platform;
    RecordingGame game(platform.services);
    game.Create();
    game.Enable();
    game.Disable();
    // Disposed engines leave null slots in the array, so code that walks it after disposal must
    // expect null.
    for (auto* engine : game.Proxy().Context().EngineArray())
        EXPECT_EQ(engine, nullptr);
    game.calls.clear();
    // Finished tells the host to stop resuming; the game receives no call in this step.
    EXPECT_EQ(game.Loop().ResumeAtNextUpdate(), GameLoop::Wait::Finished);
    EXPECT_TRUE(game.calls.empty());
    game.Proxy().Context().Dispose();  // a second disposal is harmless
}

TEST(GameLoop, WithoutVSyncTheLoopWaitsForTheEndOfTheFrameAndPaces) {
    FakePlatform platform;
    // The final stretch before the target is a spin, which ends only if the clock moves on while
    // it is being read.
    platform.clock.ticksPerReading = 1;
    RecordingGame game(platform.services);
    game.Create();
    // Set before Enable because the first frame already picks its wait by this setting.
    game.Proxy().Context().Time().SetFrameInterval(1.0 / 60.0, false);
    EXPECT_EQ(game.Enable(), GameLoop::Wait::EndOfFrame);

    // Worked out before the resume, which moves the target on. One frame of 1/60 s is 166,667
    // ticks of 100 ns.
    const auto target = game.Loop().TargetFrameTime().plusTicks(166667);
    EXPECT_EQ(game.Loop().ResumeAtEndOfFrame(), GameLoop::Wait::NextUpdate);
    // 16.67 ms less the 1 ms kept for spinning is 15.67, cut to 15 whole milliseconds.
    EXPECT_EQ(platform.clock.sleeps, (std::vector<int>{15}));
    EXPECT_FALSE(platform.clock.current < target);
    EXPECT_EQ(game.Loop().ResumeAtNextUpdate(), GameLoop::Wait::EndOfFrame);
}

TEST(GameLoop, ALateFrameRestartsTheTargetFromNow) {
    FakePlatform platform;
    RecordingGame game(platform.services);
    game.Create();
    game.Proxy().Context().Time().SetFrameInterval(1.0 / 60.0, false);
    game.Enable();
    platform.clock.current = platform.clock.current.plusTicks(50 * 10'000 + 166667);  // 50 ms late
    // The target restarts at this moment instead of 50 ms in the past, so the following frames do
    // not rush to catch up.
    const auto now = platform.clock.current;
    game.Loop().ResumeAtEndOfFrame();
    EXPECT_TRUE(platform.clock.sleeps.empty());
    EXPECT_EQ(game.Loop().TargetFrameTime(), now);
}

TEST(GameLoop, AClockSetBackDoesNotFreezeTheGame) {
    FakePlatform platform;
    platform.clock.ticksPerReading = 1;
    RecordingGame game(platform.services);
    game.Create();
    game.Proxy().Context().Time().SetFrameInterval(1.0 / 60.0, false);
    game.Enable();
    // One hour back, at 10,000,000 ticks per second. Taken at face value, the time left would ask
    // for a sleep of about 3,600,000 ms; the sleep must stay within one frame.
    platform.clock.current = platform.clock.current.plusTicks(-3600LL * 10'000'000);
    game.Loop().ResumeAtEndOfFrame();
    ASSERT_EQ(platform.clock.sleeps.size(), 1u);
    EXPECT_LE(platform.clock.sleeps[0], 16);
}

// The time left is in milliseconds and goes negative once the target has passed; the other fields
// are the expected plan.
struct PacingCase {
    double remaining;
    int sleep;
    bool spin;
    bool late;
};

class PacingPlanTest : public ::testing::TestWithParam<PacingCase> {};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const PacingCase& d, std::ostream* os) {
    *os << d.remaining << " ms left";
}

TEST_P(PacingPlanTest, SleepsToAboutAMillisecondBeforeTheTargetThenSpins) {
    const PacingCase c = GetParam();
    const auto plan = GameLoop::PlanPacing(c.remaining);
    EXPECT_EQ(plan.sleepMilliseconds, c.sleep);
    EXPECT_EQ(plan.spin, c.spin);
    EXPECT_EQ(plan.late, c.late);
}

// 10.4 less 1 is 9.4, so it sleeps 9 and spins the rest. From 1.9 downward no whole millisecond is
// left to sleep. Exactly 0 is neither spun nor late.
INSTANTIATE_TEST_SUITE_P(Remaining, PacingPlanTest,
                         ::testing::Values(PacingCase{10.4, 9, true, false}, PacingCase{0.5, 0, true, false},
                                           PacingCase{1.0, 0, true, false}, PacingCase{1.9, 0, true, false},
                                           PacingCase{16.667, 15, true, false},
                                           PacingCase{0.0, 0, false, false},
                                           PacingCase{-50.0, 0, false, true}));

TEST(HostLifecycle, PauseAndResumeAreRelayedOncePerChange) {
    FakePlatform platform;
    RecordingGame game(platform.services);
    game.Create();
    game.Enable();
    game.calls.clear();
    game.OnApplicationPause(false);  // a resume without a pause
    game.OnApplicationPause(true);
    game.OnApplicationPause(true);
    EXPECT_TRUE(game.IsPause());
    game.OnApplicationPause(false);
    game.OnApplicationPause(false);
    EXPECT_EQ(game.calls, (std::vector<std::string>{"PauseGame", "ResumeGame"}));
}

TEST(HostLifecycle, FocusHandlersRunOnceAtTheNextFocusGain) {
    FakePlatform platform;
    RecordingGame game(platform.services);
    game.Create();
    std::vector<int> ran;
    game.AddOnFocusOnce([&] { ran.push_back(1); });
    const auto removed = game.AddOnFocusOnce([&] { ran.push_back(2); });
    game.AddOnFocusOnce([&] { ran.push_back(3); });
    // Takes the handle returned when the handler was added; the other two keep their order.
    game.RemoveOnFocusOnce(removed);
    game.OnApplicationFocus(false);
    EXPECT_TRUE(ran.empty());
    game.OnApplicationFocus(true);
    // The second gain finds no handlers left, which is why each number appears once.
    game.OnApplicationFocus(true);
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    // Losing focus alone does not count as a pause.
    EXPECT_FALSE(game.IsPause());
}
