#pragma once
#include <string>
#include <vector>

namespace platform {

enum class SaveResult { Saved, CannotOpen, WriteFailed };

// Writes data to a temporary file beside path and replaces path only when
// everything was written and reached the disk, so a failed save leaves the
// old file whole. A symbolic link stays a link (its target is replaced) and
// the mode is kept. In a folder that takes no new files, a file that may be
// written is overwritten in place, as a plain save would.
// The name is taken byte for byte, as the file system spells it.
SaveResult writeFileAtomically(const char* path, const std::string& data);

// Several files written as one, as a series of pictures is: each is written
// to a temporary file beside its place as it comes, and only when all are
// written does commit put them in place. A group given up (abandon, or
// destroyed before commit) leaves none of them behind and every old file as
// it was. A folder that takes no new file takes no group either.
class FileGroup {
public:
    FileGroup() = default;
    ~FileGroup();
    FileGroup(const FileGroup&) = delete;
    FileGroup& operator=(const FileGroup&) = delete;

    SaveResult add(const char* path, const std::string& data);
    SaveResult commit();
    void abandon();

private:
    struct Pending {
        std::string temp, target;
    };
    std::vector<Pending> pending;
};

// The last step before a file is taken as written: hands the data to the
// disk. Tests put in one that fails as a failing disk does (-1 with errno).
using SyncFunction = int (*)(int fd);
SyncFunction setSyncFunction(SyncFunction sync);  // returns the one it replaces

// Whether a name in a folder is one writeFileAtomically gives its temporary
// file while it writes the file named fileName (both without the folder, the
// name short enough to keep whole beside six more letters): what a save cut
// short by a kill leaves behind.
bool isTemporaryFileOf(const std::string& entry, const std::string& fileName);

}  // namespace platform
