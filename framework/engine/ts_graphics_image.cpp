// The drawing side of the graphics engine: clearing the canvas and placing images on it.
#include "framework/engine/image_placement.h"
#include "framework/engine/ts_graphics_engine.h"

namespace Tessel::Engine {

TsFloat2 TsGraphicsEngine::GetOffset(TsAnchor anchor) {
    return AnchorOffset(anchor);
}

void TsGraphicsEngine::ClearScreen() {
    if (m_IsInit) m_Frame.clear = true;
}

void TsGraphicsEngine::DrawImage(TsImage image, float x, float y, float degree) {
    // The trace lists every call, drawn or not.
    if (m_KeepsDraws) m_FrameDraws.push_back({image, x, y, degree});
    if (!m_IsInit || image.Invalid()) return;
    // Without quads to build there is nothing more to do once the atlas is open (opening it is
    // what reports a missing or damaged one).
    if (!m_KeepsQuads && m_Frame.atlas) return;
    const std::string_view name = image.Path();
    const DrawnImage* drawn = m_DrawnImages.find(name.data());
    if (!drawn) {
        const TsMesh* mesh = FindImageMesh(name);
        if (!mesh) return;
        drawn = &m_DrawnImages.insert(name.data(), DrawnImage{mesh, m_TexImage.find(name)->second});
    }
    if (!m_KeepsQuads) return;
    const TsImage::Size size = image.GetSize();
    const TsAffineMatrix matrix = PlaceImage(m_CurrentMatrix, {x, y}, degree, m_CurrentStyle.RectAnchor,
                                             static_cast<float>(size.x), static_cast<float>(size.y));
    DrawMesh(*drawn->mesh, drawn->page, matrix);
}

const TsMesh* TsGraphicsEngine::FindImageMesh(std::string_view name) {
    if (const auto found = m_MeshImage.find(name); found != m_MeshImage.end()) return &found->second;
    TsReferenceAtlas::Sprite sprite;
    if (!m_Atlas.TryGet(name, sprite)) return nullptr;

    // One canvas unit per pixel, origin at the picture's top-left corner; the texture coordinates
    // are pixels of the sprite's page.
    const auto w = static_cast<float>(sprite.width);
    const auto h = static_cast<float>(sprite.height);
    const auto u = static_cast<float>(sprite.x);
    const auto v = static_cast<float>(sprite.y);
    TsMesh mesh;
    mesh.Name = std::string(name);
    mesh.Positions = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    mesh.TexCoords = {{u, v}, {u + w, v}, {u + w, v + h}, {u, v + h}};
    mesh.Indices = {0, 1, 2, 0, 2, 3};
    m_TexImage.emplace(std::string(name), sprite.page);
    if (!m_Frame.atlas) m_Frame.atlas = m_Atlas.Cached();
    return &m_MeshImage.emplace(std::string(name), std::move(mesh)).first->second;
}

void TsGraphicsEngine::DrawMesh(const TsMesh& mesh, int page, const TsAffineMatrix& matrix) {
    const float depth = static_cast<float>(m_DrawCount) * k_DrawDepthStep;
    ++m_DrawCount;

    // Canvas units (top-left origin, y down) to device pixels counted from the screen's top.
    const auto& r = m_DeviceScreenRect;
    const float scaleX = r.width / static_cast<float>(m_CanvasSize.x);
    const float scaleY = r.height / static_cast<float>(m_CanvasSize.y);
    const float top = static_cast<float>(m_DeviceScreenSize.y) - r.y - r.height;

    platform::RenderQuad& quad = m_Frame.quads.emplace_back();
    quad.page = page;
    quad.sourceX = mesh.TexCoords[0].x;
    quad.sourceY = mesh.TexCoords[0].y;
    quad.sourceWidth = mesh.TexCoords[2].x - mesh.TexCoords[0].x;
    quad.sourceHeight = mesh.TexCoords[2].y - mesh.TexCoords[0].y;
    for (int i = 0; i < 4; ++i) {
        const TsFloat2 p = matrix.Apply(mesh.Positions[static_cast<std::size_t>(i)]);
        quad.corners[i] = {r.x + p.x * scaleX, top + p.y * scaleY};
    }
    quad.depth = depth;
}

}  // namespace Tessel::Engine
