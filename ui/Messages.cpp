/*
 * Looks up texts by number in the installed table and fills in their "%s" places by plain
 * replacement, not by printf.
 */
#include "ui/Messages.h"

namespace {
const MessageEntry emptyTable[] = {{0, nullptr}};
const MessageEntry* current = emptyTable;
}  // namespace

// A null table is swapped for the empty one, so current can be walked without a null test.
void setMessageTable(const MessageEntry* table) { current = table ? table : emptyTable; }

const MessageEntry* messageTable() { return current; }

const char* messageText(int number) {
    for (const MessageEntry* e = current; e->number != 0; ++e)
        if (e->number == number) return e->text;
    return "???";
}

std::string messageWith(int number, const char* name) {
    std::string text = messageText(number);
    std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name ? name : "");
    return text;
}

std::string messageFilled(int number, std::initializer_list<const char*> texts) {
    std::string text = messageText(number);
    std::size_t from = 0;
    for (const char* t : texts) {
        // Filling "a %s b %s" with "x%s" and "y" gives "a x%s b y". Texts left over are dropped,
        // and places left over stay.
        std::size_t at = text.find("%s", from);
        if (at == std::string::npos) break;
        const std::string with = t ? t : "";
        text.replace(at, 2, with);
        from = at + with.size();  // a filled text that holds "%s" stays as it is
    }
    return text;
}
