#include "app/Document.h"

#include "files/ConstructionFile.h"
#include "model/Document.h"
#include "tools/ProgramState.h"

String fileName("", 256);
void (*titleChanged)() = nullptr;
void (*showComment)() = nullptr;
bool (*beginNewConstruction)() = clearConstruction;

bool clearConstruction() {
    beginEmptyConstruction(doc());
    fileName.assign("");
    if (titleChanged) titleChanged();
    return true;
}
