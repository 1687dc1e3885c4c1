/*
 * Checks the file helpers behind saving and recovery: how a name is made absolute, which names
 * count as a writer's temporary files, and that an unreadable file is refused. The tests work on
 * real folders under /tmp and change process-wide state, namely the current folder and the sync
 * function, which they put back.
 */
#include "ui/platform/PlatformFile.h"
#include "ui/platform/PlatformFileInfo.h"
#include "tests/files/Unprivileged.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The old folder is stored by the member's initialiser, which runs before the constructor's body
// changes it. The destructor returns there even when a test leaves early.
struct InFolder {
    fs::path kept = fs::current_path();
    explicit InFolder(const fs::path& to) { fs::current_path(to); }
    ~InFolder() { fs::current_path(kept); }
};

}  // namespace

// The work is on the spelling alone: "." and doubled slashes go, ".." stays, and an empty name
// stays empty instead of becoming the folder.
TEST(AbsoluteFileName, IsTheNameSeenFromTheCurrentFolder) {
    InFolder at("/tmp");
    const struct { const char* given; const char* absolute; } cases[] = {
            {"dreieck.vek", "/tmp/dreieck.vek"},
            {"./dreieck.vek", "/tmp/dreieck.vek"},
            {"projA//./dreieck.vek", "/tmp/projA/dreieck.vek"},
            {"../projA/dreieck.vek", "/tmp/../projA/dreieck.vek"},  // ".." through a link is another folder
            {"/home/a/./b.vek", "/home/a/b.vek"},
            {"\xe4hnlich.vek", "/tmp/\xe4hnlich.vek"},  // bytes, as the file system spells them
            {"/", "/"},
            {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::absoluteFileName(c.given), c.absolute) << c.given;
}

// What a save cut short by a kill leaves is recognised as the writer's own:
// the recovery folder deletes such files and nothing else of that name.
namespace {
std::vector<std::string> seenWhileWriting;
std::string writtenFolder;
// Runs in the middle of a save, while the temporary file still has its own name, and notes what
// the folder holds. It then does the real sync, so the save goes on as usual.
int lookingSync(int fd) {
    for (const auto& e : fs::directory_iterator(writtenFolder)) seenWhileWriting.push_back(e.path().filename());
    return ::fsync(fd);
}
}  // namespace

TEST(TemporaryFile, TheWritersOwnNamesAreKnownAndNoOthers) {
    char name[] = "/tmp/vek-temp-XXXXXX";
    writtenFolder = ::mkdtemp(name);
    seenWhileWriting.clear();
    platform::SyncFunction kept = platform::setSyncFunction(lookingSync);
    const platform::SaveResult result = platform::writeFileAtomically((writtenFolder + "/copy-AbC123.vek").c_str(), "x");
    // Hook and folder are cleared away before the first ASSERT, which would leave the function on
    // failure.
    platform::setSyncFunction(kept);
    fs::remove_all(writtenFolder);
    ASSERT_EQ(result, platform::SaveResult::Saved);
    ASSERT_EQ(seenWhileWriting.size(), 1u) << "the temporary file alone, before it takes the name";
    EXPECT_TRUE(platform::isTemporaryFileOf(seenWhileWriting[0], "copy-AbC123.vek")) << seenWhileWriting[0];
    EXPECT_FALSE(platform::isTemporaryFileOf(seenWhileWriting[0], "copy-AbC123.name"));
    // Near misses: no suffix, three characters, a hyphen among six, seven characters, no dot, and
    // another base name.
    for (const char* other : {"copy-AbC123.vek", "copy-AbC123.vek.bak", "copy-AbC123.vek.Ab-12C", "copy-AbC123.vek.Ab12Cd7",
                              "copy-AbC123.vekAb12Cd", "copy-AbC124.vek.Ab12Cd"})
        EXPECT_FALSE(platform::isTemporaryFileOf(other, "copy-AbC123.vek")) << other;
}

// The one row of the hostile recovery folder root cannot see: a copy the
// user may not read is no copy to offer.
TEST(ReadableRegularFile, AFileTheUserMayNotReadIsNone) {
    char name[] = "/tmp/vek-unreadable-XXXXXX";
    const fs::path folder = ::mkdtemp(name);
    const fs::path file = folder / "copy-AbC123.vek";
    std::ofstream(file) << "window(-1,1,-1,1);\n";
    // mkdtemp gives the folder to its owner alone. Others need to read and enter it, or the
    // refusal would come from the folder instead of the file.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(file, fs::perms::none);
    const auto outcome = unprivileged::run([&] {
        std::string text;
        const bool readable = platform::isReadableRegularFile(file.c_str());
        const bool read = platform::readSmallRegularFile(file.c_str(), 100, text);
        if (readable || read) std::cerr << "readable " << readable << ", read " << read << '\n';
        // Type and identity stay visible without read permission, which shows that the file was
        // reached and refused, not missing.
        return !readable && !read && platform::entryIdentity(file.c_str()).type == platform::FileType::Regular;
    });
    fs::remove_all(folder);
    if (outcome == unprivileged::NOT_POSSIBLE) GTEST_SKIP() << "cannot become an unprivileged user here";
    EXPECT_EQ(outcome, unprivileged::PASSED);
}
