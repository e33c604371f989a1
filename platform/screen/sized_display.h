#pragma once

#include "platform/screen/display.h"

namespace platform {

/// A screen whose size the host sets (a headless run's device screen, a page's canvas) and which
/// has no full-screen mode or status bar to change.
struct SizedDisplay final : Display {
    int width = 0;
    int height = 0;
    int screenWidth() const override { return width; }
    int screenHeight() const override { return height; }
    void setFullScreen(bool) override {}
    void setStatusBarVisible(bool) override {}
};

}  // namespace platform
