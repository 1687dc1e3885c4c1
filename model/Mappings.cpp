/*
 * Describes reflection, point reflection, rotation, translation and dilation to the rest of the
 * program, one Kind each. Their makers and previews are templates that differ only in the MapType,
 * and the makers pass the picked parents to makeImage inside a Mapping. The first parent is the
 * original and the second is what it is mapped by. Rotation and dilation also take a number, whose
 * prompt and test are described here.
 */
#include "model/Image.h"
#include "model/Document.h"

#include "files/IO.h"

#include "model/Commands.h"
#include "model/Kind.h"
#include "model/Lineprim.h"
#include "model/Pointprim.h"
#include "model/PropertySheet.h"
#include "model/Vector.h"

#include <cmath>

// The five mappings' kinds: one each, whatever the family of the image.
namespace {

// The array's size is fixed by KIND_PICTURE_SIZE: a missing row would leave a null pointer at the
// end, and an extra one would not compile. The same holds for the pictures below.
const char* const reflectPicture[KIND_PICTURE_SIZE] = {
    "                        ",
    "            r           ",
    "            r           ",
    "            r           ",
    "            r           ",
    "            r           ",
    "    ###     r    ooo    ",
    "   #####    r   ooooo   ",
    "   #####    r   ooooo   ",
    "   #####    r   ooooo   ",
    "    ###     r    ooo    ",
    "            r           ",
    "            r           ",
    "            r           ",
    "            r           ",
    "            r           ",
    "     #      r     o     ",
    "      #     r    o      ",
    "       ##   r  oo       ",
    "         #  r o         ",
    "            r           ",
    "            r           ",
    "            r           ",
    "                        ",
};

const char* const pointreflectPicture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "                        ",
    "   ###                  ",
    "  #####                 ",
    "  #####                 ",
    "  #####                 ",
    "   ###r                 ",
    "       rr               ",
    "         r              ",
    "          r             ",
    "           rrr          ",
    "           rrr          ",
    "           rrr          ",
    "              r         ",
    "               r        ",
    "                rr      ",
    "                  rooo  ",
    "                  ooooo ",
    "                  ooooo ",
    "                  ooooo ",
    "                   ooo  ",
    "                        ",
    "                        ",
};

const char* const rotatePicture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "                        ",
    "            ooo         ",
    "           ooooo        ",
    "           ooooo        ",
    "           ooooo        ",
    "            ooor        ",
    "               rr       ",
    "                rr      ",
    "                 rr     ",
    "                  r     ",
    "                  rr    ",
    "                   r    ",
    "                   rr   ",
    "                    r   ",
    "                   ###  ",
    "     rrr          ##### ",
    "     rrr          ##### ",
    "     rrr          ##### ",
    "                   ###  ",
    "                        ",
    "                        ",
    "                        ",
};

const char* const translatePicture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                  ooo   ",
    "                 ooooo  ",
    "                 ooooo  ",
    "                 ooooo  ",
    "                  ooo   ",
    "                        ",
    "                        ",
    "                        ",
    "    ###       rrrr      ",
    "   #####       rrr      ",
    "   #####     rr r       ",
    "   #####    r   r       ",
    "    ###   rr            ",
    "        rr              ",
    "      rr                ",
    "     r                  ",
    "                        ",
    "                        ",
};

const char* const dilatePicture[KIND_PICTURE_SIZE] = {
    "                        ",
    "                        ",
    "                        ",
    "                        ",
    "                  ooo   ",
    "                 ooooo  ",
    "                 ooooo  ",
    "                 ooooo  ",
    "                 rooo   ",
    "                r       ",
    "               r        ",
    "             rr         ",
    "         ###r           ",
    "        ###r#           ",
    "        ##r##           ",
    "        #r###           ",
    "       rr###            ",
    "      r                 ",
    "     r                  ",
    "  rrr                   ",
    "  rrr                   ",
    "  rrr                   ",
    "                        ",
    "                        ",
};

// One instance per kind fits the plain function pointer in Kind::make, with the kind and the type
// built in. The Mapping keeps a pointer to p[1], not a copy of it. number reaches the transform
// only for rotation and dilation; the other types ignore it.
template <const Kind& K, MapType T>
Object* make(Document& document, Object* const* p, double number, double) {
    return makeImage(document, K, p[0], Mapping{T, p[1], number});
}

// The parent slot of a translation asks for KIND_LINE, and this narrows it to a Vector. 0 accepts
// the parents, 614 is the refusal.
std::int16_t notVector(Object* const* p) { return dynamic_cast<Vector*>(p[1]) ? 0 : 614; }

// Needs only the original in held[0]; the second parent is not picked yet, and (wx, wy) is passed
// on in its place.
template <MapType T>
void drawPreview(PS& ps, Object* const* held, int, double wx, double wy) {
    previewImage(ps, *held[0], T, wx, wy);
}

// Works only for an image: a dynamic_cast to a reference throws std::bad_cast when the object is
// not a Mapped.
double numberOf(const Object& o) { return dynamic_cast<const Mapped&>(o).map.number; }

// Any finite angle is accepted, so 0, negative angles and those beyond a full turn pass.
// Mapping::transform makes the same test on the number.
const KindNumber angle{
    .prompt = 609, .refusal = 610, .initial = 90,
    .accepts = [](double w) { return std::isfinite(w); }, .of = numberOf};
// Shares isFactor with Mapping::transform, so a factor accepted here is not refused there.
// Negative factors pass: -1 gives the same transform as a point reflection.
const KindNumber factor{.prompt = 618, .refusal = 619, .initial = 2, .accepts = isFactor, .of = numberOf};

// The kinds are defined further down, but being constinit they are filled before any dynamic
// initialisation that uses them.
KindIO reflectIO(reflectKind);
KindIO pointReflectIO(pointReflectKind);
KindIO rotateIO(rotateKind);
KindIO translateIO(translateKind);
KindIO dilateIO(dilateKind);
}  // namespace

// The initialiser names reflectKind itself as a template argument, which is possible because only
// its address is needed. The second parent must be a Lineprim, since Mapping::transform casts it
// to one unchecked. The mirror acts as the whole carrier through its two points, whatever stretch
// of it the object covers.
constinit const Kind reflectKind{
    .className = "Reflection",
    .caption = 600,
    .io = &reflectIO,
    .keyword = "reflect",
    .command = CMD_REFLECT,
    .parents = {{KIND_MAPPED, 601, 0}, {KIND_LINE, 602, 1}},
    .parentCount = 2,
    .make = make<reflectKind, MapType::Reflect>,
    .preview = drawPreview<MapType::Reflect>,
    .picture = {"Spiegelung", reflectPicture},
    .dumped = dumpImage,
    // The point's; an image shows its own family's (Object::properties).
    .properties = &pointProperties,
    .sentence = 625,
};

// The second parent is the centre and has to be a Pointprim for the cast in Mapping::transform. No
// number is asked for, as the half turn is fixed by the type.
constinit const Kind pointReflectKind{
    .className = "PointReflection",
    .caption = 603,
    .io = &pointReflectIO,
    .keyword = "pointreflect",
    .command = CMD_POINT_REFLECT,
    .parents = {{KIND_MAPPED, 604, 0}, {KIND_POINT, 605, 1}},
    .parentCount = 2,
    .make = make<pointReflectKind, MapType::PointReflect>,
    .preview = drawPreview<MapType::PointReflect>,
    .picture = {"Punktspiegelung", pointreflectPicture},
    .dumped = dumpImage,
    // The point's; an image shows its own family's (Object::properties).
    .properties = &pointProperties,
    .sentence = 626,
};

// Adds the angle to the two parents. It sets no preview: drawPreview is handed the held objects
// and a position, but no angle. A positive angle turns the x axis towards the y axis.
constinit const Kind rotateKind{
    .className = "Rotation",
    .caption = 606,
    .io = &rotateIO,
    .keyword = "rotate",
    .command = CMD_ROTATE,
    .parents = {{KIND_MAPPED, 607, 0}, {KIND_POINT, 608, 1}},
    .parentCount = 2,
    .number = &angle,
    .make = make<rotateKind, MapType::Rotate>,
    .picture = {"Drehung", rotatePicture},
    .dumped = dumpImage,
    // The point's; an image shows its own family's (Object::properties).
    .properties = &pointProperties,
    .sentence = 627,
};

// The only one of the five with a refusal, because KIND_LINE alone does not ensure a Vector. The
// shift runs from the vector's first point to its second, so swapping its ends reverses the
// translation: from (1, 1) to (4, 3) it moves by (3, 2).
constinit const Kind translateKind{
    .className = "Translation",
    .caption = 611,
    .io = &translateIO,
    .keyword = "translate",
    .command = CMD_TRANSLATE,
    .parents = {{KIND_MAPPED, 612, 0}, {KIND_LINE, 613, 1}},
    .parentCount = 2,
    .make = make<translateKind, MapType::Translate>,
    .refusal = notVector,
    .preview = drawPreview<MapType::Translate>,
    .picture = {"Verschiebung", translatePicture},
    .dumped = dumpImage,
    // The point's; an image shows its own family's (Object::properties).
    .properties = &pointProperties,
    .sentence = 628,
};

// Takes a centre and a factor, and like rotation sets no preview. With the initial factor 2 about
// (1, 1), the shift is -1 in both directions, so (2, 3) goes to (3, 5), twice as far from the
// centre.
constinit const Kind dilateKind{
    .className = "Dilation",
    .caption = 615,
    .io = &dilateIO,
    .keyword = "dilate",
    .command = CMD_DILATE,
    .parents = {{KIND_MAPPED, 616, 0}, {KIND_POINT, 617, 1}},
    .parentCount = 2,
    .number = &factor,
    .make = make<dilateKind, MapType::Dilate>,
    .picture = {"Zentrische Streckung", dilatePicture},
    .dumped = dumpImage,
    // The point's; an image shows its own family's (Object::properties).
    .properties = &pointProperties,
    .sentence = 629,
};
