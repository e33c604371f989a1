// The lessons played through: pages, checkpoints that wait for the player, demonstrations in
// which the game plays by itself, and the lesson's end on the menu.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/game/draw_probe.h"
#include "tests/game/finger.h"

namespace {

using testing_support::Finger;
using testing_support::HostedGame;

constexpr int k_PageX = 540;
constexpr int k_PageY = 250;  // on the page's plate, above the board

struct Cell {
    int column, row;
};

/// What the player does at a checkpoint: the cells touched, in order.
struct CheckpointPlay {
    int page;
    std::vector<Cell> touches;
};

class LessonRun {
  public:
    // Opens the lesson menu and runs a frame before the touch, then presses and releases one
    // entry. Entries lie 200 apart: lesson 1 is touched at y 490, lesson 5 at 490 + 200 * 4 =
    // 1290.
    explicit LessonRun(int lesson) : m_Finger(m_Host) {
        m_Host.game.goSelectLesson();
        m_Host.step();
        m_Finger.down(300, 490 + 200 * (lesson - 1));
        m_Finger.up(300, 490 + 200 * (lesson - 1));
        m_Finger.idle();
    }

    /// Taps every page, plays the checkpoints as told, and waits through the demonstrations,
    /// until the lesson ends or `frames` have run.
    void playThrough(const std::vector<CheckpointPlay>& plays, int frames = 4000) {
        Game& g = m_Host.game;
        // Pages whose checkpoint has had its touches. A checkpoint may go on waiting for many
        // frames, and without this set the same touches would be repeated in each of them.
        std::set<int> played;
        // The limit is compared with the host's own frame number, not with a count begun here.
        // Reaching it ends the loop without an error, so the callers check gameState afterwards.
        while (g.gameState == Game::PLAYING && m_Host.frame() < frames) {
            if (g.playSwitch == 1) {
                // Recorded before the tap, which may turn the page. A page that needed a second
                // tap would appear twice and fail the comparison with pages().
                shown.push_back(g.pageNum);
                m_Finger.tap(k_PageX, k_PageY);
            } else if (g.playSwitch == 0 && !played.count(g.pageNum)) {
                played.insert(g.pageNum);
                for (const CheckpointPlay& play : plays) {
                    if (play.page != g.pageNum) continue;
                    for (const Cell& c : play.touches)
                        touch(c);
                }
                m_Finger.idle();
            } else {
                m_Finger.idle();
            }
        }
    }

    // Reads the cell's position at the moment of the touch and aims 75 further in, half of the 150
    // between rows. On a still board row 7 lies at 160 + 150 * 7 = 1210 and is touched at 1285.
    void touch(Cell c) {
        const Panel& cell = m_Host.game.panel[c.column][c.row];
        m_Finger.tap(cell.xPosition + 75, cell.yPosition + 75);
    }

    // Declared before m_Finger, which is constructed from it; members are initialised in this
    // order.
    HostedGame m_Host{HostedGame::Device{{{"first", 1.0f}}, platform::Language::English}};
    Finger m_Finger;
    std::vector<int> shown;
};

// The page numbers from first to last, both included, without the skipped ones: pages(0, 22, {16})
// holds 22 numbers.
std::vector<int> pages(int first, int last, std::vector<int> skipped = {}) {
    std::vector<int> list;
    for (int p = first; p <= last; ++p) {
        bool skip = false;
        for (int s : skipped)
            skip = skip || s == p;
        if (!skip) list.push_back(p);
    }
    return list;
}

TEST(LessonsTest, LessonOneWaitsAtEachCheckpointForWhatItAsks) {
    LessonRun run(1);
    Game& g = run.m_Host.game;
    for (int page = 0; page <= 5; ++page)
        run.m_Finger.tap(k_PageX, k_PageY);
    ASSERT_EQ(g.playSwitch, 0);
    EXPECT_EQ(g.pageNum, 6);
    run.m_Finger.idle(60);
    EXPECT_EQ(g.playSwitch, 0) << "nothing happens until a sushi is picked";
    run.touch({2, 6});
    EXPECT_EQ(g.playSwitch, 1);
    EXPECT_EQ(g.pageNum, 6);

    run.shown.clear();
    // Swap two tuna on yellow plates (the pick above still holds), then eat three eggs on board 52.
    run.playThrough({{10, {{1, 7}}}, {13, {{3, 7}, {4, 7}}}});
    EXPECT_EQ(g.gameState, Game::SELECT_LESSON);
    // Page 6 leads the list because its checkpoint was met by hand above and the page was still
    // waiting for its tap.
    EXPECT_EQ(run.shown, pages(6, 14));
}

TEST(LessonsTest, LessonTwoWaitsForItsCellToBeEatenTwiceAndSkipsAPage) {
    LessonRun run(2);
    run.playThrough({{4, {{3, 7}, {4, 7}}}});
    EXPECT_EQ(run.m_Host.game.gameState, Game::SELECT_LESSON);
    EXPECT_EQ(run.shown, pages(0, 22, {16}));
}

TEST(LessonsTest, LessonsThreeAndFourRunTheirDemonstrationsToTheEnd) {
    LessonRun three(3);
    three.playThrough({});
    EXPECT_EQ(three.m_Host.game.gameState, Game::SELECT_LESSON);
    EXPECT_EQ(three.shown, pages(0, 8));

    LessonRun four(4);
    four.playThrough({});
    EXPECT_EQ(four.m_Host.game.gameState, Game::SELECT_LESSON);
    EXPECT_EQ(four.shown, pages(0, 31, {21, 22, 23, 24, 25, 26}));
}

TEST(LessonsTest, ADemonstrationTouchesTheBoardByItself) {
    LessonRun run(2);
    Game& g = run.m_Host.game;
    for (int page = 0; page <= 2; ++page)
        run.m_Finger.tap(k_PageX, k_PageY);
    // Straight to the page before the first demonstration, on its board.
    g.setStage(54, false);
    g.pageNum = 8;
    run.m_Finger.tap(k_PageX, k_PageY);
    ASSERT_EQ(g.playSwitch, 2);

    // The player's touches are ignored while the script plays.
    run.touch({0, 5});
    EXPECT_FALSE(g.selectFlag);
    while (g.demoCount <= 9)
        run.m_Finger.idle();
    EXPECT_TRUE(g.selectFlag) << "the script picked (4, 5)";
    EXPECT_EQ(g.selectedPanel1, &g.panel[4][5]);
    while (g.demoCount <= 39)
        run.m_Finger.idle();
    EXPECT_TRUE(g.swappingNow) << "and swapped it with (3, 7)";
    // The bound of 300 frames makes a demonstration that does not finish fail the checks below
    // instead of hanging the test.
    for (int frame = 0; frame < 300 && g.playSwitch == 2; ++frame)
        run.m_Finger.idle();
    EXPECT_EQ(g.playSwitch, 1);
    EXPECT_EQ(g.pageNum, 9);
    EXPECT_EQ(g.demoCount, 133) << "the next page shows on the script's cue";
    EXPECT_EQ(g.panel[4][7].cakeState, Game::DEL) << "the tuna of the column are being eaten";
    EXPECT_EQ(g.panel[4][7].cake, Game::SHORT);
}

// One ending as the lesson shows it: the counter value set just before the frame, then the state,
// face and sound expected after it. The game over is told by playState and the clear by
// puzzleState.
struct ShownEnd {
    int cue;
    int playState, puzzleState, face;
    const char* sound;
};

TEST(LessonsTest, TheFourthLessonsGameOverAndClearAreOnlyShown) {
    const ShownEnd ends[] = {
        {599, Game::GAMEOVER, 0, Game::OVER, "TsSoundSnd10"},
        {1299, 0, 3, Game::VERYHAPPY, "TsSoundSnd11"},
    };
    for (const ShownEnd& end : ends) {
        LessonRun run(4);
        Game& g = run.m_Host.game;
        // Enters the demonstration directly, without playing the pages before it. The button flag
        // and the face counter get values that differ from what a reset leaves, so that a change
        // can be seen.
        g.playSwitch = 2;
        g.demoCount = end.cue;
        g.isTouchingFastBotton = true;
        g.faceCount = 30;
        run.m_Host.step();  // the frame whose play step reaches the cue
        EXPECT_EQ(g.playState, end.playState) << end.cue;
        EXPECT_EQ(g.puzzleState, end.puzzleState);
        EXPECT_EQ(g.face, end.face);
        EXPECT_LT(g.faceCount, 30) << "the character's counter starts again";
        EXPECT_EQ(g.nowBGM, 99);
        EXPECT_EQ(run.m_Host.effectsPlayed(), (std::vector<std::string>{end.sound}));
        bool stopped = false;
        for (const auto& call : run.m_Host.journal().sounds)
            stopped = stopped || (call.op == Tessel::FrameJournal::SoundCall::Op::Stop &&
                                  call.track == Tessel::TsSoundTrack::BGM1);
        EXPECT_TRUE(stopped);
        EXPECT_TRUE(run.m_Host.journal().saves.empty()) << "nothing is recorded";
        EXPECT_EQ(g.isTouchingFastBotton, end.playState != Game::GAMEOVER) << "the game over lets go of it";
    }
}

TEST(LessonsTest, LessonFiveLaysItsSushiOnAStillBoard) {
    LessonRun run(5);
    Game& g = run.m_Host.game;
    run.playThrough({});
    EXPECT_EQ(g.gameState, Game::SELECT_LESSON);
    EXPECT_EQ(run.shown, pages(0, 28));
    struct Placed {
        int column, row, kind, colour;
    };
    const Placed placed[] = {{1, 7, 0, 1}, {2, 7, 2, 0}, {3, 7, 1, 1}, {1, 6, 3, 2},
                             {3, 6, 4, 3}, {1, 5, 5, 2}, {3, 5, 6, 3}, {2, 6, 7, 6}};
    // Counting rows 0 to 7 and checking the eight cells below together prove that nothing else
    // lies on the board. Row 8, the newest row, is left out.
    int occupied = 0;
    for (int c = 0; c < Game::k_Columns; ++c) {
        for (int r = 0; r <= 7; ++r)
            occupied += g.panel[c][r].cakeState == Game::ON;
    }
    EXPECT_EQ(occupied, 8);
    for (const Placed& p : placed) {
        const Panel& cell = g.panel[p.column][p.row];
        EXPECT_EQ(cell.cakeState, Game::ON) << p.column << ", " << p.row;
        EXPECT_EQ(cell.cake, p.kind);
        EXPECT_EQ(cell.color, p.colour);
        EXPECT_EQ(cell.yPosition, 160 + 150 * p.row) << "nothing fell";
    }
}

TEST(LessonsTest, EachLessonReadsItsOwnPages) {
    HostedGame host;
    Game& g = host.game;
    g.eng = false;
    // Where the lessons begin in the one table of pages. The gaps agree with the pages played
    // above: lesson 4 has 79 - 47 = 32, numbered 0 to 31. A page takes five entries, of which the
    // first four are compared: lesson 3, page 3 reads entries 5 * (38 + 3) = 205 to 208.
    const int firstPage[] = {0, 15, 38, 47, 79};
    for (int lesson = 1; lesson <= 5; ++lesson) {
        g.lessonSelect = lesson;
        for (int page : {0, 3}) {
            host.step();  // a fresh frame, with the text slots emptied
            g.ClearText();
            const auto draws = testing_support::drawsDuring(host, [&] { g.DrawLesson(page); });
            EXPECT_EQ(draws, (testing_support::DrawList{{"img8", 0, 170}}));
            const auto& texts = host.journal().texts;
            // An assertion, because size() is unsigned and the subtraction below would wrap round
            // with fewer than four texts.
            ASSERT_GE(texts.size(), 4u);
            const std::size_t first = texts.size() - 4;
            for (int line = 0; line < 4; ++line)
                EXPECT_EQ(texts[first + line].text,
                          g.story.getLesson(5 * (firstPage[lesson - 1] + page) + line, false))
                    << "lesson " << lesson << " page " << page;
        }
    }
}

}  // namespace
