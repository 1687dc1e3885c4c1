#include "app/Document.h"

#include "model/ModelSettings.h"
#include "model/NameCounter.h"
#include "model/ObjectList.h"

String fileName("", 256);
std::int16_t busy = 0;
void (*titleChanged)() = nullptr;
void (*showComment)() = nullptr;
bool (*beginNewConstruction)() = clearConstruction;

bool clearConstruction() {
    construction.clear();
    currentColor = 0;
    resetNameCounters();
    fileName.assign("");
    construction.comment.assign("");
    if (titleChanged) titleChanged();
    return true;
}
