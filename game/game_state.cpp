#include "game/game.h"

void Game::InitState() {
    // Every field the state record sets as a game begins; the board's cells and heights below.
    using state_record::setOnNewGame;
    constexpr state_record::Keep KEEP;
    constexpr state_record::Zeros ZEROS;
#define PLATEWISE_RESET_FIELD(type, name, initial, onNewGame, replay) setOnNewGame(name, onNewGame);
    PLATEWISE_GAME_STATE(PLATEWISE_RESET_FIELD)
#undef PLATEWISE_RESET_FIELD

    for (auto& column : panel) {
        for (Panel& cell : column)
            cell.initCake();
    }
    for (int i = 0; i < k_Rows; ++i)
        panelY[i] = k_NewestRowY + PSIZE * i;
}

void Game::InitState(int game) {
    (void)game;  // Endless is the only game started this way
    InitState();
    gameState = PLAYING;
    gameMode = ENDLESS;
    playState = STARTGAME;
    playSwitch = k_PlayRuns;
    createNewRow();
    if (showDemo <= 1) {
        playDemoFlags.fill(true);
        playSwitch = k_PlayShowsPage;
        pageNum = k_GuidePageFirst;
    }
}

void Game::ReturnTitle() {
    daily.playingDay = false;
    daily.endlessOfDay = false;
    finishCount = 0;
    gameState = TITLE;
    gameMode = ENDLESS;
    normaSelect = 0;
    level = 1;
    select = 1;
    playState = k_InPlay;
    faceCount = 0;
    ChangeBGM(k_TuneMenu);
    isTouchingPlayBotton = false;
    isTouchingReturnBotton = false;
}

bool Game::gameHasEnded() const {
    if (!onPlayingScreen()) return false;
    if (gameMode == ENDLESS) return playState == GAMEOVER;
    return gameMode == PUZZLE && (puzzleState == k_PuzzleFailed || puzzleState == k_PuzzleCleared);
}
