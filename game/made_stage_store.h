#pragma once

#include <string>
#include <vector>

#include "game/puzzle_solver.h"
#include "game/store_keys.h"

namespace Tessel {
class IStorage;
}

/// A bounded list of stage tables in the store, under a key family of its own beside the game's
/// keys: "{family}Count" holds how many, and entry i is "{family}{i}_0" (its moves) and
/// "{family}{i}_1" ... "_12" (its 48 cells, four link symbols of 6 bits a value, exact in a float).
/// The families are "makerDraft" (the player's drafts) and "madeStage" (link stages cleared).
///
/// What the store holds is outside input: a count out of range is clamped, and an entry that does
/// not read as a stage is left where it is and skipped, never deleted.
class MadeStageStore {
  public:
    static constexpr int k_MaxEntries = 20;
    static constexpr int k_PackedValues = 12;
    static inline const std::string k_DraftFamily = store_keys::key(store_keys::FeatureKey::makerDraft);
    static inline const std::string k_ClearedFamily = store_keys::key(store_keys::FeatureKey::madeStage);

    MadeStageStore(Tessel::IStorage& storage, std::string family);

    struct Entry {
        /// Where it is kept, for `save` and `remove`.
        int index = 0;
        PuzzleTable table{};
    };
    /// The entries that read as stages, oldest first.
    std::vector<Entry> load() const;
    /// Writes `table` as entry `index` (an existing one, or the next one when the list is not full);
    /// false, with nothing written, when the list is full or the table cannot be kept.
    bool save(int index, const PuzzleTable& table);
    /// Adds `table` at the end; when the list is full, the oldest entry makes room if `replaceOldest`.
    bool add(const PuzzleTable& table, bool replaceOldest);
    /// Removes entry `index`, moving the later ones up.
    void remove(int index);
    int count() const;

  private:
    std::string key(int index, int value) const;
    bool read(int index, PuzzleTable& table) const;
    void write(int index, const PuzzleTable& table);

    Tessel::IStorage& m_Storage;
    std::string m_Family;
};
