// Draws every picture of the image catalogue, packs them into atlas pages and writes the pages and
// their manifest. Run by the build; see --help for the review options.
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "framework/ts_image.h"
#include "tools/art/atlas_writer.h"
#include "tools/art/contact_sheet.h"
#include "tools/art/manifest.h"
#include "tools/art/packing.h"
#include "tools/art/picture.h"
#include "tools/art/preview.h"
#include "tools/art/screen_groups.h"

namespace {

constexpr const char* k_Usage =
    "usage: platewise_art --out DIR [--contact-sheet FILE.png] [--only PREFIX] [--dump DIR]\n"
    "  --out DIR               write atlas_N.png and atlas.txt into DIR (created if missing)\n"
    "  --contact-sheet FILE    also write a review sheet of every picture with its name\n"
    "  --only PREFIX           limit the contact sheet and --dump to names starting with PREFIX\n"
    "  --dump DIR              also write each picture as DIR/NAME.png\n"
    "  --preview SCREEN=FILE   only write a review screen (play, pause, gameover, title, stages, lessons,\n"
    "                          missions, records, story1, story2; add -en for English) and stop\n";

// What the command line asked for. An empty `out` means that --out was not given; an empty `only`
// puts no limit on the names.
struct Options {
    std::filesystem::path out;
    std::optional<std::filesystem::path> contactSheet;
    std::optional<std::filesystem::path> dump;
    std::vector<std::string> only;
    std::vector<std::string> previews;
};

// Returns nullopt after printing the reason to stderr, which main turns into exit code 2. --help
// ends the process here with code 0, as soon as it is reached.
std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= argc) {
                std::cerr << "platewise_art: " << arg << " needs a value\n";
                return std::nullopt;
            }
            // Moving `i` on makes the loop skip the value instead of reading it as the next
            // option.
            return std::string(argv[++i]);
        };
        std::optional<std::string> v;
        if (arg == "--help") {
            std::cout << k_Usage;
            std::exit(0);
        } else if (arg == "--out" || arg == "--contact-sheet" || arg == "--only" || arg == "--dump" ||
                   arg == "--preview") {
            if (!(v = value())) return std::nullopt;
            // A repeated --out, --dump or --contact-sheet replaces the earlier value, while --only
            // and --preview collect theirs.
            if (arg == "--out") options.out = *v;
            if (arg == "--contact-sheet") options.contactSheet = *v;
            if (arg == "--dump") options.dump = *v;
            if (arg == "--only") options.only.push_back(*v);
            if (arg == "--preview") options.previews.push_back(*v);
        } else {
            std::cerr << "platewise_art: unknown option " << arg << "\n" << k_Usage;
            return std::nullopt;
        }
    }
    // Previews stop before the atlas is written, so they need no output directory.
    if (options.out.empty() && options.previews.empty()) {
        std::cerr << "platewise_art: --out is required\n" << k_Usage;
        return std::nullopt;
    }
    return options;
}

// True when the name starts with one of the prefixes. substr stops at the end of a short name, so
// a name shorter than the prefix simply fails to match.
bool selected(const Options& options, std::string_view name) {
    if (options.only.empty()) return true;
    for (const std::string& prefix : options.only) {
        if (name.substr(0, prefix.size()) == prefix) return true;
    }
    return false;
}

}  // namespace

// Exit codes: 0 for success, 1 for an exception during the work, 2 for a bad command line.
int main(int argc, char** argv) {
    const std::optional<Options> options = parse(argc, argv);
    if (!options) return 2;
    const auto started = std::chrono::steady_clock::now();
    try {
        if (!options->previews.empty()) {
            for (const std::string& preview : options->previews) {
                // Splitting at the first '=' lets the file name contain more of them: play=a=b.png
                // gives play and a=b.png.
                const std::size_t equals = preview.find('=');
                if (equals == std::string::npos) throw std::runtime_error("--preview needs SCREEN=FILE");
                art::writePreview(preview.substr(0, equals), preview.substr(equals + 1));
            }
            return 0;
        }
        std::filesystem::create_directories(options->out);
        if (options->dump) std::filesystem::create_directories(*options->dump);
        const auto& images = Tessel::TsImage::All();
        // These vectors and the placements share one index with `images`, so none of them may be
        // sorted or filtered on its own.
        std::vector<std::pair<int, int>> sizes;
        std::vector<std::string> names;
        std::vector<int> groups;
        std::vector<int> sheetSlot(images.size(), -1);
        int sheetCount = 0;
        for (std::size_t i = 0; i < images.size(); ++i) {
            sizes.emplace_back(images[i].GetSize().x, images[i].GetSize().y);
            names.emplace_back(images[i].Path());
            groups.push_back(static_cast<int>(art::screenGroupOf(names.back())));
            // Selected pictures get consecutive slots: if pictures 0 and 3 match, the slots are 0,
            // -1, -1, 1. Packing ignores the selection, so --only does not make the atlas smaller.
            if (selected(*options, names.back())) sheetSlot[i] = sheetCount++;
        }
        const art::PackSettings settings;
        const art::PackResult packing = art::packSpritesByGroup(sizes, groups, settings);

        std::optional<art::ContactSheet> sheet;
        if (options->contactSheet) sheet.emplace(sheetCount, sheetCount < 12 ? sheetCount : 12, 260);
        auto paint = [&](std::size_t i, cairo_t* cr) { art::drawPicture(cr, images[i]); };
        // Hands a selected sprite to the sheet and the dump directory; slot -1 marks a picture
        // outside --only, which is skipped.
        auto observe = [&](std::size_t i, cairo_surface_t* sprite) {
            if (sheetSlot[i] < 0) return;
            if (sheet) sheet->add(sheetSlot[i], names[i], sprite);
            if (options->dump) {
                const std::filesystem::path file = *options->dump / (names[i] + ".png");
                cairo_surface_write_to_png(sprite, file.c_str());
            }
        };
        // Pages go first: the manifest needs their number, and an exception here leaves the old
        // manifest in place.
        const std::vector<std::string> pages =
            art::writeAtlasPages(packing, settings, paint, observe, options->out);
        art::writeManifest(options->out / "atlas.txt", static_cast<int>(pages.size()), names,
                           packing.placements);
        // The title is the first screen of every start but the very first.
        std::vector<int> titlePages;
        for (std::size_t i = 0; i < images.size(); ++i) {
            const int page = packing.placements[i].page;
            // Each page is listed once: title pictures on pages 3, 1, 3 give 3, 1, sorted below to
            // 1, 3.
            if (groups[i] == static_cast<int>(art::ScreenGroup::Title) &&
                std::find(titlePages.begin(), titlePages.end(), page) == titlePages.end()) {
                titlePages.push_back(page);
            }
        }
        std::sort(titlePages.begin(), titlePages.end());
        art::writeStartPages(options->out / "atlas_start.txt", titlePages);
        // The sheet is filled through `observe` while the pages are written, so it can be saved
        // only after that.
        if (sheet) sheet->save(*options->contactSheet);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "platewise_art: " << images.size() << " pictures on " << pages.size() << " pages in "
                  << seconds << " s\n";
    } catch (const std::exception& error) {
        std::cerr << "platewise_art: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
