#include "server/score_verifier.h"

#include <nettle/sha2.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <sstream>

#include "app/replay/replay_file.h"
#include "app/replay/replay_link.h"
#include "app/replay/replay_setup.h"
#include "app/replay/session_recorder.h"
#include "game/day_calendar.h"
#include "game/game.h"
#include "server/day_text.h"
#include "server/replay_play.h"
#include "solver/board_solver.h"

namespace server {
namespace {

/// The replay as its parsed lines say it, one form for every way of writing the same game (the
/// compact or the plain text, comments, spacing), so that the same game sent again is known.
std::string canonicalText(const std::string& day, DayKind kind, const app::Replay& replay) {
    std::ostringstream out;
    out << day << ' ' << dayKindName(kind) << '\n';
    if (replay.screen) out << "screen " << replay.screen->width << ' ' << replay.screen->height << '\n';
    if (replay.clock) {
        const auto& c = *replay.clock;
        out << "clock " << c.year << '-' << c.month << '-' << c.day << 'T' << c.hour << ':' << c.minute << ':'
            << c.second << '\n';
    }
    if (replay.language) out << "lang " << static_cast<int>(*replay.language) << '\n';
    for (const auto& [key, value] : replay.store)
        out << "store " << key << ' ' << app::replayNumber(value) << '\n';
    if (replay.rng) out << "rng " << *replay.rng << '\n';
    for (const auto& [field, value] : replay.carried)
        out << "game " << field << ' ' << value << '\n';
    for (const auto& p : replay.pointers) {
        out << p.frame << ' ' << static_cast<int>(p.kind) << ' ' << app::replayNumber(p.x) << ' '
            << app::replayNumber(p.y) << ' ' << p.pointer << '\n';
    }
    return out.str();
}

/// 128 bits of the SHA-256 of `text`, in hex: an id no one can make collide with another's.
std::string digestId(const std::string& text) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    static constexpr char k_Hex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 16; ++i) {
        id += k_Hex[digest[i] >> 4];
        id += k_Hex[digest[i] & 15];
    }
    return id;
}

Verdict refused(int status, std::string reason) {
    Verdict verdict;
    verdict.status = status;
    verdict.reason = std::move(reason);
    return verdict;
}

/// Why the replay is not played on `day`, or empty when it is. Its `rng` and `game` lines are
/// judged by what they do to the day's game, at its start (see `verifyDayGame`): the day's Endless
/// sets the generator from the date when it is pressed and a stage draws nothing from it, so an
/// `rng` line changes nothing that is scored; of the carried fields only `flashCount` steers the
/// game (it times the generator's draws during play), and the day's press starts it afresh, which
/// the verifier holds it to.
std::string clockProblem(const Day& day, const app::Replay& replay) {
    if (!replay.clock) return "the replay has no clock line, so it is no day's game";
    const auto& clock = *replay.clock;
    if (clock.year != day.year || clock.month != day.month || clock.day != day.day) {
        const Day played{clock.year, clock.month, clock.day};
        return "the replay was played on " + played.text() + ", not on " + day.text();
    }
    return {};
}

/// What the verifier watches of a game as it is played.
struct Watch {
    /// The latest frame on which the playing screen opened, and the generator's timing as that
    /// frame left it.
    int press = 0;
    int flashCountAtPress = 0;
    bool wasPlaying = false;
    /// How the game stood when it ended.
    bool ended = false;
    int endFrame = 0;
    int mode = 0;
    bool cleared = false;
    int score = 0;
    /// What the daily games said of the game when it ended.
    bool endlessOfDay = false;
    int endlessDay = 0;
    bool stageOfDay = false;
    int stageDay = 0;
    PuzzleTable stage{};
};

/// The generator's timer (`flashCount`, 0 ... 7) as the press's own frame leaves it when the game
/// started with it at 0, as it does in a fresh run: that frame already counts once.
constexpr int k_FlashCountAfterFreshPress = 1;

}  // namespace

const char* dayKindName(DayKind kind) {
    return kind == DayKind::Endless ? "endless" : "stage";
}

std::optional<DayKind> dayKindNamed(const std::string& name) {
    if (name == "endless") return DayKind::Endless;
    if (name == "stage") return DayKind::Stage;
    return std::nullopt;
}

namespace {

/// The day's stage as the game's own solver makes it, kept for the days asked before.
class SolverDayGames final : public DayGames {
  public:
    std::optional<PuzzleTable> stageOf(int year, int month, int day) const override {
        const int key = (year * 100 + month) * 100 + day;
        const std::lock_guard lock(m_Mutex);
        if (const auto it = m_Made.find(key); it != m_Made.end()) return it->second;
        std::unique_ptr<PuzzleTask> task = solver::puzzleSolver().dayStage(year, month, day);
        // Bounded: the day's stage is made in a few hundred thousand boards at most.
        for (int i = 0; i < 10'000 && !task->step(100'000); ++i) {
        }
        std::optional<PuzzleTable> made;
        if (task->result().solved()) made = task->result().board;
        if (m_Made.size() > 16) m_Made.clear();
        m_Made[key] = made;
        return made;
    }

  private:
    mutable std::mutex m_Mutex;
    mutable std::map<int, std::optional<PuzzleTable>> m_Made;
};

}  // namespace

std::unique_ptr<DayGames> gameDayGames() {
    return std::make_unique<SolverDayGames>();
}

Verdict verifyDayGame(const std::string& dayText, DayKind kind, const std::string& replayData,
                      const DayGames& games, const VerifierLimits& limits) {
    const std::optional<Day> day = parseDay(dayText);
    if (!day) return refused(400, "the day is not a date written YYYY-MM-DD");
    const bool marked = replayData.find(app::k_ReplayLinkMarker) != std::string::npos;
    const app::ReplayLinkRead link =
        app::readReplayLink(marked ? replayData : app::k_ReplayLinkMarker + replayData);
    if (!link.ok()) return refused(400, "the replay: " + link.error);
    std::istringstream lines(link.text);
    app::ReplayReadResult read = app::readReplay(lines, "the replay");
    if (!read.ok()) return refused(400, read.error);
    const app::Replay& replay = read.replay;
    if (const std::string problem = clockProblem(*day, replay); !problem.empty())
        return refused(422, problem);

    std::optional<PuzzleTable> dayStage;
    if (kind == DayKind::Stage) {
        dayStage = games.stageOf(day->year, day->month, day->day);
        if (!dayStage) return refused(422, "this board does not know the stage of " + day->text());
    }

    app::TemporaryDirectory store;
    if (store.path().empty()) return refused(503, "no room to play the replay: " + store.error());
    Watch watch;
    playReplay(replay, limits.maxFrames, store.path(), [&](int frame, const Game& game) {
        const bool playing = game.gameState == Game::PLAYING;
        if (playing && !watch.wasPlaying) {
            watch.press = frame;
            watch.flashCountAtPress = game.flashCount;
        }
        watch.wasPlaying = playing;
        if (!app::gameHasEnded(game)) return false;
        watch.ended = true;
        watch.endFrame = frame;
        watch.mode = game.gameMode;
        watch.cleared = game.puzzleState == Game::k_PuzzleCleared;
        watch.score = game.score;
        watch.endlessOfDay = game.daily.endlessOfDay;
        watch.endlessDay = game.daily.endlessDay;
        watch.stageOfDay = game.daily.playingDay && game.daily.boardReady;
        watch.stageDay = game.daily.boardDay;
        watch.stage = game.daily.board.board;
        return true;
    });
    if (!watch.ended) {
        return refused(422, "the replay's game does not end within " + std::to_string(limits.maxFrames) +
                                " frames (a game over, or a stage's verdict)");
    }
    Verdict verdict;
    verdict.frames = watch.endFrame - watch.press;
    const int daySerial = day_calendar::daysFromCivil({day->year, day->month, day->day});
    if (kind == DayKind::Endless) {
        if (watch.mode != Game::ENDLESS) return refused(422, "the replay's game is not an Endless game");
        if (!watch.endlessOfDay)
            return refused(422, "the replay is an ordinary Endless game, not the day's Endless");
        if (watch.endlessDay != daySerial) return refused(422, "the replay plays the Endless of another day");
        if (watch.flashCountAtPress != k_FlashCountAfterFreshPress)
            return refused(422,
                           "the replay's game line 'flashCount' starts the day's Endless elsewhere than the "
                           "day's game does");
        verdict.score = watch.score;
    } else {
        if (watch.mode != Game::PUZZLE) return refused(422, "the replay's game is not a stage");
        if (!watch.stageOfDay) return refused(422, "the replay plays a built-in stage, not the day's stage");
        if (watch.stageDay != daySerial || watch.stage != *dayStage)
            return refused(422, "the replay plays the stage of another day");
        if (!watch.cleared) return refused(422, "the replay does not clear the stage");
        // A stage counts its moves down in the score.
        verdict.moves = (*dayStage)[0] - watch.score;
        verdict.score = verdict.moves;
    }
    verdict.status = 200;
    verdict.id = digestId(canonicalText(day->text(), kind, replay));
    return verdict;
}

}  // namespace server
