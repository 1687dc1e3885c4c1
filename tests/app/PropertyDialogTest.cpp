// The property dialogs the shell builds from the kinds' sheets, and the
// object choice, driven through the automation hook.
#include "tests/model/ModelFixture.h"
#include "app/MessageTable.h"
#include "app/ObjectChoice.h"
#include "app/PropertyDialog.h"
#include "files/IO.h"
#include "model/Angle.h"
#include "model/Arc.h"
#include "model/Semicircle.h"
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Line.h"
#include "model/Locuscurve.h"
#include "model/Middle.h"
#include "model/Point.h"
#include "model/Pointon.h"
#include "model/Ray.h"
#include "model/Segment.h"
#include "model/AngleBisector.h"
#include "model/PerpBisector.h"
#include "model/Vector.h"
#include "tools/ProgramState.h"
#include "ui/DialogTemplate.h"
#include "ui/platform/Automation.h"
#include "ui/Dialog.h"
#include "ui/platform/PlatformDialog.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

using platform::Handle;
namespace user = platform::user;

namespace {

// Colour index 0..5 to its radio button.
const int colorButton[6] = {130, 114, 141, 115, 140, 145};
// Control numbers of the mark buttons in the point dialog. They are not the model's style values:
// a button such as 105 stands for STYLE_DOT, and the test of the mark styles below pairs the two.
// The numbers hold for template 107 only; in the circle's template, for example, 103 is a check
// box.
enum { STYLE_SQUARE_BUTTON = 103, STYLE_CIRCLE_BUTTON = 108, STYLE_DOT_BUTTON = 105,
       STYLE_CROSS_BUTTON = 106 };

// A fresh model document together with the automation hook, so that a dialog runs without a user.
// A test queues its dialog handlers and message box answers before it does what opens them.
// TearDown then fails the test if an answer was left over or something opened that was not
// expected.
class PropertyDialogTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        setMessageTable(programMessages);  // the dialogs' texts; the fixture puts its own back
        automation::reset();
        automation::setActive(true);
    }
    void TearDown() override {
        // Both counts are checked before the reset, which forgets them, so a leftover is charged
        // to the test that caused it.
        EXPECT_EQ(automation::pendingAnswers(), 0);
        EXPECT_EQ(automation::unexpectedCount(), 0);
        automation::reset();
        ModelTest::TearDown();
    }
    // Opens the object's dialog with the handler as the user; the handler must close it.
    void edit(Object& o, const std::function<void(Handle)>& handler) {
        // The expectations of a test sit inside the handler. If no dialog opened they would all be
        // skipped and the test would pass, so the flag proves that the handler ran.
        bool called = false;
        // The lambda refers to locals of this call. That holds because editProperties opens the
        // dialog and comes back only once the handler has closed it.
        automation::onNextDialog([&](Handle h) {
            called = true;
            handler(h);
        });
        editProperties(o);
        EXPECT_TRUE(called);
    }
    // Gives the index of the first checked colour button, or -1 if none is checked: with button
    // 141 checked the result is 2. A second checked button would go unnoticed here.
    static int checkedColor(Handle h) {
        for (int i = 0; i < 6; ++i)
            if (platform::isChecked(h, colorButton[i])) return i;
        return -1;
    }
};

// The numbered controls of a template, as (number, kind).
std::set<std::pair<int, int>> controlsOf(int id) {
    // A set makes the comparison independent of the order in the template. An unknown template
    // gives an empty set, so the comparison fails without a null access, but a control listed
    // twice with the same kind counts once.
    std::set<std::pair<int, int>> s;
    const DialogTemplate* t = findDialogTemplate(id);
    if (!t) return s;
    // Only controls with a positive number are compared, so texts and frames without one can
    // change without touching the test.
    for (const ControlTemplate& c : t->controls)
        if (c.id > 0) s.insert({c.id, int(c.kind)});
    return s;
}

// A plain TEST, because the templates can be read without a document or an open dialog. The sets
// are compared for equality, so a control too many fails just as a missing one does.
TEST(PropertyTemplates, CaptionsAndExactlyTheirControls) {
    // What the object dialogs share: description 102, name 101, six colours, the hidden box 109
    // and the buttons. The object choice, template 100, has no name or colour to edit and spells
    // out its own set.
    const std::set<std::pair<int, int>> common = {
        {102, CTRL_EDIT}, {101, CTRL_EDIT}, {130, CTRL_RADIO}, {114, CTRL_RADIO},
        {141, CTRL_RADIO}, {115, CTRL_RADIO}, {140, CTRL_RADIO}, {145, CTRL_RADIO},
        {109, CTRL_CHECKBOX}, {1, CTRL_DEFAULT_BUTTON}, {2, CTRL_BUTTON}, {998, CTRL_BUTTON},
    };
    // Works on a copy of the common set, so what one case adds does not turn up in the next.
    auto with = [&](std::initializer_list<std::pair<int, int>> more) {
        auto s = common;
        s.insert(more.begin(), more.end());
        return s;
    };
    struct Case {
        int id;
        const char* caption;
        std::set<std::pair<int, int>> controls;
    };
    // The same number can be another control in another template: 107 is an edit field for the
    // point's y and for the arc's sweep, while 103 is a radio button in the point's template and a
    // check box in the circle's. A number therefore means something only together with its
    // template.
    const Case cases[] = {
        {100, "Objekt-Auswahl",
         {{101, CTRL_STATIC}, {100, CTRL_LISTBOX}, {1, CTRL_DEFAULT_BUTTON}, {2, CTRL_BUTTON}, {998, CTRL_BUTTON}}},
        {107, "Punkt",
         with({{110, CTRL_CHECKBOX}, {111, CTRL_CHECKBOX}, {104, CTRL_EDIT}, {107, CTRL_EDIT},
               {103, CTRL_RADIO}, {108, CTRL_RADIO}, {105, CTRL_RADIO}, {106, CTRL_RADIO}})},
        {108, "Gerade",
         with({{110, CTRL_CHECKBOX}, {104, CTRL_EDIT}, {161, CTRL_RADIO}, {162, CTRL_RADIO}, {163, CTRL_RADIO},
               {164, CTRL_RADIO}, {165, CTRL_RADIO}, {166, CTRL_RADIO}})},
        {109, "Kreis",
         with({{110, CTRL_CHECKBOX}, {103, CTRL_CHECKBOX}, {104, CTRL_EDIT}, {161, CTRL_RADIO}, {162, CTRL_RADIO},
               {163, CTRL_RADIO}, {164, CTRL_RADIO}, {165, CTRL_RADIO}, {166, CTRL_RADIO}})},
        {110, "Winkel", with({{104, CTRL_EDIT}})},
        {470, "Kreisbogen",
         with({{110, CTRL_CHECKBOX}, {104, CTRL_EDIT}, {105, CTRL_EDIT}, {106, CTRL_EDIT}, {107, CTRL_EDIT},
               {161, CTRL_RADIO}, {162, CTRL_RADIO}, {163, CTRL_RADIO}, {164, CTRL_RADIO}, {165, CTRL_RADIO},
               {166, CTRL_RADIO}})},
        {530, "Ortskurve",
         with({{104, CTRL_EDIT}, {161, CTRL_RADIO}, {162, CTRL_RADIO}, {163, CTRL_RADIO}, {164, CTRL_RADIO},
               {165, CTRL_RADIO}, {166, CTRL_RADIO}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const DialogTemplate* t = findDialogTemplate(c.id);
        // This has to be an ASSERT, since the next line reads through the pointer. The loop also
        // vouches for the templates that are used without a null check further down.
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t->caption, c.caption);
        EXPECT_EQ(controlsOf(c.id), c.controls);
    }
    // Radio groups: the colours start one group, the point's marks another.
    const DialogTemplate* point = findDialogTemplate(107);
    // Radio buttons exclude each other within a group. Were the flag missing at 103, the marks
    // would belong to the colours' group, and choosing a mark would clear the colour. A flag at
    // any other radio button would split a group.
    for (const ControlTemplate& c : point->controls) {
        if (c.kind != CTRL_RADIO) continue;
        EXPECT_EQ((c.style & STYLE_GROUP) != 0, c.id == 130 || c.id == 103) << c.id;
    }
    // The text as shown: a mnemonic's '&' is not part of it.
    auto labelled = [](int id, int control) {
        // Stays empty if the template has no such control, so the comparison fails. A text like
        // "&Fixiert" comes out as "Fixiert".
        std::string shown;
        for (const ControlTemplate& c : findDialogTemplate(id)->controls)
            if (c.id == control)
                for (const char* p = c.text; *p; ++p)
                    if (*p != '&') shown += *p;
        return shown;
    };
    EXPECT_EQ(labelled(107, 109), "Versteckt");
    EXPECT_EQ(labelled(107, 110), "Zeige Namen");
    EXPECT_EQ(labelled(107, 111), "Fixiert");
    EXPECT_EQ(labelled(109, 103), "Vollkreis");
    EXPECT_EQ(labelled(110, 109), "Hidden");
}

// The point gets values unlike those of a new one, so a dialog that showed defaults would be
// noticed. The handler then changes each field that can be changed and leaves with button 2, and
// afterwards the point must be as it was.
TEST_F(PropertyDialogTest, PointShowsItsStateAndCancelChangesNothing) {
    auto* p = new Point(doc(), 0.5, -0.25);
    p->color = 2;
    p->hidden = 1;
    p->showName = 1;
    p->style = STYLE_CROSS;
    // The box 111 shows the opposite of this bit: a point without KIND_MOVABLE is fixed, and its
    // box is checked.
    p->kind &= ~KIND_MOVABLE;
    // Taken before the dialog opens, as the text the read-only field must show both at the start
    // and after the attempt to type into it.
    const std::string description = p->io()->describe(*p);
    edit(*p, [&](Handle h) {
        EXPECT_TRUE(platform::hasControlFocus(h, 101)) << "the keyboard starts in the name";
        EXPECT_EQ(platform::controlText(h, 102), description);
        EXPECT_EQ(platform::controlText(h, 101), "Punkt_1");
        EXPECT_EQ(platform::controlText(h, 104), "0.5");
        EXPECT_EQ(platform::controlText(h, 107), "-0.25");
        EXPECT_EQ(checkedColor(h), 2);
        EXPECT_TRUE(platform::isChecked(h, 109));
        EXPECT_TRUE(platform::isChecked(h, 110));
        EXPECT_TRUE(platform::isChecked(h, 111));
        EXPECT_TRUE(platform::isChecked(h, STYLE_CROSS_BUTTON));
        EXPECT_FALSE(platform::isChecked(h, STYLE_SQUARE_BUTTON));
        // The description cannot be edited.
        user::typeText(h, 102, "anders");
        EXPECT_EQ(platform::controlText(h, 102), description);
        // These edits stay in the dialog's controls until OK. A dialog that wrote one of them to
        // the object at once would fail the checks after the cancel.
        user::typeText(h, 101, "Neu");
        user::typeText(h, 104, "7");
        user::click(h, colorButton[5]);
        user::click(h, 109);
        user::click(h, 110);
        user::click(h, 111);
        user::click(h, STYLE_DOT_BUTTON);
        user::click(h, 2);
    });
    EXPECT_STREQ(p->name, "Punkt_1");
    EXPECT_EQ(p->x, 0.5);
    EXPECT_EQ(p->y, -0.25);
    EXPECT_EQ(p->color, 2);
    EXPECT_EQ(p->hidden, 1);
    EXPECT_EQ(p->showName, 1);
    EXPECT_EQ(p->style, STYLE_CROSS);
    // The whole value is compared: the click on 111 would have brought KIND_MOVABLE back if it had
    // been applied.
    EXPECT_EQ(p->kind, KIND_POINT | KIND_FREE);
    EXPECT_EQ(automation::messageBoxes().size(), 0u);
}

// Spells the line out in full. The test before compares the field with describe() and would not
// notice if the format itself changed.
TEST_F(PropertyDialogTest, DescriptionIsTheObjectsFileLine) {
    auto* p = new Point(doc(), 1, 2);
    edit(*p, [](Handle h) {
        EXPECT_EQ(platform::controlText(h, 102), "\"Punkt_1\"()=point(1,2);");
        user::click(h, 2);
    });
}

// Three names, typed along with changes to all the other fields: one with quotes, which become
// apostrophes because the file puts names in quotes; the point's own name, which is no duplicate
// of itself; and a name another point has. The last is refused with a warning, but the other
// fields are still applied.
TEST_F(PropertyDialogTest, PointOkAppliesEverythingAndADuplicateNameOnlyWarns) {
    struct Case {
        const char* typedName;
        const char* name;
        bool warned;
    };
    const Case cases[] = {
        {"Ecke \"A\"", "Ecke 'A'", false},
        {"Punkt_1", "Punkt_1", false},  // its own name again
        {"Andere", "Punkt_1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typedName);
        // The counters have to start again together with the list. Otherwise the second round
        // would name its first point Punkt_3, and the expected "Punkt_1" would not match.
        doc().objects.clear();
        doc().counters.reset();
        automation::reset();
        auto* p = new Point(doc(), 0, 0);
        (new Point(doc(), 5, 5))->setName("Andere");
        // Queued only where a warning is due, since an answer nobody takes is itself a failure.
        if (c.warned) automation::answerNextMessageBox(ANSWER_YES);
        edit(*p, [&](Handle h) {
            EXPECT_EQ(checkedColor(h), 0);
            EXPECT_TRUE(platform::isChecked(h, STYLE_SQUARE_BUTTON));
            EXPECT_FALSE(platform::isChecked(h, 111));
            // Passes through an empty name, as a user does who clears the field first. That alone
            // must not bring up a message box; only the name present at OK counts.
            user::typeText(h, 101, "");
            user::typeText(h, 101, c.typedName);
            user::typeText(h, 104, "1.25");
            // The exponent form is accepted too. Read as a number, "-3e-2" is the same double as
            // the literal -0.03, so the check below can ask for exact equality.
            user::typeText(h, 107, "-3e-2");
            user::click(h, colorButton[4]);
            user::click(h, 109);
            user::click(h, 110);
            user::click(h, 111);
            user::click(h, STYLE_CIRCLE_BUTTON);
            user::click(h, 1);
        });
        EXPECT_STREQ(p->name, c.name);
        EXPECT_EQ(p->x, 1.25);
        EXPECT_EQ(p->y, -0.03);
        EXPECT_EQ(p->color, 4);
        EXPECT_EQ(p->hidden, 1);
        EXPECT_EQ(p->showName, 1);
        EXPECT_EQ(p->style, STYLE_CIRCLE);
        EXPECT_EQ(p->kind & KIND_MOVABLE, 0);
        if (c.warned) {
            // An ASSERT, because the lines after it read through the last message box.
            ASSERT_EQ(automation::messageBoxes().size(), 1u);
            EXPECT_EQ(automation::lastMessageBox()->kind, automation::BOX_WARNING);
            EXPECT_EQ(automation::lastMessageBox()->text, "Der Name ist doppelt!");
            EXPECT_EQ(automation::lastMessageBox()->caption, "Vektorbau");
        } else {
            EXPECT_EQ(automation::messageBoxes().size(), 0u);
        }
    }
}

// Goes the opposite way to the test before: the box 111 starts checked, one click clears it, and
// OK gives the point KIND_MOVABLE back. Then the four marks are chosen in turn, each on the point
// as the previous round left it.
TEST_F(PropertyDialogTest, UnfixingAFixedPointAndEachMarkStyle) {
    const std::pair<int, int> styles[] = {{STYLE_SQUARE_BUTTON, STYLE_SQUARE},
                                          {STYLE_CIRCLE_BUTTON, STYLE_CIRCLE},
                                          {STYLE_DOT_BUTTON, STYLE_DOT},
                                          {STYLE_CROSS_BUTTON, STYLE_CROSS}};
    auto* p = new Point(doc(), 0, 0);
    // OK stores the button that is shown, even if the user did not touch it. So the unknown 42
    // becomes STYLE_SQUARE after the first dialog.
    p->style = 42;  // unknown: shown as the first button
    p->kind &= ~KIND_MOVABLE;
    edit(*p, [](Handle h) {
        EXPECT_TRUE(platform::isChecked(h, STYLE_SQUARE_BUTTON));
        user::click(h, 111);
        user::click(h, 1);
    });
    EXPECT_EQ(p->style, STYLE_SQUARE);
    EXPECT_EQ(p->kind, KIND_POINT | KIND_FREE | KIND_MOVABLE);
    for (auto [button, style] : styles) {
        edit(*p, [button](Handle h) {
            user::click(h, button);
            user::click(h, 1);
        });
        EXPECT_EQ(p->style, style);
    }
}

// The middle of (0,0) and (1,3) is (0.5,1.5) and follows from its parents. The dialog shows the
// position but takes no typing there, and the click on 111 must not make the point movable. Colour
// and mark are still its own to choose.
TEST_F(PropertyDialogTest, ConstructedPointHasFixedPositionAndNoFixing) {
    auto* m = new Middle(doc(), new Point(doc(), 0, 0), new Point(doc(), 1, 3));
    edit(*m, [](Handle h) {
        EXPECT_EQ(platform::controlText(h, 104), "0.5");
        EXPECT_EQ(platform::controlText(h, 107), "1.5");
        EXPECT_TRUE(platform::isChecked(h, 111));  // not movable
        user::typeText(h, 104, "9");
        user::typeText(h, 107, "9");
        EXPECT_EQ(platform::controlText(h, 104), "0.5");
        user::click(h, 111);
        user::click(h, colorButton[1]);
        user::click(h, STYLE_DOT_BUTTON);
        user::click(h, 1);
    });
    EXPECT_EQ(m->x, 0.5);
    EXPECT_EQ(m->y, 1.5);
    // Neither KIND_FREE nor KIND_MOVABLE has appeared, although the handler clicked the box for
    // fixing.
    EXPECT_EQ(m->kind, KIND_POINT);
    EXPECT_EQ(m->color, 1);
    EXPECT_EQ(m->style, STYLE_DOT);
}

// The dialog stores the typed position as it stands, even off the segment. Only the recomputation
// that follows brings the point back to its carrier, so a caller that skipped it would leave the
// point beside the segment.
TEST_F(PropertyDialogTest, PointonTakesAPositionAndIsProjectedBack) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 2, 0);
    auto* s = new Segment(doc(), a, b);
    auto* q = new Pointon(doc(), s, 1, 0);
    auto* m = new Middle(doc(), q, new Point(doc(), 1, 2));
    edit(*q, [](Handle h) {
        user::typeText(h, 104, "0.5");
        user::typeText(h, 107, "0.75");
        user::click(h, 1);
    });
    // Still the typed values: y is 0.75 although the segment lies on y = 0.
    EXPECT_EQ(q->x, 0.5);
    EXPECT_EQ(q->y, 0.75);
    doc().objects.recomputeDependants(q);  // as the edit tool does next
    EXPECT_DOUBLE_EQ(q->x, 0.5);
    EXPECT_DOUBLE_EQ(q->y, 0);
    // The dependants follow in the same pass. With q back at (0.5,0), the middle of q and (1,2) is
    // (0.75,1).
    EXPECT_DOUBLE_EQ(m->x, 0.75);
    EXPECT_DOUBLE_EQ(m->y, 1);
    // Beyond the segment's end it comes back to the end.
    edit(*q, [](Handle h) {
        user::typeText(h, 104, "5");
        user::click(h, 1);
    });
    doc().objects.recomputeDependants(q);
    EXPECT_DOUBLE_EQ(q->x, 2);
    EXPECT_DOUBLE_EQ(q->y, 0);
}

// One field that is no finite number rejects the pair. The typed y of 2 would be valid alone but
// is not taken either, so the point does not move halfway.
TEST_F(PropertyDialogTest, NonNumbersKeepThePosition) {
    auto* p = new Point(doc(), 0.5, 0.5);
    edit(*p, [](Handle h) {
        user::typeText(h, 104, "inf");
        user::typeText(h, 107, "2");
        user::click(h, 1);
    });
    EXPECT_EQ(p->x, 0.5);
    EXPECT_EQ(p->y, 0.5);
}

// Six kinds share one dialog. Each shows a length of 5, from A (0,0) and B (3,4) by the root of 9
// + 16, and does not let it be edited. The first opening ends with OK and a duplicate name, the
// second with cancel.
TEST_F(PropertyDialogTest, LineDialogForEachStraightKind) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 3, 4);
    auto* c = new Point(doc(), -1, 1);  // Punkt_3, the duplicate below
    // A bisector's length is that of AB, the angle bisector's that of its right leg.
    Object* lines[] = {new Line(doc(), a, b),         new Ray(doc(), a, b),    new Segment(doc(), a, b),
                       new Vector(doc(), a, b),       new PerpBisector(doc(), a, b),
                       new AngleBisector(doc(), b, a, c)};
    for (Object* l : lines) {
        SCOPED_TRACE(l->name.c_str());
        automation::reset();
        // A copy of the text, because the object's own name is what the dialog might change.
        const std::string old = l->name.c_str();
        automation::answerNextMessageBox(ANSWER_YES);
        edit(*l, [&](Handle h) {
            EXPECT_EQ(platform::controlText(h, 101), old);
            EXPECT_EQ(platform::controlText(h, 104), "5");
            user::typeText(h, 104, "7");
            EXPECT_EQ(platform::controlText(h, 104), "5");
            // The name is taken by point c, so OK warns and keeps the old one. Colour, hiding and
            // the shown name are applied all the same.
            user::typeText(h, 101, "Punkt_3");
            user::click(h, colorButton[3]);
            user::click(h, 109);
            user::click(h, 110);
            user::click(h, 1);
        });
        EXPECT_STREQ(l->name, old.c_str());
        EXPECT_EQ(l->color, 3);
        EXPECT_EQ(l->hidden, 1);
        EXPECT_EQ(l->showName, 1);
        ASSERT_NE(automation::lastMessageBox(), nullptr);
        EXPECT_EQ(automation::lastMessageBox()->text, "Der Name ist doppelt!");

        // Opening again shows that the dialog reads back what OK stored. The name "g" is free, so
        // only the cancel can be what keeps it out.
        edit(*l, [](Handle h) {
            EXPECT_EQ(checkedColor(h), 3);
            EXPECT_TRUE(platform::isChecked(h, 109));
            EXPECT_TRUE(platform::isChecked(h, 110));
            user::typeText(h, 101, "g");
            user::click(h, 109);
            user::click(h, 2);
        });
        EXPECT_STREQ(l->name, old.c_str());
        EXPECT_EQ(l->hidden, 1);
    }
}

// The radius is the distance from the centre (0,0) to (0,0.75) and can only be read here. The
// number 103 is the box for the full circle in this dialog; a new circle has it checked.
TEST_F(PropertyDialogTest, CircleDialogRadiusReadOnlyAndFullCircle) {
    auto* k = new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 0, 0.75));
    edit(*k, [](Handle h) {
        EXPECT_EQ(platform::controlText(h, 101), "Kreis_1");
        EXPECT_EQ(platform::controlText(h, 104), "0.75");
        EXPECT_TRUE(platform::isChecked(h, 103));
        EXPECT_FALSE(platform::isChecked(h, 110));
        user::typeText(h, 104, "2");
        EXPECT_EQ(platform::controlText(h, 104), "0.75");
        user::typeText(h, 101, "k");
        user::click(h, 103);
        user::click(h, 110);
        user::click(h, colorButton[5]);
        user::click(h, 1);
    });
    EXPECT_STREQ(k->name, "k");
    EXPECT_EQ(k->full, 0);
    EXPECT_EQ(k->showName, 1);
    EXPECT_EQ(k->color, 5);
    EXPECT_EQ(k->r, 0.75);
    // The box must show the stored 0, and a click followed by cancel must leave it so.
    edit(*k, [](Handle h) {
        EXPECT_FALSE(platform::isChecked(h, 103));
        user::click(h, 103);
        user::click(h, 2);
    });
    EXPECT_EQ(k->full, 0);
}

// The stroke's two groups: thin and solid at first, each choice taken on OK
// and shown again, Abbruch keeps them; a point has none.
TEST_F(PropertyDialogTest, LineLikeKindsChooseLineWidthAndStyle) {
    auto* a = new Point(doc(), 0, 0);
    auto* b = new Point(doc(), 3, 4);
    Object* objects[] = {new Segment(doc(), a, b), new Circle(doc(), a, b)};
    // The buttons are numbered in the order of the values: width is button minus 161 and style is
    // button minus 164. The row 162, 166 thus gives width 1 and style 2. The last row goes back to
    // 0 and 0, which shows that the first choice can be made again.
    const struct {
        int widthButton, styleButton;
        std::int16_t width, style;
    } choices[] = {{162, 166, 1, 2}, {163, 165, 2, 1}, {161, 164, 0, 0}};
    for (Object* o : objects) {
        SCOPED_TRACE(o->name.c_str());
        edit(*o, [](Handle h) {
            EXPECT_TRUE(platform::isChecked(h, 161));
            EXPECT_TRUE(platform::isChecked(h, 164));
            user::click(h, 1);
        });
        for (const auto& c : choices) {
            edit(*o, [&](Handle h) {
                user::click(h, c.widthButton);
                user::click(h, c.styleButton);
                user::click(h, 1);
            });
            EXPECT_EQ(o->lineWidth, c.width);
            EXPECT_EQ(o->lineStyle, c.style);
            // Opened once more to see both choices shown. The click on the widest line is then
            // dropped by the cancel; in the row that already has width 2 that click changes
            // nothing, so the other two rows carry the proof.
            edit(*o, [&](Handle h) {
                EXPECT_TRUE(platform::isChecked(h, c.widthButton));
                EXPECT_TRUE(platform::isChecked(h, c.styleButton));
                user::click(h, 163);
                user::click(h, 2);
            });
            EXPECT_EQ(o->lineWidth, c.width);
        }
    }
    EXPECT_FALSE(a->hasLineStyle());
    EXPECT_TRUE(objects[0]->hasLineStyle());
}

// The curve follows the middle of a point on a circle and a fixed point. Field 104 holds the
// number of its samples, compared with the curve itself because that number is not fixed here. The
// dialog has no box for showing a name, so asking for control 110 gives 0.
TEST_F(PropertyDialogTest, CurveDialogShowsItsSampleCountAndTakesColourAndHiding) {
    auto* d = new Pointon(doc(), new Circle(doc(), new Point(doc(), 0, 0), new Point(doc(), 0.5, 0)), 0, 0.5);
    auto* curve = new Locuscurve(doc(), new Middle(doc(), d, new Point(doc(), 0.3, 0)), d);
    edit(*curve, [&](Handle h) {
        EXPECT_EQ(platform::controlText(h, 104), std::to_string(curve->samples().size()));
        EXPECT_EQ(platform::dialogControl(h, 110), 0u);
        user::click(h, 109);
        user::click(h, colorButton[4]);
        user::click(h, 1);
    });
    EXPECT_EQ(curve->hidden, 1);
    EXPECT_EQ(curve->color, 4);
}

// The size is measured counterclockwise from the first leg to the last, so the order of the points
// matters: from (1,0) to (0,1) it is 90, the other way round 270, and with both legs in one
// direction 0.
TEST_F(PropertyDialogTest, AngleDialogShowsItsSizeAndHasNoShowName) {
    auto* v = new Point(doc(), 0, 0);
    auto* r = new Point(doc(), 1, 0);
    auto* l = new Point(doc(), 0, 1);
    struct Case {
        Angle* angle;
        const char* size;
    };
    const Case cases[] = {{new Angle(doc(), r, v, l), "90"}, {new Angle(doc(), l, v, r), "270"},
                          {new Angle(doc(), r, v, new Point(doc(), 2, 0)), "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        edit(*c.angle, [&](Handle h) {
            EXPECT_EQ(platform::controlText(h, 104), c.size);
            EXPECT_EQ(platform::dialogControl(h, 110), 0u);
            user::typeText(h, 104, "45");
            EXPECT_EQ(platform::controlText(h, 104), c.size);
            user::click(h, 109);
            user::click(h, colorButton[2]);
            user::click(h, 1);
        });
        EXPECT_EQ(c.angle->hidden, 1);
        EXPECT_EQ(c.angle->color, 2);
        // Without a control for it, OK must leave the shown name off.
        EXPECT_EQ(c.angle->showName, 0);
    }
}

// Both kinds of arc use template 470, with radius, start, end and sweep in the fields 104 to 107.
// Angles are in degrees, counterclockwise.
TEST_F(PropertyDialogTest, ArcDialogShowsItsNumbersOnly) {
    auto* m = new Point(doc(), 0, 0);
    struct Case {
        Object* arc;
        const char *name, *radius, *start, *end, *sweep;
    };
    // The first arc starts at (0,0.5), which gives radius 0.5 and angle 90. Its last point (3,0)
    // gives only the direction 0, so the sweep runs from 90 round to 360, which is 270. The
    // semicircle over (0,1) and (0,0) has its centre at (0,0.5) and runs from the lower end at 270
    // to the upper at 90.
    const Case cases[] = {
        {new Arc(doc(), m, new Point(doc(), 0, 0.5), new Point(doc(), 3, 0)), "Kreisbogen_1", "0.5", "90", "0", "270"},
        {new Semicircle(doc(), new Point(doc(), 0, 1), m), "Halbkreis_1", "0.5", "270", "90", "180"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit(*c.arc, [&](Handle h) {
            EXPECT_EQ(openDialogs()->templateId, 470);
            EXPECT_EQ(platform::controlText(h, 101), c.name);
            EXPECT_EQ(platform::controlText(h, 104), c.radius);
            EXPECT_EQ(platform::controlText(h, 105), c.start);
            EXPECT_EQ(platform::controlText(h, 106), c.end);
            EXPECT_EQ(platform::controlText(h, 107), c.sweep);
            user::typeText(h, 105, "45");
            EXPECT_EQ(platform::controlText(h, 105), c.start);
            user::click(h, 110);
            user::click(h, colorButton[1]);
            user::click(h, 1);
        });
        EXPECT_EQ(c.arc->showName, 1);
        EXPECT_EQ(c.arc->color, 1);
    }
}

// Three points under the click and one elsewhere; the choice lists the three.
class ChoiceTest : public PropertyDialogTest {
protected:
    // The order of creation fixes the names: a is Punkt_1, the point at (1,1) is Punkt_2, b is
    // Punkt_3 and c is Punkt_4. b and c lie one pixel from the click, near enough to be picked
    // with a.
    void SetUp() override {
        PropertyDialogTest::SetUp();
        a = new Point(doc(), 0, 0);
        new Point(doc(), 1, 1);
        b = new Point(doc(), view.pixelSize, 0);
        c = new Point(doc(), 0, view.pixelSize);
    }
    // Gives 0 for a cancelled choice and otherwise the number of candidates, so one value tells
    // the tests both. The handler must close the dialog.
    std::int16_t pick(const std::function<void(Handle)>& handler) {
        chosen = nullptr;
        bool called = false;
        automation::onNextDialog([&](Handle h) {
            called = true;
            handler(h);
        });
        // As a tool asks: the count of candidates when one was chosen.
        const auto candidates = doc().objects.pickAt(0, 0, nullptr, 0, true);
        chosen = chooseObject(candidates, 0, 0);
        EXPECT_TRUE(called);
        return std::int16_t(chosen ? candidates.size() : 0);
    }
    Point *a, *b, *c;
    // The result of the last pick, null after a cancel. It is cleared at the start of each pick so
    // that an old result cannot pass for a new one.
    Object* chosen = nullptr;
};

TEST_F(ChoiceTest, ListsTheCandidatesInListOrderFirstPointSelected) {
    EXPECT_EQ(pick([](Handle h) {
                  EXPECT_EQ(platform::listCount(h, 100), 3);
                  EXPECT_EQ(platform::listLine(h, 100, 0), "Punkt_1");
                  EXPECT_EQ(platform::listLine(h, 100, 1), "Punkt_3");
                  EXPECT_EQ(platform::listLine(h, 100, 2), "Punkt_4");
                  EXPECT_EQ(platform::listSelection(h, 100), 0);
                  user::click(h, 1);
              }),
              3);
    EXPECT_EQ(chosen, a);
    // No point among them: the newest.
    auto* first = new Line(doc(), b, new Point(doc(), 2, -1));
    // Calls chooseObject directly with a list of its own, since a pick at this place would bring
    // the points in as well.
    auto* newest = new Line(doc(), c, new Point(doc(), -1, 2));
    // A value no selection of an entry has, so the check fails if the dialog never opens.
    int selected = -1;
    automation::onNextDialog([&](Handle h) {
        selected = platform::listSelection(h, 100);
        user::click(h, 1);
    });
    const std::vector<Object*> lines = {first, newest};
    EXPECT_EQ(chooseObject(lines, 0, 0), newest);
    EXPECT_EQ(selected, 1);
}

// While the user moves through the list, the drawing shows which object an
// entry is; afterwards the highlights are as the tool left them.
TEST_F(ChoiceTest, SaysWhyAndHighlightsTheEntryInTheDrawing) {
    b->highlighted = 1;  // the tool's own highlight
    // One row for each snapshot, with the highlights of a, b and c in this order.
    std::vector<std::vector<int>> seen;
    auto highlights = [&] { seen.push_back({a->highlighted, b->highlighted, c->highlighted}); };
    std::string why;
    EXPECT_EQ(pick([&](Handle h) {
                  why = platform::controlText(h, 101);
                  highlights();  // the first point, selected at the start
                  user::selectLine(h, 100, 0);
                  highlights();
                  user::selectLine(h, 100, 1);
                  highlights();
                  user::selectLine(h, 100, 0);
                  highlights();
                  user::click(h, 1);
              }),
              3);
    EXPECT_EQ(why, "Mehrere Objekte an dieser Stelle – welches ist gemeint?");
    // a lights up at once because it is selected when the dialog opens. Moving to b puts a out
    // again, and going back lights it again. b stays at 1 throughout because the tool had
    // highlighted it before; c was never selected.
    const std::vector<std::vector<int>> expected = {{1, 1, 0}, {1, 1, 0}, {0, 1, 0}, {1, 1, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(chosen, a);
    // Closing takes back the dialog's highlight on a but not the tool's on b. The pick with Escape
    // below must tidy up in the same way.
    EXPECT_EQ(a->highlighted, 0);
    EXPECT_EQ(b->highlighted, 1);
    EXPECT_EQ(c->highlighted, 0);
    pick([](Handle h) { user::selectLine(h, 100, 0); user::pressEscape(h); });
    EXPECT_EQ(a->highlighted, 0);
    EXPECT_EQ(c->highlighted, 0);
}

// Each way to close the list with the count and the object it must give. Enter takes the first
// entry without any selecting, because that one is selected from the start.
TEST_F(ChoiceTest, OkOrDoubleClickChooseCancelGivesNothing) {
    auto choose = [this](const char* how, const std::function<void(Handle)>& act, int count,
                         Object* expected) {
        SCOPED_TRACE(how);
        EXPECT_EQ(pick(act), count);
        EXPECT_EQ(chosen, expected);
    };
    choose("OK on the first", [](Handle h) { user::selectLine(h, 100, 0); user::click(h, 1); }, 3, a);
    choose("double click", [](Handle h) { user::doubleClickLine(h, 100, 1); }, 3, b);
    choose("Enter", [](Handle h) { user::pressEnter(h); }, 3, a);
    choose("Abbruch", [](Handle h) { user::selectLine(h, 100, 0); user::click(h, 2); }, 0, nullptr);
    choose("Escape", [](Handle h) { user::pressEscape(h); }, 0, nullptr);
    // With the selection removed, OK has nothing to give and counts as a cancel.
    choose("nothing selected", [](Handle h) { platform::listSelect(h, 100, -1); user::click(h, 1); }, 0,
           nullptr);
}

// Shows that the pick itself can leave one candidate: at (1,1) there is only one point, and with a
// passed as the object to keep, the other two at the click are dropped.
TEST_F(ChoiceTest, NoDialogForOneCandidateOrAKeptChoice) {
    const auto one = doc().objects.pickAt(1, 1, nullptr, 0, true);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_STREQ(one[0]->name, "Punkt_2");
    const auto kept = doc().objects.pickAt(0, 0, a, 0, true);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0], a);
    // Only the candidates are listed: a hidden one is left out.
    b->hidden = 1;
    EXPECT_EQ(pick([](Handle h) {
                  EXPECT_EQ(platform::listCount(h, 100), 2);
                  EXPECT_EQ(platform::listLine(h, 100, 1), "Punkt_4");
                  user::doubleClickLine(h, 100, 0);
              }),
              2);
    EXPECT_EQ(chosen, a);
}

}  // namespace

TEST_F(PropertyDialogTest, ANameTheFileCannotCarryIsRefused) {
    const std::string longest(MAX_NAME_CHARACTERS, 'x');
    struct Case {
        std::string typed;
        std::string name;  // afterwards
        bool refused;
    };
    // A name that is too long is cut while typing and then accepted, so no box appears. A line
    // break or a tab gets into the field and is refused at OK, which leaves the old name in place.
    const Case cases[] = {
        {longest + "y", longest, false},  // the field takes no more
        {"Zeile\nzwei", "Punkt_1", true},
        {"mit\tTab", "Punkt_1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        doc().objects.clear();
        doc().counters.reset();
        automation::reset();
        auto* p = new Point(doc(), 0, 0);
        if (c.refused) automation::answerNextMessageBox(ANSWER_YES);
        edit(*p, [&](Handle h) {
            user::typeText(h, 101, c.typed.c_str());
            user::click(h, 1);
        });
        EXPECT_EQ(std::string(p->name.c_str()), c.name);
        ASSERT_EQ(automation::messageBoxes().size(), c.refused ? 1u : 0u);
        if (c.refused)
            EXPECT_EQ(automation::lastMessageBox()->text, "Der Name ist zu lang oder enthält Steuerzeichen!");
    }
    // Each "ä" takes two bytes in UTF-8, so this name has twice as many bytes as the limit has
    // characters and still fits. One more character does not.
    std::string umlauts;
    for (int i = 0; i < MAX_NAME_CHARACTERS; ++i) umlauts += "ä";
    EXPECT_TRUE(nameFitsFile(umlauts.c_str())) << "characters, not bytes";
    EXPECT_FALSE(nameFitsFile((umlauts + "ä").c_str()));
    EXPECT_FALSE(nameFitsFile("a\rb"));
}

