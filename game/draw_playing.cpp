// The playing screen, layer by layer: later layers cover earlier ones.
#include <string>

#include "game/game.h"
#include "game/screen_texts.h"
#include "platform/text_labels.h"

using Tessel::TsImage;

namespace {

void draw(Tessel::ITessel& ts, TsImage image, int x, int y) {
    ts.DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0.0f);
}

/// Whether a record's stamp is the stamp taken when the game that just ended was over. Where the
/// records share stamp objects, it must be that very object, not merely an equal date; where they
/// hold plain values, an equal stamp that was ever taken.
template <typename Stamp>
bool setByThisGame(const Stamp& record, const Stamp& endOfGame) {
    // The branch is chosen at compile time, so a stamp type without sameStampAs still compiles.
    // For plain values, two stamps that were never taken would be equal, and without the second
    // test they would pass for a new record.
    if constexpr (requires { record.sameStampAs(endOfGame); }) {
        return record.sameStampAs(endOfGame);
    } else {
        return record == endOfGame && !(endOfGame == Stamp{});
    }
}

}  // namespace

// The order of the calls is the order of the layers. The tiles and pieces come before Img37 so
// that it covers whatever reaches past the field, and the buttons, figures and overlays come after
// it so that they stay visible.
void Game::DrawPlaying() {
    draw(ts(), TsImage::Img45, 90, 310);
    for (int i = 0; i < k_Columns; ++i) {
        // Eight tiles per column, all moved up by rail.
        for (int j = 0; j <= 7; ++j)
            draw(ts(), TsImage::Img9, 90 + 150 * i, 310 + 150 * j - rail);
    }
    // A paused game hides its pieces.
    if (playState != PAUSE) DrawCakes();
    draw(ts(), TsImage::Img37, 0, 0);
    drawPlayingButtons();
    drawScoreArea();
    drawModeAndLevel();
    if (playState == PAUSE) drawPaused();
    if (playState == GAMEOVER) drawGameOver();

    // The demonstration label stays during a pause, whereas a text page is hidden so that it does
    // not cover the pause display.
    if (playSwitch == k_PlayDemonstrates) {
        tsDrawString(eng ? ScreenTexts::k_DemoLabelE : ScreenTexts::k_DemoLabel, 400, 420, 48,
                     {1.0f, 1.0f, 1.0f, 1.0f});
    } else if (playSwitch == k_PlayShowsPage && playState != PAUSE) {
        if (gameMode == LESSON) {
            // pageNum counts within the lesson here, and DrawLesson adds the lesson's first page;
            // DrawDemo takes it as it is.
            DrawLesson(pageNum);
        } else {
            DrawDemo(pageNum);
        }
    }

    // Drawn last so that the effects and the banner lie over a text page too.
    DrawAnimation();
    if (normaCount >= 1) drawMissionBanner();
}

void Game::drawPlayingButtons() {
    // Lessons have no buttons except the one on game modes, which shows those of Endless up to
    // k_ModesPageLastButtons.
    if (gameMode == ENDLESS ||
        (gameMode == LESSON && lessonSelect == k_LessonModes && pageNum <= k_ModesPageLastButtons)) {
        draw(ts(), isTouchingFastBotton ? TsImage::Img43_0 : TsImage::Img42_0, LEFTBUTTON_X, LEFTBUTTON_Y);
        // The right button looks pressed for as long as the game is paused, not just while it is
        // touched.
        draw(ts(), playState == PAUSE ? TsImage::Img43_1 : TsImage::Img42_1, RIGHTBUTTON_X, RIGHTBUTTON_Y);
    } else if (gameMode == PUZZLE) {
        draw(ts(), isTouchingPlayBotton ? TsImage::Img43_4 : TsImage::Img42_4, LEFTBUTTON_X, LEFTBUTTON_Y);
        draw(ts(), isTouchingReturnBotton ? TsImage::Img43_5 : TsImage::Img42_5, RIGHTBUTTON_X,
             RIGHTBUTTON_Y);
    }
}

void Game::drawScoreArea() {
    if (gameMode == ENDLESS) {
        draw(ts(), localised(TsImage::Img21_2, TsImage::Img21_2e), 130, 100);
        // The x given is not where the number starts: the last digit stands at x + 140 and the
        // others go left in steps of 28. A score of 2345 has its digits at 156, 184, 212 and 240.
        DrawNumbers_Medium(score, 100, 170);
        draw(ts(), localised(TsImage::Img21_1, TsImage::Img21_1e), 500, 100);
        DrawNumbers_Medium(maxCombo, 470, 170);
    } else if (gameMode == PUZZLE) {
        draw(ts(), localised(TsImage::Img21_4, TsImage::Img21_4e), 130, 100);
        // In a puzzle the score holds the swaps left, one icon each.
        for (int k = 0; k < score; ++k)
            draw(ts(), TsImage::Img32, 200 + 100 * k, 170);
        if (puzzleState == k_PuzzleFailed) {
            draw(ts(), localised(TsImage::Img20, TsImage::Img20e), 380, 600);
            drawSpinThenCrush(count, 250, 600);
            drawSpinThenCrush(count, 750, 600);
            drawAnswerControl();
        } else if (puzzleState == k_PuzzleCleared) {
            drawClearAnimation();
        }
    } else if (gameMode == LESSON) {
        // In lessons the clear animation belongs to the game modes lesson alone; the others show
        // nothing in this area.
        if (lessonSelect == k_LessonModes && puzzleState == k_PuzzleCleared) drawClearAnimation();
    }
}

void Game::drawModeAndLevel() {
    if (gameMode == ENDLESS) {
        draw(ts(), localised(TsImage::Img14, TsImage::Img14e), 825, 70);
        // The number is centred, not right-aligned: a single digit stands at 900, and the two
        // digits of 12 at 870 and 930.
        DrawNumbers_Biggest(level, 900, 165, 0, false);
    } else if (gameMode == PUZZLE) {
        draw(ts(), localised(TsImage::Img15, TsImage::Img15e), 825, 70);
        DrawNumbers_Biggest(level, 900, 165, 0, false);
    } else if (gameMode == LESSON) {
        draw(ts(), localised(TsImage::Img16, TsImage::Img16e), 825, 70);
        DrawNumbers_Biggest(lessonSelect, 900, 165, 0, false);
    }
}

// Keeps select in 1 to 19, whatever it held before, so that select / 5 gives 0 to 3 and select /
// 10 gives 0 or 1. Both are used as picture indexes, so a wider range here needs longer tables.
// The pause display and the clear animation share this counter.
void Game::advanceSelect() {
    select += 1;
    if (select > 19) select = 1;
    if (select < 1) select = 19;
}

void Game::drawPaused() {
    draw(ts(), localised(TsImage::Img17, TsImage::Img17e), 360, 600);
    advanceSelect();
    draw(ts(), Kurukuru[select / 5], 225, 600);
    draw(ts(), Kurukuru[select / 5], 740, 600);
    drawRecordsRow();
}

void Game::drawRecordsRow() {
    draw(ts(), localised(TsImage::Img21_0, TsImage::Img21_0e), 120, 770);
    DrawNumbers_Medium_White(highScores[0], 170, 840);
    draw(ts(), localised(TsImage::Img21_5, TsImage::Img21_5e), 420, 770);
    DrawNumbers_Medium_White(highCombo, 450, 840);
    draw(ts(), localised(TsImage::Img21_6, TsImage::Img21_6e), 700, 770);
    DrawNumbers_Medium_White(highLevel, 730, 840);
}

// Shows eight pictures for five frames each: frame 12 gives 12 / 5 = 2, the third picture. From
// frame 40 on it draws nothing, so a caller can let its counter run on, and the range check also
// protects the table index.
void Game::drawSpinThenCrush(int frames, int x, int y) {
    if (frames < 0 || frames >= 40) return;
    static const TsImage k_Frames[] = {TsImage::Img33, TsImage::Img34, TsImage::Img35, TsImage::Img36,
                                       TsImage::Img33, TsImage::Img29, TsImage::Img30, TsImage::Img31};
    draw(ts(), k_Frames[frames / 5], x, y);
}

void Game::drawGameOver() {
    draw(ts(), localised(TsImage::Img22, TsImage::Img22e), 135, 500);
    // The English heading needs the animation 50 further right.
    drawSpinThenCrush(finishCount, eng ? 475 : 425, 500);
    if (daily.endlessOfDay) drawDayEndlessOver();
    // The records wait until count 61, well after the crush animation has ended at 40.
    if (finishCount <= 60) return;
    drawRecordsRow();
    const TsImage mark = localised(TsImage::Img21_14, TsImage::Img21_14e);
    // Each record is compared by itself with the stamp of the game's end, so one game can earn up
    // to three marks, each below its own number in the records row.
    if (setByThisGame(highScoreDates[0], dateNow)) draw(ts(), mark, 190, 900);
    if (setByThisGame(highComboDate, dateNow)) draw(ts(), mark, 470, 900);
    if (setByThisGame(highLevelDate, dateNow)) draw(ts(), mark, 750, 900);
}

void Game::drawClearAnimation() {
    // Must come before the pictures are picked, since it brings select into range. Each drawing
    // moves the animation on by one step.
    advanceSelect();
    const auto& images = eng ? ClearImageE : ClearImage;
    draw(ts(), images[select / 10], 360, 600);
    draw(ts(), Kurukuru[select / 5], 225, 600);
    draw(ts(), Kurukuru[select / 5], 740, 600);
}

void Game::drawMissionBanner() {
    std::string text = eng ? ScreenTexts::k_MissionPrefixE : ScreenTexts::k_MissionPrefix;
    text += std::to_string(normaSelect + 1);
    text += ": ";
    // A mission outside the table keeps its number in the banner but gets no text, which avoids
    // reading past the end.
    if (normaSelect >= 0 && normaSelect < static_cast<int>(normaText.size()))
        text += eng ? normaTextE[normaSelect] : normaText[normaSelect];
    text += eng ? ScreenTexts::k_MissionSuffixE : ScreenTexts::k_MissionSuffix;
    // Slides in from the right while it brightens from dark grey.
    const float g = static_cast<float>((255 - normaCount) & 0xFF) / 255.0f;
    // One counter gives both position and brightness: at 200 the text starts at x = 200 with grey
    // 55/255, at 55 it starts at x = 55 with grey 200/255. The mask keeps the grey between 0 and 1
    // for every count.
    tsDrawString(text, normaCount, 1850, 42, {g, g, g, 1.0f});
}
