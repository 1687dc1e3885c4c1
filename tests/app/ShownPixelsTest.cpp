// A drag step shows only the part of the drawing area that changed; the
// screen then still equals a whole redraw. (At scale 2 in
// HighResolutionScreenTest.)
#include "tests/app/ProgramFixture.h"
#include "tests/app/ShownPixels.h"

namespace {

using ShownPixels = StartedProgram;

TEST_F(ShownPixels, ADragStepThatChangesAPartEqualsAWholeRedraw) { shownPixels::dragStepsEqualWholeRedraws(); }

}  // namespace
