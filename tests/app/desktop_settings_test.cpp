/*
 * Tests reading and writing the desktop settings against real files in temporary directories.
 * Written settings must come back equal, a missing file gives the defaults silently, and a damaged
 * or unsuitable one gives the defaults with a warning that names it. A write that cannot be done
 * must report an error and leave what was there. Reads that could block or use up memory go
 * through readWithin, which does them in a forked child and gets the result back over a pipe.
 */
#include "app/desktop/desktop_settings.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>

#include "tests/support/temp_dir.h"

namespace {

using app::DesktopSettings;

// Binary mode keeps newlines and control bytes exactly as given, and the file is closed when the
// statement ends. The directory must already exist: a failed open is not reported.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(DesktopSettings, WhatIsWrittenIsReadBackAtTheNextStart) {
    testing_support::TempDir dir;
    const auto file = app::desktopSettingsPath(dir.path() / "not-yet-made");
    DesktopSettings settings;
    settings.window = app::WindowGeometry{-40, 25, 600, 1066};
    settings.fullScreen = true;
    settings.muted = true;
    settings.renderer = platform::RendererChoice::Software;
    std::string error;
    ASSERT_TRUE(app::writeDesktopSettings(file, settings, error)) << error;
    const auto read = app::readDesktopSettings(file);
    EXPECT_EQ(read.warning, "");
    EXPECT_EQ(read.settings, settings);
    // A renderer left to the machine writes no line an older game could not read.
    settings.renderer = platform::RendererChoice::Auto;
    EXPECT_EQ(app::formatDesktopSettings(settings).find("renderer"), std::string::npos);
    // Nothing is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST(DesktopSettings, NoFileIsTheDefaultsWithoutAWord) {
    testing_support::TempDir dir;
    const auto read = app::readDesktopSettings(app::desktopSettingsPath(dir.path()));
    EXPECT_EQ(read.warning, "");
    EXPECT_EQ(read.settings, DesktopSettings{});
}

struct Damage {
    std::string text;
    const char* error;
};

class DamagedSettings : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedSettings, AreIgnoredWithAWarningNamingTheFileAndLine) {
    testing_support::TempDir dir;
    const auto file = app::desktopSettingsPath(dir.path());
    writeFile(file, GetParam().text);
    const auto read = app::readDesktopSettings(file);
    // Nothing read before the bad line may survive: in the case with muted 1 above fullscreen 2,
    // muted must come back as the default too.
    EXPECT_EQ(read.settings, DesktopSettings{});
    EXPECT_NE(read.warning.find(file.string()), std::string::npos) << read.warning;
    EXPECT_NE(read.warning.find(GetParam().error), std::string::npos) << read.warning;
}

// The last case passes its length, 33, because the text holds a zero byte: built from the literal
// alone, the string would stop after 27 bytes, just past "window ".
INSTANTIATE_TEST_SUITE_P(
    DesktopSettings, DamagedSettings,
    ::testing::Values(
        Damage{"", "line 1: not a settings file of this game"},
        Damage{"platewise-store 1\nfirst\t1\n", "line 1: not a settings file of this game"},
        Damage{"platewise-desktop 1\nwindow 10 10 600\n", "line 2: cannot read 'window 10 10 600'"},
        Damage{"platewise-desktop 1\nwindow 10 10 0 900\n", "line 2"},
        Damage{"platewise-desktop 1\nwindow 10 10 99999999 900\n", "line 2"},
        Damage{"platewise-desktop 1\nmuted 1\nfullscreen 2\n", "line 3: cannot read 'fullscreen 2'"},
        Damage{"platewise-desktop 1\nmuted 1 extra\n", "line 2"},
        Damage{"platewise-desktop 1\nvolume 3\n", "line 2: cannot read 'volume 3'"},
        Damage{"platewise-desktop 1\nrenderer vulkan\n", "line 2: cannot read 'renderer vulkan'"},
        Damage{std::string("platewise-desktop 1\nwindow \0\x01\x02 5\n", 33), "line 2"}));

TEST(DesktopSettings, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    testing_support::TempDir dir;
    const auto file = app::desktopSettingsPath(dir.path());
    writeFile(file, "platewise-desktop 1\nmuted 1\n");
    // A disk that takes no more than a few bytes of a new file, as a full one does.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Crossing the file size limit raises SIGXFSZ, which by default ends the process; ignored, it
    // lets the write fail with an error instead. So it has to be ignored before the limit is
    // lowered.
    const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit drops, so the process may raise it again afterwards. Eight bytes do not
    // hold even the first line, platewise-desktop 1.
    small.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    const bool written = app::writeDesktopSettings(file, DesktopSettings{}, error);
    // The limit covers the whole process, so it is put back before a failing check has to print,
    // perhaps to a file.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("desktop.txt"), std::string::npos) << error;
    EXPECT_TRUE(app::readDesktopSettings(file).settings.muted);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file left";
}

/// Reads the settings in a child process with little memory, so that a read that never ends or
/// grows without bound fails the test instead of hanging it or the machine.
std::optional<app::DesktopSettingsRead> readWithin(const std::filesystem::path& file,
                                                   std::chrono::milliseconds deadline) {
    int answer[2];
    if (pipe(answer) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        const rlimit memory{512u << 20, 512u << 20};
        setrlimit(RLIMIT_AS, &memory);
        const app::DesktopSettingsRead read = app::readDesktopSettings(file);
        // The zero byte that joins the two parts is added as a char, because a "\0" literal would
        // append nothing; the parent splits at the first one.
        const std::string text = app::formatDesktopSettings(read.settings) + '\0' + read.warning;
        // _exit skips the exit handlers and stdio buffers copied from the parent, which would
        // otherwise run or be flushed twice. The status is 0 only if the whole text went out in
        // one write.
        _exit(write(answer[1], text.data(), text.size()) == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    // If the parent kept its own write end open, the pipe would never report its end and the last
    // read loop would block.
    close(answer[1]);
    std::string text;
    const auto until = std::chrono::steady_clock::now() + deadline;
    int status = 0;
    bool ended = false;
    // Reading while waiting keeps a child with a long answer from blocking on a full pipe. Each
    // poll waits at most 20 ms, so the child's end and the deadline are both looked at often.
    while (!ended && std::chrono::steady_clock::now() < until) {
        pollfd p{answer[0], POLLIN, 0};
        if (poll(&p, 1, 20) > 0) {
            char buffer[4096];
            const ssize_t n = read(answer[0], buffer, sizeof buffer);
            if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
        }
        ended = waitpid(child, &status, WNOHANG) == child;
    }
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }
    char buffer[4096];
    // The child may write and end between the last read above and waitpid, so what is left in the
    // pipe is taken here.
    for (ssize_t n; ended && (n = read(answer[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(answer[0]);
    // A child aborted by an uncaught exception, as when memory runs out, did not exit normally and
    // counts as a failure like a late one.
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    const auto zero = text.find('\0');
    app::DesktopSettingsRead read;
    std::string error;
    if (zero == std::string::npos || !app::parseDesktopSettings(text.substr(0, zero), read.settings, error))
        return std::nullopt;
    read.warning = text.substr(zero + 1);
    return read;
}

struct Planted {
    const char* what;
    /// Puts something where the settings file is.
    std::function<void(const std::filesystem::path& file)> plant;
    const char* warning;
};

TEST(DesktopSettings, WhatIsNotASmallFileOfItsOwnIsNotReadAndTheWindowStartsAtItsDefaults) {
    // These settings are valid, so following the link or reading the huge file would show in the
    // result.
    const std::string sound = "platewise-desktop 1\nwindow 10 10 600 900\nmuted 1\n";
    const Planted cases[] = {
        {"a pipe no one writes to", [](const std::filesystem::path& file) { mkfifo(file.c_str(), 0600); },
         "not a regular file"},
        {"a link to an endless device",
         [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); },
         "it is a link"},
        {"a link to a sound settings file",
         [&](const std::filesystem::path& file) {
             writeFile(file.string() + ".elsewhere", sound);
             std::filesystem::create_symlink(file.string() + ".elsewhere", file);
         },
         "it is a link"},
        {"a sound file made huge by blank lines",
         [&](const std::filesystem::path& file) { writeFile(file, sound + std::string(70'000, '\n')); },
         "larger than 65536 bytes"},
        {"a directory", [](const std::filesystem::path& file) { std::filesystem::create_directory(file); },
         "not a regular file"},
    };
    for (const Planted& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        const auto file = app::desktopSettingsPath(dir.path());
        c.plant(file);
        // Opening a pipe with no writer can block and /dev/zero never ends, so the read is done in
        // the child.
        const auto read = readWithin(file, std::chrono::seconds(10));
        ASSERT_TRUE(read.has_value()) << "the read hung or ran out of memory";
        EXPECT_EQ(read->settings, DesktopSettings{});
        EXPECT_NE(read->warning.find(file.string()), std::string::npos) << read->warning;
        EXPECT_NE(read->warning.find(c.warning), std::string::npos) << read->warning;
    }
}

TEST(DesktopSettings, WhatIsPlantedWhereTheSettingsAreWrittenIsLeftAsItIs) {
    // As the store: a link, a pipe or a device under the name is neither followed nor replaced.
    const std::pair<const char*,
                    std::function<void(const std::filesystem::path&, const std::filesystem::path&)>>
        planted[] = {
            {"a link to another file",
             [](const std::filesystem::path& file, const std::filesystem::path& victim) {
                 std::filesystem::create_symlink(victim, file);
             }},
            {"a link to a device",
             [](const std::filesystem::path& file, const std::filesystem::path&) {
                 std::filesystem::create_symlink("/dev/null", file);
             }},
            {"a pipe", [](const std::filesystem::path& file,
                          const std::filesystem::path&) { mkfifo(file.c_str(), 0600); }},
        };
    for (const auto& [what, plant] : planted) {
        SCOPED_TRACE(what);
        testing_support::TempDir dir;
        const auto file = app::desktopSettingsPath(dir.path());
        const auto victim = dir.path() / "victim";
        writeFile(victim, "not the settings");
        // The name the temporary file once had, too.
        std::filesystem::create_symlink(victim, file.string() + ".tmp");
        plant(file, victim);
        // symlink_status looks at the link itself; status would follow it and give the type of its
        // target instead.
        const auto before = std::filesystem::symlink_status(file).type();
        DesktopSettings settings;
        settings.muted = true;
        std::string error;
        EXPECT_FALSE(app::writeDesktopSettings(file, settings, error));
        EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
        // The .tmp link and, in the first case, the planted one lead to victim, so a write through
        // either would show here.
        std::ifstream in(victim);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not the settings");
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
    }
}

}  // namespace
