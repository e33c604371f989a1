/*
 * Turns a catalogue picture's name into a call to the routine that paints it. drawPicture has
 * parse split the name into base, group, index and language, then clips the canvas to the
 * catalogue size. Numbered names go on to drawGroup, which fetches their words and switches on the
 * group; the few pictures without a number are matched by their base name. A name that matches
 * nothing ends in an exception, so a new catalogue entry needs a branch here before it can be
 * drawn.
 */
#include "tools/art/picture.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/art/backgrounds.h"
#include "tools/art/digits.h"
#include "tools/art/icons.h"
#include "tools/art/labels.h"
#include "tools/art/maker_pictures.h"
#include "tools/art/mascot.h"
#include "tools/art/plates.h"
#include "tools/art/round_buttons.h"
#include "tools/art/story.h"
#include "tools/art/sushi.h"
#include "tools/art/words.h"

namespace art {
namespace {

// A catalogue name taken apart: "img21_3e" is group 21, index 3, English.
struct PictureName {
    std::string base;  // the Japanese name ("img21_3")
    // Stays -1 for names that don't start with "img", which sends drawPicture to its comparisons
    // by name.
    int group = -1;
    // Stays -1 when the name has no underscore; groups 5 and 67 draw a different picture in that
    // case.
    int index = -1;
    bool english = false;
};

// Strips the English "e" first, so both languages share one base and one entry in the word table.
// "img27_3e" gives base "img27_3", group 27, index 3, English; "img22" gives group 22 and index
// -1. An "img" name without digits after it makes std::stoi throw.
PictureName parse(std::string_view name) {
    PictureName parsed;
    std::string text(name);
    // Limits the suffix test to the two families that carry it, so a final "e" in another name
    // stays part of that name.
    const bool lettered = text.rfind("img", 0) == 0 || text.rfind("Story", 0) == 0;
    if (lettered && text.back() == 'e') {
        parsed.english = true;
        text.pop_back();
    }
    parsed.base = text;
    if (text.rfind("img", 0) == 0) {
        const std::size_t underscore = text.find('_');
        // Without an underscore the count wraps to a huge value, and substr then simply runs to
        // the end of the text.
        parsed.group = std::stoi(text.substr(3, underscore - 3));
        if (underscore != std::string::npos) parsed.index = std::stoi(text.substr(underscore + 1));
    }
    return parsed;
}

void drawGroup(cairo_t* cr, const PictureName& p, int w, int h) {
    // Safe to look up for every group: wordsFor gives empty words to a picture that has no entry.
    const Words words = wordsFor(p.base);
    const std::string_view text = words.pick(p.english);
    switch (p.group) {
        case 1:
            return drawSelectionFrame(cr, w, h);
        case 2:
            // Twelve plates in three runs of four: the remainder is the colour and the run is the
            // look. Index 6 is colour 2 (red) glowing, index 9 is colour 1 (green) dark.
            return drawPlate(cr, p.index % 4,
                             p.index >= 8   ? PlateLook::Dark
                             : p.index >= 4 ? PlateLook::Glow
                                            : PlateLook::Normal);
        case 3:
            return drawSushi(cr, p.index, Shade::Normal);
        case 4:
            return drawSushi(cr, p.index, Shade::Dark);
        case 5:
            if (p.index < 0) return drawConveyorStrip(cr, w, h);
            return drawSushi(cr, p.index, Shade::Light);
        case 6:
            return drawComboLabel(cr, w, h, text);
        case 7:
            return drawLogo(cr, w, h);
        case 8:
            return drawTextPlate(cr, w, h);
        case 9:
            return drawBoardTile(cr, w, h);
        case 10:
            return drawStageIcon(cr, p.index, w, h);
        case 11:
            return drawDigitPicture(cr, p.index, w, h);
        case 12:
            return drawEatingFrame(cr, p.index);
        case 13:
            return drawTitleBackground(cr, w, h);
        case 14:
        case 15:
        case 16:
            // Groups 14, 15 and 16 become label kinds 0, 1 and 2.
            return drawModeLabel(cr, w, h, text, p.group - 14);
        case 17:
            return drawBanner(cr, w, h, text, BannerKind::Pause);
        case 18:
            return drawBanner(cr, w, h, text, BannerKind::ClearA);
        case 19:
            return drawBanner(cr, w, h, text, BannerKind::ClearB);
        case 20:
            return drawBanner(cr, w, h, text, BannerKind::Failed);
        case 21:
            if (p.index == 14) return drawNewRecordMark(cr, w, h, text);
            return drawLabelBadge(cr, w, h, text, p.index);
        case 22: {
            // The game over screen puts the spinning, then crushed, character between the two
            // words: 100 wide at 290 into the banner in Japanese and at 340 in English.
            const double gapFrom = p.english ? 340 : 290;
            return drawBanner(cr, w, h, text, BannerKind::GameOver, gapFrom, gapFrom + 100);
        }
        case 23:
            return drawMenuBackground(cr, w, h);
        case 24:
            return drawInfoPanel(cr, w, h);
        case 25:
            if (p.index == 0) return drawStageMenuHeading(cr, w, h, text, p.english);
            return drawHeading(cr, w, h, text, p.index);
        case 26:
            return drawInfoPlate(cr, w, h, text);
        case 27:
        case 28:
            // Both groups get the same words, because wordsFor maps img28 names to img27; the flag
            // tells the two looks apart.
            return drawMenuButton(cr, w, h, text, p.index, p.group == 27, p.english);
        case 29:
        case 30:
        case 31:
        case 33:
        case 34:
        case 35:
        case 36:
            return drawSushiBuddy(cr, p.group, w, h);
        case 32:
            return drawMovesIcon(cr, w, h);
        case 37:
            return drawPlayFrame(cr, w, h);
        case 38:
        case 39:
        case 40:
            // The group number carries the blink step: img38 is 0 (open), img39 is 1 (half
            // closed), img40 is 2 (closed).
            return drawTitleMascot(cr, p.group - 38, w, h);
        case 41:
            return drawStamp(cr, w, h, text);
        case 42:
        case 43:
            return drawRoundButton(cr, p.index, p.group == 43, w, h);
        case 44:
            return drawGuideSwitch(cr, w, h, text, p.index == 0);
        case 45:
            return drawBoardBackground(cr, w, h);
        case 80:
            // The board maker: five word buttons, then the maker's and a link stage's headings.
            if (p.index >= 5) return drawHeading(cr, w, h, text, p.index);
            return drawMakerButton(cr, w, h, text, p.index);
        case 67:
            if (p.index < 0) return drawChopstickRest(cr, w, h);
            return drawSparkle(cr, p.index, w, h);
        default:
            break;
    }
    // The guide's frames take a whole range of groups, so they are tested here after the switch;
    // 67 lies just past the range and has its own case.
    if (p.group >= 46 && p.group <= 66) return drawMascotFrame(cr, p.group, w, h);
    throw std::runtime_error("no drawing for " + p.base);
}

}  // namespace

void drawPicture(cairo_t* cr, const Tessel::TsImage& image) {
    const PictureName p = parse(image.Path());
    const int w = image.GetSize().x;
    const int h = image.GetSize().y;
    // The save and restore pair keeps the clip, and whatever colours or line settings a drawing
    // leaves behind, from reaching the next picture on the same context.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    if (p.group >= 0) {
        drawGroup(cr, p, w, h);
    } else if (p.base == "BallRed" || p.base == "BallYellow") {
        drawBall(cr, p.base == "BallRed", w, h);
    } else if (p.base == "BlueSky") {
        drawBlueSky(cr, w, h);
    } else if (p.base == "Eng" || p.base == "Eng2" || p.base == "Jap" || p.base == "Jap2") {
        // The name without the 2 is the pressed look: "Eng" is pressed, "Eng2" is not.
        const bool pressed = p.base.back() != '2';
        drawLanguageButton(cr, w, h, wordsFor(p.base).japanese, pressed);
    } else if (p.base == "Story1" || p.base == "Story2") {
        drawStoryPage(cr, p.base == "Story1" ? 0 : 1, p.english, w, h);
    } else {
        throw std::runtime_error("no drawing for " + p.base);
    }
    cairo_restore(cr);
}

}  // namespace art
