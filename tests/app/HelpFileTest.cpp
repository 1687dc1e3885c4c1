// The help file as the program finds it beside the executable: a topic for
// every context a dialog opens, every tool and every menu item, and no link
// or picture that leads nowhere.
#include "app/Commands.h"
#include "tools/ToolTable.h"
#include "ui/platform/Platform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string sourceRoot = [] {
    std::string here = __FILE__;
    return here.substr(0, here.rfind("tests/app/"));
}();

std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::vector<std::string> found;
    for (std::sregex_iterator m(text.begin(), text.end(), pattern), end; m != end; ++m) found.push_back((*m)[1]);
    return found;
}

// The sources of every layer above the platform, by name.
std::map<std::string, std::string> programSources() {
    std::map<std::string, std::string> sources;
    for (const char* folder : {"app", "macros", "tools", "files", "model", "ui"})
        for (const auto& entry : fs::recursive_directory_iterator(sourceRoot + folder)) {
            const fs::path& p = entry.path();
            if (p.extension() == ".cpp" || p.extension() == ".h")
                sources[p.lexically_relative(sourceRoot).string()] = readAll(p);
        }
    return sources;
}

// The help contexts the program opens: the context argument of every dialog
// built with the help file, the context of every kind's property sheet, and
// every direct request for a context, resolved through the constant that
// names it ("GRID_HELP = 1").
std::map<int, std::string> helpContextsInSources() {
    const auto sources = programSources();
    const std::regex use(R"((?:&help|\bmacroHelp|\bhelp)\s*,\s*(\w+)\s*\))");
    const std::regex request(R"(\bhelp(?:\.|->)context\(\s*(\w+)\s*\))");
    const std::regex sheet(R"(\.helpContext\s*=\s*(\w+))");
    const std::regex definition(R"(\b(\w+)\s*=\s*(\d+)\b)");
    std::multimap<std::string, int> constants;
    for (const auto& [file, text] : sources)
        for (std::sregex_iterator m(text.begin(), text.end(), definition), end; m != end; ++m)
            constants.emplace((*m)[1], std::stoi((*m)[2]));
    std::map<int, std::string> contexts;
    for (const auto& [file, text] : sources) {
        std::vector<std::string> names = matches(text, use);
        for (const std::string& n : matches(text, request)) names.push_back(n);
        for (const std::string& n : matches(text, sheet)) names.push_back(n);
        for (const std::string& name : names) {
            if (std::isdigit(static_cast<unsigned char>(name[0]))) {
                contexts[std::stoi(name)] = file;
                continue;
            }
            auto [first, last] = constants.equal_range(name);
            EXPECT_NE(first, last) << file << ": help context " << name
                                   << " is not defined as NAME = number in the sources";
            for (auto c = first; c != last; ++c) contexts[c->second] = file;
        }
    }
    return contexts;
}

// A menu text as the user reads it: without the mnemonic, the key hint and
// a trailing "...".
std::string shown(const char* text) {
    std::string s;
    for (const char* c = text; *c && *c != '\t'; ++c)
        if (*c != '&') s += *c;
    while (!s.empty() && (s.back() == ' ' || s.back() == '.')) s.pop_back();
    return s;
}

class HelpFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        helpFolder = platform::executableDirectory();
        ASSERT_TRUE(fs::exists(helpFolder + "vek.hlp")) << "no help file beside " << helpFolder;
        html = readAll(helpFolder + "vek.hlp");
        for (const std::string& id : matches(html, std::regex(R"(\bid="([^"]+)\")"))) anchors.insert(id);
    }
    bool hasAnchor(const std::string& id) const { return anchors.count(id) == 1; }
    std::string helpFolder, html;
    std::set<std::string> anchors;
};

TEST_F(HelpFileTest, EveryContextTheProgramOpensHasItsTopic) {
    const std::map<int, std::string> contexts = helpContextsInSources();
    // The grid (app), the macro parameter (macros) and the property dialogs
    // (model): the scan reaches every layer that opens a dialog.
    for (int known : {1, 2, 9}) EXPECT_EQ(contexts.count(known), 1u) << "context " << known << " not found";
    for (const auto& [context, file] : contexts)
        EXPECT_TRUE(hasAnchor("context-" + std::to_string(context))) << "context " << context << " of " << file;
    for (const char* fixed : {"contents", "using-help"}) EXPECT_TRUE(hasAnchor(fixed)) << fixed;
}

TEST_F(HelpFileTest, EveryToolHasItsSection) {
    for (const ToolEntry& entry : toolTable())
        EXPECT_TRUE(hasAnchor("tool-" + std::to_string(entry.command))) << "tool of command " << entry.command;
}

TEST_F(HelpFileTest, EveryMenuItemIsNamed) {
    // Every popup's title and every item's text, as the command rows have them.
    std::vector<std::string> texts;
    for (const CommandRow& row : commandRows())
        if (row.label) texts.push_back(shown(row.label));
    ASSERT_FALSE(texts.empty());
    // A text may be wrapped across lines of the file.
    const std::string words = std::regex_replace(html, std::regex(R"(\s+)"), " ");
    for (const std::string& text : texts)
        EXPECT_NE(words.find(text), std::string::npos) << "menu item \"" << text << "\"";
}

TEST_F(HelpFileTest, AnchorsAreUniqueAndEveryLinkHasItsTarget) {
    std::multiset<std::string> ids;
    for (const std::string& id : matches(html, std::regex(R"(\bid="([^"]+)\")"))) ids.insert(id);
    for (const std::string& id : anchors) EXPECT_EQ(ids.count(id), 1u) << "anchor " << id << " twice";
    for (const std::string& target : matches(html, std::regex(R"(href="#([^"]*)\")")))
        EXPECT_TRUE(hasAnchor(target)) << "link to #" << target;
}

TEST_F(HelpFileTest, EveryPictureLiesBesideTheHelpFile) {
    const std::vector<std::string> pictures = matches(html, std::regex(R"(<img[^>]*\bsrc="([^"]+)\")"));
    EXPECT_FALSE(pictures.empty());
    for (const std::string& name : pictures) {
        const std::string bytes = readAll(helpFolder + name);
        EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8)) << name << " missing or no PNG";
    }
}

}  // namespace
