// "Show me": once a stage is failed, the solver looks for its answer between frames, and a
// control beside the playing screen's buttons asks the runner to play it as a watched game. The
// watched game is a replay of its own, so nothing of it reaches this game: it never counts as a
// clear, and the failed board stays here to be tried again.
#include <cstdio>

#include "framework/ts_sound.h"
#include "game/answer_replay.h"
#include "game/game.h"
#include "game/runner_requests.h"
#include "game/touch_boxes.h"

using Tessel::TsImage;
using Tessel::TsSound;
using Tessel::TsSoundTrack;

namespace {

// Boards the solver may look at in a frame (a few milliseconds natively; see the solver's notes).
constexpr long long k_AnswerBudgetPerFrame = 20000;
// The fewest swaps looked for: every stage the game offers needs at most this many.
constexpr int k_AnswerBound = 5;
// The control, on the wood right of the playing screen's two buttons.
constexpr int k_AnswerX = 400;
constexpr int k_AnswerY = GameConstants::LEFTBUTTON_Y;
// Frames after a failure before the control shows, as the board's touches wait too.
constexpr int k_AnswerDelay = 60;

}  // namespace

bool Game::answerReady() const {
    return gameMode == PUZZLE && puzzleState == k_PuzzleFailed && count > k_AnswerDelay && daily.answer &&
           daily.answerDone && daily.answer->result().solved();
}

void Game::stepAnswer() {
    if (gameState != PLAYING || gameMode != PUZZLE || puzzleState != k_PuzzleFailed || !puzzleSolver())
        return;
    if (!daily.answerAsked) {
        daily.answerAsked = true;
        daily.answerDone = false;
        PuzzleTable table{};
        const int* board = daily.playingDay ? daily.board.board.data() : stageData.GetStageData(level);
        for (int i = 0; i < Stage::k_TableSize; ++i)
            table[i] = board[i];
        daily.answer = puzzleSolver()->prove(table, k_AnswerBound);
    }
    if (!daily.answerDone && daily.answer) daily.answerDone = daily.answer->step(k_AnswerBudgetPerFrame);
}

void Game::forgetAnswer() {
    daily.answer.reset();
    daily.answerAsked = false;
    daily.answerDone = false;
    daily.touchingAnswer = false;
}

void Game::drawAnswerControl() {
    if (!answerReady()) return;
    ts().DrawImage(daily.touchingAnswer ? TsImage::Img43_7 : TsImage::Img42_7, static_cast<float>(k_AnswerX),
                   static_cast<float>(k_AnswerY), 0.0f);
}

bool Game::touchedAnswerControl(int x, int y) {
    if (!answerReady() || !touch_boxes::inButton(x, y, k_AnswerX, k_AnswerY)) return false;
    daily.touchingAnswer = true;
    return true;
}

void Game::touchingAnswerControl(int x, int y) {
    if (daily.touchingAnswer && !touch_boxes::inButton(x, y, k_AnswerX, k_AnswerY))
        daily.touchingAnswer = false;
}

void Game::releasedAnswerControl() {
    if (!daily.touchingAnswer) return;
    daily.touchingAnswer = false;
    ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    const std::string replay = answerReplayText();
    ts().Log("watch: the answer in " + std::to_string(daily.answer->result().moves) + " swaps");
    if (daily.runner) daily.runner->watchReplay(replay);
}

std::string Game::answerReplayText() {
    AnswerReplay answer;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%04d-%02d-%02dT%02d:%02d:%02d", ts().CurrentYear(),
                  ts().CurrentMonth(), ts().CurrentDay(), ts().CurrentHour(), ts().CurrentMinute(),
                  ts().CurrentSecond());
    answer.clock = clock;
    answer.english = eng;
    answer.stage = daily.playingDay ? 0 : level;
    // Only a day's stage has a day to count back to (a built-in stage leaves boardDay unset).
    answer.daysBack = daily.playingDay ? daily.today - daily.boardDay : 0;
    answer.makingFrames = daily.makingFrames;
    if (daily.answer) answer.swaps = daily.answer->result().solution;
    return answer.text();
}
