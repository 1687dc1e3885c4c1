#include "ui/platform/PlatformFile.h"

#include "tests/files/FileSizeLimit.h"
#include "tests/files/Unprivileged.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using platform::SaveResult;
using platform::writeFileAtomically;

namespace {
std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct TempDir {
    fs::path path;
    TempDir() {
        char name[] = "/tmp/vek-save-XXXXXX";
        path = mkdtemp(name);
    }
    ~TempDir() {
        std::error_code ignored;  // a file system that would not unmount stays
        fs::remove_all(path, ignored);
    }
};

// A file system of its own on an empty folder, unmounted again at the end.
struct Mount {
    fs::path at;
    bool mounted;
    Mount(const std::string& what, const fs::path& where) : at(where) {
        fs::create_directory(at);
        mounted = std::system(("mount " + what + " " + at.string() + " >/dev/null 2>&1").c_str()) == 0;
    }
    ~Mount() {
        if (mounted) std::system(("umount " + at.string() + " >/dev/null 2>&1").c_str());
    }
};

// Writes until the file system refuses even a single byte more.
void fillUp(const fs::path& file) {
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    std::vector<char> block(1 << 16, 'f');
    for (std::size_t n = block.size(); n > 0; n /= 2)
        while (write(fd, block.data(), n) == ssize_t(n)) {}
    fsync(fd);
    close(fd);
}

int regularFiles(const fs::path& dir) {
    int files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.is_regular_file() && e.path().filename() != "fill";
    return files;
}

// Where a save into a full or failing disk goes wrong first.
enum FailingStep {
    AT_WRITE,  // the new text does not fit
    AT_FULL,   // the disk is full already: even a small save finds no room
    AT_SYNC,   // the file system takes it into the page cache; the storage beneath, full, fails the sync
};

struct DiskCase {
    const char* name;
    FailingStep step;
    std::size_t oldSize, newSize;
};

void PrintTo(const DiskCase& c, std::ostream* out) { *out << c.name; }

class FullDisk : public ::testing::TestWithParam<DiskCase> {};
}  // namespace

TEST(SaveFile, ReplacesContent) {
    TempDir dir;
    fs::path f = dir.path / "a.vek";
    EXPECT_EQ(writeFileAtomically(f.c_str(), "first"), SaveResult::Saved);
    EXPECT_EQ(writeFileAtomically(f.c_str(), "second"), SaveResult::Saved);
    EXPECT_EQ(contents(f), "second");
    EXPECT_EQ(writeFileAtomically((dir.path / "missing" / "b.vek").c_str(), "x"), SaveResult::CannotOpen);
}

TEST(SaveFile, NamesUpToTheLongestTheFolderTakes) {
    TempDir dir;
    std::string umlauts;  // two bytes each: a cut must not split one
    while (umlauts.size() < 250) umlauts += "\xc3\xa4";
    for (const std::string& name : {std::string(249, 'n'), std::string(251, 'n') + ".vek", std::string(255, 'n'),
                                    umlauts + ".vek"}) {
        const fs::path f = dir.path / name;
        EXPECT_EQ(writeFileAtomically(f.c_str(), "first"), SaveResult::Saved) << name.size();
        EXPECT_EQ(writeFileAtomically(f.c_str(), "second"), SaveResult::Saved) << name.size();
        EXPECT_EQ(contents(f), "second") << name.size();
        fs::remove(f);
        EXPECT_TRUE(fs::is_empty(dir.path)) << "no temporary file left beside a name of " << name.size();
    }
}

TEST(SaveFile, FailedWriteKeepsTheOldFile) {
    TempDir dir;
    fs::path f = dir.path / "a.vek";
    const std::string old(1000, 'o');
    ASSERT_EQ(writeFileAtomically(f.c_str(), old), SaveResult::Saved);
    SaveResult r;
    {
        FileSizeLimit limit(4096);
        r = writeFileAtomically(f.c_str(), std::string(100000, 'n'));
    }
    EXPECT_EQ(r, SaveResult::WriteFailed);
    EXPECT_EQ(contents(f), old);
    int files = 0;
    for (auto& e : fs::directory_iterator(dir.path)) files += e.is_regular_file();
    EXPECT_EQ(files, 1) << "no temporary file left behind";
}

TEST_P(FullDisk, KeepsTheOldFileAndLeavesNoTemporaryFile) {
    const DiskCase& c = GetParam();
    // A real full disk needs file systems of their own, which only root can mount.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a file system";
    TempDir dir;
    const fs::path store = dir.path / "store", disk = dir.path / "disk";
    std::optional<Mount> backing, mounted;  // the disk is unmounted before what holds it
    if (c.step != AT_SYNC) {
        mounted.emplace("-t tmpfs -o size=64k tmpfs", disk);
        if (!mounted->mounted) GTEST_SKIP() << "cannot mount a tmpfs here";
    } else {
        // An ext4 image larger than the tmpfs that holds it: the file system sees
        // room that the storage beneath no longer has. One block is one page, and
        // nothing zeroes (and so frees) parts of the image behind the test's back.
        backing.emplace("-t tmpfs -o size=1m tmpfs", store);
        if (!backing->mounted) GTEST_SKIP() << "cannot mount a tmpfs here";
        const std::string image = (store / "disk.img").string();
        const std::string mkfs = "truncate -s 8M " + image +
                                 " && PATH=\"$PATH:/usr/sbin:/sbin\" mkfs.ext4 -q -F -b 4096 -O ^has_journal"
                                 " -E lazy_itable_init=0,lazy_journal_init=0,nodiscard " +
                                 image + " >/dev/null 2>&1";
        if (std::system(mkfs.c_str()) != 0) GTEST_SKIP() << "cannot make an ext4 file system (mkfs.ext4)";
        mounted.emplace("-o loop,noinit_itable " + image, disk);
        if (!mounted->mounted) GTEST_SKIP() << "cannot mount an ext4 image on a loop device here";
    }
    const fs::path f = disk / "a.vek";
    const std::string old(c.oldSize, 'o');
    SaveResult first = writeFileAtomically(f.c_str(), old);
    if (c.step == AT_FULL) fillUp(disk / "fill");
    if (c.step == AT_SYNC) fillUp(store / "fill");
    SaveResult second = writeFileAtomically(f.c_str(), std::string(c.newSize, 'n'));
    std::string after = contents(f);
    int files = regularFiles(disk);
    mounted.reset();
    backing.reset();
    EXPECT_EQ(first, SaveResult::Saved);
    EXPECT_EQ(second, SaveResult::WriteFailed);
    EXPECT_EQ(after, old);
    EXPECT_EQ(files, 1) << "no temporary file left behind";
}

INSTANTIATE_TEST_SUITE_P(SaveFile, FullDisk,
                         ::testing::Values(DiskCase{"WriteFails", AT_WRITE, 30000, 60000},
                                           DiskCase{"DiskAlreadyFull", AT_FULL, 1000, 100},
                                           DiskCase{"SyncFails", AT_SYNC, 1000, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFile, SymlinkStaysALinkAndModeIsKept) {
    TempDir dir;
    fs::path target = dir.path / "real.vek";
    fs::path link = dir.path / "link.vek";
    ASSERT_EQ(writeFileAtomically(target.c_str(), "old"), SaveResult::Saved);
    chmod(target.c_str(), 0640);
    fs::create_symlink(target, link);
    ASSERT_EQ(writeFileAtomically(link.c_str(), "new"), SaveResult::Saved);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(contents(target), "new");
    struct stat st {};
    stat(target.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

namespace {
// A small tmpfs whose top folder takes no new file from an ordinary user, and
// a file in it that the user may write: a save there goes in place.
struct LockedDisk {
    TempDir dir;
    fs::path disk = dir.path / "disk";
    std::optional<Mount> mounted;
    bool ready = false;
    LockedDisk() {
        if (geteuid() != 0) return;
        mounted.emplace("-t tmpfs -o size=64k,mode=0755 tmpfs", disk);
        ready = mounted->mounted && chmod(dir.path.c_str(), 0755) == 0;
    }
    fs::path file(const char* name, const std::string& text) const {
        fs::path f = disk / name;
        std::ofstream(f, std::ios::binary) << text;
        chmod(f.c_str(), 0666);
        return f;
    }
};

std::string programPath() { return (fs::read_symlink("/proc/self/exe").parent_path() / "vektorbau").string(); }
}  // namespace

TEST(SaveFile, InPlaceOnAFullDiskKeepsTheOldFileWhole) {
    LockedDisk locked;
    if (!locked.ready) GTEST_SKIP() << "needs root to mount a small file system";
    const std::string old(1000, 'o');
    const fs::path grows = locked.file("waechst.vek", old), shrinks = locked.file("schrumpft.vek", old);
    const fs::path picture = locked.file("bild.svg", old);  // the new picture takes more than a page
    fillUp(locked.disk / "fill");
    const std::string exported = std::string(VEK_TEST_DATA) + "/cli-all.vek";
    auto outcome = unprivileged::run([&] {
        bool ok = true;
        auto check = [&ok](bool held, const char* what) {
            if (!held) std::cerr << "not so: " << what << '\n';
            ok = ok && held;
        };
        check(writeFileAtomically(grows.c_str(), std::string(20000, 'n')) == SaveResult::WriteFailed,
              "a text that does not fit is refused");
        check(contents(grows) == old, "the old file is whole");
        check(writeFileAtomically(shrinks.c_str(), "kurz") == SaveResult::Saved, "a shorter text needs no room");
        check(contents(shrinks) == "kurz", "and is written");
        // The program's export goes the same way: refused, with its message, the old picture kept.
        if (access(programPath().c_str(), X_OK) != 0) {
            std::cerr << "the program cannot be started as this user: its export is not tried\n";
            return ok;
        }
        const std::string call = "env -u DISPLAY -u WAYLAND_DISPLAY '" + programPath() + "' --export '" +
                                 picture.string() + "' '" + exported + "' 2>&1 | grep -q Schreibfehler";
        check(std::system(call.c_str()) == 0, "the export reports the failed write");
        check(contents(picture) == old, "the old picture is whole");
        return ok;
    });
    if (outcome == unprivileged::NOT_POSSIBLE) GTEST_SKIP() << "cannot become an unprivileged user here";
    EXPECT_EQ(outcome, unprivileged::PASSED);
    EXPECT_EQ(regularFiles(locked.disk), 3) << "no temporary file left behind";
}
