#pragma once

#include <string>
#include <vector>

namespace platform {

/// A straight-alpha colour, each component from 0 to 1.
struct TextColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(const TextColor&, const TextColor&) = default;
};

/// One text label of the scene: a single run of text whose box's top-left corner sits at the
/// label's position, never wrapped, drawn above the images.
class TextLabel {
  public:
    explicit TextLabel(std::string path) : m_Path(std::move(path)) {}

    const std::string& path() const { return m_Path; }

    void setText(std::string text) { m_Text = std::move(text); }
    const std::string& text() const { return m_Text; }

    /// The position relative to the text layer: (0, 0) is canvas point (540, 966), y points up.
    void setLocalPosition(float x, float y) {
        m_LocalX = x;
        m_LocalY = y;
    }
    float localX() const { return m_LocalX; }
    float localY() const { return m_LocalY; }

    /// The font size in canvas units.
    void setFontSize(float size) { m_FontSize = size; }
    float fontSize() const { return m_FontSize; }

    void setColor(float r, float g, float b, float a) { m_Color = {r, g, b, a}; }
    const TextColor& color() const { return m_Color; }

    friend bool operator==(const TextLabel&, const TextLabel&) = default;

  private:
    std::string m_Path;
    std::string m_Text;
    float m_LocalX = 0.0f;
    float m_LocalY = 0.0f;
    float m_FontSize = 40.0f;
    TextColor m_Color;
};

/// The scene's text labels, reached by their paths; renderers and the trace walk them read-only.
class TextLabels {
  public:
    virtual ~TextLabels() = default;
    /// The label at `path` ("Canvas/t0" ... "Canvas/t14"), or nullptr, with a warning in the log,
    /// when the scene has no label there.
    virtual TextLabel* findLabel(const std::string& path) = 0;
    /// Every label, in slot order.
    virtual const std::vector<TextLabel>& labels() const = 0;
};

/// Where the text layer puts its local origin on the canvas (canvas units, y down).
inline constexpr float k_TextLayerOriginX = 540.0f;
inline constexpr float k_TextLayerOriginY = 966.0f;

struct CanvasPoint {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

/// The canvas point (origin top-left, y down) of a label's text box's top-left corner.
inline CanvasPoint canvasPointOf(const TextLabel& label) {
    return {k_TextLayerOriginX + label.localX(), k_TextLayerOriginY - label.localY()};
}

}  // namespace platform
