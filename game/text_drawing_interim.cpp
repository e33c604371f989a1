// Digits, the colon and the guide character's pictures, as the record screens draw them.
// Interim: the shared drawing of numbers and the guide replaces this file when it lands.
#include <array>
#include <string>

#include "game/game.h"

using Tessel::TsImage;

namespace {

// The index is the character code: 0 to 9 for the digits, 10 for the colon. DrawChar picks the
// second set when sColor is 1.
const std::array<TsImage, 11> k_LargestNum{TsImage::Img11_0, TsImage::Img11_1, TsImage::Img11_2,
                                           TsImage::Img11_3, TsImage::Img11_4, TsImage::Img11_5,
                                           TsImage::Img11_6, TsImage::Img11_7, TsImage::Img11_8,
                                           TsImage::Img11_9, TsImage::Img11_10};
const std::array<TsImage, 11> k_LargestNumW{TsImage::Img11_20, TsImage::Img11_21, TsImage::Img11_22,
                                            TsImage::Img11_23, TsImage::Img11_24, TsImage::Img11_25,
                                            TsImage::Img11_26, TsImage::Img11_27, TsImage::Img11_28,
                                            TsImage::Img11_29, TsImage::Img11_30};
const std::array<TsImage, 10> k_BigNum{
    TsImage::Img11_40, TsImage::Img11_41, TsImage::Img11_42, TsImage::Img11_43, TsImage::Img11_44,
    TsImage::Img11_45, TsImage::Img11_46, TsImage::Img11_47, TsImage::Img11_48, TsImage::Img11_49};
const std::array<TsImage, 10> k_SmallNum{
    TsImage::Img11_80, TsImage::Img11_81, TsImage::Img11_82, TsImage::Img11_83, TsImage::Img11_84,
    TsImage::Img11_85, TsImage::Img11_86, TsImage::Img11_87, TsImage::Img11_88, TsImage::Img11_89};
const std::array<TsImage, 21> k_Anime{
    TsImage::Img46, TsImage::Img47, TsImage::Img48, TsImage::Img49, TsImage::Img50, TsImage::Img51,
    TsImage::Img52, TsImage::Img53, TsImage::Img54, TsImage::Img55, TsImage::Img56, TsImage::Img57,
    TsImage::Img58, TsImage::Img59, TsImage::Img60, TsImage::Img61, TsImage::Img62, TsImage::Img63,
    TsImage::Img64, TsImage::Img65, TsImage::Img66};

// Letters follow on from 12, as 'a' is 97 - 85 = 12 and 'z' is 37. Anything unknown, including a
// space or a minus sign, becomes 51, which draws nothing and leaves a gap of 20.
int charCodeOf(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c == ':') return 10;
    if (c >= 'a' && c <= 'z') return c - 85;
    if (c == '^') return 100;
    return 51;
}

// Widths in canvas units, chosen by code: 20 is 'i', 24 is 'm' and 34 is 'w'. Each must be a
// multiple of 5, because DrawChar divides it by 5 in whole numbers.
int advanceOf(int code) {
    if (code == 0) return 60;
    if (code <= 9) return 55;
    if (code == 10) return 25;
    if (code == 11) return 50;
    if (code == 20) return 35;
    if (code == 21) return 55;
    if (code == 24) return 85;
    if (code == 34) return 100;
    if (code == 51) return 20;
    return 70;
}

}  // namespace

// Places the units digit at drawX + base however long the number is, with each higher digit one
// step further left. For 305 with base 175 and step 35, the digits land at drawX + 105, + 140 and
// + 175.
void Game::drawRightAligned(const TsImage* digits, int base, int step, int shift, int num, int drawX,
                            int drawY) {
    int n = 0;
    int p = 1;
    if (num >= 10) {
        // Leaves n at the digit count less one and p at the matching power of ten, so 305 gives 2
        // and 100. Zero skips this and still draws one digit.
        for (int left = num; left >= 10; left /= 10) {
            ++n;
            p *= 10;
        }
    }
    for (int k = n; k >= 0; --k) {
        const int d = (num / p) % 10;
        // A negative number yields digits of zero or below, so it is drawn as a single 0.
        const TsImage& image = digits[d <= 0 ? 0 : d];
        ts().DrawImage(image, static_cast<float>(drawX + base - k * step + (d == 1 ? shift : 0)),
                       static_cast<float>(drawY), 0.0f);
        p /= 10;
    }
}

void Game::DrawNumbers_Large(int num, int drawX, int drawY) {
    // Six digits just fill the space from drawX, as 175 - 5 * 35 = 0; a seventh would start left
    // of it. The small digits fit the same way with 105 and 21.
    drawRightAligned(k_BigNum.data(), 175, 35, 5, num, drawX, drawY);
}

void Game::DrawNumbers_Small(int num, int drawX, int drawY) {
    drawRightAligned(k_SmallNum.data(), 105, 21, 3, num, drawX, drawY);
}

void Game::DrawStrings(const std::string& word, int x, int y, int wordColor) {
    // The first character passes set 0 to restart the pen, and the later ones continue from it. An
    // empty word draws nothing and leaves charXD alone.
    for (std::size_t k = 0; k < word.size(); ++k)
        DrawChar(x, y, charCodeOf(word[k]), k == 0 ? 0 : 1, wordColor);
}

void Game::DrawStrings(int word, int x, int y, int wordColor) {
    DrawStrings(std::to_string(word), x, y, wordColor);
}

// charXD is the pen offset in steps of 5 units, kept between calls. In "10:5" the characters start
// at 0, 55, 115 and 140. Codes above 10 have no picture here and only move the pen.
void Game::DrawChar(int drawCharX, int drawCharY, int whatChar, int set, int sColor) {
    if (set == 0) charXD = 0;
    if (whatChar >= 0 && whatChar <= 10) {
        const TsImage& image = sColor == 1 ? k_LargestNumW[whatChar] : k_LargestNum[whatChar];
        ts().DrawImage(image, static_cast<float>(drawCharX + charXD * 5), static_cast<float>(drawCharY),
                       0.0f);
    }
    charXD += advanceOf(whatChar) / 5;
}

void Game::DrawCharacter(int num) {
    // Numbers outside 46 to 66 have no entry in k_Anime, so they draw nothing.
    if (num < 46 || num > 66) return;
    const float y = gameState == PLAYING ? 1335.0f : 1485.0f;
    ts().DrawImage(k_Anime[num - 46], 775.0f, y, 0.0f);
}
