/*
 * Defines the property fields that several kinds share, each as a pair of functions: read copies a
 * value out of the object, apply puts it back and returns 0 or the number of a warning. The sheets
 * list these fields in the order they are applied. Radio groups exchange positions within their
 * button list, not control numbers.
 */
#include "model/PropertySheet.h"

#include "model/ModelSettings.h"
#include "model/Object.h"

namespace {
constexpr int NAME_TWICE = 48;        // message
constexpr int NAME_NOT_IN_FILE = 160;  // message

// The position in this list is the colour's number, so the order must not be changed.
constexpr int colorButtons[COLOR_COUNT] = {130, 114, 141, 115, 140, 145};

int shownColor(int color) { return color >= 0 && color < COLOR_COUNT ? color : 0; }

// Thin, middle, thick; solid, dashed, dotted: the buttons of the two groups.
constexpr int widthButtons[LINE_CHOICES] = {161, 162, 163};
constexpr int styleButtons[LINE_CHOICES] = {164, 165, 166};
// Used both on reading and on applying, so a value out of range, such as 7, becomes 0 either way.
std::int16_t lineChoice(int choice) { return std::int16_t(choice >= 0 && choice < LINE_CHOICES ? choice : 0); }
}  // namespace

// Relies on fields and values running in parallel, one value for each field. A control that is not
// in the sheet yields an empty value; it is static so that the returned reference stays valid.
const FieldValue& FieldValues::of(int control) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].control == control) return values[i];
    static const FieldValue none;
    return none;
}

bool alwaysReadOnly(const Object&) { return true; }

// Sheets in other files copy these fields into their own arrays when the program starts. As
// constinit has the fields ready before any run-time initialiser, the order in which the files are
// initialised does not matter.
constinit const PropertyField nameField{
    .type = FieldType::text,
    .control = 101,
    .limit = MAX_NAME_CHARACTERS,
    .read = [](const Object& o, FieldValue& v) { v.text = o.name.c_str(); },
    .apply = [](Object& o, const FieldValue& v, const FieldValues&) {
        // Comes before the checks, so confirming the dialog without renaming cannot bring a
        // warning.
        if (v.text == o.name.c_str()) return 0;
        // A name the file cannot carry would stop every later load at its line.
        if (!nameFitsFile(v.text.c_str())) return NAME_NOT_IN_FILE;
        return o.setName(v.text.c_str()) ? 0 : NAME_TWICE;
    },
};

// The control is the first button of the group, which is how a radio field is identified.
constinit const PropertyField colorField{
    .type = FieldType::radio,
    .control = colorButtons[0],
    .buttons = colorButtons,
    .read = [](const Object& o, FieldValue& v) { v.choice = shownColor(o.color); },
    .apply = [](Object& o, const FieldValue& v, const FieldValues&) {
        // Stores the button's position directly as the colour's number.
        o.color = v.choice;
        return 0;
    },
};

constinit const PropertyField hiddenField{
    .type = FieldType::check,
    .control = 109,
    .read = [](const Object& o, FieldValue& v) { v.choice = o.hidden != 0; },
    .apply = [](Object& o, const FieldValue& v, const FieldValues&) {
        o.hidden = std::int16_t(v.choice);
        return 0;
    },
};

constinit const PropertyField lineWidthField{
    .type = FieldType::radio,
    .control = widthButtons[0],
    .buttons = widthButtons,
    .read = [](const Object& o, FieldValue& v) { v.choice = lineChoice(o.lineWidth); },
    .apply = [](Object& o, const FieldValue& v, const FieldValues&) {
        o.lineWidth = lineChoice(v.choice);
        return 0;
    },
};

constinit const PropertyField lineStyleField{
    .type = FieldType::radio,
    .control = styleButtons[0],
    .buttons = styleButtons,
    .read = [](const Object& o, FieldValue& v) { v.choice = lineChoice(o.lineStyle); },
    .apply = [](Object& o, const FieldValue& v, const FieldValues&) {
        o.lineStyle = lineChoice(v.choice);
        return 0;
    },
};

constinit const PropertyField showNameField{
    .type = FieldType::check,
    .control = 110,
    .read = [](const Object& o, FieldValue& v) { v.choice = o.showName != 0; },
    .apply = [](Object& o, const FieldValue& v, const FieldValues&) {
        o.showName = std::int16_t(v.choice);
        return 0;
    },
};
