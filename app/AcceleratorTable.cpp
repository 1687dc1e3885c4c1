#include "app/AcceleratorTable.h"

#include "app/Commands.h"

namespace {

std::vector<AcceleratorEntry> keysOfRows() {
    std::vector<AcceleratorEntry> entries;
    for (const CommandRow& row : commandRows()) {
        const CommandKey& k = row.key;
        if (!k.key) continue;
        entries.push_back({k.key, k.flags, row.command});
        // A character entry matches what is typed, so a letter needs both cases.
        if (k.bothCases) entries.push_back({k.key - 'A' + 'a', k.flags, row.command});
    }
    return entries;
}

}  // namespace

const std::vector<AcceleratorTable>& programAccelerators() {
    static const std::vector<AcceleratorTable> tables = {{100, keysOfRows()}};
    return tables;
}
