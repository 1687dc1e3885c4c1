#include "ui/platform/PlatformFile.h"
#include "ui/platform/PlatformFileInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct InFolder {
    fs::path kept = fs::current_path();
    explicit InFolder(const fs::path& to) { fs::current_path(to); }
    ~InFolder() { fs::current_path(kept); }
};

}  // namespace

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
    platform::setSyncFunction(kept);
    fs::remove_all(writtenFolder);
    ASSERT_EQ(result, platform::SaveResult::Saved);
    ASSERT_EQ(seenWhileWriting.size(), 1u) << "the temporary file alone, before it takes the name";
    EXPECT_TRUE(platform::isTemporaryFileOf(seenWhileWriting[0], "copy-AbC123.vek")) << seenWhileWriting[0];
    EXPECT_FALSE(platform::isTemporaryFileOf(seenWhileWriting[0], "copy-AbC123.name"));
    for (const char* other : {"copy-AbC123.vek", "copy-AbC123.vek.bak", "copy-AbC123.vek.Ab-12C", "copy-AbC123.vek.Ab12Cd7",
                              "copy-AbC123.vekAb12Cd", "copy-AbC124.vek.Ab12Cd"})
        EXPECT_FALSE(platform::isTemporaryFileOf(other, "copy-AbC123.vek")) << other;
}
