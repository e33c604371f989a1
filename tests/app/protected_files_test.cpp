// A run never writes over the files the game keeps (the store, its lock, a kept-aside damaged
// store, the window's settings), nor makes two of its outputs one file: such an output is refused
// before anything is opened, naming both, and every protected file stays as it was.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_run.h"
#include "tests/support/platewise_binary.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::runPlatewiseCapturing;

const std::string k_Store = "platewise-store 1\nhighScore0\t1234\nend 1\n";

// The stream is a temporary, closed at the end of the statement, so the bytes are written out
// before a caller starts a run.
void writeFile(const fs::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

// A missing file reads as an empty string, just as the empty store.lock does; expectUntouched
// tells the two apart by inode.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Uses lstat, so a symbolic link gives its own number and not its target's. A missing file gives
// 0, which matches no number recorded for a file that existed.
ino_t inodeOf(const fs::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

/// A data directory holding every file the game keeps, and what each held.
struct DataDirectory {
    fs::path dir;
    std::vector<std::pair<fs::path, std::string>> files;
    // inodes[i] belongs to files[i]; the constructor fills both in the same order.
    std::vector<ino_t> inodes;

    // Makes sub as well, since the path data/sub/../store.txt resolves only when sub exists. Each
    // inode is taken after its file is written, as there is none before. The link is left out of
    // files, so expectUntouched does not compare it.
    explicit DataDirectory(const fs::path& where) : dir(where) {
        fs::create_directories(dir / "sub");
        files = {{dir / "store.txt", k_Store},
                 {dir / "store.lock", ""},
                 {dir / "store.damaged-20260101-000000.txt", "platewise-store 1\nhigh"},
                 {dir / "desktop.txt", "platewise-desktop 1\nfullscreen 0\nmuted 1\n"}};
        for (const auto& [path, contents] : files) {
            writeFile(path, contents);
            inodes.push_back(inodeOf(path));
        }
        fs::create_symlink(dir / "store.txt", dir / "link-to-store");
    }

    // Compares each file's contents and its inode, then looks for a leftover whose name holds
    // '.part'. Only the directory itself is scanned, not sub.
    void expectUntouched(const std::string& what) const {
        for (std::size_t i = 0; i < files.size(); ++i) {
            EXPECT_EQ(readFile(files[i].first), files[i].second) << what << ": " << files[i].first;
            // A file written elsewhere and renamed over the old one can hold the same bytes, but
            // its inode number differs.
            EXPECT_EQ(inodeOf(files[i].first), inodes[i])
                << what << ": " << files[i].first << " was replaced";
        }
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << what;
    }
};

// Holds a function and not just the option's name, because --shot takes the path inside a longer
// word, with '2:' ahead of it.
struct OutputOption {
    const char* option;
    /// The arguments that name `path` through this option.
    std::function<std::vector<std::string>(const std::string& path)> arguments;
};

}  // namespace

TEST(ProtectedFiles, AnOutputThatIsAFileTheGameKeepsIsRefusedBeforeAnythingIsOpened) {
    const std::string replay = std::string(PLATEWISE_REPLAY_DIR) + "/lesson_four_taps.txt";
    const OutputOption outputs[] = {
        {"--trace",
         [](const std::string& p) {
             return std::vector<std::string>{"--trace", p};
         }},
        {"--audio-out",
         [](const std::string& p) {
             return std::vector<std::string>{"--audio-out", p};
         }},
        {"--shot",
         [](const std::string& p) {
             return std::vector<std::string>{"--shot", "2:" + p};
         }},
    };
    // Each protected file by its own name, through a link, and through "..".
    const std::pair<const char*, std::function<std::string(const fs::path&)>> names[] = {
        {"the store", [](const fs::path& d) { return (d / "store.txt").string(); }},
        {"the store's lock", [](const fs::path& d) { return (d / "store.lock").string(); }},
        {"a damaged store kept aside",
         [](const fs::path& d) { return (d / "store.damaged-20260101-000000.txt").string(); }},
        {"the window's settings", [](const fs::path& d) { return (d / "desktop.txt").string(); }},
        {"the store through a link", [](const fs::path& d) { return (d / "link-to-store").string(); }},
        {"the store through '..'",
         [](const fs::path& d) { return (d / "sub" / ".." / "store.txt").string(); }},
    };
    // Three options by six names make 18 runs, each in a fresh directory so that damage from one
    // can't show in the next.
    for (const OutputOption& output : outputs) {
        for (const auto& [what, name] : names) {
            testing_support::TempDir temp;
            const DataDirectory data(temp.path() / "data");
            std::vector<std::string> arguments{"--headless",      "--frames", "3",   "--data-dir",
                                               data.dir.string(), "--replay", replay};
            for (const std::string& a : output.arguments(name(data.dir)))
                arguments.push_back(a);
            const auto run = runPlatewiseCapturing(arguments);
            const std::string label = std::string(output.option) + " naming " + what;
            EXPECT_EQ(run.exitCode, 2) << label << "\n" << run.err;
            EXPECT_NE(run.err.find(output.option), std::string::npos) << label << "\n" << run.err;
            EXPECT_NE(run.err.find("choose another file"), std::string::npos) << label << "\n" << run.err;
            data.expectUntouched(label);
        }
    }
}

TEST(ProtectedFiles, TheRecordingAndTheContactSheetKeepOffThePlayersOwnStore) {
    testing_support::TempDir temp;
    // The player's own data directory is protected even when the run names none.
    const DataDirectory data(temp.path() / "platewise");
    // Puts the player's data directory inside temp, so the real one is not touched; data is named
    // 'platewise' to be the directory the game finds there. The dummy driver keeps SDL from
    // opening a window on a run that gets that far.
    const std::vector<std::string> environment{"XDG_DATA_HOME=" + temp.path().string(),
                                               "SDL_VIDEODRIVER=dummy"};
    const std::vector<std::vector<std::string>> runs = {
        {"--record", (data.dir / "store.txt").string()},
        {"--contact-sheet", (data.dir / "desktop.txt").string()},
        {"--headless", "--frames", "2", "--trace", (data.dir / "store.txt").string()},
    };
    for (const auto& arguments : runs) {
        // With a deadline: a run that is not refused opens the game and plays on.
        testing_support::ChildRun run(arguments, environment, temp.path() / "errors.txt");
        EXPECT_EQ(run.finish(std::chrono::seconds(20)), 2) << arguments[0] << "\n" << run.errors();
        data.expectUntouched(arguments[0]);
    }
}

TEST(ProtectedFiles, TwoOutputsOfOneRunThatAreOneFileAreRefused) {
    testing_support::TempDir temp;
    const fs::path out = temp.path() / "out";
    // The link's target does not exist yet, so the two names can be matched only by resolving the
    // link, not by comparing two existing files.
    fs::create_symlink(out, temp.path() / "other-name");
    const auto run = runPlatewiseCapturing({"--headless", "--frames", "2", "--trace", out.string(),
                                            "--audio-out", (temp.path() / "other-name").string()});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("--audio-out"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--trace"), std::string::npos) << run.err;
    // Opening either name for writing would have created out, directly or through the link, so its
    // absence shows that the refusal came first.
    EXPECT_FALSE(fs::exists(out));
}

TEST(ProtectedFiles, AShotNamingTheLockNeverLetsASecondCopyOnTheStore) {
    testing_support::TempDir temp;
    const fs::path data = temp.path() / "data";
    fs::create_directories(data);
    writeFile(data / "store.lock", "");
    const ino_t lock = inodeOf(data / "store.lock");
    // A run that would replace the lock it holds with its picture, and play on.
    testing_support::ChildRun shot({"--headless", "--frames", "100000000", "--data-dir", data.string(),
                                    "--shot", "1:" + (data / "store.lock").string()},
                                   {}, temp.path() / "shot.txt");
    // With so many frames, a run that accepted the shot's path would still be playing after ten
    // seconds; status 2 within that time means it was refused.
    EXPECT_EQ(shot.finish(std::chrono::seconds(10)), 2) << shot.errors();
    // A file lock belongs to the file and not to its name, so a new file under this name would be
    // free for a second copy to lock.
    EXPECT_EQ(inodeOf(data / "store.lock"), lock);

    // The one-copy rule stands: while a copy holds the directory, a second is refused.
    testing_support::ChildRun holder({"--headless", "--frames", "100000000", "--data-dir", data.string()}, {},
                                     temp.path() / "holder.txt");
    // Gives the holder time to start and take the lock; if the second run came first, it would get
    // the directory.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const auto second = runPlatewiseCapturing({"--headless", "--frames", "2", "--data-dir", data.string()});
    EXPECT_EQ(second.exitCode, 1) << second.err;
    EXPECT_NE(second.err.find("in use by another copy"), std::string::npos) << second.err;
    // Had the holder ended by itself, the refusal would prove little about two copies running at
    // once.
    EXPECT_FALSE(holder.ended());
}
