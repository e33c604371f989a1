/*
 * Parses JSON by recursive descent into a tree of Json values and answers typed questions about
 * it. `Json::parse` copies the text into a shared string, and each parsed value keeps a share of
 * it with its own begin and end, so `text` works after the parser and the caller's buffer are
 * gone. Bad text and questions that do not fit the value both end in a JsonError.
 */
#include "tests/support/json.h"

#include <charconv>
#include <cmath>

#include "platform/strings/utf8_decode.h"

namespace testing_support {

// Holds one cursor, `m_At`, that all the parse methods move. Each is called with the cursor at its
// value, and leaves it just past the last character it used. Errors leave by exception, so no
// method has to hand back a failure.
class JsonParser {
  public:
    explicit JsonParser(std::shared_ptr<const std::string> source)
        : m_Source(std::move(source)), m_Text(*m_Source) {}

    Json document() {
        Json value = parseValue();
        skipSpace();
        // Without this check "1 2" would pass as 1; it fails at byte 2 instead.
        if (m_At != m_Text.size()) fail("text after the value");
        return value;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw JsonError("JSON: " + what + " at byte " + std::to_string(m_At));
    }

    void skipSpace() {
        while (m_At < m_Text.size() &&
               (m_Text[m_At] == ' ' || m_Text[m_At] == '\t' || m_Text[m_At] == '\n' || m_Text[m_At] == '\r'))
            ++m_At;
    }

    // Gives '\0' at the end of the text, which no caller accepts as a token, so text cut short
    // ends in an error and not in a read past the end.
    char peek() const { return m_At < m_Text.size() ? m_Text[m_At] : '\0'; }

    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++m_At;
    }

    void literal(std::string_view word) {
        // `compare` stops at the end of the text, so a cut word such as "tru" is simply a
        // mismatch.
        if (m_Text.compare(m_At, word.size(), word) != 0) fail("unknown word");
        m_At += word.size();
    }

    Json parseValue() {
        skipSpace();
        Json value;
        value.m_Source = m_Source;
        // Taken after the white space is skipped, so the value's text has none around it: in " [1,
        // 2] " the array runs from 1 to 7.
        value.m_Begin = m_At;
        switch (peek()) {
            case '{':
                parseObject(value);
                break;
            case '[':
                parseArray(value);
                break;
            case '"':
                value.m_Kind = Json::Kind::String;
                value.m_String = parseString();
                break;
            case 't':
                literal("true");
                value.m_Kind = Json::Kind::Bool;
                value.m_Bool = true;
                break;
            case 'f':
                literal("false");
                value.m_Kind = Json::Kind::Bool;
                break;
            // Only the word has to be consumed, since a new Json already has the kind Null.
            case 'n':
                literal("null");
                break;
            // Anything else is tried as a number, so a stray character or an empty text is
            // reported by `parseNumber` as "not a value".
            default:
                value.m_Kind = Json::Kind::Number;
                value.m_Number = parseNumber();
        }
        value.m_End = m_At;
        return value;
    }

    void parseObject(Json& value) {
        value.m_Kind = Json::Kind::Object;
        expect('{');
        skipSpace();
        if (peek() == '}') {
            ++m_At;
            return;
        }
        for (;;) {
            skipSpace();
            // Checked after a comma as well, so {"a":1,} is refused.
            if (peek() != '"') fail("expected a key");
            std::string key = parseString();
            skipSpace();
            expect(':');
            // Members keep the order of the text, and a repeated key is kept too; lookup by key
            // then finds the first.
            value.m_Members.emplace_back(std::move(key), parseValue());
            skipSpace();
            if (peek() == ',') {
                ++m_At;
                continue;
            }
            expect('}');
            return;
        }
    }

    void parseArray(Json& value) {
        value.m_Kind = Json::Kind::Array;
        expect('[');
        skipSpace();
        if (peek() == ']') {
            ++m_At;
            return;
        }
        for (;;) {
            // After a trailing comma, as in [1,], this call meets the bracket and fails.
            value.m_Items.push_back(parseValue());
            skipSpace();
            if (peek() == ',') {
                ++m_At;
                continue;
            }
            expect(']');
            return;
        }
    }

    // Collects the longest run of characters a number may contain, then requires `from_chars` to
    // use all of it. For "1-2" the run is three characters but the conversion stops after the
    // first, so it fails. A number too large for a double fails as well.
    double parseNumber() {
        const std::size_t start = m_At;
        while (m_At < m_Text.size() &&
               std::string_view("+-0123456789.eE").find(m_Text[m_At]) != std::string_view::npos)
            ++m_At;
        double number = 0;
        const auto [end, error] = std::from_chars(m_Text.data() + start, m_Text.data() + m_At, number);
        if (m_At == start || error != std::errc() || end != m_Text.data() + m_At) {
            // Moves back so that the error names the byte where the number starts.
            m_At = start;
            fail("not a value");
        }
        return number;
    }

    unsigned hex4() {
        if (m_At + 4 > m_Text.size()) fail("a \\u escape cut short");
        unsigned code = 0;
        const auto [end, error] = std::from_chars(m_Text.data() + m_At, m_Text.data() + m_At + 4, code, 16);
        // The end is compared too, because `from_chars` is content with fewer digits: "12G4" would
        // otherwise pass as 0x12.
        if (error != std::errc() || end != m_Text.data() + m_At + 4) fail("a bad \\u escape");
        m_At += 4;
        return code;
    }

    // Returns the string with its escapes decoded; other bytes from 0x20 up are copied as they
    // are, so UTF-8 text passes through unchanged.
    std::string parseString() {
        expect('"');
        std::string out;
        for (;;) {
            if (m_At >= m_Text.size()) fail("a string without its closing quote");
            const char c = m_Text[m_At++];
            if (c == '"') return out;
            // The cast matters where char is signed: the bytes of non-ASCII characters would be
            // negative there and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) fail("a control character in a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // At the end of the text this is '\0', which falls to the unknown escape below.
            const char e = peek();
            ++m_At;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    char32_t code = hex4();
                    if (code >= 0xD800 && code <= 0xDBFF && m_Text.compare(m_At, 2, "\\u") == 0) {
                        m_At += 2;
                        const unsigned low = hex4();
                        if (low < 0xDC00 || low > 0xDFFF) fail("a lone surrogate");
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    } else if (code >= 0xD800 && code <= 0xDFFF) {
                        fail("a lone surrogate");
                    }
                    platform::appendUtf8(out, code);
                    break;
                }
                default:
                    fail("an unknown escape");
            }
        }
    }

    // Must be declared before `m_Text`, which is a view into this string and is initialised from
    // it.
    std::shared_ptr<const std::string> m_Source;
    std::string_view m_Text;
    std::size_t m_At = 0;
};

Json Json::parse(std::string_view text) {
    return JsonParser(std::make_shared<const std::string>(text)).document();
}

// Quotes at most the first 60 bytes of the value, to keep messages about large objects readable.
void Json::wrongKind(const char* asked) const {
    const std::string_view shown = text().substr(0, 60);
    throw JsonError(std::string("JSON: asked for ") + asked + " of " + std::string(shown));
}

bool Json::boolean() const {
    if (m_Kind != Kind::Bool) wrongKind("a bool");
    return m_Bool;
}

double Json::number() const {
    if (m_Kind != Kind::Number) wrongKind("a number");
    return m_Number;
}

int Json::integer() const {
    const double n = number();
    // The range is checked before the cast, which is undefined for a double that does not fit an
    // int. 1e2 passes as 100; 2.5 is refused.
    if (n != std::floor(n) || n < -2147483648.0 || n > 2147483647.0) wrongKind("an int");
    return static_cast<int>(n);
}

const std::string& Json::string() const {
    if (m_Kind != Kind::String) wrongKind("a string");
    return m_String;
}

std::size_t Json::size() const {
    if (m_Kind == Kind::Array) return m_Items.size();
    if (m_Kind == Kind::Object) return m_Members.size();
    wrongKind("the size");
}

const std::vector<Json>& Json::items() const {
    if (m_Kind != Kind::Array) wrongKind("the items");
    return m_Items;
}

const Json& Json::operator[](std::size_t index) const {
    // `items` has already thrown if this is not an array, so the direct access below is within
    // bounds.
    if (index >= items().size()) wrongKind(("item " + std::to_string(index)).c_str());
    return m_Items[index];
}

const std::vector<std::pair<std::string, Json>>& Json::members() const {
    if (m_Kind != Kind::Object) wrongKind("the members");
    return m_Members;
}

bool Json::has(std::string_view key) const {
    for (const auto& [name, value] : members())
        if (name == key) return true;
    return false;
}

// Searches from the front, so the cost grows with the number of members; a value that is not an
// object throws from `members`.
const Json& Json::operator[](std::string_view key) const {
    for (const auto& [name, value] : members())
        if (name == key) return value;
    wrongKind(("the key \"" + std::string(key) + "\"").c_str());
}

// The view points into the shared source, so it must not outlive the last Json that holds it.
std::string_view Json::text() const {
    if (!m_Source) return {};
    return std::string_view(*m_Source).substr(m_Begin, m_End - m_Begin);
}

// Compares the parsed values and not their text, so 1 and 1.0 are equal, as are strings that
// differ only in how they are escaped.
bool operator==(const Json& a, const Json& b) {
    if (a.m_Kind != b.m_Kind) return false;
    switch (a.m_Kind) {
        case Json::Kind::Null:
            return true;
        case Json::Kind::Bool:
            return a.m_Bool == b.m_Bool;
        case Json::Kind::Number:
            return a.m_Number == b.m_Number;
        case Json::Kind::String:
            return a.m_String == b.m_String;
        case Json::Kind::Array:
            return a.m_Items == b.m_Items;
        case Json::Kind::Object:
            // The loop looks only at the keys of `a`, so the sizes must match first; otherwise
            // {"a":1} would equal {"a":1,"b":2}.
            if (a.m_Members.size() != b.m_Members.size()) return false;
            for (const auto& [key, value] : a.m_Members)
                if (!b.has(key) || !(b[key] == value)) return false;
            return true;
    }
    return false;
}

// Throws if `item` is not valid JSON or `array` is not an array; an empty array gives false.
bool containsItem(const Json& array, std::string_view item) {
    const Json wanted = Json::parse(item);
    for (const Json& element : array.items())
        if (element == wanted) return true;
    return false;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Json.
void PrintTo(const Json& value, std::ostream* os) {
    *os << value.text();
}

}  // namespace testing_support
