#pragma once
#include <string>

namespace platform {

enum class SaveResult { Saved, CannotOpen, WriteFailed };

// Writes data to a temporary file beside path and replaces path only when
// everything was written, so a failed save leaves the old file whole.
// A symbolic link stays a link (its target is replaced) and the mode is kept.
SaveResult writeFileAtomically(const char* path, const std::string& data);

}  // namespace platform
