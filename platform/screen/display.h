#pragma once

namespace platform {

/// The device screen: its size in pixels, full-screen mode and the system status bar.
class Display {
  public:
    virtual ~Display() = default;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual void setFullScreen(bool fullScreen) = 0;
    virtual void setStatusBarVisible(bool visible) = 0;
};

}  // namespace platform
