#pragma once
// Keyboard accelerators are data too: a table maps keys to command numbers.
// A character entry matches the character a key press types (so 'p' and 'P'
// are two entries); a virtual-key entry matches the key with exactly its
// Ctrl and Shift state.
#include "ui/platform/Platform.h"

#include <vector>

namespace platform { struct KeyPress; }

enum AcceleratorFlags : unsigned {
    ACCEL_CHAR = 0,
    ACCEL_VIRTKEY = 0x1,
    ACCEL_CONTROL = 0x2,
    ACCEL_SHIFT = 0x4,
};

struct AcceleratorEntry {
    int key;  // character, or virtual key with ACCEL_VIRTKEY
    unsigned flags;
    int command;
};

struct AcceleratorTable {
    int id;
    std::vector<AcceleratorEntry> entries;
};

void setAcceleratorTables(const std::vector<AcceleratorTable>* tables);
// The handle of table id, 0 when there is none.
platform::Handle loadAccelerators(int id);
// The command of the first entry matching the key press, 0 when none does.
int findAccelerator(platform::Handle table, const platform::KeyPress& key);
