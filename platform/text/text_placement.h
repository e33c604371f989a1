#pragma once

#include <cmath>

#include "platform/text/text_raster.h"
#include "platform/labels/text_labels.h"

namespace platform {

/// The canvas's rectangle on the output, in pixels, origin at the output's bottom-left, y up.
struct CanvasRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const CanvasRect&, const CanvasRect&) = default;
};

/// A rectangle of whole output pixels, origin top-left, y down, as renderers count them.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// A coordinate as a whole pixel; far-off or undefined positions end up far off the output.
inline int snapToPixel(float v) {
    constexpr float k_Far = 1.0e7f;
    if (!(v > -k_Far)) return static_cast<int>(-k_Far);
    if (v > k_Far) return static_cast<int>(k_Far);
    return static_cast<int>(std::lround(v));
}

/// Device pixels per canvas unit across the canvas (the canvas is letterboxed, never stretched).
inline float textScaleOf(const CanvasRect& canvas, float canvasWidth) {
    return canvasWidth > 0.0f ? canvas.width / canvasWidth : 0.0f;
}

/// Where a raster lands on an output `outputHeight` pixels high: the text box's top-left corner
/// at canvas `point`, snapped to a whole pixel so that the glyphs are copied pixel for pixel and
/// stay sharp.
inline PixelRect placeRaster(const CanvasRect& canvas, float canvasWidth, int outputHeight, CanvasPoint point,
                             const TextRaster& raster) {
    const float scale = textScaleOf(canvas, canvasWidth);
    const float canvasTop = static_cast<float>(outputHeight) - canvas.y - canvas.height;
    const int boxX = snapToPixel(canvas.x + point.x * scale);
    const int boxY = snapToPixel(canvasTop + point.y * scale);
    return {boxX + raster.originX, boxY + raster.originY, raster.width, raster.height};
}

}  // namespace platform
