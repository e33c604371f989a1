/*
 * Appends JSON text to a byte buffer that is kept larger than its content; m_Size counts the bytes
 * in use. Values and opening brackets call separate() before their own text, while brackets and
 * keys set m_NeedComma for whatever follows them. Strings go through a byte table that finds what
 * must be escaped, and whole numbers through a digit-pair table. The begin and end methods do not
 * compare brackets, so pairing them is the caller's duty.
 */
#include "app/json_writer.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace app {
namespace {

// What a byte of a string needs: nothing, an escape, or a look at the UTF-8 sequence it begins.
enum class Byte : unsigned char { Plain, Escape, Multi };

constexpr std::array<Byte, 256> k_ByteKinds = [] {
    std::array<Byte, 256> kinds{};
    for (int c = 0; c < 256; ++c)
        kinds[c] = c < 0x20 || c == '"' || c == '\\' ? Byte::Escape : c >= 0x80 ? Byte::Multi : Byte::Plain;
    return kinds;
}();

constexpr char k_Hex[] = "0123456789abcdef";

// The numbers 00 to 99 as two characters each, so that one division by 100 yields two digits: 42
// is at places 84 and 85.
constexpr std::array<char, 200> k_DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

/// The length of the well-formed UTF-8 sequence at the start of `s` (of `size` bytes, the first
/// at least 0x80), or 0 when it is not one: no overlong forms, no surrogates, nothing past U+10FFFF.
std::size_t utf8SequenceLength(const unsigned char* s, std::size_t size) {
    const unsigned char c = s[0];
    const auto continuation = [&](std::size_t i) { return i < size && (s[i] & 0xC0) == 0x80; };
    // The lead bytes 0xC0 and 0xC1 could only begin overlong forms, so the range starts at 0xC2.
    if (c >= 0xC2 && c <= 0xDF) return continuation(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (size < 2) return 0;
        // The second byte's range is narrower after two lead bytes: after 0xE0 anything below 0xA0
        // would be overlong, and after 0xED anything above 0x9F would be a surrogate.
        const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = c == 0xED ? 0x9F : 0xBF;
        return s[1] >= low && s[1] <= high && continuation(2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (size < 2) return 0;
        const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
        return s[1] >= low && s[1] <= high && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

/// Writes `magnitude` in decimal ending just before `end`; gives where it starts.
char* writeDigits(std::uint64_t magnitude, char* end) {
    // Works from the right, two digits a turn: 12345 gives 45, then 23, and the 1 is left for the
    // last step. Zero skips the loop and still gets its one digit.
    while (magnitude >= 100) {
        const auto pair = static_cast<std::size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        *--end = k_DigitPairs[pair + 1];
        *--end = k_DigitPairs[pair];
    }
    if (magnitude >= 10) {
        const auto pair = static_cast<std::size_t>(magnitude) * 2;
        *--end = k_DigitPairs[pair + 1];
        *--end = k_DigitPairs[pair];
    } else {
        *--end = static_cast<char>('0' + magnitude);
    }
    return end;
}

// Below this, a whole float's shortest form is its plain digits: its exponent form is never shorter.
constexpr float k_PlainWholeLimit = 100000.0f;

}  // namespace

void JsonWriter::grow(std::size_t count) {
    // At least doubles, so that many small appends cause few resizes; the 4096 spare bytes serve a
    // buffer that is still empty, where doubling gives nothing.
    m_Buffer.resize(std::max(m_Buffer.size() * 2, m_Size + count + 4096));
}

void JsonWriter::append(const char* bytes, std::size_t count) {
    std::memcpy(reserve(count), bytes, count);
    m_Size += count;
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    put('{');
    m_NeedComma = false;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    put('}');
    // Set here because an empty object leaves the flag as beginObject() cleared it, and the next
    // member would then lack its comma.
    m_NeedComma = true;
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    put('[');
    m_NeedComma = false;
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    put(']');
    m_NeedComma = true;
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    // A key is written as a string value, so it gets its comma and its escapes the same way;
    // clearing the flag afterwards keeps a comma from landing between the colon and the value.
    value(name);
    put(':');
    m_NeedComma = false;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    put('"');
    appendEscaped(text);
    put('"');
    return *this;
}

void JsonWriter::appendEscaped(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t plainFrom = 0;
    std::size_t i = 0;
    while (i < size) {
        const Byte kind = k_ByteKinds[s[i]];
        if (kind == Byte::Plain) {
            ++i;
            continue;
        }
        if (kind == Byte::Multi) {
            const std::size_t length = utf8SequenceLength(s + i, size - i);
            if (length > 0) {
                i += length;
                continue;
            }
        }
        // Bytes that need no change are copied as one run, from plainFrom up to here. For a,
        // newline, b that is "a", then the escape, then "b" after the loop.
        append(text.data() + plainFrom, i - plainFrom);
        const unsigned char c = s[i];
        switch (c) {
            case '"':
                append("\\\"", 2);
                break;
            case '\\':
                append("\\\\", 2);
                break;
            case '\n':
                append("\\n", 2);
                break;
            case '\r':
                append("\\r", 2);
                break;
            case '\t':
                append("\\t", 2);
                break;
            default:
                if (c < 0x20) {
                    const char escaped[6] = {'\\', 'u', '0', '0', k_Hex[c >> 4], k_Hex[c & 0xF]};
                    append(escaped, sizeof escaped);
                } else {
                    // Only a byte that begins no well-formed sequence gets here. It alone is
                    // replaced, and reading resumes at the very next byte.
                    append("\\ufffd", 6);
                }
        }
        plainFrom = ++i;
    }
    append(text.data() + plainFrom, size - plainFrom);
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    if (flag) {
        append("true", 4);
    } else {
        append("false", 5);
    }
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    separate();
    char digits[24];
    char* const end = digits + sizeof digits;
    // Negating as unsigned also holds for the lowest 64-bit value, whose positive counterpart does
    // not fit the signed type.
    const std::uint64_t magnitude = number < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(number)
                                               : static_cast<std::uint64_t>(number);
    char* begin = writeDigits(magnitude, end);
    if (number < 0) *--begin = '-';
    append(begin, static_cast<std::size_t>(end - begin));
    return *this;
}

JsonWriter& JsonWriter::value(float number) {
    // Comes before separate(), since null() separates for itself.
    if (!std::isfinite(number)) return null();
    separate();
    // Nearly every float of a trace is a whole number of canvas units: print those as integers,
    // which is what the shortest form is for them. Zero keeps its sign ("-0").
    if (number != 0.0f && std::fabs(number) < k_PlainWholeLimit) {
        // The limit above keeps this conversion within range; a fraction such as 2.5 becomes 2,
        // fails the comparison and goes on to to_chars.
        const auto whole = static_cast<std::int32_t>(number);
        if (static_cast<float>(whole) == number) {
            char digits[16];
            char* const end = digits + sizeof digits;
            char* begin = writeDigits(static_cast<std::uint64_t>(whole < 0 ? -whole : whole), end);
            if (whole < 0) *--begin = '-';
            append(begin, static_cast<std::size_t>(end - begin));
            return *this;
        }
    }
    char* out = reserve(32);
    const auto result = std::to_chars(out, out + 32, number);
    m_Size += static_cast<std::size_t>(result.ptr - out);
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    append("null", 4);
    return *this;
}

void JsonWriter::clear() {
    // The buffer keeps its size, so the next line reuses the memory.
    m_Size = 0;
    m_NeedComma = false;
}

}  // namespace app
