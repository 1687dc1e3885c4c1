#pragma once
// Whether a macro read from a file can be applied at all.
#include "files/ReadFailure.h"

class Macro;

// The index (from 0) of the first step that can never be built, and why; -1
// when every step builds. The steps are replayed as an application replays
// them, on stand-ins for the parameters in a construction of their own, so
// a step the reader refuses, or one that names no parameter and no earlier
// step, is found; the program's construction is left alone.
int firstUnbuildableStep(const Macro& macro, ReadFailureReport& why);
