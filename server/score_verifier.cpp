#include "server/score_verifier.h"

#include <nettle/sha2.h>

#include <algorithm>
#include <sstream>

#include "app/replay_file.h"
#include "app/replay_link.h"
#include "app/replay_setup.h"
#include "app/session_recorder.h"
#include "framework/ts_math.h"
#include "game/game.h"
#include "server/day_text.h"
#include "server/replay_play.h"

namespace server {
namespace {

/// The carried fields as a game started afresh has them: a `game` line may only restate these,
/// since any other value would steer the day's game away from the one every player gets.
struct FreshField {
    const char* name;
    int value;
};
constexpr FreshField k_FreshCarriedFields[] = {
    {"flashCount", 0}, {"flashX", 0}, {"flashY", 0}, {"select", 1}, {"selectCount", 0}};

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

/// Why the replay's starting lines are not how the day's game starts, or empty when they are.
std::string startProblem(const Day& day, const app::Replay& replay) {
    if (!replay.clock) return "the replay has no clock line, so it is no day's game";
    const auto& clock = *replay.clock;
    if (clock.year != day.year || clock.month != day.month || clock.day != day.day) {
        const Day played{clock.year, clock.month, clock.day};
        return "the replay was played on " + played.text() + ", not on " + day.text();
    }
    if (replay.rng && *replay.rng != Tessel::TsMath::k_InitialRandomState)
        return "the replay's rng line starts the game's generator elsewhere than the day's game does";
    for (const auto& [field, value] : replay.carried) {
        const auto fresh = std::find_if(std::begin(k_FreshCarriedFields), std::end(k_FreshCarriedFields),
                                        [&](const FreshField& f) { return field == f.name; });
        if (fresh == std::end(k_FreshCarriedFields) || fresh->value != value)
            return "the replay's game line '" + field + "' is not how the day's game starts";
    }
    return {};
}

/// What the verifier watches of a game as it is played.
struct Watch {
    /// The latest frame on which the playing screen opened, and the board it opened with.
    int press = 0;
    PuzzleTable openedStage{};
    bool wasPlaying = false;
    /// How the game stood when it ended.
    bool ended = false;
    int endFrame = 0;
    int mode = 0;
    bool cleared = false;
    int score = 0;
};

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

class NoStageDayGames final : public DayGames {
  public:
    std::optional<PuzzleTable> stageOf(int, int, int) const override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<DayGames> gameDayGames() {
    return std::make_unique<NoStageDayGames>();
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
    if (const std::string problem = startProblem(*day, replay); !problem.empty())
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
            std::copy(std::begin(game.stageData.stage_data), std::end(game.stageData.stage_data),
                      watch.openedStage.begin());
        }
        watch.wasPlaying = playing;
        if (!app::gameHasEnded(game)) return false;
        watch.ended = true;
        watch.endFrame = frame;
        watch.mode = game.gameMode;
        watch.cleared = game.puzzleState == Game::k_PuzzleCleared;
        watch.score = game.score;
        return true;
    });
    if (!watch.ended) {
        return refused(422, "the replay's game does not end within " + std::to_string(limits.maxFrames) +
                                " frames (a game over, or a stage's verdict)");
    }
    Verdict verdict;
    verdict.frames = watch.endFrame - watch.press;
    if (kind == DayKind::Endless) {
        if (watch.mode != Game::ENDLESS) return refused(422, "the replay's game is not an Endless game");
        verdict.score = watch.score;
    } else {
        if (watch.mode != Game::PUZZLE) return refused(422, "the replay's game is not a stage");
        if (watch.openedStage != *dayStage)
            return refused(422, "the replay plays another stage than " + day->text() + "'s");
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
