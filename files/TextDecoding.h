#pragma once
#include <string>

// Lines that are valid UTF-8 are kept; any other line is taken as Windows-1252,
// so files from the Western 8-bit code page keep their umlauts.
bool isValidUtf8(const std::string& text);
std::string decodeLine(const std::string& raw);
