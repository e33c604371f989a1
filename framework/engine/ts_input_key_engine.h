#pragma once

#include "framework/i_engine.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// Key presses as events and traces. Nothing in the game reads it; it takes part in every frame like its siblings.
class TsInputKeyEngine final : public IEngine {
public:
    explicit TsInputKeyEngine(TsContext& context) : m_Context(context) {}

    void OnBeforeUpdate(const TsTimeStamp&) override {}
    void OnAfterDraw() override {}
    void Dispose() override {}

private:
    [[maybe_unused]] TsContext& m_Context;
};

}  // namespace Tessel::Engine
