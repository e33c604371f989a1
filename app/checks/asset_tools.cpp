/*
 * Checks the game's assets and draws a contact sheet of its pictures, each as a command that
 * returns an exit code. The asset check compares every catalogue picture with the sprite of the
 * same path in the atlas, then has the sound check look at the clips. Problems are collected as
 * lines of text first and printed afterwards, so findAtlasProblems itself prints nothing and can
 * be used on any atlas and list of pictures.
 */
#include "app/checks/asset_tools.h"

#include <cstdio>
#include <map>
#include <stdexcept>

#include "app/checks/sound_check.h"
#include "app/sound_directory.h"
#include "platform/pictures/file_assets.h"
#include "platform/headless/contact_sheet.h"
#include "platform/strings/shown_text.h"
#include "platform/log/stream_log.h"

namespace app {
namespace {

std::string sizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

std::vector<std::string> findAtlasProblems(platform::Atlas& atlas, std::span<const Tessel::TsImage> images) {
    std::vector<std::string> problems;
    // Decoded pages, kept for the check; a page that cannot be read is reported once.
    std::map<int, std::shared_ptr<const platform::AtlasPage>> pages;
    for (const Tessel::TsImage& image : images) {
        const std::string name(image.Path());
        const auto sprite = atlas.findSprite(name);
        if (!sprite) {
            problems.push_back(name + ": missing from the atlas");
            continue;
        }
        const auto size = image.GetSize();
        // A wrong size does not end the checks for this picture: its place on the page is still
        // tested, so one picture can add two problems.
        if (sprite->width != size.x || sprite->height != size.y) {
            problems.push_back(name + ": is " + sizeText(sprite->width, sprite->height) + ", should be " +
                               sizeText(size.x, size.y));
        }
        // A page that failed to load stays in the map as a null pointer, so it is neither loaded
        // nor reported again. If page 2 cannot be read and holds three pictures, the list gets one
        // line for the page and one for each picture.
        auto [slot, added] = pages.try_emplace(sprite->page);
        if (added) {
            slot->second = atlas.page(sprite->page);
            if (!slot->second)
                problems.push_back("atlas page " + std::to_string(sprite->page) + " cannot be read");
        }
        const auto& page = slot->second;
        if (!page) {
            // The sums are the first column and row past the sprite, so touching the edge is
            // allowed: x 60 with width 4 fits a page 64 wide, x 61 does not.
            problems.push_back(name + ": its page cannot be read");
        } else if (sprite->x + sprite->width > page->width || sprite->y + sprite->height > page->height) {
            problems.push_back(name + ": lies outside its page (" + sizeText(page->width, page->height) +
                               ")");
        }
    }
    return problems;
}

namespace {

bool checkPictures(std::span<const Tessel::TsImage> images) {
    // An empty catalogue fails the check, since otherwise it would report all 0 pictures present
    // and pass.
    if (images.empty()) {
        std::fprintf(stderr, "platewise: --check-assets: this build holds no picture catalogue to check\n");
        return false;
    }
    platform::StreamLog log;
    platform::FileAssets assets(log);
    const auto atlas = assets.openAtlas("TsAtlas");
    if (!atlas) return false;  // the log has said where it looked and why
    const auto problems = findAtlasProblems(*atlas, images);
    for (const auto& problem : problems)
        std::printf("%s\n", problem.c_str());
    if (!problems.empty()) {
        std::printf("%zu problem(s) with the %zu pictures of the atlas in %s\n", problems.size(),
                    images.size(), assets.directory().c_str());
        return false;
    }
    std::printf("all %zu pictures present at their sizes in %s\n", images.size(), assets.directory().c_str());
    return true;
}

}  // namespace

int checkAssets(std::span<const Tessel::TsImage> images) {
    // Both halves run before the results are combined; calling them inside the && would skip the
    // sounds whenever a picture is wrong.
    const bool pictures = checkPictures(images);
    const bool sounds = checkSounds(soundDirectory());
    return pictures && sounds ? 0 : 1;
}

int writeContactSheet(std::span<const Tessel::TsImage> images, const std::string& path) {
    platform::StreamLog log;
    platform::FileAssets assets(log);
    const auto atlas = assets.openAtlas("TsAtlas");
    std::vector<platform::SheetEntry> entries;
    entries.reserve(images.size());
    for (const Tessel::TsImage& image : images) {
        entries.push_back({std::string(image.Path()), image.GetSize().x, image.GetSize().y});
    }
    try {
        std::string error;
        if (!platform::writePng(path, platform::drawContactSheet(atlas, entries, log), error)) {
            std::fprintf(stderr, "platewise: --contact-sheet: cannot write '%s': %s\n",
                         platform::shownText(path).c_str(), platform::shownText(error).c_str());
            return 1;
        }
    } catch (const std::runtime_error& e) {
        std::fprintf(stderr, "platewise: --contact-sheet: %s\n", platform::shownText(e.what()).c_str());
        return 1;
    }
    // The sheet is drawn and written even when no atlas was opened, but the exit code still tells
    // the caller that the atlas was missing.
    return atlas ? 0 : 1;
}

}  // namespace app
