#pragma once
// Timers that call back on the program's own thread, from the message loop.
#include <functional>

namespace platform {

using TimerId = int;  // 0 = none

// Calls back every interval milliseconds until stopped; 0 runs it whenever
// the loop has nothing else to do.
TimerId startTimer(int milliseconds, std::function<void()> callback);
void stopTimer(TimerId timer);

}  // namespace platform
