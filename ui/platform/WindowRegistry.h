#pragma once
// Inside the back end only: the Qt objects behind the program's handles.
#include "ui/platform/Platform.h"

class QWidget;
class QImage;

namespace platform::detail {

// Registers a widget; a window also names the image its surfaces draw on.
Handle registerWidget(QWidget* widget, QImage* backing = nullptr);
void unregisterWidget(Handle handle);
QWidget* widget(Handle handle);
QImage* backingImage(Handle handle);  // null when the handle has no image
Handle handleOf(const QWidget* widget);

}  // namespace platform::detail
