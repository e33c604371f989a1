// The title and the first-run story.
#include "game/game.h"
#include "platform/labels/text_labels.h"

using Tessel::TsImage;

namespace {

// One mode button: the selectingGameMode value it answers to, its top edge and its four pictures.
// Rows are filled by position, so the order matters: pressed before normal, and English before
// Japanese within each pair.
struct ModeButton {
    int mode;
    int top;
    TsImage pressedE, pressed, normalE, normal;
};

const ModeButton k_ModeButtons[] = {
    {GameConstants::ENDLESS, GameConstants::MODESEL_Y_1, TsImage::Img27_0e, TsImage::Img27_0,
     TsImage::Img28_0e, TsImage::Img28_0},
    {GameConstants::PUZZLE, GameConstants::MODESEL_Y_2, TsImage::Img27_1e, TsImage::Img27_1,
     TsImage::Img28_1e, TsImage::Img28_1},
    {GameConstants::RECORD, GameConstants::MODESEL_Y_3, TsImage::Img27_2e, TsImage::Img27_2,
     TsImage::Img28_2e, TsImage::Img28_2},
    {GameConstants::LESSON, GameConstants::MODESEL_Y_4, TsImage::Img27_3e, TsImage::Img27_3,
     TsImage::Img28_3e, TsImage::Img28_3},
    {GameConstants::STORY, GameConstants::MODESEL_Y_5, TsImage::Img27_6e, TsImage::Img27_6, TsImage::Img28_6e,
     TsImage::Img28_6},
};

/// The logo's drop below the top edge in a 241-frame cycle: it sinks 20 units, rests, rises back
/// and rests again.
int logoOffset(int select) {
    // Integer division moves the logo one unit every 5 frames: select 99 gives 19, 100 to 124 give
    // 20, 125 gives 19 and 219 gives 1.
    if (select <= 99) return select / 5;
    if (select <= 119) return 20;
    if (select <= 219) return 20 - (select - 120) / 5;
    return 0;
}

}  // namespace

void Game::DrawTitle() {
    ts().DrawImage(TsImage::Img13, 0, 0, 0);

    // A blink every 101 frames: half-closed, closed, half-closed.
    TsImage character = TsImage::Img38;
    if ((faceCount >= 50 && faceCount <= 54) || (faceCount >= 60 && faceCount <= 64)) {
        character = TsImage::Img39;
    } else if (faceCount >= 55 && faceCount <= 59) {
        character = TsImage::Img40;
    }
    ts().DrawImage(character, -120, 630, 0);
    // Wraps before adding, so after the first wrap the count runs from 1 to 101 and is never drawn
    // as 0.
    if (faceCount >= 101) faceCount = 0;
    faceCount += 1;

    select += 1;
    ts().DrawImage(TsImage::Img7, 0, static_cast<float>(logoOffset(select)), 0);
    // Resets only after drawing, so the picture at 241 is still shown and the next frame starts
    // again at 1.
    if (select > 240) select = 0;

    // A pressed button stands out by sliding in flush with the edge.
    for (const ModeButton& button : k_ModeButtons) {
        // At most one mode button matches, since each row has its own mode; the language button is
        // tested separately against ENG.
        const bool pressed = selectingGameMode == button.mode;
        const TsImage image =
            pressed ? (eng ? button.pressedE : button.pressed) : (eng ? button.normalE : button.normal);
        ts().DrawImage(image, pressed ? 0.0f : -5.0f, static_cast<float>(button.top), 0);
    }

    // The language button offers the other language.
    const bool languagePressed = selectingGameMode == ENG;
    const TsImage language = eng ? (languagePressed ? TsImage::Jap : TsImage::Jap2)
                                 : (languagePressed ? TsImage::Eng : TsImage::Eng2);
    ts().DrawImage(language, languagePressed ? 0.0f : -5.0f, static_cast<float>(MODESEL_Y_6), 0);

    // Takes a text slot, unlike the buttons, whose wording is part of their pictures.
    tsDrawString(eng ? "Privacy Policy" : "プライバシーポリシー", 0, 0, 24,
                 platform::TextColor{0.0f, 0.0f, 1.0f, 1.0f});
}

// Any page other than 0 or 1 draws nothing, leaving the screen as DrawGame cleared it.
void Game::DrawStory() {
    if (storyPage == 0) {
        ts().DrawImage(eng ? TsImage::Story1e : TsImage::Story1, 0, 0, 0);
    } else if (storyPage == 1) {
        ts().DrawImage(eng ? TsImage::Story2e : TsImage::Story2, 0, 0, 0);
    }
}
