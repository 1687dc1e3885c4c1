#include "files/Input.h"

#include "files/IO.h"
#include "files/TranslationList.h"
#include "model/Object.h"
#include "model/ObjectList.h"
#include "ui/MessageBox.h"

#include <cstring>
#include <string>

Input::Input() : keyword("", 4 * maxTokenCharacters) {}

Input& input() {
    static Input instance;
    return instance;
}

namespace {
bool endsBareToken(char c) { return c == ',' || c == ')' || c == '=' || c == '(' || c == 0; }
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

const char* Input::readToken(String& out, const char* p) {
    while (*p == ' ') ++p;
    // Kept between calls: a line's tokens need no allocation of their own.
    static std::string token;
    int characters = 0;
    auto copyUntil = [&](auto stop) {
        const char* from = p;
        while (!stop(*p)) {
            if (!isContinuation(*p)) {
                if (characters == maxTokenCharacters) break;
                ++characters;
            }
            ++p;
        }
        token.assign(from, std::size_t(p - from));
    };
    if (*p == '"') {
        ++p;
        copyUntil([](char c) { return c == '"' || c == 0; });
        if (*p == '"') ++p;
    } else {
        copyUntil(endsBareToken);
    }
    while (*p == ' ') ++p;
    out.assign(token.c_str());
    return p;
}

bool Input::parseLine(const char* p) {
    groupCount = 0;
    String token("", 4 * maxTokenCharacters);
    for (;;) {
        if (groupCount == 8) return false;
        Strings& group = groups[groupCount];
        group.count = 0;
        p = readToken(token, p);
        if (!group.add(token)) return false;
        if (*p != '(') return false;
        ++p;
        if (*p != ')') {
            for (;;) {
                p = readToken(token, p);
                if (!group.add(token)) return false;
                if (*p == ')') break;
                if (*p != ',') return false;
                ++p;
            }
        }
        ++p;
        ++groupCount;
        if (*p == '=') break;
        if (*p != ',') return false;
        ++p;
    }
    ++p;
    p = readToken(keyword, p);
    if (*p != '(') return false;
    ++p;
    parameters.count = 0;
    for (;;) {
        p = readToken(token, p);
        if (!parameters.add(token)) return false;
        if (*p == ')') break;
        if (*p != ',') return false;
        ++p;
    }
    ++p;
    return *p == ';';
}

Object* Input::parameterObject(int i, int kindMask) {
    return construction.find(parameters.items[i], kindMask, nullptr);
}

bool Input::finishObject(Object& obj, int g) {
    Strings& group = groups[g];
    if (TranslationList* chain = activeTranslation()) {
        chain->append(new TranslationList(obj.name, group.items[0]));
    } else {
        if (construction.find(group.items[0], 0, &obj)) {
            warning(String(48), String(1), nullptr);
            if (!construction.nameTaken("???", &obj)) obj.setName("???");
            return false;
        }
        // Assigned outright: a companion created with this object may still
        // bear the name as its automatic one until its own group renames it.
        const char* name = group.items[0].c_str();
        if (!std::strchr(name, '"')) {
            construction.rename(&obj, name);
        } else {
            std::string wanted(name);
            for (char& c : wanted)
                if (c == '"') c = '\'';
            construction.rename(&obj, wanted.c_str());
        }
    }
    const char* tokens[8];
    for (int i = 1; i < group.count; ++i) tokens[i - 1] = group.items[i];
    return obj.applyOptions(tokens, group.count - 1);
}

bool readLine(const char* text) {
    Input& in = input();
    if (!in.parseLine(text)) return false;
    IO* io = findIO(in.keyword);
    return io && io->read(in);
}
