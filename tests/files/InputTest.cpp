/*
 * Checks how one line of a construction file is split into tokens, name groups, keyword and
 * parameters, and how its bytes become UTF-8 text. The parsing cases share the object behind
 * input(): parseLine fills its fields, which are read right after a call that returned true.
 * Tables hold the cases, and the longest lines allowed are built from the limits themselves, each
 * paired with a line one item too long.
 */
#include "files/Input.h"
#include "files/TextDecoding.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {
// The optional rest receives the place in text where reading stopped, so text must outlive its
// use.
std::string tokenAt(const char* text, const char** rest = nullptr) {
    String out("", 256);
    const char* p = input().readToken(out, text);
    if (rest) *rest = p;
    // Copied into the returned std::string, because out ends with this function.
    return out.c_str();
}
}  // namespace

TEST(Input, ReadToken) {
    struct Case {
        const char* text;
        const char* token;
        const char* rest;
    } cases[] = {
        {"\"A B\"(", "A B", "("},
        {"  \"A\"  (", "A", "("},
        {"hidden )", "hidden ", ")"},  // bare tokens keep their spaces
        {"  bare,x", "bare", ",x"},
        {"\"open", "open", ""},
        {"", "", ""},
        {"a=b", "a", "=b"},
    };
    for (const Case& c : cases) {
        const char* rest = nullptr;
        EXPECT_EQ(tokenAt(c.text, &rest), c.token) << c.text;
        EXPECT_STREQ(rest, c.rest) << c.text;
    }
}

TEST(Input, TokenLimitCountsCharacters) {
    std::string umlauts;
    // 63 umlauts are 126 bytes in UTF-8, so a limit counted in bytes would show here.
    for (int i = 0; i < 63; ++i) umlauts += "ä";
    EXPECT_EQ(tokenAt(("\"" + umlauts + "\"(").c_str()), umlauts);
    const char* rest = nullptr;
    std::string longer = umlauts + "x";
    // Kept in a variable because rest points into it after the call; a temporary would be gone by
    // then.
    std::string quoted = "\"" + longer + "\"(";
    EXPECT_EQ(tokenAt(quoted.c_str(), &rest), umlauts);
    EXPECT_STREQ(rest, "x\"(");  // the rest stays and spoils the line
    EXPECT_TRUE(input().parseLine(("\"" + umlauts + "\"()=point(1,2);").c_str()));
    EXPECT_FALSE(input().parseLine(("\"" + longer + "\"()=point(1,2);").c_str()));
}

TEST(Input, ParseLine) {
    struct Case {
        const char* line;
        bool ok;
        int groups;
        int parameters;
    } cases[] = {
        {"\"A\"()=point(1,2);", true, 1, 2},
        {"A()=point(0,0);", true, 1, 2},
        {"\"A\"( hidden )=point(1,2);", true, 1, 2},
        {"\"A\"()=point(1, 2);", true, 1, 2},
        {"\"A\"()=point(1 ,2);", true, 1, 2},   // parses; the number check refuses it
        {"\"A\"() =point(1,2);", false, 0, 0},  // space before '='
        {"\"A\"()=point(1,2) ;", false, 0, 0},  // space before ';'
        {"\"A\"()=point(1,2);trailing", true, 1, 2},
        {"\"S1\"(),\"S2\"(hidden)=intersection(\"k\",\"g\");", true, 2, 2},
        {"\"A\"()=point();", true, 1, 1},  // one empty parameter
        {"", false, 0, 0},
        {"\"A\"=point(1,2);", false, 0, 0},
        {"\"A\"()=point(1,2)", false, 0, 0},
        {"a(1,2,3,4,5,6,7)=x(1);", true, 1, 1},
        {"a(1,2,3,4,5,6,7,8)=x(1);", false, 0, 0},
    };
    // A regular polygon's groups and a polygon's parameters.
    auto repeated = [](const char* item, int n) {
        // Joins n copies with commas: "a()" three times gives "a(),a(),a()".
        std::string s;
        for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::string(item);
        return s;
    };
    const std::string groups = repeated("a()", MAX_LINE_GROUPS) + "=x(1);";
    const std::string tooManyGroups = repeated("a()", MAX_LINE_GROUPS + 1) + "=x(1);";
    const std::string parameters = "a()=x(" + repeated("1", MAX_LINE_PARAMETERS) + ");";
    const std::string tooManyParameters = "a()=x(" + repeated("1", MAX_LINE_PARAMETERS + 1) + ");";
    // These cases hold bare pointers into the four strings above, which must therefore live until
    // the loop is done.
    const Case limits[] = {
        {groups.c_str(), true, MAX_LINE_GROUPS, 1},
        {tooManyGroups.c_str(), false, 0, 0},
        {parameters.c_str(), true, 1, MAX_LINE_PARAMETERS},
        {tooManyParameters.c_str(), false, 0, 0},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.insert(all.end(), std::begin(limits), std::end(limits));
    for (const Case& c : all) {
        Input& in = input();
        EXPECT_EQ(in.parseLine(c.line), c.ok) << c.line;
        // After a refused line the counts are not looked at; the zeros in the table only fill the
        // fields.
        if (!c.ok) continue;
        EXPECT_EQ(in.groupCount, c.groups) << c.line;
        EXPECT_EQ(in.parameters.count, c.parameters) << c.line;
    }
    // Parsed anew, since the last case of the loop was refused. Leading spaces go and trailing
    // ones stay, hence "hidden " and "2"; options start at item 1.
    ASSERT_TRUE(input().parseLine("\"A\"( hidden ,color:blue)=point(1, 2);"));
    EXPECT_STREQ(input().groups[0].items[1], "hidden ");
    EXPECT_STREQ(input().groups[0].items[2], "color:blue");
    EXPECT_STREQ(input().keyword, "point");
    EXPECT_STREQ(input().parameters.items[1], "2");
}

TEST(TextDecoding, Utf8KeptOtherwiseWindows1252) {
    // The literal is split before the e, which would otherwise be read as a further digit of the
    // hex escape.
    EXPECT_EQ(decodeLine("Gr\xC3\xBC\xC3\x9F" "e"), "Grüße");
    EXPECT_EQ(decodeLine("Gr\xFC\xDF" "e"), "Grüße");
    // Byte 80 is the euro sign in Windows-1252 but a control character in Latin-1, so this tells
    // the two apart.
    EXPECT_EQ(decodeLine("\x80 5"), "€ 5");
    EXPECT_EQ(decodeLine("plain"), "plain");
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));      // overlong
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));  // surrogate
    EXPECT_FALSE(isValidUtf8("\xE2\x82"));      // cut short
    EXPECT_TRUE(isValidUtf8("\xF0\x9F\x98\x80"));
}
