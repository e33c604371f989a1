#pragma once

#include "framework/engine/ts_idle_engine.h"

namespace Tessel::Engine {

/// Acceleration samples of the device.
class TsInputAccelerationEngine final : public TsIdleEngine {
  public:
    TsInputAccelerationEngine() = default;
};

}  // namespace Tessel::Engine
