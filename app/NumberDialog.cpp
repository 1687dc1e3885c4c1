/*
 * Asks for a number in a dialog until the answer can be read and the kind accepts it, or the user
 * cancels. Each round builds a fresh dialog from value, parses the typed text with either decimal
 * sign and warns before asking again.
 */
#include "app/NumberDialog.h"

#include "app/MainWindow.h"
#include "model/Document.h"
#include "model/Kind.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/Dialog.h"
#include "ui/Dialogitem.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"

#include <cstdio>
#include <string>

namespace {
constexpr int DIALOG_NUMBER = 2126;
constexpr int HELP_NUMBER = 2126;

// The whole text as a number, one comma taken as the decimal point.
bool readTyped(std::string text, double& value) {
    // The minus sign a keyboard or a copied text may give for the hyphen.
    for (std::size_t m; (m = text.find("\u2212")) != std::string::npos;) text.replace(m, 3, "-");
    while (!text.empty() && text.back() == ' ') text.pop_back();
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    const std::size_t comma = text.find(',');
    if (comma != std::string::npos) {
        // A second comma, or a comma beside a point, is refused rather than guessed at: 2,5
        // becomes 2.5, but 1.234,5 is no number here.
        if (text.find(',', comma + 1) != std::string::npos || text.find('.') != std::string::npos) return false;
        text[comma] = '.';
    }
    return !text.empty() && parseDouble(text.c_str(), value);
}

// %g keeps six significant digits, so 0.1234567 is offered as 0,123457, and confirming it unedited
// returns the rounded number.
std::string shown(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    std::string s = text;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}
}  // namespace

bool askKindNumber(const KindNumber& number, double& value) {
    for (;;) {
        Dialog dialog(doc().view->window, DIALOG_NUMBER, &help, HELP_NUMBER);
        TextItem question(101, &dialog, messageText(number.prompt));
        StringItem answer(102, &dialog, shown(value).c_str());
        dialog.focusItem = 102;
        dialog.run();
        if (dialog.result != 1) return false;
        double typed = 0;
        if (readTyped(answer.text.c_str(), typed) && number.accepts(typed)) {
            // Written only on success: a cancel leaves the caller's value untouched, and after a
            // refusal the next dialog offers the first guess again.
            value = typed;
            return true;
        }
        warning(messageText(number.refusal), messageText(1), doc().view->window);
    }
}
