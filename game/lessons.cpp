// Lessons and the Endless guide. Still to come: the lesson scripts do nothing yet.
#include "game/game.h"

void Game::showLesson() {}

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
