#include "tools/ToolHost.h"

namespace {
void noCursor(int) {}
void noPrompt(const char*) {}
void noCommand(int) {}
void noCapture() {}
Object* noChoice(std::span<Object* const>, double, double) { return nullptr; }
void noEdit(Object&) {}

constexpr ToolHost defaults{noCursor, noCursor, noPrompt, noCommand, noCapture, noCapture, noChoice, noEdit};
}  // namespace

ToolHost toolHost = defaults;

void resetToolHost() { toolHost = defaults; }
