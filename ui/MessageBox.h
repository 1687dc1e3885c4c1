#pragma once
#include "ui/platform/PlatformCommon.h"

struct Window;

// Modal message boxes with German buttons. The caption is normally message 1.

void warning(const char* text, const char* caption, const Window* owner = nullptr);
Answer askYesNo(const char* text, const char* caption, const Window* owner = nullptr);
Answer askYesNoCancel(const char* text, const char* caption, const Window* owner);
