// Numbers drawn with digit pictures: the right-aligned families, the biggest digits with their
// character cursor.
#include <string>

#include "game/game.h"
#include "platform/strings/utf8_decode.h"

using Tessel::TsImage;

namespace {

/// The character code of `DrawChar` for one character.
int charCodeOf(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c == U':') return 10;
    if (c == U'\u30B3') return 11;  // katakana "ko"
    if (c >= U'a' && c <= U'z') return static_cast<int>(c) - 85;
    if (c == U'^') return 100;
    return 51;  // a space, and every character without a picture
}

/// How far `DrawChar` moves its cursor for a code, in canvas units.
int advanceOf(int code) {
    if (code == 0) return 60;
    if (code >= 1 && code <= 9) return 55;
    switch (code) {
        case 10:
            return 25;
        case 11:
            return 50;
        case 20:  // i
            return 35;
        case 21:  // j
            return 55;
        case 24:  // m
            return 85;
        case 34:  // w
            return 100;
        case 51:
            return 20;
        default:
            return 70;
    }
}

/// The number of decimal digits of `num` minus one; 0 for every number below 10.
int higherDigits(int num) {
    int n = 0;
    for (long long p = 10; p <= num; p *= 10)
        ++n;
    return n;
}

}  // namespace

void Game::drawDigitsRightAligned(const std::array<TsImage, 10>& digits, int num, int drawX, int drawY,
                                  int base, int step, int shiftOfOne) {
    const int n = higherDigits(num);
    int p = 1;
    for (int k = 0; k < n; ++k)
        p *= 10;
    for (int k = n; k >= 0; --k) {
        const int d = (num / p) % 10;
        const int x = drawX + base - k * step + (d == 1 ? shiftOfOne : 0);
        ts().DrawImage(digits[d > 0 ? d : 0], static_cast<float>(x), static_cast<float>(drawY), 0.0f);
        p /= 10;
    }
}

void Game::DrawNumbers_Large(int num, int drawX, int drawY) {
    drawDigitsRightAligned(BigNum, num, drawX, drawY, 175, 35, 5);
}
void Game::DrawNumbers_Medium(int num, int drawX, int drawY) {
    drawDigitsRightAligned(MediumNum, num, drawX, drawY, 140, 28, 4);
}
void Game::DrawNumbers_Medium_White(int num, int drawX, int drawY) {
    drawDigitsRightAligned(MediumNumW, num, drawX, drawY, 140, 28, 4);
}
void Game::DrawNumbers_Medium_Red(int num, int drawX, int drawY) {
    drawDigitsRightAligned(MediumNumR, num, drawX, drawY, 140, 28, 4);
}
void Game::DrawNumbers_Small(int num, int drawX, int drawY) {
    drawDigitsRightAligned(SmallNum, num, drawX, drawY, 105, 21, 3);
}

void Game::DrawNumbers_Biggest(int numb, int drawX, int drawY, int color, bool back) {
    // Every digit stands at a pitch of 60; the run ends at drawX, or is centred on it.
    const std::string digits = std::to_string(numb < 0 ? 0 : numb);
    const int i = static_cast<int>(digits.size()) - 1;
    int x = back ? drawX - i * 60 : drawX - i * 30;
    for (char digit : digits) {
        DrawStrings(digit - '0', x, drawY, color);
        x += 60;
    }
}

void Game::DrawStrings(const std::string& word, int x, int y, int wordColor) {
    int set = 0;
    // A malformed byte reads as U+FFFD, which has no picture: it leaves a gap.
    platform::forEachCodePoint(word, [&](char32_t c) {
        DrawChar(x, y, charCodeOf(c), set, wordColor);
        set = 1;
    });
}

void Game::DrawStrings(int word, int x, int y, int wordColor) {
    DrawStrings(std::to_string(word), x, y, wordColor);
}

void Game::DrawChar(int drawCharX, int drawCharY, int whatChar, int set, int sColor) {
    if (set == 0) charXD = 0;
    if (whatChar >= 0 && whatChar <= 10) {
        const TsImage image = sColor == 1 ? LargestNumW[whatChar] : LargestNum[whatChar];
        ts().DrawImage(image, static_cast<float>(drawCharX + charXD * 5), static_cast<float>(drawCharY),
                       0.0f);
    }
    charXD += advanceOf(whatChar) / 5;
}
