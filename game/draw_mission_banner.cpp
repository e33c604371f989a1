// The banner of a mission just achieved: it slides from right to left along the bottom of the
// playing screen and brightens as it goes, for as long as `normaCount` runs.
#include <string>

#include "game/game.h"

void Game::drawMissionBanner() {
    if (normaCount < 1) return;
    const int n = (normaSelect >= 0 && normaSelect < 30) ? normaSelect : 0;
    const std::string text = eng ? "Mission " + std::to_string(n + 1) + ": " + normaTextE[n] + " Clear!!"
                                 : "みっしょん" + std::to_string(n + 1) + ": " + normaText[n] + " くりあ!!";
    const float grey = static_cast<float>((255 - normaCount) & 0xFF) / 255.0f;
    tsDrawString(text, normaCount, 1850, 42, platform::TextColor{grey, grey, grey, 1.0f});
}
