#pragma once
// Inside the back end only: what the window, cursor and menu parts share.
#include "ui/platform/Platform.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

class QMainWindow;

namespace platform::detail {

QMainWindow* topWindow(Handle window);  // null when the handle is no window of ours
QWidget* clientWidget(Handle window);
// The widget whose cursor setCursor changes: the client area the pointer was last over.
void setCursorTarget(QWidget* widget);

// A window manager frames a newly shown window a moment later; until then
// Qt knows no frame, takes a move as the client's position and reports the
// client's rectangle as the outer one. Waits (briefly, at most half a
// second) until the shown window is on the screen with its frame.
void waitUntilFramed(QWidget* window);

// An icon registered under this name (dialog icons, the program icon); null when none.
QImage namedIcon(const QString& name);

// Activates a window again and gives the keyboard focus to its client area
// or the control that last had it.
void giveFocusBack(QWidget* window);

// Held around a modal loop: afterwards the keyboard focus goes back to the
// window the dialog was opened over (or the one active before), so keys work
// again without a click. With no window manager nobody else does this, and
// the focus would fall to the root window.
class ModalFocus {
public:
    explicit ModalFocus(QWidget* owner);
    ~ModalFocus();
    ModalFocus(const ModalFocus&) = delete;
    ModalFocus& operator=(const ModalFocus&) = delete;

private:
    QPointer<QWidget> target;
};

}  // namespace platform::detail
