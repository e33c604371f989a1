#pragma once

#include "framework/i_engine.h"

namespace Tessel::Engine {

/// Acceleration samples of the device. Nothing in the game reads it; it takes part in every frame like its siblings.
class TsInputAccelerationEngine final : public IEngine {
public:
    TsInputAccelerationEngine() = default;

    void OnBeforeUpdate(const TsTimeStamp&) override {}
    void OnAfterDraw() override {}
    void Dispose() override {}

};

}  // namespace Tessel::Engine
