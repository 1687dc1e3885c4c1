/*
 * Turns the construction into a picture file. The command asks for a name, takes the format from
 * its extension, has the picture rendered into a byte string and hands that to the atomic write.
 * PNG is drawn on a bitmap surface, the vector formats on a page whose resolution is fitted to the
 * coordinate range. Drawing and writing failures come back as one result, so the command needs a
 * single check for its warning.
 */
#include "app/ExportCommands.h"

#include "app/MyBitmapPS.h"
#include "app/PagePicture.h"
#include "files/TextDecoding.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/FileSelector.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/VectorPS.h"
#include "ui/Window.h"
#include "ui/platform/PlatformImage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace {

constexpr int msgWriteFailed = 41;
constexpr int msgExportTitle = 260;
constexpr int msgExportPattern = 261;
constexpr int msgExportExtension = 262;
constexpr int msgUnknownFormat = 266;

// A vector picture is drawn at this many device units per screen pixel, so
// that its geometry is finer than the screen's; the page keeps the window's
// size at the screen's 96 pixels per inch, or at a true scale the size of
// the view's part of the plane.
constexpr int vectorScale = 4;
constexpr int screenResolution = 96;

bool renderVector(platform::VectorFormat format, Window& window, double cmPerUnit, std::string& bytes) {
    double w = std::max<int>(window.width, 1), h = std::max<int>(window.height, 1);
    if (cmPerUnit > 0) pageSizeAtScale(cmPerUnit, screenResolution, w, h);
    // Written as a negated conjunction so that a NaN size fails too. The upper bound comes before
    // the conversions to int below.
    if (!(w >= 1 && h >= 1 && w < 1e9 && h < 1e9)) return false;
    // The surfaces' coordinates are 16-bit: a very large page is drawn coarser,
    // down to a unit of an inch (a page of 800 metres).
    const double inches = std::max(w, h) / screenResolution;
    // A window 960 wide and 480 high is 10 inches at most: 3276 is cut to 384 dpi, a surface of
    // 3840 by 1920. At 100 inches 327 dpi remain, 32700 units.
    const int dpi = std::clamp(int(32767 / inches), 1, screenResolution * vectorScale);
    // Only reached when even 1 dpi is too fine, that is above 32767 inches.
    if (inches * dpi > 32767) return false;
    VectorPS ps(format, int(std::lround(w / screenResolution * dpi)), int(std::lround(h / screenResolution * dpi)),
                dpi, messageText(1));
    if (!ps.isValid()) return false;
    // Follows the resolution found above: 4 at 384 dpi, 3 at 327, and 1 for the coarsest pages.
    ps.setDeviceScale(std::max(1, int(std::lround(double(dpi) / screenResolution))), 0);
    drawOnPage(ps, {0, 0, ps.width, ps.height}, cmPerUnit);
    return ps.endDocument(bytes);
}

bool renderPng(Window& window, std::string& bytes) {
    MyBitmapPS picture(window, 1);  // the window's logical size on any screen
    if (!picture.hasDevice()) return false;
    doc().objects.drawAll(picture);
    return platform::encodeSurfacePng(picture.deviceContext, bytes);
}

// Built at the first export and kept for later ones. It starts without a window, so the caller
// sets one before each select().
FileSelector& exportSelector() {
    static FileSelector selector(nullptr, String(msgExportPattern), String(msgExportTitle),
                                 String(msgExportExtension), true);
    return selector;
}

}  // namespace

bool hasExtension(const char* name, const char* extension) {
    if (!name) return false;
    const std::size_t n = std::strlen(name), e = std::strlen(extension);
    // A bare ".png" is no match.
    if (n <= e) return false;
    for (std::size_t i = 0; i < e; ++i)
        if (std::tolower(static_cast<unsigned char>(name[n - e + i])) != extension[i]) return false;
    return true;
}

// A null name gives Unknown, since hasExtension refuses it.
PictureFormat pictureFormatOf(const char* name) {
    if (hasExtension(name, ".png")) return PictureFormat::Png;
    if (hasExtension(name, ".svg")) return PictureFormat::Svg;
    if (hasExtension(name, ".pdf")) return PictureFormat::Pdf;
    if (hasExtension(name, ".tex")) return PictureFormat::Tikz;
    return PictureFormat::Unknown;
}

bool renderPicture(PictureFormat format, Window& window, std::string& bytes, double cmPerUnit) {
    switch (format) {
    case PictureFormat::Png: return renderPng(window, bytes);
    case PictureFormat::Svg: return renderVector(platform::VectorFormat::Svg, window, cmPerUnit, bytes);
    case PictureFormat::Pdf: return renderVector(platform::VectorFormat::Pdf, window, cmPerUnit, bytes);
    case PictureFormat::Tikz: return renderVector(platform::VectorFormat::Tikz, window, cmPerUnit, bytes);
    case PictureFormat::Unknown: break;
    }
    return false;
}

platform::SaveResult exportPicture(const char* fileName, PictureFormat format, Window& window, double cmPerUnit) {
    std::string bytes;
    // Rendering is complete before the file is touched, so a failed drawing leaves an existing
    // file as it was.
    if (!renderPicture(format, window, bytes, cmPerUnit)) return platform::SaveResult::WriteFailed;
    return platform::writeFileAtomically(fileName, bytes);
}

void writeFailedWarning(const char* fileName) {
    warning(messageWith(msgWriteFailed, decodeLine(fileName).c_str()).c_str(), String(1), doc().view->window);
}

void exportCommand() {
    Window* window = doc().view->window;
    if (!window) return;
    FileSelector& selector = exportSelector();
    selector.window = window;
    const String name = selector.select();
    if (name.empty()) return;
    const PictureFormat format = pictureFormatOf(name);
    // Sorted out here for a message of its own; exportPicture would report it as WriteFailed.
    if (format == PictureFormat::Unknown) {
        warning(messageWith(msgUnknownFormat, decodeLine(name.c_str()).c_str()).c_str(), String(1), window);
        return;
    }
    // Without a scale the vector formats take the window's size. CannotOpen gets the same warning
    // as WriteFailed.
    if (exportPicture(name, format, *window) != platform::SaveResult::Saved) writeFailedWarning(name);
}
