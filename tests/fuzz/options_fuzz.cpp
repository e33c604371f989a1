// Any command line (arguments separated by NUL bytes): parsed without a fault; an accepted one is
// consistent, and giving its first option a second time is refused (only --shot may repeat).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/options.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Starts with one empty argument, so n NUL bytes give n + 1 arguments: an empty input gives
    // one empty argument, and "a", NUL, "b" gives two.
    std::vector<std::string> arguments(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += static_cast<char>(data[i]);
        }
    }
    if (arguments.size() > 64) return 0;
    const app::ParseResult result = app::parseOptions(arguments);
    if (!result.ok()) return 0;
    const app::Options& o = result.options;
    // The frame and shot limits are checked only for a headless run that asks for none of help,
    // version, asset check or contact sheet.
    if (o.headless && !o.help && !o.version && !o.checkAssets && o.contactSheetPath.empty()) {
        if (o.frames < 1) fuzzing::broken("a headless run without frames is accepted");
        for (const app::Shot& shot : o.shots) {
            if (shot.frame < 1 || shot.frame > o.frames || shot.path.empty())
                fuzzing::broken("a shot outside the run is accepted");
        }
    }
    if (o.screenWidth < 1 || o.screenHeight < 1 || o.screenWidth > app::k_ScreenMaxSide ||
        o.screenHeight > app::k_ScreenMaxSide)
        fuzzing::broken("a screen size out of range is accepted");
    if (!arguments.empty() && arguments[0] != "--shot") {
        // The whole line is doubled, {a, b} becoming {a, b, a, b}. It is built in a copy because a
        // vector must not insert a range of its own elements.
        std::vector<std::string> twice = arguments;
        twice.insert(twice.end(), arguments.begin(), arguments.end());
        if (app::parseOptions(twice).ok()) fuzzing::broken(arguments[0] + " given twice is accepted");
    }
    return 0;
}
