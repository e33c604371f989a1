/*
 * Compares the files a run would write with the files it must keep, and words the first clash as a
 * message. The requested outputs and the protected paths are gathered into two lists and brought
 * to one resolved form, so that different spellings and links compare equal. Each output is then
 * checked against the protected files, the damaged stores and the outputs before it.
 */
#include "app/output_paths.h"

#include <sys/stat.h>

#include <system_error>
#include <utility>

#include "app/data_directory.h"
#include "app/desktop/desktop_settings.h"
#include "platform/store/file_preferences.h"
#include "platform/strings/shown_text.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows in one path.
constexpr int k_MostLinksFollowed = 40;

/// A file the run must not write, and how a message names it.
struct Protected {
    fs::path path;
    std::string what;
};

/// An output the run was asked for: the option and the path as given.
struct Output {
    std::string option;
    std::string path;
};

std::string quotedPath(const std::string& path) {
    return "'" + platform::shownText(path) + "'";
}

bool sameFile(const fs::path& resolvedA, const fs::path& resolvedB) {
    // Equal paths settle it first, since an output that does not exist yet has nothing for stat to
    // find.
    if (resolvedA == resolvedB) return true;
    // Hard links: two names of one file.
    struct stat a {};
    struct stat b {};
    return ::stat(resolvedA.c_str(), &a) == 0 && ::stat(resolvedB.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

bool isDamagedStoreName(const std::string& name) {
    const std::string prefix = "store.damaged-";
    const std::string suffix = ".txt";
    // At least one character must stand between the fixed parts, which take 18:
    // "store.damaged-1.txt" with 19 matches, "store.damaged-.txt" does not. The size test also
    // keeps the subtraction from wrapping.
    return name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

fs::path resolvedPath(const fs::path& path) {
    std::error_code ec;
    fs::path current = fs::absolute(path, ec);
    if (ec) current = path;
    // Links are followed by hand because weakly_canonical leaves a link whose target does not
    // exist yet as it stands, while writing through that link would create the target.
    for (int hops = 0; hops < k_MostLinksFollowed; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
        const fs::path target = fs::read_symlink(current, ec);
        if (ec) break;
        // A relative target counts from the link's own directory: /a/link to ../b/x becomes
        // /a/../b/x.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    // The directories on the way, links among them, as the system resolves them; the last name
    // as it stands (it may not exist yet).
    const fs::path resolved = fs::weakly_canonical(current, ec);
    return ec ? current.lexically_normal() : resolved;
}

std::string outputPathConflict(const Options& options, const std::vector<fs::path>& dataDirectories) {
    std::vector<Output> outputs;
    const auto add = [&](const char* option, const std::string& path) {
        if (!path.empty()) outputs.push_back({option, path});
    };
    add("--trace", options.tracePath);
    add("--audio-out", options.audioOutPath);
    add("--record", options.recordPath);
    add("--contact-sheet", options.contactSheetPath);
    for (const Shot& shot : options.shots)
        add("--shot", shot.path);
    if (outputs.empty()) return {};

    std::vector<Protected> kept;
    std::vector<fs::path> resolvedDirectories;
    for (const fs::path& directory : dataDirectories) {
        if (directory.empty()) continue;
        const fs::path dir = resolvedPath(directory);
        resolvedDirectories.push_back(dir);
        kept.push_back({dir / platform::FilePreferences::k_FileName, "the game's store"});
        kept.push_back({dir / DataDirectoryLock::k_FileName, "the store's lock"});
        kept.push_back({desktopSettingsPath(dir), "the window's settings"});
        kept.push_back({dir, "the data directory"});
    }
    // A link carries its replay in the argument itself, so there is no file to protect.
    if (!options.replayPath.empty() && options.replayPath.find("#watch=") == std::string::npos)
        kept.push_back({resolvedPath(options.replayPath), "the replay being read (--replay)"});

    std::vector<fs::path> resolvedOutputs;
    for (const Output& output : outputs) {
        const fs::path target = resolvedPath(output.path);
        const std::string named = output.option + " " + quotedPath(output.path);
        for (const Protected& file : kept) {
            if (sameFile(target, file.path))
                return named + " is " + file.what + " " + quotedPath(file.path.string()) +
                       ": writing it would lose it; choose another file";
        }
        for (const fs::path& dir : resolvedDirectories) {
            // Matched by name, without listing the directory; a file in a subdirectory passes.
            if (target.parent_path() == dir && isDamagedStoreName(target.filename().string()))
                return named + " is a damaged store kept aside " + quotedPath(target.string()) +
                       ": writing it would lose it; choose another file";
        }
        // resolvedOutputs holds one entry for each output already passed, in the same order, so
        // index i means the same output in both lists. Two --shot options with one file clash
        // here.
        for (std::size_t i = 0; i < resolvedOutputs.size(); ++i) {
            if (sameFile(target, resolvedOutputs[i]))
                return named + " and " + outputs[i].option + " " + quotedPath(outputs[i].path) +
                       " are the same file: give each output a file of its own";
        }
        resolvedOutputs.push_back(target);
    }
    return {};
}

}  // namespace app
