#pragma once
// The program's settings in the user's settings file, under one section.
#include "ui/String.h"

class Profile {
public:
    explicit Profile(const char* section);
    // A value that is not a decimal number in 16-bit range gives the default.
    int readNumber(const char* key, int defaultValue);
    void writeNumber(const char* key, int value);
    String readText(const char* key, const char* defaultValue);
    void writeText(const char* key, const char* text);

    String section;
};

extern Profile profile;  // section "KORVEX"

// Strict decimal conversion: optional sign and digits only, within -32768..32767.
bool parseShort(const char* text, int& value);
