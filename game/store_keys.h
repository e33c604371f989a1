#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/content/stage.h"
#include "game/game_constants.h"

/// Every key the game keeps in the store, one line a key (or a numbered family of keys):
///
///     KEY(name, count, kind, wipedBy, field, meaning)
///
/// - `name`: the key, or the stem of `count` numbered keys name0 … name<count-1>.
/// - `count`: 1 for a single key; else how many numbered keys.
/// - `kind`: `Number`, one stored number a key; `Stamp`, a date and time spread over six keys,
///   the key followed by Year, Month, Day, Hour, Minute, Second.
/// - `wipedBy`: the screen whose hidden reset gesture sets it to 0 (`Records`, `Missions`,
///   `Stages`), or `Never`.
/// - `field`: the field of the game's state record that holds it while the game runs.
/// - `meaning`: what the value says.
///
/// Loading, saving, the reset gestures and the session recorder (which keys a replay carries)
/// name keys only through this list: a new key is one line here.
// clang-format off
#define PLATEWISE_STORE_KEYS(KEY)                                                                                         \
    KEY(first, 1, Number, Never, first, "1 once the opening story has been shown; none, it shows at the next launch")     \
    KEY(eng, 1, Number, Never, eng, "the language chosen on the title: 1 English, 0 Japanese; none, the device's")        \
    KEY(showDemo, 1, Number, Never, showDemo, "the first games' guide: 0 it plays (until a game over), 2 it is off")      \
    KEY(highScore, 5, Number, Records, highScores, "the five best Endless scores, best first")                            \
    KEY(highScoreDates, 5, Stamp, Never, highScoreDates, "when each of the five best scores was made")                    \
    KEY(highCombo, 1, Number, Records, highCombo, "the longest chain of an Endless game")                                 \
    KEY(highComboDate, 1, Stamp, Never, highComboDate, "when the longest chain was made")                                 \
    KEY(highLevel, 1, Number, Records, highLevel, "the highest level an Endless game reached")                            \
    KEY(highLevelDate, 1, Stamp, Never, highLevelDate, "when the highest level was reached")                              \
    KEY(puzzleClear, Stage::k_PuzzleStages, Number, Stages, puzzleClear, "1 for each puzzle stage cleared, by stage - 1") \
    KEY(normaClear, GameConstants::k_MissionCount, Number, Missions, normaClear, "1 for each mission achieved")           \
    KEY(normaClearDates, GameConstants::k_MissionCount, Stamp, Never, normaClearDates, "when each mission was achieved")

/// The key families that features keep beside the state record, read and written by the modules
/// that own them (`game/daily_records.*`, `game/made_stage_store.*`), never by the state record's
/// loading and saving:
///
///     FAMILY(name, form, carried, meaning)
///
/// - `form`: `Date`, the stem followed by a date written YYYYMMDD; `Table`, the stem followed by
///   an entry's number, "_" and a cell's number, with the stem followed by "Count" for how many.
/// - `carried`: whether a replay of the session carries the family (the session recorder), so
///   that a watched game shows what the player saw.
#define PLATEWISE_FEATURE_STORE_KEYS(FAMILY)                                                                      \
    FAMILY(dayClear, Date, true, "the fewest swaps that cleared the stage of a day, by the day's date")          \
    FAMILY(dayEndless, Date, true, "the best score of a day's Endless, by the day's date")                       \
    FAMILY(makerDraft, Table, false, "the board maker's drafts, each a stage table with its moves")              \
    FAMILY(madeStage, Table, false, "the stages from links that were cleared, each a stage table with its moves")
// clang-format on

namespace store_keys {

enum class Kind { Number, Stamp };
/// Whose hidden reset gesture wipes a key.
enum class Wipe { Never, Records, Missions, Stages };

/// The keys of the catalogue, by name: `StoreKey::highScore`.
#define PLATEWISE_STORE_KEY_ID(name, count, kind, wipedBy, field, meaning) name,
enum class StoreKey { PLATEWISE_STORE_KEYS(PLATEWISE_STORE_KEY_ID) };
#undef PLATEWISE_STORE_KEY_ID

struct Entry {
    StoreKey key;
    std::string_view name;
    int count;
    Kind kind;
    Wipe wipedBy;
    std::string_view meaning;
};

#define PLATEWISE_STORE_KEY_ENTRY(name, count, kind, wipedBy, field, meaning) \
    Entry{StoreKey::name, #name, count, Kind::kind, Wipe::wipedBy, meaning},
inline constexpr Entry k_Entries[] = {PLATEWISE_STORE_KEYS(PLATEWISE_STORE_KEY_ENTRY)};
#undef PLATEWISE_STORE_KEY_ENTRY

/// The six keys of a stamp stored under a name, in the order they are written and read.
inline constexpr std::array<std::string_view, 6> k_StampParts{"Year", "Month",  "Day",
                                                              "Hour", "Minute", "Second"};

constexpr const Entry& entry(StoreKey key) {
    return k_Entries[static_cast<int>(key)];
}

/// The key itself (a single key), or the stem of a stamp's six keys.
inline std::string key(StoreKey key) {
    return std::string(entry(key).name);
}
/// Numbered key `n` of a family (`highScore3`), or the stem of its stamp's six keys.
inline std::string key(StoreKey key, int n) {
    return std::string(entry(key).name) + std::to_string(n);
}

enum class Form { Date, Table };

/// The feature families, by name: `FeatureKey::dayClear`.
#define PLATEWISE_FEATURE_KEY_ID(name, form, carried, meaning) name,
enum class FeatureKey { PLATEWISE_FEATURE_STORE_KEYS(PLATEWISE_FEATURE_KEY_ID) };
#undef PLATEWISE_FEATURE_KEY_ID

struct FeatureEntry {
    FeatureKey key;
    std::string_view name;
    Form form;
    bool carried;
    std::string_view meaning;
};

#define PLATEWISE_FEATURE_KEY_ENTRY(name, form, carried, meaning) \
    FeatureEntry{FeatureKey::name, #name, Form::form, carried, meaning},
inline constexpr FeatureEntry k_FeatureEntries[] = {PLATEWISE_FEATURE_STORE_KEYS(PLATEWISE_FEATURE_KEY_ENTRY)};
#undef PLATEWISE_FEATURE_KEY_ENTRY

/// The stem of a feature's family of keys.
inline std::string key(FeatureKey family) {
    return std::string(k_FeatureEntries[static_cast<int>(family)].name);
}

/// Whether `stored` is a key of the catalogue: a single key, or a numbered one in its family's
/// range, followed by a stamp part where the key is a stamp's.
/// Also a key of a feature family that a replay carries (a day's key: its stem and eight digits).
bool isGameKey(std::string_view stored);

}  // namespace store_keys
