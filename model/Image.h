#pragma once
// The image of a point, line, ray, segment, vector or circle under a
// Mapping: an object of its original's family, so that everything built on
// the original can be built on it as well.
#include "model/Mapping.h"

#include <vector>

class Document;
class Object;
class PS;
struct Kind;

// What every image keeps, beside the family class it is.
struct Mapped {
    Object* original = nullptr;
    Mapping map;
    virtual ~Mapped() = default;
    // Its parents as the file writes them: the original, then what maps it.
    std::int16_t parents(Object** out) const {
        out[0] = original;
        out[1] = map.by;
        return 2;
    }
};

// The image of original under map, of the kind (its keyword); null when
// the original is of no family a mapping takes.
Object* makeImage(Document& document, const Kind& kind, Object* original, const Mapping& map);
// Whether the object is one a mapping takes.
bool mappable(const Object& o);
// The image's numbers for --dump: where its points or its centre went.
void dumpImage(const Object& o, std::vector<double>& numbers);
// Maps the figure as the latest image in the list was mapped: every visible
// object a mapping takes, of the current colour (of any colour when none has
// it), that has no such image yet, is neither one itself nor what maps it
// (the centre, the mirror or vector and their points).
// Returns how many images it made; 0 when there is no image to follow.
int mapFigure(Document& document);
// Whether the list holds an image whose mapping mapFigure can follow.
bool hasImage(const Document& document);

// Draws the image of original as it would be with the next pick at
// (wx, wy): the centre there, or the line or vector there.
void previewImage(PS& ps, Object& original, MapType type, double wx, double wy);

extern const Kind reflectKind;
extern const Kind pointReflectKind;
extern const Kind rotateKind;
extern const Kind translateKind;
extern const Kind dilateKind;
