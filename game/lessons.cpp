// Lessons and the Endless guide. Still to come: the lesson scripts do nothing yet, the lesson menu
// takes no touches and a touch on a page does not turn it.
#include "game/game.h"

void Game::showLesson() {}
void Game::ProcessTouched_SelectLesson() {}
void Game::ProcessTouching_SelectLesson() {}
void Game::ProcessReleased_SelectLesson() {}
void Game::AddPlayLesson() {}
void Game::AddPlayDemo() {}

void Game::goSelectLesson() {
    gameState = SELECT_LESSON;
    selectFlag = false;
    lessonSelect = 0;
    playSwitch = 1;
    pageNum = 0;
    puzzleState = 0;
    faceCount = 0;
    ChangeBGM(1);
}
