// Which address the browser is given for a page of the game, and which language the desktop
// reports from its preferred locales.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "platform/sdl/sdl_platform.h"
#include "platform/files/shipped_page.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::browserAddress;

// Checks how a page's name becomes an address for the browser and how a list of locales becomes a
// language. The fixture builds two directories, of which only the second holds a page, and address
// searches them in that order. The locale tests need no files: they pass hand-made SDL lists to
// languageOfLocales.
class BrowserAddressTest : public ::testing::Test {
  protected:
    testing_support::TempDir dir;
    // Both paths are built from dir, so dir has to stay declared before them: members are
    // initialised in order of declaration.
    std::filesystem::path empty = dir.path() / "empty";
    std::filesystem::path shipped = dir.path() / "shipped data";

    void SetUp() override {
        std::filesystem::create_directories(empty);
        std::filesystem::create_directories(shipped / "privacy");
        std::ofstream(shipped / "privacy" / "en.html") << "<p>page</p>";
    }
    std::optional<std::string> address(const std::string& given) {
        // The empty directory comes first, so a page is found only if the search goes on past a
        // directory that lacks it.
        return browserAddress(given, {empty, shipped});
    }
};

TEST_F(BrowserAddressTest, AddressesWithASchemeGoAsTheyAre) {
    for (const char* given :
         {"https://example.org/privacy?lang=en", "file:///nowhere/en.html", "mailto:a@b.c"})
        EXPECT_EQ(address(given), std::optional<std::string>(given));
}

TEST_F(BrowserAddressTest, AShippedPageIsFoundInTheFirstDirectoryHoldingItAndEncoded) {
    // The temporary directory may hold spaces too (TMPDIR is the user's); they are encoded the same.
    std::string expected = "file://";
    for (const char c : dir.path().string())
        expected += c == ' ' ? std::string("%20") : std::string(1, c);
    expected += "/shipped%20data/privacy/en.html";
    EXPECT_EQ(address("privacy/en.html"), expected);
    EXPECT_EQ(address((shipped / "privacy" / "en.html").string()), expected) << "an absolute path";
}

TEST_F(BrowserAddressTest, APageThatIsNotThereGivesNothing) {
    // "privacy" does exist under the second directory, but as a directory, which does not count as
    // a page.
    for (const char* given : {"privacy/ja.html", "", "privacy", "/nonexistent/en.html", "../en.html"})
        EXPECT_EQ(address(given), std::nullopt) << given;
}

struct LocaleCase {
    std::vector<const char*> languages;
    platform::Language expected;
};

// Names the case in test output instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << "locales";
    for (const char* language : c.languages)
        *os << " " << language;
    if (c.languages.empty()) *os << " none";
}

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleTest, TheFirstPreferredLocaleDecides) {
    std::vector<SDL_Locale> list;
    for (const char* language : GetParam().languages)
        list.push_back(SDL_Locale{language, nullptr});
    // SDL ends a locale list with an entry whose language is null; without it the reader would run
    // past the vector.
    list.push_back(SDL_Locale{nullptr, nullptr});
    EXPECT_EQ(platform::languageOfLocales(list.data()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleTest,
                         ::testing::Values(LocaleCase{{"ja"}, platform::Language::Japanese},
                                           LocaleCase{{"en", "ja"}, platform::Language::English},
                                           LocaleCase{{"fr", "ja"}, platform::Language::Other},
                                           LocaleCase{{}, platform::Language::Other}));

// A null pointer stands for no list at all, unlike the empty list above.
TEST(LocaleTest, NoListIsNoLanguage) {
    EXPECT_EQ(platform::languageOfLocales(nullptr), platform::Language::Other);
}

}  // namespace
