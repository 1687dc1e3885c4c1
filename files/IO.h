#pragma once
// One IO instance per object type: it writes the object's line of a
// construction file and builds objects from a parsed line.
#include "ui/String.h"

class Object;
class Input;

class IO {
public:
    // Readers register themselves; the silent and the default writer do not,
    // so their keywords cannot be read back.
    IO(const char* keyword, bool readable = true);
    virtual ~IO() = default;
    IO(const IO&) = delete;
    IO& operator=(const IO&) = delete;

    // The whole line with its line feed; valid until the next call on this IO.
    virtual const char* write(Object& obj);
    virtual void writeExtraGroups(Object&) {}
    virtual void writeParameters(Object&) {}
    virtual bool read(Input&) { return false; }

    // The line without its line feed: the object's one-line description.
    const char* describe(Object& obj);

    String keyword;
    IO* next = nullptr;

protected:
    void writeHead(Object& obj);
    void writeSeparator();
    void writeReference(Object& obj);
    void writeNumber(double value);
    String buffer;
};

// The silent writer of objects stored within their owner's line.
class NoIO : public IO {
public:
    NoIO() : IO("otherintersection", false) {}
    const char* write(Object&) override { return ""; }
};

// The head of the IO registry, newest first.
IO*& ioRegistry();
IO* findIO(const char* keyword);

// Reads a coordinate: the whole text must be a finite number.
bool readNumber(const char* text, double& value);

// The writer of every type, set by the object constructors.
namespace io {
extern IO& unimplemented;
extern IO& silent;
extern IO& point;
extern IO& line;
extern IO& ray;
extern IO& segment;
extern IO& circle;
extern IO& middle;
extern IO& intersection;
extern IO& parallel;
extern IO& rectangular;
extern IO& pointon;
extern IO& circle3;
extern IO& angle;
}  // namespace io
