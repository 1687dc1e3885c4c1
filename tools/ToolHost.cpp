/*
 * Keeps the callbacks the tools use, at first ones that ignore requests.
 */
#include "tools/ToolHost.h"

namespace {
void noCursor(int) {}
void noPrompt(const char*) {}
void noCommand(int) {}
void noCapture() {}
Object* noChoice(std::span<Object* const>, double, double) { return nullptr; }
void noEdit(Object&) {}
bool noNumber(const KindNumber&, double&) { return false; }
bool noText(std::string&) { return false; }

// Filled by position: the order must match ToolHost's fields. Two functions serve two fields each.
constexpr ToolHost defaults{noCursor, noCursor, noPrompt, noCommand, noCapture, noCapture, noChoice, noEdit, noNumber, noText};
}  // namespace

ToolHost toolHost = defaults;

void resetToolHost() { toolHost = defaults; }
