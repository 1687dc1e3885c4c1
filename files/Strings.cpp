/*
 * Counts characters of UTF-8 text and fills the token slots in order.
 */
#include "files/Strings.h"

int characterCount(const char* text) {
    int n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p)
        if ((*p & 0xC0) != 0x80) ++n;
    return n;
}

Strings::Strings(int slots) {
    items.reserve(std::size_t(slots));
    // A UTF-8 character takes at most four bytes, so 63 characters make up to 252.
    for (int i = 0; i < slots; ++i) items.emplace_back("", 4 * maxTokenCharacters);
}

bool Strings::add(const char* text, int limit) {
    if (count == std::int16_t(items.size()) || characterCount(text) > limit) return false;
    items[count].assign(text);
    ++count;
    return true;
}
