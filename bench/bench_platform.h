/*
 * Bundles a real clock, fixed answers, in-memory storage and do-nothing devices into one services
 * object that a game can be constructed with, so a benchmark needs no window or settings file. The
 * small nested types stand in for what a host would supply, and the members below them are wired
 * together as they are initialised. That wiring follows declaration order, so a member has to
 * stand after whatever its initialiser uses.
 */
#pragma once

#include <map>
#include <string>

#include "platform/devices/absent_devices.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/mixed_audio.h"
#include "platform/input/frame_key_input.h"
#include "platform/input/frame_pointer_input.h"
#include "platform/host_services.h"
#include "platform/labels/scene_text_labels.h"
#include "platform/log/stream_log.h"
#include "platform/time/system_clock.h"

namespace bench {

/// The services a benchmark host needs: the real clock, a quiet log and a store in memory.
struct BenchPlatform {
    struct QuietLog final : platform::Log {
        void write(Level, std::string_view) override {}
    };
    struct MemoryStore final : platform::Preferences {
        std::map<std::string, float> values;
        bool has(const std::string& key) const override { return values.count(key) != 0; }
        // A key that was never set reads as 0, and looking it up with find does not insert it, so
        // has() still answers false afterwards.
        float get(const std::string& key) const override {
            const auto it = values.find(key);
            return it == values.end() ? 0.0f : it->second;
        }
        // Values last as long as this object; save() writes nothing out.
        void set(const std::string& key, float value) override { values[key] = value; }
        void remove(const std::string& key) override { values.erase(key); }
        void save() override {}
    };
    struct NoTiming final : platform::FrameTiming {
        void setVSyncCount(int) override {}
        void setTargetFrameRate(int) override {}
    };
    struct NoDisplay final : platform::Display {
        int screenWidth() const override { return 1080; }
        int screenHeight() const override { return 1920; }
        void setFullScreen(bool) override {}
        void setStatusBarVisible(bool) override {}
    };
    struct NoLanguage final : platform::SystemLanguage {
        platform::Language language() const override { return platform::Language::Japanese; }
    };

    platform::SystemClock clock;
    QuietLog log;
    MemoryStore store;
    NoTiming timing;
    NoDisplay display;
    // Asks nothing of a device: the defaults do nothing.
    platform::DeviceRequests device;
    NoLanguage language;
    platform::SceneTextLabels textLabels{log};
    platform::MemoryClipLibrary clips;
    // Built on clips, which therefore has to be declared above it.
    platform::MixedAudio audio{clips};
    platform::FramePointerInput pointerInput;
    platform::FrameKeyInput keyInput;
    platform::AbsentDevices devices;
    // Last on purpose: its initialiser uses the members above, which must already be constructed.
    platform::Services services =
        platform::hostServices(log, store, timing, display, device, language, textLabels, audio, devices)
            .clock(clock)
            .pointerInput(pointerInput)
            .keyInput(keyInput)
            .build();
};

}  // namespace bench
