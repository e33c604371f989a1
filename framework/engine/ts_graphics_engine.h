#pragma once

#include <vector>

#include "framework/i_engine.h"
#include "framework/i_tessel.h"
#include "framework/ts_color.h"
#include "framework/ts_min_max_box_3d.h"
#include "framework/ts_vector.h"

namespace Tessel {
class TsContext;
}

namespace Tessel::Engine {

/// The canvas, its fit into the device screen, and the frame's drawing: every image draw of a
/// frame becomes one entry of the frame's draw list, in call order.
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
    struct ImageDraw {
        TsImage image;
        float x = 0.0f;
        float y = 0.0f;
        float degree = 0.0f;
    };

    /// The camera sees this many world units above and below its centre.
    static constexpr float k_OrthographicSize = 5.0f;
    static constexpr float k_NearClip = 0.0f;
    static constexpr float k_FarClip = 100.0f;

    explicit TsGraphicsEngine(TsContext& context);

    /// Sets up the frame's drawing and the canvas mapping; called once by the frame loop before
    /// the first frame.
    void Init();
    bool IsInit() const { return m_IsInit; }

    // The canvas and its mapping onto the device screen.
    void ChangeCanvasSize(int width, int height) override;
    Int2 CanvasSize() const { return m_CanvasSize; }
    Int2 DeviceScreenSize() const { return m_DeviceScreenSize; }
    const Rect& DeviceScreenRect() const { return m_DeviceScreenRect; }
    const TsMinMaxBox3D& ViewportBox() const { return m_ViewportBox; }
    const TsMinMaxBox3D& CanvasBox() const { return m_CanvasBox; }
    float PixelSizeMin() const { return m_PixelSizeMin; }
    const TsColor& ColorBackground() const { return m_ColorBackground; }
    const TsColor& ColorOutside() const { return m_ColorOutside; }
    /// A device-screen point (pixels, origin bottom-left, y up) in canvas units (origin top-left,
    /// y down). Not clamped: a point in a margin lies outside the canvas.
    TsFloat2 ScreenToCanvasPoint(TsFloat2 screen) const;
    /// How many times the mapping has been computed; it is recomputed only on a size change.
    int MappingUpdates() const { return m_MappingUpdates; }

    // The frame's drawing.
    void ClearScreen() override { m_Cleared = true; }
    void DrawImage(TsImage image, float x, float y, float degree) override;
    const std::vector<ImageDraw>& FrameDraws() const { return m_FrameDraws; }
    bool FrameCleared() const { return m_Cleared; }

    void OnBeforeUpdate(const TsTimeStamp& now) override;
    void OnAfterDraw() override {}
    void Dispose() override;

  private:
    Int2 ReadDeviceScreenSize() const;
    void UpdateBoxAndMtx();

    TsContext& m_Ctx;
    bool m_IsInit = false;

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

    std::vector<ImageDraw> m_FrameDraws;
    bool m_Cleared = false;
};

}  // namespace Tessel::Engine
