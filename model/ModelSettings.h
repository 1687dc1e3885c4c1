#pragma once
// The colours, and the way the model is told
// of a macro being applied (name translation).
#include "ui/PS.h"

#include <cstdint>

constexpr int COLOR_COUNT = 6;
// Orange: no object colour comes near it, least of all brown, a dark red.
constexpr Color highlightColor = rgb(240, 120, 0);
Color normalColor(int index);
Color lightColor(int index);
const char* colorKeyword(int index);  // "black" .. "brown"; out of range: "black"
int colorIndexOf(const char* keyword); // exact; unknown: 0

// While a macro is applied, the names of its steps are the macro's own:
// `find` maps them through this first. Null: no macro is being applied.
// The translator returns null for a name without a translation.
using NameTranslator = const char* (*)(const char* name);
extern NameTranslator nameTranslation;

// How many decimals a measurement shows (0..6): the program's setting, the
// same for every construction and written into none.
constexpr int MAX_DECIMALS = 6;
extern int measureDecimals;
