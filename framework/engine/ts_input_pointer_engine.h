#pragma once

#include "framework/i_engine.h"
#include "framework/i_tessel.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// Touches and the mouse as pointer events and traces in canvas units.
class TsInputPointerEngine final : public IInputPointerEx, public IEngine {
  public:
    explicit TsInputPointerEngine(TsContext& context) : m_Context(context) {}

    int GetPointerFrameCount(int) const override { return 0; }
    float GetPointerX(int) const override { return 0.0f; }
    float GetPointerY(int) const override { return 0.0f; }

    void OnBeforeUpdate(const TsTimeStamp&) override {}
    void OnAfterDraw() override {}
    void Dispose() override {}

  private:
    [[maybe_unused]] TsContext& m_Context;
};

}  // namespace Tessel::Engine
