/*
 * Packs puzzle tables into whole-number floats in a key-value store and unpacks them again, as a
 * list with a separate count. Adding goes through save to write; loading goes through count and
 * read, which turn away values that cannot be a stage. The length is read from storage each time
 * it is needed, so a save right after a removal sees the new length.
 */
#include "game/made_stage_store.h"

#include <cmath>
#include <utility>

#include "framework/i_tessel.h"
#include "game/stage_link.h"

namespace {

constexpr int k_CellsPerValue = 4;
constexpr int k_SymbolBits = 6;

// Leaves `out` untouched on failure. NaN, infinities and fractions fail before the cast.
bool wholeIn(float value, int low, int high, int& out) {
    if (!std::isfinite(value) || value != std::floor(value) || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

MadeStageStore::MadeStageStore(Tessel::IStorage& storage, std::string family)
    : m_Storage(storage), m_Family(std::move(family)) {}

std::string MadeStageStore::key(int index, int value) const {
    return m_Family + std::to_string(index) + "_" + std::to_string(value);
}

int MadeStageStore::count() const {
    float stored = 0.0f;
    int n = 0;
    if (!m_Storage.TryLoad(m_Family + "Count", stored)) return 0;
    // A stored 25 counts as 20, while -1, 2.5 or NaN counts as 0.
    if (!wholeIn(stored, 0, k_MaxEntries, n)) return stored > k_MaxEntries ? k_MaxEntries : 0;
    return n;
}

bool MadeStageStore::read(int index, PuzzleTable& table) const {
    table = {};
    float value = 0.0f;
    if (!m_Storage.TryLoad(key(index, 0), value) ||
        !wholeIn(value, stage_link::k_MinMoves, stage_link::k_MaxMoves, table[0]))
        return false;
    for (int v = 0; v < k_PackedValues; ++v) {
        int packed = 0;
        if (!m_Storage.TryLoad(key(index, v + 1), value) || !wholeIn(value, 0, (1 << 24) - 1, packed))
            return false;
        for (int k = 0; k < k_CellsPerValue; ++k) {
            // The first cell sits in the highest bits: symbols 1, 2, 3, 4 are packed as 270532,
            // and shifts of 18, 12, 6 and 0 bring them back.
            const int symbol = (packed >> (k_SymbolBits * (k_CellsPerValue - 1 - k))) & 63;
            if (symbol >= stage_link::k_CellSymbols) return false;
            table[Stage::k_FirstCell + k_CellsPerValue * v + k] = stage_link::cellCode(symbol);
        }
    }
    return true;
}

std::vector<MadeStageStore::Entry> MadeStageStore::load() const {
    std::vector<Entry> tables;
    const int n = count();
    for (int i = 0; i < n; ++i) {
        // The index is the slot in the store, not the place in the result: if slot 1 of three
        // cannot be read, the result holds indexes 0 and 2.
        Entry entry{i, {}};
        if (read(i, entry.table)) tables.push_back(entry);
    }
    return tables;
}

void MadeStageStore::write(int index, const PuzzleTable& table) {
    m_Storage.Save(key(index, 0), static_cast<float>(table[0]));
    for (int v = 0; v < k_PackedValues; ++v) {
        int packed = 0;
        for (int k = 0; k < k_CellsPerValue; ++k)
            packed = (packed << k_SymbolBits) |
                     stage_link::cellSymbol(table[Stage::k_FirstCell + k_CellsPerValue * v + k]);
        m_Storage.Save(key(index, v + 1), static_cast<float>(packed));
    }
}

bool MadeStageStore::save(int index, const PuzzleTable& table) {
    const int n = count();
    if (!stage_link::canLink(table) || index < 0 || index > n || index >= k_MaxEntries) return false;
    write(index, table);
    // The count grows only after the entry is written, so it does not cover a slot still to be
    // filled.
    if (index == n) m_Storage.Save(m_Family + "Count", static_cast<float>(n + 1));
    return true;
}

bool MadeStageStore::add(const PuzzleTable& table, bool replaceOldest) {
    if (!stage_link::canLink(table)) return false;
    if (count() >= k_MaxEntries) {
        if (!replaceOldest) return false;
        // The table was checked above, so a refused one does not cost the oldest entry. The count
        // is then read again as 19, which is the freed last slot.
        remove(0);
    }
    return save(count(), table);
}

void MadeStageStore::remove(int index) {
    const int n = count();
    if (index < 0 || index >= n) return;
    for (int i = index; i + 1 < n; ++i) {
        PuzzleTable table{};
        if (read(i + 1, table)) {
            write(i, table);
        } else {
            // Moves a damaged entry up as it is, so that nothing of it is lost.
            for (int v = 0; v <= k_PackedValues; ++v) {
                float value = 0.0f;
                if (m_Storage.TryLoad(key(i + 1, v), value)) m_Storage.Save(key(i, v), value);
            }
        }
    }
    for (int v = 0; v <= k_PackedValues; ++v)
        m_Storage.Save(key(n - 1, v), std::nullopt);
    m_Storage.Save(m_Family + "Count", static_cast<float>(n - 1));
}
