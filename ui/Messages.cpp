#include "ui/Messages.h"

namespace {
const MessageEntry emptyTable[] = {{0, nullptr}};
const MessageEntry* current = emptyTable;
}  // namespace

void setMessageTable(const MessageEntry* table) { current = table ? table : emptyTable; }

const MessageEntry* messageTable() { return current; }

const char* messageText(int number) {
    for (const MessageEntry* e = current; e->number != 0; ++e)
        if (e->number == number) return e->text;
    return "???";
}
