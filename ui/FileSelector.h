#pragma once
#include "ui/String.h"

struct Window;

// The platform's file dialog in its open or save form.
class FileSelector {
public:
    FileSelector(Window* window, const char* pattern, const char* title,
                 const char* defaultExtension, bool saveMode);
    // The chosen full name, or an empty text when the user cancelled.
    String select();

    Window* window;
    String pattern;
    String title;
    String chosenFile;
    String defaultExtension;
    String filter;
    bool saveMode;
};
