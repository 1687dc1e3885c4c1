/*
 * Turns the current construction into a single HTML page by filling two places in a template read
 * from disk. The command asks for a target name, then hands the construction's text, the window's
 * size and a title to the writer, which loads the template, fills it and saves the result. The
 * construction travels as Base64 inside a small JSON object, the title as escaped HTML text.
 * Nothing is written unless the template can be read and has a place for the data.
 */
#include "app/WebExport.h"

#include "app/Document.h"
#include "app/ExportCommands.h"
#include "files/ConstructionFile.h"
#include "files/TextDecoding.h"
#include "model/Document.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/FileSelector.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/Window.h"
#include "ui/platform/Platform.h"
#include "ui/platform/PlatformHelp.h"

#include <cstdio>

namespace {

constexpr int msgUntitled = 300;
constexpr int msgWebTitle = 585;
constexpr int msgWebPattern = 586;
constexpr int msgWebExtension = 587;
constexpr int msgNoTemplate = 588;
constexpr const char* templateName = "vektorbau-web.html";

// Each three bytes form a 24-bit number that is cut into four 6-bit digits. The casts to unsigned
// char keep bytes above 127 from being sign-extended into the neighbouring digits.
std::string base64(const std::string& bytes) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = unsigned((unsigned char)bytes[i]) << 16 | unsigned((unsigned char)bytes[i + 1]) << 8 |
                           unsigned((unsigned char)bytes[i + 2]);
        out += digits[v >> 18];
        out += digits[(v >> 12) & 63];
        out += digits[(v >> 6) & 63];
        out += digits[v & 63];
    }
    // One or two bytes are left over; the missing ones count as zero and '=' fills the group to
    // four. The single byte "M" (77) gives digits 19 and 16, so "TQ==".
    if (i < bytes.size()) {
        const bool two = i + 1 < bytes.size();
        const unsigned v = unsigned((unsigned char)bytes[i]) << 16 | (two ? unsigned((unsigned char)bytes[i + 1]) << 8 : 0);
        out += digits[v >> 18];
        out += digits[(v >> 12) & 63];
        out += two ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// Text inside an HTML element: the markup characters written as references.
std::string htmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default: out += c;
        }
    }
    return out;
}

// Leaves the text untouched and returns false when the place does not occur.
bool replaceFirst(std::string& text, const std::string& place, const std::string& with) {
    const std::size_t at = text.find(place);
    if (at == std::string::npos) return false;
    text.replace(at, place.size(), with);
    return true;
}

// Built at the first call and kept for later ones, so it starts without a window and the caller
// must set one before each use.
FileSelector& webSelector() {
    static FileSelector selector(nullptr, String(msgWebPattern), String(msgWebTitle), String(msgWebExtension), true);
    return selector;
}

}  // namespace

std::string webPageTitle(const std::string& name) {
    const std::string shown = name.empty() ? std::string(messageText(msgUntitled)) : decodeLine(name);
    const std::size_t slash = shown.find_last_of('/');
    return std::string(messageText(1)) + " (" + (slash == std::string::npos ? shown : shown.substr(slash + 1)) + ")";
}

std::string webTemplateFile() {
    return platform::locateHelpFile(std::string(platform::executableDirectory()) + templateName,
                                    platform::executableDirectory());
}

std::string fillWebPage(const std::string& pageTemplate, const std::string& construction, int width, int height,
                        const std::string& title) {
    std::string page = pageTemplate;
    // Base64 needs no escape inside the script element, whatever the bytes.
    char size[64];
    // Two ints of at most 11 characters, the 36 fixed ones and the final zero make 59, which fits
    // the buffer.
    std::snprintf(size, sizeof size, "{\"width\":%d,\"height\":%d,\"construction\":\"", width, height);
    replaceFirst(page, "{{VEK_DATA}}", size + base64(construction) + "\"}");
    // Filled after the data, so that a title containing the data's placeholder cannot receive the
    // construction; Base64 has no braces to be mistaken for this one.
    replaceFirst(page, "{{VEK_TITLE}}", htmlText(title));
    return page;
}

WebResult writeWebPage(const char* file, const std::string& construction, int width, int height,
                       const std::string& title) {
    std::string pageTemplate;
    // Without the data place the page would be saved with no construction in it, so such a
    // template counts as missing.
    if (!readWholeFile(webTemplateFile().c_str(), pageTemplate) || pageTemplate.find("{{VEK_DATA}}") == std::string::npos)
        return WebResult::NoTemplate;
    const std::string page = fillWebPage(pageTemplate, construction, width, height, title);
    return platform::writeFileAtomically(file, page) == platform::SaveResult::Saved ? WebResult::Written
                                                                                    : WebResult::WriteFailed;
}

std::string missingTemplateText() { return messageWith(msgNoTemplate, webTemplateFile().c_str()); }

// The title comes from fileName, not from the name chosen here; an empty choice ends the command
// without a message.
void webExportCommand() {
    Window* window = doc().view->window;
    if (!window) return;
    FileSelector& selector = webSelector();
    selector.window = window;
    const String name = selector.select();
    if (name.empty()) return;
    // The construction as it stands, unsaved changes and all, at the window's size.
    switch (writeWebPage(name, constructionText(doc()), window->width, window->height, webPageTitle(fileName.c_str()))) {
    case WebResult::Written: break;
    case WebResult::NoTemplate: warning(missingTemplateText().c_str(), String(1), window); break;
    case WebResult::WriteFailed: writeFailedWarning(name); break;
    }
}
