#pragma once
// The application installs its table of dialog templates at start-up.
#include "ui/platform/PlatformDialog.h"

#include <vector>

// The table is a vector of templates; lookups walk it.
void setDialogTemplates(const std::vector<DialogTemplate>* table);
const DialogTemplate* findDialogTemplate(int id);
const std::vector<DialogTemplate>* dialogTemplates();  // the installed table, or null
