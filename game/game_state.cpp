/*
 * Resets the fields a game starts from and moves between the title and an Endless game. The plain
 * reset leaves level, gameState and gameMode to its callers. The Endless start builds on it, while
 * the return to the title clears only the fields it names.
 */
#include "game/game.h"

void Game::InitState() {
    playState = 0;
    playSwitch = k_PlayRuns;
    createPanelRow = 0;
    scrollFrequency = 40;
    scrollCount = 0;
    rail = 0;
    cakeNum = 2;
    colorNum = 2;
    selectFlag = false;
    swappingNow = false;
    changeCount = 0;
    eraseFlag = 1;
    rensaFlag = false;
    comboNum = 1;
    maxCombo = 0;
    score = 0;
    rest = 25;
    erasePanels = 0;
    spMon = 0;
    spMil = 0;
    spRare = 0;
    rareNum = 0;
    isDanger = 0;
    timeElapsed = 0;
    count = 0;
    finishCount = 0;
    allCake = 0;
    face = NORMAL;
    faceCount = 0;
    normaSelect = 0;
    normaCount = 0;
    isTouchingFastBotton = false;

    scrollOut.fill(0);
    for (auto& column : panel) {
        for (Panel& cell : column)
            cell.initCake();
    }
    // One loop serves three arrays: deletedCakes stops at 7, the last kind before STONE, and
    // panelY runs from 1050 to 2250.
    for (int i = 0; i < k_Rows; ++i) {
        playDemoFlags[i] = false;
        if (i <= 7) deletedCakes[i] = 0;
        panelY[i] = 1050 + PSIZE * i;
    }
    attackNumber.fill(0);
}

void Game::InitState(int game) {
    (void)game;  // Endless is the only game started this way
    // Must come first: it clears playState and playDemoFlags, which are set below.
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
    playState = 0;
    faceCount = 0;
    ChangeBGM(k_TuneMenu);
    isTouchingPlayBotton = false;
    isTouchingReturnBotton = false;
}
