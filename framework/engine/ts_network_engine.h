#pragma once

#include "framework/i_engine.h"

namespace Tessel::Engine {

/// Web downloads. Nothing in the game reads it; it takes part in every frame like its siblings.
class TsNetworkEngine final : public IEngine {
public:
    TsNetworkEngine() = default;

    void OnBeforeUpdate(const TsTimeStamp&) override {}
    void OnAfterDraw() override {}
    void Dispose() override {}

};

}  // namespace Tessel::Engine
