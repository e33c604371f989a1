// The page texts: their layout in the arrays, the pages quoted as they must read, and lines that
// fit the text plate without wrapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/story.h"

namespace {

/// The lines of page `page`, read as the drawing reads them.
template <typename Get>
std::vector<std::string> pageLines(Get get, int page) {
    std::vector<std::string> lines;
    for (int line = 0; line < Story::k_LinesPerPage; ++line)
        lines.push_back(get(Story::k_EntriesPerPage * page + line));
    return lines;
}

std::size_t codePoints(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        n += (c & 0xC0) != 0x80;
    return n;
}

const Story& story() {
    static const Story s;
    return s;
}

TEST(StoryTest, ArraysHoldWholePagesWithTheLastPageCut) {
    EXPECT_EQ(story().lesson.size(), 539u);
    EXPECT_EQ(story().lessonE.size(), 539u);
    EXPECT_EQ(story().demo.size(), 234u);
    EXPECT_EQ(story().demoE.size(), 234u);
    struct Texts {
        const char* name;
        const std::string* entries;
        int count;
    };
    const Texts all[] = {{"lesson", story().lesson.data(), 539},
                         {"lessonE", story().lessonE.data(), 539},
                         {"demo", story().demo.data(), 234},
                         {"demoE", story().demoE.data(), 234}};
    for (const Texts& t : all) {
        for (int i = 0; i < t.count; ++i) {
            // Every line has a text (an empty line is one space); the fifth entry of a page is blank.
            if (i % 5 == 4) {
                EXPECT_EQ(t.entries[i], "") << t.name << " " << i;
            } else {
                EXPECT_FALSE(t.entries[i].empty()) << t.name << " " << i;
            }
        }
    }
}

TEST(StoryTest, TheQuotedPagesReadAsWritten) {
    const auto lessonE = [](int i) { return story().getLesson(i, true); };
    const auto demoE = [](int i) { return story().getDemo(i, true); };
    EXPECT_EQ(pageLines(lessonE, 5),
              (std::vector<std::string>{"... oops, let's continue.", " ", "At first, please touch any",
                                        "sushi you like."}));
    EXPECT_EQ(pageLines(demoE, 2),
              (std::vector<std::string>{"If you need my navigation agian, ",
                                        "please go to 'Lesson' from the title ", "and switch on the ",
                                        "'View guide during playing Endless'. "}));
}

TEST(StoryTest, TheLanguageFlagPicksTheArray) {
    EXPECT_EQ(story().getLesson(0, false), story().lesson[0]);
    EXPECT_EQ(story().getLesson(538, true), story().lessonE[538]);
    EXPECT_EQ(story().getDemo(233, false), story().demo[233]);
    EXPECT_NE(story().getDemo(0, false), story().getDemo(0, true));
}

TEST(StoryTest, AnEntryOutsideTheArraysIsEmpty) {
    for (int i : {-1, 539, 100000})
        EXPECT_EQ(story().getLesson(i, true), "") << i;
    for (int i : {-5, 234})
        EXPECT_EQ(story().getDemo(i, false), "") << i;
}

TEST(StoryTest, EveryLineFitsThePlate) {
    // The plate holds about 38 Latin letters or 18 Japanese characters at the page's text size.
    struct Limit {
        const std::string* entries;
        int count;
        std::size_t longest;
    };
    const Limit limits[] = {{story().lesson.data(), 539, 18},
                            {story().lessonE.data(), 539, 38},
                            {story().demo.data(), 234, 18},
                            {story().demoE.data(), 234, 38}};
    for (const Limit& l : limits) {
        for (int i = 0; i < l.count; ++i)
            EXPECT_LE(codePoints(l.entries[i]), l.longest) << l.entries[i];
    }
}

}  // namespace
