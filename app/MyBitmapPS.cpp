#include "app/MyBitmapPS.h"

#include "app/Grid.h"
#include "model/Document.h"
#include "model/PictureHooks.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "tools/ToolFeedback.h"
#include "ui/Window.h"

MyBitmapPS* offscreenPicture = nullptr;

namespace {

PS* currentPicture() { return offscreenPicture; }

bool pictureCurrent() { return offscreenPicture && !offscreenPicture->dirty; }

// The picture goes to the window of the view it was drawn for.
void showPicture() {
    View* view = doc().view;
    if (!offscreenPicture || !view->window || !view->window->handle) return;
    WindowPS ps(*view->window);
    offscreenPicture->copyTo(ps, 0, 0);
    programState().feedback.draw(ps);
}

void renewPicture(View& view) {
    delete offscreenPicture;
    offscreenPicture = nullptr;
    if (!view.window) return;
    offscreenPicture = new MyBitmapPS(*view.window);
    offscreenPicture->clear();
    if (view.buffered) offscreenPicture->dirty = 1;
}

// Installed while the program starts, like the other registries, so that
// every construction this program draws lands in the one picture.
[[maybe_unused]] const bool installed = [] {
    pictureHooks = PictureHooks{currentPicture, drawGrid, showPicture, renewPicture, pictureCurrent};
    return true;
}();

}  // namespace
