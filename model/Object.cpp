/*
 * Holds the state and behaviour common to construction objects: naming, visibility, colour, stroke
 * and the options read from a file. Construction names the object before it joins the document's
 * list, and later renames go through that list so its name index stays right. What differs by kind
 * is reached through the type pointer or through virtual methods such as readOption and
 * parentList.
 */
#include "model/Object.h"

#include "files/IO.h"

#include "model/Document.h"
#include "model/Kind.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "model/ObjectPool.h"
#include "model/PropertySheet.h"
#include "model/StateArchive.h"
#include "ui/Messages.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

NameCounter objectCounter(2);

constinit const Kind objectKind{.className = "Object", .caption = 2, .names = &objectCounter};

Object::Object(Document& document) : doc(&document), color(document.currentColor) {
    type = &objectKind;
    // Runs before append, while sequence is still 0, so rename merely stores the name; append then
    // indexes it or holds it back.
    autoName(objectCounter);
    document.objects.append(this);
}

Object::~Object() = default;

void* Object::operator new(std::size_t size) { return objectPool::allocate(size); }
// The destructor is virtual, so delete passes the size of the most derived class, the same size
// operator new was given.
void Object::operator delete(void* block, std::size_t size) { objectPool::release(block, size); }

void Object::archive(StateArchive& a) {
    a(kind);
    a(color);
    a(valid);
    a(showName);
    a(hidden);
    a(lineWidth);
    a(lineStyle);
}

bool Object::hasLineStyle() const { return type->properties && type->properties->lineStyle; }

namespace {
// The index of the word after the option's prefix among names; -1 if none.
int choiceOf(const char* word, const char* const (&names)[LINE_CHOICES]) {
    for (int i = 0; i < LINE_CHOICES; ++i)
        if (std::strcmp(word, names[i]) == 0) return i;
    return -1;
}
}  // namespace

bool Object::isInvisible() const {
    // A colour outside the table is judged by the switch of colour 0 instead of reading past
    // colorShown.
    int index = color >= 0 && color < COLOR_COUNT ? int(color) : 0;
    return (hidden && !doc->showHidden) || !valid || !doc->colorShown[index];
}

Color Object::drawColor() const {
    if (highlighted) return highlightColor;
    return hidden ? lightColor(color) : normalColor(color);
}

// Looks at direct parents alone. Marks still reach remote descendants because the callers walk the
// list forwards, settling parents before their children.
bool Object::dependsOnMarked() {
    Object* room[PARENT_ROOM];
    for (Object* parent : parentList(room))
        if (parent->marked) return true;
    return false;
}

// Null counts as an empty name. On false the object keeps its old name.
bool Object::setName(const char* text) {
    std::string wanted(text ? text : "");
    for (char& c : wanted)
        if (c == '"') c = '\'';
    if (doc->objects.nameTaken(wanted.c_str(), this)) return false;
    doc->objects.rename(this, wanted.c_str());
    return true;
}

void Object::setType(const Kind& k) {
    type = &k;
}

void Object::autoName(NameCounter& counter) {
    const char* prefix = messageText(counter.prefix);
    // "PREFIX_N", written by hand: every object read from a file comes here twice.
    char candidate[128];
    const std::size_t p = std::strlen(prefix);
    // 22 bytes hold the underscore, a 64-bit number of up to 20 characters and the terminator, so
    // prefixes up to 105 bytes are written by hand.
    const bool plain = p + 22 < sizeof candidate;
    if (plain) {
        std::memcpy(candidate, prefix, p);
        candidate[p] = '_';
    }
    do {
        // The document's counter advances even when the candidate is taken: if 3 is in use, 4 is
        // tried next.
        long n = doc->counters.of(counter)++;
        if (plain) *std::to_chars(candidate + p + 1, candidate + sizeof candidate - 1, n).ptr = 0;
        else std::snprintf(candidate, sizeof candidate, "%s_%ld", prefix, n);
    } while (doc->objects.nameTaken(candidate, this));
    // Free as just found, unless the prefix holds a quote that setName changes.
    if (std::strchr(candidate, '"')) setName(candidate);
    else doc->objects.rename(this, candidate);
}

bool Object::applyOptions(const char* const* tokens, int count) {
    // Options are applied as they are read, so those before a failing token stay in force.
    for (int i = 0; i < count; ++i) {
        const char* t = tokens[i];
        if (std::strncmp(t, "hidden", 6) == 0)
            hidden = 1;
        else if (std::strncmp(t, "color:", 6) == 0)
            color = colorIndexOf(t + 6);
        else if (std::strcmp(t, "showname") == 0)
            showName = 1;
        else if (hasLineStyle() && std::strncmp(t, "width:", 6) == 0) {
            // "width:middle" gives index 1, which drawInOrder turns into a two-pixel stroke.
            const int w = choiceOf(t + 6, lineWidthNames);
            if (w < 0) return false;
            lineWidth = std::int16_t(w);
        } else if (hasLineStyle() && std::strncmp(t, "style:", 6) == 0) {
            const int s = choiceOf(t + 6, lineStyleNames);
            if (s < 0) return false;
            lineStyle = std::int16_t(s);
        } else if (!readOption(t))
            return false;
    }
    return true;
}

bool nameFitsFile(const char* name) {
    int characters = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
        if (*p < 0x20 || *p == 0x7F) return false;
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so "ä" is one character although it
        // takes two bytes.
        if ((*p & 0xC0) != 0x80) ++characters;
    }
    return characters <= MAX_NAME_CHARACTERS;
}

void appendOption(String& line, const char* token) {
    int n = line.length();
    if (n > 0 && line.c_str()[n - 1] != '(') line.append(",");
    line.append(token);
}

const PropertySheet* Object::properties() const { return type->properties; }

IO* Object::io() const { return type->io; }
