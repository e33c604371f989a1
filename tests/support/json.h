#pragma once
// A small JSON reader for the tests: a trace line becomes a tree whose values can be asked by key
// and index, and each value still knows the text it was read from (the regression digests hash
// that text, so a part's digest is the digest of the part as the trace wrote it).
#include <cstddef>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

/// Raised for text that is not JSON, and for a question a value cannot answer (a missing key, an
/// index past the end, a string asked for its number); the message says where.
class JsonError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class Json {
  public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    /// Reads one JSON value that takes the whole of `text` (white space around it allowed).
    static Json parse(std::string_view text);

    Kind kind() const { return m_Kind; }
    bool isNull() const { return m_Kind == Kind::Null; }

    bool boolean() const;
    double number() const;
    /// The number, which must be a whole number that fits an int.
    int integer() const;
    const std::string& string() const;

    /// Elements of an array, members of an object.
    std::size_t size() const;
    const Json& operator[](std::size_t index) const;
    const Json& operator[](int index) const { return (*this)[static_cast<std::size_t>(index)]; }
    const std::vector<Json>& items() const;
    bool has(std::string_view key) const;
    const Json& operator[](std::string_view key) const;
    const Json& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    const std::vector<std::pair<std::string, Json>>& members() const;

    /// The value's JSON text exactly as it stood in the parsed text.
    std::string_view text() const;

    /// Same kind and value; objects compare by key, whatever their order.
    friend bool operator==(const Json& a, const Json& b);

  private:
    friend class JsonParser;
    Json() = default;
    [[noreturn]] void wrongKind(const char* asked) const;

    Kind m_Kind = Kind::Null;
    bool m_Bool = false;
    double m_Number = 0;
    std::string m_String;
    std::vector<Json> m_Items;
    std::vector<std::pair<std::string, Json>> m_Members;
    std::shared_ptr<const std::string> m_Source;
    std::size_t m_Begin = 0;
    std::size_t m_End = 0;
};

/// Whether `array` holds an element equal to the JSON `item`, e.g. `R"(["img6",388,852])"`.
bool containsItem(const Json& array, std::string_view item);

/// Shows a value in test messages as its JSON text.
void PrintTo(const Json& value, std::ostream* os);

}  // namespace testing_support
