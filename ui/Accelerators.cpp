/*
 * Finds the command for a key press in tables supplied from outside. A table's handle is its
 * address, so the vector given to setAcceleratorTables must stay alive and unmoved while handles
 * are in use.
 */
#include "ui/Accelerators.h"

#include "ui/platform/PlatformWindow.h"

namespace {
const std::vector<AcceleratorTable>* tables = nullptr;

bool matches(const AcceleratorEntry& e, const platform::KeyPress& key) {
    if (key.alt) return false;  // Alt belongs to the menu bar's mnemonics
    // Modifiers must agree exactly: an entry with only ACCEL_CONTROL does not match Ctrl+Shift
    // with the same key.
    if (e.flags & ACCEL_VIRTKEY)
        return e.key == key.virtualKey && bool(e.flags & ACCEL_CONTROL) == key.control &&
               bool(e.flags & ACCEL_SHIFT) == key.shift;
    // Shift is not tested, since the typed character already reflects it.
    return !key.control && key.character != 0 && unsigned(e.key) == key.character;
}
}  // namespace

void setAcceleratorTables(const std::vector<AcceleratorTable>* t) { tables = t; }

platform::Handle loadAccelerators(int id) {
    if (!tables) return 0;
    for (const AcceleratorTable& t : *tables)
        if (t.id == id) return platform::Handle(&t);
    return 0;
}

int findAccelerator(platform::Handle table, const platform::KeyPress& key) {
    if (!table) return 0;
    for (const AcceleratorEntry& e : reinterpret_cast<const AcceleratorTable*>(table)->entries)
        if (matches(e, key)) return e.command;
    return 0;
}
