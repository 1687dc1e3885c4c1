#pragma once
#include "ui/PS.h"
#include "ui/String.h"

#include <cstddef>
#include <cstdint>
#include <span>

class Document;
class IO;
class StateArchive;
struct Kind;
struct NameCounter;
struct PropertySheet;

// The longest name a construction file can carry back (in characters).
constexpr int MAX_NAME_CHARACTERS = 63;
// Whether a construction file can carry the name: not too long, and no line
// break or other control character that would cut its line.
bool nameFitsFile(const char* name);

constexpr std::int16_t KIND_POINT = 0x01;
constexpr std::int16_t KIND_FREE = 0x02;
constexpr std::int16_t KIND_LINE = 0x04;
constexpr std::int16_t KIND_CIRCLE = 0x08;
constexpr std::int16_t KIND_POLYGON = 0x10;  // a closed figure with an area
constexpr std::int16_t KIND_MOVABLE = 0x20;
constexpr std::int16_t KIND_AUXILIARY = 0x40;
// What a mapping takes.
constexpr std::int16_t KIND_MAPPED = KIND_POINT | KIND_LINE | KIND_CIRCLE | KIND_POLYGON;

// The room getParents writes into.
constexpr int PARENT_ROOM = 3;

// Base of every construction object. The constructor appends the object to
// its document's list with a provisional name; the list owns it from then on.
class Object {
public:
    explicit Object(Document& document);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    virtual void clearTrack() {}
    virtual ~Object();
    virtual void draw(PS&) {}
    virtual double distance(double, double) { return 1e10; }
    virtual void recompute() {}
    virtual std::int16_t getParents(Object** /*out, room for PARENT_ROOM*/) { return 0; }
    // Every parent: those getParents writes into room, or the list an object
    // with more of them keeps (a polygon's corners). Read parents through this.
    virtual std::span<Object* const> parentList(Object** room) {
        return {room, std::size_t(getParents(room))};
    }
    virtual Object* owner() { return this; }
    // Whether recomputing the object reads its own state as well as its
    // parents' (a track takes every place it passes): a drag's undo step
    // must then keep its state rather than recompute it.
    virtual bool keepsOwnState() const { return traced != 0; }
    virtual bool project(double&, double&) { return true; }
    // Where the move tool took hold of what it drags, and where it puts it
    // (a point, a label).
    virtual void grabbedAt(double, double) {}
    virtual void dragTo(double, double) {}
    // Told before every picture while the list follows the object
    // (ObjectList::follow): for what is shaped by the view itself.
    virtual void viewChanged() {}
    // A box of device pixels on ps that holds all the object draws there;
    // false when that is not known.
    virtual bool drawnWithin(const PS&, int& /*x0*/, int& /*y0*/, int& /*x1*/, int& /*y1*/) const {
        return false;
    }
    virtual void writeOptions(String& /*line*/) {}
    virtual bool readOption(const char* /*token*/) { return false; }
    // What the property dialog shows and changes (its kind's); null: none.
    virtual const PropertySheet* properties() const;
    // Saves or restores what an edit or a drag can change (not the name, not the
    // parents); each class adds its own fields behind those of its base.
    virtual void archive(StateArchive& a);

    bool isInvisible() const;
    Color drawColor() const;
    bool dependsOnMarked();
    // Renames (double quotes become apostrophes); false when another object bears the name.
    bool setName(const char* text);
    void autoName(NameCounter& family);
    // Takes the kind's description and its writer.
    void setType(const Kind& k);
    // Its kind's writer; null for the base kind.
    IO* io() const;
    // The option tokens behind a name in a construction file; false at the first unknown one.
    bool applyOptions(const char* const* tokens, int count);

    Document* doc;  // the document whose list holds the object
    Object* next = nullptr;
    Object* prev = nullptr;
    std::int16_t kind = 0;
    std::int32_t color;
    String name{"", 0};  // change it only through setName: the list indexes it
    const Kind* type = nullptr;  // never null: a kind of its own or the base's
    std::int16_t marked = 0;
    std::int16_t valid = 1;
    std::int16_t showName = 0;
    std::int16_t hidden = 0;
    std::int16_t highlighted = 0;
    std::int16_t traced = 0;
    // The stroke of a kind whose sheet has a line style: an index into
    // lineWidthNames and lineStyleNames (0 is the one the screen always had).
    std::int16_t lineWidth = 0;
    std::int16_t lineStyle = 0;
    bool hasLineStyle() const;

    // Bookkeeping of the list: position in creation order, next bearer of the same name.
    std::uint64_t sequence = 0;
    Object* sameName = nullptr;
};

// The description of an object of no particular kind, and its name family
// (every object's first, provisional name).
extern const Kind objectKind;
extern NameCounter objectCounter;

// The file's words for the line widths (one, two, three pixels of the
// screen) and the line styles (solid, dashed, dotted), by index.
inline constexpr const char* lineWidthNames[] = {"thin", "middle", "thick"};
inline constexpr const char* lineStyleNames[] = {"solid", "dashed", "dotted"};
constexpr int LINE_CHOICES = 3;

// Appends a token to a line being written, with a comma unless the line is
// empty or ends with an opening parenthesis.
void appendOption(String& line, const char* token);
