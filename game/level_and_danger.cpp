/*
 * Sets the pace of a level, rates how full the board is, and ends games and puzzles. The level
 * picks the kinds, plates and scroll frequency from a table. The danger rating depends partly on
 * its own previous value, kept in isDanger, and the puzzle verdict counts its waiting in
 * puzzleCheck across calls. Both endings stop the music, mark nowBGM as silent and store the
 * result.
 */
#include <string>

#include "framework/ts_sound.h"
#include "game/daily_records.h"
#include "game/device_feedback.h"
#include "game/game.h"
#include "game/store_keys.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;

namespace {

struct LevelRow {
    int cakeNum;
    int colorNum;
    int scrollFrequency;
};

// Levels 1 to 23; every level above uses the last row's kinds and plates at one unit a frame.
constexpr LevelRow k_LevelTable[] = {
    {2, 2, 5}, {2, 2, 4}, {2, 2, 3}, {2, 2, 2}, {2, 2, 1}, {3, 2, 4}, {3, 2, 3}, {3, 2, 2},
    {3, 2, 1}, {4, 2, 4}, {4, 2, 3}, {4, 2, 2}, {4, 2, 1}, {4, 3, 4}, {4, 3, 3}, {4, 3, 2},
    {4, 3, 1}, {2, 3, 0}, {4, 3, 2}, {4, 3, 1}, {3, 3, 0}, {4, 3, 2}, {4, 3, 1},
};
constexpr LevelRow k_HighLevels = {4, 3, 0};
// Taken from the table itself, so an added row also moves the level at which k_HighLevels takes
// over.
constexpr int k_TableLevels = static_cast<int>(sizeof(k_LevelTable) / sizeof(k_LevelTable[0]));

}  // namespace

void Game::SetLevel() {
    // Level 6 reads index 5: three kinds, two plates, frequency 4. A level below 1 falls to
    // k_HighLevels as well.
    const LevelRow& row = (level >= 1 && level <= k_TableLevels) ? k_LevelTable[level - 1] : k_HighLevels;
    cakeNum = row.cakeNum;
    colorNum = row.colorNum;
    scrollFrequency = row.scrollFrequency;
}

// In a puzzle `level` numbers the stage, which judgePuzzleVerdict turns into an index, so it must
// not climb during play.
bool Game::CanLV() {
    return playState != GAMEOVER && gameMode != PUZZLE;
}

int Game::judgeDanger() {
    int filledLower = 0;   // F: the six lower rows
    int fallingTop = 0;    // T: the top row, falling pieces only
    int pieces = 0;        // P: every filled cell but stones
    int tallColumns = 0;   // height 5 or more
    int shortColumns = 0;  // height below 4
    for (int x = 0; x < k_Columns; ++x) {
        int height = 0;
        for (int offset = 7; offset >= 1; --offset) {
            // Rows are a ring starting at createPanelRow, so offsets are wrapped; offsets 0 and 8
            // are left out of the count.
            const Panel& cell = panel[x][(createPanelRow + offset) % k_Rows];
            const bool filled = cell.cakeState == ON || cell.cakeState == FALL;
            if (!filled) continue;
            height += 1;
            if (offset >= 2) filledLower += 1;
            if (offset == 1 && cell.cakeState == FALL) fallingTop += 1;
            if (cell.cake != STONE) pieces += 1;
        }
        if (height >= 5) tallColumns += 1;
        if (height < 4) shortColumns += 1;
    }
    // Outside Endless only the count is wanted, and isDanger keeps its value.
    if (gameMode != ENDLESS) return pieces;

    if (pieces >= k_FullBoardPieces) {
        isDanger = 3;
    } else if (filledLower + fallingTop >= k_LowerRowsCells) {
        // Tested from the gravest down, since a full board would also meet the milder conditions.
        isDanger = 2;
    } else if (tallColumns == 6 || (shortColumns <= 1 && isDanger >= 1)) {
        // Heights 5, 5, 5, 5, 5, 3 keep a danger already raised but do not start one, which stops
        // the rating flickering.
        isDanger = 1;  // holds until two columns are below height 4
    } else {
        isDanger = 0;
    }
    return pieces;
}

void Game::BeGameOver() {
    playState = GAMEOVER;
    ts().StopSound(TsSoundTrack::BGM1);
    nowBGM = k_NoTune;
    ts().PlaySound(TsSound::Snd9, TsSoundTrack::SE, false);
    ts().Vibrate(device_feedback::k_GameOverMs);
    // An undecided 0 becomes 2 and is stored, so the next Endless game opens without the guide; a
    // choice of 1 or 2 stays.
    if (showDemo == 0) {
        showDemo = 2;
        ts().Save(store_keys::key(store_keys::StoreKey::showDemo), 2.0f);
    }
    faceCount = 0;
    face = OVER;
    selectFlag = false;
    setKindOfCakes();  // the closed lowest row opens, so the final board shows every piece
    if (gameMode == ENDLESS && daily.endlessOfDay) {
        // Today's Endless keeps its own best, apart from the Endless records.
        daily.newEndlessBest = daily_records::saveEndlessScore(ts(), daily.endlessDay, score);
    } else if (gameMode == ENDLESS) {
        RecordFinishedGame();
    }
}

void Game::judgePuzzleVerdict() {
    bool unsettled = false;
    bool pieceLeft = false;
    for (int x = 0; x < k_Columns; ++x) {
        for (int y = 0; y < k_Rows; ++y) {
            const Panel& cell = panel[x][y];
            if (cell.cakeState == OFF || cell.cake == STONE) continue;
            if (cell.cakeState == FALL || cell.cakeState == DEL) {
                // Movement restarts the wait, because a fall or an eating may still change what is
                // left.
                puzzleCheck = 0;
                unsettled = true;
            } else if (cell.cakeState == ON) {
                // A board with pieces left gets a few frames to settle before it is failed.
                if (puzzleCheck <= 10) {
                    // Counts pieces, not calls: from 0, four resting pieces use up the eleven
                    // steps in three calls and fail on the fourth, while a single piece fails on
                    // the twelfth.
                    puzzleCheck += 1;
                    unsettled = true;
                } else {
                    pieceLeft = true;
                }
            }
        }
    }
    // Outranks pieceLeft, as one scan can use the last step of the wait and then find a further
    // piece.
    if (unsettled) return;
    if (pieceLeft) {
        faceCount = 0;
        puzzleState = k_PuzzleFailed;
        face = 6;
        ts().StopSound(TsSoundTrack::BGM1);
        nowBGM = k_NoTune;
        ts().PlaySound(TsSound::Snd9, TsSoundTrack::SE, false);
    } else {
        // Reached when nothing but stones and empty cells remain.
        face = VERYHAPPY;
        puzzleState = k_PuzzleCleared;
        ts().StopSound(TsSoundTrack::BGM1);
        nowBGM = k_NoTune;
        ts().PlaySound(TsSound::Snd11, TsSoundTrack::SE, false);
        faceCount = 0;
        const int stage = level - 1;
        // A day's board and a made stage are handled first, so neither marks a numbered stage as
        // cleared.
        if (daily.playingDay) {
            daily_records::saveClear(ts(), daily.boardDay, daily.board.board[0] - score);
            daily.clearedDayToSend = daily.boardDay;
        } else if (madeStage.active()) {
            madeStageCleared();
        } else if (stage >= 0 && stage < static_cast<int>(puzzleClear.size())) {
            puzzleClear[stage] = 1;
            ts().Save(store_keys::key(store_keys::StoreKey::puzzleClear, stage), 1.0f);
        }
    }
}
