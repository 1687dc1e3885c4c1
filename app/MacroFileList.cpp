/*
 * Keeps the names of the macros' files in the settings from one run to the next, as a count and
 * numbered keys. At start-up the stored files are loaded with the change hook off; then the list
 * is rebuilt from the live macros and the hook is set, so that later changes rewrite it.
 */
#include "app/MacroFileList.h"

#include "app/Profile.h"
#include "macros/Macro.h"
#include "macros/MacroCommands.h"
#include "macros/MacroList.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The count, then one key a file: the settings know no lists.
constexpr const char* COUNT_KEY = "macro-files";
std::string fileKey(int n) { return "macro-file-" + std::to_string(n); }

std::vector<std::string> storedFiles() {
    std::vector<std::string> files;
    const int count = profile.readNumber(COUNT_KEY, 0);
    for (int n = 1; n <= count; ++n) files.push_back(profile.readText(fileKey(n).c_str(), "").c_str());
    return files;
}

}  // namespace

void rememberMacroFiles() {
    std::vector<std::string> files;
    for (const Macro* m = macroList; m; m = m->next)
        if (!m->file.empty() && std::find(files.begin(), files.end(), m->file) == files.end()) files.push_back(m->file);
    // Of a file's several macros the one nearest the head decides its place: files a, b, a from
    // the head are gathered as a, b and stored as b, a.
    std::reverse(files.begin(), files.end());
    const std::vector<std::string> stored = storedFiles();
    if (files == stored) return;
    profile.writeNumber(COUNT_KEY, int(files.size()));
    for (std::size_t n = 0; n < files.size(); ++n) profile.writeText(fileKey(int(n + 1)).c_str(), files[n].c_str());
    // No stale names behind the count.
    for (std::size_t n = files.size(); n < stored.size(); ++n) profile.writeText(fileKey(int(n + 1)).c_str(), "");
}

void reloadMacroFiles() {
    // With the hook set, a load could overwrite the stored list with a half-loaded one.
    macroFilesChanged = nullptr;
    for (const std::string& file : storedFiles())
        if (!file.empty()) reloadMacroFile(file.c_str());
    rememberMacroFiles();
    macroFilesChanged = rememberMacroFiles;
}
