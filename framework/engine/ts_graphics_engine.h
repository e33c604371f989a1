#pragma once

#include <vector>

#include "framework/i_engine.h"
#include "framework/i_tessel.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// The canvas and the frame's drawing: every image draw of a frame becomes one entry of the
/// frame's draw list, in call order.
class TsGraphicsEngine final : public IGraphicsEx, public IEngine {
public:
    struct ImageDraw {
        TsImage image;
        float x = 0.0f;
        float y = 0.0f;
        float degree = 0.0f;
    };

    explicit TsGraphicsEngine(TsContext& context) : m_Context(context) {}

    /// Sets up the frame's drawing; called once by the frame loop before the first frame.
    void Init() { m_Initialised = true; }
    bool Initialised() const { return m_Initialised; }

    int CanvasWidth() const { return m_CanvasWidth; }
    int CanvasHeight() const { return m_CanvasHeight; }

    void ChangeCanvasSize(int width, int height) override;
    void ClearScreen() override { m_Cleared = true; }
    void DrawImage(TsImage image, float x, float y, float degree) override;

    /// This frame's draws, in call order, and whether the frame asked for a clear.
    const std::vector<ImageDraw>& FrameDraws() const { return m_FrameDraws; }
    bool FrameCleared() const { return m_Cleared; }

    void OnBeforeUpdate(const TsTimeStamp& now) override;
    void OnAfterDraw() override {}
    void Dispose() override;

private:
    TsContext& m_Context;
    bool m_Initialised = false;
    int m_CanvasWidth = 1080;
    int m_CanvasHeight = 1920;
    std::vector<ImageDraw> m_FrameDraws;
    bool m_Cleared = false;
};

}  // namespace Tessel::Engine
