#pragma once

/// Where the board maker and the link screen put their controls and take their touches, on the
/// 1080 x 1920 canvas. The board itself is where the puzzle screen has it.
namespace maker_layout {

struct Box {
    int x;
    int y;
    int w;
    int h;
    bool holds(int px, int py) const { return x <= px && px < x + w && y <= py && py < y + h; }
};

/// The word buttons' picture size.
constexpr int k_WordButtonW = 260;
constexpr int k_WordButtonH = 110;

constexpr Box k_Plate{90, 1395, 150, 150};
constexpr Box k_Moves{260, 1395, 190, 150};
constexpr Box k_Check{470, 1415, k_WordButtonW, k_WordButtonH};
constexpr Box k_Try{750, 1415, k_WordButtonW, k_WordButtonH};
constexpr Box k_Back{78, 1721, 126, 125};
constexpr Box k_Keep{230, 1728, k_WordButtonW, k_WordButtonH};
constexpr Box k_Drafts{510, 1728, k_WordButtonW, k_WordButtonH};
constexpr Box k_Send{790, 1728, k_WordButtonW, k_WordButtonH};
/// The verdict's two lines, and the box whose tap takes the offer they make ("set the moves to 2?").
constexpr int k_MessageX = 90;
constexpr int k_MessageY = 1565;
constexpr int k_MessageLine = 52;
constexpr Box k_Message{60, 1555, 960, 150};
/// The board's cells: column c, row r at (90 + 150 c, 160 + 150 r), as the puzzle screen lays them.
constexpr int k_BoardX = 90;
constexpr int k_BoardRowZeroY = 160;
constexpr int k_Cell = 150;

}  // namespace maker_layout
