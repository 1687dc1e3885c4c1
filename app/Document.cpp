/*
 * Holds the file name and hooks that the file commands share, and clears the construction together
 * with its file name.
 */
#include "app/Document.h"

#include "files/ConstructionFile.h"
#include "model/Document.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"

String fileName("", 256);
std::optional<SeenFile> fileSeen;
void (*titleChanged)() = nullptr;
void (*showComment)() = nullptr;
bool (*beginNewConstruction)() = clearConstruction;

bool hasUnsavedWork() {
    const ObjectList& list = doc().objects;
    return list.changed && (list.head || !list.comment.empty());
}

void forgetFileName() {
    fileName.assign("");
    fileSeen.reset();
}

bool clearConstruction() {
    beginEmptyConstruction(doc());
    // Before the hook below, which would otherwise show the old name.
    forgetFileName();
    if (titleChanged) titleChanged();
    return true;
}
