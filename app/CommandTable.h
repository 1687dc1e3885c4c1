#pragma once
class Menu;

// Enters the handler of every command row into the menu's command table.
void buildCommandTable(Menu& menu);
// Greys each item of commandMenu whose row's condition does not hold; called
// at start-up and whenever a condition may have changed.
void syncEnabledCommands();
