#include "app/ExportCommands.h"

#include "app/MyBitmapPS.h"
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
// size at the screen's 96 pixels per inch.
constexpr int vectorScale = 4;
constexpr int screenResolution = 96;
constexpr int screenMarkSize = 4;

bool renderVector(platform::VectorFormat format, Window& window, std::string& bytes) {
    const int cw = std::max<int>(window.width, 1), ch = std::max<int>(window.height, 1);
    // The surfaces' coordinates are 16-bit: a very large window is drawn coarser.
    const int k = std::clamp(32767 / std::max(cw, ch), 1, vectorScale);
    VectorPS ps(format, cw * k, ch * k, screenResolution * k, messageText(1));
    if (!ps.isValid()) return false;
    ps.setViewport(0, 0, ps.width, ps.height);
    ps.markSize = std::int16_t(screenMarkSize * k);
    ps.pixelScale = double(ps.width) / cw;
    ps.setDeviceScale(k, ps.pixelScale);
    doc().objects.drawAll(ps);
    return ps.endDocument(bytes);
}

bool renderPng(Window& window, std::string& bytes) {
    MyBitmapPS picture(window, 1);  // the window's logical size on any screen
    if (!picture.hasDevice()) return false;
    doc().objects.drawAll(picture);
    return platform::encodeSurfacePng(picture.deviceContext, bytes);
}

FileSelector& exportSelector() {
    static FileSelector selector(nullptr, String(msgExportPattern), String(msgExportTitle),
                                 String(msgExportExtension), true);
    return selector;
}

}  // namespace

bool hasExtension(const char* name, const char* extension) {
    if (!name) return false;
    const std::size_t n = std::strlen(name), e = std::strlen(extension);
    if (n <= e) return false;
    for (std::size_t i = 0; i < e; ++i)
        if (std::tolower(static_cast<unsigned char>(name[n - e + i])) != extension[i]) return false;
    return true;
}

PictureFormat pictureFormatOf(const char* name) {
    if (hasExtension(name, ".png")) return PictureFormat::Png;
    if (hasExtension(name, ".svg")) return PictureFormat::Svg;
    if (hasExtension(name, ".pdf")) return PictureFormat::Pdf;
    return PictureFormat::Unknown;
}

bool renderPicture(PictureFormat format, Window& window, std::string& bytes) {
    switch (format) {
    case PictureFormat::Png: return renderPng(window, bytes);
    case PictureFormat::Svg: return renderVector(platform::VectorFormat::Svg, window, bytes);
    case PictureFormat::Pdf: return renderVector(platform::VectorFormat::Pdf, window, bytes);
    case PictureFormat::Unknown: break;
    }
    return false;
}

platform::SaveResult exportPicture(const char* fileName, PictureFormat format, Window& window) {
    std::string bytes;
    if (!renderPicture(format, window, bytes)) return platform::SaveResult::WriteFailed;
    return platform::writeFileAtomically(fileName, bytes);
}

void drawPictureOnPage(VectorPS& ps, int x, int y, int width, int height, int clientWidth, int lineWidth) {
    ps.setViewport(x, y, width, height);
    ps.markSize = std::int16_t(width / 200);
    ps.pixelScale = double(width) / std::max(clientWidth, 1);
    ps.setDeviceScale(lineWidth, ps.pixelScale);
    doc().objects.drawAll(ps);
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
    if (format == PictureFormat::Unknown) {
        warning(messageWith(msgUnknownFormat, decodeLine(name.c_str()).c_str()).c_str(), String(1), window);
        return;
    }
    if (exportPicture(name, format, *window) != platform::SaveResult::Saved) writeFailedWarning(name);
}
