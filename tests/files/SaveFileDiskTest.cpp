// What the disk and the file system may do to a save: a failed final sync,
// a folder that takes no new files, a name that is not UTF-8.
#include "tests/files/Unprivileged.h"
#include "ui/platform/PlatformFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iterator>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace fs = std::filesystem;
using platform::SaveResult;
using platform::writeFileAtomically;

namespace {

// Reads the bytes as they are stored. A file that cannot be opened gives an empty string, just
// like an empty file.
std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts whatever lies in the folder, so a forgotten temporary file shows whatever its name is.
long entries(const fs::path& dir) { return std::distance(fs::directory_iterator(dir), fs::directory_iterator()); }

struct TempDir {
    fs::path path;
    TempDir() {
        // An array and not a pointer to a literal, because mkdtemp writes the final name over the
        // X's.
        char name[] = "/tmp/vek-disk-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() {
        std::error_code ec;
        // Folders that a test has locked get their owner's rights back first; without write
        // permission on them their files could not be removed.
        for (auto& e : fs::recursive_directory_iterator(path, ec))
            if (e.is_directory()) fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
};

// Fails the way fsync does on a broken disk: -1, with errno set to EIO.
int failingSync(int) {
    errno = EIO;
    return -1;
}

// Syncs fail for as long as this lives. It belongs in a block of its own, so that the former
// function is back before later saves.
struct FailingDisk {
    platform::SyncFunction old = platform::setSyncFunction(failingSync);
    ~FailingDisk() { platform::setSyncFunction(old); }
};

}  // namespace

TEST(SaveFileDisk, FailedSyncKeepsTheOldFileAndRemovesTheTemporary) {
    TempDir dir;
    fs::path f = dir.path / "a.vek";
    ASSERT_EQ(writeFileAtomically(f.c_str(), "old"), SaveResult::Saved);
    {
        FailingDisk disk;
        EXPECT_EQ(writeFileAtomically(f.c_str(), "new"), SaveResult::WriteFailed);
        // The first save replaces a file, this one would create one; neither b.vek nor a temporary
        // may remain.
        EXPECT_EQ(writeFileAtomically((dir.path / "b.vek").c_str(), "new"), SaveResult::WriteFailed);
    }
    EXPECT_EQ(contents(f), "old");
    EXPECT_EQ(entries(dir.path), 1) << "no temporary file and no half new file left behind";
}

TEST(SaveFileDisk, NameThatIsNotUtf8IsWrittenUnderItsOwnBytes) {
    TempDir dir;
    fs::path f = dir.path / "\xe4hnlich.vek";  // Latin-1 "ä"
    // Made without the function under test. Had the save changed the name's bytes, a second file
    // would appear and the count below would be 2.
    std::ofstream(f) << "old";
    ASSERT_EQ(writeFileAtomically(f.c_str(), "new"), SaveResult::Saved);
    EXPECT_EQ(contents(f), "new");
    EXPECT_EQ(entries(dir.path), 1);
    fs::path link = dir.path / "\xfc.vek";
    fs::create_symlink(f, link);
    // Saving through the link must write the file it points to and leave the link standing.
    ASSERT_EQ(writeFileAtomically(link.c_str(), "newer"), SaveResult::Saved);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(f), "newer");
}

TEST(SaveFileDisk, FolderThatTakesNoNewFilesIsSavedIntoInPlace) {
    TempDir dir;
    fs::path folder = dir.path / "nur-lesen";
    fs::create_directory(folder);
    fs::path writable = folder / "offen.vek", locked = folder / "zu.vek";
    std::ofstream(writable) << "old";
    std::ofstream(locked) << "old";
    chmod(writable.c_str(), 0666);
    chmod(locked.c_str(), 0444);
    // Comes after the files are made, since from now on an ordinary user can create nothing here.
    chmod(folder.c_str(), 0555);
    // mkdtemp gives the folder to its owner alone; the other user must be able to pass through it.
    chmod(dir.path.c_str(), 0755);
    // The checks give one verdict as return value. A failed one is printed and remembered, and the
    // rest still run.
    auto outcome = unprivileged::run([&] {
        bool ok = true;
        auto check = [&ok](bool held, const char* what) {
            if (!held) std::cerr << "not so: " << what << '\n';
            ok = ok && held;
        };
        check(writeFileAtomically(writable.c_str(), "new") == SaveResult::Saved, "saved in place");
        check(contents(writable) == "new", "new contents");
        {
            FailingDisk disk;  // the text went in, the disk fails it: the old one is put back
            // The text is longer than the old one, so putting the old one back must also shorten
            // the file again.
            check(writeFileAtomically(writable.c_str(), "newer and longer") == SaveResult::WriteFailed, "failed");
        }
        check(contents(writable) == "new", "the old contents are back");
        check(writeFileAtomically(locked.c_str(), "new") == SaveResult::CannotOpen, "a locked file cannot be opened");
        check(contents(locked) == "old", "the locked file is untouched");
        check(writeFileAtomically((folder / "neu.vek").c_str(), "x") == SaveResult::CannotOpen, "no new file");
        check(entries(folder) == 2, "nothing left behind");
        return ok;
    });
    // Without another user to switch to, nothing was tested, which is a skip and not a failure.
    if (outcome == unprivileged::NOT_POSSIBLE) GTEST_SKIP() << "cannot become an unprivileged user here";
    EXPECT_EQ(outcome, unprivileged::PASSED);
}
