#pragma once

#include "framework/engine/ts_idle_engine.h"

namespace Tessel::Engine {

/// Live camera pictures.
class TsInputCameraEngine final : public TsIdleEngine {
  public:
    explicit TsInputCameraEngine(TsContext& context) : m_Context(context) {}

  private:
    [[maybe_unused]] TsContext& m_Context;
};

}  // namespace Tessel::Engine
