#pragma once

#include <array>

/// One page of text in both languages, four lines each, top to bottom.
struct StoryPage {
    const char* ja[4];
    const char* en[4];
};

namespace story_pages {

/// The guide's pages during a first Endless game.
extern const std::array<StoryPage, 47> k_Demo;
/// The lessons' pages, lesson by lesson.
extern const std::array<StoryPage, 15> k_HowToPlay;
extern const std::array<StoryPage, 23> k_Combo1;
extern const std::array<StoryPage, 9> k_Combo2;
extern const std::array<StoryPage, 32> k_GameModes;
extern const std::array<StoryPage, 29> k_TypesOfSushi;

}  // namespace story_pages
