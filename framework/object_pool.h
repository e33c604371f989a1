#pragma once

#include <algorithm>
#include <deque>

namespace Tessel {

/// A pool whose objects are lent for one frame and all come back at once.
template <typename T>
class ObjectPool {
  public:
    ObjectPool(int capacity, int initialSize) : m_Capacity(std::max({capacity, initialSize, 0})) {
        for (int i = 0; i < initialSize; ++i)
            m_Pooled.emplace_back();
    }

    /// A free object, or a new one when none is free; it stays lent until `ReleaseAll`.
    T& Lend() {
        if (m_Pooled.empty()) {
            m_Lent.emplace_back();
        } else {
            m_Lent.push_back(std::move(m_Pooled.front()));
            m_Pooled.pop_front();
        }
        return m_Lent.back();
    }

    /// Every lent object comes back, oldest first.
    void ReleaseAll() {
        while (!m_Lent.empty()) {
            m_Pooled.push_back(std::move(m_Lent.front()));
            m_Lent.pop_front();
        }
    }

    int Capacity() const { return m_Capacity; }
    std::size_t PooledCount() const { return m_Pooled.size(); }
    std::size_t LentCount() const { return m_Lent.size(); }

  private:
    int m_Capacity;
    std::deque<T> m_Pooled;
    std::deque<T> m_Lent;
};

}  // namespace Tessel
