// Numbers in digit pictures, strings in the largest digits, and the text slots.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/game/draw_probe.h"

namespace {

using testing_support::DrawList;
using testing_support::Drawn;
using testing_support::drawsDuring;
using testing_support::HostedGame;

// One call of a drawing method and the digit pictures it must give, in order and with their
// places. The call is a function, so one table can cover methods with different parameters.
struct NumberCase {
    const char* what;
    std::function<void(Game&)> draw;
    DrawList expected;
};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << "'" << c.what << "'";
}

// Each row runs as a test of its own with a new game, so no cursor or text carries over from
// another row.
class DigitDrawing : public ::testing::TestWithParam<NumberCase> {};

TEST_P(DigitDrawing, PlacesEachDigitPicture) {
    HostedGame host;
    const NumberCase& c = GetParam();
    EXPECT_EQ(drawsDuring(host, [&] { c.draw(host.game); }), c.expected) << c.what;
}

// The Medium, Small and Large numbers are right-aligned: the last digit of a Medium one stands at
// x + 140 and the others 28 apart, with a 1 moved 4 to the right. So 1234 at 100 ends at 240, and
// its 1 is at 240 - 84 + 4 = 160. Small digits end at x + 105 and stand 21 apart. The picture
// number is the digit plus the start of its set: 40 Large, 50 Medium, 60 white, 70 red, 80 Small.
// DrawStrings instead moves a cursor by each character's width.
INSTANTIATE_TEST_SUITE_P(
    Numbers, DigitDrawing,
    ::testing::Values(
        NumberCase{
            "medium, the ones shifted right",
            [](Game& g) { g.DrawNumbers_Medium(1234, 100, 170); },
            {{"img11_51", 160, 170}, {"img11_52", 184, 170}, {"img11_53", 212, 170}, {"img11_54", 240, 170}}},
        NumberCase{"small zero", [](Game& g) { g.DrawNumbers_Small(0, 10, 20); }, {{"img11_80", 115, 20}}},
        NumberCase{"small negative shows one zero",
                   [](Game& g) { g.DrawNumbers_Small(-7, 10, 20); },
                   {{"img11_80", 115, 20}}},
        NumberCase{"large ten",
                   [](Game& g) { g.DrawNumbers_Large(10, 0, 0); },
                   {{"img11_41", 145, 0}, {"img11_40", 175, 0}}},
        NumberCase{"white and red sets",
                   [](Game& g) {
                       // Each of the two numbers has one digit, so both land at 140; only the set
                       // tells them apart.
                       g.DrawNumbers_Medium_White(7, 0, 0);
                       g.DrawNumbers_Medium_Red(3, 0, 0);
                   },
                   {{"img11_67", 140, 0}, {"img11_73", 140, 0}}},
        NumberCase{"the largest int",
                   [](Game& g) { g.DrawNumbers_Small(2147483647, 0, 0); },
                   {{"img11_82", -84, 0},
                    {"img11_81", -60, 0},
                    {"img11_84", -42, 0},
                    {"img11_87", -21, 0},
                    {"img11_84", 0, 0},
                    {"img11_88", 21, 0},
                    {"img11_83", 42, 0},
                    {"img11_86", 63, 0},
                    {"img11_84", 84, 0},
                    {"img11_87", 105, 0}}},
        NumberCase{"biggest, one digit centred",
                   [](Game& g) { g.DrawNumbers_Biggest(7, 900, 165, 0, false); },
                   {{"img11_7", 900, 165}}},
        NumberCase{"biggest centred",
                   [](Game& g) { g.DrawNumbers_Biggest(123, 900, 165, 0, false); },
                   {{"img11_1", 840, 165}, {"img11_2", 900, 165}, {"img11_3", 960, 165}}},
        NumberCase{"biggest right-aligned, white",
                   [](Game& g) { g.DrawNumbers_Biggest(123, 900, 165, 1, true); },
                   {{"img11_21", 780, 165}, {"img11_22", 840, 165}, {"img11_23", 900, 165}}},
        NumberCase{"a clock",
                   [](Game& g) { g.DrawStrings("12:05", 100, 50, 0); },
                   {{"img11_1", 100, 50},
                    {"img11_2", 155, 50},
                    {"img11_10", 210, 50},
                    {"img11_0", 235, 50},
                    {"img11_5", 295, 50}}},
        NumberCase{"upper case leaves gaps of 20",
                   [](Game& g) { g.DrawStrings("AB1", 0, 0, 1); },
                   {{"img11_21", 40, 0}}},
        NumberCase{"letters advance by their widths",
                   [](Game& g) { g.DrawStrings("iwm^x0", 0, 0, 0); },
                   {{"img11_0", 360, 0}}},
        NumberCase{"katakana ko and other text",
                   [](Game& g) {
                       // The two characters together move the cursor 70 to the right. The literal
                       // is split because a hex escape takes in all hex digits that follow, so the
                       // 0 would otherwise become part of the last byte.
                       g.DrawStrings(
                           "\xE3\x82\xB3\xE3\x81\x82"
                           "0",
                           0, 0, 0);
                   },
                   {{"img11_0", 70, 0}}},
        NumberCase{"a malformed byte takes a gap",
                   [](Game& g) {
                       // This byte cannot start a UTF-8 character. It costs one gap of 20 and
                       // reading goes on with the next byte, so the 0 still appears.
                       g.DrawStrings(
                           "\xFF"
                           "0",
                           0, 0, 0);
                   },
                   {{"img11_0", 20, 0}}},
        NumberCase{"an overlong digit is no digit but two gaps",
                   [](Game& g) {
                       // These two bytes would decode to the character 0 if overlong forms were
                       // accepted. Instead each byte is malformed by itself and takes a gap of 20,
                       // which puts the real 0 at 40.
                       g.DrawStrings(
                           "\xC0\xB0"
                           "0",
                           0, 0, 0);
                   },
                   {{"img11_0", 40, 0}}},
        NumberCase{"an integer word, minus sign a gap",
                   [](Game& g) { g.DrawStrings(-5, 10, 0, 0); },
                   {{"img11_5", 30, 0}}}));

TEST(DrawChar, EachStringStartsItsCursorAfresh) {
    HostedGame host;
    // Without a fresh cursor the 1 would follow the two nines; it has to stand at 0 again.
    const DrawList list = drawsDuring(host, [&] {
        host.game.DrawStrings("99", 0, 0, 0);
        host.game.DrawStrings("1", 0, 0, 0);
    });
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2], (Drawn{"img11_1", 0, 0}));
}

TEST(TextSlots, StringsFillSlotsInOrderAndVanishNextFrame) {
    HostedGame host;
    host.step();
    // Strings go to the text labels and the journal, not to the picture draws, so the recorded
    // list stays empty.
    const DrawList none = drawsDuring(host, [&] {
        host.game.tsDrawString("alpha", 540, 966, 40, {1, 0, 0, 1});
        host.game.tsDrawString("beta", 100, 1850, 42, {0.5f, 0.5f, 0.5f, 1});
    });
    EXPECT_TRUE(none.empty());
    // This is a reference to the live labels, so the checks after the next step see their new
    // state.
    const auto& labels = host.platform.textLabels.labels();
    EXPECT_EQ(labels[0].text(), "alpha");
    // A label's place is measured from the canvas point 540, 966, with y pointing up. The first
    // string lies right on it and gives 0, 0.
    EXPECT_EQ(labels[0].localX(), 0.0f);
    EXPECT_EQ(labels[0].localY(), 0.0f);
    EXPECT_EQ(labels[0].color(), (platform::TextColor{1, 0, 0, 1}));
    EXPECT_EQ(labels[1].text(), "beta");
    // 100 - 540 = -440, and 966 - 1850 = -884: a string low on the canvas gets a negative y.
    EXPECT_EQ(labels[1].localX(), -440.0f);
    EXPECT_EQ(labels[1].localY(), -884.0f);
    EXPECT_EQ(labels[1].fontSize(), 42.0f);

    // The journal keeps the canvas place as it was passed in, unlike the labels, which hold the
    // converted one.
    const auto& journal = host.journal().texts;
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[1].slot, 1);
    EXPECT_EQ(journal[1].text, "beta");
    EXPECT_EQ(journal[1].x, 100.0f);
    EXPECT_EQ(journal[1].y, 1850.0f);

    host.step();
    EXPECT_EQ(labels[0].text(), "");
    EXPECT_EQ(labels[1].text(), "");
    EXPECT_TRUE(host.journal().texts.empty());
    // A slot keeps where it was until it is written again.
    EXPECT_EQ(labels[1].localX(), -440.0f);
}

TEST(TextSlots, ASixteenthStringIsDroppedWithAMessage) {
    HostedGame host;
    host.step();
    // Fills slots 0 to 14, so the next string finds no free one.
    for (int k = 0; k < Game::TEXTNUM; ++k)
        host.game.tsDrawString("slot " + std::to_string(k), 0, 0, 30, {});
    host.game.tsDrawString("one too many", 0, 0, 30, {});
    // The extra string must not overwrite a slot: all fifteen still hold their own text, and the
    // journal has no entry for the dropped one either.
    const auto& labels = host.platform.textLabels.labels();
    for (int k = 0; k < Game::TEXTNUM; ++k)
        EXPECT_EQ(labels[k].text(), "slot " + std::to_string(k));
    EXPECT_EQ(host.journal().texts.size(), 15u);
    // This stops the test before back() would be called on an empty list.
    ASSERT_FALSE(host.platform.log.lines.empty());
    EXPECT_NE(host.platform.log.lines.back().find("one too many"), std::string::npos);
}

}  // namespace
