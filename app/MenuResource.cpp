#include "app/MenuResource.h"

#include "app/Commands.h"

namespace {

// The items of one popup, from the row after its title to the row that
// closes it (the next popup of the bar, or its end row for a submenu).
std::vector<MenuItemTemplate> popupItems(std::span<const CommandRow> rows, std::size_t& at) {
    std::vector<MenuItemTemplate> items;
    while (at < rows.size()) {
        const CommandRow& row = rows[at];
        if (row.kind == ROW_POPUP) break;
        ++at;
        switch (row.kind) {
        case ROW_END_SUBMENU: return items;
        case ROW_SEPARATOR: items.push_back(menuSeparator()); break;
        case ROW_SUBMENU: items.push_back(menuPopup(row.label, popupItems(rows, at))); break;
        default:
            if (row.label) items.push_back(menuItem(row.label, row.command));
            break;
        }
    }
    return items;
}

std::vector<MenuItemTemplate> menuBar() {
    const std::span<const CommandRow> rows = commandRows();
    std::vector<MenuItemTemplate> bar;
    for (std::size_t at = 0; at < rows.size();) {
        const char* title = rows[at++].label;
        bar.push_back(menuPopup(title, popupItems(rows, at)));
    }
    return bar;
}

}  // namespace

const std::vector<MenuResource>& programMenus() {
    static const std::vector<MenuResource> table = {{"MENU", menuBar()}};
    return table;
}
