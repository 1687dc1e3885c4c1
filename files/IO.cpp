/*
 * Turns objects into the text lines of a construction file and builds objects back from parsed
 * lines. A line is put together piece by piece in the writer's buffer: the object's head, its
 * companions' heads, the keyword, the parameters. Readable instances link themselves into a list
 * that findIO searches by keyword. KindIO::read then checks the line's shape, looks up the
 * parents, has the kind make the objects and lets the line's groups name them. Reading and writing
 * must agree on the order of groups and parameters.
 */
#include "files/IO.h"

#include "files/Input.h"
#include "files/TranslationList.h"
#include "model/Document.h"
#include "model/Kind.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/Pointprim.h"

#include <cmath>
#include <cstdio>
#include <span>

IO*& ioRegistry() {
    // A static inside the function is set up on first use, so an IO constructed during static
    // initialization in another source file finds a valid head.
    static IO* head = nullptr;
    return head;
}

IO* findIO(const char* keyword) {
    for (IO* io = ioRegistry(); io; io = io->next)
        if (io->keyword == keyword) return io;
    return nullptr;
}

// On failure value keeps what it held; infinities and NaN are refused even where parseDouble takes
// them.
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
    // The buffer's last character decides: after "(" no comma is due, after an option or a closed
    // group one is. So a head grows from "( to "(hidden and then "(hidden,showname without a flag
    // for the first entry.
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
    // %g gives six significant digits: 0.12345678 is written as 0.123457, and 1234567 as
    // 1.23457e+06.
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
    // The defaults are left out: a file without styles reads as it always did.
    if (obj.hasLineStyle() && obj.lineWidth > 0 && obj.lineWidth < LINE_CHOICES) {
        writeSeparator();
        buffer.append("width:");
        buffer.append(lineWidthNames[obj.lineWidth]);
    }
    if (obj.hasLineStyle() && obj.lineStyle > 0 && obj.lineStyle < LINE_CHOICES) {
        writeSeparator();
        buffer.append("style:");
        buffer.append(lineStyleNames[obj.lineStyle]);
    }
    obj.writeOptions(buffer);
    buffer.append(")");
}

const char* IO::write(Object& obj) {
    // The buffer is reused, so it must be emptied first. The finished line has the form
    // "C"(hidden)=keyword("A","B"); and a line feed.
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
    // For a kind without a keyword, write returns early and the buffer stays empty, hence the test
    // of n before looking at the last character.
    if (n > 0 && buffer.c_str()[n - 1] == '\n') buffer.data()[n - 1] = 0;
    return buffer;
}

namespace {

// A group may name its object as a later object of the line is named
// automatically on creation (the first group the name its companion got).
// That one gets a new name of its family at once, so that no two objects
// share a name even when the rest of the line is refused.
bool finishGroups(Input& in, std::span<Object* const> named) {
    // A macro's objects keep their automatic names.
    for (std::size_t k = 1; k < named.size() && !activeTranslation(); ++k) {
        Object& o = *named[k];
        if (!o.type->names) continue;
        // A new automatic name may clash with another earlier group, so the search starts again at
        // group 0 until a pass finds no clash. If group 0 asks for "P1" and the companion was made
        // as "P1", the companion is renamed before the first object takes that name.
        for (bool clash = true; clash;) {
            clash = false;
            for (std::size_t g = 0; g < k && !clash; ++g) clash = o.name == in.groups[g].items[0].c_str();
            if (clash) o.autoName(*o.type->names);
        }
    }
    bool ok = true;
    // Group g belongs to named[g]; the first refusal ends the naming.
    for (std::size_t g = 0; g < named.size() && ok; ++g) ok = in.finishObject(*named[g], int(g));
    return ok;
}

IO unimplementedIO("unimplemented", false);

}  // namespace

// A kind without a keyword still gets registered as a kind, but does not enter the list of
// readers.
KindIO::KindIO(const Kind& k, bool reader) : IO(k.keyword ? k.keyword : "", reader && k.keyword), kind(k) {
    registerKind(k);
}

bool KindIO::fits(const Input& in) const {
    // What remains after the position and the number are the parents. With a number and no
    // position, ("A","B",3) gives 3 - 1 = 2 parents, and the number stands at index 2.
    const int count = in.parameters.count - (kind.placed ? 2 : 0) - (kind.number ? 1 : 0);
    if (kind.variable() ? count < kind.parentCount || count > kind.maxParents : count != kind.parentCount)
        return false;
    // Where the number is neither a number nor an object's name, this kind says why.
    double x = 0;
    const char* number = in.parameters.items[std::size_t(count)];
    return !kind.number || readNumber(number, x) || !in.document->objects.find(number, 0, nullptr);
}

const char* KindIO::write(Object& obj) { return kind.keyword ? IO::write(obj) : ""; }

// The companion comes first, then the further ones. read collects the made objects in the same
// order, and a change here without one there would give names to the wrong objects.
void KindIO::writeExtraGroups(Object& obj) {
    if (Object* companion = kind.companionOf ? kind.companionOf(obj) : nullptr) {
        writeSeparator();
        writeHead(*companion);
    }
    if (!kind.moreCompanionsOf) return;
    for (Object* more : kind.moreCompanionsOf(obj)) {
        writeSeparator();
        writeHead(*more);
    }
}

void KindIO::writeParameters(Object& obj) {
    Object* room[PARENT_ROOM];
    const std::span<Object* const> parents = obj.parentList(room);
    for (std::size_t i = 0; i < parents.size() && (kind.variable() || int(i) < kind.parentCount); ++i) {
        writeSeparator();
        // A fixed kind may write its parents in another order than it stores them: with written =
        // {1, 0} the second parent comes first. A variable kind keeps the list's order.
        writeReference(*parents[kind.variable() ? i : std::size_t(kind.written[i])]);
    }
    if (kind.number) {
        writeSeparator();
        writeNumber(kind.number->of(obj));
    }
    if (!kind.placed) return;
    auto& p = static_cast<Pointprim&>(obj);
    writeSeparator();
    writeNumber(p.x);
    buffer.append(",");
    writeNumber(p.y);
}

bool KindIO::read(Input& in) {
    // The variant takes over only when its shape fits and this kind's does not. If neither fits,
    // this reader goes on and refuses the line itself.
    if (kind.variant && !fits(in) && static_cast<KindIO*>(kind.variant->io)->fits(in)) return kind.variant->io->read(in);
    const int count = in.parameters.count - (kind.placed ? 2 : 0) - (kind.number ? 1 : 0);
    if (kind.variable() ? count < kind.parentCount || count > kind.maxParents : count != kind.parentCount)
        return false;
    // A compound's line has two groups; one where its companion is optional.
    const bool lone = in.groupCount == 1 && kind.loneParentKinds;
    const int groups = 1 + (kind.companionOf ? 1 : 0);
    if (!kind.moreCompanionsFor && in.groupCount != groups && !lone) return false;
    // Every name is looked up in the line's order, so that the first one wrong
    // is the one reported.
    parents.resize(std::size_t(kind.mostParents()) + 1);
    bool found = true;
    for (int slot = 0; slot < count; ++slot) {
        parents[std::size_t(slot)] = in.parameterObject(slot, lone ? kind.loneParentKinds : kind.kindsAt(slot));
        found = found && parents[std::size_t(slot)];
    }
    if (!found) return false;
    parents[std::size_t(count)] = nullptr;
    double x = 0, y = 0;
    if (kind.number) {
        if (!in.numberParameter(count, x)) return false;
        if (!kind.number->accepts(x)) return in.fail(ReadFailure::BadNumber, in.parameters.items[count]);
    }
    if (kind.placed && (!in.numberParameter(count, x) || !in.numberParameter(count + 1, y))) return false;
    // The number of further companions can depend on the number parameter, so this check has to
    // wait until x is read. If three are due and there is no companionOf, the line needs 1 + 3 = 4
    // groups.
    if (kind.moreCompanionsFor && in.groupCount != groups + kind.moreCompanionsFor(x)) return false;
    // The last check before make: a line refused up to here has made no objects.
    if (kind.refusal && kind.refusal(parents.data())) return false;
    Object* made = kind.make(*in.document, parents.data(), x, y);
    if (lone || (!kind.companionOf && !kind.moreCompanionsOf)) return in.finishObject(*made, 0);
    Object* companion = kind.companionOf ? kind.companionOf(*made) : nullptr;
    if (kind.companionOf && !companion) return false;
    // The order must be that of the line's groups, because finishGroups pairs the two by index.
    named.assign(1, made);
    if (companion) named.push_back(companion);
    if (kind.moreCompanionsOf)
        for (Object* more : kind.moreCompanionsOf(*made)) named.push_back(more);
    return finishGroups(in, named);
}

namespace io {
IO& unimplemented = unimplementedIO;
}  // namespace io
