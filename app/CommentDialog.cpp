#include "app/CommentDialog.h"

#include "app/MainWindow.h"
#include "model/View.h"
#include "model/ObjectList.h"
#include "model/UndoHistory.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"

namespace {
constexpr int commentDialog = 105;
constexpr int commentHelp = 5;
constexpr int commentLimit = 2048;
}  // namespace

void editComment() {
    Dialog dialog(currentView->window, commentDialog, &help, commentHelp);
    MultilineItem text(101, &dialog, construction.comment, commentLimit);
    dialog.focusItem = 1;
    dialog.run();
    if (dialog.result != 1 || text.text == construction.comment) return;
    UndoScope step;
    construction.comment.assign(text.text);
    construction.changed = 1;
}
