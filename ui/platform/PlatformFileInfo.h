#pragma once
// What the file system says about a name, without reading the file: its
// type, whether it is still the file that was read, the names in a folder.
// Names are taken byte for byte, as elsewhere in the platform layer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class FileType { None, Regular, Folder, Link, Other };

// Enough to tell that another program wrote or replaced a file: a save by
// renaming gives a new inode, a write in place a new time or size.
struct FileIdentity {
    FileType type = FileType::None;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t seconds = 0, nanoseconds = 0;  // last modification
    bool operator==(const FileIdentity&) const = default;
};

// The file a save would replace: a symbolic link is followed.
FileIdentity fileIdentity(const char* path);
// The folder entry itself: a symbolic link is a Link.
FileIdentity entryIdentity(const char* path);

// A regular file this process may read; opening it neither follows a link
// nor waits (a FIFO is no regular file, and is not waited for).
bool isReadableRegularFile(const char* path);
// The whole of a regular file of at most limit bytes, read the same way;
// false for anything else.
bool readSmallRegularFile(const char* path, std::size_t limit, std::string& contents);
// Deletes the entry only when it is a regular file (never a link, a folder
// or what a link points to).
bool removeRegularFile(const char* path);

// The names in a folder, "." and ".." left out; empty when it cannot be read.
std::vector<std::string> folderEntries(const std::string& folder);

// The name as seen from the current folder, made absolute; "." parts are
// dropped, ".." parts kept (through a link they mean another folder).
std::string absoluteFileName(const char* name);

}  // namespace platform
