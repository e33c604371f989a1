// The daily games: the calendar under them, their store keys, today's stage played from the stage
// menu to its clear, and today's Endless, whose rows depend on the date alone.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/ts_math.h"
#include "game/daily_records.h"
#include "game/day_calendar.h"
#include "game/puzzle_solver.h"
#include "game/runner_requests.h"
#include "tests/game/draw_probe.h"
#include "tests/game/finger.h"
#include "tests/game/hosted_game.h"

namespace {

using day_calendar::CivilDate;
using testing_support::HostedGame;

TEST(DayCalendar, DaysWeekdaysAndTextAgreeOverATableOfDates) {
    struct Case {
        CivilDate date;
        int days;
        int weekday;  // 0 Monday
    };
    const Case cases[] = {
        {{2000, 1, 1}, 10957, 5},   {{2000, 2, 29}, 11016, 1}, {{2024, 5, 17}, 19860, 4},
        {{2026, 12, 31}, 20818, 3}, {{2027, 1, 4}, 20822, 0},  {{2100, 3, 1}, 47541, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(day_calendar::isoText(c.date));
        EXPECT_EQ(day_calendar::daysFromCivil(c.date), c.days);
        EXPECT_EQ(day_calendar::civilFromDays(c.days), c.date);
        EXPECT_EQ(day_calendar::weekdayOfDays(c.days), c.weekday);
        CivilDate read;
        std::string error;
        ASSERT_TRUE(day_calendar::parseIsoDate(day_calendar::isoText(c.date), read, error)) << error;
        EXPECT_EQ(read, c.date);
    }
    // Every day of four centuries round-trips.
    for (int days = day_calendar::daysFromCivil({2000, 1, 1});
         days < day_calendar::daysFromCivil({2400, 1, 1}); ++days) {
        const CivilDate d = day_calendar::civilFromDays(days);
        ASSERT_TRUE(day_calendar::isValidDate(d.year, d.month, d.day)) << days;
        ASSERT_EQ(day_calendar::daysFromCivil(d), days);
    }
}

TEST(DayCalendar, BadDatesAreRefusedWithWhatIsWrong) {
    const std::map<std::string, std::string> cases = {
        {"2027-1-04", "YYYY-MM-DD"},   {"2027/01/04", "YYYY-MM-DD"},
        {"20x7-01-04", "YYYY-MM-DD"},  {"", "YYYY-MM-DD"},
        {"2027-02-29", "no such day"}, {"2027-13-01", "no such day"},
        {"1999-12-31", "no such day"}, {"2027-04-31", "no such day"},
        {"2027-01-00", "no such day"},
    };
    for (const auto& [text, message] : cases) {
        CivilDate date{2027, 1, 4};
        std::string error;
        EXPECT_FALSE(day_calendar::parseIsoDate(text, date, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << ": " << error;
        EXPECT_EQ(date, (CivilDate{2027, 1, 4})) << "a refused date leaves the date alone";
    }
}

TEST(DayCalendar, TodaysEndlessGeneratorIsAFixedFunctionOfTheDate) {
    // These numbers are the contract every platform meets (the web test mode checks the rows).
    EXPECT_EQ(day_calendar::endlessRandomState({2027, 1, 4}), day_calendar::endlessRandomState({2027, 1, 4}));
    EXPECT_NE(day_calendar::endlessRandomState({2027, 1, 4}), day_calendar::endlessRandomState({2027, 1, 5}));
    EXPECT_EQ(day_calendar::endlessRandomState({2027, 1, 4}), 0xd184b7aau);
    for (int days = 10957; days < 10957 + 3000; ++days)
        ASSERT_NE(day_calendar::endlessRandomState(day_calendar::civilFromDays(days)), 0u);
}

HostedGame::Device returningPlayer(std::map<std::string, float> extra = {}) {
    extra["first"] = 1.0f;
    return HostedGame::Device{extra, platform::Language::English};
}

TEST(DailyRecords, TheNewKeysRoundTripAndAStoreWithoutThemReadsAsBefore) {
    const int today = day_calendar::daysFromCivil({2024, 5, 17});
    {
        // A seed store: its own keys read as they always did, and no day is cleared.
        HostedGame host{returningPlayer({{"puzzleClear3", 1.0f}, {"highScore0", 1234.0f}})};
        EXPECT_EQ(host.game.puzzleClear[3], 1);
        EXPECT_EQ(host.game.highScores[0], 1234);
        EXPECT_EQ(daily_records::clearedMoves(host.game.Proxy(), today), 0);
        EXPECT_EQ(daily_records::streak(host.game.Proxy(), today), 0);
        EXPECT_EQ(daily_records::endlessBest(host.game.Proxy(), today), 0);
    }
    HostedGame host{returningPlayer()};
    Tessel::ITessel& ts = host.game.Proxy();
    // Three days in a row up to yesterday, a gap before them.
    for (int back : {1, 2, 3, 5})
        daily_records::saveClear(ts, today - back, 2);
    EXPECT_EQ(daily_records::streak(ts, today), 3) << "today not yet cleared keeps the streak";
    daily_records::saveClear(ts, today, 3);
    EXPECT_EQ(daily_records::streak(ts, today), 4);
    daily_records::saveClear(ts, today, 5);
    EXPECT_EQ(daily_records::clearedMoves(ts, today), 3) << "a day keeps its fewest swaps";
    float stored = 0.0f;
    ASSERT_TRUE(ts.TryLoad("dayClear20240517", stored));
    EXPECT_EQ(stored, 3.0f);
    EXPECT_TRUE(daily_records::saveEndlessScore(ts, today, 500));
    EXPECT_FALSE(daily_records::saveEndlessScore(ts, today, 400));
    EXPECT_EQ(daily_records::endlessBest(ts, today), 500);
    // A value no game writes (a store edited by hand) reads as nothing, and costs nothing else.
    ts.Save("dayClear20240516", -4.0f);
    EXPECT_EQ(daily_records::clearedMoves(ts, today - 1), 0);
    EXPECT_EQ(daily_records::streak(ts, today), 1);
}

/// Stage 1 as a day's stage: one swap, the shrimp at (3, 5) with the tuna at (2, 7). The task
/// takes a few steps, as a real search does.
class FakeSolver final : public PuzzleSolver {
  public:
    explicit FakeSolver(const PuzzleTable& board) : m_Board(board) {}
    std::unique_ptr<PuzzleTask> prove(const PuzzleTable& board, int) const override {
        return std::make_unique<Task>(board);
    }
    std::unique_ptr<PuzzleTask> dayStage(int, int, int) const override {
        return std::make_unique<Task>(m_Board);
    }

  private:
    struct Task final : PuzzleTask {
        explicit Task(const PuzzleTable& board) {
            proof.board = board;
            proof.moves = 1;
            proof.solution = {{3, 5, 2, 7}};
        }
        bool step(long long) override { return ++steps >= 10; }
        const PuzzleProof& result() const override { return proof; }
        PuzzleProof proof;
        int steps = 0;
    };
    PuzzleTable m_Board;
};

PuzzleTable stageOneTable(Game& game) {
    PuzzleTable table{};
    const auto& stage = game.stageData.GetStageData(1);
    for (int i = 0; i < Stage::k_TableSize; ++i)
        table[i] = stage[i];
    return table;
}

int cellX(int column) {
    return 90 + 150 * column + 75;
}
int cellY(int row) {
    return 160 + 150 * row + 75;
}

TEST(DailyStage, PlayedFromTheStageMenuItClearsAndIsKeptApartFromTheStages) {
    HostedGame host{returningPlayer()};
    Game& g = host.game;
    FakeSolver solver(stageOneTable(g));
    g.setPuzzleSolver(&solver);
    testing_support::Finger finger{host};
    finger.tap(300, 1100);  // the title's puzzle button
    ASSERT_EQ(g.gameState, Game::SELECT_PUZZLE);
    finger.tap(180, 205);  // Today, at the left end of the heading
    ASSERT_EQ(g.gameState, Game::SELECT_DAY);
    finger.tap(140, 1780);  // play before the board is made: nothing
    EXPECT_EQ(g.gameState, Game::SELECT_DAY);
    finger.idle(10);
    ASSERT_TRUE(g.daily.boardReady);
    finger.tap(140, 1780);
    ASSERT_EQ(g.gameState, Game::PLAYING);
    EXPECT_EQ(g.gameMode, Game::PUZZLE);
    EXPECT_EQ(g.level, 17) << "the playing screen shows the day of the month";
    finger.tap(cellX(3), cellY(5));
    finger.tap(cellX(2), cellY(7));
    finger.idle(400);
    EXPECT_EQ(g.puzzleState, Game::k_PuzzleCleared);
    float stored = 0.0f;
    EXPECT_TRUE(g.Proxy().TryLoad("dayClear20240517", stored));
    EXPECT_EQ(stored, 1.0f);
    for (int stage = 0; stage < 50; ++stage)
        EXPECT_EQ(g.puzzleClear[stage], 0) << "no built-in stage is cleared by a day's";
    EXPECT_EQ(daily_records::streak(g.Proxy(), day_calendar::daysFromCivil({2024, 5, 17})), 1);
    // The board leaves to the day picker, whose share offers the day's result.
    finger.tap(cellX(3), cellY(5));
    ASSERT_EQ(g.gameState, Game::SELECT_DAY);
    EXPECT_EQ(g.dailyShareText(), "Platewise 2024-05-17: cleared in 1 move");
    g.eng = false;
    EXPECT_EQ(g.dailyShareText(), "Platewise 2024-05-17：1手でクリア");
    // Return gives the stage menu back as it was left.
    finger.tap(290, 1780);
    EXPECT_EQ(g.gameState, Game::SELECT_PUZZLE);
    EXPECT_EQ(g.level, 1);
}

TEST(DailyStage, WithoutASolverTheDayPickerOffersNothingToPlay) {
    HostedGame host{returningPlayer()};
    Game& g = host.game;
    testing_support::Finger finger{host};
    finger.tap(300, 1100);
    finger.tap(180, 205);
    finger.idle(10);
    finger.tap(140, 1780);
    EXPECT_EQ(g.gameState, Game::SELECT_DAY);
    EXPECT_FALSE(g.daily.boardReady);
}

struct RecordingRunner final : RunnerRequests {
    void shareFinishedGame(const std::string& text) override { shared.push_back(text); }
    void watchReplay(const std::string& replay) override { watched.push_back(replay); }
    std::vector<std::string> shared;
    std::vector<std::string> watched;
};

TEST(AnswerShown, AFailedStageOffersItsAnswerToWatchAndStaysFailed) {
    HostedGame host{returningPlayer()};
    Game& g = host.game;
    FakeSolver solver(stageOneTable(g));
    RecordingRunner runner;
    g.setPuzzleSolver(&solver);
    g.setRunnerRequests(&runner);
    testing_support::Finger finger{host};
    finger.tap(300, 1100);
    finger.tap(310, 390);  // stage 2
    finger.tap(140, 1780);
    ASSERT_EQ(g.level, 2);
    // Two green plates that line nothing up spend both moves.
    finger.tap(465, 985);
    finger.tap(615, 1135);
    finger.idle(150);
    ASSERT_EQ(g.puzzleState, Game::k_PuzzleFailed);
    EXPECT_TRUE(g.answerReady());
    finger.tap(460, 1470);
    ASSERT_EQ(runner.watched.size(), 1u);
    EXPECT_NE(runner.watched[0].find("# The answer of stage 2 in 1 swaps"), std::string::npos)
        << runner.watched[0];
    EXPECT_EQ(g.puzzleState, Game::k_PuzzleFailed) << "watching the answer is no clear";
    EXPECT_EQ(g.puzzleClear[1], 0);
    EXPECT_EQ(g.gameState, Game::PLAYING);
    // Trying again forgets the answer until the stage is failed again.
    finger.tap(140, 1470);
    EXPECT_EQ(g.puzzleState, Game::k_PuzzleInPlay);
    EXPECT_FALSE(g.answerReady());
}

/// The board of an Endless game as text, to compare two games' rows.
std::string boardOf(const Game& g) {
    std::string text;
    for (const auto& column : g.panel) {
        for (const Panel& cell : column)
            text += std::to_string(cell.cake) + "/" + std::to_string(cell.color) + " ";
    }
    return text;
}

TEST(DailyEndless, TheRowsDependOnTheDateAloneAndTheScoresAreKeptApart) {
    std::string boards[2];
    for (int run = 0; run < 2; ++run) {
        HostedGame host{returningPlayer({{"showDemo", 2.0f}})};
        Game& g = host.game;
        testing_support::Finger finger{host};
        // What came before the press differs: the generator has moved on differently, and an
        // earlier game left the sparkle, which draws from the same generator, elsewhere in its cycle.
        Tessel::TsMath::s_Random = run == 0 ? 12345u : 987654321u;
        g.flashCount = run == 0 ? 0 : 5;
        finger.tap(950, 780);  // the title's Today entry
        ASSERT_EQ(g.gameState, Game::PLAYING);
        ASSERT_TRUE(g.daily.endlessOfDay);
        finger.idle(600);
        boards[run] = boardOf(g);
        // The game over keeps the day's best, not the Endless records.
        g.score = 777;
        g.BeGameOver();
        EXPECT_EQ(daily_records::endlessBest(g.Proxy(), day_calendar::daysFromCivil({2024, 5, 17})), 777);
        EXPECT_EQ(g.highScores[0], 0);
        EXPECT_EQ(g.dailyShareText(), "Platewise 2024-05-17 today's Endless: 777 points");
    }
    EXPECT_EQ(boards[0], boards[1]);
}

// ---- Today's board ----

/// A runner with a board's address, whose board answers what the test sets.
struct BoardRunner final : RunnerRequests {
    void shareFinishedGame(const std::string&) override {}
    void watchReplay(const std::string&) override {}
    bool boardAddressSet() const override { return true; }
    void sendFinishedGame(const std::string& day, const std::string& kind) override {
        sent.push_back(day + " " + kind);
    }
    void readBoard(const std::string& day, const std::string& kind) override {
        read.push_back(day + " " + kind);
    }
    void watchBoardEntry(const std::string& id) override { watched.push_back(id); }
    BoardNews boardNews() const override { return news; }
    std::vector<std::string> sent, read, watched;
    BoardNews news;
};

/// Every text the last frame wrote, one a line.
std::string labelTexts(HostedGame& host) {
    std::string texts;
    for (const auto& label : host.platform.textLabels.labels())
        texts += label.text() + "\n";
    return texts;
}

/// Today's stage cleared and the day picker back: where its Send would be.
void clearTodaysStage(HostedGame& host, testing_support::Finger& finger) {
    finger.tap(300, 1100);  // the title's puzzle button
    finger.tap(180, 205);   // Today, at the left end of the heading
    finger.idle(10);
    finger.tap(140, 1780);
    finger.tap(cellX(3), cellY(5));
    finger.tap(cellX(2), cellY(7));
    finger.idle(400);
    ASSERT_EQ(host.game.puzzleState, Game::k_PuzzleCleared);
    finger.tap(cellX(3), cellY(5));
    ASSERT_EQ(host.game.gameState, Game::SELECT_DAY);
    host.step();
}

bool drawsAt(const testing_support::DrawList& draws, float x, float y) {
    for (const auto& d : draws) {
        if (d.x == x && d.y == y) return true;
    }
    return false;
}

TEST(TodaysBoard, WithoutABoardAddressNothingAboutABoardIsDrawnOrTouched) {
    RecordingRunner withoutBoard;
    for (RunnerRequests* runner :
         {static_cast<RunnerRequests*>(nullptr), static_cast<RunnerRequests*>(&withoutBoard)}) {
        SCOPED_TRACE(runner ? "a runner without an address" : "no runner");
        HostedGame host{returningPlayer({{"showDemo", 2.0f}})};
        Game& g = host.game;
        FakeSolver solver(stageOneTable(g));
        g.setPuzzleSolver(&solver);
        g.setRunnerRequests(runner);
        testing_support::Finger finger{host};
        clearTodaysStage(host, finger);
        EXPECT_EQ(labelTexts(host).find("board"), std::string::npos) << labelTexts(host);
        EXPECT_FALSE(drawsAt(testing_support::frameDraws(host), 528, 1720));
        EXPECT_FALSE(drawsAt(testing_support::frameDraws(host), 678, 1720));
        finger.tap(590, 1780);
        finger.tap(740, 1780);
        EXPECT_FALSE(g.daily.boardOpen);
        EXPECT_EQ(g.gameState, Game::SELECT_DAY);

        // Today's Endless over: its share, and no Send beside it.
        finger.tap(290, 1780);
        g.ReturnTitle();
        host.step();
        finger.tap(950, 780);
        ASSERT_TRUE(g.daily.endlessOfDay);
        g.BeGameOver();
        host.step(90);
        EXPECT_TRUE(drawsAt(testing_support::frameDraws(host), 400, 1410));
        EXPECT_FALSE(drawsAt(testing_support::frameDraws(host), 550, 1410));
        EXPECT_EQ(labelTexts(host).find("board"), std::string::npos) << labelTexts(host);
        finger.tap(600, 1470);
        EXPECT_FALSE(g.daily.boardOpen);
    }
}

TEST(TodaysBoard, ADayGameIsSentItsBoardShownAsTextAndAnEntryWatched) {
    HostedGame host{returningPlayer()};
    Game& g = host.game;
    FakeSolver solver(stageOneTable(g));
    BoardRunner runner;
    g.setPuzzleSolver(&solver);
    g.setRunnerRequests(&runner);
    testing_support::Finger finger{host};
    clearTodaysStage(host, finger);
    EXPECT_NE(labelTexts(host).find("Send to today's board"), std::string::npos);
    EXPECT_NE(labelTexts(host).find("only your chosen name, the replay and the score"), std::string::npos);
    finger.tap(590, 1780);
    ASSERT_EQ(runner.sent, std::vector<std::string>{"2024-05-17 stage"});
    ASSERT_TRUE(g.daily.boardOpen);

    // Markup in a name is the name's own characters.
    for (int rank = 1; rank <= 12; ++rank)
        runner.news.entries.push_back(
            {rank, rank == 2 ? "<b>Ann</b>" : "P" + std::to_string(rank), rank, "id" + std::to_string(rank)});
    runner.news.sending = BoardNews::Progress::Failed;
    runner.news.problem = "the board cannot be reached";
    host.step();
    const std::string shown = labelTexts(host);
    EXPECT_NE(shown.find("2.  <b>Ann</b>   2 moves   ▶ Watch"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Not sent: the board cannot be reached"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("11.  P11"), std::string::npos) << "ten a page";
    finger.tap(440, 1780);  // send again
    EXPECT_EQ(runner.sent.size(), 2u);
    runner.news.sending = BoardNews::Progress::Done;
    runner.news.sentRank = 2;
    host.step();
    EXPECT_NE(labelTexts(host).find("Your rank: 2"), std::string::npos);
    finger.tap(300, 500);  // the second row
    EXPECT_EQ(runner.watched, std::vector<std::string>{"id2"});
    finger.tap(140, 1780);  // 11-20
    EXPECT_NE(labelTexts(host).find("11.  P11"), std::string::npos);
    finger.tap(300, 380);
    EXPECT_EQ(runner.watched.back(), "id11");
    // Back: the day picker as it was.
    finger.tap(290, 1780);
    EXPECT_FALSE(g.daily.boardOpen);
    EXPECT_EQ(g.gameState, Game::SELECT_DAY);
    finger.tap(740, 1780);
    EXPECT_TRUE(g.daily.boardOpen);
    EXPECT_EQ(runner.read.back(), "2024-05-17 stage");
}

}  // namespace
