#pragma once

#include <cstddef>

#include "framework/ts_color.h"
#include "framework/ts_vector.h"

namespace Tessel {

/// The point of an image that its draw position names.
enum class TsAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

enum class TsLineCap { Butt = 0, Square = 1 };

/// How shapes, text and images are drawn.
struct TsStyle {
    int CircleResolution = 24;
    TsColor Color = k_ColorBlack;
    int FontSize = 25;
    TsLineCap LineCap = TsLineCap::Butt;
    float LineWidth = 1.0f;
    TsAnchor RectAnchor = TsAnchor::UpperLeft;
    TsAnchor StringAnchor = TsAnchor::UpperLeft;

    static const TsStyle Default;

    friend bool operator==(const TsStyle&, const TsStyle&) = default;
    std::size_t Hash() const;
};

inline const TsStyle TsStyle::Default{};

}  // namespace Tessel
