// The first-run story: two full-screen pictures, each tap turns one, and the last tap ends on the
// title.
#include "game/game.h"

using Tessel::TsSound;
using Tessel::TsSoundTrack;

void Game::ProcessTouched_Story() {
    storyPage += 1;
    ts().PlaySound(TsSound::Snd12, TsSoundTrack::SE, false);
    if (storyPage >= 2) {
        ReturnTitle();
        isTouchingPlayBotton = false;
        isTouchingReturnBotton = false;
        // `first` keeps its loaded value for the whole run, so a story watched again before a
        // restart writes the flag again; that is harmless and keeps the rule simple.
        if (first == 0.0f) ts().Save("first", 1.0f);
    }
}
