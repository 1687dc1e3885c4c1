/*
 * Starts each callback as an empty function, so tools can call through toolHost without null
 * checks.
 */
#include "tools/ToolHost.h"

namespace {
void noCursor(int) {}
void noPrompt(const char*) {}
void noCommand(int) {}
void noCapture() {}

constexpr ToolHost defaults{noCursor, noCursor, noPrompt, noCommand, noCapture, noCapture};
}  // namespace

ToolHost toolHost = defaults;

void resetToolHost() { toolHost = defaults; }
