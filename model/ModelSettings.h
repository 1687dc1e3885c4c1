#pragma once
// The colours, and the few ways the model is
// told about things above it (help, macro name translation, descriptions).
#include "ui/PS.h"

#include <cstdint>

class Help;
class Object;

constexpr int COLOR_COUNT = 6;
constexpr Color highlightColor = rgb(200, 0, 0);
Color normalColor(int index);
Color lightColor(int index);
const char* colorKeyword(int index);  // "black" .. "brown"; out of range: "black"
int colorIndexOf(const char* keyword); // exact; unknown: 0

// The help file the property dialogs open; null until the application sets it.
extern Help* modelHelp;

// While a macro is applied, the names of its steps are the macro's own:
// `find` maps them through this first. Null: no macro is being applied.
// The translator returns null for a name without a translation.
using NameTranslator = const char* (*)(const char* name);
extern NameTranslator nameTranslation;

// The one-line description of an object by its type descriptor, shown at
// the top of the property dialogs. Null: nothing to show.
using ObjectDescriber = const char* (*)(Object& object);
extern ObjectDescriber objectDescription;
