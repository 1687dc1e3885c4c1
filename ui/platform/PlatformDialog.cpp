/*
 * Turns a dialog described as data into Qt widgets and lets callers drive it through handles and
 * control numbers. Building a dialog creates and registers its controls, then its procedure gets
 * MSG_INITDIALOG before anything shows; user actions afterwards reach it as MSG_COMMAND through
 * notify. Escape or the close box only sends a command, and the procedure ends the dialog through
 * endDialog. Access functions that would make Qt signal a change hold the dialog's quietly flag
 * meanwhile, while the user functions leave it alone so that their changes notify.
 */
#include "ui/platform/PlatformDialog.h"

#include "ui/platform/Automation.h"
#include "ui/platform/PixelArt.h"
#include "ui/platform/WindowDetail.h"
#include "ui/platform/WindowRegistry.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QTimer>

#include <map>
#include <vector>

namespace platform {
namespace {

// Filled by registerDialogIcon and read while a dialog is built. As a function-local static it is
// made on first use, so a registration during static initialisation finds it ready.
QHash<QString, QImage>& icons() {
    static QHash<QString, QImage> table;
    return table;
}

// Tells a mnemonic from an escaped ampersand, whose pair is skipped whole: "&Name" gives true, "A
// && B" gives false, and so does a lone '&' at the end.
bool hasMnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return true;
        ++i;
    }
    return false;
}

// Static texts mark mnemonics with '&' like buttons do; a label without a
// field to go to shows them plainly.
QString withoutMnemonics(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after an '&' is copied as it is, so "&Name" becomes "Name" and "A && B"
        // becomes "A & B". An '&' at the very end is dropped.
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        else if (text[i] == '&') continue;
        out += text[i];
    }
    return out;
}

// The program keeps CR LF line ends in multi-line texts.
QString fromProgramLines(const char* text) {
    return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
// Expects plain LF, as Qt's text widgets return it; text already holding CR LF would come out as
// CR CR LF.
std::string toProgramLines(const QString& text) {
    return QString(text).replace(QStringLiteral("\n"), QStringLiteral("\r\n")).toStdString();
}

// The window behind a dialog handle. It owns its controls as Qt children and records them twice:
// in a map by number for lookups and in a list of handles for unregistering. Once ended is set no
// command reaches the procedure, though the object may live on until it is deleted.
class TemplateDialog : public QDialog {
public:
    TemplateDialog(const DialogTemplate& t, QWidget* parent, DialogProc proc, bool modal)
        : QDialog(parent), toolWindow(t.toolWindow), procedure(proc), isModal(modal) {
        setWindowTitle(QString::fromUtf8(t.caption ? t.caption : ""));
        // Neither kind minimises or maximises on its own: a dialog is answered,
        // the palette goes with its owner.
        Qt::WindowFlags flags = (toolWindow ? Qt::Tool : Qt::Dialog) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (t.closeBox && !toolWindow) flags |= Qt::WindowCloseButtonHint;
        setWindowFlags(flags);
        setFixedSize(t.width, t.height);
        handle = detail::registerWidget(this);
        QButtonGroup* radios = nullptr;
        for (const ControlTemplate& c : t.controls) build(c, radios);
        // A label still waiting here has no control after it and so no buddy, and Qt would show
        // its '&' as a character.
        if (pendingLabel) pendingLabel->setText(withoutMnemonics(pendingLabel->text()));
        pendingLabel = nullptr;
        // A group box may follow the controls it surrounds in the template, and later siblings are
        // stacked on top; lowering it keeps it from covering them and taking their clicks.
        for (QGroupBox* box : findChildren<QGroupBox*>()) box->lower();
        if (toolWindow) {
            // Clicks still work; the keyboard stays with the owner.
            for (QWidget* w : findChildren<QWidget*>()) w->setFocusPolicy(Qt::NoFocus);
            setFocusPolicy(Qt::NoFocus);
        }
    }

    ~TemplateDialog() override {
        // The handle list is used rather than the map, which leaves out controls whose number was
        // already taken.
        for (Handle h : controlHandles) detail::unregisterWidget(h);
        detail::unregisterWidget(handle);
    }

    QWidget* control(int id) const {
        auto it = controls.find(id);
        return it == controls.end() ? nullptr : it->second;
    }

    // A control's notification reaches the dialog procedure as a command.
    void notify(int id, unsigned code) {
        if (ended) return;
        QWidget* w = control(id);
        // A number without a control is still sent, with handle 0: Enter and Escape use 1 and 2
        // even where the template has no such buttons.
        Handle ch = w ? detail::handleOf(w) : 0;
        procedure(handle, MSG_COMMAND, WParam(std::uint16_t(id)), makeLParam(int(ch & 0xFFFF), int(code)));
    }

    // The first call wins; a later one returns at once and its result is lost. A modal dialog
    // leaves exec through done and is deleted by runDialog. A modeless one drops the result and is
    // deleted from the event loop, because the call can come from one of its own buttons whose
    // click is still running.
    void finish(int result) {
        if (ended) return;
        ended = true;
        if (isModal) done(result);
        else {
            hide();
            deleteLater();
        }
    }

    // A focused push button takes Enter before the default button does. If the chosen button is
    // disabled, click() does nothing and no command goes out.
    void enter() {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->click();
            return;
        }
        if (defaultButton) defaultButton->click();
        else notify(1, NOTIFY_CLICKED);
    }

    bool quietly = false;  // set while the program itself changes a control
    Handle handle = 0;
    int firstControl = 0;  // the first in the template that takes the keyboard
    bool ended = false;
    const bool toolWindow;

protected:
    bool event(QEvent* e) override {
        // Every key, Tab and the arrows included, is the owner's: there it
        // meets the accelerators.
        const bool key = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
                         e->type() == QEvent::ShortcutOverride;
        if (toolWindow && key && parentWidget()) {
            // An override is only accepted, not passed on: accepting it makes Qt send the key as
            // an ordinary press, which then comes through here and is forwarded.
            if (e->type() != QEvent::ShortcutOverride) {
                auto* k = static_cast<QKeyEvent*>(e);
                QKeyEvent copy(k->type(), k->key(), k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(),
                               k->nativeModifiers(), k->text(), k->isAutoRepeat(), k->count());
                QCoreApplication::sendEvent(parentWidget()->window(), &copy);
            }
            e->accept();
            return true;
        }
        return QDialog::event(e);
    }
    // Sees the keys the focused control did not use, so Return in a multi-line field stays a line
    // break. Return and Escape are taken before QDialog can handle them, which leaves the outcome
    // to the procedure.
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            enter();
            return;
        case Qt::Key_Escape:
            notify(2, NOTIFY_CLICKED);
            return;
        case Qt::Key_F1:  // the dialog's own topic, as its help button shows it
            if (auto* help = qobject_cast<QAbstractButton*>(control(998)); help && help->isEnabled()) help->click();
            return;
        default:
            QDialog::keyPressEvent(e);
        }
    }
    void closeEvent(QCloseEvent* e) override {
        if (ended) {
            e->accept();
            return;
        }
        // The window stays until the procedure ends the dialog; one that ignores command 2 keeps
        // it open.
        e->ignore();
        notify(2, NOTIFY_CLICKED);
    }
    // QDialog's own ways to end become commands too, so finish stays the one place that calls
    // done.
    void reject() override { notify(2, NOTIFY_CLICKED); }
    void accept() override { notify(1, NOTIFY_CLICKED); }

private:
    void add(int id, QWidget* w, const ControlTemplate& c) {
        w->setGeometry(c.x, c.y, c.width, c.height);
        controlHandles.push_back(detail::registerWidget(w));
        controls.emplace(id, w);  // the first control of a number wins
        // Labels drop out because Qt gives them no focus policy by default. A tool window keeps 0,
        // since its constructor takes the keyboard from the controls afterwards.
        if (!firstControl && !toolWindow && w->focusPolicy() != Qt::NoFocus && !qobject_cast<QGroupBox*>(w))
            firstControl = id;
        // A label's mnemonic takes the keyboard to the control after it.
        if (pendingLabel && pendingLabel != w) {
            pendingLabel->setBuddy(w);
            pendingLabel = nullptr;
        }
    }

    QIcon iconOf(const ControlTemplate& c) const {
        return c.icon ? QIcon(iconPixmap(QString::fromUtf8(c.icon), c.width, c.height)) : QIcon();
    }

    // A radio button or check box drawn as a button: the whole cell is the
    // click target, and checked shows as pressed.
    QToolButton* pushLike(const ControlTemplate& c) {
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        button->setIcon(iconOf(c));
        button->setIconSize(QSize(c.width - 4, c.height - 4));
        button->setText(QString::fromUtf8(c.text ? c.text : ""));
        button->setToolButtonStyle(c.icon ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
        return button;
    }

    void build(const ControlTemplate& c, QButtonGroup*& radios) {
        const QString text = QString::fromUtf8(c.text ? c.text : "");
        const int id = c.id;
        switch (c.kind) {
        case CTRL_STATIC: {
            auto* label = new QLabel(hasMnemonic(text) ? text : withoutMnemonics(text), this);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(true);
            // A one-line label stands on the middle line of the field beside it.
            const Qt::Alignment vertical = c.height <= 24 ? Qt::AlignVCenter : Qt::AlignTop;
            label->setAlignment(((c.style & STYLE_CENTERED) ? Qt::AlignHCenter : Qt::AlignLeft) | vertical);
            add(id, label, c);
            // Set only after add, which may first have to make this label the buddy of an earlier
            // one still waiting.
            if (hasMnemonic(text)) pendingLabel = label;
            break;
        }
        case CTRL_EDIT: {
            auto* edit = new QLineEdit(text, this);
            // textEdited comes from the user's edits and not from setText, so quietly need not be
            // asked here.
            connect(edit, &QLineEdit::textEdited, this, [this, id] { notify(id, NOTIFY_CHANGE); });
            add(id, edit, c);
            break;
        }
        case CTRL_MULTILINE: {
            auto* edit = new QPlainTextEdit(text, this);
            edit->setTabChangesFocus(true);
            // textChanged fires for program changes too, hence the check of quietly. When
            // applyLimit cuts the text, its setPlainText brings a nested textChanged that stays
            // silent, and the outer call then sends a single notification.
            connect(edit, &QPlainTextEdit::textChanged, this, [this, id, edit] {
                applyLimit(edit);
                if (!quietly) notify(id, NOTIFY_CHANGE);
            });
            add(id, edit, c);
            break;
        }
        case CTRL_CHECKBOX: {
            QAbstractButton* box = (c.style & STYLE_PUSHLIKE) ? static_cast<QAbstractButton*>(pushLike(c))
                                                              : new QCheckBox(text, this);
            // clicked comes from the mouse, the keyboard or click(), not from setChecked, so the
            // program can tick the box without a command coming back.
            connect(box, &QAbstractButton::clicked, this, [this, id] { notify(id, NOTIFY_CLICKED); });
            add(id, box, c);
            break;
        }
        case CTRL_RADIO: {
            QAbstractButton* radio;
            if (c.style & STYLE_PUSHLIKE) {
                radio = pushLike(c);
            } else {
                radio = new QRadioButton(text, this);
                if (c.icon) {
                    radio->setIcon(iconOf(c));
                    radio->setIconSize(QSize(c.height - 4, c.height - 4));
                }
            }
            // Qt would otherwise make radio buttons with the same parent exclude each other, and
            // here they share the dialog. The button groups do it instead: with STYLE_GROUP on the
            // first and third of four buttons, the pairs 1-2 and 3-4 are independent.
            radio->setAutoExclusive(false);
            if (!radios || (c.style & STYLE_GROUP)) radios = new QButtonGroup(this);
            radios->addButton(radio);
            connect(radio, &QAbstractButton::clicked, this, [this, id] { notify(id, NOTIFY_CLICKED); });
            add(id, radio, c);
            break;
        }
        case CTRL_BUTTON:
        case CTRL_DEFAULT_BUTTON: {
            auto* button = new QPushButton(text, this);
            // Push buttons in a QDialog are auto-default unless told otherwise, and the default
            // mark would move with the focus. The choice of button for Enter is made in enter.
            button->setAutoDefault(false);
            if (c.icon) {
                button->setIcon(iconOf(c));
                button->setIconSize(QSize(c.width - 4, c.height - 4));
            }
            if (c.kind == CTRL_DEFAULT_BUTTON) {
                button->setDefault(true);
                defaultButton = button;
            }
            connect(button, &QPushButton::clicked, this, [this, id] { notify(id, NOTIFY_CLICKED); });
            add(id, button, c);
            break;
        }
        case CTRL_LISTBOX: {
            auto* list = new QListWidget(this);
            list->setSortingEnabled(c.style & STYLE_SORTED);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            // Filling, clearing or selecting by the program can fire this as well, hence the check
            // of quietly.
            connect(list, &QListWidget::currentRowChanged, this, [this, id] {
                if (!quietly) notify(id, NOTIFY_SELCHANGE);
            });
            connect(list, &QListWidget::itemDoubleClicked, this, [this, id] { notify(id, NOTIFY_DBLCLK); });
            add(id, list, c);
            break;
        }
        case CTRL_GROUPBOX:
            add(id, new QGroupBox(withoutMnemonics(text), this), c);
            break;
        case CTRL_ICON: {
            auto* label = new QLabel(this);
            label->setAlignment(Qt::AlignCenter);
            label->setPixmap(iconPixmap(text, c.width, c.height));
            label->setToolTip(text);
            add(id, label, c);
            break;
        }
        }
    }

    // Registered icons come first, so one registered as "warning" replaces the style's picture of
    // that name. An unknown name gives an empty pixmap.
    QPixmap iconPixmap(const QString& name, int w, int h) const {
        auto it = icons().constFind(name);
        if (it != icons().constEnd()) {
            // Shrunk to a smaller place, never blown up; at the screen's pixels.
            const int scale = detail::screenScale();
            if (it->width() <= w && it->height() <= h) return detail::pixelArtPixmap(*it, scale);
            // At scale 2, an icon of 64 by 32 for a place of 32 by 32 is fitted into 64 by 64
            // pixels, which gives 64 by 32; the pixel ratio of 2 then shows it as 32 by 16 units.
            QPixmap shrunk = QPixmap::fromImage(detail::enlargePixelArt(*it, scale).scaled(
                    w * scale, h * scale, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            shrunk.setDevicePixelRatio(scale);
            return shrunk;
        }
        QStyle::StandardPixmap standard = QStyle::SP_CustomBase;
        if (name == QLatin1String("warning")) standard = QStyle::SP_MessageBoxWarning;
        else if (name == QLatin1String("information")) standard = QStyle::SP_MessageBoxInformation;
        else if (name == QLatin1String("question")) standard = QStyle::SP_MessageBoxQuestion;
        if (standard == QStyle::SP_CustomBase) return QPixmap();
        return style()->standardIcon(standard).pixmap(qMin(w, h), qMin(w, h));
    }

public:
    // Cuts the text to the field's limit, counted in UTF-16 units with a line break as one. No
    // entry, 0 or a negative limit means no cut.
    void applyLimit(QPlainTextEdit* edit) {
        auto it = limits.find(edit);
        if (it == limits.end() || it->second <= 0) return;
        QString t = edit->toPlainText();
        if (t.size() <= it->second) return;
        // Put back to its old value at the end rather than cleared, since the caller may itself be
        // in a quiet stretch.
        const bool wasQuiet = quietly;
        quietly = true;
        QTextCursor cursor = edit->textCursor();
        const int position = cursor.position();
        edit->setPlainText(t.left(it->second));
        // setPlainText moves the cursor to the start, so it is restored. With a limit of 5, typing
        // X after the "ab" of "abcde" gives "abXcde", cut to "abXcd" with the cursor kept at 3; a
        // position of 6 would become 5.
        cursor = edit->textCursor();
        cursor.setPosition(qMin(position, it->second));
        edit->setTextCursor(cursor);
        quietly = wasQuiet;
    }

    std::map<const QPlainTextEdit*, int> limits;

private:
    DialogProc procedure;
    bool isModal;
    std::map<int, QWidget*> controls;
    std::vector<Handle> controlHandles;
    QPushButton* defaultButton = nullptr;
    QLabel* pendingLabel = nullptr;  // a label with a mnemonic, waiting for its field
};

// Null for a widget that is not a template dialog, so testing the result is the one check callers
// need.
TemplateDialog* dialogOf(Handle h) { return dynamic_cast<TemplateDialog*>(detail::widget(h)); }

// Null when the dialog or the number is unknown, and also when the control is of another class: a
// list call aimed at a button does nothing.
template <class W>
W* controlOf(Handle dialog, int id) {
    TemplateDialog* d = dialogOf(dialog);
    return d ? qobject_cast<W*>(d->control(id)) : nullptr;
}

// Changes made by the program give no notifications, as with the platform's own controls.
struct Quiet {
    explicit Quiet(TemplateDialog* d) : dialog(d), was(d ? d->quietly : false) {
        if (d) d->quietly = true;
    }
    ~Quiet() {
        if (dialog) dialog->quietly = was;
    }
    TemplateDialog* dialog;
    bool was;
};

// The procedure may already end the dialog while handling MSG_INITDIALOG. The pointer stays valid
// then, since finish does not delete at once, and both callers test ended before showing anything.
TemplateDialog* build(const DialogTemplate& t, Handle owner, DialogProc proc, bool modal) {
    auto* d = new TemplateDialog(t, detail::widget(owner), proc, modal);
    proc(d->handle, MSG_INITDIALOG, 0, 0);
    return d;
}

}  // namespace

int runDialog(const DialogTemplate& t, Handle owner, DialogProc proc) {
    detail::ModalFocus focus(detail::widget(owner));
    TemplateDialog* d = build(t, owner, proc, true);
    const Handle h = d->handle;
    // Holds what done stored if the dialog ended during MSG_INITDIALOG. Running exec then would
    // wait for an end that cannot come, because finish ignores further calls.
    int result = d->result();
    if (!d->ended) {
        // The timer fires once exec runs its event loop, so automation hears of a dialog that is
        // already running. With d as context, the call is dropped if the dialog goes first.
        if (automation::active())
            QTimer::singleShot(0, d, [h] { automation::detail::modalDialogStarted(h); });
        result = d->exec();
    }
    delete d;
    return result;
}

Handle createDialog(const DialogTemplate& t, Handle owner, DialogProc proc) {
    TemplateDialog* d = build(t, owner, proc, false);
    // finish has already hidden the dialog and queued its deletion, so there is no handle to give.
    if (d->ended) return 0;
    d->show();
    return d->handle;
}

void endDialog(Handle dialog, int result) {
    if (TemplateDialog* d = dialogOf(dialog)) d->finish(result);
}

void destroyDialog(Handle dialog) {
    if (TemplateDialog* d = dialogOf(dialog)) {
        // Set first so that signals during teardown send no command. Deletion is immediate, unlike
        // in endDialog, so no event handler of this dialog may still be running beneath the call.
        d->ended = true;
        delete d;
    }
}

// An ended modeless dialog exists until the event loop deletes it, hence the second test.
bool dialogOpen(Handle dialog) {
    TemplateDialog* d = dialogOf(dialog);
    return d && !d->ended;
}

void moveDialog(Handle dialog, int x, int y) {
    TemplateDialog* d = dialogOf(dialog);
    if (!d) return;
    detail::waitUntilFramed(d);  // else the move would place its client, not its frame
    d->move(x, y);
}

Handle dialogControl(Handle dialog, int control) {
    TemplateDialog* d = dialogOf(dialog);
    QWidget* w = d ? d->control(control) : nullptr;
    return w ? detail::handleOf(w) : 0;
}

void setControlText(Handle dialog, int control, const char* text) {
    TemplateDialog* d = dialogOf(dialog);
    QWidget* w = d ? d->control(control) : nullptr;
    if (!w) return;
    Quiet quiet(d);
    // Labels and group boxes lose their '&' marks, while button texts keep them for Qt to read as
    // mnemonics.
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(withoutMnemonics(QString::fromUtf8(text)));
    else if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(QString::fromUtf8(text));
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
        multi->setPlainText(fromProgramLines(text));
        d->applyLimit(multi);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) button->setText(QString::fromUtf8(text));
    else if (auto* box = qobject_cast<QGroupBox*>(w)) box->setTitle(withoutMnemonics(QString::fromUtf8(text)));
    else w->setWindowTitle(QString::fromUtf8(text));
}

std::string controlText(Handle dialog, int control) {
    TemplateDialog* d = dialogOf(dialog);
    QWidget* w = d ? d->control(control) : nullptr;
    if (!w) return {};
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
    if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) return toProgramLines(multi->toPlainText());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().toStdString();
    if (auto* box = qobject_cast<QGroupBox*>(w)) return box->title().toStdString();
    return {};
}

// Gives no notification, as setChecked on a button does not emit clicked. Checking a radio button
// unchecks the others through their group.
void setChecked(Handle dialog, int control, bool checked) {
    auto* button = controlOf<QAbstractButton>(dialog, control);
    if (!button || button->isChecked() == checked) return;
    // An exclusive group refuses to uncheck its checked button.
    QButtonGroup* group = button->group();
    const bool exclusive = group && group->exclusive();
    if (exclusive && !checked) group->setExclusive(false);
    button->setChecked(checked);
    if (exclusive && !checked) group->setExclusive(true);
}

bool isChecked(Handle dialog, int control) {
    auto* button = controlOf<QAbstractButton>(dialog, control);
    return button && button->isChecked();
}

void setControlReadOnly(Handle dialog, int control, bool readOnly) {
    TemplateDialog* d = dialogOf(dialog);
    QWidget* w = d ? d->control(control) : nullptr;
    // A match also proves that d is not null, since w comes from it; the palette code below relies
    // on that.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setReadOnly(readOnly);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) multi->setReadOnly(readOnly);
    else return;
    // A value that cannot be changed should not look like one that can: the
    // field takes the dialog's own background.
    QPalette palette = w->palette();
    palette.setBrush(QPalette::Base, readOnly ? d->palette().brush(QPalette::Window)
                                              : QApplication::palette(w).brush(QPalette::Base));
    w->setPalette(palette);
}

void setTextLimit(Handle dialog, int control, int limit) {
    if (auto* edit = controlOf<QLineEdit>(dialog, control)) {
        // 32767 is Qt's own default maximum, so a limit of 0 or less returns the field to its
        // initial state.
        edit->setMaxLength(limit > 0 ? limit : 32767);
    } else if (auto* multi = controlOf<QPlainTextEdit>(dialog, control)) {
        TemplateDialog* d = dialogOf(dialog);
        // Stored first because applyLimit looks it up; the call then also cuts text already in the
        // field.
        d->limits[multi] = limit;
        Quiet quiet(d);
        d->applyLimit(multi);
    }
}

void setControlFocus(Handle dialog, int control) {
    TemplateDialog* d = dialogOf(dialog);
    QWidget* w = d ? d->control(control) : nullptr;
    if (!w) return;
    w->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    // A comment is added to rather than replaced.
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) multi->moveCursor(QTextCursor::End);
}

int firstControl(Handle dialog) {
    TemplateDialog* d = dialogOf(dialog);
    return d ? d->firstControl : 0;
}

bool isTextField(Handle dialog, int control) {
    TemplateDialog* d = dialogOf(dialog);
    QWidget* w = d ? d->control(control) : nullptr;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return !edit->isReadOnly();
    if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) return !multi->isReadOnly();
    return false;
}

bool hasControlFocus(Handle dialog, int control) {
    TemplateDialog* d = dialogOf(dialog);
    QWidget* w = d ? d->control(control) : nullptr;
    // focusWidget gives the child that last took the focus inside the dialog, so this can hold
    // while another window is active.
    return w && d->focusWidget() == w;
}

void enableControl(Handle dialog, int control, bool enabled) {
    TemplateDialog* d = dialogOf(dialog);
    if (QWidget* w = d ? d->control(control) : nullptr) w->setEnabled(enabled);
}

void setControlTooltip(Handle dialog, int control, const char* text) {
    TemplateDialog* d = dialogOf(dialog);
    if (QWidget* w = d ? d->control(control) : nullptr) w->setToolTip(QString::fromUtf8(text ? text : ""));
}

std::string controlTooltip(Handle dialog, int control) {
    TemplateDialog* d = dialogOf(dialog);
    QWidget* w = d ? d->control(control) : nullptr;
    return w ? w->toolTip().toStdString() : std::string();
}

void listAddLine(Handle dialog, int control, const char* text) {
    if (auto* list = controlOf<QListWidget>(dialog, control)) {
        Quiet quiet(dialogOf(dialog));
        list->addItem(QString::fromUtf8(text));
    }
}

void listClear(Handle dialog, int control) {
    if (auto* list = controlOf<QListWidget>(dialog, control)) {
        Quiet quiet(dialogOf(dialog));
        list->clear();
    }
}

int listCount(Handle dialog, int control) {
    auto* list = controlOf<QListWidget>(dialog, control);
    return list ? list->count() : 0;
}

int listSelection(Handle dialog, int control) {
    auto* list = controlOf<QListWidget>(dialog, control);
    if (!list) return -1;
    const int row = list->currentRow();
    // A row can be current without being selected, and that reads as no selection.
    return row >= 0 && list->item(row)->isSelected() ? row : -1;
}

void listSelect(Handle dialog, int control, int index) {
    auto* list = controlOf<QListWidget>(dialog, control);
    if (!list) return;
    Quiet quiet(dialogOf(dialog));
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        // Clearing the selection leaves the current row in place, so it is reset too; picking the
        // same line later then counts as a change.
        list->setCurrentRow(-1);
    } else {
        list->setCurrentRow(index);
    }
}

std::string listLine(Handle dialog, int control, int index) {
    auto* list = controlOf<QListWidget>(dialog, control);
    if (!list || index < 0 || index >= list->count()) return {};
    return list->item(index)->text().toStdString();
}

QImage detail::namedIcon(const QString& name) { return icons().value(name); }

// Copies the pixels, so the array, which must hold width times height values, need not outlive the
// call. Registering a name again replaces the picture for dialogs built later; those already built
// keep theirs.
void registerDialogIcon(const char* name, const std::uint32_t* argb, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, argb[y * width + x]);
    icons().insert(QString::fromUtf8(name), image);
}

namespace user {

void click(Handle dialog, int control) {
    if (auto* button = controlOf<QAbstractButton>(dialog, control)) button->click();
}

void typeText(Handle dialog, int control, const char* text) {
    TemplateDialog* d = dialogOf(dialog);
    if (!d) return;
    if (auto* edit = controlOf<QLineEdit>(dialog, control)) {
        if (edit->isReadOnly()) return;
        edit->setText(QString::fromUtf8(text));
        // setText emits no textEdited, so the notification that typing would cause is sent by
        // hand.
        d->notify(control, NOTIFY_CHANGE);
    } else if (auto* multi = controlOf<QPlainTextEdit>(dialog, control)) {
        if (!multi->isReadOnly()) multi->setPlainText(fromProgramLines(text));  // notifies
    }
}

void selectLine(Handle dialog, int control, int index) {
    auto* list = controlOf<QListWidget>(dialog, control);
    // Moving to another row sends NOTIFY_SELCHANGE; the row already current sends nothing.
    if (list && index >= 0 && index < list->count()) list->setCurrentRow(index);
}

void doubleClickLine(Handle dialog, int control, int index) {
    auto* list = controlOf<QListWidget>(dialog, control);
    if (!list || index < 0 || index >= list->count()) return;
    // The row moves before the double click, as with a mouse, so a procedure that reads
    // listSelection on NOTIFY_DBLCLK finds this line.
    list->setCurrentRow(index);
    emit list->itemDoubleClicked(list->item(index));
}

void typeKeys(Handle dialog, const char* text) {
    TemplateDialog* d = dialogOf(dialog);
    QWidget* target = d ? d->focusWidget() : nullptr;
    if (!target) target = d;
    if (!target) return;
    for (QChar c : QString::fromUtf8(text)) {
        // The key code is 0 and the character travels as text, so letters are inserted but
        // keyPressEvent recognises no key such as Return.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
    }
}

void pressEnter(Handle dialog) {
    if (TemplateDialog* d = dialogOf(dialog)) d->enter();
}

void pressEscape(Handle dialog) {
    if (TemplateDialog* d = dialogOf(dialog)) d->notify(2, NOTIFY_CLICKED);
}

void closeWindow(Handle dialog) {
    if (TemplateDialog* d = dialogOf(dialog)) {
        // A visible dialog goes through closeEvent, which sends the same command 2; a hidden one
        // gets it directly.
        if (d->isVisible()) d->close();
        else d->notify(2, NOTIFY_CLICKED);
    }
}

}  // namespace user
}  // namespace platform
