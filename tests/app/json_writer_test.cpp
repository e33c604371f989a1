/*
 * Checks the text that the trace's JSON writer produces, from commas and nesting to integers,
 * floats and strings. The small helpers write one value with a fresh writer, so nothing carries
 * over between cases, and floats are held against the standard library's shortest form. The last
 * test keeps one writer instead, because what it remembers from earlier texts is the point there.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "app/trace/json_writer.h"

namespace {

std::string stringJson(std::string_view text) {
    app::JsonWriter json;
    json.value(text);
    return std::string(json.text());
}

std::string floatJson(float number) {
    app::JsonWriter json;
    json.value(number);
    return std::string(json.text());
}

// to_chars writes no terminating zero, so the string ends at the pointer it returns.
std::string shortestForm(float number) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

struct EscapeCase {
    const char* what;
    std::string text;
    std::string json;
};

}  // namespace

TEST(JsonWriter, PlacesCommasBetweenValuesAndMembersAtEveryDepth) {
    app::JsonWriter json;
    // The calls give no commas: the writer must add one after a closed array or object as well as
    // after a plain value, and none before the first entry.
    json.beginObject().key("a").value(1).key("b").beginArray().beginArray().endArray().value(true).null();
    json.beginArray().value("x").value(-2).endArray().endArray().key("c").beginObject().endObject();
    json.endObject();
    EXPECT_EQ(json.text(), R"({"a":1,"b":[[],true,null,["x",-2]],"c":{}})");

    // A cleared writer starts a fresh line with the room it had.
    json.clear();
    // The first value after clear() must get no comma, though the line before it had several.
    // endLine() adds the newline.
    json.beginArray().value(std::int64_t{0}).endArray();
    json.endLine();
    EXPECT_EQ(json.text(), "[0]\n");
}

TEST(JsonWriter, IntegersAreTheirDecimalDigits) {
    // The smallest value has no positive counterpart in 64 bits, so negating it before taking the
    // digits would overflow. 99 and 100 stand on either side of a change in length.
    for (const std::int64_t n :
         {std::int64_t{0}, std::int64_t{7}, std::int64_t{-7}, std::int64_t{10}, std::int64_t{99},
          std::int64_t{100}, std::int64_t{-12345}, std::int64_t{4294967295},
          std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        app::JsonWriter json;
        json.value(n);
        EXPECT_EQ(json.text(), std::to_string(n));
    }
}

// The trace's floats must read as they always did: the shortest form that gives the float back.
TEST(JsonWriter, FloatsAreTheirShortestFormWholeNumbersIncluded) {
    // The range passes 100000, whose shortest form is "1e+05" with 5 characters, while 99999 and
    // 120000 stay plain digits. ASSERT stops at the first mismatch instead of reporting thousands.
    for (int n = -120000; n <= 120000; ++n) {
        const auto f = static_cast<float>(n);
        ASSERT_EQ(floatJson(f), shortestForm(f)) << n;
    }
    // These take in negative zero, which keeps its sign as "-0", the smallest float above zero and
    // the largest one.
    for (const float f : {0.5f, -0.25f, 0.1f, 1.0f / 3.0f, 123.456f, 99999.5f, 1e5f, 1e6f, 1e7f, 16777216.0f,
                          3e9f, -3e9f, 1e-45f, std::numeric_limits<float>::max(), -0.0f, 0.0f}) {
        EXPECT_EQ(floatJson(f), shortestForm(f)) << f;
    }
    // JSON has no form for NaN or infinity, so both become null.
    EXPECT_EQ(floatJson(std::nanf("")), "null");
    EXPECT_EQ(floatJson(std::numeric_limits<float>::infinity()), "null");
}

TEST(JsonWriter, StringsComeOutAsValidUtf8WithEveryStrayByteReplaced) {
    const EscapeCase cases[] = {
        {"plain", "store.txt", R"("store.txt")"},
        {"quotes and backslashes", "a\"b\\c", R"("a\"b\\c")"},
        {"named controls", "\n\r\t", R"("\n\r\t")"},
        {"other controls", std::string("\x01\x1f", 2) + std::string(1, '\0'), R"("\u0001\u001f\u0000")"},
        {"Japanese passes", "すし", "\"すし\""},
        {"four-byte sequence passes", "\xF0\x9F\x8D\xA3", "\"\xF0\x9F\x8D\xA3\""},
        {"Latin-1 byte", "caf\xE9.txt", R"("caf\ufffd.txt")"},
        {"lone continuation", "a\x80z", R"("a\ufffdz")"},
        {"sequence cut at the end", "a\xE3\x81", R"("a\ufffd\ufffd")"},
        {"overlong slash", "\xC0\xAF", R"("\ufffd\ufffd")"},
        {"surrogate", "\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
        {"byte that never begins one", "\xFF", R"("\ufffd")"},
    };
    for (const EscapeCase& c : cases)
        EXPECT_EQ(stringJson(c.text), c.json) << c.what;
}

// A writer remembers the texts it escaped: a text that changed in place since must not come out as
// it was.
TEST(JsonWriter, ATextChangedInPlaceIsWrittenAsItIsNow) {
    app::JsonWriter json;
    std::string text = "Eat \"50\" Shrimps\tすし\xFF";
    // The second pass writes a text the writer has already escaped, and must give the same result.
    for (int frame = 0; frame < 2; ++frame) {
        json.clear();
        json.value(text);
        EXPECT_EQ(json.text(), "\"Eat \\\"50\\\" Shrimps\\tすし\\ufffd\"") << frame;
    }
    // Index 4 is the first quote, which needed an escape, and the last byte was invalid. Address
    // and length stay the same, so those two alone cannot show that the text has changed.
    text[4] = 'X';
    text.back() = '!';
    json.clear();
    json.value(text);
    EXPECT_EQ(json.text(), "\"Eat X50\\\" Shrimps\\tすし!\"");
    // The copy has equal contents at another address.
    const std::string copy = text;
    json.clear();
    json.value(copy);
    EXPECT_EQ(json.text(), "\"Eat X50\\\" Shrimps\\tすし!\"");
}
