// The puzzle stage menu: fifty stage icons, the chosen stage with its moves, two buttons and the
// guide character.
#include <string>

#include "game/game.h"
#include "game/stage_menu_layout.h"

using Tessel::TsImage;

namespace {

void draw(Tessel::ITessel& ts, TsImage image, int x, int y) {
    ts.DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0.0f);
}

/// The guide's picture on the stage menu: a glance round and a wink, then it looks on.
int guideFrame(int faceCount) {
    if (faceCount <= 15) return 50;
    if (faceCount <= 25) return 53;
    if (faceCount <= 35) return 54;
    if (faceCount <= 40) return 55;
    if (faceCount <= 45) return 54;
    return 53;
}

}  // namespace

void Game::DrawSelectPuzzle() {
    // Icons in stage order, the chosen one framed right after its icon.
    for (int stage = 1; stage <= static_cast<int>(puzzleClear.size()); ++stage) {
        for (const stage_menu_layout::IconRow& row : stage_menu_layout::k_Rows) {
            const int k = stage - row.firstStage;
            if (k < 0 || k >= row.stages) continue;
            const bool cleared = puzzleClear[stage - 1] != 0;
            const int x = row.iconX + stage_menu_layout::k_IconPitch * k + (cleared ? row.clearedShift : 0);
            draw(ts(), cleared ? row.cleared : TsImage::Img10_8, x, row.iconY);
            if (stage == level)
                draw(ts(), TsImage::Img1, row.frameX + stage_menu_layout::k_IconPitch * k, row.frameY);
        }
    }

    draw(ts(), localised(TsImage::Img25_0, TsImage::Img25_0e), 100, 142);
    draw(ts(), TsImage::Img24, 120, 1050);
    draw(ts(), localised(TsImage::Img26, TsImage::Img26e), 330, 1250);
    DrawStrings(":" + std::to_string(level), 720, 1270, 0);
    DrawStrings(":" + std::to_string(score), 720, 1380, 0);
    draw(ts(), isTouchingPlayBotton ? TsImage::Img43_3 : TsImage::Img42_3, LEFTBUTTON_SELECT_X,
         LEFTBUTTON_SELECT_Y);
    draw(ts(), isTouchingReturnBotton ? TsImage::Img43_5 : TsImage::Img42_5, RIGHTBUTTON_SELECT_X,
         RIGHTBUTTON_SELECT_Y);

    if (faceCount >= 61) faceCount = 61;
    DrawCharacter(guideFrame(faceCount));
    faceCount += 1;
}
