// The guide character in the corner of the screen, one frame of its current mood per frame.
#include "game/game.h"

namespace {

// Picture numbers count from here, so picture 46 sits at Anime[0]; both draw methods subtract this
// before indexing.
constexpr int k_FirstAnimeImage = 46;

/// The picture of a frame counter in a table of (last frame, picture) steps; `held` after the last.
struct Step {
    int last;
    int image;
};
template <std::size_t N>
int imageAt(const Step (&steps)[N], int n, int held) {
    // Steps must stand in rising order of `last`, since the first match wins: in the HAPPY table n
    // = 22 passes {20, 50} and gives 51, while n = 40 passes every step and gives `held`.
    for (const Step& step : steps) {
        if (n <= step.last) return step.image;
    }
    return held;
}

bool isBigFrame(int image) {
    // Frames in this range are drawn further left, at x 520 instead of 775.
    return image >= 56 && image <= 63;
}

}  // namespace

void Game::DrawCharacter(int num) {
    if (num < 20) return;
    const int index = num - k_FirstAnimeImage;
    if (index < 0 || index >= static_cast<int>(Anime.size())) return;
    ts().DrawImage(Anime[index], 775.0f, gameState == PLAYING ? 1335.0f : 1485.0f, 0.0f);
}

void Game::DrawBigCharacter(int num) {
    const int index = num - k_FirstAnimeImage;
    if (index < 0 || index >= static_cast<int>(Anime.size())) return;
    ts().DrawImage(Anime[index], 520.0f, gameState == PLAYING ? 1335.0f : 1485.0f, 0.0f);
}

void Game::DrawAnimation() {
    faceCount += 1;
    const int n = faceCount;
    int image = 0;
    switch (face) {
        case NORMAL:
            // The counter restarts and the call repeats so that the new mood shows in this same
            // frame. The repeat goes one level deep at most, because CRY turns back only at
            // isDanger == 0, which this test excludes.
            if (isDanger > 0 && gameMode == ENDLESS) {
                face = CRY;
                faceCount = 0;
                DrawAnimation();
                return;
            }
            if ((n / 40) % 2 == 1) {
                DrawCharacter(46);
            } else {
                DrawCharacter(47);
                if (n >= 320) {
                    faceCount = 1;
                    return;
                }
            }
            // A blink, now and then.
            if (n >= 280 && n <= 284) DrawCharacter(48);
            // Both blink pictures go on top of picture 46, as n / 40 is 7 here.
            if (n >= 285 && n <= 289) DrawCharacter(49);
            return;
        case CRY:
            if (isDanger == 0) {
                face = NORMAL;
                faceCount = 0;
                DrawAnimation();
                return;
            }
            if (n <= 10) {
                image = 60;
            } else if (((n - 1) / 25) % 2 == 1) {
                image = 59;
                // The next call reads 26, so the loop skips picture 60, which belongs to the first
                // ten frames.
                if (faceCount >= 300) faceCount = 25;
            } else {
                image = 56;
            }
            break;
        case HAPPY: {
            static constexpr Step steps[] = {{20, 50}, {25, 51}, {30, 52}, {35, 51}};
            image = imageAt(steps, n, 50);
            if (faceCount >= 60) {
                face = NORMAL;
                faceCount = 0;
            }
            break;
        }
        case HAPPY2: {
            static constexpr Step steps[] = {{15, 50}, {25, 53}, {35, 54}, {40, 55}, {45, 54}, {55, 53}};
            image = imageAt(steps, n, 50);
            if (faceCount >= 61) {
                face = NORMAL;
                // The next call reads n = 40, so NORMAL begins with picture 46; HAPPY resets to 0
                // and NORMAL then begins with 47.
                faceCount = 39;
            }
            break;
        }
        case VERYHAPPY: {
            static constexpr Step steps[] = {{13, 50}, {20, 64}, {27, 65}};
            image = imageAt(steps, n, 66);
            if (n >= 28) faceCount = 40;  // stays on its last frame until the mood changes
            break;
        }
        case OVER:
        case 6: {
            // A failed puzzle is the game over without its first five frames.
            static constexpr Step over[] = {{5, 56}, {20, 60}, {25, 61}, {40, 62}};
            static constexpr Step failed[] = {{20, 60}, {25, 61}, {40, 62}};
            image = face == OVER ? imageAt(over, n, 63) : imageAt(failed, n, 63);
            // Undoes this call's increment, so n stays at 41 and picture 63 holds until the mood
            // or the counter is set anew.
            if (n >= 41) faceCount -= 1;
            break;
        }
        default:
            return;
    }
    if (isBigFrame(image)) {
        DrawBigCharacter(image);
    } else {
        DrawCharacter(image);
    }
}
