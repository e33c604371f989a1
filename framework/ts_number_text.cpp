/*
 * Tries one to nine significant digits and stops at the first text that strtof reads back equal:
 * 0.1f gives "0.1".
 */
#include "framework/ts_number_text.h"

#include <cstdio>
#include <cstdlib>

namespace Tessel {

std::string ShortestText(float value) {
    char buffer[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    return buffer;
}

}  // namespace Tessel
