/*
 * Makes the palette's icons as square ARGB pixel arrays and registers them with the platform by
 * name. A name is looked for among the character pictures here, then among the kinds' pictures,
 * then among the colour names. Pictures are decoded character by character through pixelOf, while
 * colours get a framed square from swatch. Registration goes through the same three sources and
 * puts each name through that lookup, with one pixel buffer for all of them.
 */
#include "app/PaletteIcons.h"

#include "model/Kind.h"
#include "model/ModelSettings.h"
#include "ui/platform/PlatformDialog.h"

#include <cstring>

// decode walks PALETTE_ICON_SIZE rows and columns whichever table the rows come from, so a kind's
// picture of another size would be read past its end or cut off.
static_assert(PALETTE_ICON_SIZE == KIND_PICTURE_SIZE, "the kinds' pictures are the palette's icons");

namespace {

struct IconPicture {
    // The key the icon is looked up and registered under; it is compared byte for byte, so case,
    // spaces and the encoding of umlauts count.
    const char* name;
    // Each string must have PALETTE_ICON_SIZE characters, since decode reads by index and does not
    // look for the end. A row left out would be a null pointer here; the compiler reports only
    // rows too many.
    const char* rows[PALETTE_ICON_SIZE];
};

// 24 x 24: '#' black (what the tool is applied to), 'o' blue (what it makes),
// 'r' red, '-' grey, ' ' transparent. The pictures of the creation tools are
// their kinds'; here are those of the other tools.
const IconPicture pictures[] = {
        {"Bewege Punkt", {
         "                        ",
         "                        ",
         "            #           ",
         "           ###          ",
         "          #####         ",
         "         #######        ",
         "            #           ",
         "            #           ",
         "                        ",
         "     #             #    ",
         "    ##     ###     ##   ",
         "   ###    #####    ###  ",
         "  ######  #####  ###### ",
         "   ###    #####    ###  ",
         "    ##     ###     ##   ",
         "     #             #    ",
         "                        ",
         "            #           ",
         "            #           ",
         "         #######        ",
         "          #####         ",
         "           ###          ",
         "            #           ",
         "                        ",
        }},
        {"Bewegen auf Objekt", {
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "     #            #     ",
         "    ##            ##    ",
         "   ###            ###   ",
         "  ######        ######  ",
         "   ###            ###   ",
         "    ##            ##    ",
         "     #            #     ",
         "                        ",
         "           ###          ",
         "          #####         ",
         "########################",
         "          #####         ",
         "           ###          ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
        }},
        {"Ortslinie", {
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "      o o               ",
         "                        ",
         "                        ",
         "    o     o             ",
         "                        ",
         "                        ",
         "                        ",
         "  o         o           ",
         "                        ",
         "                        ",
         "                        ",
         "              o         ",
         "                ###     ",
         "               #####    ",
         "               #####    ",
         "               #####    ",
         "                ###     ",
         "                        ",
         "                        ",
        }},
        {"Eigenschaften", {
         "                        ",
         "                        ",
         "    ################    ",
         "    #              #    ",
         "    #              #    ",
         "    #              #    ",
         "    #  ----------  #    ",
         "    #              #    ",
         "    #              #    ",
         "    #  ----------  #    ",
         "    #              #    ",
         "    #              #    ",
         "    #  ----------  #    ",
         "    #              #    ",
         "    #              #    ",
         "    #              #    ",
         "    #  ooooo       #    ",
         "    #  ooooo       #    ",
         "    #              #    ",
         "    #              #    ",
         "    #              #    ",
         "    ################    ",
         "                        ",
         "                        ",
        }},
        {"Verstecken", {
         "                        ",
         "                        ",
         "                        ",
         "                   rr   ",
         "                  rr    ",
         "                 rr     ",
         "                rrr     ",
         "               rrr      ",
         "            #  rr       ",
         "       #######rr#       ",
         "     ###  ###rr ###     ",
         "    ##    ##rrr   ##    ",
         "   ##    ##rrr#    ##   ",
         "    ##    rrr#    ##    ",
         "     ###  rr##  ###     ",
         "       ##rr######       ",
         "        rr #            ",
         "       rrr              ",
         "      rrr               ",
         "      rr                ",
         "     rr                 ",
         "    rr                  ",
         "                        ",
         "                        ",
        }},
        {"Zeige versteckte Objekte", {
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "            #           ",
         "       ####--####       ",
         "     ###  ----  ###     ",
         "    ##   --##--   ##    ",
         "   ##    --##--    ##   ",
         "    ##   --##--   ##    ",
         "     ###  ----  ###     ",
         "       ####--####       ",
         "           #            ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
        }},
        {"Lösche alle Ortslinien", {
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
         "        o o             ",
         "      rr         rr     ",
         "       rr   o   rr      ",
         "        rr     rr       ",
         "    o    rr   rr        ",
         "          rr rr         ",
         "           rrr          ",
         "  o        rrr          ",
         "          rr rr o       ",
         "         rr   rr        ",
         "        rr     rr       ",
         "       rr       rro     ",
         "      rr         rr     ",
         "                    o   ",
         "                      o ",
         "                        ",
         "                        ",
         "                        ",
         "                        ",
        }},
};

// The position is the colour's index: swatchNames[i] is painted with normalColor(i), so the order
// must follow that numbering. A colour added without a name would leave a null pointer, which
// strcmp cannot take.
const char* const swatchNames[COLOR_COUNT] = {"Schwarz", "Blau", "Pink", "Grün", "Cyan", "Braun"};

constexpr std::uint32_t argbOf(Color c) {
    // The alpha byte is fully opaque, and the parts are widened before the shift. Red 0x12, green
    // 0x34 and blue 0x56 give 0xFF123456.
    return 0xFF000000u | std::uint32_t(redOf(c)) << 16 | std::uint32_t(greenOf(c)) << 8 | std::uint32_t(blueOf(c));
}

// Values are alpha, red, green and blue from the top byte down; for 'o' that is red 0, green 0x50
// and blue 0xC8.
std::uint32_t pixelOf(char code) {
    switch (code) {
    case '#': return 0xFF000000u;
    case 'o': return 0xFF0050C8u;
    case 'r': return 0xFFC80000u;
    case '-': return 0xFF808080u;
    // A blank or a character without a colour becomes transparent, so a mistyped code leaves a
    // hole in the icon rather than an error.
    default: return 0x00000000u;
    }
}

// A square of the colour with a dark frame, a little smaller than the icons.
void swatch(Color color, std::uint32_t* argb) {
    constexpr int inset = 3;
    for (int y = 0; y < PALETTE_ICON_SIZE; ++y)
        for (int x = 0; x < PALETTE_ICON_SIZE; ++x) {
            // With 24 pixels and an inset of 3 the square covers 3 to 20 both ways, 18 pixels a
            // side.
            const bool inside = x >= inset && y >= inset && x < PALETTE_ICON_SIZE - inset && y < PALETTE_ICON_SIZE - inset;
            // The far edge is size - inset - 1, here 20, the last pixel inside. The frame takes
            // one pixel all round, which leaves 16 by 16 for the colour.
            const bool frame = inside && (x == inset || y == inset || x == PALETTE_ICON_SIZE - inset - 1 ||
                                          y == PALETTE_ICON_SIZE - inset - 1);
            // Pixels outside are written as 0 too, as the buffer may still hold the icon before.
            // Rows follow one another from the top: x 3, y 2 is element 2 * 24 + 3 = 51.
            argb[y * PALETTE_ICON_SIZE + x] = !inside ? 0u : frame ? 0xFF404040u : argbOf(color);
        }
}

// argb must have room for PALETTE_ICON_SIZE squared pixels, 576 at a size of 24; each of them is
// written.
void decode(const char* const* rows, std::uint32_t* argb) {
    for (int y = 0; y < PALETTE_ICON_SIZE; ++y)
        for (int x = 0; x < PALETTE_ICON_SIZE; ++x) argb[y * PALETTE_ICON_SIZE + x] = pixelOf(rows[y][x]);
}

}  // namespace

// True once argb holds the icon; for an unknown name argb is left untouched. The first match wins,
// so a picture in this table hides a kind's picture or a colour of the same name. name must not be
// null.
bool paletteIconPixels(const char* name, std::uint32_t* argb) {
    for (const IconPicture& p : pictures) {
        if (std::strcmp(p.name, name) != 0) continue;
        decode(p.rows, argb);
        return true;
    }
    for (const Kind* k : kinds()) {
        // A kind may have no picture; its null name is passed over before strcmp would read it.
        if (!k->picture.name || std::strcmp(k->picture.name, name) != 0) continue;
        decode(k->picture.rows, argb);
        return true;
    }
    for (int i = 0; i < COLOR_COUNT; ++i) {
        if (std::strcmp(swatchNames[i], name) != 0) continue;
        swatch(normalColor(i), argb);
        return true;
    }
    return false;
}

// Only the kinds that kinds() lists at the time of the call get their icons, so it must have them
// by then.
void registerPaletteIcons() {
    std::uint32_t argb[PALETTE_ICON_SIZE * PALETTE_ICON_SIZE];
    // Going through the name again, rather than decoding p directly, keeps the registered pixels
    // the same as those paletteIconPixels gives for it.
    for (const IconPicture& p : pictures)
        if (paletteIconPixels(p.name, argb)) platform::registerDialogIcon(p.name, argb, PALETTE_ICON_SIZE, PALETTE_ICON_SIZE);
    for (const Kind* k : kinds())
        if (k->picture.name && paletteIconPixels(k->picture.name, argb))
            platform::registerDialogIcon(k->picture.name, argb, PALETTE_ICON_SIZE, PALETTE_ICON_SIZE);
    for (const char* name : swatchNames)
        if (paletteIconPixels(name, argb)) platform::registerDialogIcon(name, argb, PALETTE_ICON_SIZE, PALETTE_ICON_SIZE);
}
