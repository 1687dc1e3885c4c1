#include "tools/TrackAction.h"

#include "model/ObjectList.h"
#include "model/Pointprim.h"

void TrackAction::click(long x, long y) {
    double wx, wy;
    toWorld(x, y, wx, wy);
    if (!pick(wx, wy, point, PICK_POINTS)) return;
    // Empties or makes the record, takes the present position, highlights, redraws.
    static_cast<Pointprim*>(point)->startTrack();
}

void TrackAction::showPrompt() { prompt(39); }
