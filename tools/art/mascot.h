#pragma once

#include <cairo.h>

namespace art {

enum class Eyes { Open, Half, Closed, Happy, Wide, Teary, Swirl, Wink };
enum class Mouth { Smile, Grin, Open, Wail, Frown, Oh, Wobbly };

/// One pose of the guide character, a small sushi chef. (cx, feetY) is the point between its feet;
/// `scale` 1 is the size of the playing screen's small frames (about 500 units tall).
struct MascotPose {
    double cx = 0;
    double feetY = 0;
    double scale = 1;
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    double leftArm = 20;  // degrees away from hanging straight down, outwards
    double rightArm = 20;
    double lift = 0;     // a jump: the whole body raised by this much
    double tilt = 0;     // degrees, the body leaning
    double squash = 1;   // < 1 squashes the body down
    bool tears = false;  // streams of tears
    bool sweat = false;
    bool blush = true;
    bool sitting = false;  // on the ground, legs forward
    bool lying = false;    // flat on its back, fainted
    bool holdsPlate = false;
    bool handsToFace = false;
};

void drawMascot(cairo_t* cr, const MascotPose& pose);
/// The guide character's frames img46 … img66 by their number.
void drawMascotFrame(cairo_t* cr, int number, int w, int h);
/// The title's large character: 0 eyes open, 1 half closed, 2 closed.
void drawTitleMascot(cairo_t* cr, int blink, int w, int h);

}  // namespace art
