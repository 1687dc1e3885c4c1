#pragma once
#include "ui/MenuTemplate.h"

// The program's menu resources, made from the command rows and installed by
// start-up: "MENU", the main window's bar.
const std::vector<MenuResource>& programMenus();
