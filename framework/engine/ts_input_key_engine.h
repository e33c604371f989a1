#pragma once

#include "framework/engine/ts_idle_engine.h"

namespace Tessel::Engine {

/// Key presses as events and traces.
class TsInputKeyEngine final : public TsIdleEngine {
  public:
    explicit TsInputKeyEngine(TsContext& context) : m_Context(context) {}

  private:
    [[maybe_unused]] TsContext& m_Context;
};

}  // namespace Tessel::Engine
