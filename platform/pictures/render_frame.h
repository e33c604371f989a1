#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/pictures/atlas.h"

namespace platform {

struct RenderColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;
    friend bool operator==(const RenderColor&, const RenderColor&) = default;
};

/// A rectangle in device pixels, origin at the screen's top-left corner, y down.
struct RenderRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const RenderRect&, const RenderRect&) = default;
};

struct RenderPoint {
    float x = 0.0f;
    float y = 0.0f;
};

/// One image of the frame: a rectangle of an atlas page drawn onto four corners on the screen.
struct RenderQuad {
    int page = 0;
    /// The source rectangle on the page, pixels from its top-left corner.
    float sourceX = 0.0f;
    float sourceY = 0.0f;
    float sourceWidth = 0.0f;
    float sourceHeight = 0.0f;
    /// Device pixels (top-left origin, y down) of the source's top-left, top-right,
    /// bottom-right and bottom-left corners.
    RenderPoint corners[4];
    /// Grows with every draw of the frame: a larger depth lies nearer the viewer. The quads are
    /// also kept in that order, so drawing them in order gives the same picture.
    float depth = 0.0f;
};

/// Everything a backend needs to show one frame, without knowing the framework.
///
/// The backend keeps a frame buffer of the screen's size from one frame to the next. When the
/// generation changes (a new screen size) it makes a new one painted in the outside colour. Each
/// frame it starts from what the buffer holds, fills the canvas rectangle with the background
/// colour if `clear` is set, draws the quads in order clipped to the canvas rectangle, keeps the
/// result for the next frame, and shows it.
struct RenderFrame {
    int screenWidth = 0;
    int screenHeight = 0;
    int frameBufferGeneration = 0;
    RenderRect canvas;
    /// Device pixels per canvas unit: below 0.5, pages at half resolution lose nothing.
    float pixelsPerUnit = 1.0f;
    RenderColor outside;
    RenderColor background{1.0f, 1.0f, 1.0f, 1.0f};
    bool clear = false;
    /// Where the quads' pages come from; nothing when there is no atlas (then there are no quads).
    std::shared_ptr<Atlas> atlas;
    std::vector<RenderQuad> quads;
};

}  // namespace platform
