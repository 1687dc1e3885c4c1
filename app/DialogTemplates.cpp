#include "app/DialogTemplates.h"

// One entry per dialog, the way a resource script reads. Positions in pixels.
const std::vector<DialogTemplate>& programDialogs() {
    static const std::vector<DialogTemplate> table = {
    };
    return table;
}
