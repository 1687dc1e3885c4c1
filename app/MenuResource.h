#pragma once
#include "ui/MenuTemplate.h"

// The program's menu resources, installed by start-up.
const std::vector<MenuResource>& programMenus();
