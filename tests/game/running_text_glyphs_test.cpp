// Every string the game writes into its text slots, in both languages, set in the font the text
// layer chooses: a character the font lacks would show as an empty box to the player.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/text/font_choice.h"
#include "platform/text/glyph_coverage.h"
#include "tests/game/hosted_game.h"

namespace {

using testing_support::FakePlatform;
using testing_support::HostedGame;

/// One way of reaching strings: sets the game up and draws what the screen shows then.
struct TextSource {
    const char* what;
    std::function<void(Game&)> draw;
};

/// The strings written while each source draws, in Japanese and in English.
std::vector<std::string> everyRunningText(const std::vector<TextSource>& sources) {
    std::vector<std::string> written;
    for (const bool english : {false, true}) {
        for (const TextSource& source : sources) {
            HostedGame host;
            host.step();
            host.layBoard({"......", "......", "......", "......", "......", "......", "012012"});
            host.game.eng = english;
            const auto& texts = host.journal().texts;
            const std::size_t before = texts.size();
            source.draw(host.game);
            for (std::size_t k = before; k < texts.size(); ++k)
                written.push_back(texts[k].text);
        }
    }
    return written;
}

/// Every screen as it stands, and the playing screen with each of its texts: the demo label, the
/// banner of each mission, and every page of the lessons and of the guide.
std::vector<TextSource> everyTextSource() {
    std::vector<TextSource> sources;
    for (const int screen : {Game::TITLE, Game::STORY, Game::SELECT_PUZZLE, Game::SELECT_LESSON,
                             Game::SELECT_RECORD, Game::RECORD, Game::NORMA}) {
        sources.push_back({"a screen", [screen](Game& g) {
                               g.normaClear.fill(1);  // the mission list shows every text
                               g.gameState = screen;
                               g.DrawGame();
                           }});
    }
    sources.push_back({"demo label", [](Game& g) {
                           g.playSwitch = 2;
                           g.DrawPlaying();
                       }});
    constexpr int k_Missions = static_cast<int>(std::tuple_size_v<decltype(Game::normaText)>);
    for (int mission = 0; mission < k_Missions; ++mission) {
        sources.push_back({"mission banner", [mission](Game& g) {
                               g.normaSelect = mission;
                               g.normaCount = 120;
                               g.DrawPlaying();
                           }});
    }
    // Pages shown over the playing screen: lessons 1 ... 5, then the guide of an Endless game.
    constexpr int k_LessonPages[] = {15, 23, 9, 32, 29};
    for (int lesson = 1; lesson <= 5; ++lesson) {
        for (int page = 0; page < k_LessonPages[lesson - 1]; ++page) {
            sources.push_back({"lesson page", [lesson, page](Game& g) {
                                   g.gameMode = Game::LESSON;
                                   g.lessonSelect = lesson;
                                   g.pageNum = page;
                                   g.playSwitch = 1;
                                   g.DrawPlaying();
                               }});
        }
    }
    constexpr int k_GuidePages = 47;
    for (int page = 0; page < k_GuidePages; ++page) {
        sources.push_back({"guide page", [page](Game& g) {
                               g.pageNum = page;
                               g.playSwitch = 1;
                               g.DrawPlaying();
                           }});
    }
    return sources;
}

TEST(RunningText, EveryStringTheGameWritesHasAllItsGlyphsInTheChosenFont) {
    const std::vector<TextSource> sources = everyTextSource();
    FakePlatform::MemoryLog log;
    const platform::FontChoice font = platform::chooseTextFont(log);
    EXPECT_EQ(font.family(), platform::k_PreferredTextFamily) << "the text font's package is missing";

    const std::vector<std::string> texts = everyRunningText(sources);
    // At the least the demo label and the thirty mission banners, in two languages.
    ASSERT_GE(texts.size(), 62u);
    for (const std::string& text : texts) {
        const std::u32string missing = platform::missingCharacters(font, text);
        EXPECT_TRUE(missing.empty()) << '"' << text << "\" lacks " << platform::describeCodePoints(missing);
    }
}

}  // namespace
