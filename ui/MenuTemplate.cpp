/*
 * Finds a menu by its exact name in the installed table, which is kept by pointer and must outlive
 * its use.
 */
#include "ui/MenuTemplate.h"

#include <cstring>

namespace {
const std::vector<MenuResource>* menus = nullptr;
}

void setMenuResources(const std::vector<MenuResource>* table) { menus = table; }

const MenuResource* findMenuResource(const char* name) {
    if (!menus || !name) return nullptr;
    for (const MenuResource& m : *menus)
        if (std::strcmp(m.name, name) == 0) return &m;
    return nullptr;
}
