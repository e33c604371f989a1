#pragma once

#include <string>

#include "platform/labels/text_labels.h"

namespace Tessel {

/// The scene's text slots as the game writes them: the label behind a slot's path, and a note of
/// every string written, for the frame's record.
class ITextSlots {
  public:
    virtual ~ITextSlots() = default;
    /// The text label at `path` ("Canvas/t0" ...), or nullptr (with a warning) when there is none.
    virtual platform::TextLabel* FindTextLabel(const std::string& path) = 0;
    /// Notes a string written into slot `slot` at canvas point (x, y), top-left, y down.
    virtual void NoteTextDrawn(int slot, const std::string& text, float x, float y, int size,
                               const platform::TextColor& color) = 0;
};

}  // namespace Tessel
