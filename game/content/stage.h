#pragma once

/// Every fixed board of the game: the empty board, the fifty puzzle stages and the boards the
/// lessons demonstrate on. Plain data; nothing here depends on the rest of the game.
///
/// A board table holds 54 numbers: element 0 the moves (99 on a demonstration board), elements
/// 1 ... 5 unused (0), then the cell codes of rows 0 ... 7, top first, six columns each, left
/// first. The bottom row of the board is not in the table; the loader fills it with stones.
class Stage {
  public:
    static constexpr int k_TableSize = 54;
    static constexpr int k_PuzzleStages = 50;
    static constexpr int k_DemoBoards = 11;
    /// The first and last board numbers of the demonstrations, after the fifty stages.
    static constexpr int k_FirstDemoBoard = 51;
    static constexpr int k_LastDemoBoard = k_FirstDemoBoard + k_DemoBoards - 1;
    /// Where the cell codes begin in a table, and the rows and columns they cover.
    static constexpr int k_FirstCell = 6;
    static constexpr int k_TableRows = 8;
    static constexpr int k_TableColumns = 6;

    using Table = int[k_TableSize];

    // Cell codes: 7 x kind + plate colour for kinds S, R, B, P, C, M (0 ... 5) and plates
    // y, g, r, b (yellow, green, red, blue), n (none), t (unnamed), a (glowing).
    static constexpr int Sy = 0, Sg = 1, Sr = 2, Sb = 3, Sn = 4, St = 5, Sa = 6;
    static constexpr int Ry = 7, Rg = 8, Rr = 9, Rb = 10, Rn = 11, Rt = 12, Ra = 13;
    static constexpr int By = 14, Bg = 15, Br = 16, Bb = 17, Bn = 18, Bt = 19, Ba = 20;
    static constexpr int Py = 21, Pg = 22, Pr = 23, Pb = 24, Pn = 25, Pt = 26, Pa = 27;
    static constexpr int Cy = 28, Cg = 29, Cr = 30, Cb = 31, Cn = 32, Ct = 33, Ca = 34;
    static constexpr int My = 35, Mg = 36, Mr = 37, Mb = 38, Mn = 39, Mt = 40, Ma = 41;
    /// Kind 6 on plate 0, by the general rule.
    static constexpr int Oj = 42;
    /// Kind 6 on plate 7.
    static constexpr int JK = 49;
    /// A stone.
    static constexpr int WL = 98;
    /// An empty cell.
    static constexpr int OO = 99;

    Stage();

    /// The table of board `_stage`: 1 ... 50 the puzzle stages, 51 ... 61 the demonstration
    /// boards, any other number the empty board. The table is also kept in `stage_data`.
    const Table& GetStageData(int _stage);
    /// Element `num` of board `stage`'s table; out of the table's range, 0.
    int GetStageInfo(int stage, int num);

    Table stage_0_data;
    Table stage_puzzle[k_PuzzleStages];
    Table stage_demo1;
    Table stage_demo2;
    Table stage_demo3;
    Table stage_demo4;
    Table stage_demo5;
    Table stage_demo6;
    Table stage_demo7;
    Table stage_demo8;
    Table stage_demo9;
    Table stage_demo10;
    Table stage_demo11;
    /// The table handed out last.
    Table stage_data;

  private:
    /// A board as it is written down: its moves and its eight rows.
    struct Board {
        int moves;
        int rows[k_TableRows][k_TableColumns];
    };
    static const Board k_PuzzleLayouts[k_PuzzleStages];
    static const Board k_DemoLayouts[k_DemoBoards];
    static void fill(Table& table, const Board& board);
    const Table& tableOf(int stage) const;
};
