#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/dict_with_life.h"
#include "framework/engine/pointer_table.h"
#include "framework/i_engine.h"
#include "framework/i_tessel.h"
#include "framework/object_pool.h"
#include "framework/text_gen_key.h"
#include "framework/ts_affine.h"
#include "framework/ts_color.h"
#include "framework/ts_mesh.h"
#include "framework/ts_min_max_box_3d.h"
#include "framework/ts_reference_atlas.h"
#include "framework/ts_style.h"
#include "framework/ts_vector.h"
#include "platform/pictures/render_frame.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// The canvas, its fit into the device screen, and the frame's drawing. Every image draw of a
/// frame becomes one quad of the frame's render description, in call order, which the backend
/// renders when the frame is presented on top of the picture the previous frame left.
class TsGraphicsEngine final : public IGraphicsEx, public IEngine {
  public:
    struct Int2 {
        int x = 0;
        int y = 0;
        friend bool operator==(Int2, Int2) = default;
    };
    /// A rectangle in device pixels, origin at the screen's bottom-left corner, y up.
    struct Rect {
        float x = 0.0f;
        float y = 0.0f;
        float width = 0.0f;
        float height = 0.0f;
        friend bool operator==(const Rect&, const Rect&) = default;
    };
    /// One `DrawImage` call as the game made it, found in the atlas or not.
    struct ImageDraw {
        TsImage image;
        float x = 0.0f;
        float y = 0.0f;
        float degree = 0.0f;
    };
    /// The off-screen picture that carries one frame into the next; device-screen sized.
    struct FrameBuffer {
        int width = 0;
        int height = 0;
        int generation = 0;
    };

    /// The camera sees this many world units above and below its centre.
    static constexpr float k_OrthographicSize = 5.0f;
    static constexpr float k_NearClip = 0.0f;
    static constexpr float k_FarClip = 100.0f;
    /// Frames a cached circle mesh lives without use.
    static constexpr int k_MeshCircleLif = 60;
    /// Each draw lies this much nearer the viewer than the one before.
    static constexpr float k_DrawDepthStep = 0.001f;

    explicit TsGraphicsEngine(TsContext& context);
    ~TsGraphicsEngine() override;
    TsGraphicsEngine(const TsGraphicsEngine&) = delete;
    TsGraphicsEngine& operator=(const TsGraphicsEngine&) = delete;

    /// Sets up the frame's drawing and the canvas mapping; called by the frame loop before the
    /// first frame. A second call does nothing.
    void Init();
    bool IsInit() const { return m_IsInit; }

    // The canvas and its mapping onto the device screen.
    void ChangeCanvasSize(int width, int height) override;
    Int2 CanvasSize() const { return m_CanvasSize; }
    Int2 DeviceScreenSize() const { return m_DeviceScreenSize; }
    const Rect& DeviceScreenRect() const { return m_DeviceScreenRect; }
    const TsMinMaxBox3D& ViewportBox() const { return m_ViewportBox; }
    const TsMinMaxBox3D& CanvasBox() const { return m_CanvasBox; }
    const TsFloat4x4& ViewportMtx() const { return m_ViewportMtx; }
    const TsFloat4x4& ProjectionMtx() const { return m_ProjectionMtx; }
    float PixelSizeMin() const { return m_PixelSizeMin; }
    const TsColor& ColorBackground() const { return m_ColorBackground; }
    const TsColor& ColorOutside() const { return m_ColorOutside; }
    /// A device-screen point (pixels, origin bottom-left, y up) in canvas units (origin top-left,
    /// y down). Not clamped: a point in a margin lies outside the canvas.
    TsFloat2 ScreenToCanvasPoint(TsFloat2 screen) const;
    /// How many times the mapping has been computed; it is recomputed only on a size change.
    int MappingUpdates() const { return m_MappingUpdates; }
    const std::optional<FrameBuffer>& GetFrameBuffer() const { return m_FrameBuffer; }

    // The frame's drawing.
    void ClearScreen() override;
    void DrawImage(TsImage image, float x, float y, float degree) override;
    /// The offset of `anchor` as fractions of an image's width and height.
    static TsFloat2 GetOffset(TsAnchor anchor);
    const std::vector<ImageDraw>& FrameDraws() const { return m_FrameDraws; }
    bool FrameCleared() const { return m_Frame.clear; }
    /// The frame as the backend renders it.
    const platform::RenderFrame& Frame() const { return m_Frame; }
    /// Draws issued this frame (images found in the atlas, as quads).
    int DrawCount() const { return m_DrawCount; }
    TsReferenceAtlas& Atlas() { return m_Atlas; }
    /// Whether the frame keeps its list of draw calls (`FrameDraws`, which a trace reads) and its
    /// quads (`Frame().quads`, which whatever shows the frame reads); both by default. A run that
    /// reads neither is spared the work: the game draws the same either way.
    void KeepFrameDraws(bool keep) { m_KeepsDraws = keep; }
    void KeepFrameQuads(bool keep) { m_KeepsQuads = keep; }

    const TsStyle& CurrentStyle() const { return m_CurrentStyle; }
    void SetCurrentStyle(const TsStyle& style) { m_CurrentStyle = style; }
    const TsAffineMatrix& CurrentMatrix() const { return m_CurrentMatrix; }
    void SetCurrentMatrix(const TsAffineMatrix& matrix) { m_CurrentMatrix = matrix; }

    ObjectPool<TsMesh>& MeshPool() { return m_MeshPool; }
    DictWithLife<TextGenKey, TsMesh, TextGenKey::Hasher>& TextMesh() { return m_TextMesh; }
    DictWithLife<TextGenKey, TsTextLayout, TextGenKey::Hasher>& TextGenerator() { return m_TextGenerator; }

    /// A font's glyph texture was rebuilt: every cached text layout and mesh is stale.
    void OnFontTextureRebuild();

    void OnBeforeUpdate(const TsTimeStamp& now) override;
    void OnAfterDraw() override {}
    void Dispose() override { DisposeInternal(); }

  private:
    Int2 ReadDeviceScreenSize() const;
    void UpdateBoxAndMtx();
    void CreateFrameBuffer();
    void ReleaseFrameBuffer() { m_FrameBuffer.reset(); }
    void BeginFrame();
    /// The cached mesh of an image, built on its first draw; nothing when the atlas lacks it.
    const TsMesh* FindImageMesh(std::string_view name);
    void DrawMesh(const TsMesh& mesh, int page, const TsAffineMatrix& matrix);
    void DisposeInternal();

    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename T>
    using NameMap = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    TsContext& m_Ctx;
    bool m_IsInit = false;

    // The canvas mapping.
    Int2 m_CanvasSize{720, 1280};
    Int2 m_DeviceScreenSize;
    TsMinMaxBox3D m_ViewportBox;
    TsMinMaxBox3D m_CanvasBox;
    Rect m_DeviceScreenRect;
    TsFloat4x4 m_ViewportMtx;
    TsFloat4x4 m_ProjectionMtx;
    float m_PixelSizeMin = 1.0f;
    TsColor m_ColorBackground = k_ColorWhite;
    TsColor m_ColorOutside = k_ColorBlack;
    int m_MappingUpdates = 0;
    std::optional<FrameBuffer> m_FrameBuffer;
    int m_FrameBufferGenerations = 0;
    TsMesh m_MeshRect;

    // The drawing.
    TsReferenceAtlas m_Atlas;
    NameMap<TsMesh> m_MeshImage;
    NameMap<int> m_TexImage;
    /// The mesh and page of each image already drawn, found by the address of its name: the
    /// catalogue's images share one copy of each name, so a frame of a few hundred draws hashes
    /// no strings. Entries point into `m_MeshImage`, which never lets go of a mesh.
    struct DrawnImage {
        const TsMesh* mesh = nullptr;
        int page = 0;
    };
    PointerTable<DrawnImage> m_DrawnImages;
    DictWithLife<int, TsMesh> m_MeshCircle{2, 0};
    ObjectPool<TsMesh> m_MeshPool{8, 0};
    DictWithLife<TextGenKey, TsMesh, TextGenKey::Hasher> m_TextMesh{8, 0};
    DictWithLife<TextGenKey, TsTextLayout, TextGenKey::Hasher> m_TextGenerator{8, 0};
    TsAffineMatrix m_CurrentMatrix = TsAffine::Identity;
    TsStyle m_CurrentStyle = TsStyle::Default;
    std::optional<std::vector<TsAffineMatrix>> m_StackMatrix;
    std::optional<std::vector<TsStyle>> m_StackStyle;
    int m_DrawCount = 0;

    bool m_KeepsDraws = true;
    bool m_KeepsQuads = true;
    std::vector<ImageDraw> m_FrameDraws;
    platform::RenderFrame m_Frame;
};

}  // namespace Tessel::Engine
