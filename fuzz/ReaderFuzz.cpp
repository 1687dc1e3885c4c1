// Feeds arbitrary bytes to the line reader and to the construction loader.
// After every input the construction list must still be consistent.
#include "app/DialogTemplates.h"
#include "app/Document.h"
#include "app/MessageTable.h"
#include "files/ConstructionFile.h"
#include "files/Input.h"
#include "files/LineSource.h"
#include "files/TextDecoding.h"
#include "model/Document.h"
#include "model/Object.h"
#include "model/ObjectList.h"
#include "tools/ProgramState.h"
#include "ui/WindowObject.h"
#include "ui/platform/Platform.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <string>

namespace {

void checkList() {
    int n = 0;
    Object* prev = nullptr;
    for (Object* o = doc().objects.head; o; o = o->next) {
        if (o->prev != prev) std::abort();
        Object* room[PARENT_ROOM];
        for (Object* parent : o->parentList(room)) {
            // every parent stands before its child
            bool found = false;
            for (Object* q = doc().objects.head; q != o; q = q->next) found |= q == parent;
            if (!found) std::abort();
        }
        prev = o;
        ++n;
    }
    if (doc().objects.tail != prev || doc().objects.count() != n) std::abort();
}

// Each line's text, its pieces joined.
std::map<int, std::string> joinedLines(LineSource& source) {
    std::map<int, std::string> joined;
    int last = 0;
    for (const FileLine* l; (l = source.peek()); source.advance()) {
        if (l->number < last || !isValidUtf8(l->text)) std::abort();
        last = l->number;
        joined[l->number] += l->text;
    }
    return joined;
}

// A file read in tiny parts gives the lines read from memory, where cutting
// the parts cannot change the decoding.
void checkPartsReadAsWhole(const std::string& text) {
    std::FILE* f = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    if (!f) return;
    LineSource parts(f, CONSTRUCTION_LINE_CHARACTERS, 4 + text.size() % 7);
    std::map<int, std::string> fromFile = joinedLines(parts);
    std::fclose(f);
    LineSource whole(text);
    std::map<int, std::string> fromMemory = joinedLines(whole);
    if (isValidUtf8(text) && fromFile != fromMemory) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    platform::initApplication(*argc, *argv);
    setMessageTable(programMessages);
    setDialogTemplates(&programDialogs());
    windowObjectsStarted() = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    if (!text.empty()) checkPartsReadAsWhole(text);
    clearConstruction();
    // Line by line through the reader, as a macro replays its steps.
    std::vector<FileLine> lines;
    splitLines(text, lines);
    for (const FileLine& line : lines) readLine(doc(), line.text.c_str());
    checkList();
    // The whole text as a construction file.
    clearConstruction();
    readConstructionText(doc(), text);
    checkList();
    constructionText(doc());
    clearConstruction();
    return 0;
}
