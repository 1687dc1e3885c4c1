/*
 * Opens pages of one help file for an owner window, each named by an anchor; number 12 becomes
 * "context-12".
 */
#include "ui/Help.h"

#include "ui/Window.h"
#include "ui/platform/PlatformHelp.h"

#include <string>

namespace {
platform::Handle ownerOf(const Window* w) { return w ? w->handle : 0; }
}  // namespace

Help::Help(const char* file, Window* owner) : helpFile(file), window(owner) {}

void Help::create() {
    // To be called once: a second call would put the directory in front of the full path again.
    String path(platform::executableDirectory());
    path.append(helpFile);
    helpFile = path;
}

void Help::index() { platform::openHelp(ownerOf(window), helpFile, "contents"); }

void Help::helpOnHelp() { platform::openHelp(ownerOf(window), helpFile, "using-help"); }

void Help::context(int number) {
    const std::string anchor = "context-" + std::to_string(number);
    platform::openHelp(ownerOf(window), helpFile, anchor.c_str());
}

void Help::quit() { platform::closeHelp(ownerOf(window)); }
