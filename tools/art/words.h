#pragma once

#include <string>
#include <string_view>

namespace art {

/// The words a lettered picture carries, in Japanese and in English.
struct Words {
    std::string_view japanese;
    std::string_view english;
    std::string_view pick(bool inEnglish) const { return inEnglish ? english : japanese; }
};

/// The words of the picture whose Japanese name is `baseName` ("img21_2", "img27_0", "img17", …);
/// empty words for a picture without lettering.
Words wordsFor(std::string_view baseName);

}  // namespace art
