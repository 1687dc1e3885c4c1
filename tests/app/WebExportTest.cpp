// The desktop's side of the web page: the template filled in, and --web.
// The page itself is tested in a browser (tests/web/web-page.py).
#include "app/WebExport.h"

#include "OutputFiles.h"
#include "ProgramFixture.h"
#include "app/CommandLineTool.h"
#include "app/Document.h"
#include "files/ConstructionFile.h"
#include "model/Document.h"
#include "model/Point.h"
#include "tools/ProgramState.h"
#include "ui/platform/Automation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace outputFiles;

namespace {

// Checks how a web page is made from a template: first the filling in itself, then the --web
// option run in process with its streams caught, then the menu command in a window. The two later
// tests read the template from disk and are skipped when it can't be read. They build the page
// they expect with fillWebPage, so that function's own test is what pins down the encoding and the
// escaping.
const std::string data = VEK_TEST_DATA;

TEST(WebPageTemplate, TakesTheBytesAsBase64AndTheTitleAsText) {
    // Only the first of each placeholder is filled in; the second pair has to come out untouched.
    const std::string page = "<title>{{VEK_TITLE}}</title><script>{{VEK_DATA}}</script>{{VEK_DATA}}{{VEK_TITLE}}";
    // One, two and three bytes show the three base64 endings: two padding signs, one and none. The
    // last case spells out its length of 11, 2 bytes and the 9 of the closing tag, because the
    // string would otherwise end at the zero byte.
    struct Case {
        std::string bytes, base64;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        // Bytes of any encoding, and markup that would end the script element.
        {std::string("\xff\x00</script>", 11), "/wA8L3NjcmlwdD4="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fillWebPage(page, c.bytes, 640, 480, "Vektorbau (<a> & b)"),
                  "<title>Vektorbau (&lt;a&gt; &amp; b)</title><script>{\"width\":640,\"height\":480,"
                  "\"construction\":\"" + c.base64 + "\"}</script>{{VEK_DATA}}{{VEK_TITLE}}")
            << c.base64;
    }
}

struct Outcome {
    int status;
    std::string err;
};

Outcome run(std::vector<std::string> args) {
    args.insert(args.begin(), "vektorbau");
    // The pointers are taken after the program's name is inserted, since the insertion can move
    // the strings.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::ostringstream out, err;
    const int status = runCommandLineTool(int(argv.size()), argv.data(), out, err);
    return {status, err.str()};
}

TEST(WebPageCommandLine, WritesThePageOfTheFileAsItStands) {
    std::string pageTemplate;
    if (!readWholeFile(webTemplateFile().c_str(), pageTemplate))
        GTEST_SKIP() << "no page template: the web build needs emscripten (scripts/deps.sh tests)";
    automation::reset();
    // The process number keeps runs at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("vek-web-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string page = (dir / "seite.html").string();
    struct Case {
        std::string file;
        std::vector<std::string> extra;
        int status;
        std::string err;  // what standard error begins with
        // A width of 0 marks a case in which no page may be written.
        int width, height;
    } cases[] = {
        {"cli-good.vek", {}, 0, "", 500, 300},
        {"cli-good.vek", {"--size", "320x200"}, 0, "", 320, 200},
        // The page of a faulty file shows the report; the status tells as --export's does.
        {"cli-faulty.vek", {}, 1, data + "/cli-faulty.vek:3: ", 500, 300},
        {"cli-missing.vek", {}, 2, "Konnte " + data + "/cli-missing.vek nicht öffnen!", 0, 0},
    };
    for (const Case& c : cases) {
        // Without this, the page of the case before would still be there and hide a missing one.
        fs::remove(page);
        std::vector<std::string> args{"--web", page};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        args.push_back(data + "/" + c.file);
        const Outcome o = run(args);
        EXPECT_EQ(o.status, c.status) << c.file << o.err;
        EXPECT_EQ(o.err.substr(0, c.err.size()), c.err) << c.file;
        std::string written, bytes;
        if (c.width == 0) {
            EXPECT_FALSE(fs::exists(page)) << c.file;
            continue;
        }
        ASSERT_TRUE(readWholeFile(page.c_str(), written)) << c.file;
        ASSERT_TRUE(readWholeFile((data + "/" + c.file).c_str(), bytes));
        // The page carries the file's bytes as they are on disk, faulty lines included, and its
        // title the bare file name.
        EXPECT_EQ(written, fillWebPage(pageTemplate, bytes, c.width, c.height, "Vektorbau (" + c.file + ")"))
            << c.file;
    }
    // The directory "no" doesn't exist, so the page can't be opened for writing.
    const Outcome refused = run({"--web", (dir / "no" / "such.html").string(), data + "/cli-good.vek"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.err, "Schreibfehler auf " + (dir / "no" / "such.html").string() + "\n");
    fs::remove_all(dir);
}

// The menu command writes the construction as it stands, unsaved moves and
// all, at the window's size, named after the window's file.
using WebExportCommand = LineInWindow;

TEST_F(WebExportCommand, WritesWhatTheWindowShows) {
    std::string pageTemplate;
    if (!readWholeFile(webTemplateFile().c_str(), pageTemplate))
        GTEST_SKIP() << "no page template: the web build needs emscripten (scripts/deps.sh tests)";
    static_cast<Pointprim*>(doc().objects.find("B"))->setPosition(0.5, 0.25);
    doc().objects.recomputeDependants(doc().objects.find("B"));
    const auto changed = doc().objects.changed;
    // The name is given without an extension, and the page is then found under seite.html.
    automation::answerNextFileDialog((dir / "seite").string());
    command(1007);
    const automation::FileDialogRecord* dialog = automation::lastFileDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->saveMode);
    EXPECT_EQ(dialog->title, "Als Webseite exportieren");
    EXPECT_EQ(dialog->pattern, "Webseite (*.html)");
    EXPECT_EQ(readFile(dir / "seite.html"),
              fillWebPage(pageTemplate, constructionText(doc()), 500, 300, "Vektorbau (Unbenannt)"));
    // The comparison above takes its text from the same document; this makes sure that the moved
    // position is in it.
    EXPECT_NE(constructionText(doc()).find("point(0.5,0.25)"), std::string::npos);
    EXPECT_EQ(doc().objects.changed, changed);  // a page is no save
}

}  // namespace
