/*
 * Lets the user edit the current document's comment in a dialog and stores an accepted change as
 * one undo step.
 */
#include "app/CommentDialog.h"

#include "app/MainWindow.h"
#include "model/Document.h"
#include "model/View.h"
#include "model/ObjectList.h"
#include "model/UndoHistory.h"
#include "tools/ProgramState.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"

namespace {
constexpr int commentDialog = 105;
constexpr int commentHelp = 5;
constexpr int commentLimit = 2048;
}  // namespace

void editComment() {
    Dialog dialog(doc().view->window, commentDialog, &help, commentHelp);
    MultilineItem text(101, &dialog, doc().objects.comment, commentLimit);
    dialog.run();
    // Leaving before the UndoScope keeps a cancelled or unchanged edit from opening a step or
    // marking the construction changed.
    if (dialog.result != 1 || text.text == doc().objects.comment) return;
    UndoScope step(doc().undo);
    doc().objects.comment.assign(text.text);
    doc().objects.changed = 1;
}
