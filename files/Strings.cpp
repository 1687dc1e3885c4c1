/*
 * Fills token slots in order and measures text by its UTF-8 lead bytes, so a two-byte umlaut uses
 * one of the 63 characters.
 */
#include "files/Strings.h"

int characterCount(const char* text) {
    int n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if ((*p & 0xC0) != 0x80) ++n;
    return n;
}

Strings::Strings() {
    for (String& s : items) s.assign("", 4 * maxTokenCharacters);
}

bool Strings::add(const char* text) {
    if (count == 8 || characterCount(text) > maxTokenCharacters) return false;
    items[count].assign(text);
    ++count;
    return true;
}
