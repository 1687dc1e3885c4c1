#pragma once
#include "ui/String.h"

struct Window;

// The platform's file dialog in its open or save form.
class FileSelector {
public:
    FileSelector(Window* window, const char* pattern, const char* title,
                 const char* defaultExtension, bool saveMode);
    // The chosen full name, or an empty text when the user cancelled. The
    // dialog starts with the proposed name in its name field.
    String select(const char* proposedName = "");

    Window* window;
    String pattern;
    String title;
    String chosenFile;
    String defaultExtension;
    String filter;
    bool saveMode;
};
