/*
 * Lets snprintf do the rounding and then rewrites its plain text. Ordinary values pass through
 * germanise directly; from 10^12 on the value is first split into mantissa and exponent, and
 * germanise sees the mantissa alone. Infinities and NaN come out as "?".
 */
#include "model/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// "-1.50" becomes "−1,5"; "-0" becomes "0".
void germanise(const char* plain, char* out, std::size_t n) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%s", plain);
    if (char* point = std::strchr(digits, '.')) {
        char* end = digits + std::strlen(digits);
        while (end > point + 1 && end[-1] == '0') --end;
        if (end == point + 1) end = point;
        *end = 0;
        *point = point == end ? 0 : ',';
    }
    const bool negative = digits[0] == '-';
    const char* body = negative ? digits + 1 : digits;
    // Tested after trimming, so -0.001 at two decimals ("-0.00", then "-0") counts as zero and
    // loses its sign.
    const bool zero = std::strspn(body, "0,") == std::strlen(body);
    std::snprintf(out, n, "%s%s", negative && !zero ? "\u2212" : "", body);
}
}  // namespace

char* formatNumber(double value, int decimals, char* out, std::size_t n) {
    decimals = std::clamp(decimals, 0, 6);
    char plain[64];
    if (!std::isfinite(value)) {
        std::snprintf(out, n, "%s", "?");
        return out;
    }
    if (std::fabs(value) >= 1e12) {
        int exponent = int(std::floor(std::log10(std::fabs(value))));
        double mantissa = value / std::pow(10.0, exponent);
        std::snprintf(plain, sizeof plain, "%.*f", decimals, mantissa);
        // Rounding may carry the mantissa to ten.
        if (std::fabs(std::strtod(plain, nullptr)) >= 10) {
            // 9.999e12 at two decimals prints as "10.00"; raising the exponent to 13 and printing
            // a tenth gives "1.00", hence "1·10^13".
            ++exponent;
            std::snprintf(plain, sizeof plain, "%.*f", decimals, mantissa / 10);
        }
        char m[64];
        germanise(plain, m, sizeof m);
        std::snprintf(out, n, "%s\u00b710^%d", m, exponent);
        return out;
    }
    std::snprintf(plain, sizeof plain, "%.*f", decimals, value);
    germanise(plain, out, n);
    return out;
}
