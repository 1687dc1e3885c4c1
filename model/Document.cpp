#include "model/Document.h"

namespace {
Document*& current() {
    // Never destroyed: views and windows that are statics of their own still
    // look at it while the program ends.
    static Document* document = new Document;
    return document;
}
}  // namespace

Document::Document() = default;

Document::~Document() {
    // The history lets go of what its steps keep before the list deletes its own.
    undo.forget();
    objects.recorder = nullptr;
}

Document& doc() { return *current(); }

DocumentScope::DocumentScope() : before(current()) { current() = &fresh; }

DocumentScope::~DocumentScope() { current() = before; }
