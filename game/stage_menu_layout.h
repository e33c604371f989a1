#pragma once

#include "framework/ts_image.h"

/// Where the stage menu puts its fifty stage icons and where it takes their touches, row by row.
namespace stage_menu_layout {

struct IconRow {
    int firstStage;
    int stages;
    /// Top edge of the icons, and of the frame around the chosen one.
    int iconY;
    int frameY;
    /// Left edge of column k: `iconX + 114 k`; a cleared icon of a short row sits `clearedShift`
    /// further right, as its picture is narrower.
    int iconX;
    int clearedShift;
    int frameX;
    Tessel::TsImage cleared;
    /// The touch box of column k: `touchX + 115 k` <= x < that + 125, `touchY` <= y < `touchY` + 125.
    int touchX;
    int touchY;
};

constexpr int k_IconPitch = 114;
constexpr int k_TouchPitch = 115;
constexpr int k_TouchSize = 125;

/// The short rows first, then the long ones: where boxes of neighbouring rows overlap, the
/// short rows win.
inline constexpr IconRow k_Rows[] = {
    {1, 7, 350, 330, 159, 6, 144, Tessel::TsImage::Img10_0, 140, 330},
    {44, 7, 950, 930, 159, 6, 144, Tessel::TsImage::Img10_7, 140, 930},
    {8, 9, 470, 450, 44, 0, 29, Tessel::TsImage::Img10_1, 25, 450},
    {17, 9, 590, 570, 44, 0, 29, Tessel::TsImage::Img10_2, 25, 570},
    {26, 9, 710, 690, 44, 0, 29, Tessel::TsImage::Img10_3, 25, 690},
    {35, 9, 830, 810, 44, 0, 29, Tessel::TsImage::Img10_4, 25, 810},
};

/// A touch box on the canvas, its edges included.
struct EntryBox {
    int left;
    int top;
    int right;
    int bottom;
    constexpr bool holds(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
};

/// The menu's two ways out of the fifty stages, painted at the ends of its heading (img25_0, drawn
/// at (100, 142), 850 x 120) so that the menu's draw list stays as it was: today's stage at the left,
/// the board maker at the right. The boxes reach past the heading for a thumb, but stop above the
/// stage boxes (from y 330) and below the corner of the hidden wipe (y under 100).
inline constexpr EntryBox k_TodayEntry{60, 110, 300, 300};
inline constexpr EntryBox k_MakeEntry{780, 110, 1020, 300};

/// The stage whose box holds canvas point (x, y), or 0 for none.
inline int stageAt(int x, int y) {
    for (const IconRow& row : k_Rows) {
        if (y < row.touchY || y >= row.touchY + k_TouchSize) continue;
        for (int k = 0; k < row.stages; ++k) {
            const int left = row.touchX + k_TouchPitch * k;
            if (left <= x && x < left + k_TouchSize) return row.firstStage + k;
        }
    }
    return 0;
}

}  // namespace stage_menu_layout
