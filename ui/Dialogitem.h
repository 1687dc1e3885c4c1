#pragma once
// Items bind one control of a dialog to a value: toControl when the dialog
// opens, fromControl when it closes (for every way of closing), command on a
// notification from the control.
#include "ui/String.h"
#include "ui/platform/Platform.h"

#include <cstdint>
#include <string>
#include <vector>

class Dialog;

class Dialogitem {
public:
    Dialogitem(int control, Dialog* dialog);  // enters itself at the head of the dialog's items
    virtual ~Dialogitem() = default;
    virtual void toControl() {}
    virtual void fromControl() {}
    virtual bool command(platform::Handle controlHandle, unsigned notification);
    virtual void changed() {}
    virtual void setReadOnly() { readOnly = 1; }

    Dialogitem* next = nullptr;
    Dialog* dialog;
    std::int16_t control;
    std::int16_t readOnly = 0;
};

class CheckItem : public Dialogitem {
public:
    CheckItem(int control, Dialog* dialog, bool checked = false);
    void toControl() override;
    void fromControl() override;
    bool command(platform::Handle controlHandle, unsigned notification) override;
    void set(bool state);
    std::int16_t checked;
};

class RadioItem;

class RadioCheckButton : public CheckItem {
public:
    RadioCheckButton(int control, Dialog* dialog, RadioItem* group, int position, bool checked);
    void changed() override;
    RadioItem* group;
    std::int16_t position;
};

// A group of radio buttons; not an item itself, its buttons are.
class RadioItem {
public:
    RadioItem(Dialog* dialog, const std::vector<int>& controls, int selected);
    virtual ~RadioItem();
    virtual void selectionChanged() {}
    void select(int index);  // checks button index, unchecks the old one (state and control)

    std::vector<RadioCheckButton*> buttons;
    std::int16_t selected;
    std::int16_t count;
};

class TextItem : public Dialogitem {
public:
    TextItem(int control, Dialog* dialog, const char* text = "");
    void toControl() override;
    void setText(const char* text);
    String text;
};

class StringItem : public Dialogitem {
public:
    StringItem(int control, Dialog* dialog, const char* text = "", int limit = 0);
    void toControl() override;
    void fromControl() override;
    String text;
    std::int16_t limit;  // characters the field takes; 0: no limit of its own
};

class MultilineItem : public Dialogitem {
public:
    MultilineItem(int control, Dialog* dialog, const char* text = "", int limit = 0);
    void toControl() override;
    void fromControl() override;
    String text;
    std::int16_t limit;
};

class DoubleItem : public Dialogitem {
public:
    DoubleItem(int control, Dialog* dialog, double value = 0);
    void toControl() override;
    void fromControl() override;
    double value;
    String buffer;

private:
    void refuse(const std::string& text);  // tells the user the value stays
};

class ListItem : public Dialogitem {
public:
    ListItem(int control, Dialog* dialog);
    void fromControl() override;
    bool command(platform::Handle controlHandle, unsigned notification) override;
    virtual bool doubleClicked() { return false; }
    void addString(const char* text);
    void select(int index);

    std::int16_t selected = -1;
    String selectedText;
};

class ButtonItem : public Dialogitem {
public:
    ButtonItem(int control, Dialog* dialog);
    bool command(platform::Handle controlHandle, unsigned notification) override;
    std::int16_t clicks = 0;
};
