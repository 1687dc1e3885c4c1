#pragma once
// The program without a window: checking, listing and drawing construction
// files from the command line, for folders of files nobody wants to click through.
#include <iosfwd>

// Whether the first word is one of the tool's options ("--..."); then no
// window may be made, and runCommandLineTool does all the work.
bool isCommandLineMode(int argc, char** argv);
// Starts the application on the offscreen platform itself; returns the exit status.
int runCommandLineTool(int argc, char** argv);
// The same on an application that already exists, writing to the given streams.
int runCommandLineTool(int argc, char** argv, std::ostream& out, std::ostream& err);
