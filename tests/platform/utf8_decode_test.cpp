/*
 * Runs one table of byte strings through both UTF-8 functions: decodeUtf8 must give the code
 * points and validUtf8 the same text as well-formed bytes, so the two have to agree on where a bad
 * sequence ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/strings/utf8_decode.h"

namespace {

TEST(Utf8Decode, WellFormedAndMalformedSequences) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
        std::string valid;
    };
    // Every byte of a malformed sequence becomes its own U+FFFD, written EF BF BD: the surrogate's
    // three bytes give three. A lead byte cut short by a letter must not swallow it, so E5
    // followed by "a" keeps the "a".
    const Case cases[] = {
        {"ASCII", "Sushi 12:05", U"Sushi 12:05", "Sushi 12:05"},
        {"two to four bytes", "\xC3\xA9\xE5\xAF\xBF\xF0\x9F\x8D\xA3", U"\u00E9\u5BFF\U0001F363",
         "\xC3\xA9\xE5\xAF\xBF\xF0\x9F\x8D\xA3"},
        {"stray continuation byte", "a\x80z", U"a\uFFFDz", "a\xEF\xBF\xBDz"},
        {"cut short at the end", "a\xE5\xAF", U"a\uFFFD\uFFFD", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"cut short by the next character",
         "\xE5"
         "a",
         U"\uFFFDa",
         "\xEF\xBF\xBD"
         "a"},
        {"overlong", "\xC0\xAF", U"\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"invalid lead byte", "\xFF", U"\uFFFD", "\xEF\xBF\xBD"},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD",
         "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"empty", "", U"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::decodeUtf8(c.bytes), c.decoded) << c.name;
        EXPECT_EQ(platform::validUtf8(c.bytes), c.valid) << c.name;
    }
}

}  // namespace
