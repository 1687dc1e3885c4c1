#include "files/TranslationList.h"

#include "model/ModelSettings.h"

TranslationList::TranslationList(const char* real, const char* local) : realName(real), localName(local) {}

TranslationList::~TranslationList() {
    // Iteratively, so a long chain cannot exhaust the stack.
    TranslationList* n = next;
    while (n) {
        TranslationList* after = n->next;
        n->next = nullptr;
        delete n;
        n = after;
    }
}

void TranslationList::append(TranslationList* node) {
    TranslationList* t = this;
    while (t->next) t = t->next;
    t->next = node;
}

const char* TranslationList::translate(const char* local) const {
    for (const TranslationList* t = this; t; t = t->next)
        if (t->localName == local) return t->realName;
    return nullptr;
}

namespace {
TranslationList* active = nullptr;
const char* translateName(const char* name) { return active ? active->translate(name) : name; }
}  // namespace

TranslationList* activeTranslation() { return active; }

void setActiveTranslation(TranslationList* chain) {
    active = chain;
    nameTranslation = chain ? translateName : nullptr;
}
