#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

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
// The text of a number with its "%s" replaced by what it names (a file, an object).
std::string messageWith(int number, const char* name);
// The same with every "%s" in turn replaced by the next of the texts.
std::string messageFilled(int number, std::initializer_list<const char*> texts);
