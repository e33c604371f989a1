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

TEST(RunningText, EveryStringTheGameWritesHasAllItsGlyphsInTheChosenFont) {
    std::vector<TextSource> sources = {
        {"demo label",
         [](Game& g) {
             g.playSwitch = 2;
             g.DrawPlaying();
         }},
    };
    constexpr int k_Missions = static_cast<int>(std::tuple_size_v<decltype(Game::normaText)>);
    for (int mission = 0; mission < k_Missions; ++mission) {
        sources.push_back({"mission banner", [mission](Game& g) {
                               g.normaSelect = mission;
                               g.normaCount = 120;
                               g.DrawPlaying();
                           }});
    }

    FakePlatform::MemoryLog log;
    const platform::FontChoice font = platform::chooseTextFont(log);
    EXPECT_EQ(font.family(), platform::k_PreferredTextFamily) << "the text font's package is missing";

    const std::vector<std::string> texts = everyRunningText(sources);
    ASSERT_GE(texts.size(), sources.size() * 2);
    for (const std::string& text : texts) {
        const std::u32string missing = platform::missingCharacters(font, text);
        EXPECT_TRUE(missing.empty()) << '"' << text << "\" lacks " << platform::describeCodePoints(missing);
    }
}

}  // namespace
