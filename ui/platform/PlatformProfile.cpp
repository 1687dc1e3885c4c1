#include "ui/platform/PlatformProfile.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace platform {
namespace {

QString& overridePath() {
    static QString path;
    return path;
}

QString path() {
    if (!overridePath().isEmpty()) return overridePath();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("vektorbau.ini"));
}

// A fresh object per call: another run of the program may have written the
// file meanwhile, and a line the INI reader cannot parse costs only that line.
struct File {
    File() : settings(path(), QSettings::IniFormat) {}
    QSettings settings;
};

QString keyPath(const char* section, const char* key) {
    return QString::fromUtf8(section) + QLatin1Char('/') + QString::fromUtf8(key);
}

}  // namespace

bool readProfileText(const char* section, const char* key, std::string& text) {
    File file;
    const QVariant value = file.settings.value(keyPath(section, key));
    if (!value.isValid()) return false;
    // An unquoted value with commas comes back as a list; the text was one line.
    if (value.typeId() == QMetaType::QStringList) text = value.toStringList().join(QStringLiteral(", ")).toStdString();
    else text = value.toString().toStdString();
    return true;
}

void writeProfileText(const char* section, const char* key, const char* text) {
    File file;
    file.settings.setValue(keyPath(section, key), QString::fromUtf8(text ? text : ""));
    file.settings.sync();
}

std::vector<std::string> profileKeys(const char* section) {
    File file;
    file.settings.beginGroup(QString::fromUtf8(section));
    std::vector<std::string> keys;
    for (const QString& k : file.settings.childKeys()) keys.push_back(k.toStdString());
    return keys;
}

void setProfileFile(const char* p) { overridePath() = QString::fromUtf8(p ? p : ""); }

std::string profileFile() { return path().toStdString(); }

}  // namespace platform
