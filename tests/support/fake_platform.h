/*
 * Stands in for the whole platform in unit tests, with nothing that waits, opens or stores
 * anything outside memory. Each nested struct implements one platform interface and either records
 * the calls it gets or answers from a public field the test can change. The members at the end
 * create one of each and join them into `services`, which is what code under test receives.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/devices/absent_devices.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/mixed_audio.h"
#include "platform/input/frame_key_input.h"
#include "platform/input/frame_pointer_input.h"
#include "platform/host_services.h"
#include "platform/labels/scene_text_labels.h"

namespace testing_support {

/// A platform for unit tests: a clock that moves only when told, a log and a store in memory.
class FakePlatform {
  public:
    struct ManualClock final : platform::Clock {
        platform::TimeStamp current{};
        std::vector<int> sleeps;
        /// Ticks the clock moves on every reading, so that loops waiting on it terminate.
        std::int64_t ticksPerReading = 0;
        // Returns the moment before it moves the clock: with `current` at 100 and
        // `ticksPerReading` at 5, two readings give 100 and 105 and leave the clock at 110.
        platform::TimeStamp now() override {
            const platform::TimeStamp reading = current;
            current = current.plusTicks(ticksPerReading);
            return reading;
        }
        // Returns at once; the request is recorded and the clock jumps by the time asked for.
        void sleepMilliseconds(int ms) override {
            sleeps.push_back(ms);
            current = current.plusTicks(ms * platform::TimeStamp::k_TicksPerMillisecond);
        }
        /// Sleeps to the moment asked, plus `wakeUpLateTicks`.
        std::vector<std::int64_t> sleepsUntil;
        // Simulates a system that wakes a sleeper too late; 0 means exactly on time.
        std::int64_t wakeUpLateTicks = 0;
        // The target is read on the same scale as `current.utcTicks()`. A target already past does
        // not turn the clock back, yet the lateness is still added: from 100 with a lateness of 3,
        // a target of 150 gives 153 and a target of 80 gives 103.
        void sleepUntilSteady(std::int64_t target) override {
            sleepsUntil.push_back(target);
            if (target > current.utcTicks()) current = current.plusTicks(target - current.utcTicks());
            current = current.plusTicks(wakeUpLateTicks);
        }
    };
    struct MemoryLog final : platform::Log {
        std::vector<std::string> lines;
        void write(Level level, std::string_view message) override;
    };
    struct MemoryPreferences final : platform::Preferences {
        std::map<std::string, float> values;
        int saves = 0;
        bool has(const std::string& key) const override { return values.count(key) != 0; }
        float get(const std::string& key) const override;
        void set(const std::string& key, float value) override { values[key] = value; }
        void remove(const std::string& key) override { values.erase(key); }
        // Only counts: `set` has already made the value visible to `get`, so a test for
        // persistence must look at `saves`.
        void save() override { ++saves; }
    };
    struct RecordingTiming final : platform::FrameTiming {
        // Both fields hold -1 until their setter is called.
        int vSyncCount = -1;
        int targetFrameRate = -1;
        void setVSyncCount(int count) override { vSyncCount = count; }
        void setTargetFrameRate(int rate) override { targetFrameRate = rate; }
    };
    struct FixedDisplay final : platform::Display {
        int width = 1080;
        int height = 1920;
        int screenWidth() const override { return width; }
        int screenHeight() const override { return height; }
        // Requests to change the screen are accepted and dropped; the size stays what the fields
        // say.
        void setFullScreen(bool) override {}
        void setStatusBarVisible(bool) override {}
    };
    struct RecordingDevice final : platform::DeviceRequests {
        std::vector<std::string> opened;
        std::vector<int> vibrations;
        std::vector<std::pair<std::string, std::string>> shared;
        void openAddress(const std::string& url) override { opened.push_back(url); }
        void vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
        void share(const std::string& text, const std::string& link) override {
            shared.emplace_back(text, link);
        }
    };
    struct FixedLanguage final : platform::SystemLanguage {
        platform::Language value = platform::Language::Japanese;
        platform::Language language() const override { return value; }
    };

    ManualClock clock;
    MemoryLog log;
    MemoryPreferences preferences;
    RecordingTiming timing;
    FixedDisplay display;
    RecordingDevice device;
    FixedLanguage language;
    // Takes `log`, so it must be declared after it.
    platform::SceneTextLabels textLabels{log};
    /// Clips that tests add; the mix is rendered only when a test asks.
    platform::MemoryClipLibrary clips;
    // Takes `clips`, so it must be declared after it.
    platform::MixedAudio audio{clips};
    platform::FramePointerInput pointerInput;
    platform::FrameKeyInput keyInput;
    platform::AbsentDevices devices;
    // Must stay the last member: it is built from the objects above, which have to be constructed
    // first.
    platform::Services services = platform::hostServices(log, preferences, timing, display, device, language,
                                                         textLabels, audio, devices)
                                      .clock(clock)
                                      .pointerInput(pointerInput)
                                      .keyInput(keyInput)
                                      .build();
};

}  // namespace testing_support
