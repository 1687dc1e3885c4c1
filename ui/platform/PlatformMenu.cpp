/*
 * Builds menu bars and popups from Qt widgets and hands them out as handles. The calls turn a
 * handle back into its bar or popup through menuWidget and work on that widget's list of actions,
 * in which items, separators and nested popups stand side by side. An item's command number lies
 * in its action's data, and choosing the item posts that number as MSG_COMMAND to the window
 * holding the bar.
 */
#include "ui/platform/PlatformMenu.h"

#include "ui/platform/PlatformWindow.h"
#include "ui/platform/WindowDetail.h"
#include "ui/platform/WindowRegistry.h"

#include <QAction>
#include <QByteArray>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace platform {
namespace {

// Null for a widget that is neither bar nor popup, which the callers treat like a menu without
// items.
QWidget* menuWidget(Handle menu) {
    QWidget* w = detail::widget(menu);
    return qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w) ? w : nullptr;
}

QList<QAction*> actionsOf(Handle menu) {
    QWidget* w = menuWidget(menu);
    return w ? w->actions() : QList<QAction*>();
}

QAction* actionAt(Handle menu, int position) {
    const QList<QAction*> list = actionsOf(menu);
    return position >= 0 && position < list.size() ? list[position] : nullptr;
}

// Searches depth first in menu order, so the first of two items with the same number wins.
// Separators are passed over because their unset data reads as 0 and would match command 0.
QAction* findCommand(const QList<QAction*>& actions, int command) {
    for (QAction* a : actions) {
        if (a->menu()) {
            if (QAction* found = findCommand(a->menu()->actions(), command)) return found;
        } else if (!a->isSeparator() && a->data().toInt() == command) {
            return a;
        }
    }
    return nullptr;
}

// The window whose bar holds this menu gets the command, after the menu has closed.
void postCommand(QMenu* menu, int command) {
    // addMenu makes a popup the child of the menu it is added to, so the climb passes through
    // nested popups up to the bar. A popup outside any bar posts nothing.
    QWidget* w = menu;
    while (w && !qobject_cast<QMenuBar*>(w)) w = w->parentWidget();
    if (w) postMessage(detail::handleOf(w->window()), MSG_COMMAND, WParam(command), 0);
}

}  // namespace

Handle createMenuBar() {
    auto* bar = new QMenuBar(nullptr);
    bar->setNativeMenuBar(false);  // the bar belongs in the window
    return detail::registerWidget(bar);
}

Handle appendPopup(Handle menu, const char* text) {
    QWidget* w = menuWidget(menu);
    if (!w) return 0;
    const QString title = QString::fromUtf8(text);
    QMenu* popup = nullptr;
    // The new popup belongs to the menu it is added to and is deleted with it.
    if (auto* bar = qobject_cast<QMenuBar*>(w)) popup = bar->addMenu(title);
    else popup = static_cast<QMenu*>(w)->addMenu(title);
    return detail::registerWidget(popup);
}

void appendMenuItem(Handle popup, int command, const char* text) {
    auto* menu = qobject_cast<QMenu*>(menuWidget(popup));
    if (!menu) return;
    // The text after "\t" is shown as the key hint; the keys themselves are
    // the accelerators' business, so the action gets no shortcut.
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setData(command);
    // With the menu as context, the connection ends when the popup is destroyed, and the captured
    // pointer is not used after that.
    QObject::connect(action, &QAction::triggered, menu, [menu, command] { postCommand(menu, command); });
}

void appendSeparator(Handle popup) {
    if (auto* menu = qobject_cast<QMenu*>(menuWidget(popup))) menu->addSeparator();
}

bool deleteMenuItem(Handle popup, int command) {
    auto* menu = qobject_cast<QMenu*>(menuWidget(popup));
    if (!menu) return false;
    // Looks only at this popup's own items, not into nested ones. The loop runs over a copy of the
    // list and stops at the first match, so deleting the action does not disturb it.
    for (QAction* a : menu->actions()) {
        if (!a->menu() && !a->isSeparator() && a->data().toInt() == command) {
            menu->removeAction(a);
            delete a;
            return true;
        }
    }
    return false;
}

Handle menuPopup(Handle menu, int position) {
    QAction* a = actionAt(menu, position);
    return a && a->menu() ? detail::handleOf(a->menu()) : 0;
}

void attachMenu(Handle window, Handle menu) {
    QMainWindow* w = detail::topWindow(window);
    auto* bar = qobject_cast<QMenuBar*>(menuWidget(menu));
    if (!w || !bar || w->menuWidget() == bar) return;
    // The window takes ownership of the bar and deletes the one it had. The change of parent hides
    // a widget, hence the show that follows.
    w->setMenuBar(bar);
    bar->show();
}

bool checkMenuItem(Handle menu, int command, bool on) {
    QAction* a = findCommand(actionsOf(menu), command);
    if (!a) return false;
    // Has to come first: setChecked has no effect on an action that is not checkable.
    a->setCheckable(true);
    a->setChecked(on);
    return true;
}

bool enableMenuItem(Handle menu, int command, bool on) {
    QAction* a = findCommand(actionsOf(menu), command);
    if (!a) return false;
    a->setEnabled(on);
    return true;
}

int menuItemState(Handle menu, int command) {
    QAction* a = findCommand(actionsOf(menu), command);
    if (!a) return MENU_MISSING;
    // An enabled, checked item gives 1 | 2 = 3; a disabled, unchecked one gives 0, which stays
    // distinct from MENU_MISSING at -1.
    return (a->isEnabled() ? MENU_ENABLED : 0) | (a->isChecked() ? MENU_CHECKED : 0);
}

int menuItemCount(Handle menu) { return int(actionsOf(menu).size()); }

MenuEntryKind menuItemKind(Handle menu, int position) {
    QAction* a = actionAt(menu, position);
    if (!a) return ENTRY_NONE;
    if (a->menu()) return ENTRY_POPUP;
    return a->isSeparator() ? ENTRY_SEPARATOR : ENTRY_ITEM;
}

int menuItemCommand(Handle menu, int position) {
    QAction* a = actionAt(menu, position);
    return a && !a->menu() && !a->isSeparator() ? a->data().toInt() : 0;
}

const char* menuItemText(Handle menu, int position) {
    static QByteArray text;
    QAction* a = actionAt(menu, position);
    text = a ? a->text().toUtf8() : QByteArray();
    return text.constData();
}

}  // namespace platform
