/*
 * Checks how software OpenGL is told from a graphics card, first by the renderer's own string,
 * then by a guess from a setting, the video driver and whether a device exists. Only a guess of
 * Ask leaves a question for the probe.
 */
#include "platform/sdl/gl_renderer_probe.h"

#include <gtest/gtest.h>

namespace {

using platform::GlGuess;

TEST(GlRendererProbe, NamesTheSoftwareRasterisersByTheirRendererStrings) {
    // The capitals at the end pin that letter case does not matter.
    for (const char* software : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast",
                                 "Software Rasterizer", "LLVMPIPE"})
        EXPECT_TRUE(platform::isSoftwareGlRenderer(software)) << software;
    // The AMD string names LLVM too, so matching "llvm" alone would wrongly catch a card. An empty
    // string counts as no software renderer.
    for (const char* card :
         {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)",
          "NVIDIA GeForce GTX 1060/PCIe/SSE2", ""})
        EXPECT_FALSE(platform::isSoftwareGlRenderer(card)) << card;
}

TEST(GlRendererProbe, AsksOnlyWhereAGraphicsDeviceLeavesADoubt) {
    struct Case {
        const char* softwareAsked;
        const char* videoDriver;
        bool device;
        GlGuess guess;
    };
    // "0" and "false" count as not asked, while "dummy" and "offscreen" decide for software even
    // with a device present.
    const Case cases[] = {
        {nullptr, nullptr, true, GlGuess::Ask},       {nullptr, "x11", true, GlGuess::Ask},
        {"0", nullptr, true, GlGuess::Ask},           {"false", "wayland", true, GlGuess::Ask},
        {"1", nullptr, true, GlGuess::Software},      {"true", "x11", true, GlGuess::Software},
        {nullptr, "dummy", true, GlGuess::Software},  {nullptr, "offscreen", true, GlGuess::Software},
        {nullptr, nullptr, false, GlGuess::Software},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::guessGl(c.softwareAsked, c.videoDriver, c.device), c.guess)
            << (c.softwareAsked ? c.softwareAsked : "-") << " " << (c.videoDriver ? c.videoDriver : "-")
            << " " << c.device;
    }
}

TEST(GlRendererProbe, WithoutAQuestionTheAnswerIsAtHandAndNoChildIsLeft) {
    platform::GlRendererProbe notNeeded(false);
    EXPECT_FALSE(notNeeded.softwareGl());
}

}  // namespace
