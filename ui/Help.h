#pragma once
#include "ui/String.h"
#include "ui/WindowObject.h"

struct Window;

// The help file "vek.hlp": one HTML file with an anchor per context number,
// shown in a help window.
class Help : public WindowObject {
public:
    Help(const char* file, Window* owner);
    void create() override;   // makes helpFile a full path beside the executable
    void index();             // contents
    void helpOnHelp();        // the page on using help
    void context(int number); // the topic of that context number
    void quit();              // closes the help window of this owner

    String helpFile;
    Window* window;
};
