#pragma once

#include <climits>
#include <memory>
#include <string>

#include "game/puzzle_solver.h"

class RunnerRequests;

/// What the daily games (today's stage, the day picker, today's Endless) and the solution shown
/// after a failure keep while they run. It lives beside the state record, not in it: the trace
/// writes the record field by field and never this, so every existing replay's trace stays as it
/// was. The game's own fields still say what the board does (`gameMode`, `level`, `score` ...).
struct DailyState {
    /// Boards the solver may look at in one frame while it makes a day's stage: enough to make one
    /// within a second or so, little enough that the frame stays on time. A fixed count, never a
    /// time, so that every platform has the board ready at the same frame and a replay plays alike.
    static constexpr long long k_MakingBudgetPerFrame = 4000;

    /// Handed in by the runner; none in a test's game, whose requests then do nothing.
    RunnerRequests* runner = nullptr;

    // ---- The day picker ----
    /// Today, in days from 1970-01-01, as the picker was opened.
    int today = 0;
    /// The day chosen: 0 today ... 6 six days ago.
    int chosenBack = 0;
    /// The stage menu's chosen stage, given back when the picker returns to it.
    int menuLevel = 1;
    /// Frames the making of the board took, so that a replay of the answer waits as long.
    int makingFrames = 0;
    /// The day whose stage is being made or has been made, and the search making it.
    int boardDay = INT_MIN;
    std::unique_ptr<PuzzleTask> making;
    bool boardReady = false;
    PuzzleProof board;
    bool touchingPlay = false;
    bool touchingReturn = false;
    bool touchingShare = false;

    // ---- What the board is ----
    /// The puzzle on the board is the stage of `boardDay`, not a built-in stage.
    bool playingDay = false;
    /// The Endless game is today's Endless of `endlessDay`.
    bool endlessOfDay = false;
    int endlessDay = 0;
    bool touchingTitleEntry = false;
    bool touchingEndlessShare = false;
    /// The day's Endless just ended beat the day's best.
    bool newEndlessBest = false;

    // ---- The answer of a failed stage ----
    std::unique_ptr<PuzzleTask> answer;
    bool answerAsked = false;
    bool answerDone = false;
    bool touchingAnswer = false;

    // ---- Today's board (only with a board's address: see `RunnerRequests::boardAddressSet`) ----
    /// The day whose stage was cleared in this session, which its Send offers; INT_MIN for none.
    int clearedDayToSend = INT_MIN;
    /// The board screen is over the current screen, showing `boardKind` of `boardShownDay`.
    bool boardOpen = false;
    int boardShownDay = 0;
    bool boardShowsEndless = false;
    /// The page of ten entries shown: 0 for 1-10, 1 for 11-20.
    int boardPage = 0;
    bool touchingBoardSend = false;
    bool touchingBoardOpen = false;
};
