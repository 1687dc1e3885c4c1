#pragma once
#include "app/Document.h"
#include "app/ObjectChoice.h"
#include "app/PropertyDialog.h"
#include "model/Document.h"
#include "model/View.h"
#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"
#include "model/Point.h"
#include "tools/ProgramState.h"
#include "tools/ToolHost.h"
#include "tools/ToolManager.h"
#include "tools/ToolTable.h"
#include "ui/Dialog.h"
#include "ui/Messages.h"
#include "ui/Window.h"
#include "ui/platform/Automation.h"
#include "ui/platform/PlatformDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What the tools told the application.
struct HostLog {
    std::vector<std::string> prompts;
    std::vector<int> cursors;
    std::vector<int> systemCursors;
    std::vector<int> syncs;
    int captures = 0;
    int releases = 0;
};
// Global because the hooks set in SetUp capture nothing and can reach it only this way.
inline HostLog hostLog;

// A fresh document seen through a 500 x 300 drawing area showing -5..5 x -3..3,
// so one pixel is 0.02 and the pick distance 0.08; a fresh program state in
// which the point tool is current, as at start-up.
class ToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.width = 500;
        window.height = 300;
        view.window = &window;
        view.setView(-5, 5, -3, 3);
        doc().show(view);
        automation::reset();
        automation::setActive(true);
        hostLog = HostLog{};
        toolHost.setCursor = [](int c) { hostLog.cursors.push_back(c); };
        toolHost.setSystemCursor = [](int c) { hostLog.systemCursors.push_back(c); };
        toolHost.setPrompt = [](const char* t) { hostLog.prompts.push_back(t); };
        toolHost.sync = [](int c) { hostLog.syncs.push_back(c); };
        toolHost.captureMouse = [] { ++hostLog.captures; };
        toolHost.releaseMouse = [] { ++hostLog.releases; };
        // The user answers in the shell's dialogs, through the automation.
        toolHost.choose = chooseObject;
        toolHost.edit = editProperties;
        forgetPicks();
        installTool(pointTool);
    }
    void TearDown() override {
        programState().currentTool->deactivate();
        resetToolHost();
        EXPECT_EQ(automation::unexpectedCount(), 0);
        EXPECT_EQ(automation::pendingAnswers(), 0);
        automation::reset();
    }

    // Picks of earlier tests name deleted objects, whose places the pool hands out again.
    static void forgetPicks() {
        for (const ToolEntry& entry : toolTable())
            if (auto* tool = dynamic_cast<PickAction*>(entry.tool)) tool->forgetPicks();
        pointonTool.target = nullptr;
        moveTool.grabbed = nullptr;
        moveonTool.grabbed = moveonTool.target = nullptr;
        trackTool.point = nullptr;
    }

    static int px(double x) { return int((x + 5) * 50); }
    static int py(double y) { return int((3 - y) * 50); }
    static void at(int event, double x, double y) { routeMouse(event, px(x), py(y)); }
    static void clickAt(double x, double y) { at(TOOL_LEFT_UP, x, y); }
    static void dragLeft(double x0, double y0, double x1, double y1) {
        at(TOOL_LEFT_DOWN, x0, y0);
        at(TOOL_MOVE, x1, y1);
        at(TOOL_LEFT_UP, x1, y1);
    }
    static std::string lastPrompt() { return hostLog.prompts.empty() ? "" : hostLog.prompts.back(); }
    static std::string text(int message) { return messageText(message); }
    static int lastCursor() { return hostLog.cursors.empty() ? 0 : hostLog.cursors.back(); }
    static Object* last() { return doc().objects.tail; }

    // The template number of the next modal dialog; the dialog is cancelled.
    static void expectDialog(int& shown) {
        // shown is written when the dialog opens, so the variable must still exist then. It
        // becomes -1 if no Dialog object is open at that moment. If nothing opens it keeps its
        // value, and TearDown reports the pending answer.
        automation::onNextDialog([&shown](platform::Handle h) {
            shown = openDialogs() ? openDialogs()->templateId : -1;
            platform::user::click(h, 2);
        });
    }
    // Answers the object-choice dialog with the given line, or cancels (-1).
    static void answerChoice(int line, std::vector<std::string>* offered = nullptr) {
        // line and offered are copied, because the handler runs after this function has returned;
        // the vector behind offered must still exist then. Lines count from 0.
        automation::onNextDialog([line, offered](platform::Handle h) {
            if (offered)
                for (int i = 0; i < platform::listCount(h, 100); ++i)
                    offered->push_back(platform::listLine(h, 100, i));
            if (line < 0) {
                platform::user::click(h, 2);
                return;
            }
            platform::user::selectLine(h, 100, line);
            platform::user::click(h, 1);
        });
    }

    DocumentScope fresh;
    ProgramStateScope tools;
    Window window;
    View view;
};
