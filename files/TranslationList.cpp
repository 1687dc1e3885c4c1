/*
 * Looks up local names in a chain of nodes through a hash index that is built on first use and
 * extended by each append. The active chain is one shared pointer that is not owned here; setting
 * it also installs or removes the hook for name lookups.
 */
#include "files/TranslationList.h"

#include "model/ModelSettings.h"

TranslationList::TranslationList(const char* real, const char* local) : realName(real), localName(local) {}

TranslationList::~TranslationList() {
    // Iteratively, so a long chain cannot exhaust the stack.
    TranslationList* n = next;
    while (n) {
        TranslationList* after = n->next;
        // With next cleared, the node's own destructor has nothing left to walk.
        n->next = nullptr;
        delete n;
        n = after;
    }
}

TranslationList::Index& TranslationList::index() const {
    if (!chainIndex) {
        chainIndex = std::make_unique<Index>();
        const TranslationList* t = this;
        for (; t; t = t->next) {
            // The keys are views of the nodes' localName, so that text must not change once it is
            // indexed.
            chainIndex->add(t);
            if (!t->next) break;
        }
        chainIndex->last = const_cast<TranslationList*>(t);
    }
    return *chainIndex;
}

void TranslationList::append(TranslationList* node) {
    Index& chain = index();
    chain.last->next = node;
    // The appended node may bring a chain of its own.
    for (TranslationList* t = node; t; t = t->next) {
        chain.add(t);
        chain.last = t;
    }
}

const char* TranslationList::translate(const char* local) const {
    const Index& chain = index();
    auto it = chain.first.find(std::string_view(local));
    return it == chain.first.end() ? nullptr : it->second->realName.c_str();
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
