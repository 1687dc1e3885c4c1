#pragma once
#include "ui/String.h"

// Maps the names a macro text uses to the objects of the construction while
// the macro is replayed. A node owns the rest of its chain.
class TranslationList {
public:
    TranslationList(const char* realName, const char* localName);
    ~TranslationList();
    TranslationList(const TranslationList&) = delete;
    TranslationList& operator=(const TranslationList&) = delete;

    void append(TranslationList* node);           // at the end of the chain
    const char* translate(const char* localName) const;  // null without a node

    String realName;
    String localName;
    TranslationList* next = nullptr;
};

// The chain of the macro being replayed, or null: the reader then works in
// normal mode. Setting it routes every name lookup of the construction through it.
TranslationList* activeTranslation();
void setActiveTranslation(TranslationList* chain);
