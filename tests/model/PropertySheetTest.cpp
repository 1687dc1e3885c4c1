// The kinds' property sheets read and applied as plain values, with no dialog.
#include "ModelFixture.h"
#include "model/Angle.h"
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Middle.h"
#include "model/Point.h"
#include "model/PropertySheet.h"
#include "model/Segment.h"
#include "tools/ProgramState.h"

#include <limits>
#include <string>
#include <vector>

namespace {

using PropertySheets = ModelTest;

// Gives one value per field, in the sheet's order. A field without a reader keeps its default-made
// FieldValue instead of being left out, so the index of a value is also the index of its field.
std::vector<FieldValue> read(const Object& o) {
    const PropertySheet& sheet = *o.properties();
    std::vector<FieldValue> values(sheet.fields.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        if (sheet.fields[i].read) sheet.fields[i].read(o, values[i]);
    return values;
}
// Finds the value by the index of its field, so the vector must come from read() on the same kind
// of object. The reference points into the caller's vector, and tests assign through it. An
// unknown control fails the test but still yields the first value, so the sheet needs at least one
// field.
FieldValue& at(const Object& o, std::vector<FieldValue>& values, int control) {
    const auto& fields = o.properties()->fields;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].control == control) return values[i];
    ADD_FAILURE() << "no field " << control;
    return values[0];
}
// Collects the message numbers in the order they are raised. An empty result does not prove that
// every value was taken: an infinite x is dropped without a message.
std::vector<int> applyAll(Object& o, const std::vector<FieldValue>& values) {
    std::vector<int> warnings;
    applyProperties(*o.properties(), o, values, [&](int message) { warnings.push_back(message); });
    return warnings;
}
// A field with no readOnly callback counts as editable, and so does a control the sheet does not
// have.
bool readOnly(const Object& o, int control) {
    for (const PropertyField& f : o.properties()->fields)
        if (f.control == control) return f.readOnly && f.readOnly(o);
    return false;
}

TEST_F(PropertySheets, EachKindItsTemplateAndFields) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 3, 4);
    struct Case {
        Object* object;
        int templateId;
        std::vector<int> controls;
    };
    const Case cases[] = {
        {a, 107, {101, 104, 107, 130, 109, 110, 103, 111}},
        {new Segment(doc(), a, b), 108, {101, 130, 109, 110, 104}},
        {new Circle(doc(), a, b), 109, {101, 130, 109, 110, 103, 104}},
        {new Angle(doc(), b, a, new Point(doc(), 0, 1)), 110, {101, 130, 109, 104}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        const PropertySheet* sheet = c.object->properties();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->templateId, c.templateId);
        EXPECT_EQ(sheet->helpContext, HELP_PROPERTIES);
        std::vector<int> controls;
        for (const PropertyField& f : sheet->fields) controls.push_back(f.control);
        EXPECT_EQ(controls, c.controls);
    }
    EXPECT_TRUE(readOnly(*cases[1].object, 104)) << "a length is shown only";
    EXPECT_FALSE(readOnly(*a, 104));
    EXPECT_TRUE(readOnly(*new Middle(doc(), a, b), 104)) << "a constructed point stays where it is built";
}

// All rows are applied to the same point, so the expected name and x build on the rows before. A
// refused name leaves the "Ecke" of the first row, and the infinite x leaves the 4 of the row
// above it.
TEST_F(PropertySheets, RefusalsWarnAndTheRestIsApplied) {
    (new Point(doc(), 5, 5))->setName("Andere");
    struct Case {
        const char* name;
        double x;
        std::vector<int> warnings;
        const char* nameAfter;
        double xAfter;
    };
    // "\x1F" stands apart from "Ende" because E is a hex digit and would be read as part of the
    // escape.
    const Case cases[] = {
        {"Ecke", 2, {}, "Ecke", 2},
        {"Andere", 3, {48}, "Ecke", 3},
        {"Ende" "\x7F", 3.5, {160}, "Ecke", 3.5},  // DEL is a control character too
        {"\x1F" "Ende", 3.75, {160}, "Ecke", 3.75},
        {"Zeile\nzwei", 4, {160}, "Ecke", 4},
        {"Ecke", std::numeric_limits<double>::infinity(), {}, "Ecke", 4},
    };
    auto* p = new Point(doc(), 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto values = read(*p);
        at(*p, values, 101).text = c.name;
        at(*p, values, 104).number = c.x;
        // These choices are the same in each round, so the checks below also show that a refused
        // name or number holds back no other field.
        at(*p, values, 130).choice = 5;
        at(*p, values, 103).choice = 3;  // the cross
        at(*p, values, 111).choice = 1;
        EXPECT_EQ(applyAll(*p, values), c.warnings);
        EXPECT_STREQ(p->name, c.nameAfter);
        EXPECT_EQ(p->x, c.xAfter);
        EXPECT_EQ(p->color, 5);
        EXPECT_EQ(p->style, STYLE_CROSS);
        EXPECT_EQ(p->kind & KIND_MOVABLE, 0);
    }
    auto* m = new Middle(doc(), p, new Point(doc(), 2, 0));
    auto values = read(*m);
    at(*m, values, 104).number = 9;
    // Choice 1 leaves p without KIND_MOVABLE; choice 0 here must not make a constructed point
    // movable.
    at(*m, values, 111).choice = 0;
    EXPECT_TRUE(applyAll(*m, values).empty());
    // Still the middle of p, left at x 4 by the last row, and the point at x 2: (4 + 2) / 2 = 3.
    // The 9 went to a read-only field and is passed over without a warning.
    EXPECT_EQ(m->x, 3);
    EXPECT_EQ(m->kind, KIND_POINT);
}

}  // namespace
