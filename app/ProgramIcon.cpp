/*
 * Draws the program icon from text: each character of the 32 rows becomes one ARGB pixel, and the
 * finished square is registered for the dialogs.
 */
#include "app/ProgramIcon.h"

#include "ui/platform/PlatformDialog.h"

#include <cstdint>

namespace {

// A triangle in its circumcircle. '#' black, 'b' blue, 'r' red, ' ' transparent.
const char* const rows[32] = {
    "                                ",
    "            bbbbbbbb            ",
    "         bbb        bbb         ",
    "       bb      ##      bb       ",
    "      b       #  #       b      ",
    "     b       #    #       b     ",
    "    b       #      #       b    ",
    "   b       #        #       b   ",
    "   b      #          #      b   ",
    "  b      #            #      b  ",
    "  b     #              #     b  ",
    " b     #                #     b ",
    " b    #                  #    b ",
    " b   #                    #   b ",
    " b  #                      #  b ",
    " b #                        # b ",
    " b#                          #b ",
    " b############################b ",
    " b                            b ",
    " b                            b ",
    "  b                          b  ",
    "  b                          b  ",
    "   b                        b   ",
    "   b                        b   ",
    "    b                      b    ",
    "     b                    b     ",
    "      b                  b      ",
    "       bb              bb       ",
    "         bbb        bbb         ",
    "            bbbbbbbb            ",
    "                                ",
    "                                ",
};

// The top byte is the alpha: FF is opaque, and a character without a case of its own becomes fully
// transparent.
std::uint32_t pixel(char c) {
    switch (c) {
    case '#': return 0xFF000000u;
    case 'b': return 0xFF0000A0u;
    case 'r': return 0xFFC80000u;
    default: return 0x00000000u;
    }
}

}  // namespace

void registerProgramIcon() {
    std::uint32_t argb[32 * 32];
    // Pixels go row by row from the top: the # at row 3, column 15 lands at index 3 * 32 + 15 =
    // 111. The loops read 32 characters from each row, so an edited row must keep its full width,
    // blanks included.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) argb[y * 32 + x] = pixel(rows[y][x]);
    platform::registerDialogIcon("100", argb, 32, 32);
}
