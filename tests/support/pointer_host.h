#pragma once

#include <vector>

#include "framework/behaviour_base.h"
#include "framework/game_loop.h"
#include "framework/ts_proxy.h"
#include "tests/support/fake_platform.h"

namespace testing_support {

/// What the pointer engine offered the game during one frame's update.
struct PointerFrame {
    int frame = 0;
    std::vector<Tessel::Engine::TsPointerEvent> events;
    std::vector<Tessel::Engine::TsPointerTrace> traces;
    std::vector<Tessel::Engine::TsPointerTrace> tracesEnded;
    std::vector<Tessel::Engine::TsPointerTrace> tracesHeld;
    std::vector<Tessel::TsFloat2> taps;
    int frameCount0 = 0;
    float x0 = 0.0f;
    float y0 = 0.0f;
};

/// A host on a fake platform whose game notes, every frame, what the pointer engine offers. The
/// canvas is 1080 x 1920 from the first frame's update on; frame n runs at n/60 s after startup
/// unless the test sets the time.
class PointerHost {
  public:
    explicit PointerHost(platform::FramePointerInput::Capabilities capabilities, int screenWidth = 1080,
                         int screenHeight = 1920)
        : m_Game(platform.services) {
        platform.pointerInput = platform::FramePointerInput(capabilities);
        platform.display.width = screenWidth;
        platform.display.height = screenHeight;
        m_Game.Create();
    }

    /// Runs the next frame at `seconds` after startup and returns what its update saw.
    const PointerFrame& runFrame(double seconds) {
        platform.clock.current = platform::TimeStamp{}.plusTicks(
            static_cast<std::int64_t>(seconds * platform::TimeStamp::k_TicksPerSecond));
        if (m_Game.Enabled()) {
            m_Game.Loop().ResumeAtNextUpdate();
        } else {
            m_Game.Enable();
        }
        return m_Game.seen;
    }
    const PointerFrame& runFrame() { return runFrame((m_Game.seen.frame + 1) / 60.0); }

    Tessel::Engine::TsInputPointerEngine& engine() { return m_Game.Proxy().Context().InputPointer(); }
    Tessel::Engine::TsGraphicsEngine& graphics() { return m_Game.Proxy().Context().Graphics(); }
    Tessel::BehaviourBase& game() { return m_Game; }

    FakePlatform platform;

  private:
    class NotingGame final : public Tessel::GameBase {
      public:
        using GameBase::GameBase;
        PointerFrame seen;

      protected:
        void InitGame() override { ts().ChangeCanvasSize(1080, 1920); }
        void UpdateGame() override {
            auto& engine = Proxy().Context().InputPointer();
            seen.frame = Proxy().Context().Time().CurrentFrame();
            seen.events = engine.PointerList();
            seen.traces = engine.PointerTraceList();
            seen.tracesEnded = engine.PointerTraceListEnd();
            seen.tracesHeld = engine.PointerTraceListHold();
            seen.taps = engine.TapPointList();
            seen.frameCount0 = ts().GetPointerFrameCount(0);
            seen.x0 = ts().GetPointerX(0);
            seen.y0 = ts().GetPointerY(0);
        }
    };

    NotingGame m_Game;
};

}  // namespace testing_support
