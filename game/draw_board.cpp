// The board in play: plates and sushi, the darkening around a selection, the blinking selected
// piece, the swap's sliding pieces, eaten pieces flashing and vanishing, and their points.
#include "game/game.h"

using Tessel::TsImage;

namespace {

/// The element `index` of a picture table, or the invalid picture (which draws nothing) when a
/// damaged cell asks for one the table does not have.
template <std::size_t N>
TsImage pick(const std::array<TsImage, N>& table, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return TsImage();
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

void Game::DrawCakes() {
    const Panel& selected = *selectedPanel1;
    for (int i = 0; i < k_Columns; ++i) {
        for (int j = 0; j < k_Rows; ++j) {
            const Panel& p = panel[i][j];
            if (p.cakeState == ON || p.cakeState == FALL) {
                if (panelY[j] > k_LowestRowY) {
                    DrawCake(i, j, NOTDARK, BOX);
                } else if (selectFlag && &p != selectedPanel1 &&
                           (p.color == NOTHING || panelY[j] < -149 ||
                            (p.color != selected.color && p.color <= 5 && selected.color <= 5))) {
                    DrawCake(i, j, DARK, NOTBOX);
                } else if (selectFlag && &p == selectedPanel1) {
                    drawSelectCake(i, j);
                } else {
                    DrawCake(i, j, NOTDARK, NOTBOX);
                }
            } else if (p.cakeState == DEL) {
                const int b = p.deleteCount;
                if (b >= SOONDEL) {
                    // Two frames light, two frames normal, starting light at the first frame.
                    DrawCake(i, j, (b / 2) % 2 == 1 ? LIGHT : NOTDARK, NOTBOX);
                } else if (b >= 3) {
                    int last = 3;
                    if (p.cake == RARECHEESE) last = 11;
                    if (p.cake == MONTBLANC || p.cake == MILLEFEUILLE) last = 7;
                    ts().DrawImage(pick(Img12, last + 1 - b / 3), static_cast<float>(p.xPosition),
                                   static_cast<float>(p.yPosition), 0.0f);
                }
            }
        }
    }

    if (swappingNow) {
        const Panel a = *selectedPanel1;
        const Panel b = *selectedPanel2;
        drawMovingCakes(a.xRow, a.yRow, b.xRow, b.yRow);
        drawMovingCakes(b.xRow, b.yRow, a.xRow, a.yRow);
    }

    if (eraseFlag == 0 && playState != GAMEOVER) {
        for (int i = 0; i < k_Columns; ++i) {
            for (int j = 0; j < k_Rows; ++j)
                drawEatenPieceNumbers(panel[i][j]);
        }
    }
}

void Game::drawEatenPieceNumbers(const Panel& p) {
    if (p.deleteCount <= SCOREVIEWCOUNT) return;
    const bool showPoints = gameMode == ENDLESS && p.point > 0;
    if (p.combo > 1 && p.point > 0) {
        if (showPoints)
            DrawNumbers_Biggest(p.point, p.xPosition + 45, p.yPosition + 75, p.deleteCount % 2, false);
        ts().DrawImage(localised(TsImage::Img6, TsImage::Img6e), static_cast<float>(p.xPosition - 2),
                       static_cast<float>(p.yPosition - 15), 0.0f);
        DrawNumbers_Medium_Red(p.combo, p.xPosition - 80, p.yPosition + 30);
    } else if (showPoints) {
        DrawNumbers_Biggest(p.point, p.xPosition + 45, p.yPosition + 75, p.deleteCount % 2, false);
    }
}

void Game::drawPlate(const Panel& p, bool dark) {
    int index = -1;
    if (p.color >= YELLOW && p.color <= BLUE) {
        index = dark ? p.color + 8 : p.color;
    } else if (p.color == ALLCOLER) {
        // The glowing plate runs through the colours and is never darkened.
        index = allCake / 3;
    }
    if (index < 0) return;
    ts().DrawImage(pick(Img2, index), static_cast<float>(p.xPosition), static_cast<float>(p.yPosition), 0.0f);
}

void Game::DrawCake(int i, int h, int dk, int isbox) {
    const Panel& p = panel[i][h];
    if (swappingNow && (&p == selectedPanel1 || &p == selectedPanel2)) return;
    if (gameState == PLAYING && playState == GAMEOVER) dk = DARK;
    const auto x = static_cast<float>(p.xPosition);
    const auto y = static_cast<float>(p.yPosition);

    // A stone has no sushi picture: it shows as the dark box. Outside puzzles a stone in the field
    // does the same rather than read past the end of the sushi tables.
    if (p.cake == STONE && (gameMode == PUZZLE || isbox != BOX)) {
        ts().DrawImage(TsImage::Img4_8, x, y, 0.0f);
        return;
    }
    if (isbox == BOX) {
        const TsImage box = dk == DARK ? TsImage::Img4_8 : dk == LIGHT ? TsImage::Img5_8 : TsImage::Img3_8;
        ts().DrawImage(box, x, y, 0.0f);
        return;
    }

    if (p.cakeState != DEL) drawPlate(p, dk == DARK);
    const auto& sushi = dk == DARK ? Img4 : dk == LIGHT ? Img5 : Img3;
    ts().DrawImage(pick(sushi, p.cake), x, y, 0.0f);

    if (p.cake == RARECHEESE && flashCount >= 0 && flashCount <= 7) {
        const float sx = x + static_cast<float>(flashX);
        const float sy = y + static_cast<float>(flashY);
        if (flashCount == 2 || flashCount == 3 || flashCount == 6 || flashCount == 7) {
            ts().DrawImage(TsImage::Img67_0, sx, sy, 0.0f);
        } else if (flashCount == 4 || flashCount == 5) {
            ts().DrawImage(TsImage::Img67_1, sx, sy, 0.0f);
        }
    }
}

void Game::drawSelectCake(int i, int h) {
    const Panel& p = panel[i][h];
    bool dark = true;
    if (!(gameState == PLAYING && playState == GAMEOVER)) {
        selectCount = selectCount >= 10 ? 0 : selectCount + 1;
        dark = selectCount > 4;  // five frames normal, six dark
    }
    if (p.cakeState != DEL) drawPlate(p, dark);
    ts().DrawImage(pick(dark ? Img4 : Img3, p.cake), static_cast<float>(p.xPosition),
                   static_cast<float>(p.yPosition), 0.0f);
}

void Game::drawMovingCakes(int ax, int ay, int bx, int by) {
    if (ax < 0 || ax >= k_Columns || bx < 0 || bx >= k_Columns || ay < 0 || ay >= k_Rows || by < 0 ||
        by >= k_Rows)
        return;
    const Panel& a = panel[ax][ay];
    const Panel& b = panel[bx][by];
    const int c = changeCount;
    const int x = a.xPosition - (c * (a.xPosition - b.xPosition)) / 10;
    const int y = a.yPosition - (c * (a.yPosition - b.yPosition)) / 10;
    Panel moving = b;
    moving.xPosition = x;
    moving.yPosition = y;
    drawPlate(moving, false);
    ts().DrawImage(pick(Img3, b.cake), static_cast<float>(x), static_cast<float>(y), 0.0f);
}
