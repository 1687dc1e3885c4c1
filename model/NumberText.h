#pragma once
// Numbers as a German teacher writes them on the sheet: a decimal comma, a
// real minus sign, no trailing zeros.
#include <cstddef>

// Writes value rounded to decimals places into out (size n, always
// terminated); returns out. Magnitudes from 10^12 on are written as a
// power of ten ("1,5·10^13").
char* formatNumber(double value, int decimals, char* out, std::size_t n);
