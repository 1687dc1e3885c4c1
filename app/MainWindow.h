#pragma once
#include "model/View.h"
#include "ui/StandardWindow.h"

class Cursor;
class Help;
class Menu;

// The drawing area: the view onto the construction, the cursors the tools
// show, and the question before the program closes. The current tool and the
// busy flag are the program state's (tools/ProgramState.h), showHidden the
// document's (model/Document.h).
class MainWindow : public StandardWindow, public View {
public:
    MainWindow();

    void create() override;
    void paint(PS& ps) override;
    void resized() override;
    void key(int event, int character, int keyCode) override;
    void mouse(int x, int y, int event) override;
    bool canClose() override;
    // The wheel zooms about the cursor, whole notches at a time.
    void wheel(int x, int y, int delta) override;
    bool fileDropped(const char* name) override;
    virtual void refresh();

    // Asks to save a changed construction, then writes the settings. False
    // keeps the program running: cancelled, or the save did not happen.
    bool closeQuery();
    // "Vektorbau (name)" with the file name without its directory, "(Unbenannt)"
    // without one, and "*" behind while there is unsaved work.
    void setTitle();
    // The platform window's outer rectangle; the asked-for size before it exists.
    // Puts what redraw drew on the screen, without asking for a paint.
    void outerRect(int& x, int& y, int& w, int& h) const;

    Cursor* cursor1 = nullptr;
    Cursor* cursor3 = nullptr;
    Cursor* cursor2 = nullptr;

    // Wheel turns not yet a whole notch (touchpads send small parts).
    int wheelRest = 0;
    // A middle-button drag of the view is under way.
    bool panning = false;

private:
    void startPan(int x, int y);
    void endPan();
    Grab panGrab;
    platform::Handle cursorBeforePan = 0;
};

extern MainWindow mainWindow;
// The menu bar and the command table.
extern Menu commandMenu;
extern Help help;
