#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Tessel::Engine {

/// Values found by an address, for lookups on every draw: open addressing in a power-of-two table,
/// so that a lookup is a multiply, a shift and usually one comparison. Entries are never removed
/// one by one. The null address is not a key.
template <typename Value>
class PointerTable {
  public:
    /// The value stored for `key`, or null.
    const Value* find(const void* key) const {
        if (m_Slots.empty()) return nullptr;
        for (std::size_t i = slotOf(key);; i = (i + 1) & (m_Slots.size() - 1)) {
            const Slot& slot = m_Slots[i];
            if (slot.key == key) return &slot.value;
            if (slot.key == nullptr) return nullptr;
        }
    }

    /// Stores `value` for `key` (not yet in the table); gives the stored value.
    const Value& insert(const void* key, const Value& value) {
        // At most half full, so that a missing key ends its probe soon.
        if (2 * (m_Count + 1) > m_Slots.size()) grow();
        std::size_t i = slotOf(key);
        while (m_Slots[i].key != nullptr)
            i = (i + 1) & (m_Slots.size() - 1);
        m_Slots[i] = {key, value};
        ++m_Count;
        return m_Slots[i].value;
    }

    void clear() {
        m_Slots.clear();
        m_Count = 0;
    }

    std::size_t size() const { return m_Count; }

  private:
    struct Slot {
        const void* key = nullptr;
        Value value{};
    };

    std::size_t slotOf(const void* key) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> m_Shift);
    }

    void grow() {
        std::vector<Slot> old = std::move(m_Slots);
        const std::size_t size = old.empty() ? 512 : 2 * old.size();
        m_Slots.assign(size, Slot{});
        m_Shift = 64;
        for (std::size_t s = size; s > 1; s >>= 1)
            --m_Shift;
        m_Count = 0;
        for (const Slot& slot : old) {
            if (slot.key != nullptr) insert(slot.key, slot.value);
        }
    }

    std::vector<Slot> m_Slots;
    std::size_t m_Count = 0;
    // 64 minus the table's size in bits: the top bits of the hash pick the slot.
    int m_Shift = 64;
};

}  // namespace Tessel::Engine
