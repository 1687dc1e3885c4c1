/*
 * Builds a 32 by 32 platform cursor from the resource with the given id.
 */
#include "ui/Cursor.h"

#include "ui/CursorResource.h"
#include "ui/platform/PlatformCursor.h"

Cursor::Cursor(int resourceId) {
    if (const CursorResource* r = findCursorResource(resourceId))
        handle = platform::createCursor(r->rows, 32, 32, r->hotX, r->hotY);
}
