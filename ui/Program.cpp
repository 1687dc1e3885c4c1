/*
 * Starts the application and pumps its messages. frameworkMain registers the window class, creates
 * the listed window objects and calls appMain, whose own return value is dropped: the exit code is
 * the one run stored when the message loop ended. While run is looping, a key filter offers key
 * presses to translateAccelerator, which turns known ones into command messages.
 */
#include "ui/Program.h"

#include "ui/Accelerators.h"
#include "ui/Menu.h"
#include "ui/StandardWindow.h"

#include <cstring>
#include <vector>

using namespace platform;

Program program;

namespace {

bool acceleratorFilter(Handle window, const KeyPress& key) { return program.translateAccelerator(window, key); }

bool onlySpace(const char* word) {
    return word[std::strspn(word, " \t\n\v\f\r")] == 0;
}

}  // namespace

bool Program::translateAccelerator(Handle window, const KeyPress& key) {
    if (!accelerators || !window || window != acceleratorWindow) return false;
    const int command = findAccelerator(accelerators, key);
    if (!command) return false;
    StandardWindow* w = findWindow(window);
    // A disabled menu item keeps its key from working too.
    if (w && w->menu && w->menu->hasItem(command) && !w->menu->isEnabled(command)) return true;
    // STANDARDPROC receives this and passes the command to the window's menu.
    sendMessage(window, MSG_COMMAND, WParam(command), 0);
    return true;
}

void Program::run() {
    setKeyFilter(acceleratorFilter);
    int code = 0;
    while (runOneMessage(code)) {
    }
    setKeyFilter(nullptr);
    message = MessageRecord{0, MSG_QUIT, WParam(code), 0};
    exitCode = std::int16_t(code);
}

int frameworkMain(int argc, char** argv, int (*appMain)(int, String*)) {
    if (!applicationReady()) initApplication(argc, argv);
    program.instance = 1;
    program.previousInstance = 0;
    program.showCommand = 1;
    if (!program.previousInstance) registerWindowClass(program.className, STANDARDPROC, program.iconId);
    program.started = true;
    windowObjectsStarted() = true;

    for (WindowObject* o = program.windowObjects.head; o; o = o->next) o->create();

    std::vector<String> arguments;
    // One slot for the program name plus 15 words; the size test in the loop counts the name, so a
    // sixteenth word is not taken.
    arguments.reserve(1 + maxArguments);
    arguments.emplace_back(argumentZero);
    for (int i = 1; i < argc && int(arguments.size()) <= maxArguments; ++i)
        if (argv[i] && !onlySpace(argv[i])) arguments.emplace_back(argv[i]);

    appMain(int(arguments.size()), arguments.data());
    return program.exitCode;
}
