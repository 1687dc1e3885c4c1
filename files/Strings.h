#pragma once
#include "ui/String.h"

#include <cstdint>
#include <vector>

// Tokens are limited by characters, not bytes, so a name with umlauts has
// the same room as one without.
constexpr int maxTokenCharacters = 63;
// A parameter in quotes (a text object's text) may be longer.
constexpr int maxQuotedParameterCharacters = 2000;

// Counts the characters of UTF-8 text (continuation bytes do not count).
int characterCount(const char* text);

// A fixed set of token slots, made once so that reading a line allocates nothing.
class Strings {
public:
    explicit Strings(int slots = 8);
    // Fails when all slots are in use or the text is longer than a token may be.
    bool add(const char* text, int limit = maxTokenCharacters);

    std::vector<String> items;
    std::int16_t count = 0;
};
