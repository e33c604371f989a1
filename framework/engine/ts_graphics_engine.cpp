/*
 * Runs the graphics engine's life and readies its state for each frame. Init sets up the canvas
 * mapping once; from then on OnBeforeUpdate checks the screen size, starts an empty frame
 * description and ages the text caches. Disposing drops the frame's resources and allows a new
 * Init.
 */
#include "framework/engine/ts_graphics_engine.h"

#include "framework/ts_context.h"

namespace Tessel::Engine {
namespace {

// The unit rectangle, for painting plain areas.
TsMesh filledRect() {
    TsMesh mesh;
    mesh.Name = "FilledRect";
    mesh.Positions = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.TexCoords = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Two triangles sharing the diagonal from corner 1 to corner 3.
    mesh.Indices = {0, 1, 3, 3, 1, 2};
    return mesh;
}

platform::RenderColor renderColor(const TsColor& c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

TsGraphicsEngine::TsGraphicsEngine(TsContext& context)
    : m_Ctx(context),
      m_MeshRect(filledRect()),
      m_Atlas(TsReferenceAtlas::Load(context.Platform().assets, "TsAtlas")) {
    m_DeviceScreenSize = ReadDeviceScreenSize();
    m_MeshImage.reserve(TsImage::Length);
    m_TexImage.reserve(TsImage::Length);
}

TsGraphicsEngine::~TsGraphicsEngine() {
    DisposeInternal();
}

void TsGraphicsEngine::Init() {
    if (m_IsInit) return;
    m_StackMatrix.emplace();
    m_StackStyle.emplace();
    UpdateBoxAndMtx();
    m_IsInit = true;
    BeginFrame();
}

void TsGraphicsEngine::OnBeforeUpdate(const TsTimeStamp&) {
    if (!m_IsInit) return;
    const Int2 screen = ReadDeviceScreenSize();
    // The mapping is redone before BeginFrame, which copies its rectangle and buffer generation
    // into the frame.
    if (screen != m_DeviceScreenSize) {
        m_DeviceScreenSize = screen;
        UpdateBoxAndMtx();
    }
    BeginFrame();
    m_MeshPool.ReleaseAll();
    m_TextMesh.DecrementLife();
    m_TextGenerator.DecrementLife();
    m_DrawCount = 0;
}

void TsGraphicsEngine::BeginFrame() {
    m_FrameDraws.clear();
    // This y counts from the bottom: on a screen 1000 pixels high, y 100 and height 700 give a top
    // row of 200.
    const auto& r = m_DeviceScreenRect;
    m_Frame.screenWidth = m_DeviceScreenSize.x;
    m_Frame.screenHeight = m_DeviceScreenSize.y;
    m_Frame.frameBufferGeneration = m_FrameBuffer ? m_FrameBuffer->generation : 0;
    // Backends count rows from the top.
    m_Frame.canvas = {r.x, static_cast<float>(m_DeviceScreenSize.y) - r.y - r.height, r.width, r.height};
    m_Frame.outside = renderColor(m_ColorOutside);
    m_Frame.background = renderColor(m_ColorBackground);
    m_Frame.clear = false;
    m_Frame.atlas = m_Atlas.Cached();
    m_Frame.quads.clear();
}

void TsGraphicsEngine::OnFontTextureRebuild() {
    m_TextMesh.ReleaseAll();
    m_TextGenerator.ReleaseAll();
}

void TsGraphicsEngine::DisposeInternal() {
    if (!m_IsInit) return;
    // The generation counter isn't reset, so the buffer a later Init creates gets a number not
    // used before.
    ReleaseFrameBuffer();
    m_StackStyle.reset();
    m_StackMatrix.reset();
    m_Atlas.Unload();
    m_Frame.atlas.reset();
    m_Frame.quads.clear();
    m_FrameDraws.clear();
    // The image meshes stay: after a new Init they are used again.
    m_IsInit = false;
}

}  // namespace Tessel::Engine
