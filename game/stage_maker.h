#pragma once

#include <string>

#include "game/puzzle_solver.h"
#include "game/stage_check.h"
#include "game/stage_link.h"

/// Everything the board maker and a stage from a link keep while the player is with them. It lives
/// beside the game's state record, not in it: the record's fields are what every replay's trace
/// shows, and these screens are reached only through new touches.
class StageMaker {
  public:
    /// The rows a player edits: those the puzzle screen shows (row 0 lies under the screen's frame).
    static constexpr int k_FirstRow = 1;
    static constexpr int k_LastRow = Stage::k_TableRows - 1;
    /// The plates in the order the plate control cycles them: yellow, green, red, blue, rainbow, none.
    static constexpr int k_PlateCycle[] = {0, 1, 2, 3, 6, 4};
    static constexpr int k_Plates = 6;
    static constexpr int k_Kinds = 6;

    StageMaker();

    // ---- The board being made ----
    const PuzzleTable& board() const { return m_Board; }
    /// Replaces the board (a draft opened), settled as it will come to rest.
    void setBoard(const PuzzleTable& board);
    int cellAt(int column, int row) const {
        return m_Board[Stage::k_FirstCell + Stage::k_TableColumns * row + column];
    }
    /// A tap on a cell: empty -> tuna -> egg -> ... -> ikura -> stone -> empty. A sushi put above
    /// empty cells falls to where it will rest, as the game lets it fall; an emptied cell lets what
    /// stands above it drop. The cell tapped (where the piece came to rest) becomes the chosen one.
    void tapCell(int column, int row);
    /// The plate control: the next plate, given to the chosen sushi and to every sushi put after.
    void cyclePlate();
    /// The plate new sushi get: a colour of `k_PlateCycle`.
    int plate() const { return k_PlateCycle[m_Plate]; }
    int moves() const { return m_Board[0]; }
    /// The moves control: 1 ... 5, then 1 again.
    void cycleMoves();
    void setMoves(int moves);
    int chosenColumn() const { return m_ChosenColumn; }
    int chosenRow() const { return m_ChosenRow; }

    // ---- Check, try, send ----
    StageCheck check;
    /// The check's verdict is about the board as it is now, and it needs exactly its moves.
    bool proven() const { return check.exact() && check.board() == m_Board; }
    /// The check has ended and offers to set the moves to what it found.
    bool offersMoves() const;
    /// The link of the board, offered only for a proven one; empty otherwise.
    std::string sendLink() const;

    /// The link last sent, and the note shown when no verdict is (a draft kept, opened ...).
    std::string sent;
    std::string note;
    /// The control armed by a touch-down, acting on release while the finger stays on it.
    int armed = 0;
    /// The stage chosen on the menu when the maker opened, chosen again on the way back.
    int menuLevel = 1;

    // ---- Drafts ----
    /// The draft opened or last kept (an index of the store), or -1 for a board not kept yet.
    int draft = -1;
    /// The entry the drafts button showed last, counting the drafts and then the stages cleared.
    int browsed = -1;

    /// Pieces above empty cells drop onto what holds them (a piece, a stone, the floor), as the
    /// game lets them fall; stones stay where they are.
    static void settle(PuzzleTable& board);

  private:
    void changed();

    PuzzleTable m_Board{};
    int m_Plate = 0;
    int m_ChosenColumn = -1;
    int m_ChosenRow = -1;
};

/// A stage played from outside the fifty: one made here ("Try it") or one from a link.
struct MadeStagePlay {
    enum class Origin { None, Maker, Link };
    Origin origin = Origin::None;
    PuzzleTable table{};
    bool active() const { return origin != Origin::None; }
};

/// A stage link on its way in: read, proven again, then played or refused.
struct IncomingLink {
    /// The link the runner handed in, waiting for the first frame after start-up.
    std::string pending;
    bool hasPending = false;
    stage_link::LinkRead read;
    StageCheck check;
    /// A touch-down after the verdict, to act on its release.
    bool armed = false;
};
