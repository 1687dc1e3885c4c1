#pragma once
// Running without any window: the offscreen platform and no chatter from Qt
// on standard error, which then carries only the program's own messages.
namespace platform {

// In place of initApplication, before the application object exists.
void initHeadlessApplication(const char* programName);

}  // namespace platform
