#include "framework/ts_sound.h"
#include "game/device_feedback.h"
#include "game/game.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;

struct Game::BoardPassTally {
    /// Pieces that started being eaten since the last frame: one match of the chain.
    int eatenNow = 0;
};

void Game::PlayGame() {
    riseAtStart();
    countFinishedGame();
    allCake = (allCake + 1) % 10;  // the rainbow plate's colour cycle
    countVerdictOrWatchDanger();
    pageAtSelection();
    if (boardInPlay()) {
        // The swap animation freezes the board and ends the frame, lesson script included.
        if (swappingNow) {
            stepSwap();
            return;
        }
        if (eraseFlag == 1 && gameMode != PUZZLE) {
            riseQuietBoard();
        } else {
            passChainBoard();
        }
        waitForLessonEating();
    }
    if (gameState == PLAYING && gameMode == LESSON && playSwitch == k_PlayDemonstrates) showLesson();
}

void Game::riseAtStart() {
    // The opening rise of an Endless game: 150 units in 30 frames.
    if (playState != STARTGAME) return;
    count += 1;
    for (int step = 0; step < 5; ++step)
        MoveUp();
    if (count >= 30) {
        playState = k_InPlay;
        if (playDemoFlags[k_GuideFirstChoice]) playSwitch = k_PlayShowsPage;
    }
}

void Game::countFinishedGame() {
    if (!((gameMode == ENDLESS && playState == GAMEOVER) ||
          (gameMode == PUZZLE && puzzleState == k_PuzzleCleared)))
        return;
    if (finishCount < k_FinishFrames) {
        finishCount += 1;
        if (finishCount == k_FinishJingleFrame && gameMode == ENDLESS)
            ts().PlaySound(TsSound::Snd10, TsSoundTrack::SE, false);
    }
}

void Game::countVerdictOrWatchDanger() {
    if (gameMode == PUZZLE && (puzzleState == k_PuzzleFailed || puzzleState == k_PuzzleCleared)) {
        // The verdict's animation counter: once through, then round its last part.
        count += 1;
        if (count == k_VerdictEnd) count = k_VerdictLoopFrom;
    } else if (gameMode == ENDLESS && gameState == PLAYING && playState == k_InPlay) {
        timeElapsed += 1;
        const int before = isDanger;
        judgeDanger();
        const int now = isDanger;
        if (playDemoFlags[k_GuideDanger] && now != 0) {
            playSwitch = k_PlayShowsPage;
            pageNum = k_GuidePageDanger;
        }
        if (before != now && now == 0) {
            ChangeBGM(k_TunePlaying);
        } else if (before == 0 && now >= 1) {
            ChangeBGM(
                k_TuneDanger);  // a jump straight to 3 switches the tune first; the game ends next frame
        } else if (now == 3) {
            BeGameOver();
        }
        if (normaCount > 0) normaCount -= 1;
    }
}

void Game::pageAtSelection() {
    // The lesson and the guide show their page about choosing once a piece is chosen.
    if (gameMode == LESSON && lessonSelect == k_LessonEating && pageNum == k_EatingPageChoose && selectFlag)
        playSwitch = k_PlayShowsPage;
    if (playDemoFlags[k_GuideFirstChoice] && selectFlag) {
        playSwitch = k_PlayShowsPage;
        pageNum = k_GuidePageFirstChoice;
    }
}

bool Game::boardInPlay() const {
    return playState != GAMEOVER && playState != PAUSE && playState != STARTGAME;
}

void Game::stepSwap() {
    changeCount -= 1;
    if (changeCount >= 0) return;
    swapCakeNow();
    if (gameMode == LESSON && lessonSelect == k_LessonEating && pageNum == k_EatingPageSwap)
        playSwitch = k_PlayShowsPage;
}

void Game::riseQuietBoard() {
    // A quiet board only rises; nothing is eaten, dropped or judged.
    const bool autoRise = gameState == PLAYING &&
                          (gameMode == ENDLESS || (gameMode == LESSON && lessonSelect == k_LessonModes &&
                                                   pageNum <= k_ModesPageLastRising));
    if (autoRise) {
        scrollCount += 1;
        if (scrollCount >= scrollFrequency) {
            scrollCount = 0;
            MoveUp();
        }
    }
    if (isTouchingFastBotton) {
        for (int step = 0; step < 5; ++step)
            MoveUp();
    }
}

void Game::passChainBoard() {
    // The board pass of a running chain, and of every puzzle frame.
    if (gameMode == PUZZLE) createPanelRow = 0;  // puzzle boards never scroll

    checkClearKumi();
    BoardPassTally tally;
    for (int x = 0; x < k_Columns; ++x) {
        // The oldest row first, then from the lowest row upward, so that a piece sees the cell
        // below it already moved on in this frame.
        for (int j = 0; j < k_Rows; ++j)
            boardPassCell(x, (createPanelRow - j + k_Rows) % k_Rows, tally);
    }
    if (tally.eatenNow >= 1) ts().PlaySound(TsSound::Snd6, TsSoundTrack::SE, false);
    advanceChain(tally.eatenNow);
    if (gameMode != PUZZLE) {
        if (tally.eatenNow >= 1) {
            checkClearCombo();
            if (tally.eatenNow >= 4) spMon += tally.eatenNow - 3;
        }
        checkClearDouji(tally.eatenNow);
    }
    const bool busy = boardIsBusy();
    if (rensaFlag) judgeLandedPieces();
    endChainIfSettled(busy);

    if (gameMode == PUZZLE && puzzleState == k_PuzzleVerdictDue) judgePuzzleVerdict();
}

void Game::advanceChain(int eatenNow) {
    // A frame in which pieces start being eaten is the next match of the chain.
    if (eatenNow < 1 || comboNum > 98) return;
    if (maxCombo < comboNum) maxCombo = comboNum;
    // The chain's first match is no step yet; each one after it is.
    if (comboNum >= 2) ts().Vibrate(device_feedback::k_ChainStepMs);
    comboNum += 1;
}

void Game::waitForLessonEating() {
    // Lesson 2 waits for the piece at (3, 7) to be eaten.
    if (gameMode == LESSON && lessonSelect == k_LessonCombos && panel[3][7].deleteCount == 1 &&
        playSwitch == k_PlayRuns && (pageNum == k_CombosPageEatFirst || pageNum == k_CombosPageEatAgain)) {
        playSwitch = k_PlayShowsPage;
    }
}

void Game::boardPassCell(int x, int y, BoardPassTally& tally) {
    Panel& cell = panel[x][y];
    if (cell.deleteCount == 1) {
        if (playDemoFlags[k_GuideFirstEating]) {
            playDemoFlags[k_GuideFirstEating] = false;
            playSwitch = k_PlayShowsPage;
            pageNum = k_GuidePageFirstEating;
        } else if (playDemoFlags[k_GuideFirstChain] && comboNum >= 3) {
            playDemoFlags[k_GuideFirstChain] = false;
            playSwitch = k_PlayShowsPage;
            pageNum = k_GuidePageFirstChain;
        }
    }

    if (isNowDeleted(x, y)) {
        checkClearSP(x, y);
        if (cell.cake >= 0 && cell.cake < static_cast<int>(deletedCakes.size())) deletedCakes[cell.cake] += 1;
        erasePanels += 1;
        checkClearNum();
        tally.eatenNow += 1;
        if (CanLV()) {
            rest -= 1;
            if (rest <= 0) {
                if (level <= 998) level += 1;
                ts().PlaySound(TsSound::Snd13, TsSoundTrack::SE, false);
                rest = 25;
                SetLevel();
                if (playDemoFlags[k_GuideLevelUp]) {
                    playSwitch = k_PlayShowsPage;
                    pageNum = k_GuidePageLevelUp;
                }
                checkClearLevel();
            }
        }
        faceCount = 0;
        if (face != OVER && face != VERYHAPPY) face = comboNum < 2 ? HAPPY : HAPPY2;
        cell.notDeletedYet = false;  // counted once only
    }

    Delete(x, y);
    judgeFall(x, y);
    beFall(x, y);
}

bool Game::boardIsBusy() const {
    for (int x = 0; x < k_Columns; ++x) {
        for (int y = 0; y < k_Rows; ++y) {
            const Panel& cell = panel[x][y];
            if (cell.cakeState == FALL) return true;
            // A piece with a gap below it is about to drop. A stone never drops, so one over a gap
            // is at rest; counting it would keep a puzzle's chain running for ever.
            if (y <= 7 && cell.cakeState == ON && cell.cake != STONE && panelY[y] <= k_LowestRowY &&
                panel[x][y + 1].cakeState != ON) {
                return true;
            }
        }
    }
    return false;
}

bool Game::anyCellDeleting() const {
    for (const auto& column : panel) {
        for (const Panel& cell : column) {
            if (cell.cakeState == DEL) return true;
        }
    }
    return false;
}

void Game::judgeLandedPieces() {
    for (int x = 0; x < k_Columns; ++x) {
        for (int n = k_Rows; n >= 1; --n) {
            const int y = (n + createPanelRow) % k_Rows;
            if (panel[x][y].waiting) judgeCake(x, y);
        }
    }
    scrollCount = 0;
    rensaFlag = false;
}

void Game::endChainIfSettled(bool busy) {
    if (busy || anyCellDeleting()) return;
    if (gameMode == PUZZLE) {
        eraseFlag = 1;
        comboNum = 1;
        if (puzzleState == k_PuzzleInPlay && judgeDanger() == 0)
            puzzleState = k_PuzzleVerdictDue;  // only stones are left
        return;
    }
    if (comboNum >= 3) spMil += comboNum - 2;
    if (gameMode == LESSON && lessonSelect == k_LessonEating && playSwitch == k_PlayRuns &&
        pageNum == k_EatingPageSettle)
        playSwitch = k_PlayShowsPage;
    eraseFlag = 1;
    comboNum = 1;
}
