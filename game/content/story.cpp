/*
 * Copies the pages of the lessons and of the guide into flat arrays of lines, one array for each
 * language, and serves single lines from them by entry number. The constructor lays the five
 * lessons end to end in the lesson arrays and the guide alone in the demo arrays. The getters then
 * only check the range and return a reference into these arrays, so a text stays valid as long as
 * its Story does.
 */
#include "game/content/story.h"

#include "game/content/story_pages.h"

namespace {

/// Lays `pages` out from page `firstPage` on, four lines and a blank entry a page, stopping at
/// the end of the arrays (the last page has no blank entry).
template <std::size_t Entries, std::size_t Pages>
void layOut(const std::array<StoryPage, Pages>& pages, int firstPage, std::array<std::string, Entries>& ja,
            std::array<std::string, Entries>& en) {
    for (std::size_t p = 0; p < Pages; ++p) {
        // The guide's page 46 starts at 5 x 46 = 230 and fills 230 ... 233, the last entries of
        // its arrays. There is no range check here: the pages laid out must fit the arrays.
        const std::size_t base = static_cast<std::size_t>(Story::k_EntriesPerPage) * (firstPage + p);
        // Only four entries are written; the fifth keeps the empty string it was constructed with.
        for (std::size_t line = 0; line < Story::k_LinesPerPage; ++line) {
            ja[base + line] = pages[p].ja[line];
            en[base + line] = pages[p].en[line];
        }
    }
}

// Lives as long as the program, so that entryOf() can return a reference to it.
const std::string k_NoText;

// The array's length is taken from its type, so the same check serves the lesson and the guide
// arrays.
template <std::size_t Entries>
const std::string& entryOf(const std::array<std::string, Entries>& texts, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Entries) return k_NoText;
    return texts[static_cast<std::size_t>(i)];
}

}  // namespace

// The lessons start at pages 0, 15, 38, 47 and 79, and the last one ends at page 107, which makes
// the 108 pages of Story::k_LessonPages. A page added to one lesson moves all later lessons and
// needs that constant raised as well.
Story::Story() {
    using namespace story_pages;
    int page = 0;
    layOut(k_HowToPlay, page, lesson, lessonE);
    page += static_cast<int>(k_HowToPlay.size());
    layOut(k_Combo1, page, lesson, lessonE);
    page += static_cast<int>(k_Combo1.size());
    layOut(k_Combo2, page, lesson, lessonE);
    page += static_cast<int>(k_Combo2.size());
    layOut(k_GameModes, page, lesson, lessonE);
    page += static_cast<int>(k_GameModes.size());
    layOut(k_TypesOfSushi, page, lesson, lessonE);
    // The guide has arrays of its own, so its pages count from 0 again.
    layOut(k_Demo, 0, demo, demoE);
}

const std::string& Story::getLesson(int i, bool eng) const {
    return entryOf(eng ? lessonE : lesson, i);
}

const std::string& Story::getDemo(int i, bool eng) const {
    return entryOf(eng ? demoE : demo, i);
}
