#include "framework/engine/ts_graphics_engine.h"

#include "framework/ts_context.h"

namespace Tessel::Engine {

TsGraphicsEngine::TsGraphicsEngine(TsContext& context) : m_Ctx(context) {
    m_DeviceScreenSize = ReadDeviceScreenSize();
}

void TsGraphicsEngine::Init() {
    m_IsInit = true;
    UpdateBoxAndMtx();
}

void TsGraphicsEngine::DrawImage(TsImage image, float x, float y, float degree) {
    m_FrameDraws.push_back({image, x, y, degree});
}

void TsGraphicsEngine::OnBeforeUpdate(const TsTimeStamp&) {
    if (!m_IsInit) return;
    const Int2 screen = ReadDeviceScreenSize();
    if (screen != m_DeviceScreenSize) {
        m_DeviceScreenSize = screen;
        UpdateBoxAndMtx();
    }
    m_FrameDraws.clear();
    m_Cleared = false;
}

void TsGraphicsEngine::Dispose() {
    m_FrameDraws.clear();
    m_FrameDraws.shrink_to_fit();
    m_IsInit = false;
}

}  // namespace Tessel::Engine
