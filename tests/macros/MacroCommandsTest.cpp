/*
 * Drives saving, loading, deleting and commenting macros through the program's commands, with
 * scripted answers in place of a user. A test first queues an answer for each choice, file dialog
 * or message box it expects, then issues the command, which uses the answers up as it runs. The
 * outcome is read afterwards from macroList, the macro menu, the records of what was asked and the
 * files in a temporary folder. Dialog answers go by the order in which the dialogs open, so the
 * choice of a macro is queued before the text of its comment.
 */
#include "macros/MacroCommands.h"

#include "macros/MacroFile.h"
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Intersection.h"
#include "model/Line.h"
#include "model/OtherIntersection.h"
#include "model/Point.h"
#include "tests/files/FileSizeLimit.h"
#include "tests/macros/MacroFixture.h"
#include "tools/ProgramState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <typeinfo>

namespace fs = std::filesystem;
using namespace platform;

namespace {

// Binary mode keeps the carriage returns, so files compare byte for byte. A file that does not
// exist gives an empty string, which fails the comparison rather than ending the test.
std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream closes at the end of the statement, so the text is complete before a load
// command opens the file.
void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

const char* const segmentStep = "\"S\"()=segment(\"A\",\"B\");\n";

// What a macro is made of, to compare a macro with itself after a file.
struct Outline {
    std::string name, comment;
    std::vector<std::string> parameters;  // name, prompt, kind masked to the file's kinds
    std::vector<std::string> steps;
    bool operator==(const Outline&) const = default;
};
// Copies everything into strings, so an outline outlives its macro. The mask is needed because a
// file keeps only the keyword point, line or circle: a parameter of KIND_POINT | KIND_FREE comes
// back as KIND_POINT and would otherwise compare unequal.
Outline outline(const Macro& m) {
    Outline o{m.name.c_str(), m.comment.c_str(), {}, {}};
    for (const ParameterList* p = m.parameters; p; p = p->next)
        o.parameters.push_back(std::string(p->name.c_str()) + "|" + p->prompt.c_str() + "|" +
                               std::to_string(p->kind & (KIND_POINT | KIND_LINE | KIND_CIRCLE)));
    for (const ConstructionStep* s = m.steps; s; s = s->next) o.steps.push_back(s->text.c_str());
    return o;
}
void PrintTo(const Outline& o, std::ostream* out) { *out << o.name << " (" << o.steps.size() << " steps)"; }

class MacroFiles : public Macros {
protected:
    void SetUp() override {
        Macros::SetUp();
        // mkdtemp writes the folder's real name over the X's, so this must be a writable array and
        // not a pointer to a literal.
        char name[] = "/tmp/vek-macros-XXXXXX";
        dir = mkdtemp(name);
    }
    void TearDown() override {
        Macros::TearDown();
        fs::remove_all(dir);
    }

    // Puts a macro of two points and one step straight into the list, without recording it. The
    // pointer returned is the list's own entry, so a test can watch it change, but not after a
    // command has deleted or replaced it.
    static Macro* added(const char* name, const char* comment = "") {
        auto* m = new Macro(name, takeMacroCommand());
        m->comment.assign(comment);
        m->appendParameter(new ParameterList(nullptr, "Erster Punkt", "A", KIND_POINT | KIND_FREE));
        m->appendParameter(new ParameterList(nullptr, "Zweiter Punkt", "B", KIND_POINT));
        m->appendStep(segmentStep);
        macroDefineTool.addMacro(m);
        return m;
    }
    // The macro choice takes the entry at position (0 the newest).
    static void choose(int position) {
        // The handler runs only when the dialog opens, after this function has returned, hence the
        // copy of position.
        automation::onNextDialog([position](Handle h) {
            user::selectLine(h, 101, position);
            user::click(h, 1);
        });
    }
    // The comment dialog: what it showed, then typed text (unless null) and the button.
    struct CommentSeen {
        Seen seen;
        // Stays -1 if the dialog never opened, which differs from both states a test may expect, 0
        // and 1.
        int busy = -1;
    };
    // The handler copies the pointers, not what they point to: the typed text and seen must live
    // until the command has run. What the dialog shows is noted before typing, since typing
    // replaces it.
    static void comment(const char* typed, int button = 1, CommentSeen* seen = nullptr) {
        automation::onNextDialog([=](Handle h) {
            if (seen) {
                seen->seen = {openDialogs()->templateId, openDialogs()->helpContext, controlText(h, 101)};
                seen->busy = programState().busy;
            }
            if (typed) user::typeText(h, 101, typed);
            user::click(h, button);
        });
    }
    // The command runs through to its end here, so answers to the question about an existing name
    // and to the comment dialog must be queued before this call.
    static void load(const fs::path& file) {
        automation::answerNextFileDialog(file.string());
        command(5006);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (Macro* m = macroList; m; m = m->next) n.push_back(m->name.c_str());
        return n;
    }

    fs::path dir;
};

TEST_F(MacroFiles, SaveWritesTheChosenMacroAddingTheExtensionAndAsksBeforeReplacing) {
    Macro* first = added("Strecke", "Verbindet\r\nzwei Punkte");
    added("Andere");
    const std::string expected = macroFileText(*first);
    // rfind with position 0 tests for a beginning. The comment's one line break is written as two,
    // because a single one in the file stands for a blank where a long line was wrapped.
    EXPECT_EQ(expected.rfind("N:Strecke\r\n/*\r\nVerbindet\r\n\r\nzwei Punkte\r\n*/\r\nP:A\r\n", 0), 0u);

    // Position 1 is the older macro, \"Strecke\"; \"Andere\" was added last and stands at 0.
    choose(1);
    automation::answerNextFileDialog((dir / "strecke").string());
    command(5005);
    EXPECT_EQ(contents(dir / "strecke.mak"), expected);
    const automation::FileDialogRecord* asked = automation::lastFileDialog();
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(asked->saveMode);
    EXPECT_EQ(asked->title, "Speichere Makro");
    EXPECT_EQ(asked->pattern, "*.mak");
    EXPECT_EQ(asked->defaultExtension, "mak");
    EXPECT_EQ(asked->proposedName, "Strecke.mak");

    // The existing file is replaced only on Yes.
    choose(0);
    automation::answerNextFileDialog((dir / "strecke.mak").string());
    automation::answerNextMessageBox(ANSWER_NO);
    // After the No the file dialog comes back for another name; this cancel ends it, so that the
    // command can finish.
    automation::cancelNextFileDialog();
    command(5005);
    EXPECT_EQ(contents(dir / "strecke.mak"), expected);
    choose(0);
    automation::answerNextFileDialog((dir / "strecke.mak").string());
    automation::answerNextMessageBox(ANSWER_YES);
    command(5005);
    EXPECT_EQ(contents(dir / "strecke.mak").rfind("N:Andere\r\n", 0), 0u);

    // A cancelled choice asks for no file.
    const std::size_t dialogs = automation::fileDialogs().size();
    automation::onNextDialog([](Handle h) { user::click(h, 2); });
    command(5005);
    EXPECT_EQ(automation::fileDialogs().size(), dialogs);
}

TEST_F(MacroFiles, TheProposedFileNameIsTheMacrosName) {
    // The slash would otherwise name a folder, so it becomes an underscore. An empty name proposes
    // nothing at all, not a bare extension.
    const std::pair<const char*, const char*> cases[] = {
        {"Mittelsenkrechte", "Mittelsenkrechte.mak"},
        {"Umkreis ABC", "Umkreis ABC.mak"},
        {"Winkel/2", "Winkel_2.mak"},  // not a folder
        {"", ""},
    };
    for (auto [name, proposed] : cases) {
        Macro m(name, 0);
        EXPECT_EQ(proposedFileName(m), proposed);
    }
}

TEST_F(MacroFiles, AFailedSaveKeepsTheOldFileWholeAndSaysSo) {
    Macro* small = added("Klein");
    // The comment alone has 2000 characters, so this macro cannot fit under the limit of 1024
    // bytes set below, and writing breaks off partway.
    Macro* large = added("Gross", std::string(2000, 'k').c_str());
    const fs::path file = dir / "m.mak";
    ASSERT_TRUE(writeMacroFile(*small, file.c_str()));
    const std::string old = contents(file);
    bool saved;
    automation::answerNextMessageBox(ANSWER_YES);
    {
        FileSizeLimit limit(1024);
        saved = writeMacroFile(*large, file.c_str());
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(automation::messageBoxes().size(), 1u);
    expectWarning(41, file.c_str());
    EXPECT_EQ(contents(file), old);
    // One entry means that m.mak is alone in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << "no temporary file left";

    // Here the file cannot even be opened, as its folder does not exist. That gives message 40,
    // where the write broken off above gives 41.
    const fs::path nowhere = dir / "fehlt" / "m.mak";
    automation::answerNextMessageBox(ANSWER_YES);
    EXPECT_FALSE(writeMacroFile(*small, nowhere.c_str()));
    expectWarning(40, nowhere.c_str());
}

TEST_F(MacroFiles, LoadingAnExistingNameAsksWhichStaysAndShowsTheCommentEitherWay) {
    Macro* old = added("Strecke", "alt");
    // Noted now, because the Yes further down puts another macro in this one's place.
    const int oldCommand = old->command;
    // Loading keeps a step as text without checking that it constructs anything, so \"x;\" will do
    // for a macro that is never run.
    put(dir / "s.mak", "N:Strecke\r\n/*\r\nneu\r\n*/\r\nP:A\r\nL:a\r\nT:point\r\nS:x;\r\n\r\n");

    automation::answerNextMessageBox(ANSWER_NO);
    CommentSeen seen;
    comment("geändert", 1, &seen);
    load(dir / "s.mak");
    expectWarning(340, "Strecke");
    EXPECT_EQ(seen.seen.templateId, 113);
    EXPECT_EQ(seen.seen.helpContext, 10);
    EXPECT_EQ(seen.seen.text, "neu");
    EXPECT_EQ(seen.busy, 1);
    EXPECT_EQ(programState().busy, 0);
    EXPECT_EQ(macroList, old);  // kept, and the loaded one is gone
    EXPECT_EQ(macroList->next, nullptr);
    EXPECT_EQ(old->comment, "alt");
    EXPECT_EQ(macroItems(), std::vector<int>{oldCommand});
    const automation::FileDialogRecord* asked = automation::lastFileDialog();
    ASSERT_NE(asked, nullptr);
    EXPECT_FALSE(asked->saveMode);  // loading asks nothing about replacing the file
    EXPECT_EQ(asked->title, "Lade Makro");
    EXPECT_EQ(asked->pattern, "*.mak");

    automation::answerNextMessageBox(ANSWER_YES);
    comment("geändert");
    load(dir / "s.mak");
    ASSERT_NE(macroList, nullptr);
    EXPECT_EQ(macroList->next, nullptr);
    EXPECT_EQ(macroList->comment, "geändert");
    EXPECT_EQ(macroList->parameters->kind, KIND_POINT);
    EXPECT_EQ(macroList->command, oldCommand + 2);  // the one left out took a number too
    EXPECT_EQ(macroItems(), std::vector<int>{oldCommand + 2});
    EXPECT_TRUE(macroCommandsEnabled());
    // Macros are not part of the drawing: loading one must not mark the document as changed.
    EXPECT_EQ(doc().objects.changed, 0);
    EXPECT_EQ(programState().busy, 0);
}

TEST_F(MacroFiles, AFaultyOrMissingFileAddsNothing) {
    added("Strecke");
    // The capital letter in the last line is the fault; kinds are matched exactly. The lines
    // before it are good, so this also shows that a macro read halfway is dropped.
    put(dir / "f.mak", "N:Kaputt\r\n/*\r\n*/\r\nP:A\r\nL:a\r\nT:Point\r\n");
    automation::answerNextMessageBox(ANSWER_YES);
    load(dir / "f.mak");  // no comment dialog follows
    expectWarning(78, "T:Point");
    EXPECT_EQ(names(), std::vector<std::string>{"Strecke"});
    EXPECT_EQ(programState().busy, 0);

    automation::cancelNextFileDialog();
    command(5006);
    EXPECT_EQ(programState().busy, 0);

    automation::answerNextMessageBox(ANSWER_YES);
    EXPECT_EQ(readMacroFile(dir.c_str()), nullptr);  // a folder cannot be read
    expectWarning(40, dir.c_str());
    EXPECT_EQ(names(), std::vector<std::string>{"Strecke"});
}

TEST_F(MacroFiles, DeletingAsksNothingAndTheLastOneDisablesTheMacroCommands) {
    added("Erstes");
    added("Zweites");
    choose(0);
    command(102);
    EXPECT_EQ(names(), std::vector<std::string>{"Erstes"});
    EXPECT_TRUE(macroCommandsEnabled());
    // Button 2 cancels the choice, and the remaining macro has to survive that.
    automation::onNextDialog([](Handle h) { user::click(h, 2); });
    command(102);
    EXPECT_EQ(names(), std::vector<std::string>{"Erstes"});
    choose(0);
    command(102);
    EXPECT_EQ(macroList, nullptr);
    EXPECT_EQ(macroItems(), std::vector<int>{});
    EXPECT_FALSE(macroCommandsEnabled());
    EXPECT_EQ(automation::messageBoxes().size(), 0u);
    command(102);  // no macro: no choice either
}

// Typing goes on at the end of the comment, not to the main window's keys.
TEST_F(MacroFiles, TheCommentDialogOpensWithTheKeyboardInItsText) {
    Macro* m = added("Strecke", "alt");
    choose(0);
    bool focused = false;
    // Capturing by reference works because the handler runs inside command(7101), while focused
    // still exists.
    automation::onNextDialog([&](Handle h) {
        focused = hasControlFocus(h, 101);
        // Keys go in at the caret and add to the text, unlike typeText, which replaces it. \"alt\"
        // therefore becomes \"alt und neu\" only if the caret starts at the end.
        user::typeKeys(h, " und neu");
        user::click(h, 1);
    });
    command(7101);
    EXPECT_TRUE(focused);
    EXPECT_EQ(m->comment, "alt und neu");
}

TEST_F(MacroFiles, CommentEditsChangeOnlyTheMacro) {
    Macro* m = added("Strecke", "alt");
    choose(0);
    comment(nullptr, 2);
    command(7101);
    EXPECT_EQ(m->comment, "alt");
    choose(0);
    CommentSeen seen;
    comment("Zeile eins\r\nZeile zwei", 1, &seen);
    command(7101);
    EXPECT_EQ(seen.seen.templateId, 113);
    EXPECT_EQ(seen.seen.text, "alt");
    EXPECT_EQ(m->comment, "Zeile eins\r\nZeile zwei");
    EXPECT_EQ(doc().objects.changed, 0);

    // No longer than a macro file holds, so that a saved macro always loads again.
    // A line break counts as two characters; lines of two and of three letters
    // bring the room's end onto each of its two bytes.
    std::string words, paragraphs, twoLetters, threeLetters;
    // The texts have 3000, 3000, 2800 and 3000 characters, all beyond the 2044 that the file
    // reader accepts, so each of them must be cut.
    for (int i = 0; i < 600; ++i) words += "wort ";
    for (int i = 0; i < 1000; ++i) paragraphs += "a\r\n";
    for (int i = 0; i < 700; ++i) twoLetters += "ab\r\n";
    for (int i = 0; i < 600; ++i) threeLetters += "abc\r\n";
    for (const std::string& typed : {words, paragraphs, twoLetters, threeLetters}) {
        choose(0);
        comment(typed.c_str());
        command(7101);
        EXPECT_LE(std::strlen(m->comment), std::size_t(MACRO_COMMENT_ROOM));
        // What is kept must be an unaltered beginning of what was typed.
        EXPECT_EQ(typed.rfind(m->comment.c_str(), 0), 0u);
        // A carriage return at the end would be half a line break, left by a cut between its two
        // characters.
        EXPECT_NE(m->comment.c_str()[std::strlen(m->comment) - 1], '\r');
        MacroReadReport back = parseMacroText(macroFileText(*m));
        ASSERT_EQ(back.result, MacroReadResult::Read) << back.line;
        EXPECT_EQ(back.macro->comment, m->comment.c_str());
    }
}

TEST_F(MacroFiles, ARecordedMacroComesBackFromItsFileAndBuildsTheSame) {
    Point* a = new Point(doc(), -0.5, 0);
    Point* b = new Point(doc(), 0.5, 0);
    Circle* ca = new Circle(doc(), a, b);
    Circle* cb = new Circle(doc(), b, a);
    // Hidden and coloured objects are mixed in so that the comparison below notices if a step
    // loses either property on its way through the file.
    ca->hidden = 1;
    cb->color = 1;
    auto* i = new Intersection(doc(), ca, cb);
    Line* chord = new Line(doc(), i, i->other);
    chord->hidden = 1;
    Line* base = new Line(doc(), a, b);
    auto* m = new Intersection(doc(), chord, base);
    define({a, b}, {{m, 0, 0}}, "Mitte");
    ASSERT_NE(macroList, nullptr);
    // The line break and the word of 80 letters make the writer both separate paragraphs and wrap
    // a line. The outline is taken after this, so it includes the comment.
    macroList->comment.assign(("Zwei Kreise\r\nund ihre Sehne; " + std::string(80, 'l') + " Ende").c_str());
    const Outline recorded = outline(*macroList);
    const int recordedCommand = macroList->command;

    Point* c = new Point(doc(), -0.2, 0.6);
    Point* d = new Point(doc(), 0.6, 0.2);
    // What applying the macro to c and d builds.
    auto apply = [&](int command) {
        // Whatever follows the old tail was built by this run, which keeps a second run apart from
        // the first.
        Object* last = doc().objects.tail;
        // The parameter hides the fixture's function of the same name, so this-> is required.
        this->command(command);
        clickAt(c);
        clickAt(d);
        std::vector<std::string> made;
        for (Object* o = last->next; o; o = o->next) {
            std::ostringstream s;
            s << typeid(*o).name() << ' ' << o->hidden << ' ' << o->color << ' ' << o->valid;
            // Rounding to nine decimals turns coordinates into whole numbers that compare as text.
            // For c and d the midpoint (0.2, 0.4) gives 200000000 and 400000000.
            if (auto* p = dynamic_cast<Pointprim*>(o))
                s << ' ' << std::lround(p->x * 1e9) << ' ' << std::lround(p->y * 1e9);
            made.push_back(s.str());
        }
        return made;
    };
    const std::vector<std::string> byRecorded = apply(recordedCommand);
    // Two circles, their intersection and its twin, two lines and the point where those meet;
    // hidden objects count too.
    ASSERT_EQ(byRecorded.size(), 7u);

    choose(0);
    automation::answerNextFileDialog((dir / "mitte").string());
    command(5005);
    const std::string file = contents(dir / "mitte.mak");
    // With the recorded macro deleted, loading meets no macro of the same name and asks no
    // question. It also ensures that what is compared next came from the file.
    choose(0);
    command(102);
    ASSERT_EQ(macroList, nullptr);
    // Loading shows the comment; pressing button 1 without typing leaves it as read.
    comment(nullptr);
    load(dir / "mitte.mak");
    ASSERT_NE(macroList, nullptr);
    EXPECT_EQ(outline(*macroList), recorded);
    EXPECT_GT(macroList->command, recordedCommand);
    EXPECT_EQ(macroFileText(*macroList), file);
    EXPECT_EQ(apply(macroList->command), byRecorded);
}

}  // namespace
