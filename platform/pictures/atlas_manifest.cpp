/*
 * Turns the text of the atlas manifest and of the start-page list into data. The manifest parser
 * goes line by line: the header first, then the page count, which must precede the sprites because
 * each sprite's page is checked against it. It stops at the first fault and reports the line. The
 * start-page parser answers a fault with an empty list and no message.
 */
#include "platform/pictures/atlas_manifest.h"

#include <sstream>

namespace platform {
namespace {

// Pages are at most this large; a bigger number is a damaged line, not a real rectangle.
constexpr int k_MaxPageSide = 16384;
constexpr int k_MaxPages = 1024;

}  // namespace

AtlasManifestResult parseAtlasManifest(const std::string& text) {
    AtlasManifestResult result;
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    bool headerSeen = false;
    bool pagesSeen = false;
    // Returns a copy of `result`, so whatever was parsed before the fault is still in the
    // manifest; callers must check `ok()` before using it.
    const auto fail = [&](const std::string& what) {
        result.error = "line " + std::to_string(lineNumber) + ": " + what;
        return result;
    };

    while (std::getline(in, line)) {
        ++lineNumber;
        // `getline` leaves the carriage return of a CRLF line end, which would make a blank line
        // look non-empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string word;
        fields >> word;
        if (!headerSeen) {
            int version = 0;
            if (word != "platewise-atlas" || !(fields >> version))
                return fail("not a Platewise atlas manifest");
            if (version != 1) return fail("atlas version " + std::to_string(version) + " is not supported");
            headerSeen = true;
        } else if (word == "pages") {
            if (pagesSeen) return fail("'pages' given twice");
            if (!(fields >> result.manifest.pages) || result.manifest.pages < 0 ||
                result.manifest.pages > k_MaxPages) {
                return fail("bad page count");
            }
            pagesSeen = true;
        } else if (word == "sprite") {
            if (!pagesSeen) return fail("'sprite' before 'pages'");
            std::string name;
            AtlasSprite s;
            if (!(fields >> name >> s.page >> s.x >> s.y >> s.width >> s.height)) {
                return fail("a sprite needs NAME PAGE X Y W H");
            }
            if (s.page < 0 || s.page >= result.manifest.pages)
                return fail("sprite " + name + " on a missing page");
            // Compared without adding, so that huge numbers cannot overflow into a small sum.
            if (s.x < 0 || s.y < 0 || s.width <= 0 || s.height <= 0 || s.x > k_MaxPageSide - s.width ||
                s.y > k_MaxPageSide - s.height) {
                // With width 8 the largest x is 16384 - 8 = 16376, so x = 16380 is refused here.
                return fail("sprite " + name + " has a bad rectangle");
            }
            // `emplace` keeps the first entry and reports false for a repeated name.
            if (!result.manifest.sprites.emplace(name, s).second)
                return fail("sprite " + name + " given twice");
        } else {
            return fail("unknown entry '" + word + "'");
        }
        std::string extra;
        // Leftover words are an error: `pages 3 4` reads 3 as the count and then fails on '4'.
        if (fields >> extra) return fail("unexpected '" + extra + "'");
    }
    if (!headerSeen) {
        result.error = "the manifest is empty";
    } else if (!pagesSeen) {
        result.error = "the manifest gives no page count";
    }
    return result;
}

std::vector<int> parseStartPages(const std::string& text, int pageCount) {
    std::istringstream in(text);
    std::string word;
    int version = 0;
    if (!(in >> word >> version) || word != "platewise-atlas-start" || version != 1) return {};
    if (!(in >> word) || word != "pages") return {};
    std::vector<int> pages;
    int page = 0;
    while (in >> page) {
        if (page < 0 || page >= pageCount) return {};
        pages.push_back(page);
    }
    // The loop also ends at a word that is not a number: `pages 0 1 x` stops at the x, short of
    // the end, and gives nothing.
    if (!in.eof()) return {};
    return pages;
}

}  // namespace platform
