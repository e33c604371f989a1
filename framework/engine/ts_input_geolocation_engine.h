#pragma once

#include "framework/i_engine.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// Location fixes while the location service runs. Nothing in the game reads it; it takes part in every frame like its siblings.
class TsInputGeolocationEngine final : public IEngine {
public:
    explicit TsInputGeolocationEngine(TsContext& context) : m_Context(context) {}

    void OnBeforeUpdate(const TsTimeStamp&) override {}
    void OnAfterDraw() override {}
    void Dispose() override {}

private:
    [[maybe_unused]] TsContext& m_Context;
};

}  // namespace Tessel::Engine
