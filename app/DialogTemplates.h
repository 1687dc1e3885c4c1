#pragma once
#include "ui/DialogTemplate.h"

// The program's dialog templates, installed by start-up.
const std::vector<DialogTemplate>& programDialogs();
