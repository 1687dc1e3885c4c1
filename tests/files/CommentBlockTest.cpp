/*
 * Checks both directions of a construction's comment: wrapComment breaks its paragraphs into lines
 * for the file, and CommentReader, fed line by line through readBack, joins them again.
 */
#include "files/CommentBlock.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {
std::string readBack(const std::string& block, std::size_t limit = 2044) {
    CommentReader reader(limit);
    std::istringstream in(block);
    std::string line;
    while (std::getline(in, line)) reader.addLine(line);
    return reader.text();
}
}  // namespace

TEST(CommentBlock, WrapsLongParagraphsAtTheFirstSpaceAfterColumn60) {
    std::string paragraph;
    while (paragraph.size() < 150) paragraph += "wort ";
    paragraph.pop_back();
    std::string block = wrapComment(paragraph.c_str(), 509);
    std::istringstream in(block);
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        // Spaces stand at columns 60 and 65. The first is too early for a break, so a line ends at
        // the second.
        EXPECT_LE(line.size(), 65u);
        EXPECT_NE(line.front(), ' ');
    }
    EXPECT_GE(lines, 2);
    EXPECT_LE(lines, 3);
    EXPECT_EQ(readBack(block), paragraph);
}

TEST(CommentBlock, ParagraphsBothWays) {
    // Each "\r\n" of the comment becomes one empty line in the block, so two in a row, an empty
    // paragraph, give two.
    struct Case {
        const char* comment;
        const char* block;
    } cases[] = {
        {"", ""},
        {"a\r\n\r\nb", "a\n\n\nb\n"},
        {"a\r\nb", "a\n\nb\n"},
        {"Erster Absatz.\r\nZweiter.", "Erster Absatz.\n\nZweiter.\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapComment(c.comment, 509), c.block) << c.comment;
        EXPECT_EQ(readBack(c.block), c.comment) << c.comment;
    }
}

TEST(CommentBlock, LongWordsAreNotBrokenAndUmlautsCountOnce) {
    std::string word(100, 'x');
    EXPECT_EQ(wrapComment(word.c_str(), 509), word + "\n");
    std::string umlauts;
    for (int i = 0; i < 60; ++i) umlauts += "ü";
    // 60 characters, so the space after them does not break the line
    EXPECT_EQ(wrapComment((umlauts + " a").c_str(), 509), umlauts + " a\n");
}

TEST(CommentBlock, ReadingStopsAtTheLimitCountingCharacters) {
    // Six letters of two bytes each: the limit of 5 keeps five letters, which are ten bytes.
    std::string text = readBack("ääääää\n", 5);
    EXPECT_EQ(text, "äääää");
}
