/*
 * Runs the outer frame of the game: setup once, then an update and a draw on every frame. Setup
 * must come first, because it finds the text labels that each draw empties and refills. The update
 * takes touches before it advances play, so input acts on the same frame, and the draw then picks
 * one screen from gameState. Drawing is not free of side effects: some screens, the title among
 * them, step their animation counters as they draw.
 */
#include "game/game.h"

#include "framework/ts_sound.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;

void Game::InitGame() {
    ts().ChangeCanvasSize(1080, 1920);
    for (auto& column : panel) {
        for (Panel& cell : column)
            cell = Panel();
    }
    // Defaults are set before LoadData, because loading a number whose key is absent leaves the
    // field as it was.
    InitState();
    InitText();
    LoadData();
    ts().SetFullScreen(false);
    ts().SetStatusBarVisible(true);
    // With first at zero the story opens instead, and no tune is started here.
    if (first != 0.0f) {
        ChangeBGM(k_TuneMenu);
    } else {
        gameState = STORY;
    }
}

void Game::UpdateGame() {
    // The cast drops the fraction, so 0.9 counts as 0 and the sound levels below are set on every
    // frame until a full second has passed.
    const int secondsSinceStartup = static_cast<int>(ts().TimeSinceStartup());
    if (incomingLink.hasPending) beginIncomingLink();
    if (secondsSinceStartup >= 0) TouchProcess();
    stepMadeStageChecks();
    if (secondsSinceStartup <= 0) {
        // The mixer starts at its own defaults; the levels are asked for until the first second
        // has passed, after which other code may change them freely.
        ts().SetSoundLevel(30.0f, TsSoundTrack::BGM1);
        ts().SetSoundLevel(30.0f, TsSoundTrack::BGM2);
        ts().SetSoundLevel(30.0f, TsSoundTrack::BGM3);
        ts().SetSoundLevel(30.0f, TsSoundTrack::Master);
        ts().SetSoundLevel(5.0f, TsSoundTrack::SE);
    }
    if (playSwitch != k_PlayShowsPage) PlayGame();
    if (gameState == SELECT_DAY) stepDayMaking();
    stepAnswer();
    if (gameState == PLAYING) {
        flashCount += 1;
        if (flashCount == 8) {
            flashCount = 0;
            flashX = ts().Random(0, 100);
            flashY = ts().Random(0, 100);
        }
    }
}

void Game::DrawGame() {
    // Gives back all text slots; without this the strings of earlier frames would use up the pool.
    ClearText();
    ts().ClearScreen();
    // The board screen replaces the current one without changing gameState, so that screen is
    // drawn again once boardOpen is false.
    if (daily.boardOpen) {
        drawBoardScreen();
        return;
    }
    switch (gameState) {
        case TITLE:
            DrawTitle();
            break;
        case PLAYING:
            DrawPlaying();
            break;
        case NORMA:
            DrawNorma();
            break;
        case RECORD:
            DrawRecord();
            break;
        case STORY:
            DrawStory();
            break;
        case SELECT_LESSON:
            DrawSelectLesson();
            break;
        case SELECT_PUZZLE:
            DrawSelectPuzzle();
            break;
        case SELECT_RECORD:
            DrawSelectRecord();
            break;
        case SELECT_DAY:
            DrawSelectDay();
            break;
        case MAKE_STAGE:
            DrawMakeStage();
            break;
        case LINK_STAGE:
            DrawLinkStage();
            break;
        default:
            break;
    }
}

void Game::ChangeBGM(int i) {
    int tune = i;
    // Short codes are mapped before the comparison, so nowBGM stores the mapped number and either
    // code is recognised as the tune already playing.
    if (tune == k_TunePlayingShortCode) tune = k_TunePlaying;
    if (tune == k_TuneMenuShortCode) tune = k_TuneMenu;
    if (tune == nowBGM) return;  // the tune that plays goes on, it is not restarted
    switch (tune) {
        case k_TunePlaying:
            ts().PlaySound(TsSound::Snd2, TsSoundTrack::BGM1, true);
            break;
        case k_TuneMenu:
            ts().PlaySound(TsSound::Snd3, TsSoundTrack::BGM1, true);
            break;
        case k_TuneDanger:
            ts().PlaySound(TsSound::Snd4, TsSoundTrack::BGM1, true);
            break;
        case k_TuneChoiceLoop:
            ts().PlaySound(TsSound::Snd5, TsSoundTrack::BGM1, true);
            break;
        default:
            break;
    }
    nowBGM = tune;
}

// Compares addresses, not contents, so a copy of a board cell is not found. On false, x and y are
// left untouched.
bool Game::findCell(const Panel* cell, int& x, int& y) const {
    for (int i = 0; i < k_Columns; ++i) {
        for (int h = 0; h < k_Rows; ++h) {
            if (&panel[i][h] == cell) {
                x = i;
                y = h;
                return true;
            }
        }
    }
    return false;
}
