#include "model/UndoHistory.h"

#include "model/NameCounter.h"
#include "model/Object.h"
#include "model/Pointprim.h"
#include "model/StateArchive.h"
#include "model/Track.h"

#include <cstring>
#include <string_view>

// One user action. Links replay the list's gains and losses in order
// (backwards and inverted for undo); the states hold, per noted object, its
// name and archive before and after, for the objects that really changed.
struct UndoStep {
    struct Link {
        Object* object;
        Object* prev;
        bool inserted;
    };
    std::vector<Link> links;
    std::vector<Object*> noted;
    std::vector<unsigned char> before, after;
    std::vector<std::int32_t> countersBefore, countersAfter;  // empty when unchanged
    std::string commentBefore, commentAfter;
    bool commentChanged = false;
    std::uint64_t stateBefore = 0, stateAfter = 0;
    std::size_t bytes = 0;

    bool empty() const {
        return links.empty() && noted.empty() && countersBefore.empty() && !commentChanged;
    }
};

namespace {

void appendRecord(std::vector<unsigned char>& out, Object* object) {
    const std::uint32_t n = std::uint32_t(object->name.length());
    const auto* p = reinterpret_cast<const unsigned char*>(&n);
    out.insert(out.end(), p, p + sizeof n);
    const auto* name = reinterpret_cast<const unsigned char*>(object->name.c_str());
    out.insert(out.end(), name, name + n);
    StateArchive archive(out);
    object->archive(archive);
}

// What an object kept alive by a step costs, roughly: the largest object
// class with its pool block, its name, and a locus record.
std::size_t footprint(Object* object) {
    std::size_t n = 160 + std::size_t(object->name.length());
    if (auto* point = dynamic_cast<Pointprim*>(object); point && point->track) n += sizeof(Track);
    return n;
}

std::size_t bytesOf(const UndoStep& s) {
    std::size_t n = sizeof s + s.links.capacity() * sizeof(UndoStep::Link) +
                    s.noted.capacity() * sizeof(Object*) + s.before.capacity() + s.after.capacity() +
                    (s.countersBefore.capacity() + s.countersAfter.capacity()) * sizeof(std::int32_t) +
                    s.commentBefore.capacity() + s.commentAfter.capacity();
    for (const UndoStep::Link& l : s.links) n += footprint(l.object);
    return n;
}

}  // namespace

UndoHistory::UndoHistory() { construction.recorder = this; }

UndoHistory& undoHistory() {
    // Never destroyed: the construction, a static of its own, still reports
    // to it while the program ends.
    static UndoHistory* history = new UndoHistory;
    return *history;
}

void UndoHistory::begin() {
    if (depth++ > 0) return;
    observeOutsideChange();
    if (!open) open = std::make_unique<UndoStep>();
    seen.clear();
    beforeEnds.clear();
    readCounters(countersAtBegin);
    commentAtBegin.assign(construction.comment.c_str());
    changedAtBegin = construction.changed;
}

void UndoHistory::note(Object* object) {
    if (depth == 0 || !object || !seen.insert(object).second) return;
    open->noted.push_back(object);
    appendRecord(open->before, object);
    beforeEnds.push_back(open->before.size());
}

void UndoHistory::noteDependants(Object* object) {
    if (depth == 0 || !object) return;
    construction.markDependants(object);
    for (Object* o = object->owner(); o; o = o->next)
        if (o->marked) note(o);
}

void UndoHistory::appended(Object* object) {
    if (depth == 0) {
        forget();
        return;
    }
    open->links.push_back({object, object->prev, true});
    seen.insert(object);  // a new object has no earlier state to note
}

bool UndoHistory::removed(Object* object, Object* prev) {
    if (depth == 0) {
        // A change no step knows of: the steps would no longer fit the list.
        forget();
        return false;
    }
    open->links.push_back({object, prev, false});
    return true;
}

void UndoHistory::commit() {
    if (depth == 0 || --depth > 0) return;
    UndoStep& s = *open;
    keepChangedStates(s);
    std::vector<std::int32_t> counters;
    readCounters(counters);
    if (counters != countersAtBegin) {
        s.countersBefore = countersAtBegin;
        s.countersAfter = std::move(counters);
    }
    if (commentAtBegin != construction.comment.c_str()) {
        s.commentChanged = true;
        s.commentBefore = commentAtBegin;
        s.commentAfter = construction.comment.c_str();
    }
    if (s.empty()) {
        // Nothing changed: a cancelled dialog must not leave the construction changed.
        s.before.clear();
        s.after.clear();
        construction.changed = changedAtBegin;
        return;
    }
    dropRedo();
    s.stateBefore = current;
    s.stateAfter = current = ++stateCount;
    s.bytes = bytesOf(s);
    heldBytes += s.bytes;
    steps.push_back(std::move(open));
    position = steps.size();
    trim();
    settleChanged();
    tell();
}

void UndoHistory::keepChangedStates(UndoStep& s) {
    scratch.clear();
    afterEnds.clear();
    for (Object* o : s.noted) {
        appendRecord(scratch, o);
        afterEnds.push_back(scratch.size());
    }
    std::vector<Object*> noted;
    std::vector<unsigned char> before, after;
    std::size_t b = 0, a = 0;
    for (std::size_t i = 0; i < s.noted.size(); ++i) {
        const std::size_t bn = beforeEnds[i] - b, an = afterEnds[i] - a;
        if (bn != an || std::memcmp(&s.before[b], &scratch[a], bn) != 0) {
            noted.push_back(s.noted[i]);
            before.insert(before.end(), s.before.begin() + std::ptrdiff_t(b), s.before.begin() + std::ptrdiff_t(beforeEnds[i]));
            after.insert(after.end(), scratch.begin() + std::ptrdiff_t(a), scratch.begin() + std::ptrdiff_t(afterEnds[i]));
        }
        b = beforeEnds[i];
        a = afterEnds[i];
    }
    s.noted = std::move(noted);
    s.before = std::move(before);
    s.after = std::move(after);
}

void UndoHistory::restoreStates(const UndoStep& s, bool after) {
    const unsigned char* p = after ? s.after.data() : s.before.data();
    for (Object* o : s.noted) {
        std::uint32_t n;
        std::memcpy(&n, p, sizeof n);
        p += sizeof n;
        const std::string_view name(reinterpret_cast<const char*>(p), n);
        p += n;
        if (name != o->name.c_str()) construction.rename(o, std::string(name).c_str());
        StateArchive archive(p);
        o->archive(archive);
        p = archive.position();
    }
}

void UndoHistory::readCounters(std::vector<std::int32_t>& values) const {
    values.clear();
    for (NameCounter* c = nameCounters(); c; c = c->next) values.push_back(c->value);
}

void UndoHistory::writeCounters(const std::vector<std::int32_t>& values) const {
    std::size_t i = 0;
    for (NameCounter* c = nameCounters(); c && i < values.size(); c = c->next) c->value = values[i++];
}

bool UndoHistory::undo() {
    if (depth > 0 || position == 0) return false;
    observeOutsideChange();
    const UndoStep& s = *steps[position - 1];
    for (auto l = s.links.rbegin(); l != s.links.rend(); ++l) {
        if (l->inserted) construction.detach(l->object);
        else construction.insertAfter(l->prev, l->object);
    }
    restoreStates(s, false);
    if (!s.countersBefore.empty()) writeCounters(s.countersBefore);
    if (s.commentChanged) construction.comment.assign(s.commentBefore.c_str());
    current = s.stateBefore;
    --position;
    settleChanged();
    tell();
    return true;
}

bool UndoHistory::redo() {
    if (depth > 0 || position == steps.size()) return false;
    observeOutsideChange();
    const UndoStep& s = *steps[position];
    // The noted objects are all in the list before the step's own changes.
    restoreStates(s, true);
    for (const UndoStep::Link& l : s.links) {
        if (l.inserted) construction.insertAfter(l.prev, l.object);
        else construction.detach(l.object);
    }
    if (!s.countersAfter.empty()) writeCounters(s.countersAfter);
    if (s.commentChanged) construction.comment.assign(s.commentAfter.c_str());
    current = s.stateAfter;
    ++position;
    settleChanged();
    tell();
    return true;
}

void UndoHistory::discard(UndoStep& s, bool applied) {
    // Applied, a step holds what it removed; undone, what it appended.
    for (const UndoStep::Link& l : s.links)
        if (l.inserted != applied) delete l.object;
    heldBytes -= s.bytes;
}

void UndoHistory::dropRedo() {
    while (steps.size() > position) {
        discard(*steps.back(), false);
        steps.pop_back();
    }
}

void UndoHistory::trim() {
    while (steps.size() > 1 && position > 0 && (heldBytes > BYTE_BUDGET || steps.size() > STEP_LIMIT)) {
        discard(*steps.front(), true);
        steps.pop_front();
        --position;
    }
}

void UndoHistory::forget() {
    dropRedo();
    while (!steps.empty()) {
        discard(*steps.back(), true);
        steps.pop_back();
    }
    position = 0;
    if (depth > 0) {
        // Whatever the open step kept is gone with the history it belonged to.
        discard(*open, true);
        *open = UndoStep{};
        seen.clear();
        beforeEnds.clear();
        readCounters(countersAtBegin);
        commentAtBegin.assign(construction.comment.c_str());
    }
    current = ++stateCount;
    if (!construction.changed) saved = current;
    changedOutside = false;
    tell();
}

void UndoHistory::markSaved() {
    saved = current;
    changedOutside = false;
}

void UndoHistory::observeOutsideChange() {
    // An unchanged construction is the one in its file, whoever said so last.
    if (!construction.changed) markSaved();
    else if (current == saved) changedOutside = true;
}

void UndoHistory::settleChanged() { construction.changed = current != saved || changedOutside; }

void UndoHistory::tell() {
    if (couldUndo == canUndo() && couldRedo == canRedo()) return;
    couldUndo = canUndo();
    couldRedo = canRedo();
    if (availabilityChanged) availabilityChanged();
}
