// The canvas's fit into the device screen: the boxes, the pixel rectangle and the matrices
// through which every draw and every pointer position pass.
#include "framework/engine/ts_graphics_engine.h"
#include "framework/ts_context.h"

namespace Tessel::Engine {
namespace {

TsFloat4x4 viewportMatrix(float canvasWidth, float canvasHeight) {
    // Scale to 0..2, then move to -1..1.
    TsFloat4x4 m;
    m.c[0][0] = 2.0f / canvasWidth;
    m.c[1][1] = 2.0f / canvasHeight;
    m.c[2][2] = 1.0f;
    m.c[3][0] = -1.0f;
    m.c[3][1] = -1.0f;
    m.c[3][3] = 1.0f;
    return m;
}

TsFloat4x4 orthographic(float left, float right, float bottom, float top, float zNear, float zFar) {
    TsFloat4x4 m;
    m.c[0][0] = 2.0f / (right - left);
    m.c[1][1] = 2.0f / (top - bottom);
    m.c[2][2] = -2.0f / (zFar - zNear);
    m.c[3][0] = -(right + left) / (right - left);
    m.c[3][1] = -(top + bottom) / (top - bottom);
    m.c[3][2] = -(zFar + zNear) / (zFar - zNear);
    m.c[3][3] = 1.0f;
    return m;
}

}  // namespace

TsGraphicsEngine::Int2 TsGraphicsEngine::ReadDeviceScreenSize() const {
    const platform::Display& display = m_Ctx.Platform().display;
    return {display.screenWidth(), display.screenHeight()};
}

void TsGraphicsEngine::ChangeCanvasSize(int width, int height) {
    if (width == m_CanvasSize.x && height == m_CanvasSize.y) return;
    m_CanvasSize = {width, height};
    UpdateBoxAndMtx();
}

void TsGraphicsEngine::UpdateBoxAndMtx() {
    ++m_MappingUpdates;
    const auto screenWidth = static_cast<float>(m_DeviceScreenSize.x);
    const auto screenHeight = static_cast<float>(m_DeviceScreenSize.y);

    // The orthographic camera at the world origin sees k_OrthographicSize units above and below
    // its centre and as far left and right as the screen's shape allows.
    const float halfHeight = k_OrthographicSize;
    const float halfWidth = screenHeight > 0.0f ? halfHeight * screenWidth / screenHeight : halfHeight;
    m_ViewportBox = TsMinMaxBox3D(-halfWidth, -halfHeight, k_NearClip, halfWidth, halfHeight, k_FarClip);

    const float t = static_cast<float>(m_CanvasSize.x) / static_cast<float>(m_CanvasSize.y);
    const float u = m_ViewportBox.Width() / m_ViewportBox.Height();
    const TsMinMaxBox3D& v = m_ViewportBox;
    if (t < u) {
        m_CanvasBox = TsMinMaxBox3D(t * v.MinY, v.MinY, v.MinZ, t * v.MaxY, v.MaxY, v.MaxZ);
    } else if (t > u) {
        m_CanvasBox = TsMinMaxBox3D(v.MinX, v.MinX / t, v.MinZ, v.MaxX, v.MaxX / t, v.MaxZ);
    } else {
        m_CanvasBox = m_ViewportBox;
    }

    // World to screen pixels: the viewport box spans the whole screen.
    const auto toPixelX = [&](float wx) { return (wx - v.MinX) / v.Width() * screenWidth; };
    const auto toPixelY = [&](float wy) { return (wy - v.MinY) / v.Height() * screenHeight; };
    const float x0 = toPixelX(m_CanvasBox.MinX);
    const float y0 = toPixelY(m_CanvasBox.MinY);
    m_DeviceScreenRect = {x0, y0, toPixelX(m_CanvasBox.MaxX) - x0, toPixelY(m_CanvasBox.MaxY) - y0};
    // At once, not at the next frame: the frame that changed the canvas is rendered with it.
    m_Frame.pixelsPerUnit = m_DeviceScreenRect.width / static_cast<float>(m_CanvasSize.x);

    m_ViewportMtx = viewportMatrix(static_cast<float>(m_CanvasSize.x), static_cast<float>(m_CanvasSize.y));
    m_ProjectionMtx = orthographic(-1.0f, 1.0f, -1.0f, 1.0f, -100.0f, 0.0f);
    m_PixelSizeMin = std::max(1.0f, static_cast<float>(m_CanvasSize.x) / m_DeviceScreenRect.width);
    CreateFrameBuffer();
}

void TsGraphicsEngine::CreateFrameBuffer() {
    if (m_FrameBuffer && m_FrameBuffer->width == m_DeviceScreenSize.x &&
        m_FrameBuffer->height == m_DeviceScreenSize.y) {
        return;
    }
    ReleaseFrameBuffer();
    // A new generation tells the backend to start from a buffer painted in the outside colour.
    m_FrameBuffer = FrameBuffer{m_DeviceScreenSize.x, m_DeviceScreenSize.y, ++m_FrameBufferGenerations};
}

TsFloat2 TsGraphicsEngine::ScreenToCanvasPoint(TsFloat2 screen) const {
    const auto& r = m_DeviceScreenRect;
    const auto w = static_cast<float>(m_CanvasSize.x);
    const auto h = static_cast<float>(m_CanvasSize.y);
    return {(screen.x - r.x) * w / r.width, h - (screen.y - r.y) * h / r.height};
}

}  // namespace Tessel::Engine
