#pragma once

#include "framework/engine/ts_idle_engine.h"

namespace Tessel::Engine {

/// Web downloads.
class TsNetworkEngine final : public TsIdleEngine {
  public:
    TsNetworkEngine() = default;
};

}  // namespace Tessel::Engine
