// Names on the board: letters and digits of every script, a few marks, at most 16 characters.
#include "server/entry_name.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryName, TakesLettersOfAnyScriptAndRefusesMarkupControlsAndLength) {
    // Sixteen characters of three UTF-8 bytes each, 48 bytes in all: accepting this name shows
    // that the limit counts characters, not bytes.
    std::string sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen += "寿";
    for (const std::string& name :
         {std::string("すし職人"), std::string("Иван-2"), std::string("محمد"), std::string("Ζωή_1.0"),
          std::string("김 민준"), std::string("हिन्दी"), sixteen})
        EXPECT_EQ(server::nameProblem(name), "") << name;
    // Each reason is only a fragment to be found in the full message. "a\xc3" ends in the middle
    // of a two-byte sequence, while the emoji and U+202E are valid UTF-8 and must be refused for
    // what they are.
    const struct {
        std::string name;
        const char* reason;
    } refused[] = {
        {sixteen + "寿", "longer than 16"},
        {"<i>x</i>", "letters, digits"},
        {"a\tb", "letters, digits"},
        {"sushi\xf0\x9f\x8d\xa3", "letters, digits"},
        {"a\xc3", "not UTF-8"},
        {"", "empty"},
        {"  ", "only spaces"},
        {"x\u202e", "letters, digits"},
    };
    for (const auto& r : refused)
        EXPECT_NE(server::nameProblem(r.name).find(r.reason), std::string::npos)
            << r.name << ": " << server::nameProblem(r.name);
}

}  // namespace
