#pragma once
// The system clipboard, for text a user takes into another program.
#include <string>

namespace platform {
void setClipboardText(const std::string& utf8);
std::string clipboardText();
}  // namespace platform
