#pragma once

#include <functional>
#include <utility>

namespace Tessel {

/// A resumable sequence: each `MoveNext` runs one step and says whether more steps follow.
class TsSequence {
  public:
    TsSequence() = default;
    explicit TsSequence(std::function<bool()> step) : m_Step(std::move(step)) {}

    /// A sequence with no steps: its first step reports at once that it has finished.
    static TsSequence Empty() { return TsSequence(); }

    bool MoveNext() { return m_Step ? m_Step() : false; }

  private:
    std::function<bool()> m_Step;
};

}  // namespace Tessel
