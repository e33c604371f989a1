#pragma once

#include <array>
#include <string>

/// The page texts of the five lessons and of the guide of a first Endless game, in Japanese and
/// English.
///
/// A page is five consecutive entries: four lines, top to bottom, and a blank fifth entry that is
/// never drawn. An empty line is " ". The last page of each array keeps only its four lines.
class Story {
  public:
    static constexpr int k_EntriesPerPage = 5;
    static constexpr int k_LinesPerPage = 4;
    static constexpr int k_LessonPages = 108;
    static constexpr int k_DemoPages = 47;
    static constexpr int k_LessonEntries = k_EntriesPerPage * (k_LessonPages - 1) + k_LinesPerPage;
    static constexpr int k_DemoEntries = k_EntriesPerPage * (k_DemoPages - 1) + k_LinesPerPage;

    Story();

    /// Entry `i` of the lesson texts; an entry outside the array is an empty text.
    const std::string& getLesson(int i, bool eng) const;
    /// Entry `i` of the guide's texts; an entry outside the array is an empty text.
    const std::string& getDemo(int i, bool eng) const;

    std::array<std::string, k_LessonEntries> lesson;
    std::array<std::string, k_LessonEntries> lessonE;
    std::array<std::string, k_DemoEntries> demo;
    std::array<std::string, k_DemoEntries> demoE;
};
