#include "app/trace/float_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace app {
namespace {

bool readsBackAs(const std::string& digits, int exponent, float value) {
    // digits "d1d2...dn" stand for d1.d2...dn × 10^exponent
    const std::string text = digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(exponent);
    return std::strtof(text.c_str(), nullptr) == value;
}

// The significant digits (no leading zeros) and the decimal exponent of the first digit.
void shortestDigits(float value, std::string& digits, int& exponent) {
    const double exact = static_cast<double>(value);
    for (int precision = 1; precision <= 9; ++precision) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, exact);
        std::string mantissa;
        const char* p = buffer;
        for (; *p && *p != 'e'; ++p) {
            if (*p >= '0' && *p <= '9') mantissa += *p;
        }
        const int e = std::atoi(p + 1);
        if (readsBackAs(mantissa, e, value)) {
            digits = mantissa;
            exponent = e;
            return;
        }
        // Next to a power of two the interval that reads back is lopsided: the nearest text of
        // this length may miss it while its neighbour on the wide side does not.
        const long long m = std::atoll(mantissa.c_str());
        for (const long long candidate : {m - 1, m + 1}) {
            const std::string text = std::to_string(candidate);
            if (text.size() != mantissa.size()) continue;
            if (readsBackAs(text, e, value)) {
                digits = text;
                exponent = e;
                return;
            }
        }
    }
    // Nine digits always read back.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.8e", exact);
    digits.clear();
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') digits += *p;
    }
    exponent = std::atoi(p + 1);
}

}  // namespace

std::string shortestFloatText(float value) {
    const bool negative = std::signbit(value);
    const std::string sign = negative ? "-" : "";
    if (value == 0.0f) return sign + "0";
    std::string digits;
    int exponent = 0;
    shortestDigits(std::fabs(value), digits, exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int count = static_cast<int>(digits.size());

    std::string fixed;
    if (exponent >= count - 1) {
        // A whole number is written with all its digits, as it is, not rounded to the shortest.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(std::fabs(value)));
        fixed = buffer;
    } else if (exponent >= 0) {
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    } else {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }

    std::string scientific = digits.substr(0, 1);
    if (count > 1) scientific += "." + digits.substr(1);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    scientific += exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) scientific += "0";
    scientific += std::to_string(magnitude);

    return sign + (fixed.size() <= scientific.size() ? fixed : scientific);
}

}  // namespace app
