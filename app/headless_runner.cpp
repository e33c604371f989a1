#include "app/headless_runner.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "app/data_directory.h"
#include "app/headless_shots.h"
#include "app/replay_file.h"
#include "app/sound_directory.h"
#include "app/trace_writer.h"
#include "game/ad_mob.h"
#include "game/game.h"
#include "platform/audio/wav_file.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/replay_pointer_input.h"
#include "platform/system_clock.h"

namespace app {
namespace {

// One frame of a 60 Hz game at 48 kHz.
constexpr std::size_t k_MixFramesPerFrame = platform::k_AudioSampleRate / 60;

// The local time given on the command line, with the offset the machine's time zone has then.
platform::TimeStamp stampOf(const platform::CalendarFields& f) {
    std::tm local{};
    local.tm_year = f.year - 1900;
    local.tm_mon = f.month - 1;
    local.tm_mday = f.day;
    local.tm_hour = f.hour;
    local.tm_min = f.minute;
    local.tm_sec = f.second;
    local.tm_isdst = -1;
    std::mktime(&local);
    const std::int64_t offset =
        static_cast<std::int64_t>(local.tm_gmtoff) * platform::TimeStamp::k_TicksPerSecond;
    return {platform::localTicksOf(f), offset};
}

/// A store directory that exists for one run only.
class TemporaryDirectory {
  public:
    TemporaryDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "platewise-XXXXXX").string();
        if (mkdtemp(pattern.data())) m_Path = pattern;
    }
    ~TemporaryDirectory() {
        std::error_code ec;
        if (!m_Path.empty()) std::filesystem::remove_all(m_Path, ec);
    }
    const std::filesystem::path& path() const { return m_Path; }

  private:
    std::filesystem::path m_Path;
};

}  // namespace

int runHeadless(const Options& options) {
    Replay replay;
    if (!options.replayPath.empty()) {
        ReplayReadResult read = readReplayFile(options.replayPath);
        if (!read.ok()) {
            std::fprintf(stderr, "platewise: %s\n", read.error.c_str());
            return 2;
        }
        replay = std::move(read.replay);
    }

    std::optional<TemporaryDirectory> temporary;
    std::filesystem::path dataDirectory = options.dataDirectory;
    if (dataDirectory.empty()) {
        temporary.emplace();
        if (temporary->path().empty()) {
            std::fprintf(stderr, "platewise: cannot create a temporary store directory\n");
            return 1;
        }
        dataDirectory = temporary->path();
    }

    std::unique_ptr<TraceWriter> trace;
    if (!options.tracePath.empty()) {
        // Frames run back to back: hand the file system a few hundred lines at a time.
        trace = std::make_unique<TraceWriter>(options.tracePath, std::size_t{1} << 20);
        if (!trace->ok()) {
            std::fprintf(stderr, "platewise: --trace: cannot write '%s'\n", options.tracePath.c_str());
            return 2;
        }
    }

    platform::WavWriter audioOut;
    if (!options.audioOutPath.empty() && !audioOut.open(options.audioOutPath)) {
        std::fprintf(stderr, "platewise: --audio-out: cannot write '%s'\n", options.audioOutPath.c_str());
        return 2;
    }

    platform::HeadlessPlatform::Settings settings;
    // The replay's header gives the defaults; the command line overrides them.
    const std::optional<platform::CalendarFields> clock = options.clock ? options.clock : replay.clock;
    settings.start = clock ? stampOf(*clock) : platform::SystemClock().now();
    settings.screenWidth = options.screenWidth;
    settings.screenHeight = options.screenHeight;
    if (!options.screenGiven && replay.screen) {
        settings.screenWidth = replay.screen->width;
        settings.screenHeight = replay.screen->height;
    }
    settings.language = options.language.value_or(replay.language.value_or(environmentLanguage()));
    settings.dataDirectory = dataDirectory;
    settings.soundDirectory = soundDirectory();
    platform::HeadlessPlatform platform(settings);
    if (!replay.store.empty()) {
        if (temporary) {
            for (const auto& [key, value] : replay.store)
                platform.preferences().set(key, value);
            platform.preferences().save();
        } else {
            std::fprintf(
                stderr,
                "platewise: warning: %s: the store lines are ignored; the store of --data-dir is used as "
                "it is\n",
                options.replayPath.c_str());
        }
    }
    platform::ReplayPointerInput pointers(std::move(replay.pointers), platform.pointerInput());

    std::unique_ptr<HeadlessShots> shots;
    try {
        shots = std::make_unique<HeadlessShots>(options.shots, options.screenWidth, options.screenHeight,
                                                platform.log());
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "platewise: --shot: %s\n", e.what());
        return 1;
    }

    // The sound runs on with the frames whether or not it is kept, so that a sound ends at the same
    // frame with and without --audio-out; only a kept sound is mixed.
    std::vector<float> mix;
    if (audioOut.isOpen()) mix.resize(k_MixFramesPerFrame * platform::k_AudioChannels);
    auto renderMix = [&] {
        if (mix.empty()) {
            platform.audio().advance(k_MixFramesPerFrame);
            return;
        }
        platform.audio().render(mix.data(), k_MixFramesPerFrame);
        audioOut.append(mix.data(), k_MixFramesPerFrame);
    };

    Game game(platform.services());
    game.Create();
    platform.clock().pinFrame(1);
    pointers.setFrame(1);
    // The banner's component starts with the first frame, beside the game; what it logs is that
    // frame's.
    AdMob adMob(platform.services().display, platform.advertising());
    adMob.Start();
    auto wait = game.Enable();
    const auto frameDone = [&] {
        if (trace) trace->writeFrame(game, platform.log().takeLines());
        Tessel::TsContext& context = game.Proxy().Context();
        if (context.Disposed()) return;
        const auto& graphics = context.Graphics();
        shots->afterFrame(context.Time().CurrentFrame(), graphics.Frame(), &platform.textLabels(),
                          static_cast<float>(graphics.CanvasSize().x));
    };
    frameDone();
    renderMix();

    using Wait = Tessel::GameLoop::Wait;
    // A trace that can no longer be written ends the run: the frames after it would be lost.
    for (int frame = 2; frame <= options.frames && wait != Wait::Finished && !(trace && trace->failed());
         ++frame) {
        if (wait == Wait::EndOfFrame) wait = game.Loop().ResumeAtEndOfFrame();
        platform.clock().pinFrame(frame);
        pointers.setFrame(frame);
        wait = game.Loop().ResumeAtNextUpdate();
        frameDone();
        renderMix();
    }
    game.Disable();
    if (trace && !trace->close()) {
        std::fprintf(stderr, "platewise: --trace: writing '%s' failed: %s\n", options.tracePath.c_str(),
                     trace->error().c_str());
        return 1;
    }
    if (!options.audioOutPath.empty() && !audioOut.close()) {
        std::fprintf(stderr, "platewise: --audio-out: writing '%s' failed\n", options.audioOutPath.c_str());
        return 1;
    }
    return shots->failed() ? 1 : 0;
}

}  // namespace app
