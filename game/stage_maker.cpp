#include "game/stage_maker.h"

namespace {

int& cellOf(PuzzleTable& board, int column, int row) {
    return board[Stage::k_FirstCell + Stage::k_TableColumns * row + column];
}

bool isSushi(int code) {
    return code != Stage::OO && code != Stage::WL;
}

}  // namespace

StageMaker::StageMaker() {
    m_Board.fill(Stage::OO);
    for (int i = 0; i < Stage::k_FirstCell; ++i)
        m_Board[i] = 0;
    m_Board[0] = 1;
}

void StageMaker::settle(PuzzleTable& board) {
    for (int column = 0; column < Stage::k_TableColumns; ++column) {
        // From the bottom up: `floor` is the lowest cell a falling piece can still reach.
        int floor = Stage::k_TableRows - 1;
        for (int row = Stage::k_TableRows - 1; row >= 0; --row) {
            const int code = cellOf(board, column, row);
            if (code == Stage::WL) {
                floor = row - 1;
            } else if (isSushi(code)) {
                if (floor != row) {
                    cellOf(board, column, floor) = code;
                    cellOf(board, column, row) = Stage::OO;
                }
                floor -= 1;
            }
        }
    }
}

void StageMaker::setBoard(const PuzzleTable& board) {
    m_Board = board;
    settle(m_Board);
    m_ChosenColumn = -1;
    m_ChosenRow = -1;
    changed();
}

void StageMaker::tapCell(int column, int row) {
    if (column < 0 || column >= Stage::k_TableColumns || row < k_FirstRow || row > k_LastRow) return;
    int code = cellOf(m_Board, column, row);
    if (code == Stage::OO) {
        // A new tuna, dropped to where it will rest.
        while (row + 1 <= k_LastRow && cellOf(m_Board, column, row + 1) == Stage::OO)
            ++row;
        cellOf(m_Board, column, row) = 7 * 0 + plate();
    } else if (code == Stage::WL) {
        cellOf(m_Board, column, row) = Stage::OO;
        settle(m_Board);
        // What stood above has dropped into the cell; the chosen cell stays where the finger was.
    } else {
        const int kind = code / 7;
        cellOf(m_Board, column, row) = kind + 1 < k_Kinds ? 7 * (kind + 1) + code % 7 : Stage::WL;
    }
    m_ChosenColumn = column;
    m_ChosenRow = row;
    changed();
}

void StageMaker::cyclePlate() {
    m_Plate = (m_Plate + 1) % k_Plates;
    if (m_ChosenColumn >= 0) {
        int& code = cellOf(m_Board, m_ChosenColumn, m_ChosenRow);
        if (isSushi(code)) code = 7 * (code / 7) + plate();
    }
    changed();
}

void StageMaker::cycleMoves() {
    setMoves(m_Board[0] % stage_link::k_MaxMoves + 1);
}

void StageMaker::setMoves(int moves) {
    if (moves < stage_link::k_MinMoves || moves > stage_link::k_MaxMoves) return;
    m_Board[0] = moves;
    // A verdict about the moves alone stays true of the cells: keep the search's answer and judge
    // it again against the new moves, so that "set the moves to 2" proves the board at once.
    if (check.verdict() == StageCheck::Verdict::Exact || check.verdict() == StageCheck::Verdict::Fewer ||
        check.verdict() == StageCheck::Verdict::More) {
        check.rejudge(m_Board);
    } else {
        changed();
    }
}

bool StageMaker::offersMoves() const {
    return check.board() == m_Board &&
           (check.verdict() == StageCheck::Verdict::Fewer || check.verdict() == StageCheck::Verdict::More);
}

std::string StageMaker::sendLink() const {
    if (!proven()) return {};
    return stage_link::stageLinkData(m_Board);
}

void StageMaker::changed() {
    if (check.board() != m_Board) check.clear();
}
