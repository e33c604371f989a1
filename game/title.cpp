// The title menu and the first-run story: five mode buttons and the language button down the left
// edge, the privacy link in the top-left corner, and the two story pages, each tap turning one.
#include "framework/ts_sound.h"
#include "game/game.h"
#include "game/privacy_policy.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;

namespace {

bool withinBand(int y, int top, int height) {
    return y >= top && y <= top + height;
}

}  // namespace

int Game::titleButtonAt(int x, int y, int current) const {
    if (x < 0 || x > MODESEL_WIDTH) return current;
    if (withinBand(y, MODESEL_Y_1, MODESEL_HEIGHT)) return ENDLESS;
    if (withinBand(y, MODESEL_Y_2, MODESEL_HEIGHT)) return PUZZLE;
    if (withinBand(y, MODESEL_Y_3, MODESEL_HEIGHT)) return RECORD;
    if (withinBand(y, MODESEL_Y_4, MODESEL_HEIGHT)) return LESSON;
    if (withinBand(y, MODESEL_Y_5, MODESEL_HEIGHT)) return STORY;
    if (x <= MODESEL_E_WIDTH && withinBand(y, MODESEL_Y_6, MODESEL_E_HEIGHT)) return ENG;
    return 999;
}

void Game::ProcessTouched_Title() {
    touchedDailyOnTitle(touchedPointX, touchedPointY);
    selectingGameMode = titleButtonAt(touchedPointX, touchedPointY, selectingGameMode);

    if (touchedPointX < 200 && touchedPointY < 30) {
        ts().Log("hoge");
        ts().OpenURL(privacyPolicyAddress(eng));
    }
}

void Game::ProcessTouching_Title() {
    if (daily.touchingTitleEntry && !touchedDailyOnTitle(touchingPointX, touchingPointY))
        daily.touchingTitleEntry = false;
    if (selectingGameMode == 999) return;
    // Sliding off the pressed button, sideways or onto another one, cancels it for this touch.
    const bool inColumn = touchingPointX >= 0 && touchingPointX <= MODESEL_WIDTH;
    if (!inColumn || titleButtonAt(touchingPointX, touchingPointY, 999) != selectingGameMode) {
        selectingGameMode = 999;
    }
}

void Game::ProcessReleased_Title() {
    releasedDailyOnTitle();
    const int pressed = selectingGameMode;
    selectingGameMode = 999;
    switch (pressed) {
        case ENDLESS:
            InitState(ENDLESS);
            SetLevel();
            ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
            ChangeBGM(k_TunePlaying);
            faceCount = 0;
            break;
        case PUZZLE:
            level = 1;
            gameState = SELECT_PUZZLE;
            score = 1;
            isTouchingPlayBotton = false;
            isTouchingReturnBotton = false;
            ChangeBGM(k_TuneMenu);
            ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
            faceCount = 0;
            break;
        case LESSON:
            goSelectLesson();
            isTouchingReturnBotton = false;
            ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
            break;
        case RECORD:
            isTouchingReturnBotton = false;
            gameState = SELECT_RECORD;
            ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
            ChangeBGM(k_TuneMenu);
            break;
        case STORY:
            storyPage = 0;
            gameState = STORY;
            isTouchingReturnBotton = false;
            faceCount = 0;
            ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
            ChangeBGM(k_TuneMenu);
            break;
        case ENG:
            eng = !eng;
            ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
            ts().Save("eng", eng ? 1.0f : 0.0f);
            break;
        default:
            break;
    }
}

void Game::ProcessTouched_Story() {
    storyPage += 1;
    ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    if (storyPage >= 2) {
        ReturnTitle();
        isTouchingPlayBotton = false;
        isTouchingReturnBotton = false;
        // `first` stays as it was loaded, so a story watched again in the same run writes the
        // flag once more; after a restart the title opens directly.
        if (first == 0.0f) ts().Save("first", 1.0f);
    }
}
