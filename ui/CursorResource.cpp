/*
 * Looks up cursor pictures by id in a table it does not own, which must outlive its use.
 */
#include "ui/CursorResource.h"

namespace {
const std::vector<CursorResource>* cursors = nullptr;
}

void setCursorResources(const std::vector<CursorResource>* table) { cursors = table; }

const CursorResource* findCursorResource(int id) {
    if (!cursors) return nullptr;
    for (const CursorResource& c : *cursors)
        if (c.id == id) return &c;
    return nullptr;
}
