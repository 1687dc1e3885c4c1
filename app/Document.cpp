#include "app/Document.h"

#include "files/ConstructionFile.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"

String fileName("", 256);
void (*titleChanged)() = nullptr;
void (*showComment)() = nullptr;
bool (*beginNewConstruction)() = clearConstruction;

bool hasUnsavedWork() {
    const ObjectList& list = doc().objects;
    return list.changed && (list.head || !list.comment.empty());
}

bool clearConstruction() {
    beginEmptyConstruction(doc());
    fileName.assign("");
    if (titleChanged) titleChanged();
    return true;
}
