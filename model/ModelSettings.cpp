/*
 * Holds the program's settings for the model and the table of object colours, looked up by index
 * or by keyword. An index out of range and an unknown keyword both lead to entry 0, black, so each
 * lookup yields a colour.
 */
#include "model/ModelSettings.h"

#include <cstring>

NameTranslator nameTranslation = nullptr;
int measureDecimals = 2;

namespace {
struct ColorEntry {
    const char* keyword;
    Color normal;
    Color light;
};
const ColorEntry colorTable[COLOR_COUNT] = {
    {"black", rgb(0, 0, 0), rgb(128, 128, 128)},
    {"blue", rgb(0, 0, 160), rgb(128, 128, 255)},
    {"pink", rgb(140, 0, 160), rgb(240, 128, 255)},
    {"green", rgb(0, 160, 0), rgb(128, 255, 128)},
    {"cyan", rgb(0, 140, 140), rgb(128, 255, 255)},
    {"brown", rgb(140, 0, 0), rgb(255, 128, 128)},
};
// -1 and 6 both become 0, while 5 stays 5.
int clampIndex(int index) { return index >= 0 && index < COLOR_COUNT ? index : 0; }
}  // namespace

Color normalColor(int index) { return colorTable[clampIndex(index)].normal; }
Color lightColor(int index) { return colorTable[clampIndex(index)].light; }
const char* colorKeyword(int index) { return colorTable[clampIndex(index)].keyword; }

int colorIndexOf(const char* keyword) {
    for (int i = 0; i < COLOR_COUNT; ++i)
        if (std::strcmp(colorTable[i].keyword, keyword) == 0) return i;
    return 0;
}
