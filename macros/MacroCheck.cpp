#include "macros/MacroCheck.h"

#include "files/Input.h"
#include "files/TranslationList.h"
#include "macros/Macro.h"
#include "model/Circle.h"
#include "model/Document.h"
#include "model/Line.h"
#include "model/Point.h"

#include <memory>

namespace {

// An object of the kind the parameter takes; what it looks like does not
// matter, only what a step can build on it.
Object* standIn(Document& scratch, int kind) {
    if (kind & KIND_POINT) return new Point(scratch, 0, 0);
    auto* a = new Point(scratch, 0, 0);
    auto* b = new Point(scratch, 1, 0);
    if (kind & KIND_CIRCLE) return new Circle(scratch, a, b);
    return new Line(scratch, a, b);
}

}  // namespace

int firstUnbuildableStep(const Macro& macro, ReadFailureReport& why) {
    Document scratch;
    // The reader appends a node for every object it creates, so the chain
    // needs a head even when there are no parameters.
    auto chain = std::make_unique<TranslationList>("", "");
    for (const ParameterList* p = macro.parameters; p; p = p->next)
        chain->append(new TranslationList(standIn(scratch, p->kind)->name, p->name));
    setActiveTranslation(chain.get());
    int failed = -1, index = 0;
    for (const ConstructionStep* step = macro.steps; step; step = step->next, ++index) {
        if (!readLine(scratch, step->text)) {
            why = input().failure;
            failed = index;
            break;
        }
    }
    setActiveTranslation(nullptr);
    return failed;
}
