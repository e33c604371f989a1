/*
 * Turns the boards written down as rows into flat tables of 54 numbers and hands them out by board
 * number. The constructor lays out every table once; after that a request picks a table through
 * tableOf() and copies it into stage_data, which is what the caller gets to see. That one buffer
 * is shared by GetStageData() and GetStageInfo(), so each successful request replaces the board of
 * the one before. The laid-out tables themselves are not written again here.
 */
#include "game/content/stage.h"

namespace {

constexpr int k_EmptyCell = Stage::OO;
// The same number as an empty cell's code, but it goes into element 0, where it counts moves.
constexpr int k_DemoMoves = 99;

// Arrays cannot be assigned, hence the loop. Taking them by reference to Table lets the compiler
// reject an array of another length.
void copyTable(Stage::Table& to, const Stage::Table& from) {
    for (int n = 0; n < Stage::k_TableSize; ++n)
        to[n] = from[n];
}

}  // namespace

// Needs the layouts to be in place, and those of the demonstrations are: they are built from
// constants alone, so they exist before any constructor runs, even that of a global Stage.
Stage::Stage() {
    fill(stage_0_data, Board{1, {}});
    // The empty braces above leave each cell at 0, which is the code of a sushi (Sy) and not of an
    // empty cell, so the cells are overwritten here. The single move in element 0 stays.
    for (int n = k_FirstCell; n < k_TableSize; ++n)
        stage_0_data[n] = k_EmptyCell;
    for (int s = 0; s < k_PuzzleStages; ++s)
        fill(stage_puzzle[s], k_PuzzleLayouts[s]);
    // Position d stands for board 51 + d. The order must agree with the cases of tableOf(), or a
    // lesson would get another lesson's board.
    Table* demos[k_DemoBoards] = {&stage_demo1, &stage_demo2,  &stage_demo3, &stage_demo4,
                                  &stage_demo5, &stage_demo6,  &stage_demo7, &stage_demo8,
                                  &stage_demo9, &stage_demo10, &stage_demo11};
    for (int d = 0; d < k_DemoBoards; ++d)
        fill(*demos[d], k_DemoLayouts[d]);
    // Gives stage_data a valid content, the empty board, for a reader that comes before the first
    // request.
    copyTable(stage_data, stage_0_data);
}

// Writes all 54 elements, so nothing of the table's earlier content survives: the moves, five
// zeros, then 8 x 6 cells.
void Stage::fill(Table& table, const Board& board) {
    table[0] = board.moves;
    for (int n = 1; n < k_FirstCell; ++n)
        table[n] = 0;
    for (int r = 0; r < k_TableRows; ++r) {
        // Row 7, column 1 goes to 6 + 6 x 7 + 1 = 49, and the last cell, row 7, column 5, to 53,
        // the table's last element.
        for (int c = 0; c < k_TableColumns; ++c)
            table[k_FirstCell + k_TableColumns * r + c] = board.rows[r][c];
    }
}

// Finds the laid-out table without copying it. A number that belongs to no board is not an error
// and leads to the empty board.
const Stage::Table& Stage::tableOf(int stage) const {
    if (stage >= 1 && stage <= k_PuzzleStages) return stage_puzzle[stage - 1];
    // Shifts the demonstration boards to 1 ... 11: board 51 becomes 1 and board 61 becomes 11.
    // Board 0 becomes -50 and board 62 becomes 12, so both end in the default case.
    switch (stage - k_FirstDemoBoard + 1) {
        case 1:
            return stage_demo1;
        case 2:
            return stage_demo2;
        case 3:
            return stage_demo3;
        case 4:
            return stage_demo4;
        case 5:
            return stage_demo5;
        case 6:
            return stage_demo6;
        case 7:
            return stage_demo7;
        case 8:
            return stage_demo8;
        case 9:
            return stage_demo9;
        case 10:
            return stage_demo10;
        case 11:
            return stage_demo11;
        default:
            return stage_0_data;
    }
}

// The reference is to the shared buffer, not to the board's own table. A caller that needs two
// boards at once must copy the first before asking for the second. Changes made to the buffer last
// until the next request and do not reach the board's own table.
const Stage::Table& Stage::GetStageData(int _stage) {
    copyTable(stage_data, tableOf(_stage));
    return stage_data;
}

// Goes through GetStageData(), so reading one number copies the whole board and replaces
// stage_data, including what an earlier reference shows. For board 51, element 0 gives 99 moves
// and element 49 gives 0, the code Sy.
int Stage::GetStageInfo(int stage, int num) {
    // Tested before the copy, so a refused element leaves stage_data as it was. The 0 returned is
    // also a valid cell code and cannot serve as an error sign.
    if (num < 0 || num >= k_TableSize) return 0;
    return GetStageData(stage)[num];
}

// The lessons' boards. Their bottom row, stones of random plates, is laid by the loader.
const Stage::Board Stage::k_DemoLayouts[Stage::k_DemoBoards] = {
    // 51
    {k_DemoMoves,
     {{OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, Sy, Sb, OO, OO},
      {OO, Sy, Rb, Ry, Sb, OO}}},
    // 52
    {k_DemoMoves,
     {{OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, Ry, Ry, Sr, Rr, OO}}},
    // 53
    {k_DemoMoves,
     {{OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, Bg, Bg, OO, OO},
      {OO, Ry, Ry, Br, Rr, OO}}},
    // 54
    {k_DemoMoves,
     {{OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, Bg, OO},
      {OO, OO, OO, OO, Sg, OO},
      {OO, OO, OO, OO, Sg, OO},
      {Sg, OO, OO, OO, Br, OO},
      {Br, OO, OO, OO, Sg, OO},
      {Br, Bg, OO, Sr, Sg, OO}}},
    // 55
    {k_DemoMoves,
     {{OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, By, OO},
      {OO, Br, Br, Ry, By, OO}}},
    // 56
    {k_DemoMoves,
     {{OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, Rr, Rg, Br, Sy, OO},
      {OO, Ry, Sr, Sg, By, OO}}},
    // 57
    {k_DemoMoves,
     {{OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, Bg},
      {OO, OO, OO, OO, OO, Sy},
      {Sr, Sg, By, Sy, Sy, By}}},
    // 58
    {k_DemoMoves,
     {{OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {Rg, Sr, Rg, Br, Sy, Rg},
      {Sy, Ry, Bg, Rg, Sr, Sy}}},
    // 59
    {k_DemoMoves,
     {{OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, Sg},
      {OO, OO, OO, OO, OO, Ry},
      {OO, OO, OO, OO, OO, Rg},
      {OO, OO, OO, OO, OO, Sy},
      {OO, OO, OO, OO, OO, Br},
      {Sg, Bg, Rg, Sy, Rg, Rr},
      {Sy, Rg, Sy, Ry, Br, Rg}}},
    // 60
    {k_DemoMoves,
     {{OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, Sr, Rg, OO, OO, OO},
      {Sr, Ry, Sg, Ry, Rr, By}}},
    // 61
    {k_DemoMoves,
     {{OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, OO, OO, OO, OO, OO},
      {OO, Sr, Ra, Sb, OO, OO},
      {OO, Ry, Sg, Rg, OO, OO}}},
};
