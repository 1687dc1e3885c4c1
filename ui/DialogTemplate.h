#pragma once
// Dialog templates are data: a number, a caption, a size and controls with
// numbers, kinds, texts and positions in pixels. The application installs
// its table at start-up.
#include <vector>

enum ControlKind {
    CTRL_STATIC,          // text
    CTRL_EDIT,            // one-line edit field
    CTRL_MULTILINE,       // multi-line edit field
    CTRL_CHECKBOX,
    CTRL_RADIO,
    CTRL_BUTTON,
    CTRL_DEFAULT_BUTTON,  // pressed by Enter
    CTRL_LISTBOX,
    CTRL_GROUPBOX,
    CTRL_ICON,            // text names the icon
};

enum ControlStyle : unsigned {
    STYLE_GROUP = 0x1,     // starts a group of radio buttons
    STYLE_SORTED = 0x2,    // list box sorts its lines
    STYLE_CENTERED = 0x4,  // static text centred
};

struct ControlTemplate {
    int id;
    ControlKind kind;
    const char* text;
    int x, y, width, height;
    unsigned style = 0;
};

struct DialogTemplate {
    int id;
    const char* caption;
    int width, height;
    std::vector<ControlTemplate> controls;
    bool closeBox = true;  // the palette has none
};

// The table is a vector of templates; lookups walk it.
void setDialogTemplates(const std::vector<DialogTemplate>* table);
const DialogTemplate* findDialogTemplate(int id);
const std::vector<DialogTemplate>* dialogTemplates();  // the installed table, or null
