#include "ui/platform/PlatformFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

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
    ~TempDir() { fs::remove_all(path); }
};

// Lets writes beyond a size fail with EFBIG instead of killing the process.
struct FileSizeLimit {
    rlimit old{};
    void (*oldHandler)(int);
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old;
        lim.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);
    }
};
}  // namespace

TEST(SaveFile, ReplacesContent) {
    TempDir dir;
    fs::path f = dir.path / "a.vek";
    EXPECT_EQ(writeFileAtomically(f.c_str(), "first"), SaveResult::Saved);
    EXPECT_EQ(writeFileAtomically(f.c_str(), "second"), SaveResult::Saved);
    EXPECT_EQ(contents(f), "second");
    EXPECT_EQ(writeFileAtomically((dir.path / "missing" / "b.vek").c_str(), "x"), SaveResult::CannotOpen);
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

TEST(SaveFile, FullFileSystemKeepsTheOldFile) {
    // A real full file system needs a tiny tmpfs, which only root can mount.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a tmpfs";
    TempDir dir;
    std::string cmd = "mount -t tmpfs -o size=64k tmpfs " + dir.path.string() + " 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "cannot mount a tmpfs here";
    fs::path f = dir.path / "a.vek";
    const std::string old(30000, 'o');
    SaveResult first = writeFileAtomically(f.c_str(), old);
    SaveResult second = writeFileAtomically(f.c_str(), std::string(60000, 'n'));
    std::string after = contents(f);
    std::system(("umount " + dir.path.string()).c_str());
    EXPECT_EQ(first, SaveResult::Saved);
    EXPECT_EQ(second, SaveResult::WriteFailed);
    EXPECT_EQ(after, old);
}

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
