#pragma once
// What a kind of object is, said once in the kind's own file: how a file
// line names it, how it is made from its parents, how its creation tool
// asks for them and shows it beforehand, where the shell lists it. The
// writer and reader, --dump, the storyboard, the palette and the generic
// creation tool all read these.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class Document;
class IO;
class Object;
class PS;
struct PropertySheet;
struct NameCounter;

// One parent, in the order the creation tool asks for it.
struct KindParent {
    std::int16_t kinds = 0;   // kind mask (KIND_POINT, ...)
    std::int16_t prompt = 0;  // message asking for it
    std::int16_t slot = 0;    // its place among the factory's and the file's parameters
};

// What the creation tool refuses as a pick after the first.
enum class Distinct : std::int8_t {
    Any,      // anything of the kinds asked for
    Points,   // a point that coincides with the first one
    Objects,  // the same object as the first one
};

// A number the user types after the picks (a radius, a count of corners);
// the file gives it after the parents.
struct KindNumber {
    std::int16_t prompt = 0;   // message the dialog asks with
    std::int16_t refusal = 0;  // message telling what it takes, when it refuses a value
    double initial = 1;        // the dialog's first value
    bool (*accepts)(double value) = nullptr;
    double (*of)(const Object&) = nullptr;  // a made object's
};

// The palette's pictures are square, of this many pixels a side.
constexpr int KIND_PICTURE_SIZE = 24;

struct PalettePicture {
    const char* name = nullptr;         // the icon name the palette template uses
    const char* const* rows = nullptr;  // KIND_PICTURE_SIZE rows of the pixel codes of app/PaletteIcons.cpp
};

struct Kind {
    const char* className = nullptr;  // --dump's class column
    std::int16_t caption = 0;         // message naming it in a storyboard caption
    NameCounter* names = nullptr;     // the family of its automatic name; null: its base class names it
    IO* io = nullptr;                 // its writer (and reader, when it has a keyword)
    const char* keyword = nullptr;    // file keyword; null: written within its owner's line
    int command = 0;                  // the CMD_ that creates it; 0: made with another kind

    KindParent parents[3] = {};
    std::int16_t parentCount = 0;
    // The file's parameters, as places in the object's getParents.
    std::int8_t written[3] = {0, 1, 2};
    // The file gives the point's position after the parents.
    bool placed = false;
    // More parents than parentCount (a polygon's corners): up to this many,
    // each further one asked for as the last of parents, in slot order. The
    // tool closes the list when the first pick is picked again.
    std::int16_t maxParents = 0;
    // Typed after the picks; make gets it as x.
    const KindNumber* number = nullptr;
    // Makes it in the document from its parents in slot order (and the
    // position): the object the line's first group names. A list of more
    // than parentCount parents ends with a null.
    Object* (*make)(Document& document, Object* const* parents, double x, double y) = nullptr;

    // The kind of a compound's further objects; with companionOf one second
    // object, named in the line's second group.
    const Kind* companion = nullptr;
    Object* (*companionOf)(Object&) = nullptr;
    // Where the companion is there only with some parents (the intersection's
    // twin with a circle): the parents' kinds on a line without its group.
    std::int16_t loneParentKinds = 0;
    // Companions made with it in a number the typed number says (a regular
    // polygon's further corners), a group each after the companion's.
    std::span<Object* const> (*moreCompanionsOf)(Object&) = nullptr;
    int (*moreCompanionsFor)(double number) = nullptr;

    // How the generic creation tool makes it.
    bool madeHidden = false;      // what it makes first is a compound's hidden auxiliary
    bool penWhilePicking = false; // the pen cursor once the first pick is held
    Distinct distinct = Distinct::Any;
    // Why these parents (in slot order) make no object: a message; 0 when they do.
    // The creation tool refuses the last pick with it, the reader the line.
    std::int16_t (*refusal)(Object* const* parents) = nullptr;
    std::int16_t keptPick = -1;   // the pick that stays chosen after making, or -1
    // What the tool would make with the picks held and the next one at (wx, wy);
    // drawn once previewFrom picks are held.
    void (*preview)(PS& ps, Object* const* held, int count, double wx, double wy) = nullptr;
    std::int16_t previewFrom = 1;

    PalettePicture picture = {};
    // The numbers --dump shows after its family's columns; null: none.
    void (*dumped)(const Object& object, std::vector<double>& numbers) = nullptr;
    // The fields its property dialog shows and applies; null: it has none.
    const PropertySheet* properties = nullptr;
    // Its step in the construction described in words: a message where %0 is
    // its name, %1, %2, %3 its parents' in pick order, %* a polygon's corners,
    // %r a circle's radius and %n an image's angle or factor
    // (app/Description); 0: not described.
    std::int16_t sentence = 0;

    // Whether the generic pick-sequence tool creates it: parents only, no position.
    bool picked() const { return command != 0 && parentCount > 0 && !placed; }
    bool variable() const { return maxParents > parentCount; }
    int mostParents() const { return variable() ? maxParents : parentCount; }
    // The kind mask of parameter (and pick) i.
    std::int16_t kindsAt(int i) const {
        for (int p = 0; p < parentCount; ++p)
            if (parents[p].slot == i) return parents[p].kinds;
        return parents[parentCount - 1].kinds;
    }
    // The parent asked for as pick i.
    const KindParent& parentAt(int i) const { return parents[i < parentCount ? i : parentCount - 1]; }
    // The help file's anchor of its command.
    std::string helpAnchor() const { return "tool-" + std::to_string(command); }
};

// Every kind, registered while static objects are built (see KindIO).
const std::vector<const Kind*>& kinds();
void registerKind(const Kind& kind);
const Kind* kindOfCommand(int command);
