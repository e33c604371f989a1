#pragma once

#include "framework/i_engine.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// An engine that takes part in every frame but has nothing to do there yet: the devices it
/// serves (keys, sensors, camera, network) are not used by the game.
class TsIdleEngine : public IEngine {
  public:
    void OnBeforeUpdate(const TsTimeStamp&) override {}
    void OnAfterDraw() override {}
    void Dispose() override {}
};

}  // namespace Tessel::Engine
