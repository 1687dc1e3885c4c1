#pragma once
// The started program with the macro list emptied around each test, and the
// clicks and dialog answers that define and apply macros.
#include "files/IO.h"
#include "macros/Macro.h"
#include "macros/MacroDefineAction.h"
#include "macros/MacroList.h"
#include "macros/MacroRunAction.h"
#include "model/Document.h"
#include "model/Pointprim.h"
#include "tests/app/ProgramFixture.h"
#include "tools/ProgramState.h"
#include "ui/Dialog.h"
#include "ui/Messages.h"
#include "ui/platform/PlatformMenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// What a dialog showed when it opened.
struct Seen {
    int templateId = 0;
    int helpContext = 0;
    std::string text;  // of control 101
    bool checked = false;  // control 102, where it is a check box
};

class Macros : public StartedProgram {
protected:
    void SetUp() override {
        StartedProgram::SetUp();
        resetMacros();
        // The run tool is a global and could still refer to a macro of an earlier test.
        macroRunTool.macro = nullptr;
    }
    void TearDown() override {
        installTool(pointTool);  // while the tools' picks still exist
        resetMacros();
        StartedProgram::TearDown();
    }

    // Pixels count downwards, so y is measured from ymax. In a view from -1 to 1 on a window of
    // 400 by 400 pixels, (0.5, 0.5) becomes pixel (300, 100). Rounding to whole pixels means that
    // a dragged point lands only near the given place.
    static void at(int event, double x, double y) {
        const View& v = mainWindow;
        const long px = std::lround((x - v.xmin) * v.clientWidth() / (v.xmax - v.xmin));
        const long py = std::lround((v.ymax - y) * v.clientHeight() / (v.ymax - v.ymin));
        routeMouse(event, int(px), int(py));
    }
    static void clickAt(double x, double y) { at(TOOL_LEFT_UP, x, y); }
    static void clickAt(const Pointprim* p) { clickAt(p->x, p->y); }
    static std::string prompt() { return toolPalette->prompt.text.c_str(); }
    static std::string text(int message) { return messageText(message); }

    // Answers the next dialog: types text into 101 (unless null) and presses button.
    static void answer(const char* typed, int button = 1, Seen* seen = nullptr) {
        automation::onNextDialog([=](platform::Handle h) {
            if (seen)
                *seen = {openDialogs()->templateId, openDialogs()->helpContext, platform::controlText(h, 101),
                         platform::dialogControl(h, 102) != 0 && platform::isChecked(h, 102)};
            if (typed) platform::user::typeText(h, 101, typed);
            platform::user::click(h, button);
        });
    }
    // The macro's name, with the auxiliaries left as they are.
    static void answerKeepingAuxiliaries(const char* name) {
        automation::onNextDialog([=](platform::Handle h) {
            platform::user::typeText(h, 101, name);
            if (platform::isChecked(h, 102)) platform::user::click(h, 102);
            platform::user::click(h, 1);
        });
    }
    // Where several objects lie under the mouse, the choice takes the wanted one.
    static void chooseIfSeveral(const Object* wanted, double x, double y) {
        if (doc().objects.pickAt(x, y, nullptr, KIND_POINT | KIND_LINE | KIND_CIRCLE, false).size() < 2) return;
        const std::string name = wanted->name.c_str();
        automation::onNextDialog([name](platform::Handle h) {
            for (int i = 0; i < platform::listCount(h, 100); ++i)
                if (platform::listLine(h, 100, i) == name) platform::user::selectLine(h, 100, i);
            platform::user::click(h, 1);
        });
    }
    // Picks a parameter at (x, y), keeping the proposed prompt unless one is typed.
    static void parameter(const Object* o, double x, double y, const char* typed = nullptr, int button = 1,
                          Seen* seen = nullptr) {
        chooseIfSeveral(o, x, y);
        answer(typed, button, seen);
        clickAt(x, y);
    }
    static void parameter(const Pointprim* p, const char* typed = nullptr) { parameter(p, p->x, p->y, typed); }
    static void target(const Object* o, double x, double y) {
        chooseIfSeveral(o, x, y);
        clickAt(x, y);
    }
    static void expectWarning(int message, const char* name = nullptr) {
        const automation::MessageBoxRecord* box = automation::lastMessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text, name ? messageWith(message, name) : text(message));
        EXPECT_EQ(box->caption, text(1));
    }
    struct Target {
        const Object* object;
        double x, y;
    };
    // Points as parameters, then the targets, then the name.
    static void define(const std::vector<const Pointprim*>& parameters, const std::vector<Target>& targets,
                       const char* name, bool hideAuxiliaries = true) {
        command(5001);
        for (const Pointprim* p : parameters) parameter(p);
        command(5002);
        for (const Target& t : targets) target(t.object, t.x, t.y);
        if (hideAuxiliaries) answer(name); else answerKeepingAuxiliaries(name);
        command(5003);
    }
    static std::vector<int> macroItems() {
        std::vector<int> items;
        const platform::Handle popup = platform::menuPopup(commandMenu.handle, MACROS_POPUP);
        for (int i = 0; i < platform::menuItemCount(popup); ++i)
            if (platform::menuItemKind(popup, i) == platform::ENTRY_ITEM &&
                platform::menuItemCommand(popup, i) >= FIRST_MACRO_COMMAND)
                items.push_back(platform::menuItemCommand(popup, i));
        return items;
    }
    static bool macroCommandsEnabled() {
        int on = 0;
        for (int c : {7102, 5005, 102, 7101}) on += commandMenu.isEnabled(c);
        EXPECT_TRUE(on == 0 || on == 4) << on;
        return on == 4;
    }
    static int highlightedCount() {
        int n = 0;
        for (Object* o = doc().objects.head; o; o = o->next) n += o->highlighted;
        return n;
    }
};
