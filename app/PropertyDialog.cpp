/*
 * Builds a modal property dialog from an object's sheet and hands the edited values back to be
 * applied. Fields, values and controls run in parallel by index: editProperties reads each value
 * from the object, makeControl shows it, and after the dialog closes with result 1 readBack
 * collects it again. The object is changed only through applyProperties at the end.
 */
#include "app/PropertyDialog.h"

#include "app/MainWindow.h"
#include "files/IO.h"
#include "model/Document.h"
#include "model/Object.h"
#include "model/PropertySheet.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"

#include <memory>
#include <vector>

namespace {

// A field's control in the dialog: an item, or a group of radio buttons.
struct FieldControl {
    // Exactly one of the two pointers is set, chosen by the field's type.
    std::unique_ptr<Dialogitem> item;
    std::unique_ptr<RadioItem> group;
};

FieldControl makeControl(Dialog& dialog, const PropertyField& field, const FieldValue& value) {
    FieldControl c;
    switch (field.type) {
    case FieldType::text: c.item = std::make_unique<StringItem>(field.control, &dialog, value.text.c_str(), field.limit); break;
    case FieldType::number: c.item = std::make_unique<DoubleItem>(field.control, &dialog, value.number); break;
    case FieldType::check: c.item = std::make_unique<CheckItem>(field.control, &dialog, value.choice != 0); break;
    case FieldType::radio:
        c.group = std::make_unique<RadioItem>(&dialog, std::vector<int>(field.buttons.begin(), field.buttons.end()),
                                              value.choice);
        break;
    }
    return c;
}

// The casts are unchecked, so each case must name the same item class that makeControl created for
// that type.
void readBack(const PropertyField& field, const FieldControl& c, FieldValue& value) {
    switch (field.type) {
    case FieldType::text: value.text = static_cast<StringItem&>(*c.item).text.c_str(); break;
    case FieldType::number: value.number = static_cast<DoubleItem&>(*c.item).value; break;
    case FieldType::check: value.choice = static_cast<CheckItem&>(*c.item).checked; break;
    case FieldType::radio: value.choice = c.group->selected; break;
    }
}

}  // namespace

void editProperties(Object& object) {
    const PropertySheet* own = object.properties();
    if (!own) return;
    // A line-like kind's sheet gains the stroke's two groups after its own fields.
    std::vector<PropertyField> fields(own->fields.begin(), own->fields.end());
    // With three own fields, the width lands at index 3 and the style at index 4, in values and
    // controls too.
    if (own->lineStyle) {
        fields.push_back(lineWidthField);
        fields.push_back(lineStyleField);
    }
    // The additions go into a local copy, as the kind's own sheet is const.
    PropertySheet extended = *own;
    extended.fields = fields;
    const PropertySheet* sheet = &extended;
    Dialog dialog(doc().view->window, sheet->templateId, &help, sheet->helpContext);
    // Stands outside the sheet's fields, so it is never read back.
    StringItem description(102, &dialog, object.io() ? object.io()->describe(object) : "");
    description.setReadOnly();
    std::vector<FieldValue> values(sheet->fields.size());
    std::vector<FieldControl> controls;
    controls.reserve(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const PropertyField& field = sheet->fields[i];
        // A field without a reader starts from a value-initialised FieldValue.
        if (field.read) field.read(object, values[i]);
        controls.push_back(makeControl(dialog, field, values[i]));
        // A radio group leaves item null, hence the last test.
        if (field.readOnly && field.readOnly(object) && controls.back().item) controls.back().item->setReadOnly();
    }
    dialog.focusItem = 101;  // renaming is what the dialog is opened for most
    dialog.run();
    // Any other result leaves before anything is read back, so the object keeps its properties.
    if (dialog.result != 1) return;
    for (std::size_t i = 0; i < values.size(); ++i) readBack(sheet->fields[i], controls[i], values[i]);
    applyProperties(*sheet, object, values,
                    [](int message) { warning(messageText(message), messageText(1), doc().view->window); });
}
