#include "files/Input.h"

#include "files/IO.h"
#include "files/TranslationList.h"
#include "model/Document.h"
#include "model/Object.h"
#include "model/ObjectList.h"
#include "ui/MessageBox.h"

#include <cstring>
#include <string>

static_assert(maxTokenCharacters == MAX_NAME_CHARACTERS, "every name the dialogs take must read back");

Input::Input()
    : groups(MAX_LINE_GROUPS, Strings(MAX_GROUP_TOKENS)), keyword("", 4 * maxTokenCharacters),
      parameters(MAX_LINE_PARAMETERS) {}

Input& input() {
    static Input instance;
    return instance;
}

namespace {
bool endsBareToken(char c) { return c == ',' || c == ')' || c == '=' || c == '(' || c == 0; }
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

const char* Input::readToken(String& out, const char* p, int quotedLimit) {
    while (*p == ' ') ++p;
    // Kept between calls: a line's tokens need no allocation of their own.
    static std::string token;
    int characters = 0;
    auto copyUntil = [&](int limit, auto stop) {
        const char* from = p;
        while (!stop(*p)) {
            if (!isContinuation(*p)) {
                if (characters == limit) break;
                ++characters;
            }
            ++p;
        }
        token.assign(from, std::size_t(p - from));
    };
    if (*p == '"') {
        ++p;
        copyUntil(quotedLimit, [](char c) { return c == '"' || c == 0; });
        if (*p == '"') ++p;
    } else {
        copyUntil(maxTokenCharacters, endsBareToken);
    }
    while (*p == ' ') ++p;
    out.assign(token.c_str());
    return p;
}

bool Input::parseLine(const char* p) {
    groupCount = 0;
    String token("", 4 * maxTokenCharacters);
    for (;;) {
        if (groupCount == MAX_LINE_GROUPS) return false;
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
        // A parameter in quotes may be a text object's text, longer than a name.
        p = readToken(token, p, maxQuotedParameterCharacters);
        if (!parameters.add(token, maxQuotedParameterCharacters)) return false;
        if (*p == ')') break;
        if (*p != ',') return false;
        ++p;
    }
    ++p;
    return *p == ';';
}

bool Input::fail(ReadFailure reason, const char* detail) {
    // The first reason found is the one to tell: a second failure on the way
    // out (a companion left unnamed) would only hide it.
    if (failure.reason != ReadFailure::None) return false;
    failure.reason = reason;
    failure.detail = detail;
    return false;
}

Object* Input::parameterObject(int i, int kindMask) {
    const char* name = parameters.items[i];
    Object* found = document->objects.find(name, kindMask, nullptr);
    if (!found) fail(kindMask && document->objects.find(name, 0, nullptr) ? ReadFailure::WrongKind : ReadFailure::UnknownName, name);
    return found;
}

bool Input::numberParameter(int i, double& value) {
    if (readNumber(parameters.items[i], value)) return true;
    return fail(ReadFailure::BadNumber, parameters.items[i]);
}

bool Input::finishObject(Object& obj, int g) {
    Strings& group = groups[g];
    if (TranslationList* chain = activeTranslation()) {
        chain->append(new TranslationList(obj.name, group.items[0]));
    } else {
        // Assigned outright: a companion created with this object may still
        // bear the name as its automatic one until its own group renames it.
        const char* name = group.items[0].c_str();
        bool named;
        if (!std::strchr(name, '"')) {
            named = document->objects.takeName(&obj, name);
        } else {
            named = !document->objects.find(name, 0, &obj);
            if (named) {
                std::string wanted(name);
                for (char& c : wanted)
                    if (c == '"') c = '\'';
                document->objects.rename(&obj, wanted.c_str());
            }
        }
        if (!named) {
            fail(ReadFailure::DuplicateName, group.items[0]);
            warning(String(48), String(1), nullptr);
            if (!document->objects.nameTaken("???", &obj)) obj.setName("???");
            return false;
        }
    }
    // One at a time, as applyOptions goes, so that the refused one is known.
    for (int i = 1; i < group.count; ++i) {
        const char* token = group.items[i];
        if (!obj.applyOptions(&token, 1)) return fail(ReadFailure::BadOption, token);
    }
    return true;
}

bool readLine(Document& document, const char* text) {
    Input& in = input();
    in.document = &document;
    in.failure = ReadFailureReport();
    if (!in.parseLine(text)) return in.fail(*text ? ReadFailure::Malformed : ReadFailure::EmptyLine);
    IO* io = findIO(in.keyword);
    if (!io) return in.fail(ReadFailure::UnknownKeyword, in.keyword);
    if (io->read(in)) return true;
    // A reader that refused the line without saying why found the wrong number
    // of names or parameters.
    return in.fail(ReadFailure::Malformed);
}
