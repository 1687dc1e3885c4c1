#pragma once
// Inside the back end only: what the window, cursor and menu parts share.
#include "ui/platform/Platform.h"

class QWidget;
class QMainWindow;

namespace platform::detail {

QMainWindow* topWindow(Handle window);  // null when the handle is no window of ours
QWidget* clientWidget(Handle window);
// The widget whose cursor setCursor changes: the client area the pointer was last over.
void setCursorTarget(QWidget* widget);

}  // namespace platform::detail
