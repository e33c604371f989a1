#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The text form of the preferences store, shared by every backend that keeps the store as text
/// (a file on the desktop, one entry of the browser's storage):
///
///     platewise-store 1
///     <key>\t<value>          one line per key, in key order, the value printed to read back exactly
///     end <number of keys>
///
/// The end line tells a complete text from one cut short. A reader takes CRLF line ends as well.
using StoreValues = std::map<std::string, float>;

inline constexpr const char* k_StoreTextHeader = "platewise-store 1";
/// The game keeps a few kilobytes; a text larger than this is not a store of ours.
inline constexpr std::size_t k_StoreTextMaxBytes = 1024 * 1024;
/// Bounds that keep any table `set` accepts well within `k_StoreTextMaxBytes` once written. The
/// key bound holds for reading too: a text of more keys is not a store the game made.
inline constexpr std::size_t k_StoreKeyMaxLength = 200;
inline constexpr std::size_t k_StoreMaxKeys = 4096;
/// Of a text holding more than `k_StoreMaxKeys` keys, this many are kept (the first in key order),
/// so that the game's own keys, a few hundred, always find room below the bound.
inline constexpr std::size_t k_StoreKeysKeptOfOverfull = 3072;

/// Why `value` cannot be stored under `key` in `values`, or empty when it can. Only what reads back
/// the same is stored: a key of printable characters without spaces, a finite value, and no more
/// keys than the bound.
std::string storeRefusal(const StoreValues& values, const std::string& key, float value);

/// The text of a table.
std::string writeStoreText(const StoreValues& values);

struct StoreTextRead {
    /// Every value that could be read, even from a damaged text.
    StoreValues values;
    /// Why the text is not a sound store (naming the line, and the key when there is one), or empty.
    std::string problem;
    /// Whether values the text holds were lost: its end line counts more than could be read.
    bool valuesLost = false;
};

/// Reads a store's text; never fails, a text that is not a sound store says so in `problem`. Quoted
/// keys are shown with their control bytes escaped.
StoreTextRead readStoreText(std::string_view text);

}  // namespace platform
