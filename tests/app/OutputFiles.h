#pragma once
// What the tests of written pictures and documents share: files, the
// command-line tool, the poppler tools, a disk that fails.
#include "ProgramFixture.h"
#include "app/CommandLineTool.h"
#include "app/Grid.h"
#include "model/Document.h"
#include "model/Line.h"
#include "model/Point.h"
#include "tools/ProgramState.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace outputFiles {

inline std::string readFile(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const std::filesystem::path& f, const std::string& text) {
    std::ofstream out(f, std::ios::binary);
    out << text;
}

inline std::string run(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
    return out;
}

inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

inline int pdfPages(const std::filesystem::path& pdf) {
    const std::string info = run("pdfinfo " + quoted(pdf) + " 2>/dev/null");
    const auto at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.c_str() + at + 6);
}

// The tool's status; its standard error into err when given.
inline int commandLine(std::vector<std::string> words, std::string* err = nullptr) {
    words.insert(words.begin(), "vektorbau");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::ostringstream out, errors;
    const int status = runCommandLineTool(int(words.size()), argv.data(), out, errors);
    if (err) *err = errors.str();
    return status;
}

// As a disk that fails at the last step of a save.
inline int failingSync(int) {
    errno = EIO;
    return -1;
}

}  // namespace outputFiles

// The started program with A (0, 0), B (1, 0) and the line g through them in
// a 500 × 300 window: A on (250, 150), B on (375, 150); a
// folder of the test's own.
class LineInWindow : public StartedProgram {
protected:
    void SetUp() override {
        StartedProgram::SetUp();
        char name[] = "/tmp/vek-output-XXXXXX";
        dir = mkdtemp(name);
        mainWindow.setClientSize(500, 300);
        doc().view->setView(-2, 2, -1.2, 1.2);
        auto* a = new Point(doc(), 0, 0);
        auto* b = new Point(doc(), 1, 0);
        a->setName("A");
        b->setName("B");
        (new Line(doc(), a, b))->setName("g");
        doc().objects.changed = 0;
    }
    void TearDown() override {
        StartedProgram::TearDown();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};
