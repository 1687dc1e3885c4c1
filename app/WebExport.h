#pragma once
// The construction as one web page: the core compiled for the browser (the
// page template the web build makes, installed beside the help) with the
// construction file's text, the picture's size and a title filled in.
#include "ui/platform/PlatformFile.h"

#include <string>

// Where the program finds the page template: beside it in the build folder,
// else in its data folder.
std::string webTemplateFile();

// The template with its two places filled: the title and the data the page
// reads (the construction's bytes, whatever their encoding, and the size).
std::string fillWebPage(const std::string& pageTemplate, const std::string& construction, int width, int height,
                        const std::string& title);

enum class WebResult { Written, NoTemplate, WriteFailed };
// Writes the page for this construction text; NoTemplate when the program
// was built or installed without its web part.
WebResult writeWebPage(const char* fileName, const std::string& construction, int width, int height,
                       const std::string& title);

// As the main window's title names the file: "Vektorbau (name)", without its folder.
std::string webPageTitle(const std::string& fileName);

// Message 588: the template that is missing.
std::string missingTemplateText();

void webExportCommand();  // CMD_WEB_EXPORT
