// The lesson menu, and the pages of the lessons and of the guide over the playing screen.
#include "game/game.h"
#include "platform/labels/text_labels.h"

using Tessel::TsImage;

namespace {

void draw(Tessel::ITessel& ts, TsImage image, int x, int y) {
    ts.DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0.0f);
}

const platform::TextColor k_Black{0.0f, 0.0f, 0.0f, 1.0f};

struct LessonTitle {
    const char* ja;
    const char* en;
};

// Entry k - 1 belongs to lesson k, so the order here must match the order of the menu and of
// k_LessonFirstPage.
constexpr LessonTitle k_LessonTitles[5] = {
    {"～お寿司の消し方～", "-How to play-"},        {"～コンボについて １～", "-About Combo (1)-"},
    {"～コンボについて ２～", "-About Combo (2)-"}, {"～ゲームモードの紹介～", "-Game Modes-"},
    {"～お寿司の種類～", "-Types of Sushi-"},
};

/// The first page of each lesson's texts, lesson 1 … 5.
constexpr int k_LessonFirstPage[6] = {0, 0, 15, 38, 47, 79};

/// The guide character of the lesson menu, by its counter: it looks up, blinks once and stays.
int menuCharacterFrame(int n) {
    // The ranges are tested in rising order, so each line covers only the counts left by the one
    // before: 12 gives 50, 16 gives 51, 19 gives 52, 22 gives 51 again, and everything from 24 on
    // rests at 50.
    if (n <= 10) return 46;
    if (n <= 15) return 50;
    if (n <= 17) return 51;
    if (n <= 20) return 52;
    if (n <= 23) return 51;
    return 50;
}

}  // namespace

void Game::DrawSelectLesson() {
    draw(ts(), TsImage::Img23, 0, 0);
    draw(ts(), localised(TsImage::Img25_3, TsImage::Img25_3e), 100, 142);
    draw(ts(), isTouchingReturnBotton ? TsImage::Img43_5 : TsImage::Img42_5, 78, 1720);

    for (int k = 1; k <= 5; ++k) {
        const bool highlighted = lessonSelect == k;
        const int top = 400 + 200 * (k - 1);
        if (highlighted) {
            draw(ts(), localised(TsImage::Img27_3, TsImage::Img27_3e), 0, top);
        } else {
            draw(ts(), localised(TsImage::Img28_3, TsImage::Img28_3e), -5, top);
        }
        // A highlighted entry slides in flush with the edge, and its number with it.
        const int numberX = (eng ? 465 : 505) + (highlighted ? 5 : 0);
        DrawStrings(k, numberX, 450 + 200 * (k - 1), 1);
        const LessonTitle& title = k_LessonTitles[k - 1];
        tsDrawString(eng ? title.en : title.ja, 650, 490 + 200 * (k - 1), 36, k_Black);
    }

    tsDrawString(eng ? "View guide during playing Endless" : "プレー中 ガイドの表示", 100, 1450, 36, k_Black);
    // Only the value 2 counts as off; every other value of showDemo draws the "on" picture.
    const bool guideOff = showDemo == 2;
    draw(ts(),
         guideOff ? localised(TsImage::Img44_1, TsImage::Img44_1e)
                  : localised(TsImage::Img44_0, TsImage::Img44_0e),
         200, 1500);

    // The count is held at 60 after drawing, so from then on the character is drawn with 61 each
    // time, well inside the resting range, and the counter cannot grow without end.
    faceCount += 1;
    DrawCharacter(menuCharacterFrame(faceCount));
    if (faceCount >= 60) faceCount = 60;
}

void Game::DrawLesson(int manualRow) {
    // A selection outside the lessons falls back to the eating lesson, which keeps the index into
    // k_LessonFirstPage within its six elements.
    const int lesson =
        lessonSelect >= k_LessonEating && lessonSelect <= k_LessonSushi ? lessonSelect : k_LessonEating;
    // Pages of all lessons lie in one sequence, and manualRow counts from the lesson's own start:
    // row 2 of lesson 3 is page 38 + 2 = 40.
    const int page = manualRow + k_LessonFirstPage[lesson];
    draw(ts(), TsImage::Img8, 0, 170);
    for (int line = 0; line < Story::k_LinesPerPage; ++line)
        tsDrawString(story.getLesson(Story::k_EntriesPerPage * page + line, eng), 80, 225 + 75 * line, 48,
                     k_Black);
    // Keeps the glowing plate running while a lesson page is drawn. The count stays in 0 to 9, so
    // allCake / 3 picks plate pictures 0 to 3.
    allCake = (allCake + 1) % 10;
}

// Unlike in DrawLesson, manualRow is already the page in the guide's texts, with no lesson offset
// to add, and the plate counter is left alone.
void Game::DrawDemo(int manualRow) {
    draw(ts(), TsImage::Img8, 0, 170);
    for (int line = 0; line < Story::k_LinesPerPage; ++line)
        tsDrawString(story.getDemo(Story::k_EntriesPerPage * manualRow + line, eng), 80, 225 + 75 * line, 48,
                     k_Black);
}
