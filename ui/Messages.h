#pragma once
#include <cstdint>

// The user-visible texts by number. The table is ascending and ends with
// number 0; the application installs its table at start-up.
struct MessageEntry {
    std::int16_t number;
    const char* text;
};

void setMessageTable(const MessageEntry* table);
const MessageEntry* messageTable();
// The text of a number, or "???" when the table has none.
const char* messageText(int number);
