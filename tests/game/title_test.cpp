/*
 * Drives the title and story screens of a hosted game and checks the screen, tune, sounds, stored
 * values and draws that follow. A touch down puts a button in `selectingGameMode`, a move off that
 * button turns it into 999, and the release acts on whatever is left there. The draw tests set the
 * counters or page directly, run one frame and read its draw list.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/privacy_policy.h"
#include "tests/game/hosted_game.h"

namespace {

using testing_support::HostedGame;

// A stored `first` makes the game open on the title; without it the story comes first. The
// Japanese device leaves `eng` false at the start.
HostedGame::Device returningPlayer() {
    return HostedGame::Device{{{"first", 1.0f}}, platform::Language::Japanese};
}

struct BoxCase {
    int x, y;
    int button;
};

TEST(TitleBoxesTest, ButtonsGapsAndTheLanguageBox) {
    HostedGame host(returningPlayer());
    // Both edges of a box belong to it: Endless covers y 800 to 980, 981 to 999 is a gap, and
    // Puzzle starts at 1000. The language box is narrower, ending at x 210 while the column runs
    // to 650.
    const BoxCase cases[] = {
        {0, 800, Game::ENDLESS},   {650, 980, Game::ENDLESS}, {300, 981, 999},  {300, 999, 999},
        {300, 1000, Game::PUZZLE}, {300, 1180, Game::PUZZLE}, {300, 1181, 999}, {300, 1199, 999},
        {300, 1200, Game::RECORD}, {300, 1380, Game::RECORD}, {300, 1381, 999}, {300, 1399, 999},
        {300, 1400, Game::LESSON}, {300, 1580, Game::LESSON}, {300, 1581, 999}, {300, 1599, 999},
        {300, 1600, Game::STORY},  {300, 1780, Game::STORY},  {300, 1781, 999}, {100, 1849, 999},
        {0, 1850, Game::ENG},      {210, 1905, Game::ENG},    {211, 1850, 999}, {650, 1905, 999},
        {100, 1906, 999},          {300, 799, 999},           {300, 0, 999},
    };
    // 42 stands for the button already pressed. Inside the column it must be replaced, by a button
    // or by 999 in a gap.
    for (const BoxCase& c : cases)
        EXPECT_EQ(host.game.titleButtonAt(c.x, c.y, 42), c.button) << c.x << ", " << c.y;
    // Outside the column nothing is decided: the button already pressed stays pressed.
    EXPECT_EQ(host.game.titleButtonAt(651, 900, 42), 42);
    EXPECT_EQ(host.game.titleButtonAt(-1, 900, 42), 42);
}

class TitleTouchTest : public ::testing::Test {
  protected:
    HostedGame host{returningPlayer()};
    // Bound to `host.game`, so it has to be declared after `host`.
    Game& g = host.game;

    void down(int x, int y) {
        g.touchedPointX = x;
        g.touchedPointY = y;
        g.ProcessTouched_Title();
    }
    // Writes the touching point and leaves the touched point of `down` as it was, so the game can
    // tell where the touch began.
    void move(int x, int y) {
        g.touchingPointX = x;
        g.touchingPointY = y;
        g.ProcessTouching_Title();
    }
    // A release carries no position; its effect rests on what `down` and `move` left selected.
    void up() { g.ProcessReleased_Title(); }
    std::map<std::string, float>& store() { return host.platform.preferences.values; }
};

TEST_F(TitleTouchTest, AReleaseAnywhereOnThePressedButtonActs) {
    down(10, 810);
    move(640, 975);
    up();
    EXPECT_EQ(g.gameState, Game::PLAYING);
    EXPECT_EQ(g.selectingGameMode, 999);
}

TEST_F(TitleTouchTest, SlidingOffAButtonCancelsItForTheWholeTouch) {
    // A gap, the right of the column, another button, and the left of the column. The two points
    // outside the column must cancel as well, although `titleButtonAt` keeps the pressed button
    // there.
    const std::vector<std::pair<int, int>> slides = {{300, 990}, {651, 900}, {300, 1100}, {-1, 900}};
    for (const auto& [x, y] : slides) {
        down(300, 900);
        ASSERT_EQ(g.selectingGameMode, Game::ENDLESS);
        move(x, y);
        move(300, 900);  // back on the button: still cancelled
        up();
        EXPECT_EQ(g.gameState, Game::TITLE) << "slid to " << x << ", " << y;
        EXPECT_EQ(g.selectingGameMode, 999);
    }
}

TEST_F(TitleTouchTest, TheLanguageButtonCancelsOnItsOwnRightEdge) {
    down(100, 1870);
    // One pixel past the language box, yet still well inside the column of the large buttons.
    move(211, 1870);
    up();
    EXPECT_FALSE(g.eng);
    EXPECT_EQ(store().count("eng"), 0u);
}

struct ReleaseCase {
    int x, y;
    int screen;
    int tune;  // nowBGM afterwards
};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const ReleaseCase& c, std::ostream* os) {
    *os << "y " << c.y << " to screen " << c.screen;
}

class TitleReleaseTest : public TitleTouchTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(TitleReleaseTest, EachButtonLeadsToItsScreenWithAClick) {
    host.step(1);
    down(GetParam().x, GetParam().y);
    up();
    EXPECT_EQ(g.gameState, GetParam().screen);
    EXPECT_EQ(g.nowBGM, GetParam().tune);
    EXPECT_EQ(host.effectsPlayed(), (std::vector<std::string>{"TsSoundSnd12"}));
}

// One case for each large button, touched inside its box. Endless alone changes to tune 2; the
// other screens share tune 3.
INSTANTIATE_TEST_SUITE_P(Buttons, TitleReleaseTest,
                         ::testing::Values(ReleaseCase{300, 900, Game::PLAYING, 2},
                                           ReleaseCase{300, 1100, Game::SELECT_PUZZLE, 3},
                                           ReleaseCase{300, 1300, Game::SELECT_RECORD, 3},
                                           ReleaseCase{300, 1500, Game::SELECT_LESSON, 3},
                                           ReleaseCase{300, 1700, Game::STORY, 3}));

TEST_F(TitleTouchTest, EndlessStartsAtLevelOneWithTheDemoStillDue) {
    g.level = 1;
    down(300, 900);
    up();
    EXPECT_EQ(g.playState, Game::STARTGAME);
    EXPECT_EQ(g.scrollFrequency, 5) << "the level table applied";
    EXPECT_EQ(g.playSwitch, 1) << "a first game opens on the guide";
}

TEST_F(TitleTouchTest, PuzzleAndStoryStartFromTheirFirstPage) {
    // The starting values differ from the expected ones, so the checks prove that the release
    // itself set level, score and flag, and later took `storyPage` from 5 to 0.
    g.level = 7;
    g.score = 0;
    g.isTouchingPlayBotton = true;
    down(300, 1100);
    up();
    EXPECT_EQ(g.level, 1);
    EXPECT_EQ(g.score, 1);
    EXPECT_FALSE(g.isTouchingPlayBotton);
    g.ReturnTitle();
    g.storyPage = 5;
    down(300, 1700);
    up();
    EXPECT_EQ(g.storyPage, 0);
}

TEST_F(TitleTouchTest, TheLanguageSwitchIsStoredAtOnceAndSurvivesARestart) {
    down(100, 1870);
    EXPECT_EQ(g.selectingGameMode, Game::ENG);
    up();
    EXPECT_TRUE(g.eng);
    EXPECT_EQ(store().at("eng"), 1.0f);
    // A second game built from the first one's stored values plays the part of a restart.
    HostedGame next(HostedGame::Device{store(), platform::Language::Japanese});
    EXPECT_TRUE(next.game.eng) << "the stored choice beats the Japanese device";
    down(100, 1870);
    up();
    EXPECT_FALSE(g.eng);
    // Switching back stores 0 and keeps the key, so the choice of Japanese is also on record.
    EXPECT_EQ(store().at("eng"), 0.0f);
}

TEST_F(TitleTouchTest, ThePrivacyLinkOpensThePageOfTheLanguageInForce) {
    auto& opened = host.platform.device.opened;
    // The link reaches to x 199 and y 29. Of the four touches, the first and the one at y -40 open
    // a page, while x 200 and y 30 just miss, hence two addresses.
    down(199, 29);
    g.eng = true;
    down(0, -40);  // above the canvas still counts
    down(200, 10);
    down(10, 30);
    EXPECT_EQ(opened, (std::vector<std::string>{privacyPolicyAddress(false), privacyPolicyAddress(true)}));
    EXPECT_NE(privacyPolicyAddress(false), privacyPolicyAddress(true));
    EXPECT_EQ(host.platform.log.lines.back().find("hoge") != std::string::npos, true);
    EXPECT_EQ(g.gameState, Game::TITLE);
    EXPECT_TRUE(host.effectsPlayed().empty()) << "the link makes no sound";
}

TEST(StoryTest, AFirstRunEndsOnTheTitleWithTheMenuTuneAndIsRemembered) {
    // With nothing stored, the game opens on the story. The first touch turns to page 1, and the
    // second leaves for the title and writes `first`.
    HostedGame host;
    Game& g = host.game;
    ASSERT_EQ(g.gameState, Game::STORY);
    g.ProcessTouched_Story();
    EXPECT_EQ(g.storyPage, 1);
    EXPECT_EQ(g.gameState, Game::STORY);
    EXPECT_EQ(g.nowBGM, 999) << "the story stays silent";
    EXPECT_EQ(host.platform.preferences.values.count("first"), 0u);
    g.ProcessTouched_Story();
    EXPECT_EQ(g.gameState, Game::TITLE);
    EXPECT_EQ(g.nowBGM, 3);
    EXPECT_EQ(host.platform.preferences.values.at("first"), 1.0f);
    EXPECT_EQ(g.first, 0.0f) << "the loaded flag is kept for the run";

    HostedGame next(HostedGame::Device{host.platform.preferences.values, platform::Language::Japanese});
    EXPECT_EQ(next.game.gameState, Game::TITLE);
    EXPECT_EQ(next.game.nowBGM, 3);
}

TEST(StoryTest, AStoryWatchedAgainLeavesAStoredFlagAlone) {
    HostedGame host(returningPlayer());
    Game& g = host.game;
    // 5 is a value the game does not write here, so an overwrite with 1 would show.
    host.platform.preferences.values["first"] = 5.0f;
    g.storyPage = 0;
    g.gameState = Game::STORY;
    g.ProcessTouched_Story();
    g.ProcessTouched_Story();
    EXPECT_EQ(g.gameState, Game::TITLE);
    EXPECT_EQ(host.platform.preferences.values.at("first"), 5.0f);
}

/// The draw list of one title frame, as (name, x, y).
struct Draw {
    std::string name;
    float x, y;
    friend bool operator==(const Draw&, const Draw&) = default;
};

// Lists the draws of the latest frame in drawing order, so call it after `step`. The tests rely on
// that order: entry 1 is the character, 2 the logo, 5 the Record button and 8 the language button.
std::vector<Draw> drawsOf(HostedGame& host) {
    std::vector<Draw> draws;
    for (const auto& d : host.game.Proxy().Context().Graphics().FrameDraws())
        draws.push_back({std::string(d.image.Path()), d.x, d.y});
    return draws;
}

TEST(TitleDrawTest, ThePressedButtonSitsFlushAndTheLanguageButtonOffersTheOther) {
    HostedGame host(returningPlayer());
    Game& g = host.game;
    // Holds the character with open-eyed `img38` and the logo at y 0, so that only the buttons
    // vary.
    g.faceCount = 0;
    g.select = 1;
    g.selectingGameMode = Game::RECORD;
    host.step(1);
    // Record is pressed, so it is drawn at x 0 from `img27_2`, while the others sit at -5 with
    // `img28` pictures.
    const std::vector<Draw> japanese = {
        {"img13", 0, 0},       {"img38", -120, 630},  {"img7", 0, 0},
        {"img28_0", -5, 800},  {"img28_1", -5, 1000}, {"img27_2", 0, 1200},
        {"img28_3", -5, 1400}, {"img28_6", -5, 1600}, {"Eng2", -5, 1850},
    };
    EXPECT_EQ(drawsOf(host), japanese);
    g.eng = true;
    g.selectingGameMode = Game::ENG;
    host.step(1);
    const std::vector<Draw> english = drawsOf(host);
    ASSERT_EQ(english.size(), 9u);
    EXPECT_EQ(english[5], (Draw{"img28_2e", -5, 1200}));
    EXPECT_EQ(english[8], (Draw{"Jap", 0, 1850}));
}

TEST(TitleDrawTest, TheCharacterBlinksAndTheLogoSinksRestsAndRises) {
    HostedGame host(returningPlayer());
    Game& g = host.game;
    struct Frame {
        int faceCount, select;
        const char* character;
        float logoY;
    };
    // The face goes `img38`, `img39` from 50, `img40` from 55, `img39` from 60 and `img38` from
    // 65. The logo moves a pixel every five counts: 1 at 4, 20 at 99, resting there to 119, then
    // 19 at 124 and 0 at 219.
    const Frame frames[] = {
        {49, 0, "img38", 0},    {50, 4, "img39", 1},    {55, 99, "img40", 20}, {59, 110, "img40", 20},
        {60, 119, "img39", 20}, {64, 124, "img39", 19}, {65, 219, "img38", 0}, {101, 239, "img38", 0},
    };
    for (const Frame& f : frames) {
        g.faceCount = f.faceCount;
        g.select = f.select;
        host.step(1);
        const std::vector<Draw> draws = drawsOf(host);
        EXPECT_EQ(draws[1].name, f.character) << "faceCount " << f.faceCount;
        EXPECT_EQ(draws[2].y, f.logoY) << "select " << f.select;
    }
    // Both counters are set to their last value. `faceCount` restarts at 1 and `select` at 0,
    // which gives cycles of 101 and 241 frames.
    g.faceCount = 101;
    g.select = 240;
    host.step(1);
    EXPECT_EQ(g.faceCount, 1) << "a blink every 101 frames";
    EXPECT_EQ(g.select, 0) << "the cycle starts again after 241 frames";
}

TEST(StoryDrawTest, EachPageIsOneFullPictureInTheLanguageInForce) {
    HostedGame host;
    Game& g = host.game;
    const std::pair<int, bool> pages[] = {{0, false}, {1, false}, {0, true}, {1, true}};
    const char* const names[] = {"Story1", "Story2", "Story1e", "Story2e"};
    for (int k = 0; k < 4; ++k) {
        g.storyPage = pages[k].first;
        g.eng = pages[k].second;
        host.step(1);
        EXPECT_EQ(drawsOf(host), (std::vector<Draw>{{names[k], 0, 0}}));
    }
    // The story has pages 0 and 1; a page past them draws nothing.
    g.storyPage = 2;
    host.step(1);
    EXPECT_TRUE(drawsOf(host).empty());
}

}  // namespace
