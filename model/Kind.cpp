/*
 * Keeps the list of registered kinds and finds one by its command.
 */
#include "model/Kind.h"



namespace {
std::vector<const Kind*>& registry() {
    // Built on first use, so kinds can register during static initialisation in whatever order.
    static std::vector<const Kind*> list;
    return list;
}
}  // namespace

const std::vector<const Kind*>& kinds() { return registry(); }

void registerKind(const Kind& kind) { registry().push_back(&kind); }

const Kind* kindOfCommand(int command) {
    for (const Kind* k : registry())
        if (k->command == command) return k;
    return nullptr;
}
