#pragma once
#include "ui/String.h"

#include <cstdint>

// Tokens are limited by characters, not bytes, so a name with umlauts has
// the same room as one without.
constexpr int maxTokenCharacters = 63;

// Counts the characters of UTF-8 text (continuation bytes do not count).
int characterCount(const char* text);

// A fixed set of token slots.
class Strings {
public:
    Strings();
    // Fails when all slots are in use or the text is longer than a token may be.
    bool add(const char* text);

    String items[8];
    std::int16_t count = 0;
};
