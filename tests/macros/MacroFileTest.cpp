/*
 * Checks the text form of macros in both directions, without dialogs or files on disk. Each row of
 * a table pairs a text with the macro it stands for, or with the line and line number at which
 * reading must stop. One parameterized test writes the macro where the row allows it, parses the
 * text, compares the result piece by piece and writes it once more. Two separate tests cover a
 * word too long for one line and the numbering of loaded macros.
 */
#include "macros/MacroFile.h"

#include "macros/Macro.h"
#include "model/Object.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace std::string_literals;

namespace {

struct Parameter {
    const char* name;
    const char* prompt;
    int kind;
};

struct MacroText {
    std::string name;
    std::string comment;
    std::vector<Parameter> parameters;
    std::vector<std::string> steps;  // as recorded: with their line feed
};

// Makes the macro that a row describes. The command number is not part of the file's text, so the
// same one serves every row.
std::unique_ptr<Macro> build(const MacroText& t) {
    auto m = std::make_unique<Macro>(t.name.c_str(), 10000);
    m->comment.assign(t.comment.c_str());
    for (const Parameter& p : t.parameters) m->appendParameter(new ParameterList(nullptr, p.prompt, p.name, p.kind));
    for (const std::string& s : t.steps) m->appendStep(s.c_str());
    return m;
}

// A row that sets written must also give a macro, since the test dereferences it to write it. Rows
// with a macro but without written hold forms that the reader accepts and the writer does not
// produce.
struct FileCase {
    const char* what;
    std::string text;
    bool written;                    // the writer gives exactly this text
    std::optional<MacroText> macro;  // none: the file is faulty
    // The refused line without its line end, and its number counted from 1. If the file stops too
    // early, this is the last line there was: \"P:A\" and 4 where the prompt is missing.
    std::string faultyLine = "";
    int faultyNumber = 0;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.what; }

const std::string segmentStep = "\"S\"()=segment(\"A\",\"B\");\n";
const std::string twoPoints = "P:A\r\nL:Erster Punkt\r\nT:point\r\nP:B\r\nL:Zweiter Punkt\r\nT:point\r\n";
const std::vector<Parameter> twoPointParameters = {{"A", "Erster Punkt", KIND_POINT},
                                                   {"B", "Zweiter Punkt", KIND_POINT}};
// The blanks stand at positions 30 and 71. The writer breaks at the first blank beyond position
// 60, so the first line gets 71 characters and the blank at 71 gives way to the line break.
const std::string longLine = std::string(30, 'a') + " " + std::string(40, 'b') + " " + std::string(28, 'c');
// Here a blank stands exactly at position 60, which is not yet far enough; the break comes at the
// next one, at 71.
const std::string atSixty = std::string(60, 'a') + " " + std::string(10, 'b') + " c";
// Lines of a file hold 499 characters; a comment 2044.
std::string commentOf(int lastLine) {
    // Four times 409 letters and a blank make 1640 characters, so a last line of 404 gives exactly
    // 2044 and one of 405 is a character too many.
    std::string c;
    for (int i = 0; i < 4; ++i) c += std::string(409, 'x') + " ";
    return c + std::string(lastLine, 'y');
}
std::string commentLines(int lastLine) {
    std::string c;
    for (int i = 0; i < 4; ++i) c += std::string(409, 'x') + "\r\n";
    return c + std::string(lastLine, 'y') + "\r\n";
}

// A polygon's step of a thousand corners, far beyond a line of 499 characters.
std::string polygonStep() {
    // Comes to roughly 25,900 characters. The line feed at the end belongs to the recorded step;
    // the row using it cuts it off, as the file has its own line end there.
    std::string s = "\"V\"()=polygon(";
    for (int i = 0; i < 1000; ++i) s += (i ? ",\"" : "\"") + std::string(20, 'n') + std::to_string(i) + "\"";
    return s + ");\n";
}

const FileCase fileCases[] = {
    {"AStepIsReadAsLongAsAConstructionLine",
     "N:Vieleck\r\n/*\r\n*/\r\n" + twoPoints + "S:" + polygonStep().substr(0, polygonStep().size() - 1) + "\r\n\r\n", true,
     MacroText{"Vieleck", "", twoPointParameters, {polygonStep()}}},
    {"EmptyComment", "N:Strecke\r\n/*\r\n*/\r\n" + twoPoints + "S:" + "\"S\"()=segment(\"A\",\"B\");\r\n\r\n", true,
     MacroText{"Strecke", "", twoPointParameters, {segmentStep}}},
    {"TwoParagraphs", "N:Mäander\r\n/*\r\näbc\r\n\r\ndef\r\n*/\r\n", true, MacroText{"Mäander", "äbc\r\ndef", {}, {}}},
    {"LongLineBrokenAfterColumn60",
     "N:m\r\n/*\r\n" + longLine.substr(0, 71) + "\r\n" + longLine.substr(72) + "\r\n*/\r\n", true,
     MacroText{"m", longLine, {}, {}}},
    {"BlankAtColumn60Stays", "N:m\r\n/*\r\n" + atSixty.substr(0, 71) + "\r\nc\r\n*/\r\n", true,
     MacroText{"m", atSixty, {}, {}}},
    {"KindsMaskedToTheirKeyword",
     "N:m\r\n/*\r\n*/\r\nP:P\r\nL:p\r\nT:point\r\nP:G\r\nL:g\r\nT:line\r\nP:K\r\nL:k\r\nT:circle\r\n", true,
     MacroText{"m",
               "",
               {{"P", "p", KIND_POINT | KIND_FREE | KIND_MOVABLE}, {"G", "g", KIND_LINE}, {"K", "k", KIND_CIRCLE}},
               {}}},
    {"NothingButNameAndComment", "N:\r\n/*\r\n*/\r\n", true, MacroText{"", "", {}, {}}},
    {"CommentOf2044Characters", "N:m\r\n/*\r\n" + commentLines(404) + "*/\r\n", true,
     MacroText{"m", commentOf(404), {}, {}}},
    {"CommentOver2044CharactersFaulty", "N:m\r\n/*\r\n" + commentLines(405) + "*/\r\n", false, std::nullopt,
     std::string(405, 'y'), 7},
    {"LineFeedsOnlyAndNoLastBreak", "N:m\n/*\n*/\nP:A\nL:a\nT:point\nS:x;", false,
     MacroText{"m", "", {{"A", "a", KIND_POINT}}, {"x;\n"}}},
    {"EmptyLinesBetweenStepsSkipped", "N:m\r\n/*\r\n*/\r\nS:a;\r\n\r\n\r\n\r\nS:b;\r\n\r\n", false,
     MacroText{"m", "", {}, {"a;\n", "b;\n"}}},
    {"WithoutCommentBlock", "N:m\r\nP:A\r\nL:a\r\nT:line\r\n", false, MacroText{"m", "", {{"A", "a", KIND_LINE}}, {}}},
    {"Windows1252Line", "N:Gr\xfc\xdf" "e\r\n/*\r\n\xc4rger\r\n*/\r\n", false, MacroText{"Grüße", "Ärger", {}, {}}},
    {"ZeroByteEndsAText", "N:m\r\n/*\r\n*/\r\nP:A\0B\r\nL:a\r\nT:line\r\nS:a;\0b\r\n"s, false,
     MacroText{"m", "", {{"A", "a", KIND_LINE}}, {"a;\n"}}},
    {"EmptyFileFaulty", "", false, std::nullopt, "", 1},
    {"OnlyNameFaulty", "N:Strecke\r\n", false, std::nullopt, "N:Strecke", 1},
    {"FirstLineNotNameFaulty", "n:m\r\n/*\r\n*/\r\n", false, std::nullopt, "n:m", 1},
    {"UnclosedCommentFaulty", "N:m\r\n/*\r\nabc", false, std::nullopt, "abc", 3},
    {"CommentLineStartingWithEndFaulty", "N:m\r\n/*\r\nabc\r\n*/ def\r\nghi\r\n*/\r\n", false, std::nullopt, "ghi", 5},
    {"CapitalKindFaulty", "N:m\r\n/*\r\n*/\r\nP:A\r\nL:a\r\nT:Point\r\n", false, std::nullopt, "T:Point", 6},
    {"UnknownKindFaulty", "N:m\r\n/*\r\n*/\r\nP:A\r\nL:a\r\nT:angle\r\n", false, std::nullopt, "T:angle", 6},
    {"PromptMissingAtTheEndFaulty", "N:m\r\n/*\r\n*/\r\nP:A\r\n", false, std::nullopt, "P:A", 4},
    {"KindMissingAtTheEndFaulty", "N:m\r\n/*\r\n*/\r\nP:A\r\nL:a", false, std::nullopt, "L:a", 5},
    {"ParameterAfterStepFaulty", "N:m\r\n/*\r\n*/\r\nS:a;\r\n\r\nP:A\r\nL:a\r\nT:point\r\n", false, std::nullopt, "P:A",
     6},
    {"EmptyLineBetweenParameterLinesFaulty", "N:m\r\n/*\r\n*/\r\nP:A\r\n\r\nL:a\r\nT:point\r\n", false, std::nullopt,
     "", 5},
    {"OtherLineAmongStepsFaulty", "N:m\r\n/*\r\n*/\r\nS:a;\r\n// b\r\n", false, std::nullopt, "// b", 5},
    // 499 characters to a line: the rest of the name line is read as the next line.
    {"LongLineGoesOnAsTheNext", "N:" + std::string(497, 'n') + "/*\r\n*/\r\n", false,
     MacroText{std::string(497, 'n'), "", {}, {}}},
    {"LongNameLineAsTwoLinesFaulty", "N:" + std::string(500, 'n') + "\r\n/*\r\n*/\r\n", false, std::nullopt,
     std::string(3, 'n'), 1},
};

class MacroFileText : public ::testing::TestWithParam<FileCase> {};

// A faulty text must yield no macro at all, so such a row ends early. For the others the parameter
// list and the expected vector are walked side by side: a list too short stops at the assertion
// inside the loop, one too long leaves p set after it.
TEST_P(MacroFileText, WrittenAndRead) {
    const FileCase& c = GetParam();
    if (c.written) EXPECT_EQ(macroFileText(*build(*c.macro)), c.text);
    MacroReadReport report = parseMacroText(c.text);
    if (!c.macro) {
        EXPECT_EQ(report.result, MacroReadResult::Faulty);
        EXPECT_EQ(report.macro, nullptr);
        EXPECT_EQ(report.line, c.faultyLine);
        EXPECT_EQ(report.lineNumber, c.faultyNumber);
        return;
    }
    ASSERT_EQ(report.result, MacroReadResult::Read) << report.lineNumber << ": " << report.line;
    const Macro& m = *report.macro;
    EXPECT_EQ(std::string(m.name.c_str()), c.macro->name);
    EXPECT_EQ(std::string(m.comment.c_str()), c.macro->comment);
    std::vector<Parameter> expected = c.macro->parameters;
    const ParameterList* p = m.parameters;
    for (const Parameter& e : expected) {
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->name, e.name);
        EXPECT_EQ(p->prompt, e.prompt);
        // KIND_POINT | KIND_FREE | KIND_MOVABLE is expected back as KIND_POINT, all that the
        // keyword in the file can express.
        EXPECT_EQ(p->kind, e.kind & (KIND_POINT | KIND_LINE | KIND_CIRCLE));
        // The file names a parameter but no drawn object; that is picked when the macro is
        // applied.
        EXPECT_EQ(p->object, nullptr);
        p = p->next;
    }
    EXPECT_EQ(p, nullptr);
    std::vector<std::string> steps;
    for (const ConstructionStep* s = m.steps; s; s = s->next) steps.push_back(s->text.c_str());
    // The reader puts the line feed back: \"S:x;\" in the file becomes the step \"x;\" with a line
    // feed after it.
    EXPECT_EQ(steps, c.macro->steps);
    // What was read is written back in the writer's form, which reads the same.
    if (c.written) EXPECT_EQ(macroFileText(m), c.text);
}

// GoogleTest builds test names from what, so each must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(MacroFile, MacroFileText, ::testing::ValuesIn(fileCases),
                         [](const auto& info) { return std::string(info.param.what); });

// A word too long to wrap is cut by the reader; "*/" where a piece starts
// must not end the comment and turn its rest into faulty lines.
TEST(MacroFile, ALongWordBeforeTheBlockEndKeepsTheCommentWhole) {
    // A single word of 507 characters, with no blank to wrap at. A cut after 499 would leave the
    // next piece starting with the end mark.
    const std::string comment = std::string(499, 'x') + "*/danach";
    MacroText text{"m", comment, twoPointParameters, {segmentStep}};
    MacroReadReport report = parseMacroText(macroFileText(*build(text)));
    ASSERT_EQ(report.result, MacroReadResult::Read) << report.lineNumber << ": " << report.line;
    std::string read = report.macro->comment.c_str();
    // The place of the cut may come back as a blank, so only the other characters are compared.
    std::erase(read, ' ');
    EXPECT_EQ(read, comment);
    // The step is found only if the comment block ended where it should.
    ASSERT_NE(report.macro->steps, nullptr);
    EXPECT_EQ(std::string(report.macro->steps->text.c_str()), segmentStep);
}

TEST(MacroFile, EveryLoadedMacroTakesTheNextCommandNumber) {
    // Only the difference is checked, since other tests in the same run use up numbers too. If the
    // first macro gets n, the faulty text takes n + 1 and the second macro n + 2.
    MacroReadReport first = parseMacroText("N:a\r\n/*\r\n*/\r\n");
    parseMacroText("N:faulty\r\n");
    MacroReadReport second = parseMacroText("N:b\r\n/*\r\n*/\r\n");
    ASSERT_TRUE(first.macro && second.macro);
    EXPECT_EQ(second.macro->command, first.macro->command + 2);
}

}  // namespace
