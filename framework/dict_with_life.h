#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Tessel {

/// A map whose entries die after a number of frames without use; a dead entry's value waits in
/// the pool for reuse instead of being destroyed.
template <typename TKey, typename TValue, typename THash = std::hash<TKey>>
class DictWithLife {
  public:
    DictWithLife(int capacity, int initialSize) {
        const auto size = static_cast<std::size_t>(std::max({capacity, initialSize, 0}));
        m_Capacity = size;
        m_AliveList.reserve(size);
        m_DictCount.reserve(size);
        m_DictValue.reserve(size);
        for (int i = 0; i < initialSize; ++i)
            m_Pool.emplace_back();
    }

    /// One frame has passed: a key used since the last call keeps its life, every other key loses
    /// one frame and dies when none is left.
    void DecrementLife() {
        for (const TKey& key : m_CurrentAliveFlag)
            ++m_DictCount[key];
        m_CurrentAliveFlag.clear();
        for (std::size_t i = 0; i < m_AliveList.size();) {
            const TKey& key = m_AliveList[i];
            std::uint8_t& life = m_DictCount[key];
            const std::uint8_t before = life;
            --life;
            if (before == 1) {
                Kill(i);
            } else {
                ++i;
            }
        }
    }

    /// Every live entry dies at once, its value going back to the pool, in the order added.
    void ReleaseAll() {
        for (const TKey& key : m_AliveList)
            m_Pool.push_back(std::move(m_DictValue[key]));
        m_AliveList.clear();
        m_CurrentAliveFlag.clear();
        m_DictCount.clear();
        m_DictValue.clear();
    }

    /// Adds or refreshes `key` with `life` frames to live: its value is taken from the pool, or
    /// made, and returned for the caller to fill. A key already alive keeps its value.
    TValue& Add(const TKey& key, std::uint8_t life) {
        auto found = m_DictValue.find(key);
        if (found == m_DictValue.end()) {
            TValue value{};
            if (!m_Pool.empty()) {
                value = std::move(m_Pool.front());
                m_Pool.pop_front();
            }
            found = m_DictValue.emplace(key, std::move(value)).first;
            m_AliveList.push_back(key);
        }
        m_DictCount[key] = life;
        return found->second;
    }

    /// The value of a live key, marked as used this frame; nothing for a key that is not alive.
    TValue* Use(const TKey& key) {
        const auto found = m_DictValue.find(key);
        if (found == m_DictValue.end()) return nullptr;
        m_CurrentAliveFlag.insert(key);
        return &found->second;
    }

    std::size_t Capacity() const { return m_Capacity; }
    std::size_t AliveCount() const { return m_AliveList.size(); }
    std::size_t PooledCount() const { return m_Pool.size(); }
    bool Alive(const TKey& key) const { return m_DictValue.count(key) != 0; }
    /// The frames `key` has left to live; 0 when it is not alive.
    int Life(const TKey& key) const {
        const auto found = m_DictCount.find(key);
        return found == m_DictCount.end() ? 0 : found->second;
    }

  private:
    void Kill(std::size_t index) {
        const TKey key = m_AliveList[index];
        m_Pool.push_back(std::move(m_DictValue[key]));
        m_DictValue.erase(key);
        m_DictCount.erase(key);
        m_AliveList.erase(m_AliveList.begin() + static_cast<std::ptrdiff_t>(index));
    }

    std::size_t m_Capacity = 0;
    std::vector<TKey> m_AliveList;
    std::unordered_set<TKey, THash> m_CurrentAliveFlag;
    std::unordered_map<TKey, std::uint8_t, THash> m_DictCount;
    std::unordered_map<TKey, TValue, THash> m_DictValue;
    std::deque<TValue> m_Pool;
};

}  // namespace Tessel
