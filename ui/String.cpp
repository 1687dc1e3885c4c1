/*
 * Keeps text in a heap buffer of cap characters plus a terminating zero, with chars never null.
 * Constructors and assign store the length along with the text, while data() marks it as -1 and
 * length() then counts it afresh until a change stores it again. The inline append handles text
 * that fits and leaves an unknown length or a full buffer to grow. The path helpers return
 * pointers into the buffer, which a reallocation makes stale.
 */
#include "ui/String.h"
#include "ui/Messages.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {
char* newBuffer(int capacity) {
    // The extra byte holds the terminating zero, so capacity 64 allocates 65 bytes.
    char* b = new char[capacity + 1];
    b[0] = 0;
    return b;
}
bool isSeparator(char c) { return c == '/' || c == '\\' || c == ':'; }
}  // namespace

String::String() : chars(newBuffer(64)), cap(64) {}

String::String(const char* text) : String(text, 0) {}

String::String(const char* text, int minCapacity) {
    if (!text) text = "";
    int n = int(std::strlen(text));
    cap = n > minCapacity ? n : minCapacity;
    chars = newBuffer(cap);
    std::memcpy(chars, text, n + 1);
    len = n;
}

String::String(int messageNumber) : String(messageText(messageNumber)) {}

String::String(const String& other) : chars(newBuffer(other.cap)), cap(other.cap), len(other.length()) {
    std::memcpy(chars, other.chars, std::size_t(len) + 1);
}

String::String(String&& other) noexcept : chars(other.chars), cap(other.cap), len(other.len) {
    // The source gets a one-byte buffer of its own, so it stays a valid empty string and its
    // destructor does not free what moved here.
    other.chars = newBuffer(0);
    other.cap = 0;
    other.len = 0;
}

String& String::operator=(const String& other) {
    if (this != &other) assign(other.chars);
    return *this;
}

String& String::operator=(String&& other) noexcept {
    std::swap(chars, other.chars);
    std::swap(cap, other.cap);
    std::swap(len, other.len);
    return *this;
}

String::~String() { delete[] chars; }

int String::length() const { return len >= 0 ? len : int(std::strlen(chars)); }

bool String::operator==(const char* text) const { return std::strcmp(chars, text ? text : "") == 0; }

void String::replaceBuffer(int newCapacity) {
    delete[] chars;
    chars = newBuffer(newCapacity);
    cap = newCapacity;
    len = 0;
}

void String::assign(const char* text) {
    if (!text) text = "";
    int n = int(std::strlen(text));
    // A tail of this buffer always fits, so nothing is reallocated. Replacing the buffer would
    // free the source, and the overlap calls for memmove.
    if (text >= chars && text <= chars + cap) {  // assigning a part of itself
        std::memmove(chars, text, n + 1);
        len = n;
        return;
    }
    if (n > cap) replaceBuffer(n);
    std::memcpy(chars, text, n + 1);
    len = n;
}

void String::assign(const char* text, int minCapacity) {
    String fresh(text, minCapacity);
    *this = std::move(fresh);
}

// The slow part of append: a length not known since data(), or no room left.
void String::grow(const char* text, int n) {
    int own = length();
    if (own + n > cap) {
        char* grown = newBuffer(own + n);
        std::memcpy(grown, chars, own);
        std::memcpy(grown + own, text, n + 1);  // text may live in the old buffer
        delete[] chars;
        chars = grown;
        cap = own + n;
        len = cap;
        return;
    }
    std::memmove(chars + own, text, n + 1);
    len = own + n;
}

const char* String::fileName() const {
    for (int i = length() - 1; i > 0; --i)
        if (isSeparator(chars[i])) return chars + i + 1;
    return chars;
}

void String::cutFileName() {
    len = int(fileName() - chars);
    chars[len] = 0;
}

const char* String::extension() const {
    int n = length();
    for (int i = n - 1; i >= 0; --i) {
        if (chars[i] == '.') return chars + i;
        if (chars[i] == '\\' || chars[i] == '/') break;
    }
    return chars + n;
}

void String::replaceExtension(const char* ext) {
    // With ".txt", "a.b/c" becomes "a.b/c.txt", because extension() stops at the slash and returns
    // the end.
    len = int(extension() - chars);
    chars[len] = 0;
    append(ext);
}

bool parseDouble(const char* text, double& value) {
    // sscanf does not count %n in its result, so used tells how far the scan came: "12 " stops at
    // 2, on the blank, and fails.
    int used = -1;
    if (std::sscanf(text, "%lg%n", &value, &used) != 1 || used < 0) return false;
    return text[used] == 0;
}
