#pragma once
// A few threads kept for the whole run, to draw the bands of one picture at
// once. Started on first use; nothing is allocated per call.
namespace drawThreads {

// Threads that share a drawing, the caller's own included. The default is
// the machine's cores (at most 16), or VEK_DRAW_THREADS when that is set.
int count();
// 1 draws everything on the caller's thread. Call it between drawings only.
void setCount(int n);
// Calls job(context, k) for every k in [0, count()), k = 0 on the caller's
// thread, and returns once all have returned.
void run(void (*job)(void* context, int k), void* context);

}  // namespace drawThreads
