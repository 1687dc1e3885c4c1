/*
 * Carries the command rows into the menu, handlers into its table and conditions into the greying
 * of items, skipping null ones.
 */
#include "app/CommandTable.h"

#include "app/Commands.h"
#include "app/MainWindow.h"
#include "ui/Menu.h"

void buildCommandTable(Menu& menu) {
    for (const CommandRow& row : commandRows())
        if (row.handler) menu.add(row.command, row.handler);
}

void syncEnabledCommands() {
    for (const CommandRow& row : commandRows())
        if (row.enabled) commandMenu.enable(row.command, row.enabled());
}
