#include "model/Document.h"

Document::Document() { ownView.document = this; }

Document::~Document() {
    // The history lets go of what its steps keep before the list deletes its own.
    undo.forget();
    objects.recorder = nullptr;
    if (view->document == this) view->document = nullptr;
}

void Document::show(View& through) {
    if (view != &through && view->document == this) view->document = nullptr;
    view = &through;
    through.document = this;
}
