#pragma once

#include <sys/types.h>
#include <string>

namespace platform {

/// Whether a GL renderer string names a software rasteriser (Mesa's llvmpipe, softpipe, swrast).
bool isSoftwareGlRenderer(const std::string& renderer);

/// What can be told about the machine's GL before any GL library is loaded.
enum class GlGuess {
    /// GL here can only be a software one (asked for by the environment, a video driver that
    /// shows nothing, or no graphics device at all).
    Software,
    /// There is a graphics device: only its GL renderer string tells.
    Ask,
};
/// `softwareAsked`: LIBGL_ALWAYS_SOFTWARE's value (or nullptr); `videoDriver`: SDL_VIDEODRIVER's;
/// `graphicsDevice`: whether the machine has a device a GL driver could draw with.
GlGuess guessGl(const char* softwareAsked, const char* videoDriver, bool graphicsDevice);
/// Whether /dev holds a render node, a card or a proprietary driver's device.
bool hasGraphicsDevice();

/// Finds out whether the GL the window would use is a software one, without loading GL into this
/// process: where the machine leaves a doubt, a child process opens a hidden GL window, reads the
/// renderer string and exits, while this process goes on starting. Start it before SDL starts.
class GlRendererProbe {
  public:
    /// Starts the child if the answer is not already known; `needed` false starts nothing.
    explicit GlRendererProbe(bool needed);
    ~GlRendererProbe();
    GlRendererProbe(const GlRendererProbe&) = delete;
    GlRendererProbe& operator=(const GlRendererProbe&) = delete;

    /// Waits for the child's answer (a few seconds at most: a child that hangs counts as a card's
    /// GL, the choice of old). The renderer string read, or why there is none, is in `detail`.
    bool softwareGl();
    const std::string& detail() const { return m_Detail; }

  private:
    void reap();

    bool m_Known = false;
    bool m_Software = false;
    pid_t m_Child = -1;
    int m_Pipe = -1;
    std::string m_Detail;
};

}  // namespace platform
