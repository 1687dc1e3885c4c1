/*
 * Adds the names in the order of macroList, because chooseMacro() passes the selected row to
 * macroAt().
 */
#include "macros/MacrosItem.h"

#include "macros/Macro.h"
#include "macros/MacroList.h"

MacrosItem::MacrosItem(int c, Dialog* d) : ListItem(c, d) {}

void MacrosItem::toControl() {
    int count = 0;
    for (Macro* m = macroList; m; m = m->next) {
        addString(m->name);
        ++count;
    }
    if (count > 0) select(count - 1);
}
