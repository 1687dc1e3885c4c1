/*
 * Pins down when String keeps or replaces its buffer, and how its path, message and number helpers
 * treat text. Capacities are compared exactly, since they decide whether a pointer from c_str
 * survives a change.
 */
#include "ui/String.h"

#include <gtest/gtest.h>

#include <string>

TEST(String, CapacityRules) {
    EXPECT_EQ(String().capacity(), 64);
    EXPECT_EQ(String("abc").capacity(), 3);
    EXPECT_EQ(String("abc", 10).capacity(), 10);
    // A capacity too small for the text is raised to the text's length, here from 2 to 6.
    EXPECT_EQ(String("abcdef", 2).capacity(), 6);

    String s("abcdef");
    const char* buffer = s.c_str();
    s.assign("xy");  // shorter: same buffer, same capacity
    EXPECT_EQ(s.c_str(), buffer);
    EXPECT_EQ(s.capacity(), 6);
    EXPECT_STREQ(s, "xy");

    s.assign("longer text");  // too long: exactly the new length
    EXPECT_EQ(s.capacity(), 11);

    // Naming a capacity forces a new buffer even where the text would fit.
    s.assign("ab", 20);  // always replaced
    EXPECT_EQ(s.capacity(), 20);
    s.assign("a", 0);
    EXPECT_EQ(s.capacity(), 1);

    String t("ab", 3);
    t.append("c");  // fits
    EXPECT_EQ(t.capacity(), 3);
    t.append("def");  // overflows: exact combined length
    EXPECT_EQ(t.capacity(), 6);
    EXPECT_STREQ(t, "abcdef");

    String copy(t);
    EXPECT_EQ(copy.capacity(), 6);
    EXPECT_NE(copy.c_str(), t.c_str());
}

TEST(String, AppendsAndAssignsFromItself) {
    String s("abc");
    // The source lies in the buffer being replaced: three characters fill it and six are needed,
    // so the old text must be copied before its memory goes.
    s.append(s.c_str());
    EXPECT_STREQ(s, "abcabc");
    // Source and target overlap in the same buffer here.
    s.assign(s.c_str() + 3);
    EXPECT_STREQ(s, "abc");
}

TEST(String, MessageNumbers) {
    EXPECT_STREQ(String(1), "Vektorbau");
    EXPECT_STREQ(String(3), "???");
    EXPECT_STREQ(String(99), "???");
    EXPECT_STREQ(String(48), "Der Name ist doppelt!");
    EXPECT_EQ(String(1).capacity(), 9);
    // A search from the end limited to position 0 tests whether the text starts this way.
    EXPECT_EQ(std::string(String(21).c_str()).rfind("V.e.K.\n", 0), 0u);
}

TEST(String, PathParts) {
    struct Case {
        const char* path;
        const char* fileName;
        const char* directory;
        const char* extension;
    } cases[] = {
        {"c:\\kon\\dreieck.vek", "dreieck.vek", "c:\\kon\\", ".vek"},
        {"a:dreieck.vek", "dreieck.vek", "a:", ".vek"},
        {"dreieck", "dreieck", "", ""},
        {"/home/x.y/dreieck", "dreieck", "/home/x.y/", ""},
        {"\\dir.d\\file", "file", "\\dir.d\\", ""},
        {"/tmp/a.b.vek", "a.b.vek", "/tmp/", ".vek"},
        {"\\x", "\\x", "", ""},  // the first character never separates
    };
    for (const Case& c : cases) {
        String s(c.path);
        EXPECT_STREQ(s.fileName(), c.fileName) << c.path;
        EXPECT_STREQ(s.extension(), c.extension) << c.path;
        // Done last, as it changes the string the other parts are read from. A dot in a directory
        // name, as in /home/x.y/, must not count as an extension.
        s.cutFileName();
        EXPECT_STREQ(s, c.directory) << c.path;
    }
}

TEST(String, ReplaceExtension) {
    String a("/home/x.y/dreieck");
    a.replaceExtension(".vek");
    EXPECT_STREQ(a, "/home/x.y/dreieck.vek");
    String b("figur.mak");
    b.replaceExtension(".vek");
    EXPECT_STREQ(b, "figur.vek");
}

// The number has to reach to the end of the text: leading blanks are accepted, a trailing one is
// not.
TEST(String, ParseDouble) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"1.5", true, 1.5}, {"   1.5", true, 1.5}, {"-2e3", true, -2000},
        {"1.5 ", false, 0}, {"1.5a", false, 0},   {"", false, 0}, {"abc", false, 0},
    };
    for (const Case& c : cases) {
        double v = 0;
        EXPECT_EQ(parseDouble(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
}

TEST(String, LengthFollowsEveryChange) {
    String s("ab", 3);
    s.append("cd");
    s.append("");
    EXPECT_EQ(s.length(), 4);
    s.assign(s.c_str() + 1);
    EXPECT_EQ(s.length(), 3);
    String moved(std::move(s));
    EXPECT_EQ(moved.length(), 3);
    EXPECT_EQ(s.length(), 0);
    // The text is "bcd" and becomes "b", so length has to notice a zero it was never told about,
    // and append must continue from there.
    moved.data()[1] = 0;  // written through the buffer
    EXPECT_EQ(moved.length(), 1);
    moved.append("xyz");
    EXPECT_STREQ(moved, "bxyz");
    EXPECT_EQ(moved.length(), 4);
    String path("/tmp/a.b.vek");
    path.replaceExtension(".mak");
    EXPECT_EQ(path.length(), int(std::string("/tmp/a.b.mak").size()));
    path.cutFileName();
    EXPECT_EQ(path.length(), 5);
    String copy(path);
    EXPECT_EQ(copy.length(), 5);
}
