// The board's drawing: plates and sushi, darkening around a selection, the blinking selection,
// boxes, eaten pieces, their points, and the swap's moving pieces.
#include <gtest/gtest.h>

#include "tests/game/draw_probe.h"

namespace {

using testing_support::DrawList;
using testing_support::Drawn;
using testing_support::drawsDuring;
using testing_support::drawsNamed;

// Columns 0 to 5 start at 90, 240 and so on up to 840. The values are whole numbers, so the tests
// can compare floats with == here.
float cellX(int x) {
    return static_cast<float>(90 + 150 * x);
}
/// Canvas y of ring row `y` on the board `layBoard` lays.
float cellY(int y) {
    // Row 1 lies at 310, the lowest open row 7 at 1210 and the closed row 8 at 1360.
    return static_cast<float>(310 + 150 * (y - 1));
}

class BoardDrawing : public ::testing::Test {
  protected:
    testing_support::HostedGame host;
    Game& g = host.game;

    void SetUp() override { host.step(); }
    // Only the drawing runs, with no game step in between, so the state a test sets is the state
    // drawn. The blink still advances by one with each call.
    DrawList drawCakes() {
        return drawsDuring(host, [&] { g.DrawCakes(); });
    }
    /// The draws of one cell, with the boxes of the closed newest row left out.
    DrawList drawsAt(const DrawList& list, int x, int y) {
        DrawList found;
        for (const Drawn& d : list) {
            // Only draws exactly at the cell's corner match. Pictures drawn at an offset, such as
            // points, the sparkle or a sliding piece, have to be picked out of the full list.
            if (d.x == cellX(x) && d.y == cellY(y)) found.push_back(d);
        }
        return found;
    }
    // Makes a selection without a touch. selectedPanel1 points into the game's own panel array, so
    // it follows later changes to that cell.
    void select(int x, int y) {
        g.selectFlag = true;
        g.selectedPanel1 = &g.panel[x][y];
    }
};

TEST_F(BoardDrawing, RestingPiecesShowPlateAndSushiAndTheClosedRowShowsBoxes) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "12...."},
                  {"YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "YRYYYY"});
    // The order matters too: the board is drawn column by column, downwards, with the plate before
    // its sushi. Empty cells draw nothing although the layout gives them a plate letter, and boxes
    // have no plate.
    const DrawList expected = {
        {"img2_0", cellX(0), cellY(7)}, {"img3_1", cellX(0), cellY(7)}, {"img3_8", cellX(0), cellY(8)},
        {"img2_2", cellX(1), cellY(7)}, {"img3_2", cellX(1), cellY(7)}, {"img3_8", cellX(1), cellY(8)},
        {"img3_8", cellX(2), cellY(8)}, {"img3_8", cellX(3), cellY(8)}, {"img3_8", cellX(4), cellY(8)},
        {"img3_8", cellX(5), cellY(8)},
    };
    EXPECT_EQ(drawCakes(), expected);
}

TEST_F(BoardDrawing, ASelectionDarkensWhatCannotSwapWithIt) {
    host.layBoard({"1.....", "......", "......", "......", "......", "......", "012345"},
                  {"RYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "RYRANB"});
    // The piece in row 1 is on a red plate like the selection, so only its row's place can make it
    // dark. Its own yPosition stays at 310, where it is still drawn.
    g.panelY[1] = -150;  // the top row has just left the field
    g.allCake = 7;       // the glowing plate shows red at 6 ... 8
    select(0, 7);
    const DrawList list = drawCakes();
    struct Case {
        int x, y;
        DrawList expected;
    };
    // The plate decides, not the kind: kind 2 on red stays light beside a selected kind 0 on red.
    // A dark plate has the light one's number plus 8, so yellow goes from 0 to 8 and red from 2 to
    // 10. Dark sushi keep their number and move from img3 to img4.
    const Case cases[] = {
        {0, 7, {{"img2_2", cellX(0), cellY(7)}, {"img3_0", cellX(0), cellY(7)}}},   // selected, blinking
        {1, 7, {{"img2_8", cellX(1), cellY(7)}, {"img4_1", cellX(1), cellY(7)}}},   // yellow: dark
        {2, 7, {{"img2_2", cellX(2), cellY(7)}, {"img3_2", cellX(2), cellY(7)}}},   // red as well
        {3, 7, {{"img2_2", cellX(3), cellY(7)}, {"img3_3", cellX(3), cellY(7)}}},   // glowing: never dark
        {4, 7, {{"img4_4", cellX(4), cellY(7)}}},                                   // no plate: dark
        {5, 7, {{"img2_11", cellX(5), cellY(7)}, {"img4_5", cellX(5), cellY(7)}}},  // blue: dark
        {0, 1, {{"img2_10", cellX(0), cellY(1)}, {"img4_1", cellX(0), cellY(1)}}},  // out of the field
        {0, 8, {{"img3_8", cellX(0), cellY(8)}}},                                   // boxes stay boxes
    };
    for (const Case& c : cases) {
        DrawList at;
        for (const Drawn& d : list) {
            // The list is matched against the piece's current yPosition, so the case of the row
            // that left the field is found wherever its panel stands.
            if (d.x == cellX(c.x) && d.y == static_cast<float>(g.panel[c.x][c.y].yPosition)) at.push_back(d);
        }
        EXPECT_EQ(at, c.expected) << "cell " << c.x << ", " << c.y;
    }
}

TEST_F(BoardDrawing, TheSelectedPieceBlinksFiveFramesNormalAndSixDark) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "0....."});
    select(0, 7);
    std::string pattern;
    // One drawing is one frame of the blink, so eleven calls cover a full round of 5 + 6.
    for (int frame = 0; frame < 11; ++frame) {
        const DrawList at = drawsAt(drawCakes(), 0, 7);
        ASSERT_EQ(at.size(), 2u);
        // The plate comes first at index 0, so index 1 is the sushi, whose picture changes between
        // img3 and img4.
        pattern += at[1].name == "img4_0" ? 'D' : 'N';
    }
    // The first drawing is already the second light frame, so four are seen at the start. The N at
    // the end is the first light frame of the next round.
    EXPECT_EQ(pattern, "NNNNDDDDDDN");
}

TEST_F(BoardDrawing, AtGameOverEverythingIsDarkAndTheSelectionStopsBlinking) {
    host.layBoard({"......", "......", "......", "......", "......", "......", "01...."},
                  {"YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "GGYYYY"});
    g.playState = Game::GAMEOVER;
    select(0, 7);
    // A count other than 0 lets the last check show that drawing at game over does not move it on.
    g.selectCount = 2;
    const DrawList list = drawCakes();
    EXPECT_EQ(drawsAt(list, 0, 7),
              (DrawList{{"img2_9", cellX(0), cellY(7)}, {"img4_0", cellX(0), cellY(7)}}));
    // This piece shares the selection's green plate and would stay light during play, so its dark
    // pictures come from the game being over.
    EXPECT_EQ(drawsAt(list, 1, 7),
              (DrawList{{"img2_9", cellX(1), cellY(7)}, {"img4_1", cellX(1), cellY(7)}}));
    EXPECT_EQ(drawsAt(list, 3, 8), (DrawList{{"img4_8", cellX(3), cellY(8)}}));
    EXPECT_EQ(g.selectCount, 2);
}

TEST_F(BoardDrawing, EatenPiecesFlashThenVanishThroughTheirFrames) {
    struct Case {
        int kind;
        int deleteCount;
        int flashCount;
        std::vector<std::string> expected;
    };
    // deleteCount runs down. From 95 to 15 the piece flashes between img5 and img3; from 14 on
    // each vanishing picture lasts three counts, so 11 gives (14 - 11) / 3 = 1 and both 5 and 3
    // give 3. Below 3 nothing is drawn. The vanishing pictures start at 0 for SHORT and BIG, at 4
    // for MONTBLANC and MILLEFEUILLE and at 8 for RARECHEESE. The sparkle shows img67_1 at
    // flashCount 4, img67_0 at 2 and nothing at 1.
    const Case cases[] = {
        {Game::SHORT, 95, 0, {"img5_0"}},  // starts light, and has lost its plate
        {Game::SHORT, 93, 0, {"img3_0"}},
        {Game::SHORT, 15, 0, {"img5_0"}},
        {Game::SHORT, 14, 0, {"img12_0"}},
        {Game::BIG, 12, 0, {"img12_0"}},
        {Game::SHORT, 11, 0, {"img12_1"}},
        {Game::SHORT, 5, 0, {"img12_3"}},
        {Game::SHORT, 3, 0, {"img12_3"}},
        {Game::SHORT, 2, 0, {}},
        {Game::MONTBLANC, 14, 0, {"img12_4"}},
        {Game::MILLEFEUILLE, 3, 0, {"img12_7"}},
        {Game::RARECHEESE, 14, 4, {"img12_8"}},  // the sparkle goes with the eating frames
        {Game::RARECHEESE, 3, 0, {"img12_11"}},
        {Game::RARECHEESE, 94, 4, {"img5_7", "img67_1"}},  // and stays while it flashes
        {Game::RARECHEESE, 92, 2, {"img3_7", "img67_0"}},
        {Game::RARECHEESE, 92, 1, {"img3_7"}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh board, so the DEL state of the case before cannot leak in. The
        // laid kind 0 is then replaced by the case's kind.
        host.layBoard({"......", "......", "......", "......", "......", "......", "0....."});
        Panel& p = g.panel[0][7];
        p.cake = c.kind;
        p.cakeState = Game::DEL;
        p.deleteCount = c.deleteCount;
        g.flashCount = c.flashCount;
        g.flashX = 30;
        g.flashY = 70;
        DrawList at;
        for (const Drawn& d : drawCakes()) {
            if (d.name != "img3_8") at.push_back(d);
        }
        EXPECT_EQ(testing_support::namesOf(at), c.expected) << "kind " << c.kind << " at " << c.deleteCount;
        // Two draws mean that the sparkle came after the sushi. It is shifted from the cell's
        // corner by flashX and flashY, here to 120, 1280.
        if (at.size() == 2) {
            EXPECT_EQ(at[1], (Drawn{at[1].name, cellX(0) + 30, cellY(7) + 70}));
        }
    }
}

TEST_F(BoardDrawing, EatenPiecesShowTheirPointsAndComboForFortyFrames) {
    struct Case {
        const char* what;
        int mode;
        int combo, point, deleteCount;
        std::vector<std::string> expected;
    };
    // Counting down from 95, forty frames end at 55, the first count without numbers. Plain digits
    // are img11_0 to 9 and white ones 20 higher, so a 3 is 3 or 23. The combo number uses the set
    // from 70, so 3 is img11_73. A combo of 1 shows no mark, and in a puzzle that leaves nothing
    // at all.
    const Case cases[] = {
        {"plain digits", Game::ENDLESS, 3, 300, 90, {"img11_3", "img11_0", "img11_0", "img6", "img11_73"}},
        {"white digits", Game::ENDLESS, 3, 300, 89, {"img11_23", "img11_20", "img11_20", "img6", "img11_73"}},
        {"after forty frames", Game::ENDLESS, 3, 300, 55, {}},
        {"a first match", Game::ENDLESS, 1, 30, 90, {"img11_3", "img11_0"}},
        {"puzzle: no points", Game::PUZZLE, 2, 300, 90, {"img6", "img11_72"}},
        {"puzzle first match", Game::PUZZLE, 1, 30, 90, {}},
    };
    for (const Case& c : cases) {
        host.layBoard({"......", "......", "......", "......", "......", "......", "0....."});
        g.gameMode = c.mode;
        g.eraseFlag = 0;
        Panel& p = g.panel[0][7];
        p.cakeState = Game::DEL;
        p.combo = c.combo;
        p.point = c.point;
        p.deleteCount = c.deleteCount;
        const DrawList list = drawCakes();
        DrawList numbers;
        for (const Drawn& d : list) {
            // The rfind at position 0 tests for a prefix. img6 is compared whole, so the sparkle's
            // img67 pictures do not count as the combo mark.
            if (d.name.rfind("img11_", 0) == 0 || d.name == "img6") numbers.push_back(d);
        }
        EXPECT_EQ(testing_support::namesOf(numbers), c.expected) << c.what;
        // Only the lists of five hold three digits, the mark and the combo number, so the indexes
        // below are valid for them alone. The digits stand 60 apart, with the middle one at the
        // cell's x + 45.
        if (c.expected.size() == 5) {
            const float x = cellX(0);
            const float y = cellY(7);
            EXPECT_EQ(numbers[0], (Drawn{numbers[0].name, x + 45 - 60, y + 75}));
            EXPECT_EQ(numbers[2], (Drawn{numbers[2].name, x + 45 + 60, y + 75}));
            EXPECT_EQ(numbers[3], (Drawn{"img6", x - 2, y - 15}));
            EXPECT_EQ(numbers[4], (Drawn{"img11_73", x - 80 + 140, y + 30}));
        }
    }
    // Neither after the game is over.
    g.gameMode = Game::ENDLESS;
    // In Endless this count would show points, as the first case proves, so only GAMEOVER can be
    // what hides them.
    g.panel[0][7].deleteCount = 90;
    g.playState = Game::GAMEOVER;
    EXPECT_TRUE(drawsNamed(drawCakes(), "img11_").empty());
}

TEST_F(BoardDrawing, TheSwappedPiecesSlideBetweenTheirCellsAndNothingElseShowsThere) {
    host.layBoard({"......", "......", "......", "......", "......", ".2....", "1....."},
                  {"YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "YYYYYY", "YAYYYY", "YYYYYY"});
    Panel& a = g.panel[0][7];
    Panel& b = g.panel[1][6];
    // The piece now stands at 1063, which makes the way to 1210 147 long, not a multiple of ten.
    b.yPosition += 3;  // still settling from a drop: the step must truncate towards zero
    g.selectedPanel1 = &a;
    g.selectedPanel2 = &b;
    g.swappingNow = true;
    // The second piece has the glowing plate; at this count it shows as img2_1.
    g.allCake = 4;
    struct Case {
        int changeCount;
        Drawn bPiece, aPiece;  // where each piece's sushi is drawn
    };
    // changeCount runs from 10, where both pieces are still at home, down to 0, where they have
    // changed places. At 3 the piece from 240 is at 90 + 150 × 3 / 10 = 135. Its y is 1210 + (-147
    // × 3 / 10): -44.1 becomes -44 and gives 1166, while rounding down would give 1165. The other
    // piece mirrors this with 240 - 45 = 195 and 1063 + 44 = 1107.
    const Case cases[] = {
        {10, {"img3_2", 240, 1063}, {"img3_1", 90, 1210}},
        {3, {"img3_2", 135, 1166}, {"img3_1", 195, 1107}},
        {0, {"img3_2", 90, 1210}, {"img3_1", 240, 1063}},
    };
    for (const Case& c : cases) {
        g.changeCount = c.changeCount;
        const DrawList list = drawCakes();
        // The second selected piece is drawn before the first, each with its plate under it.
        const DrawList moving = {
            {"img2_1", c.bPiece.x, c.bPiece.y}, c.bPiece, {"img2_0", c.aPiece.x, c.aPiece.y}, c.aPiece};
        DrawList withoutBoxes;
        for (const Drawn& d : list) {
            if (d.name != "img3_8") withoutBoxes.push_back(d);
        }
        // Comparing everything but the boxes also proves that neither piece is drawn a second time
        // in its resting cell.
        EXPECT_EQ(withoutBoxes, moving) << "changeCount " << c.changeCount;
    }
}

}  // namespace
