// Lays a fixed board from the stage tables onto the board, for a puzzle stage or a lesson.
#include "game/game.h"

void Game::setStage(int stageNum, bool isForPuzzle) {
    forgetAnswer();
    InitState();
    normaSelect = -1;
    if (isForPuzzle) {
        playSwitch = k_PlayRuns;
        isTouchingPlayBotton = false;
        isTouchingReturnBotton = false;
        gameMode = PUZZLE;
        puzzleState = k_PuzzleInPlay;
        puzzleCheck = 0;
    } else {
        scrollFrequency = 1;
        playSwitch = k_PlayShowsPage;  // the lesson's first page shows at once
        gameMode = LESSON;
    }
    // The board stands at its final height at once, with no opening rise.
    for (int i = 0; i < k_Rows; ++i)
        panelY[i] = PSIZE * i - PSIZE;

    // A day's stage comes from the solver, a built-in one from the tables.
    const int* table = isForPuzzle && daily.playingDay && daily.boardReady ? daily.board.board.data()
                                                                           : stageData.GetStageData(stageNum);
    score = table[0];
    auto place = [this](Panel& cell, int c, int r) {
        cell.xPosition = XSPACE + PSIZE * c;
        cell.yPosition = panelY[r] + YSPACE;
        cell.xRow = c;
        cell.yRow = r;
    };
    for (int r = 0; r < Stage::k_TableRows; ++r) {
        for (int c = 0; c < Stage::k_TableColumns; ++c) {
            Panel& cell = panel[c][r];
            const int code = table[Stage::k_FirstCell + Stage::k_TableColumns * r + c];
            switch (code) {
                case Stage::JK:
                    cell.SetCakeAndColor(MILLEFEUILLE, 7);
                    break;
                case Stage::OO:
                    cell.SetCakeAndColor(0, 0);
                    cell.cakeState = OFF;
                    break;
                case Stage::WL:
                    cell.SetCakeAndColor(STONE, NOTHING);
                    break;
                default:
                    cell.SetCakeAndColor(code / 7, code % 7);
                    break;
            }
            place(cell, c, r);
        }
    }
    // The bottom row is a floor of stones; a lesson's stones wear random plates.
    const int bottom = k_Rows - 1;
    for (int c = 0; c < k_Columns; ++c) {
        Panel& cell = panel[c][bottom];
        cell.SetCakeAndColor(STONE, isForPuzzle ? NOTHING : ts().Random(0, 2));
        place(cell, c, bottom);
    }
    gameState = PLAYING;
}
