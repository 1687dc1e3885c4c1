#pragma once
#include "ui/String.h"
#include "ui/WindowObject.h"
#include "ui/platform/PlatformWindow.h"

#include <cstdint>

// The application object: start-up and the message loop.
class Program {
public:
    void run();
    // A key press for the accelerator window that the table knows becomes its
    // command; true when the key is used up.
    bool translateAccelerator(platform::Handle window, const platform::KeyPress& key);

    platform::MessageRecord message;
    platform::Handle instance = 0, previousInstance = 0;
    int showCommand = 1;
    std::int16_t exitCode = 0;
    WindowObjects& windowObjects = ::windowObjects();
    String className;
    platform::Handle acceleratorWindow = 0;
    platform::Handle accelerators = 0;
    std::int16_t iconId = 100;
    bool started = false;
};

extern Program program;

constexpr int maxArguments = 15;
constexpr const char* argumentZero = "VEK";

// The entry sequence: sets up the window class, creates the listed window
// objects, hands the command-line words to appMain and returns the exit code.
// The shell has already split the command line, so every argv word is taken as
// it stands (a file name with blanks stays one word); a word of white space
// only is skipped; at most 15 words are taken.
int frameworkMain(int argc, char** argv, int (*appMain)(int argc, String* argv));
