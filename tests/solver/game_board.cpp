#include "tests/solver/game_board.h"

#include <stdexcept>

#include "framework/ts_proxy.h"
#include "solver/board_text.h"

namespace testing_support {
namespace {

// Longer than any chain on a board of nine rows.
constexpr int k_FrameLimit = 20000;

}  // namespace

GameBoard::GameBoard(const PuzzleTable& table, int moves) {
    Game& g = m_Host.game;
    PuzzleTable stage = table;
    stage[0] = moves;
    std::copy(stage.begin(), stage.end(), g.stageData.stage_puzzle[0]);
    g.level = 1;
    g.setStage(1, true);
    playToRest();
}

void GameBoard::touch(int column, int row) {
    Game& g = m_Host.game;
    // The centre of the cell on the canvas, as the stage loader placed it.
    g.touchedPointX = Game::XSPACE + Game::PSIZE * column + Game::PSIZE / 2;
    g.touchedPointY = g.panelY[row] + Game::YSPACE + Game::PSIZE / 2;
    g.ProcessTouched_Playing();
}

bool GameBoard::swap(const PuzzleSwap& s) {
    Game& g = m_Host.game;
    g.maxCombo = 0;
    touch(s.column1, s.row1);
    if (!g.selectFlag) return false;
    touch(s.column2, s.row2);
    if (!g.swappingNow) return false;
    playToRest();
    return true;
}

bool GameBoard::atRest() const {
    const Game& g = m_Host.game;
    if (g.swappingNow || g.eraseFlag != 1 || g.rensaFlag) return false;
    for (int x = 0; x < Game::k_Columns; ++x) {
        for (int y = 0; y < Game::k_Rows; ++y) {
            const Panel& p = g.panel[x][y];
            if (p.cakeState == Game::FALL || p.cakeState == Game::DEL || p.waiting) return false;
            if (y < Game::k_Rows - 1 && p.cakeState == Game::ON && p.cake != Game::STONE &&
                g.panel[x][y + 1].cakeState != Game::ON)
                return false;
        }
    }
    return true;
}

void GameBoard::playToRest() {
    Game& g = m_Host.game;
    for (int frame = 0; frame < k_FrameLimit; ++frame) {
        g.PlayGame();
        // Nobody reads the sounds here; they would pile up over the frames.
        g.Proxy().Context().Journal().Clear();
        // After the last swap, the verdict too (it waits for the board to settle a few frames).
        const bool verdictPending = g.puzzleState == Game::k_PuzzleVerdictDue;
        if (atRest() && !verdictPending) return;
    }
    throw std::runtime_error("the game's board never came to rest");
}

solver::RestBoard GameBoard::board() const {
    const Game& g = m_Host.game;
    solver::RestBoard board;
    for (int x = 0; x < Game::k_Columns; ++x) {
        for (int y = 0; y < solver::RestBoard::k_Rows; ++y) {
            const Panel& p = g.panel[x][y];
            if (p.cakeState != Game::ON) continue;
            if (p.fallCount != 0) throw std::runtime_error("a resting piece of the game keeps a drop");
            board.set(x, y, solver::RestBoard::piece(p.cake, p.color));
        }
    }
    return board;
}

std::string describe(const solver::RestBoard& board) {
    // The text form's names, and the code itself for the few that have none (fatty tuna, a
    // stone on a plate).
    std::string text;
    const PuzzleTable table = board.toTable(0);
    for (int n = Stage::k_FirstCell; n < Stage::k_TableSize; ++n) {
        const std::string name = solver::cellName(table[n]);
        text += name.empty() ? std::to_string(table[n]) : name;
        text += (n - Stage::k_FirstCell) % Stage::k_TableColumns == Stage::k_TableColumns - 1 ? "\n" : " ";
    }
    return text;
}

std::string describe(const PuzzleSwap& s) {
    return "swap (" + std::to_string(s.column1) + "," + std::to_string(s.row1) + ")-(" +
           std::to_string(s.column2) + "," + std::to_string(s.row2) + ")";
}

}  // namespace testing_support
