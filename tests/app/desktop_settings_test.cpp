#include "app/desktop_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

namespace {

using app::DesktopSettings;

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
    std::string error;
    ASSERT_TRUE(app::writeDesktopSettings(file, settings, error)) << error;
    const auto read = app::readDesktopSettings(file);
    EXPECT_EQ(read.warning, "");
    EXPECT_EQ(read.settings, settings);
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
    EXPECT_EQ(read.settings, DesktopSettings{});
    EXPECT_NE(read.warning.find(file.string()), std::string::npos) << read.warning;
    EXPECT_NE(read.warning.find(GetParam().error), std::string::npos) << read.warning;
}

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
        Damage{std::string("platewise-desktop 1\nwindow \0\x01\x02 5\n", 33), "line 2"}));

TEST(DesktopSettings, AFileThatCannotBeWrittenIsReportedAndTheOldOneKept) {
    testing_support::TempDir dir;
    const auto file = app::desktopSettingsPath(dir.path());
    writeFile(file, "platewise-desktop 1\nmuted 1\n");
    // A directory where the temporary file would go.
    std::filesystem::create_directory(file.string() + ".tmp");
    std::string error;
    EXPECT_FALSE(app::writeDesktopSettings(file, DesktopSettings{}, error));
    EXPECT_NE(error.find("desktop.txt"), std::string::npos) << error;
    EXPECT_TRUE(app::readDesktopSettings(file).settings.muted);
}

}  // namespace
