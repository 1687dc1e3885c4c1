/*
 * Overrides the prompt alone, so mouse input falls through to the empty handlers of Action.
 */
#include "tools/NoAction.h"

void NoAction::showPrompt() { prompt(4); }
