#pragma once
// The texts of the message boxes the core showed since the last call, in order.
#include <string>
#include <utility>
#include <vector>

namespace platform::web {
std::vector<std::string> takeNotes();
}  // namespace platform::web
