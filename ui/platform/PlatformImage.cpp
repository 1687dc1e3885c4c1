/*
 * Turns the raster image behind a surface into PNG, on disk or in memory, and reads picture files
 * back into plain pixels. Both writers fetch the QImage through surfaceImage and fail when there
 * is none; the reader needs no surface.
 */
#include "ui/platform/PlatformImage.h"

#include "ui/platform/Surface.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QString>

namespace platform {

bool saveSurfacePng(Surface* surface, const char* fileName) {
    QImage* image = surface ? surfaceImage(surface) : nullptr;
    return image && !image->isNull() && image->save(QFile::decodeName(fileName), "PNG");
}

bool encodeSurfacePng(Surface* surface, std::string& bytes) {
    // Emptied before anything can fail, so that a false result leaves no bytes of an earlier
    // picture with the caller.
    bytes.clear();
    QImage* image = surface ? surfaceImage(surface) : nullptr;
    if (!image || image->isNull()) return false;
    QByteArray data;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::WriteOnly) || !image->save(&buffer, "PNG")) return false;
    bytes.assign(data.constData(), std::size_t(data.size()));
    return true;
}

bool readPicture(const char* fileName, Picture& picture) {
    QImage image;
    if (!image.load(QFile::decodeName(fileName))) return false;
    image = image.convertToFormat(QImage::Format_RGB32);
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.resize(std::size_t(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            QRgb p = image.pixel(x, y);
            // QRgb has red in the third byte and Picture wants it in the lowest, so red and blue
            // change places: red 0x12, green 0x34, blue 0x56 become 0x563412.
            picture.pixels[std::size_t(y) * picture.width + x] =
                std::uint32_t(qRed(p)) | (std::uint32_t(qGreen(p)) << 8) | (std::uint32_t(qBlue(p)) << 16);
        }
    return true;
}

}  // namespace platform
