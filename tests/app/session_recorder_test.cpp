// A game handed out from the middle of a session is the game that was played: its replay, run on
// its own from a fresh start, gives the session's trace of that game frame for frame.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/trace/json_writer.h"
#include "app/replay/replay_file.h"
#include "app/replay/replay_start.h"
#include "app/replay/session_recorder.h"
#include "app/sound_directory.h"
#include "app/trace/trace_writer.h"
#include "framework/game_loop.h"
#include "framework/ts_proxy.h"
#include "game/ad_mob.h"
#include "game/game.h"
#include "platform/headless/headless_platform.h"
#include "platform/input/replay_pointer_input.h"
#include "platform/time/system_clock.h"
#include "tests/support/json.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::Json;

struct SessionRun {
    std::vector<std::string> trace;
    std::string handedOut;
};

app::Replay replayOf(const std::string& text) {
    std::istringstream in(text);
    app::ReplayReadResult read = app::readReplay(in, "session");
    EXPECT_TRUE(read.ok()) << read.error;
    return read.replay;
}

// The headless runner's frame loop, with the page's session recorder beside it when asked.
SessionRun play(const app::Replay& given, int frames, bool record) {
    app::Replay replay = given;
    testing_support::TempDir store;
    platform::HeadlessPlatform::Settings settings;
    settings.start = platform::localStampOf(*replay.clock);
    settings.screenWidth = replay.screen->width;
    settings.screenHeight = replay.screen->height;
    settings.language = *replay.language;
    settings.dataDirectory = store.path();
    settings.soundDirectory = app::soundDirectory();
    platform::HeadlessPlatform platform(settings);
    for (const auto& [key, value] : replay.store)
        platform.preferences().set(key, value);
    platform.preferences().save();
    platform::ReplayPointerInput pointers(std::move(replay.pointers), platform.pointerInput());
    app::SessionRecorder recorder({settings.screenWidth, settings.screenHeight, settings.language});

    SessionRun run;
    app::JsonWriter json;
    Game game(platform.services());
    game.Create();
    app::applyReplayStart(game, replay);
    platform.clock().pinFrame(1);
    pointers.setFrame(1);
    AdMob adMob(platform.services().display, platform.advertising());
    adMob.Start();
    auto wait = game.Enable();
    const auto frameDone = [&](int frame) {
        app::writeTraceFrame(json, game, platform.log().takeLines());
        run.trace.emplace_back(json.text());
        if (record) {
            recorder.afterFrame(frame, platform.pointerInput(), game.Proxy().Context().Graphics(), game,
                                platform.preferences().values(), platform.clock().now());
        }
        platform.audio().advance(platform::k_AudioSampleRate / 60);
    };
    frameDone(1);
    using Wait = Tessel::GameLoop::Wait;
    for (int frame = 2; frame <= frames && wait != Wait::Finished; ++frame) {
        if (wait == Wait::EndOfFrame) wait = game.Loop().ResumeAtEndOfFrame();
        platform.clock().pinFrame(frame);
        pointers.setFrame(frame);
        wait = game.Loop().ResumeAtNextUpdate();
        frameDone(frame);
    }
    game.Disable();
    run.handedOut = recorder.finishedGameReplay();
    return run;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two Endless games in one session: the greedy game of endless_autoplay.txt, a touch that leaves
// its game over for the title, and a second game whose board the first game's generator deals.
std::string twoGameSession(int& secondPress) {
    std::istringstream first(fileText(std::string(PLATEWISE_REPLAY_DIR) + "/endless_autoplay.txt"));
    std::ostringstream session;
    std::vector<std::string> taps;
    for (std::string line; std::getline(first, line);) {
        session << line << '\n';
        if (!line.empty() && line[0] >= '1' && line[0] <= '9' && line.rfind("20 ", 0) != 0 &&
            line.rfind("22 ", 0) != 0)
            taps.push_back(line);
    }
    constexpr int k_Leave = 5600;
    secondPress = 5713;
    session << k_Leave << " down 540 960\n" << k_Leave + 3 << " up 540 960\n";
    session << secondPress << " down 300 1030\n" << secondPress + 2 << " up 300 1030\n";
    // The first game's swaps once more, on the second game's board.
    for (const std::string& tap : taps) {
        const std::size_t space = tap.find(' ');
        session << std::stoi(tap.substr(0, space)) + secondPress << tap.substr(space) << '\n';
    }
    return session.str();
}

void expectPlaysAsPlayed(const app::Replay& session, const SessionRun& played, int press, int frames) {
    ASSERT_FALSE(played.handedOut.empty()) << "no game was handed out";
    const app::Replay handed = replayOf(played.handedOut);
    ASSERT_TRUE(handed.rng.has_value());
    ASSERT_FALSE(handed.pointers.empty());
    const int first = handed.pointers.front().frame;
    EXPECT_TRUE(first == press || first >= 60) << played.handedOut.substr(0, 400);
    const int shift = press - first;
    const SessionRun replayed = play(handed, frames - shift, false);
    ASSERT_EQ(replayed.trace.size(), static_cast<std::size_t>(frames - shift));

    // The session's first touch after the replay's last line: the replay holds nothing from there.
    int end = frames - shift;
    for (const auto& action : session.pointers) {
        if (action.frame > handed.pointers.back().frame + shift) {
            end = action.frame - shift - 1;
            break;
        }
    }

    // From the press on, every part of every frame but its number and log, up to the session's
    // first touch the replay does not hold (the one after the game has left its screen). The game's
    // record is held from the frame a game starts on: until then it holds what the previous game
    // left, which the title shows nothing of; and the previous game's leftovers that no rule reads
    // stay apart (where the empty cells stood, the cells the last touches pointed at, the last game
    // over's date), the trace's other parts showing that nothing follows from them.
    const std::string leftovers = " panel selectedPanel1 selectedPanel2 touchedCake dateNow ";
    bool started = false;
    int compared = 0;
    for (int n = first; n <= end; ++n) {
        const Json want = Json::parse(played.trace[static_cast<std::size_t>(n + shift - 1)]);
        const Json got = Json::parse(replayed.trace[static_cast<std::size_t>(n - 1)]);
        const Json& game = want["game"];
        const bool playing = game["gameState"].integer() == Game::PLAYING;
        for (const char* part : {"rng", "draws", "clear", "texts", "sounds", "saves"})
            ASSERT_EQ(want[part].text(), got[part].text()) << "replay frame " << n << ", " << part;
        started = started || playing;
        ++compared;
        if (!started) continue;
        for (const auto& [field, value] : game.members()) {
            if (leftovers.find(" " + field + " ") != std::string::npos) continue;
            ASSERT_EQ(value.text(), got["game"][field].text()) << "replay frame " << n << ", game." << field;
        }
    }
    EXPECT_TRUE(started);
    EXPECT_GT(compared, 200);
}

}  // namespace

TEST(SessionRecorder, AnEndlessGameFromTheMiddleOfASessionReplaysAsPlayed) {
    int secondPress = 0;
    const app::Replay session = replayOf(twoGameSession(secondPress));
    const SessionRun played = play(session, 14000, true);
    expectPlaysAsPlayed(session, played, secondPress, 14000);
}

TEST(SessionRecorder, AStageClearedOrFailedIsHandedOutFromThePressOnTheTitle) {
    // A store key the game never reads stays out of the replay.
    const app::Replay session = replayOf("store notTheGames 7\n" +
                                         fileText(std::string(PLATEWISE_REPLAY_DIR) + "/puzzle_stages.txt"));
    const SessionRun played = play(session, 650, true);
    expectPlaysAsPlayed(session, played, session.pointers.front().frame, 650);
    EXPECT_EQ(played.handedOut.find("notTheGames"), std::string::npos);
    EXPECT_NE(played.handedOut.find("store first 1\n"), std::string::npos);
}
