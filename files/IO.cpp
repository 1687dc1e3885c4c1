#include "files/IO.h"

#include "files/Input.h"
#include "model/Angle.h"
#include "model/Circle.h"
#include "model/Circle3.h"
#include "model/Circle3Circle.h"
#include "model/DepLine.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/Middle.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/OtherIntersection.h"
#include "model/Parallel.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Ray.h"
#include "model/Rectangular.h"
#include "model/Segment.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <type_traits>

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

bool shape(Input& in, int groups, int parameters) {
    return in.groupCount == groups && in.parameters.count == parameters;
}

// The first group may take the automatic name its companion received on
// creation. The companion then gets a new one of its family at once, so that
// no two objects share a name even when the rest of the line is refused.
bool finishPair(Input& in, Object& first, Object& companion, int prefix, NameCounter& counter) {
    bool ok = in.finishObject(first, 0);
    if (companion.name == first.name) companion.autoName(prefix, counter);
    return ok && in.finishObject(companion, 1);
}

class PointIO : public IO {
public:
    PointIO() : IO("point") {}
    void writeParameters(Object& obj) override {
        auto& p = static_cast<Pointprim&>(obj);
        writeNumber(p.x);
        buffer.append(",");
        writeNumber(p.y);
    }
    bool read(Input& in) override {
        double x, y;
        if (!shape(in, 1, 2) || !in.numberParameter(0, x) || !in.numberParameter(1, y)) return false;
        return in.finishObject(*new Point(*in.document, x, y), 0);
    }
};

// The two defining points of the two-point types.
template <class T>
void definingPoints(T& obj, Pointprim*& a, Pointprim*& b) {
    if constexpr (std::is_same_v<T, Circle>) {
        a = obj.center;
        b = obj.through;
    } else {
        a = obj.p1;
        b = obj.p2;
    }
}

template <class T>
class TwoPointIO : public IO {
public:
    explicit TwoPointIO(const char* kw) : IO(kw) {}
    void writeParameters(Object& obj) override {
        Pointprim *a, *b;
        definingPoints(static_cast<T&>(obj), a, b);
        writeReference(*a);
        writeSeparator();
        writeReference(*b);
    }
    bool read(Input& in) override {
        if (!shape(in, 1, 2)) return false;
        auto* a = static_cast<Pointprim*>(in.parameterObject(0, KIND_POINT));
        auto* b = static_cast<Pointprim*>(in.parameterObject(1, KIND_POINT));
        if (!a || !b) return false;
        return in.finishObject(*new T(*in.document, a, b), 0);
    }
};

class IntersectionIO : public IO {
public:
    IntersectionIO() : IO("intersection") {}
    void writeExtraGroups(Object& obj) override {
        auto& s = static_cast<Intersection&>(obj);
        if (!s.other) return;
        writeSeparator();
        writeHead(*s.other);
    }
    void writeParameters(Object& obj) override {
        auto& s = static_cast<Intersection&>(obj);
        writeReference(*s.first);
        writeSeparator();
        writeReference(*s.second);
    }
    bool read(Input& in) override {
        if (in.parameters.count != 2 || (in.groupCount != 1 && in.groupCount != 2)) return false;
        int mask = in.groupCount == 1 ? KIND_LINE : (KIND_LINE | KIND_CIRCLE);
        Object* a = in.parameterObject(0, mask);
        Object* b = in.parameterObject(1, mask);
        if (!a || !b) return false;
        auto* s = new Intersection(*in.document, a, b);
        if (in.groupCount == 1) return in.finishObject(*s, 0);
        if (!s->other) return false;
        return finishPair(in, *s, *s->other, PREFIX_INTERSECTION, in.document->counters.intersection);
    }
};

template <class T>
class PointLineIO : public IO {
public:
    explicit PointLineIO(const char* kw) : IO(kw) {}
    void writeExtraGroups(Object& obj) override {
        auto& a = static_cast<T&>(obj);
        if (!a.depLine) return;
        writeSeparator();
        writeHead(*a.depLine);
    }
    void writeParameters(Object& obj) override {
        auto& a = static_cast<T&>(obj);
        writeReference(*a.anchor);
        writeSeparator();
        writeReference(*a.base);
    }
    bool read(Input& in) override {
        if (!shape(in, 2, 2)) return false;
        auto* point = static_cast<Pointprim*>(in.parameterObject(0, KIND_POINT));
        auto* line = static_cast<Lineprim*>(in.parameterObject(1, KIND_LINE));
        if (!point || !line) return false;
        auto* aux = new T(*in.document, point, line);
        auto* dep = new DepLine(*in.document, aux, point);
        aux->depLine = dep;
        return finishPair(in, *aux, *dep, PREFIX_LINE, in.document->counters.line);
    }
};

class PointonIO : public IO {
public:
    PointonIO() : IO("pointon") {}
    void writeParameters(Object& obj) override {
        auto& p = static_cast<Pointon&>(obj);
        writeReference(*p.carrier);
        buffer.append(",");
        writeNumber(p.x);
        buffer.append(",");
        writeNumber(p.y);
    }
    bool read(Input& in) override {
        double x, y;
        if (!shape(in, 1, 3)) return false;
        Object* carrier = in.parameterObject(0, KIND_LINE | KIND_CIRCLE);
        if (!carrier || !in.numberParameter(1, x) || !in.numberParameter(2, y)) return false;
        return in.finishObject(*new Pointon(*in.document, carrier, x, y), 0);
    }
};

class Circle3IO : public IO {
public:
    Circle3IO() : IO("circle3") {}
    void writeExtraGroups(Object& obj) override {
        auto& c = static_cast<Circle3&>(obj);
        if (!c.circle) return;
        writeSeparator();
        writeHead(*c.circle);
    }
    void writeParameters(Object& obj) override {
        auto& c = static_cast<Circle3&>(obj);
        writeReference(*c.center);
        writeSeparator();
        writeReference(*c.radiusFrom);
        writeSeparator();
        writeReference(*c.radiusTo);
    }
    bool read(Input& in) override {
        if (!shape(in, 2, 3)) return false;
        auto* center = static_cast<Pointprim*>(in.parameterObject(0, KIND_POINT));
        auto* from = static_cast<Pointprim*>(in.parameterObject(1, KIND_POINT));
        auto* to = static_cast<Pointprim*>(in.parameterObject(2, KIND_POINT));
        if (!center || !from || !to) return false;
        auto* c3 = new Circle3(*in.document, center, from, to);
        auto* circle = new Circle3Circle(*in.document, center, c3);
        c3->circle = circle;
        return finishPair(in, *c3, *circle, PREFIX_CIRCLE, in.document->counters.circle);
    }
};

class AngleIO : public IO {
public:
    AngleIO() : IO("angle") {}
    void writeParameters(Object& obj) override {
        auto& a = static_cast<Angle&>(obj);
        writeReference(*a.right);
        writeSeparator();
        writeReference(*a.vertex);
        writeSeparator();
        writeReference(*a.left);
    }
    bool read(Input& in) override {
        if (!shape(in, 1, 3)) return false;
        auto* right = static_cast<Pointprim*>(in.parameterObject(0, KIND_POINT));
        auto* vertex = static_cast<Pointprim*>(in.parameterObject(1, KIND_POINT));
        auto* left = static_cast<Pointprim*>(in.parameterObject(2, KIND_POINT));
        if (!right || !vertex || !left) return false;
        return in.finishObject(*new Angle(*in.document, right, vertex, left), 0);
    }
};

IO unimplementedIO("unimplemented", false);
NoIO noIO;
PointIO pointIO;
TwoPointIO<Line> lineIO("line");
TwoPointIO<Ray> rayIO("ray");
TwoPointIO<Segment> segmentIO("segment");
TwoPointIO<Circle> circleIO("circle");
TwoPointIO<Middle> middleIO("middle");
IntersectionIO intersectionIO;
PointLineIO<Parallel> parallelIO("parallel");
PointLineIO<Rectangular> rectangularIO("rectangular");
PointonIO pointonIO;
Circle3IO circle3IO;
AngleIO angleIO;

}  // namespace

namespace io {
IO& unimplemented = unimplementedIO;
IO& silent = noIO;
IO& point = pointIO;
IO& line = lineIO;
IO& ray = rayIO;
IO& segment = segmentIO;
IO& circle = circleIO;
IO& middle = middleIO;
IO& intersection = intersectionIO;
IO& parallel = parallelIO;
IO& rectangular = rectangularIO;
IO& pointon = pointonIO;
IO& circle3 = circle3IO;
IO& angle = angleIO;
}  // namespace io
