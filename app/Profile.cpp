/*
 * Stores settings as text under one section; numbers pass through parseShort on the way back, so a
 * missing or malformed entry yields the caller's default.
 */
#include "app/Profile.h"

#include "ui/platform/PlatformProfile.h"

#include <cstdio>
#include <string>

Profile profile("KORVEX");

// Writes value only on success. Empty text, a lone sign, blanks and trailing characters are all
// refused.
bool parseShort(const char* text, int& value) {
    const char* p = text;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (*p < '0' || *p > '9') return false;
    long n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        n = n * 10 + (*p - '0');
        // The limit is 32768, not 32767, so that "-32768" gets through; the sign is applied later,
        // and a positive 32768 is refused there.
        if (n > 32768) return false;  // stops long digit runs before they overflow
    }
    if (*p) return false;
    if (negative) n = -n;
    if (n > 32767) return false;
    value = int(n);
    return true;
}

Profile::Profile(const char* s) : section(s) {}

int Profile::readNumber(const char* key, int defaultValue) {
    std::string text;
    int value;
    if (platform::readProfileText(section, key, text) && parseShort(text.c_str(), value)) return value;
    return defaultValue;
}

void Profile::writeNumber(const char* key, int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    platform::writeProfileText(section, key, buffer);
}

String Profile::readText(const char* key, const char* defaultValue) {
    std::string text;
    if (!platform::readProfileText(section, key, text)) return String(defaultValue);
    return String(text.c_str());
}

void Profile::writeText(const char* key, const char* text) { platform::writeProfileText(section, key, text); }
