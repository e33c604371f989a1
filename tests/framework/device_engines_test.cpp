/*
 * Drives the acceleration, geolocation, camera and download engines with fake devices, and checks
 * that a headless platform offers none of these. The sensor tests set what a fake device reports,
 * call beginFrame to let the engine read it, then look at the engine's events. Results therefore
 * belong to the latest frame, while the last event stays readable across frames. The camera and
 * download tests call their engines directly, with no frame in between, and count what reaches the
 * platform.
 */
#include <gtest/gtest.h>

#include "framework/engine/ts_network_engine.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/device_host.h"
#include "tests/support/temp_dir.h"

using platform::LocationServiceStatus;
using Tessel::Engine::TsAccelerationEvent;
using Tessel::Engine::TsGeolocationEvent;
using Tessel::Engine::TsResolution;
using testing_support::DeviceHost;

TEST(AccelerationEngine, EveryFrameTakesTheReadingsSinceTheLastOne) {
    DeviceHost host;
    auto& engine = host.context().InputAcceleration();
    // A reference to the fake sensor's own list, so what is assigned here is what the next
    // beginFrame reads.
    auto& samples = host.accelerometer.samples;

    // The fourth number is the time span of the reading; the second reading's 0.02 comes back as
    // dt in the text below.
    samples = {{0.5f, 0.5f, 0.5f, 0.01f}, {0.1f, 0.2f, -1.0f, 0.02f}};
    host.beginFrame(engine);
    ASSERT_EQ(engine.EventList().size(), 2u);
    const TsAccelerationEvent& last = engine.LastAccelerationEvent();
    // The engine's axes differ from the device's: y and z change sign and x stays, so (0.1, 0.2,
    // -1) becomes (0.1, -0.2, 1). The raw reading is kept beside it.
    EXPECT_EQ(last.Acceleration, (Tessel::TsFloat3{0.1f, -0.2f, 1.0f}));
    EXPECT_EQ(last.RawAcceleration, (Tessel::TsFloat3{0.1f, 0.2f, -1.0f}));
    EXPECT_EQ(last.ToString(), "TsAccelerationEvent: { x: 0.10, y: -0.20, z: 1, dt: 0.02 }");

    samples.clear();  // a frame without readings keeps the last one
    host.beginFrame(engine);
    EXPECT_TRUE(engine.EventList().empty());
    EXPECT_EQ(engine.LastAccelerationEvent(), last);

    // A reading is waiting, but a disabled engine must not turn it into an event.
    samples = {{9.0f, 9.0f, 9.0f, 0.01f}};
    engine.SetEnabled(false);
    host.beginFrame(engine);
    EXPECT_TRUE(engine.EventList().empty());
    EXPECT_EQ(engine.LastAccelerationEvent(), last);
}

TEST(AccelerationEvent, EqualityFollowsTheRawReadingAndItsTimeSpan) {
    const auto a = TsAccelerationEvent::FromRaw({1, 2, 3}, 0.5f);
    EXPECT_EQ(a, TsAccelerationEvent::FromRaw({1, 2, 3}, 0.5f));
    // Equal events must share a hash, or hashed containers would store them twice.
    EXPECT_EQ(a.Hash(), TsAccelerationEvent::FromRaw({1, 2, 3}, 0.5f).Hash());
    EXPECT_NE(a, TsAccelerationEvent::FromRaw({1, 2, 4}, 0.5f));
    EXPECT_NE(a, TsAccelerationEvent::FromRaw({1, 2, 3}, 0.25f));
    EXPECT_NE(a, TsAccelerationEvent::Null);
}

// A fix counts in the frame it first appears; the service repeats it every frame after.
TEST(GeolocationEngine, ANewFixIsReportedOnce) {
    struct Frame {
        bool enabled;
        LocationServiceStatus status;
        double timestamp;
        bool updated;
        LocationServiceStatus statusSeen;
    };
    // Rows run in order on one engine, so each depends on those before it. A location switched off
    // by the user reads as Stopped even while the service says Running. Row three is new although
    // its stamp is 0, row four repeats that stamp, and the failed row brings a new stamp that must
    // be ignored.
    const Frame frames[] = {
        {false, LocationServiceStatus::Running, 5.0, false, LocationServiceStatus::Stopped},
        {true, LocationServiceStatus::Initializing, 5.0, false, LocationServiceStatus::Initializing},
        {true, LocationServiceStatus::Running, 0.0, true, LocationServiceStatus::Running},
        {true, LocationServiceStatus::Running, 0.0, false, LocationServiceStatus::Running},
        {true, LocationServiceStatus::Running, 1.5, true, LocationServiceStatus::Running},
        {true, LocationServiceStatus::Failed, 2.0, false, LocationServiceStatus::Failed},
    };
    DeviceHost host;
    auto& engine = host.context().InputGeolocation();
    EXPECT_EQ(engine.LastEvent(), TsGeolocationEvent::Null);
    int i = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE(i++);
        host.location.enabled = f.enabled;
        host.location.state = f.status;
        host.location.fix = {35.5f, 139.75f, 12.0f, 5.0f, 3.0f, f.timestamp};
        host.beginFrame(engine);
        EXPECT_EQ(engine.DidUpdateThisFrame(), f.updated);
        EXPECT_EQ(engine.Status(), f.statusSeen);
    }
    const TsGeolocationEvent& last = engine.LastEvent();
    // A tick is 100 ns, so 1.5 s is 15,000,000 ticks. The stamp of 2.0 from the failed row would
    // give 20,000,000.
    EXPECT_EQ(last.Time, TsGeolocationEvent::EpocTime.plusTicks(15'000'000));
    EXPECT_EQ(last.ToString(), "TsGeolocationEvent: { Lat: 35.5, Lng: 139.75, Alt: 12 }");
    EXPECT_EQ(last.AccuracyHorizontal, 5.0f);
}

TEST(GeolocationEvent, AccuracyDoesNotCountForEquality) {
    TsGeolocationEvent a;
    a.Latitude = 1;
    a.Time = TsGeolocationEvent::EpocTime;
    TsGeolocationEvent b = a;
    b.AccuracyHorizontal = 100;
    // Both accuracies differ now, and the hash has to leave them out as well to stay in step with
    // equality.
    b.AccuracyVertical = 50;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    b.Altitude = 2;
    EXPECT_NE(a, b);
    // The zero event is no fix at the epoch, so a first fix stamped 0 is still new.
    EXPECT_NE(TsGeolocationEvent::Null.Time, TsGeolocationEvent::EpocTime);
}

TEST(CameraEngine, ListsCamerasOnceAndStopsTheirPicturesOnDisposal) {
    DeviceHost host;
    host.cameras.list = {{"front", true, false, true, {{1920, 1080, 60}, {640, 480, 30}}},
                         {"back", false, false, false, {}}};
    auto& engine = host.context().InputCamera();
    ASSERT_EQ(engine.DeviceList().size(), 2u);
    // Asked for again on purpose: the platform must be listed once, and later calls reuse that
    // result.
    engine.DeviceList();
    EXPECT_EQ(host.cameras.listings, 1);
    const auto& front = engine.DeviceList()[0];
    EXPECT_EQ(front.DeviceName, "front");
    EXPECT_TRUE(front.IsFront);
    EXPECT_TRUE(front.CanFocusPoint);
    EXPECT_EQ(front.Resolutions.at(0).ToString(), "TsResolution: { Size: 1920x1080, RefrashRate: 60Hz }");

    platform::CameraTexture* picture = engine.TryGetTexture("front");
    ASSERT_NE(picture, nullptr);
    // One picture per camera name: a repeated request returns the same pointer, and an unknown
    // name gives null.
    EXPECT_EQ(engine.TryGetTexture("front"), picture);
    EXPECT_EQ(engine.TryGetTexture("side"), nullptr);
    // Disposal stops the picture before destroying it, so the pointer must not be used afterwards.
    // The camera that was never opened leaves no entry in the log.
    host.context().Dispose();
    EXPECT_EQ(host.cameras.log, (std::vector<std::string>{"stop front", "destroy front"}));
}

TEST(Resolution, EqualityAndHash) {
    const TsResolution a{60, {1920, 1080}};
    EXPECT_EQ(a, (TsResolution{60, {1920, 1080}}));
    EXPECT_NE(a, (TsResolution{30, {1920, 1080}}));
    EXPECT_NE(a, (TsResolution{60, {1080, 1920}}));
    // 1920 ^ 1080 ^ 60 is 900. Swapping width and height leaves this xor unchanged, so equality
    // has to tell those two sizes apart.
    EXPECT_EQ(a.Hash(), static_cast<std::size_t>(1920 ^ 1080 ^ 60));
}

namespace {

// A download that is over as soon as it exists, which lets the test read results without waiting.
// It returns the same three bytes even when an error is set, so the engine has to look at the
// error.
struct FinishedDownload final : platform::WebDownload {
    std::string failure;
    bool finished() const override { return true; }
    std::string error() const override { return failure; }
    std::vector<std::uint8_t> bytes() const override { return {1, 2, 3}; }
    void abort() override {}
};

// Copies the failure text into each download as it starts, so changing it affects later downloads
// and not earlier ones.
struct InstantDownloads final : platform::WebDownloads {
    std::string failure;
    int started = 0;
    std::unique_ptr<platform::WebDownload> start(const std::string&) override {
        ++started;
        auto download = std::make_unique<FinishedDownload>();
        download->failure = failure;
        return download;
    }
};

}  // namespace

TEST(NetworkEngine, DownloadsAreKeptByNameAndAFailedOneCanStartAgain) {
    InstantDownloads downloads;
    Tessel::Engine::TsNetworkEngine engine(downloads);
    // Starts non-empty to show that a lookup without a result clears the caller's buffer.
    std::vector<std::uint8_t> bytes{9};
    EXPECT_FALSE(engine.TryGetObject("page", bytes));
    EXPECT_TRUE(bytes.empty());

    ASSERT_TRUE(engine.StartDownload("page", "https://example.org/page"));
    // A name already started reports success without a second platform call, and reading its bytes
    // below does not use them up.
    EXPECT_TRUE(engine.StartDownload("page", "https://example.org/page"));
    EXPECT_EQ(downloads.started, 1);
    ASSERT_TRUE(engine.TryGetObject("page", bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    ASSERT_TRUE(engine.TryGetObject("page", bytes));

    downloads.failure = "timed out";
    ASSERT_TRUE(engine.StartDownload("other", "https://example.org/other"));
    EXPECT_FALSE(engine.TryGetObject("other", bytes));
    EXPECT_TRUE(engine.StartDownload("other", "https://example.org/other"));
    // One start for "page" and two for "other", the second made possible by the failure.
    EXPECT_EQ(downloads.started, 3);
}

// Neither the desktop nor a headless run has keys from a replay, sensors, cameras or downloads.
TEST(HeadlessPlatform, HasNoKeysSensorsCamerasOrDownloads) {
    testing_support::TempDir dir;
    platform::HeadlessPlatform::Settings settings;
    settings.dataDirectory = dir.path();
    platform::HeadlessPlatform headless(settings);
    platform::Services& services = headless.services();
    EXPECT_FALSE(services.keyInput.anyKeyPressed());
    EXPECT_FALSE(services.keyInput.keyHeld(platform::KeyCode::Escape));
    // Here and for cameras and downloads, null is the platform's way to say there is none, so
    // callers must check for it.
    EXPECT_EQ(services.keyInput.openScreenKeyboard(), nullptr);
    EXPECT_EQ(services.acceleration.sampleCount(), 0u);
    EXPECT_FALSE(services.location.enabledByUser());
    EXPECT_EQ(services.location.status(), LocationServiceStatus::Stopped);
    EXPECT_TRUE(services.cameras.devices().empty());
    EXPECT_EQ(services.cameras.open("any"), nullptr);
    EXPECT_EQ(services.webDownloads.start("https://example.org/"), nullptr);
}
