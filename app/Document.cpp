/*
 * Holds the file name and the hooks through which file commands reach the window without depending
 * on it.
 */
#include "app/Document.h"

#include "files/ConstructionFile.h"

String fileName("", 256);
void (*titleChanged)() = nullptr;
void (*showComment)() = nullptr;
bool (*beginNewConstruction)() = clearConstruction;

bool clearConstruction() {
    beginEmptyConstruction();
    fileName.assign("");
    if (titleChanged) titleChanged();
    return true;
}
