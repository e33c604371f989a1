// The record menu, the records screen and the missions list.
#include <array>

#include "game/game.h"
#include "game/missions_list_layout.h"
#include "platform/labels/text_labels.h"

using Tessel::TsImage;

namespace {

// Shared by the record menu's two descriptions and the chosen mission's text, all of which go
// through tsDrawString and so take one text slot each.
const platform::TextColor k_Black{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

void Game::drawImage(const TsImage& image, int x, int y) {
    ts().DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0.0f);
}

// Uses the same two pictures as the stage menu's return button, but places them at the left
// button's position where that menu uses the right one.
void Game::drawReturnButton() {
    drawImage(isTouchingReturnBotton ? TsImage::Img43_5 : TsImage::Img42_5, LEFTBUTTON_SELECT_X,
              LEFTBUTTON_SELECT_Y);
}

// Year, month and day sit at x 50, 110 and 170, left of the value at x 350. DrawRecord passes a y
// 35 below the value's own, such as 515 for a score drawn at 480.
void Game::drawRecordDate(const DateStamp& date, int y) {
    // Only the day is shown: hour, minute and second are kept but never drawn.
    DrawNumbers_Small(date.GetYear(), 50, y);
    DrawNumbers_Small(date.GetMonth(), 110, y);
    DrawNumbers_Small(date.GetDay(), 170, y);
}

void Game::DrawSelectRecord() {
    drawImage(TsImage::Img23, 0, 0);
    drawImage(localised(TsImage::Img25_4, TsImage::Img25_4e), 100, 142);
    drawReturnButton();
    // The entry that lessonSelect names switches picture and moves from x -5 to 0. The two tests
    // are separate, so a value matching neither leaves both entries set back.
    if (lessonSelect == k_RecordsMenuMissions) {
        drawImage(localised(TsImage::Img27_4, TsImage::Img27_4e), 0, 600);
    } else {
        drawImage(localised(TsImage::Img28_4, TsImage::Img28_4e), -5, 600);
    }
    if (lessonSelect == k_RecordsMenuRecords) {
        drawImage(localised(TsImage::Img27_5, TsImage::Img27_5e), 0, 1000);
    } else {
        drawImage(localised(TsImage::Img28_5, TsImage::Img28_5e), -5, 1000);
    }
    tsDrawString(eng ? "Achievement of various missions in endless mode"
                     : "エンドレスモードでの様々なミッションの達成状況です",
                 30, 820, 38, k_Black);
    tsDrawString(eng ? "High score, combo, and level of Endless mode"
                     : "これまでの最高スコア・コンボ・レベルが確認できます",
                 30, 1220, 38, k_Black);
    drawIdleGuide();
}

void Game::DrawRecord() {
    drawImage(TsImage::Img23, 0, 0);
    drawImage(localised(TsImage::Img25_1, TsImage::Img25_1e), 100, 142);
    drawImage(localised(TsImage::Img21_7, TsImage::Img21_7e), 100, 400);
    // A score of zero or less is skipped without closing the gap: the third score, i = 2, is
    // always labelled 3 at y 680, with its date at 715.
    for (int i = 0; i < 5; ++i) {
        if (highScores[i] <= 0) continue;
        DrawStrings(std::to_string(i + 1) + ": " + std::to_string(highScores[i]), 350, 480 + 100 * i, 0);
        drawRecordDate(highScoreDates[i], 515 + 100 * i);
    }
    drawImage(localised(TsImage::Img21_12, TsImage::Img21_12e), 100, 1090);
    if (highCombo > 0) {
        DrawStrings(highCombo, 350, 1170, 0);
        drawRecordDate(highComboDate, 1205);
    }
    drawImage(localised(TsImage::Img21_13, TsImage::Img21_13e), 100, 1360);
    if (highLevel > 0) {
        DrawStrings(highLevel, 350, 1440, 0);
        drawRecordDate(highLevelDate, 1475);
    }
    drawReturnButton();
    drawIdleGuide();
}

void Game::DrawNorma() {
    struct AchievedMark {
        TsImage picture;
        int inset;
    };
// Keeps just the picture and inset of each entry in the shared mission list, so this table follows
// the list's order and can be indexed by mission number.
#define PLATEWISE_ACHIEVED_MARK(name, japanese, english, picture, inset) \
    AchievedMark{TsImage::picture, inset},
    static const std::array<AchievedMark, k_MissionCount> k_Achieved{
        PLATEWISE_MISSIONS(PLATEWISE_ACHIEVED_MARK)};
#undef PLATEWISE_ACHIEVED_MARK
    // normaSelect is only ever set to a mission number, but a bad value must not read past the lists.
    const int selected = (normaSelect >= 0 && normaSelect < k_MissionCount) ? normaSelect : 0;

    drawImage(TsImage::Img23, 0, 0);
    for (int m = 0; m < k_MissionCount; ++m) {
        // The mark's place is worked out from its cell, and achieved pictures add their own inset
        // to x; the plain mark for an open mission needs none.
        const int x = missions_list::cellLeft(m) + missions_list::k_MarkLeft;
        const int y = missions_list::cellTop(m) + missions_list::k_MarkTop;
        if (normaClear[m] != 0) {
            drawImage(k_Achieved[m].picture, x + k_Achieved[m].inset, y);
        } else {
            drawImage(TsImage::Img10_8, x, y);
        }
        // Drawn after the cell's mark so that the frame lies over it. It starts at the cell's top
        // edge, without the mark's top margin.
        if (m == selected)
            drawImage(TsImage::Img1, missions_list::cellLeft(m) + missions_list::k_FrameLeft,
                      missions_list::cellTop(m));
    }
    drawImage(localised(TsImage::Img25_2, TsImage::Img25_2e), 100, 142);
    drawImage(TsImage::Img24, 120, 1050);
    // Missions are numbered from 0 in the arrays but from 1 on screen, so selected 0 reads "1:".
    DrawStrings(std::to_string(selected + 1) + ":", 310, 1200, 0);
    tsDrawString(eng ? normaTextE[selected] : normaText[selected], 310, 1300, 36, k_Black);
    // Tests for exactly 1, whereas the grid above accepts any non-zero value as achieved.
    if (normaClear[selected] == 1) {
        drawImage(localised(TsImage::Img41, TsImage::Img41e), 370, 1365);
        const DateStamp& date = normaClearDates[selected];
        DrawNumbers_Large(date.GetYear(), 330, 1500);
        DrawNumbers_Large(date.GetMonth(), 430, 1500);
        DrawNumbers_Large(date.GetDay(), 530, 1500);
    }
    drawReturnButton();
    drawGreetingGuide();
}
