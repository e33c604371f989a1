#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// Builds one line of JSON, placing the commas itself.
class JsonWriter {
  public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    JsonWriter& key(std::string_view name);

    JsonWriter& value(std::string_view text);
    JsonWriter& value(const char* text) { return value(std::string_view(text)); }
    JsonWriter& value(bool flag);
    JsonWriter& value(int number) { return value(static_cast<std::int64_t>(number)); }
    JsonWriter& value(std::uint32_t number) { return value(static_cast<std::int64_t>(number)); }
    JsonWriter& value(std::int64_t number);
    /// A float printed in its shortest exact form; not-a-number and infinities become null.
    JsonWriter& value(float number);
    JsonWriter& null();

    const std::string& text() const { return m_Text; }
    void clear();

  private:
    void separate();

    std::string m_Text;
    std::vector<bool> m_First;
    bool m_AfterKey = false;
};

}  // namespace app
