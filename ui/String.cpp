#include "ui/String.h"
#include "ui/Messages.h"

#include <cstdio>
#include <cstring>
#include <utility>

namespace {
char* newBuffer(int capacity) {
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
    int len = int(std::strlen(text));
    cap = len > minCapacity ? len : minCapacity;
    chars = newBuffer(cap);
    std::memcpy(chars, text, len + 1);
}

String::String(int messageNumber) : String(messageText(messageNumber)) {}

String::String(const String& other) : chars(newBuffer(other.cap)), cap(other.cap) {
    std::memcpy(chars, other.chars, std::strlen(other.chars) + 1);
}

String::String(String&& other) noexcept : chars(other.chars), cap(other.cap) {
    other.chars = newBuffer(0);
    other.cap = 0;
}

String& String::operator=(const String& other) {
    if (this != &other) assign(other.chars);
    return *this;
}

String& String::operator=(String&& other) noexcept {
    std::swap(chars, other.chars);
    std::swap(cap, other.cap);
    return *this;
}

String::~String() { delete[] chars; }

int String::length() const { return int(std::strlen(chars)); }

bool String::operator==(const char* text) const { return std::strcmp(chars, text ? text : "") == 0; }

void String::replaceBuffer(int newCapacity) {
    delete[] chars;
    chars = newBuffer(newCapacity);
    cap = newCapacity;
}

void String::assign(const char* text) {
    if (!text) text = "";
    int len = int(std::strlen(text));
    if (text >= chars && text <= chars + cap) {  // assigning a part of itself
        std::memmove(chars, text, len + 1);
        return;
    }
    if (len > cap) replaceBuffer(len);
    std::memcpy(chars, text, len + 1);
}

void String::assign(const char* text, int minCapacity) {
    String fresh(text, minCapacity);
    *this = std::move(fresh);
}

void String::append(const char* text) {
    if (!text) return;
    int own = length();
    int len = int(std::strlen(text));
    if (own + len > cap) {
        char* grown = newBuffer(own + len);
        std::memcpy(grown, chars, own);
        std::memcpy(grown + own, text, len + 1);  // text may live in the old buffer
        delete[] chars;
        chars = grown;
        cap = own + len;
        return;
    }
    std::memmove(chars + own, text, len + 1);
}

const char* String::fileName() const {
    for (int i = length() - 1; i > 0; --i)
        if (isSeparator(chars[i])) return chars + i + 1;
    return chars;
}

void String::cutFileName() { chars[fileName() - chars] = 0; }

const char* String::extension() const {
    int len = length();
    for (int i = len - 1; i >= 0; --i) {
        if (chars[i] == '.') return chars + i;
        if (chars[i] == '\\' || chars[i] == '/') break;
    }
    return chars + len;
}

void String::replaceExtension(const char* ext) {
    chars[extension() - chars] = 0;
    append(ext);
}

bool parseDouble(const char* text, double& value) {
    int used = -1;
    if (std::sscanf(text, "%lg%n", &value, &used) != 1 || used < 0) return false;
    return text[used] == 0;
}
