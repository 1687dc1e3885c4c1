#include "app/TextDialog.h"

#include "app/MainWindow.h"
#include "model/Document.h"
#include "model/Text.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"

namespace {
constexpr int DIALOG_TEXT = 2158;
constexpr int HELP_TEXT = 2158;
}  // namespace

bool askTextObject(std::string& text) {
    Dialog dialog(doc().view->window, DIALOG_TEXT, &help, HELP_TEXT);
    MultilineItem typed(101, &dialog, text.c_str(), MAX_TEXT_CHARACTERS);
    dialog.focusItem = 101;
    dialog.run();
    if (dialog.result != 1) return false;
    text = typed.text.c_str();
    // The control may give Windows line ends; the text keeps line feeds only.
    std::erase(text, '\r');
    return true;
}
