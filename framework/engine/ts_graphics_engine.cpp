#include "framework/engine/ts_graphics_engine.h"

#include "framework/ts_context.h"

namespace Tessel::Engine {

void TsGraphicsEngine::ChangeCanvasSize(int width, int height) {
    if (width == m_CanvasWidth && height == m_CanvasHeight) return;
    m_CanvasWidth = width;
    m_CanvasHeight = height;
}

void TsGraphicsEngine::DrawImage(TsImage image, float x, float y, float degree) {
    m_FrameDraws.push_back({image, x, y, degree});
}

void TsGraphicsEngine::OnBeforeUpdate(const TsTimeStamp&) {
    m_FrameDraws.clear();
    m_Cleared = false;
}

void TsGraphicsEngine::Dispose() {
    m_FrameDraws.clear();
    m_FrameDraws.shrink_to_fit();
}

}  // namespace Tessel::Engine
