#pragma once
// What a kind's property dialog shows and changes, said in plain terms: the
// shell builds the dialog from the template and the fields, and hands the
// values back to the fields to apply.
#include <cstdint>
#include <span>
#include <string>

class Object;

enum class FieldType : std::uint8_t { text, number, check, radio };

// A field's value as the dialog shows it and gives it back.
struct FieldValue {
    std::string text;   // text
    double number = 0;  // number
    int choice = 0;     // check: 0 or 1; radio group: the button's position
};

struct PropertyField;

// Every field's value, for an apply that needs another field's as well.
struct FieldValues {
    std::span<const PropertyField> fields;
    std::span<const FieldValue> values;
    const FieldValue& of(int control) const;
};

struct PropertyField {
    FieldType type;
    int control;                    // a radio group's first button
    std::span<const int> buttons = {};  // a radio group's buttons in order
    int limit = 0;                  // characters a text takes; 0: no limit of its own
    bool (*readOnly)(const Object&) = nullptr;  // null: editable
    void (*read)(const Object&, FieldValue&) = nullptr;
    // Null: shown only. Returns 0, or the message of a warning when the
    // value is refused (the object keeps its own).
    int (*apply)(Object&, const FieldValue& value, const FieldValues& all) = nullptr;
};

// A kind's property dialog: its template, its help, its fields in the order
// they are applied.
struct PropertySheet {
    int templateId;
    int helpContext;
    std::span<const PropertyField> fields;
    // A line-like kind: its dialog has lineWidthField and lineStyleField
    // after its own (the template their controls), its file line the
    // options, its drawing the stroke.
    bool lineStyle = false;
};

// Help context of the property dialogs.
constexpr int HELP_PROPERTIES = 9;

// Fields every kind has. The show-name box where the kind's dialog has it.
extern const PropertyField nameField;
extern const PropertyField colorField;
extern const PropertyField hiddenField;
extern const PropertyField showNameField;
extern const PropertyField lineWidthField;
extern const PropertyField lineStyleField;

bool alwaysReadOnly(const Object&);

// Each kind's sheet, beside its class.
extern const PropertySheet pointProperties;
extern const PropertySheet lineProperties;
extern const PropertySheet circleProperties;
extern const PropertySheet angleProperties;
extern const PropertySheet polygonProperties;
extern const PropertySheet arcProperties;
extern const PropertySheet locuscurveProperties;

// Applies every value in the sheet's order; calls warn with the message of
// each refusal as it comes.
template <class Warn>
void applyProperties(const PropertySheet& sheet, Object& object, std::span<const FieldValue> values,
                     const Warn& warn) {
    const FieldValues all{sheet.fields, values};
    for (std::size_t i = 0; i < sheet.fields.size(); ++i) {
        const PropertyField& f = sheet.fields[i];
        if (!f.apply) continue;
        if (const int refused = f.apply(object, values[i], all)) warn(refused);
    }
}
