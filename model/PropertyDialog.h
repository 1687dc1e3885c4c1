#pragma once
// The controls every property dialog shares: the description, the name, the
// colour buttons, "Versteckt" and, where the dialog has it, "Zeige Namen".
#include "model/DialogIds.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"

#include <optional>

class Object;

class ObjectColorItem : public RadioItem {
public:
    ObjectColorItem(Dialog* dialog, int color);
};

class PropertyDialog {
public:
    PropertyDialog(int templateId, Object& object, bool withShowName);
    bool run();  // true when closed with OK
    // Each applies one result; a duplicate name is reported and refused.
    void applyName();
    void applyColor();
    void applyHidden();
    void applyShowName();

    Dialog dialog;
    Object& object;
    StringItem description;
    StringItem name;
    ObjectColorItem colors;
    CheckItem hidden;
    std::optional<CheckItem> showName;
};
