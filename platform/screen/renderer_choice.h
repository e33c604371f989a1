#pragma once

#include <optional>
#include <string>

namespace platform {

/// How the desktop draws: with the machine's GL, or with SDL's own software renderer on a window
/// surface that is not backed by GL (no GL library is loaded at all). `Auto` takes GL only when it
/// is a graphics card's: a software GL stack costs far more memory and processor time than
/// drawing the same picture without it.
enum class RendererChoice { Auto, Gl, Software };

/// "auto", "gl", "software".
inline const char* rendererChoiceName(RendererChoice choice) {
    switch (choice) {
        case RendererChoice::Gl:
            return "gl";
        case RendererChoice::Software:
            return "software";
        case RendererChoice::Auto:
            break;
    }
    return "auto";
}

/// The choice a name gives; nothing for any other text.
inline std::optional<RendererChoice> parseRendererChoice(const std::string& name) {
    if (name == "auto") return RendererChoice::Auto;
    if (name == "gl") return RendererChoice::Gl;
    if (name == "software") return RendererChoice::Software;
    return std::nullopt;
}

}  // namespace platform
