#pragma once

#include <string>

#include "framework/engine/ts_pointer_event.h"

namespace Tessel::Engine {

/// One pointer followed from the frame it went down: where it began, where it is, how far it
/// has travelled on the canvas and for how long and how many frames it has been down.
struct TsPointerTrace {
    TsPointerEvent Begin;
    TsPointerEvent Current;
    /// The path length on the canvas: the straight distances between consecutive events' points.
    float Distance = 0.0f;
    /// `Current.Time` - `Begin.Time`, in seconds.
    float Duration = 0.0f;
    /// `Current.Frame` - `Begin.Frame` + 1.
    int FrameCount = 0;

    /// A trace that has only its begin event.
    static TsPointerTrace Start(const TsPointerEvent& begin) { return {begin, begin, 0.0f, 0.0f, 1}; }

    std::string ToString() const;

    friend bool operator==(const TsPointerTrace& a, const TsPointerTrace& b) {
        return a.Begin == b.Begin && a.Current == b.Current && a.Distance == b.Distance &&
               a.Duration == b.Duration && a.FrameCount == b.FrameCount;
    }
};

}  // namespace Tessel::Engine
