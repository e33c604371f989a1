#include "app/trace/json_writer.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cstring>

#include "app/trace/float_text.h"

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
    if (c >= 0xC2 && c <= 0xDF) return continuation(1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (size < 2) return 0;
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

/// How many decimal digits `v` has.
unsigned digitCount(std::uint64_t v) {
    unsigned count = 1;
    for (;;) {
        if (v < 10) return count;
        if (v < 100) return count + 1;
        if (v < 1000) return count + 2;
        if (v < 10000) return count + 3;
        v /= 10000;
        count += 4;
    }
}

/// Writes `magnitude` in decimal at `out`; gives the end.
char* writeDigits(std::uint64_t magnitude, char* out) {
    if (magnitude < 10) {
        *out = static_cast<char>('0' + magnitude);
        return out + 1;
    }
    char* const end = out + digitCount(magnitude);
    char* p = end;
    while (magnitude >= 100) {
        const auto pair = static_cast<std::size_t>(magnitude % 100) * 2;
        magnitude /= 100;
        *--p = k_DigitPairs[pair + 1];
        *--p = k_DigitPairs[pair];
    }
    if (magnitude >= 10) {
        const auto pair = static_cast<std::size_t>(magnitude) * 2;
        *--p = k_DigitPairs[pair + 1];
        *--p = k_DigitPairs[pair];
    } else {
        *--p = static_cast<char>('0' + magnitude);
    }
    return end;
}

/// Writes `number` in decimal, with its sign, at `out`; gives the end.
char* writeInteger(std::int64_t number, char* out) {
    if (number < 0) {
        *out++ = '-';
        return writeDigits(std::uint64_t{0} - static_cast<std::uint64_t>(number), out);
    }
    return writeDigits(static_cast<std::uint64_t>(number), out);
}

/// Whether none of the 8 bytes of `word` needs a look: no control character, quote, backslash or
/// byte of a multi-byte sequence.
bool plainWord(std::uint64_t word) {
    constexpr std::uint64_t k_Ones = 0x0101010101010101ull;
    constexpr std::uint64_t k_Highs = 0x8080808080808080ull;
    const auto hasZeroByte = [](std::uint64_t w) { return (w - k_Ones) & ~w & k_Highs; };
    const std::uint64_t control = (word - k_Ones * 0x20) & ~word & k_Highs;
    const std::uint64_t quote = hasZeroByte(word ^ (k_Ones * '"'));
    const std::uint64_t backslash = hasZeroByte(word ^ (k_Ones * '\\'));
    return ((word & k_Highs) | control | quote | backslash) == 0;
}

// Below this, a whole float's shortest form is its plain digits: its exponent form is never shorter.
constexpr float k_PlainWholeLimit = 100000.0f;

/// Writes `text` as the inside of a JSON string at `out`, which has room for six bytes per byte;
/// gives the end.
char* writeEscaped(std::string_view text, char* out) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        // Most text is plain ASCII: pass it eight bytes at a time.
        while (i + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, s + i, 8);
            if (!plainWord(word)) break;
            std::memcpy(out, &word, 8);
            out += 8;
            i += 8;
        }
        if (i >= size) break;
        unsigned char lead = s[i];
        Byte kind = k_ByteKinds[lead];
        if (kind == Byte::Plain) {
            // A short run of plain bytes, such as the end of a string.
            do {
                *out++ = static_cast<char>(lead);
                if (++i == size) return out;
                lead = s[i];
                kind = k_ByteKinds[lead];
            } while (kind == Byte::Plain);
        }
        if (kind == Byte::Multi) {
            // The common three-byte sequences (Japanese among them), those whose second byte may be
            // any continuation byte, without the general check.
            if (lead >= 0xE1 && lead <= 0xEF && lead != 0xED && i + 3 <= size && (s[i + 1] & 0xC0) == 0x80 &&
                (s[i + 2] & 0xC0) == 0x80) {
                out[0] = static_cast<char>(lead);
                out[1] = static_cast<char>(s[i + 1]);
                out[2] = static_cast<char>(s[i + 2]);
                out += 3;
                i += 3;
                continue;
            }
            const std::size_t length = utf8SequenceLength(s + i, size - i);
            if (length > 0) {
                std::memcpy(out, s + i, length);
                out += length;
                i += length;
                continue;
            }
            // Not part of a well-formed sequence.
            std::memcpy(out, "\\ufffd", 6);
            out += 6;
            ++i;
            continue;
        }
        *out++ = '\\';
        switch (lead) {
            case '"':
                *out++ = '"';
                break;
            case '\\':
                *out++ = '\\';
                break;
            case '\n':
                *out++ = 'n';
                break;
            case '\r':
                *out++ = 'r';
                break;
            case '\t':
                *out++ = 't';
                break;
            default:
                *out++ = 'u';
                *out++ = '0';
                *out++ = '0';
                *out++ = k_Hex[lead >> 4];
                *out++ = k_Hex[lead & 0xF];
        }
        ++i;
    }
    return out;
}

}  // namespace

void JsonWriter::grow(std::size_t count) {
    m_Buffer.resize(std::max(m_Buffer.size() * 2, m_Size + count + 4096));
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    put('{');
    m_NeedComma = false;
    ++m_ObjectDepth;
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    if (m_Marking) m_Marks.push_back({m_ObjectDepth, m_Size, true});
    --m_ObjectDepth;
    put('}');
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
    // Names are the callers' own literals, plain ASCII that needs no escape: copied as they are.
    assert(std::all_of(name.begin(), name.end(),
                       [](char c) { return k_ByteKinds[static_cast<unsigned char>(c)] == Byte::Plain; }));
    char* out = reserve(name.size() + 4);
    char* const begin = out;
    if (m_NeedComma) *out++ = ',';
    if (m_Marking) m_Marks.push_back({m_ObjectDepth, m_Size + static_cast<std::size_t>(out - begin), false});
    *out++ = '"';
    std::memcpy(out, name.data(), name.size());
    out += name.size();
    *out++ = '"';
    *out++ = ':';
    m_Size += static_cast<std::size_t>(out - begin);
    m_NeedComma = false;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    quoted(text);
    return *this;
}

void JsonWriter::quoted(std::string_view text) {
    // A comma, the quotes, and each byte escaped at worst as six.
    char* out = reserve(text.size() * 6 + 4);
    char* const begin = out;
    if (m_NeedComma) *out++ = ',';
    m_NeedComma = true;
    *out++ = '"';
    out = escapedOnce(text, out);
    *out++ = '"';
    m_Size += static_cast<std::size_t>(out - begin);
}

char* JsonWriter::escapedOnce(std::string_view text, char* out) {
    if (text.size() < k_RememberedLength) return writeEscaped(text, out);
    // A trace writes the same texts every frame from the same places (the mission texts, say):
    // an equal text at the same address is copied from the last time instead of escaped again.
    // The bytes are compared, so a text that changed in place is escaped anew.
    const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(text.data()));
    Remembered& slot =
        m_Remembered[((address ^ text.size()) * 0x9E3779B97F4A7C15ull) >> (64 - k_RememberedBits)];
    if (slot.source.size() == text.size() && std::memcmp(slot.source.data(), text.data(), text.size()) == 0) {
        std::memcpy(out, slot.escaped.data(), slot.escaped.size());
        return out + slot.escaped.size();
    }
    char* const end = writeEscaped(text, out);
    slot.source.assign(text);
    slot.escaped.assign(out, end);
    return end;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    char* out = reserve(5);
    if (flag) {
        std::memcpy(out, "true", 4);
        m_Size += 4;
    } else {
        std::memcpy(out, "false", 5);
        m_Size += 5;
    }
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    // A comma, a sign and 19 digits.
    char* out = reserve(21);
    char* const begin = out;
    if (m_NeedComma) *out++ = ',';
    m_NeedComma = true;
    out = writeInteger(number, out);
    m_Size += static_cast<std::size_t>(out - begin);
    return *this;
}

JsonWriter& JsonWriter::value(float number) {
    if (!std::isfinite(number)) return null();
    // A comma and the longest shortest form ("-1.17549435e-38" and the like).
    char* out = reserve(40);
    char* const begin = out;
    if (m_NeedComma) *out++ = ',';
    m_NeedComma = true;
    // Nearly every float of a trace is a whole number of canvas units: print those as integers,
    // which is what the shortest form is for them. Zero keeps its sign ("-0").
    bool whole = false;
    if (number != 0.0f && std::fabs(number) < k_PlainWholeLimit) {
        const auto integer = static_cast<std::int32_t>(number);
        whole = static_cast<float>(integer) == number;
        if (whole) out = writeInteger(integer, out);
    }
    if (!whole) {
#if defined(__cpp_lib_to_chars)
        out = std::to_chars(out, out + 32, number).ptr;
#else
        // A standard library without float to_chars (the browser build's): the same text, made
        // more slowly.
        const std::string text = shortestFloatText(number);
        std::memcpy(out, text.data(), text.size());
        out += text.size();
#endif
    }
    m_Size += static_cast<std::size_t>(out - begin);
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    std::memcpy(reserve(4), "null", 4);
    m_Size += 4;
    return *this;
}

void JsonWriter::clear() {
    m_Size = 0;
    m_NeedComma = false;
    m_ObjectDepth = 0;
    m_Marks.clear();
}

}  // namespace app
