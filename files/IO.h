#pragma once
// One IO instance per kind (a KindIO beside the kind's description): it
// writes the object's line of a construction file and builds objects from a
// parsed line.
#include "ui/String.h"

#include <vector>

class Object;
class Input;
struct Kind;

class IO {
public:
    // Readers register themselves; the companions' and the default writer do
    // not, so their keywords cannot be read back.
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

// The writer and reader of a kind, driven by its description: keyword,
// parents' references by kind mask, the position, a compound's second group.
// A kind without a keyword is written within its owner's line and writes
// nothing of its own. Constructing one registers the kind.
class KindIO : public IO {
public:
    // A variant's (Kind::variant) is read through its first kind's: not a reader of its own.
    explicit KindIO(const Kind& kind, bool reader = true);
    const char* write(Object& obj) override;
    void writeExtraGroups(Object& obj) override;
    void writeParameters(Object& obj) override;
    bool read(Input& in) override;

private:
    // Whether the line's parameters have this kind's shape.
    bool fits(const Input& in) const;
    const Kind& kind;
    // Kept from line to line, so that reading allocates once.
    std::vector<Object*> parents, named;
};

// A text object's line: name(options)=text("the text",x,y); its
// parameters are no parents, so it has a writer and reader of its own.
class TextIO : public IO {
public:
    TextIO();
    void writeParameters(Object& obj) override;
    bool read(Input& in) override;
};
extern TextIO textIO;

// The head of the IO registry, newest first.
IO*& ioRegistry();
IO* findIO(const char* keyword);

// Reads a coordinate: the whole text must be a finite number.
bool readNumber(const char* text, double& value);

// The writer of objects of no kind.
namespace io {
extern IO& unimplemented;
}  // namespace io
