/*
 * Gives engine tests a real game object whose input devices are plain structs the test writes to.
 * The services of a FakePlatform are the starting point; a builder puts the fake keys,
 * accelerometer, location and cameras on top, and the recording game is constructed from the
 * result. A test sets fields on the fakes, calls `beginFrame` to step the time engine and the
 * engine under test, then checks the engine or the counters and logs the fakes have kept.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/ts_proxy.h"
#include "platform/input/frame_key_input.h"
#include "platform/services_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_game.h"

namespace testing_support {

/// An on-screen keyboard whose visibility the test sets.
struct FakeScreenKeyboard final : platform::ScreenKeyboard {
    bool shown = true;
    int deactivations = 0;
    bool visible() const override { return shown; }
    void deactivate() override { ++deactivations; }
};

/// Keys set by hand, optionally with an on-screen keyboard.
struct FakeKeyInput final : platform::KeyInput {
    // The key queries below only forward to this object, so a test presses and releases keys
    // through it.
    platform::FrameKeyInput frame;
    FakeScreenKeyboard keyboard;
    bool hasScreenKeyboard = false;
    bool screenKeyboardSupported() const override { return hasScreenKeyboard; }
    bool anyKeyPressed() const override { return frame.anyKeyPressed(); }
    bool keyPressed(platform::KeyCode key) const override { return frame.keyPressed(key); }
    bool keyHeld(platform::KeyCode key) const override { return frame.keyHeld(key); }
    bool keyReleased(platform::KeyCode key) const override { return frame.keyReleased(key); }
    // Null while `hasScreenKeyboard` is false. Otherwise the pointer is to the member above, so it
    // stays owned by this object and a test can read `deactivations` from it afterwards.
    platform::ScreenKeyboard* openScreenKeyboard() override {
        return hasScreenKeyboard ? &keyboard : nullptr;
    }
};

struct FakeAccelerometer final : platform::AccelerationInput {
    std::vector<platform::AccelerationSample> samples;
    std::size_t sampleCount() const override { return samples.size(); }
    // `at` throws for an index past the end, so an engine that reads beyond `sampleCount` fails
    // its test loudly.
    platform::AccelerationSample sample(std::size_t i) const override { return samples.at(i); }
};

struct FakeLocationService final : platform::LocationService {
    bool enabled = true;
    platform::LocationServiceStatus state = platform::LocationServiceStatus::Running;
    platform::LocationFix fix;
    bool enabledByUser() const override { return enabled; }
    platform::LocationServiceStatus status() const override { return state; }
    platform::LocationFix lastFix() const override { return fix; }
};

struct FakeCameraTexture final : platform::CameraTexture {
    explicit FakeCameraTexture(std::vector<std::string>& log, std::string name)
        : m_Log(log), m_Name(std::move(name)) {}
    // Destruction is logged as well as `stop`, so a test can check that both happened and in which
    // order.
    ~FakeCameraTexture() override { m_Log.push_back("destroy " + m_Name); }
    void stop() override { m_Log.push_back("stop " + m_Name); }

  private:
    // Refers to the log of the FakeCameras that opened it, which must therefore outlive the
    // texture.
    std::vector<std::string>& m_Log;
    std::string m_Name;
};

struct FakeCameras final : platform::CameraDevices {
    std::vector<platform::CameraDeviceInfo> list;
    std::vector<std::string> log;
    // Mutable because the const `devices` counts its calls here.
    mutable int listings = 0;
    std::vector<platform::CameraDeviceInfo> devices() const override {
        ++listings;
        return list;
    }
    // Opens by exact name from `list`; a name that is not listed gives null and leaves no trace in
    // `log`.
    std::unique_ptr<platform::CameraTexture> open(const std::string& name) override {
        for (const auto& device : list) {
            if (device.name == name) return std::make_unique<FakeCameraTexture>(log, name);
        }
        return nullptr;
    }
};

/// A host whose keys and devices are fakes the test controls. Engines are stepped by hand, as the
/// frame loop steps them: the time engine first, then the engine under test.
class DeviceHost {
  public:
    DeviceHost() { m_Game.Create(); }

    Tessel::TsContext& context() { return m_Game.Proxy().Context(); }
    /// The next frame's before-update step of the time engine and `engine`, at frame/60 s.
    void beginFrame(Tessel::IEngine& engine) {
        // The stamp is computed from the frame number, not added to the previous stamp, so
        // rounding does not build up: when CurrentFrame() is 59, the step is stamped at exactly
        // one second.
        const auto stamp = platform::TimeStamp{}.plusTicks((context().Time().CurrentFrame() + 1) *
                                                           platform::TimeStamp::k_TicksPerSecond / 60);
        context().Time().OnBeforeUpdate(stamp);
        engine.OnBeforeUpdate(stamp);
    }

    // Declaration order matters from here down: the fakes must exist before `m_Services` is built
    // from them, and `m_Services` before `m_Game`. Destruction runs the other way, so the game
    // goes first.
    FakePlatform platform;
    FakeKeyInput keys;
    FakeAccelerometer accelerometer;
    FakeLocationService location;
    FakeCameras cameras;

  private:
    platform::Services m_Services = platform::ServicesBuilder(platform.services)
                                        .keyInput(keys)
                                        .acceleration(accelerometer)
                                        .location(location)
                                        .cameras(cameras)
                                        .build();
    RecordingGame m_Game{m_Services};
};

}  // namespace testing_support
