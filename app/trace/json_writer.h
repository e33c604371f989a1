#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// Builds one line of JSON, placing the commas itself. A trace writes about a thousand values a
/// frame, so every value is formatted straight into one buffer that keeps its room from line to
/// line: no allocation once the buffer has grown to a line's size.
///
/// Strings come out as valid UTF-8: `"`, `\` and control characters are escaped, well-formed
/// UTF-8 sequences pass unchanged, and every byte that is not part of one (a file name in another
/// encoding, a cut sequence) becomes U+FFFD, written `\ufffd`.
class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    /// A member's name: plain ASCII without quotes, backslashes or control characters (the names
    /// are the program's own literals), written without escaping.
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(bool flag);
    JsonWriter& value(int number) {
        // Most of a trace's numbers are single digits (the board's cells): those without a call.
        if (static_cast<unsigned>(number) < 10u) return digit(number);
        return value(static_cast<std::int64_t>(number));
    }
    JsonWriter& value(std::uint32_t number) { return value(static_cast<std::int64_t>(number)); }
    JsonWriter& value(std::int64_t number);
    /// A float printed in its shortest exact form (as std::to_chars prints it); not-a-number and
    /// infinities become null.
    JsonWriter& value(float number);
    JsonWriter& null();
    /// One value already written as JSON (by another writer), copied as it is.
    JsonWriter& raw(std::string_view json) {
        char* out = reserve(json.size() + 1);
        if (m_NeedComma) *out++ = ',';
        m_NeedComma = true;
        std::memcpy(out, json.data(), json.size());
        m_Size = static_cast<std::size_t>(out - m_Buffer.data()) + json.size();
        return *this;
    }

    /// Where an object's member begins (its key's opening quote) or an object ends (its closing
    /// brace), for a reader that takes the line apart by members without parsing it.
    struct Mark {
        /// 1 for the members of the outermost object, 2 for those of an object inside it, ...
        int depth = 0;
        std::size_t offset = 0;
        bool objectEnd = false;
    };
    /// Records the marks of every line from now on (off by default: it costs a little).
    void markMembers(bool on) { m_Marking = on; }
    /// The marks of the line so far, in order.
    const std::vector<Mark>& marks() const { return m_Marks; }

    /// The line so far; valid until the next call that writes.
    std::string_view text() const { return {m_Buffer.data(), m_Size}; }
    /// Ends the line with a newline, for writing it out whole.
    void endLine() { put('\n'); }
    void clear();

  private:
    // A value or a closed container has just been written: the next one needs a comma first.
    void separate() {
        if (m_NeedComma) put(',');
        m_NeedComma = true;
    }
    /// Room for `count` more bytes at `m_Size`.
    char* reserve(std::size_t count) {
        if (m_Size + count > m_Buffer.size()) grow(count);
        return m_Buffer.data() + m_Size;
    }
    void grow(std::size_t count);
    JsonWriter& digit(int d) {
        char* out = reserve(2);
        char* const begin = out;
        if (m_NeedComma) *out++ = ',';
        m_NeedComma = true;
        *out++ = static_cast<char>('0' + d);
        m_Size += static_cast<std::size_t>(out - begin);
        return *this;
    }
    void put(char c) {
        *reserve(1) = c;
        ++m_Size;
    }
    /// Writes `text` as a JSON string, after a comma when one is due.
    void quoted(std::string_view text);

    // Its size is the room; the line is the first `m_Size` bytes.
    /// Writes `text` escaped at `out` (with room for six bytes per byte); gives the end.
    char* escapedOnce(std::string_view text, char* out);

    // Texts at least this long are remembered with their escaped form, in a table of 2^bits.
    static constexpr std::size_t k_RememberedLength = 16;
    static constexpr int k_RememberedBits = 8;
    struct Remembered {
        std::string source;
        std::string escaped;
    };
    std::array<Remembered, std::size_t{1} << k_RememberedBits> m_Remembered;

    std::string m_Buffer;
    std::size_t m_Size = 0;
    bool m_NeedComma = false;
    bool m_Marking = false;
    int m_ObjectDepth = 0;
    std::vector<Mark> m_Marks;
};

}  // namespace app
