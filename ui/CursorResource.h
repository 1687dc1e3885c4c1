#pragma once
// Cursor pictures as data: rows of characters, '#' black, '.' white and
// ' ' transparent.
#include <vector>

struct CursorResource {
    int id;
    int hotX, hotY;
    const char* rows[32];  // 32 rows of 32 characters
};

void setCursorResources(const std::vector<CursorResource>* table);
const CursorResource* findCursorResource(int id);  // null when missing
