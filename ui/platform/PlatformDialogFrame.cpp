#include "ui/platform/PlatformDialogFrame.h"

#include "ui/platform/WindowRegistry.h"

#include <QDialog>

namespace platform {

void dialogRect(Handle dialog, int& x, int& y, int& width, int& height) {
    x = y = width = height = 0;
    auto* d = qobject_cast<QDialog*>(detail::widget(dialog));
    if (!d) return;
    const QRect r = d->frameGeometry();
    x = r.x();
    y = r.y();
    width = r.width();
    height = r.height();
}

}  // namespace platform
