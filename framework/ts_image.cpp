#include "framework/ts_image.h"

namespace Tessel {

std::string TsImage::ToString() const {
    return "TsImage [" + std::string(m_Path) + ", " + std::to_string(m_Size.x) + ", " +
           std::to_string(m_Size.y) + "]";
}

}  // namespace Tessel
