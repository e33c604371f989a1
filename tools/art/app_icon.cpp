#include "tools/art/app_icon.h"

#include "tools/art/mascot.h"
#include "tools/art/palette.h"
#include "tools/art/shapes.h"

namespace art {

void drawAppIcon(cairo_t* cr, int size) {
    const double s = size;
    // The whole square is painted: launchers that mask the icon need no transparent corners.
    cairo_rectangle(cr, 0, 0, s, s);
    fillVertical(cr, 0, pal::k_Lacquer.lighter(0.15), s, pal::k_Lacquer.darker(0.1));
    cairo_new_path(cr);
    ellipsePath(cr, s / 2, s / 2, s * 0.4, s * 0.4);
    fillVertical(cr, s * 0.1, pal::k_Cream, s * 0.9, pal::k_Paper.darker(0.08));
    cairo_new_path(cr);

    // The character stands below the icon so that its head and shoulders fill the circle; the head
    // (about 250 units across at scale 1, hat included) takes a little over half the width.
    MascotPose pose;
    pose.scale = s / 440;
    pose.cx = s / 2;
    pose.feetY = s * 0.5 + 345 * pose.scale;
    pose.eyes = Eyes::Happy;
    pose.mouth = Mouth::Grin;
    pose.leftArm = 25;
    pose.rightArm = 25;
    cairo_save(cr);
    ellipsePath(cr, s / 2, s / 2, s * 0.4, s * 0.4);
    cairo_clip(cr);
    drawMascot(cr, pose);
    cairo_restore(cr);
}

}  // namespace art
