/*
 * Shows message boxes and file dialogs, or takes their answers from the automation queues while
 * automation is active. Both ways of choosing a file pass the name through acceptName, which
 * completes it, asks before an existing file is replaced and refuses to open one that is not
 * there. It asks through messageBox, so automation can answer those questions too. A refused name
 * leaves the dialog open, or moves on to the next queued name. Names are QStrings in here and
 * become file-system bytes on their way out through chosen.
 */
#include "ui/platform/PlatformCommon.h"

#include "ui/platform/Automation.h"
#include "ui/platform/WindowDetail.h"
#include "ui/platform/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace platform {
namespace {

// Adds the buttons the style calls for, runs the box and turns the pressed button into a
// MessageBoxResult. cancel stays null unless the style is MB_YES_NO_CANCEL; the escape button and
// the result both depend on that.
int showMessageBox(MessageBoxStyle style, const QString& text, const QString& caption, QWidget* parent) {
    detail::ModalFocus focus(parent);
    QMessageBox box(parent);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setWindowTitle(caption);
    box.setText(text);
    // Texts can contain file names; as plain text, a "<" in one is not read as markup.
    box.setTextFormat(Qt::PlainText);
    // The box sizes itself by its text; a longer caption would be cut off in
    // the title bar. A spacer across the layout keeps it wide enough for both.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        // The 120 leaves room beside the caption in the title bar: a caption 300 wide gives 420,
        // one 100 wide gives 220, which the minimum raises to 260.
        const int captionWidth = QFontMetrics(box.font()).horizontalAdvance(caption) + 120;
        grid->addItem(new QSpacerItem(qMax(260, captionWidth), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.setIcon(style == MB_WARNING_OK ? QMessageBox::Warning : QMessageBox::NoIcon);
    QPushButton* ok = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    QPushButton* cancel = nullptr;
    if (style == MB_WARNING_OK) {
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(ok);
    } else {
        // The box answers a plain J, N or A as well as Alt with it.
        yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
        if (style == MB_YES_NO_CANCEL) cancel = box.addButton(QStringLiteral("&Abbrechen"), QMessageBox::RejectRole);
        box.setDefaultButton(yes);
        // Escape and the title bar's close button count as this button: Cancel where there is one,
        // otherwise No.
        box.setEscapeButton(cancel ? cancel : no);
    }
    box.exec();
    QAbstractButton* pressed = box.clickedButton();
    if (style == MB_WARNING_OK) return MB_RESULT_OK;
    if (pressed == yes) return MB_RESULT_YES;
    // Without a Cancel button, whatever is not Yes counts as No, so a caller that asked a yes-no
    // question never gets a third answer.
    if (pressed == no || !cancel) return MB_RESULT_NO;
    return MB_RESULT_CANCEL;
}

// File names go in and out in the platform's own file-name encoding.
QString decodedName(const std::string& name) { return QFile::decodeName(QByteArray::fromStdString(name)); }
std::string encodedName(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString nativeDirectory(const FileDialogRequest& r) {
    return r.initialDirectory.empty() ? QDir::currentPath() : decodedName(r.initialDirectory);
}

// The rules of both file dialogs for a typed or picked name; true when it is taken.
bool acceptName(const FileDialogRequest& r, const QString& typed, QString& full) {
    // A blank name is refused without a message.
    if (typed.trimmed().isEmpty()) return false;
    QFileInfo info(QDir(nativeDirectory(r)), typed.trimmed());
    QString path = QDir::cleanPath(info.absoluteFilePath());
    // A dot anywhere in the name counts as an extension. With the default "vek", "plan" becomes
    // "plan.vek", while "plan.txt" and "v1.2" stay as they are. This comes before the checks
    // below, so that they test the name that is really used.
    if (!r.defaultExtension.empty() && !QFileInfo(path).fileName().contains('.'))
        path += '.' + QString::fromStdString(r.defaultExtension);
    const QFileInfo target(path);
    const QString caption = QString::fromStdString(r.title);
    const QString shown = QDir::toNativeSeparators(path);
    if (r.saveMode) {
        if (target.exists()) {
            const QString question = shown + QStringLiteral(" existiert bereits.\nMöchten Sie die Datei ersetzen?");
            if (messageBox(MB_YES_NO, question.toUtf8().constData(), caption.toUtf8().constData(), r.owner) !=
                MB_RESULT_YES)
                return false;
        }
    } else if (!target.isFile()) {
        const QString message = shown + QStringLiteral("\nDatei nicht gefunden.\nBitte prüfen Sie den Dateinamen.");
        messageBox(MB_WARNING_OK, message.toUtf8().constData(), caption.toUtf8().constData(), r.owner);
        return false;
    }
    full = path;
    return true;
}

// Qt's file dialog with German labels and the rules of acceptName. After exec returns Accepted,
// chosen holds the full name.
class FileChooser : public QFileDialog {
public:
    FileChooser(const FileDialogRequest& r, QWidget* parent) : QFileDialog(parent), request(r) {
        setOption(QFileDialog::DontUseNativeDialog);
        setOption(QFileDialog::DontConfirmOverwrite);  // asked in German below
        setWindowTitle(QString::fromStdString(r.title));
        setDirectory(nativeDirectory(r));
        if (!r.proposedName.empty()) selectFile(decodedName(r.proposedName));
        setAcceptMode(r.saveMode ? AcceptSave : AcceptOpen);
        setFileMode(AnyFile);
        if (!r.pattern.empty()) setNameFilter(QString::fromStdString(r.pattern));
        if (!r.defaultExtension.empty()) setDefaultSuffix(QString::fromStdString(r.defaultExtension));
        // With several filters ("PNG (*.png);;SVG (*.svg)") a name typed
        // without an extension takes the chosen filter's.
        if (!r.defaultExtension.empty())
            connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) {
                // Takes the first extension of the filter: "SVG (*.svg)" gives "svg". A filter
                // such as "*.*" does not match and leaves the suffix as it was.
                static const QRegularExpression firstExtension(QStringLiteral("\\*\\.(\\w+)"));
                const QRegularExpressionMatch m = firstExtension.match(filter);
                if (m.hasMatch()) setDefaultSuffix(m.captured(1));
            });
        setLabelText(LookIn, QStringLiteral("Suchen in:"));
        setLabelText(FileName, QStringLiteral("Dateiname:"));
        setLabelText(FileType, QStringLiteral("Dateityp:"));
        setLabelText(Accept, r.saveMode ? QStringLiteral("Speichern") : QStringLiteral("Öffnen"));
        setLabelText(Reject, QStringLiteral("Abbrechen"));
    }

    // Replaces QFileDialog's own checks and ends the dialog through QDialog::accept, once
    // acceptName has taken the name. In every other case it returns with the dialog still open.
    void accept() override {
        const QStringList files = selectedFiles();
        if (files.isEmpty()) return;
        // A directory is entered, not chosen.
        if (QFileInfo(files.first()).isDir()) {
            setDirectory(files.first());
            return;
        }
        if (acceptName(request, files.first(), chosen)) QDialog::accept();
    }

    QString chosen;

private:
    FileDialogRequest request;
};

}  // namespace

int messageBox(MessageBoxStyle style, const char* text, const char* caption, Handle owner) {
    if (automation::active()) {
        const automation::MessageBoxKind kind = style == MB_WARNING_OK ? automation::BOX_WARNING
                                                : style == MB_YES_NO   ? automation::BOX_YES_NO
                                                                       : automation::BOX_YES_NO_CANCEL;
        return automation::detail::messageBoxAnswer(kind, text, caption);
    }
    return showMessageBox(style, QString::fromUtf8(text ? text : ""), QString::fromUtf8(caption ? caption : ""),
                          detail::widget(owner));
}

bool fileDialog(const FileDialogRequest& r, std::string& chosen) {
    if (automation::active()) {
        automation::detail::fileDialogStarted(
            {r.title, r.saveMode, r.initialDirectory, r.proposedName, r.pattern, r.defaultExtension});
        automation::detail::FileAnswer answer;
        // Each refused name uses up one answer. With "missing.vek" and then "plan.vek" queued for
        // opening, the first brings the not-found warning and the second is taken if that file
        // exists. When the queue runs out, the dialog counts as cancelled.
        while (automation::detail::nextFileAnswer(answer)) {
            if (answer.cancel) return false;
            QString full;
            if (acceptName(r, decodedName(answer.name), full)) {
                chosen = encodedName(full);
                return true;
            }
        }
        return false;
    }
    detail::ModalFocus focus(detail::widget(r.owner));
    FileChooser chooser(r, detail::widget(r.owner));
    // On cancel the caller's chosen keeps its old value.
    if (chooser.exec() != QDialog::Accepted) return false;
    chosen = encodedName(chooser.chosen);
    return true;
}

}  // namespace platform
