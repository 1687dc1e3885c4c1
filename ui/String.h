#pragma once
#include <cstring>

// Owned, growable, zero-terminated text (UTF-8). `capacity` is the largest
// length the buffer holds without reallocation; the growth rules are exact
// because callers size buffers for the platform's text controls with it.
// The length is kept, so that appending to a long line never recounts it;
// after data() has handed out the buffer it is counted until the next change.
class String {
public:
    String();                                   // empty, capacity 64
    String(const char* text);                   // capacity = length
    String(const char* text, int minCapacity);  // capacity = max(length, minCapacity)
    explicit String(int messageNumber);         // text from the message table, or "???"
    String(const String& other);                // same capacity
    String(String&& other) noexcept;
    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    String& operator=(const char* text) { assign(text); return *this; }
    ~String();

    void assign(const char* text);                  // keeps the buffer when it fits
    void assign(const char* text, int minCapacity); // always a fresh buffer
    // Grows to the exact combined length. Inline, so that a literal's length
    // is known where it is written; a String's own length is kept.
    void append(const char* text) {
        if (text) appendChars(text, int(std::strlen(text)));
    }
    void append(const String& text) { appendChars(text.chars, text.length()); }

    // Path helpers. '/' and '\\' separate directories, ':' ends a drive name.
    const char* fileName() const;        // just after the last separator
    void cutFileName();                  // keeps the directory part with its separator
    const char* extension() const;       // the last '.' of the file name, or the end
    void replaceExtension(const char* ext);  // ext includes its dot

    const char* c_str() const { return chars; }
    operator const char*() const { return chars; }
    char* data() {
        len = -1;
        return chars;
    }
    int length() const;
    int capacity() const { return cap; }
    bool empty() const { return chars[0] == 0; }
    bool operator==(const char* text) const;
    bool operator==(const String& other) const { return *this == other.chars; }

private:
    void appendChars(const char* text, int n) {
        if (len >= 0 && len + n <= cap) {
            std::memmove(chars + len, text, std::size_t(n) + 1);  // text may be a part of this one
            len += n;
        } else {
            grow(text, n);
        }
    }
    void grow(const char* text, int n);
    void replaceBuffer(int newCapacity);
    char* chars;
    int cap;
    int len = 0;  // -1: not known since data(), counted until the next change
};

// Reads a double like "%lg" and succeeds only when the whole text was used.
bool parseDouble(const char* text, double& value);
