/*
 * Holds a pointer to the application's template table and finds a template by id, taking the first
 * match; before a table is installed every lookup gives null.
 */
#include "ui/DialogTemplate.h"

namespace {
const std::vector<DialogTemplate>* templates = nullptr;
}

void setDialogTemplates(const std::vector<DialogTemplate>* table) { templates = table; }

const DialogTemplate* findDialogTemplate(int id) {
    if (!templates) return nullptr;
    for (const DialogTemplate& t : *templates)
        if (t.id == id) return &t;
    return nullptr;
}

const std::vector<DialogTemplate>* dialogTemplates() { return templates; }
