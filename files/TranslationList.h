#pragma once
#include "ui/String.h"

#include <memory>
#include <string_view>
#include <unordered_map>

// Maps the names a macro text uses to the objects of the construction while
// the macro is replayed. A node owns the rest of its chain.
//
// The head of a chain keeps an index of it (the first node of each local
// name, and the last node), so a replay costs the same per step however long
// the macro is. Append and translate through the head.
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

private:
    struct Index {
        TranslationList* last;
        std::unordered_map<std::string_view, const TranslationList*> first;
        void add(const TranslationList* node) { first.try_emplace(std::string_view(node->localName.c_str()), node); }
    };
    Index& index() const;
    mutable std::unique_ptr<Index> chainIndex;
};

// The chain of the macro being replayed, or null: the reader then works in
// normal mode. Setting it routes every name lookup of the construction through it.
TranslationList* activeTranslation();
void setActiveTranslation(TranslationList* chain);
