#include "files/IO.h"

#include "files/Input.h"
#include "model/Kind.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/Pointprim.h"

#include <cmath>
#include <cstdio>
#include <span>

IO*& ioRegistry() {
    static IO* head = nullptr;
    return head;
}

IO* findIO(const char* keyword) {
    for (IO* io = ioRegistry(); io; io = io->next)
        if (io->keyword == keyword) return io;
    return nullptr;
}

bool readNumber(const char* text, double& value) {
    double v = 0;
    if (!parseDouble(text, v) || !std::isfinite(v)) return false;
    value = v;
    return true;
}

IO::IO(const char* kw, bool readable) : keyword(kw), buffer("", 256) {
    if (!readable) return;
    next = ioRegistry();
    ioRegistry() = this;
}

void IO::writeSeparator() {
    int n = buffer.length();
    if (n > 0 && buffer.c_str()[n - 1] != '(') buffer.append(",");
}

void IO::writeReference(Object& obj) {
    buffer.append("\"");
    buffer.append(obj.name);
    buffer.append("\"");
}

void IO::writeNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    buffer.append(text);
}

void IO::writeHead(Object& obj) {
    writeReference(obj);
    buffer.append("(");
    if (obj.hidden) {
        writeSeparator();
        buffer.append("hidden");
    }
    if (obj.color != 0) {
        writeSeparator();
        buffer.append("color:");
        buffer.append(colorKeyword(obj.color));
    }
    if (obj.showName) {
        writeSeparator();
        buffer.append("showname");
    }
    obj.writeOptions(buffer);
    buffer.append(")");
}

const char* IO::write(Object& obj) {
    buffer.assign("");
    writeHead(obj);
    writeExtraGroups(obj);
    buffer.append("=");
    buffer.append(keyword);
    buffer.append("(");
    writeParameters(obj);
    buffer.append(");\n");
    return buffer;
}

const char* IO::describe(Object& obj) {
    write(obj);
    int n = buffer.length();
    if (n > 0 && buffer.c_str()[n - 1] == '\n') buffer.data()[n - 1] = 0;
    return buffer;
}

namespace {

// The first group may take the automatic name its companion received on
// creation. The companion then gets a new one of its family at once, so that
// no two objects share a name even when the rest of the line is refused.
bool finishPair(Input& in, Object& first, Object& companion, NameCounter& family) {
    bool ok = in.finishObject(first, 0);
    if (companion.name == first.name) companion.autoName(family);
    return ok && in.finishObject(companion, 1);
}

IO unimplementedIO("unimplemented", false);

}  // namespace

KindIO::KindIO(const Kind& k) : IO(k.keyword ? k.keyword : "", k.keyword != nullptr), kind(k) { registerKind(k); }

const char* KindIO::write(Object& obj) { return kind.keyword ? IO::write(obj) : ""; }

void KindIO::writeExtraGroups(Object& obj) {
    Object* companion = kind.companionOf ? kind.companionOf(obj) : nullptr;
    if (!companion) return;
    writeSeparator();
    writeHead(*companion);
}

void KindIO::writeParameters(Object& obj) {
    Object* parents[3];
    obj.getParents(parents);
    for (int i = 0; i < kind.parentCount; ++i) {
        writeSeparator();
        writeReference(*parents[kind.written[i]]);
    }
    if (!kind.placed) return;
    auto& p = static_cast<Pointprim&>(obj);
    writeSeparator();
    writeNumber(p.x);
    buffer.append(",");
    writeNumber(p.y);
}

bool KindIO::read(Input& in) {
    const int count = kind.parentCount;
    if (in.parameters.count != count + (kind.placed ? 2 : 0)) return false;
    // A compound's line has two groups; one where its companion is optional.
    const bool lone = in.groupCount == 1 && kind.loneParentKinds;
    if (in.groupCount != (kind.companion ? 2 : 1) && !lone) return false;
    // Every name is looked up in the line's order, so that the first one wrong
    // is the one reported.
    Object* parents[3] = {};
    bool found = true;
    for (int slot = 0; slot < count; ++slot)
        for (const KindParent& p : std::span(kind.parents, count))
            if (p.slot == slot) {
                parents[slot] = in.parameterObject(slot, lone ? kind.loneParentKinds : p.kinds);
                found = found && parents[slot];
            }
    if (!found) return false;
    double x = 0, y = 0;
    if (kind.placed && (!in.numberParameter(count, x) || !in.numberParameter(count + 1, y))) return false;
    if (kind.refusal && kind.refusal(parents)) return false;
    Object* made = kind.make(*in.document, parents, x, y);
    if (!kind.companion || lone) return in.finishObject(*made, 0);
    Object* companion = kind.companionOf(*made);
    if (!companion) return false;
    return finishPair(in, *made, *companion, *kind.companion->names);
}

namespace io {
IO& unimplemented = unimplementedIO;
}  // namespace io
