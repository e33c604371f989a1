#pragma once

#include "framework/engine/ts_idle_engine.h"

namespace Tessel::Engine {

/// Location fixes while the location service runs.
class TsInputGeolocationEngine final : public TsIdleEngine {
  public:
    explicit TsInputGeolocationEngine(TsContext& context) : m_Context(context) {}

  private:
    [[maybe_unused]] TsContext& m_Context;
};

}  // namespace Tessel::Engine
