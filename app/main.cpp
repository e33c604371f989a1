#include <cstdio>
#include <string>
#include <vector>

#include "app/asset_tools.h"
#include "app/desktop_runner.h"
#include "app/headless_runner.h"
#include "app/options.h"
#include "app/solve_commands.h"
#include "platform/shown_text.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Decoded atlas pages are buffers of many megabytes that live only until they are textures.
    // Mapped and unmapped on their own, they leave nothing behind in the resident memory; by
    // default glibc raises its threshold for that when the first one is freed and keeps the later
    // ones in its heap, where freed memory stays resident.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const app::ParseResult parsed = app::parseOptions(arguments);
    if (!parsed.ok()) {
        std::fprintf(stderr, "platewise: %s\n", platform::shownText(parsed.error).c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::usageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("platewise %s\n", PLATEWISE_VERSION);
        return 0;
    }
    if (options.solving()) return app::runSolveCommand(options);
    if (options.checkAssets) return app::checkAssets(app::catalogueImages());
    if (!options.contactSheetPath.empty()) {
        return app::writeContactSheet(app::catalogueImages(), options.contactSheetPath);
    }
    return options.headless ? app::runHeadless(options) : app::runDesktop(options);
}
