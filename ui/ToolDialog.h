#pragma once
// The tool palette: a modeless dialog beside the main window with the prompt
// line, the tool and colour buttons, the show-hidden box and the button that
// clears the loci. What the user does here becomes the menu's command; what
// the menu does is brought back here with sync.
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"

#include <cstdint>
#include <span>

class Menu;
class ToolDialog;

// The palette's template and its prompt line, the one control it has
// besides the buttons.
constexpr int PALETTE_TEMPLATE = 106;
constexpr int PALETTE_PROMPT = 1000;

// One button of the palette: its control, the command it gives, and its hint
// (a message number). A tool's hint says what to click and follows its name
// and key in the tip; a switch's hint is its whole tip, with the key; a
// colour's tip needs none.
struct PaletteButton {
    int control;
    int command;
    int hint = 0;
};

// The palette's buttons as the program describes them: the rows left to
// right, then the show-hidden box and the button that clears the loci.
struct PaletteRows {
    std::span<const PaletteButton> tools;
    std::span<const PaletteButton> colors;
    PaletteButton showHidden;
    PaletteButton clearLoci;
};

class ShowAllCheck : public CheckItem {
public:
    ShowAllCheck(ToolDialog* palette);
    void changed() override;
    ToolDialog* palette;
};

class TracksButton : public ButtonItem {
public:
    TracksButton(ToolDialog* palette);
    bool command(platform::Handle controlHandle, unsigned notification) override;
    void changed() override;
    ToolDialog* palette;
};

class ActionChecks : public RadioItem {
public:
    ActionChecks(ToolDialog* palette);
    void selectionChanged() override;
    ToolDialog* palette;
};

class ColorChecks : public RadioItem {
public:
    ColorChecks(ToolDialog* palette);
    void selectionChanged() override;
    ToolDialog* palette;
};

// Enter and Escape would end an ordinary dialog; the palette stays open.
class KeepOpen : public Dialogitem {
public:
    KeepOpen(int control, ToolDialog* palette);
    bool command(platform::Handle controlHandle, unsigned notification) override;
    ToolDialog* palette;
};

class ToolDialog : public Dialog {
public:
    // rows: what their spans show must outlive the palette. hiddenShown: the
    // flag the show-hidden box mirrors, owned by the program.
    ToolDialog(Window* owner, Menu* menu, const PaletteRows& rows, const std::int16_t* hiddenShown = nullptr);
    void create() override;  // opens modelessly
    void place(int x, int y);  // screen position; neither resized nor activated
    void setPrompt(const char* text);
    void sync(int command);
    // The outer rectangle on the screen; false while the palette is not open.
    bool outerRect(int& x, int& y, int& w, int& h) const;
    void focusOwner();  // the keyboard goes back to the main window
    // Each button names its tool or colour, its key (both from the menu) and
    // what the tool wants clicked.
    void setTooltips();

    PaletteRows rows;  // before the items, which take their controls from it
    TextItem prompt;
    ShowAllCheck showAll;
    TracksButton tracks;
    ActionChecks actions;
    ColorChecks colors;
    Menu* menu;
    const std::int16_t* hiddenShown;
    bool showingHidden() const { return hiddenShown && *hiddenShown; }
    KeepOpen keepOnEnter, keepOnEscape;
};

// Null until start-up has made it.
extern ToolDialog* toolPalette;
