#pragma once

#include <map>
#include <string>

namespace platform {

/// The store's text form, shared by every backend that keeps the store as one text (a file on the
/// desktop, one item of the browser's storage):
///     platewise-store 1
///     <key>\t<value>          one line per key, the value printed so that it reads back exactly
///     end <number of keys>
/// The end line tells a complete text from one cut short.
std::string formatStoreText(const std::map<std::string, float>& values);

/// What could be read of a store text, and what is wrong with it (empty when it is sound).
struct StoreTextRead {
    std::map<std::string, float> values;
    std::string problem;
    bool sound() const { return problem.empty(); }
};
StoreTextRead parseStoreText(const std::string& text);

/// Whether a key can be stored: not empty, and free of the control characters the text uses.
bool isValidStoreKey(const std::string& key);

}  // namespace platform
