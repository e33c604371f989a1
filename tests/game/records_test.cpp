/*
 * Checks the game's records on their way between the game's fields and the device's key-value
 * store of floats: loading at start, writing at a game over, wiping by ten taps in a corner. A
 * test of loading fills Device::store before it constructs a HostedGame, because the fields are
 * already loaded once the constructor returns. Tests of writing set the game's fields directly,
 * trigger the record or the wipe, then look at both the fields and
 * host.platform.preferences.values. Where a key must be absent from that map, the map has to be
 * empty beforehand, so some tests clear it first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/store/store_text.h"
#include "tests/game/finger.h"
#include "tests/game/hosted_game.h"

namespace {

using testing_support::HostedGame;

// The suffixes that split one date stamp into six stored floats, as in "highScoreDates0" + "Year".
const char* const k_Parts[6] = {"Year", "Month", "Day", "Hour", "Minute", "Second"};

/// Every key the game keeps, built from the table of keys rather than from the code.
std::vector<std::string> everyStoredKey() {
    // Single values go into keys and stamp names into stamps: 5 + 5 + 50 + 30 = 90 keys and 2 + 5
    // + 30 = 37 stamps. With six parts to a stamp that makes 90 + 222 = 312, the count the loading
    // test asserts.
    std::vector<std::string> keys = {"first", "showDemo", "eng", "highCombo", "highLevel"};
    std::vector<std::string> stamps = {"highComboDate", "highLevelDate"};
    for (int i = 0; i < 5; ++i) {
        keys.push_back("highScore" + std::to_string(i));
        stamps.push_back("highScoreDates" + std::to_string(i));
    }
    for (int n = 0; n < 50; ++n)
        keys.push_back("puzzleClear" + std::to_string(n));
    for (int n = 0; n < 30; ++n) {
        keys.push_back("normaClear" + std::to_string(n));
        stamps.push_back("normaClearDates" + std::to_string(n));
    }
    for (const std::string& stamp : stamps) {
        for (const char* part : k_Parts)
            keys.push_back(stamp + part);
    }
    return keys;
}

// Drops the values so that a whole store can be compared with an expected set at once: a surplus
// key fails as well as a missing one.
std::set<std::string> keysOf(const std::map<std::string, float>& store) {
    std::set<std::string> keys;
    for (const auto& [key, value] : store)
        keys.insert(key);
    return keys;
}

// Nothing here limits the parts to calendar ranges. The loading test passes running numbers of 92
// and more as months and hours.
DateStamp stampOf(int year, int month, int day, int hour, int minute, int second) {
    DateStamp s;
    s.SetYear(year);
    s.SetMonth(month);
    s.SetDay(day);
    s.SetHour(hour);
    s.SetMinute(minute);
    s.SetSecond(second);
    return s;
}

// Missing keys must load as zero numbers and as stamps equal to a default DateStamp. The store has
// to stay empty because a stored language would count as the player's choice from then on.
TEST(LoadDataTest, AFreshInstallLoadsZeroesAndStoresNothing) {
    HostedGame host;
    const Game& g = host.game;
    EXPECT_EQ(g.first, 0.0f);
    EXPECT_EQ(g.highScores, (std::array<int, 5>{}));
    EXPECT_EQ(g.highCombo, 0);
    EXPECT_EQ(g.highLevel, 0);
    EXPECT_EQ(g.showDemo, 0);
    for (const DateStampRef& stamp : g.highScoreDates)
        EXPECT_EQ(*stamp, DateStamp());
    EXPECT_EQ(*g.normaClearDates[29], DateStamp());
    EXPECT_EQ(*g.highLevelDate, DateStamp());
    EXPECT_TRUE(host.platform.preferences.values.empty()) << "loading writes nothing, not even the language";
}

TEST(LoadDataTest, EveryOneOfThe312KeysLandsInItsField) {
    const std::vector<std::string> keys = everyStoredKey();
    ASSERT_EQ(keys.size(), 312u);
    HostedGame::Device device;
    // Distinct whole values, so that a key read into the wrong field shows.
    for (std::size_t k = 0; k < keys.size(); ++k)
        device.store[keys[k]] = static_cast<float>(k + 2);
    // The loop gave "eng" the value 4. It is read as a yes or no, so it gets a plain 1, which no
    // other key has because the numbering starts at 2.
    device.store["eng"] = 1.0f;
    HostedGame host(device);
    const Game& g = host.game;
    const auto& s = device.store;
    // A misspelt name makes at() throw instead of passing as zero. The cast loses nothing, as the
    // values are whole numbers up to 313.
    auto stored = [&](const std::string& key) { return static_cast<int>(s.at(key)); };
    auto storedStamp = [&](const std::string& name) {
        return stampOf(stored(name + "Year"), stored(name + "Month"), stored(name + "Day"),
                       stored(name + "Hour"), stored(name + "Minute"), stored(name + "Second"));
    };

    EXPECT_EQ(g.first, s.at("first"));
    EXPECT_EQ(g.showDemo, stored("showDemo"));
    EXPECT_TRUE(g.eng);
    EXPECT_EQ(g.highCombo, stored("highCombo"));
    EXPECT_EQ(*g.highComboDate, storedStamp("highComboDate"));
    EXPECT_EQ(g.highLevel, stored("highLevel"));
    EXPECT_EQ(*g.highLevelDate, storedStamp("highLevelDate"));
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g.highScores[i], stored("highScore" + std::to_string(i)));
        EXPECT_EQ(*g.highScoreDates[i], storedStamp("highScoreDates" + std::to_string(i)));
    }
    for (int n = 0; n < 50; ++n)
        EXPECT_EQ(g.puzzleClear[n], stored("puzzleClear" + std::to_string(n)));
    for (int n = 0; n < 30; ++n) {
        EXPECT_EQ(g.normaClear[n], stored("normaClear" + std::to_string(n)));
        EXPECT_EQ(*g.normaClearDates[n], storedStamp("normaClearDates" + std::to_string(n)));
    }
    EXPECT_EQ(host.platform.preferences.values, device.store) << "loading changes nothing in the store";
}

TEST(LoadDataTest, StoredValuesTruncateAndMissingStampPartsStayZero) {
    HostedGame::Device device;
    device.store = {{"highScore0", 1234.9f}, {"highLevel", -3.7f}, {"highComboDateMonth", 11.0f}};
    HostedGame host(device);
    // Conversion cuts toward zero: 1234.9 gives 1234 and -3.7 gives -3, where rounding down would
    // give -4.
    EXPECT_EQ(host.game.highScores[0], 1234);
    EXPECT_EQ(host.game.highLevel, -3);
    // Only the month was stored. The five parts without a key stay zero and do not void the month.
    EXPECT_EQ(*host.game.highComboDate, stampOf(0, 11, 0, 0, 0, 0));
}

// Converting a NaN, an infinity or a float beyond int's range to int is undefined in C++, so
// loading must sort these out before it converts. Values that are not finite are logged and leave
// the field as if the key were absent; finite ones that are too large are clamped.
TEST(LoadDataTest, StoredValuesThatAreNotNumbersAreNotReadAndWholeNumbersBeyondIntClamp) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    HostedGame::Device device;
    // English makes the fallback visible: the unreadable "eng" must give true, which a field
    // merely left at zero would not.
    device.language = platform::Language::English;
    device.store = {{"highScore0", nan},   {"highScore1", inf}, {"highScore2", 3e9f},
                    {"highScore3", -3e9f}, {"highCombo", -inf}, {"highLevel", 1e38f},
                    {"first", nan},        {"eng", nan},        {"normaClearDates4Day", nan}};
    HostedGame host(device);
    const Game& g = host.game;
    // A score beyond the game's cap stops at the cap, which the screens have room for.
    EXPECT_EQ(g.highScores, (std::array<int, 5>{0, 0, Game::MAX_VALUE, INT_MIN, 0}));
    EXPECT_EQ(g.highCombo, 0);
    // The score cap does not apply to the level, which stops only at the bound of int.
    EXPECT_EQ(g.highLevel, INT_MAX);
    EXPECT_EQ(g.first, 0.0f);
    EXPECT_TRUE(g.eng) << "the device decides";
    EXPECT_EQ(g.normaClearDates[4].GetDay(), 0);
    // The key and the reason must stand in the same log line. The keys holding 3e9, -3e9 and 1e38
    // are not listed, since those were read and clamped.
    for (const char* key : {"highScore0", "highScore1", "highCombo", "first", "eng", "normaClearDates4Day"}) {
        bool named = false;
        for (const std::string& line : host.platform.log.lines)
            named = named ||
                    (line.find(key) != std::string::npos && line.find("not a finite") != std::string::npos);
        EXPECT_TRUE(named) << key;
    }

    // A game over then writes back the whole numbers as read: zero for what was not read, the
    // cap or the bound of int for what lay beyond them.
    host.game.gameMode = Game::ENDLESS;
    // A score of zero takes no slot here, so the five values written are the ones the load
    // produced.
    host.game.score = 0;
    host.game.RecordFinishedGame();
    // Both large values are exact as floats, 9999999 being below 2^24 and -2147483648 being -2^31,
    // so the comparison needs no tolerance.
    const std::array<float, 5> written = {0.0f, 0.0f, 9999999.0f, -2147483648.0f, 0.0f};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(host.platform.preferences.values.at("highScore" + std::to_string(i)), written[i]) << i;
}

// storeRefusal answers with text when it refuses, so an empty string means the key is accepted.
TEST(LoadDataTest, EveryKeyTheGameKeepsIsOneTheStoreAccepts) {
    for (const std::string& key : everyStoredKey())
        EXPECT_EQ(platform::storeRefusal({}, key, 1.0f), "") << key;
}

struct LanguageCase {
    platform::Language device;
    const char* stored;  // nullptr: "eng" not stored
    bool english;
    const char* logged;  // nullptr: nothing logged about the language
};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const LanguageCase& c, std::ostream* os) {
    const char* device = c.device == platform::Language::Japanese  ? "Japanese"
                         : c.device == platform::Language::English ? "English"
                                                                   : "other";
    *os << device << " device, eng " << (c.stored ? c.stored : "not stored");
}

class LanguageChoiceTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoiceTest, StoredChoiceWinsElseTheDeviceDecidesWithoutStoring) {
    const LanguageCase& c = GetParam();
    HostedGame::Device device;
    device.language = c.device;
    // Absent and zero differ: without the key the device decides, while a stored 0 is a choice
    // against English even on an English device.
    if (c.stored) device.store["eng"] = std::stof(c.stored);
    HostedGame host(device);
    EXPECT_EQ(host.game.eng, c.english);
    // The device's answer must stay out of the store, or a later change of the device's language
    // would no longer take effect.
    EXPECT_EQ(host.platform.preferences.values.count("eng"), c.stored ? 1u : 0u);
    bool logged = false;
    for (const std::string& line : host.platform.log.lines)
        logged = logged || (c.logged && line.find(c.logged) != std::string::npos);
    EXPECT_EQ(logged, c.logged != nullptr);
}

// In the last three rows the stored value contradicts the device, so the result shows which one
// won. The row with 2 shows that English does not need exactly 1.
INSTANTIATE_TEST_SUITE_P(
    Devices, LanguageChoiceTest,
    ::testing::Values(LanguageCase{platform::Language::Japanese, nullptr, false, "Japanese"},
                      LanguageCase{platform::Language::English, nullptr, true, "English"},
                      LanguageCase{platform::Language::Other, nullptr, true, "Unknown"},
                      LanguageCase{platform::Language::English, "0", false, nullptr},
                      LanguageCase{platform::Language::Japanese, "1", true, nullptr},
                      LanguageCase{platform::Language::Japanese, "2", true, nullptr}));

/// A game over of an Endless game, recorded at the hosted clock's time (2024-05-17 12:00:00 at
/// frame 1).
class GameOverRecordTest : public ::testing::Test {
  protected:
    // Must stay declared before g and store: they are references into it, and members are
    // initialised in declaration order.
    HostedGame host;
    Game& g = host.game;
    std::map<std::string, float>& store = host.platform.preferences.values;

    // Slot i gets the year 2000 + i, a mark that later tells which old entry it was. Only the
    // fields are set; the store is not touched.
    void setList(const std::array<int, 5>& scores) {
        for (int i = 0; i < 5; ++i) {
            g.highScores[i] = scores[i];
            g.highScoreDates[i] = stampOf(2000 + i, 1, 1, 0, 0, 0);
        }
    }
    // Records directly, without playing to a game over. The default combo of 0 beats nothing,
    // while the default level of 1 does beat a fresh high level of 0.
    void finishGame(int score, int combo = 0, int level = 1) {
        g.gameMode = Game::ENDLESS;
        g.score = score;
        g.maxCombo = combo;
        g.level = level;
        g.RecordFinishedGame();
    }
    /// The year of each slot's stamp: which old entry sits where, 0 for the new game.
    std::array<int, 5> stampYears() const {
        // An unused slot also gives 0, since its year is zero, so the result tells old from new
        // only after setList.
        std::array<int, 5> years{};
        for (int i = 0; i < 5; ++i)
            years[i] = g.highScoreDates[i].GetYear() == 2024 ? 0 : g.highScoreDates[i].GetYear();
        return years;
    }
};

struct InsertCase {
    int score;
    std::array<int, 5> scores;
    std::array<int, 5> years;  // 0: the new game's stamp
};

[[maybe_unused]] void PrintTo(const InsertCase& c, std::ostream* os) {
    *os << "score " << c.score;
}

// GameOverRecordTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class InsertionTest : public GameOverRecordTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(InsertionTest, ScoresInsertBelowTheirEqualsAndTheFifthFallsOff) {
    setList({500, 400, 300, 200, 100});
    finishGame(GetParam().score);
    EXPECT_EQ(g.highScores, GetParam().scores);
    EXPECT_EQ(stampYears(), GetParam().years);
    // The store is checked slot by slot as well, so a list shifted correctly in memory but written
    // in its old order would fail.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(store.at("highScore" + std::to_string(i)), static_cast<float>(GetParam().scores[i]));
        EXPECT_EQ(store.at("highScoreDates" + std::to_string(i) + "Year"),
                  static_cast<float>(g.highScoreDates[i].GetYear()));
    }
}

// A 300 goes below the old 300: the stamps of 2000, 2001 and 2002 keep slots 0 to 2, the new one
// takes slot 3, 2003 moves to slot 4 and 2004 is gone. A 100 equals the last entry, so its place
// would be the sixth and nothing changes.
INSTANTIATE_TEST_SUITE_P(
    Scores, InsertionTest,
    ::testing::Values(InsertCase{600, {600, 500, 400, 300, 200}, {0, 2000, 2001, 2002, 2003}},
                      InsertCase{300, {500, 400, 300, 300, 200}, {2000, 2001, 2002, 0, 2003}},
                      InsertCase{250, {500, 400, 300, 250, 200}, {2000, 2001, 2002, 0, 2003}},
                      InsertCase{101, {500, 400, 300, 200, 101}, {2000, 2001, 2002, 2003, 0}},
                      InsertCase{100, {500, 400, 300, 200, 100}, {2000, 2001, 2002, 2003, 2004}},
                      InsertCase{0, {500, 400, 300, 200, 100}, {2000, 2001, 2002, 2003, 2004}}));

// An empty slot holds 0, so a score of 0 ranks below it and past the end of the list. The year
// still being 0 shows that no slot was stamped, and the 7 shows that the list still takes a real
// score.
TEST_F(GameOverRecordTest, AScoreOfZeroNeverEntersAnEmptyList) {
    finishGame(0, 0, 0);
    EXPECT_EQ(g.highScores, (std::array<int, 5>{}));
    EXPECT_EQ(g.highScoreDates[0].GetYear(), 0);
    finishGame(7);
    EXPECT_EQ(g.highScores, (std::array<int, 5>{7, 0, 0, 0, 0}));
}

TEST_F(GameOverRecordTest, EveryGameOverRewritesTheFiveScoresAndTheirStampsOnly) {
    setList({500, 400, 300, 200, 100});
    // Combo and level are set to what the game will reach, because a higher result would be
    // written too and add keys.
    g.highCombo = 5;
    g.highLevel = 3;
    store.clear();
    finishGame(50, 5, 3);  // nothing beaten
    std::set<std::string> expected;
    for (int i = 0; i < 5; ++i) {
        expected.insert("highScore" + std::to_string(i));
        for (const char* part : k_Parts)
            expected.insert("highScoreDates" + std::to_string(i) + part);
    }
    // Five scores and five stamps of six parts make 35 keys, written although 50 is below the
    // lowest entry.
    EXPECT_EQ(keysOf(store), expected);
    EXPECT_EQ(store.at("highScoreDates4Year"), 2004.0f);
}

TEST_F(GameOverRecordTest, ComboAndLevelChangeOnlyWhenBeaten) {
    const DateStamp old = stampOf(2001, 2, 3, 4, 5, 6);
    g.highCombo = 5;
    g.highComboDate = old;
    g.highLevel = 3;
    g.highLevelDate = old;
    // Equalling a record does not beat it, so neither the value, its stamp nor its keys may
    // change.
    finishGame(10, 5, 3);
    EXPECT_EQ(g.highCombo, 5);
    EXPECT_EQ(*g.highComboDate, old);
    EXPECT_EQ(g.highLevel, 3);
    EXPECT_EQ(*g.highLevelDate, old);
    EXPECT_EQ(store.count("highCombo") + store.count("highLevel") + store.count("highComboDateYear"), 0u);

    finishGame(10, 6, 4);
    EXPECT_EQ(g.highCombo, 6);
    EXPECT_EQ(g.highLevel, 4);
    EXPECT_EQ(store.at("highCombo"), 6.0f);
    EXPECT_EQ(store.at("highLevel"), 4.0f);
    EXPECT_EQ(*g.highLevelDate, stampOf(2024, 5, 17, 12, 0, 0));
    EXPECT_EQ(store.at("highComboDateHour"), 12.0f);
}

// The list slot, the combo and the level set by one game refer to the same stamp as dateNow. A
// stamp that records hold must therefore not be altered in place, or they would change their date
// with the next game.
TEST_F(GameOverRecordTest, OneStampIsSharedByEverySlotTheGameSetAndMovesWithItsRecord) {
    finishGame(300, 4, 2);
    EXPECT_TRUE(g.highScoreDates[0].sameStampAs(g.dateNow));
    EXPECT_TRUE(g.highComboDate.sameStampAs(g.dateNow));
    EXPECT_TRUE(g.highLevelDate.sameStampAs(g.dateNow));
    // Keeps hold of the first game's stamp, because dateNow refers to another one after the second
    // game over.
    const DateStampRef first = g.dateNow;
    host.step(120);  // two seconds later
    finishGame(900);
    EXPECT_TRUE(g.highScoreDates[1].sameStampAs(first)) << "the old best moved down with its own stamp";
    EXPECT_EQ(g.highScoreDates[0].GetSecond(), 2);
    EXPECT_EQ(first.GetSecond(), 0);
}

// Goes through BeGameOver, unlike the tests that call RecordFinishedGame themselves, to see that a
// whole game over leaves the records alone. The score, combo and level would all beat a fresh
// install's zeros.
TEST_F(GameOverRecordTest, OnlyEndlessGamesOverRecordAnything) {
    for (int mode : {Game::PUZZLE, Game::LESSON}) {
        store.clear();
        g.gameMode = mode;
        g.score = 999;
        g.maxCombo = 9;
        g.level = 9;
        g.showDemo = 2;
        g.BeGameOver();
        EXPECT_TRUE(store.empty()) << "mode " << mode;
        EXPECT_EQ(g.highScores[0], 0);
    }
}

TEST(RecordsAcrossRunsTest, AGameOverIsThereAfterARestart) {
    std::map<std::string, float> kept;
    {
        HostedGame host;
        host.game.score = 4321;
        host.game.maxCombo = 7;
        host.game.level = 12;
        host.game.RecordFinishedGame();
        kept = host.platform.preferences.values;
    }
    HostedGame next(HostedGame::Device{kept, platform::Language::Japanese});
    EXPECT_EQ(next.game.highScores[0], 4321);
    EXPECT_EQ(next.game.highCombo, 7);
    EXPECT_EQ(next.game.highLevel, 12);
    EXPECT_EQ(*next.game.highScoreDates[0], stampOf(2024, 5, 17, 12, 0, 0));
    // Compared by value, since each stamp was loaded from six keys of its own.
    EXPECT_EQ(*next.game.highLevelDate, *next.game.highScoreDates[0]);
}

class ResetGestureTest : public ::testing::Test {
  protected:
    HostedGame host;
    Game& g = host.game;
    std::map<std::string, float>& store = host.platform.preferences.values;

    // Fills the fields but leaves the store empty, so a zero found there later was written by the
    // wipe and a missing key was left alone.
    void SetUp() override {
        g.highScores = {5, 4, 3, 2, 1};
        g.highScoreDates[0] = stampOf(2020, 1, 1, 0, 0, 0);
        g.highCombo = 6;
        g.highLevel = 7;
        g.normaClear.fill(1);
        g.puzzleClear.fill(1);
    }
    void tap(int screen, int times, int x = 1000, int y = 50) {
        for (int n = 0; n < times; ++n)
            g.countSecretTap(screen, x, y);
    }
};

TEST_F(ResetGestureTest, TheTenthCornerTapWipesTheScreenItLandsOn) {
    tap(Game::RECORD, 9);
    EXPECT_EQ(g.highScores[0], 5) << "nine taps do nothing yet";
    // One count runs across the screens, and the screen of the tenth tap alone decides what is
    // wiped.
    tap(Game::NORMA, 1);
    EXPECT_EQ(g.secret, 0);
    EXPECT_EQ(g.normaClear, (std::array<int, 30>{}));
    EXPECT_EQ(store.at("normaClear29"), 0.0f);
    EXPECT_EQ(g.highScores[0], 5) << "the records screen keeps its records";
    EXPECT_EQ(g.puzzleClear[0], 1);
    EXPECT_EQ(store.count("highScore0"), 0u);
    EXPECT_TRUE(host.effectsPlayed().empty()) << "no sound";
}

TEST_F(ResetGestureTest, EachScreenWipesOnlyItsOwnRecordsAndKeepsTheStamps) {
    tap(Game::RECORD, 10);
    EXPECT_EQ(g.highScores, (std::array<int, 5>{}));
    EXPECT_EQ(g.highCombo, 0);
    EXPECT_EQ(g.highLevel, 0);
    EXPECT_EQ(store.at("highScore4"), 0.0f);
    EXPECT_EQ(store.at("highCombo"), 0.0f);
    EXPECT_EQ(store.at("highLevel"), 0.0f);
    EXPECT_EQ(g.highScoreDates[0].GetYear(), 2020);
    EXPECT_EQ(store.count("highScoreDates0Year"), 0u);
    EXPECT_EQ(g.normaClear[0], 1);

    // The first wipe set the count back to zero, so ten more taps are needed.
    tap(Game::SELECT_PUZZLE, 10);
    EXPECT_EQ(g.puzzleClear, (std::array<int, 50>{}));
    EXPECT_EQ(store.at("puzzleClear49"), 0.0f);
    // Seven keys from the records screen, namely five scores, combo and level, and fifty from the
    // stage menu. One more key written would fail here.
    EXPECT_EQ(store.size(), 7u + 50u);
}

TEST_F(ResetGestureTest, TapsOnTheThreeScreensAddUpThroughTheirTouchHandlers) {
    testing_support::Finger finger(host);
    // 4 + 3 + 3 = 10, so the last tap on the stage menu is the one that wipes.
    const std::pair<int, int> screens[] = {{Game::RECORD, 4}, {Game::NORMA, 3}, {Game::SELECT_PUZZLE, 3}};
    for (const auto& [screen, taps] : screens) {
        g.gameState = screen;
        for (int n = 0; n < taps; ++n)
            finger.tap(1030, 50);
    }
    EXPECT_EQ(g.puzzleClear, (std::array<int, 50>{})) << "the tenth tap lands on the stage menu";
    EXPECT_EQ(g.normaClear[0], 1);
    EXPECT_EQ(g.highScores[0], 5);
    EXPECT_EQ(g.secret, 0);
}

TEST_F(ResetGestureTest, OnlyTheTopRightCornerCounts) {
    // The edges themselves do not count: x must lie between 980 and 1080 and y between 0 and 100.
    // The first four points sit on one edge each; the fifth is at the right height but too far
    // left.
    const std::pair<int, int> outside[] = {{980, 50}, {1080, 50}, {1000, 0}, {1000, 100}, {500, 50}};
    for (const auto& [x, y] : outside)
        tap(Game::RECORD, 1, x, y);
    EXPECT_EQ(g.secret, 0);
    // The outermost points that count. Four taps stay below ten, so no wipe resets the count
    // before it is read.
    const std::pair<int, int> corners[] = {{981, 1}, {1079, 99}, {981, 99}, {1079, 1}};
    for (const auto& [x, y] : corners)
        tap(Game::RECORD, 1, x, y);
    EXPECT_EQ(g.secret, 4);
}

}  // namespace
