#include "app/json_writer.h"

#include <cmath>
#include <cstdio>

#include "app/float_text.h"

namespace app {

void JsonWriter::separate() {
    if (m_AfterKey) {
        m_AfterKey = false;
        return;
    }
    if (!m_First.empty()) {
        if (!m_First.back()) m_Text += ',';
        m_First.back() = false;
    }
}

JsonWriter& JsonWriter::beginObject() {
    separate();
    m_Text += '{';
    m_First.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endObject() {
    m_Text += '}';
    m_First.pop_back();
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    separate();
    m_Text += '[';
    m_First.push_back(true);
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    m_Text += ']';
    m_First.pop_back();
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    value(name);
    m_Text += ':';
    m_AfterKey = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view text) {
    separate();
    m_Text += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                m_Text += "\\\"";
                break;
            case '\\':
                m_Text += "\\\\";
                break;
            case '\n':
                m_Text += "\\n";
                break;
            case '\r':
                m_Text += "\\r";
                break;
            case '\t':
                m_Text += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    m_Text += escaped;
                } else {
                    m_Text += c;
                }
        }
    }
    m_Text += '"';
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    separate();
    m_Text += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::value(std::int64_t number) {
    separate();
    m_Text += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(float number) {
    if (!std::isfinite(number)) return null();
    separate();
    m_Text += shortestFloatText(number);
    return *this;
}

JsonWriter& JsonWriter::null() {
    separate();
    m_Text += "null";
    return *this;
}

void JsonWriter::clear() {
    m_Text.clear();
    m_First.clear();
    m_AfterKey = false;
}

}  // namespace app
