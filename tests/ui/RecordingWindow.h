#pragma once
// A window that writes down what reaches its virtual operations.
#include "ui/Program.h"
#include "ui/StandardWindow.h"
#include "ui/WindowObject.h"
#include "ui/platform/PlatformWindow.h"

#include <ostream>
#include <string>
#include <vector>

struct Call {
    std::string what;
    int a, b, c;
    bool operator==(const Call&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Call& c) {
    return o << c.what << "(" << c.a << "," << c.b << "," << c.c << ")";
}

// Test windows are created by their tests, never by the start-up pass.
struct NotListed {
    NotListed() { windowObjectsStarted() = true; }
};

class RecordingWindow : private NotListed, public StandardWindow {
public:
    explicit RecordingWindow(int w = 300, int h = 200) : StandardWindow("Test", w, h) {
        platform::registerWindowClass(program.className, STANDARDPROC, 0);
    }
    ~RecordingWindow() override {
        if (handle) destroy();
    }
    void paint(PS&) override { calls.push_back({"paint", 0, 0, 0}); }
    void resized() override { calls.push_back({"resized", width, height, 0}); }
    void key(int event, int character, int code) override { calls.push_back({"key", event, character, code}); }
    void mouse(int x, int y, int event) override { calls.push_back({"mouse", x, y, event}); }
    void wheel(int x, int y, int delta) override { calls.push_back({"wheel", x, y, delta}); }
    bool fileDropped(const char* name) override {
        dropped.push_back(name);
        return dropped.back() == takes;
    }
    bool canClose() override {
        calls.push_back({"canClose", 0, 0, 0});
        return allowClose;
    }
    std::vector<Call> only(const std::string& what) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.what == what) out.push_back(c);
        return out;
    }
    platform::LParam send(unsigned message, platform::WParam w = 0, platform::LParam l = 0) {
        return STANDARDPROC(handle, message, w, l);
    }

    std::vector<Call> calls;
    std::vector<std::string> dropped;  // the names offered, in order
    std::string takes;                 // the one name fileDropped takes
    bool allowClose = true;
};

// Takes a pending quit out of the loop so that later tests start clean.
inline bool takeQuit(int& code) {
    platform::processPendingMessages();
    if (!platform::quitPending()) return false;
    return !platform::runOneMessage(code);
}
