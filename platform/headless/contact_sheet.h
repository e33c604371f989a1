#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/pictures/atlas.h"
#include "platform/log/log.h"
#include "platform/pictures/png_file.h"

namespace platform {

/// One picture the sheet should show: its sprite name and the size it ought to have.
struct SheetEntry {
    std::string name;
    int width = 0;
    int height = 0;
};

/// Every picture on one sheet, each in its own cell over a checkerboard (so transparency shows),
/// with its name and size beneath; a picture missing from the atlas or of another size is marked
/// in red. Drawn by SDL's software renderer.
RgbaPicture drawContactSheet(const std::shared_ptr<Atlas>& atlas, const std::vector<SheetEntry>& entries,
                             Log& log);

}  // namespace platform
