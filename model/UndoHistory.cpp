#include "model/UndoHistory.h"

#include "model/NameCounter.h"
#include "model/Object.h"
#include "model/Pointprim.h"
#include "model/StateArchive.h"
#include "model/Track.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string_view>

// One user action. Links replay the list's gains and losses in order
// (backwards and inverted for undo); the states hold, per noted object, its
// name and archive before and after, for the objects that really changed.
struct UndoStep {
    enum LinkKind : std::uint8_t { INSERTED, REMOVED, CLEARED };
    struct Link {
        Object* object;  // CLEARED: null, the objects are in all
        Object* prev;
        LinkKind kind;
        ListContents* all;
        NameIndex::Entry entry;  // while the object is out of the list
    };
    std::vector<Link> links;
    std::vector<std::unique_ptr<ListContents>> lists;  // of the CLEARED links
    std::vector<Object*> noted;
    std::vector<unsigned char> before, after;
    // Drags: the objects dragged, whose dependants are recomputed rather than
    // noted; what was noted at the press instead (by address, sorted), which
    // the recomputation leaves alone; and the dependants that end up invalid,
    // whose stale fields a recomputation would not bring back, with their
    // records after the step.
    std::vector<Object*> moved, kept, ending;
    std::vector<unsigned char> endingAfter;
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
// class with its pool block, its name and index entry, and a locus record.
std::size_t footprint(const Object* object) {
    std::size_t n = 224 + std::size_t(object->name.length());
    if (object->traced) n += sizeof(Track);
    return n;
}

std::size_t bytesOf(const UndoStep& s) {
    std::size_t n = sizeof s + s.links.capacity() * sizeof(UndoStep::Link) +
                    (s.noted.capacity() + s.moved.capacity() + s.kept.capacity() + s.ending.capacity()) *
                        sizeof(Object*) +
                    s.before.capacity() + s.after.capacity() + s.endingAfter.capacity() +
                    (s.countersBefore.capacity() + s.countersAfter.capacity()) * sizeof(std::int32_t) +
                    s.commentBefore.capacity() + s.commentAfter.capacity();
    for (const UndoStep::Link& l : s.links) {
        if (l.kind != UndoStep::CLEARED) n += footprint(l.object);
        else
            for (const Object* o = l.all->head; o; o = o->next) n += footprint(o);
    }
    return n;
}

}  // namespace

UndoHistory::UndoHistory(ObjectList& list, NameCounters& counters) : list(list), nameCounters(counters) {
    list.recorder = this;
}

UndoHistory::~UndoHistory() = default;


void UndoHistory::begin() {
    if (depth++ > 0) return;
    observeOutsideChange();
    if (!open) open = std::make_unique<UndoStep>();
    startFromHere();
    changedAtBegin = list.changed;
}

// The open step begins at the construction as it is now.
void UndoHistory::startFromHere() {
    firstNew = list.nextSequenceNumber();
    lastNoted = 0;
    notedOutOfOrder = false;
    beforeEnds.clear();
    readCounters(countersAtBegin);
    commentAtBegin.assign(list.comment.c_str());
}

void UndoHistory::note(Object* object) {
    // A new object has no earlier state to go back to.
    if (depth == 0 || !object || object->sequence >= firstNew) return;
    if (object->sequence <= lastNoted) notedOutOfOrder = true;
    lastNoted = object->sequence;
    open->noted.push_back(object);
    appendRecord(open->before, object);
    beforeEnds.push_back(open->before.size());
}

void UndoHistory::noteDependants(Object* object) {
    if (depth == 0 || !object) return;
    list.markDependants(object);
    std::size_t marked = 0;
    for (Object* o = object->owner(); o; o = o->next) marked += o->marked != 0;
    // Room for them all at once: a record is a name and a handful of numbers.
    open->before.reserve(open->before.size() + marked * 96);
    open->noted.reserve(open->noted.size() + marked);
    beforeEnds.reserve(beforeEnds.size() + marked);
    for (Object* o = object->owner(); o; o = o->next)
        if (o->marked) note(o);
}

void UndoHistory::noteMove(Object* object) {
    if (depth == 0 || !object) return;
    // An object the step made itself is taken away and put back whole.
    if (object->sequence >= firstNew) return;
    Object* root = object->owner();
    for (Object* o = list.head; o && o != root; o = o->next) o->marked = 0;
    root->marked = 1;
    auto keep = [&](Object* o) {
        note(o);
        open->kept.push_back(o);
    };
    keep(root);
    // An invalid object's fields are what its last valid recomputation left.
    for (Object* q = root->next; q; q = q->next) {
        q->marked = q->dependsOnMarked();
        if (q->marked && (q == object || q->keepsOwnState() || !q->valid)) keep(q);
    }
    if (std::find(open->moved.begin(), open->moved.end(), object) == open->moved.end())
        open->moved.push_back(object);
}

// At the end of a step with drags: the recomputed dependants left invalid.
void UndoHistory::noteEnding(UndoStep& s) {
    std::sort(s.kept.begin(), s.kept.end());
    s.kept.erase(std::unique(s.kept.begin(), s.kept.end()), s.kept.end());
    for (Object* moved : s.moved) {
        list.markDependants(moved);
        for (Object* q = moved->owner(); q; q = q->next)
            if (q->marked && !q->valid && !std::binary_search(s.kept.begin(), s.kept.end(), q) &&
                std::find(s.ending.begin(), s.ending.end(), q) == s.ending.end()) {
                s.ending.push_back(q);
                appendRecord(s.endingAfter, q);
            }
    }
}

// The dependants of the dragged objects from their parents, but for what was
// put back from its records.
void UndoHistory::recomputeMoved(const UndoStep& s, bool after) {
    if (s.moved.empty()) return;
    auto recomputed = [&s](const Object* o) { return !std::binary_search(s.kept.begin(), s.kept.end(), o); };
    for (Object* o : s.moved) list.recomputeDerived(o, recomputed);
    if (!after) return;
    const unsigned char* p = s.endingAfter.data();
    for (Object* o : s.ending) {
        std::uint32_t n;
        std::memcpy(&n, p, sizeof n);
        p += sizeof n + n;  // the name is the one it bears
        StateArchive archive(p);
        o->archive(archive);
        p = archive.position();
    }
}

void UndoHistory::appended(Object* object) {
    if (depth == 0) {
        forget();
        return;
    }
    open->links.push_back({object, object->prev, UndoStep::INSERTED, nullptr, {}});
}

bool UndoHistory::removed(Object* object, Object* prev, NameIndex::Entry& entry) {
    if (depth == 0) {
        // A change no step knows of: the steps would no longer fit the list.
        forget();
        return false;
    }
    open->links.push_back({object, prev, UndoStep::REMOVED, nullptr, std::move(entry)});
    return true;
}

bool UndoHistory::cleared(ListContents& all) {
    if (depth == 0) {
        forget();
        return false;
    }
    // The whole list and its name index move into the step in one piece.
    auto kept = std::make_unique<ListContents>();
    kept->head = all.head;
    kept->tail = all.tail;
    kept->count = all.count;
    kept->names.swap(all.names);
    all.head = all.tail = nullptr;
    all.count = 0;
    open->links.push_back({nullptr, nullptr, UndoStep::CLEARED, kept.get(), {}});
    open->lists.push_back(std::move(kept));
    return true;
}

void UndoHistory::commit() {
    if (depth == 0 || --depth > 0) return;
    if (stepEnded) stepEnded();  // it only asks to be called back later
    UndoStep& s = *open;
    keepChangedStates(s);
    if (!s.moved.empty()) noteEnding(s);
    std::vector<std::int32_t> counters;
    readCounters(counters);
    if (counters != countersAtBegin) {
        s.countersBefore = countersAtBegin;
        s.countersAfter = std::move(counters);
    }
    if (commentAtBegin != list.comment.c_str()) {
        s.commentChanged = true;
        s.commentBefore = commentAtBegin;
        s.commentAfter = list.comment.c_str();
    }
    if (s.empty()) {
        // Nothing changed: a cancelled dialog must not leave the construction changed.
        s.before.clear();
        s.after.clear();
        s.moved.clear();
        s.kept.clear();
        s.ending.clear();
        s.endingAfter.clear();
        list.changed = changedAtBegin;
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

void UndoHistory::markRepeatedNotes(const UndoStep& s) {
    repeated.assign(s.noted.size(), 0);
    if (!notedOutOfOrder) return;
    std::vector<std::size_t> order(s.noted.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return s.noted[a]->sequence < s.noted[b]->sequence; });
    // The first note of an object holds its state before the step.
    for (std::size_t k = 1; k < order.size(); ++k)
        if (s.noted[order[k]] == s.noted[order[k - 1]]) repeated[order[k]] = 1;
}

void UndoHistory::keepChangedStates(UndoStep& s) {
    markRepeatedNotes(s);
    scratch.clear();
    scratch.reserve(s.before.size() + s.before.size() / 8);
    afterEnds.clear();
    afterEnds.reserve(s.noted.size());
    for (Object* o : s.noted) {
        appendRecord(scratch, o);
        afterEnds.push_back(scratch.size());
    }
    // Compacted in place: only what really changed stays.
    std::size_t kept = 0, wb = 0, wa = 0, b = 0, a = 0;
    for (std::size_t i = 0; i < s.noted.size(); ++i) {
        const std::size_t bn = beforeEnds[i] - b, an = afterEnds[i] - a;
        if (!repeated[i] && (bn != an || std::memcmp(&s.before[b], &scratch[a], bn) != 0)) {
            s.noted[kept++] = s.noted[i];
            if (wb != b) std::memmove(&s.before[wb], &s.before[b], bn);
            if (wa != a) std::memmove(&scratch[wa], &scratch[a], an);
            wb += bn;
            wa += an;
        }
        b = beforeEnds[i];
        a = afterEnds[i];
    }
    s.noted.resize(kept);
    s.before.resize(wb);
    scratch.resize(wa);
    s.after.swap(scratch);
    // A step may live long: keep no room that most of its notes left unused.
    if (s.before.capacity() > 2 * s.before.size()) s.before.shrink_to_fit();
    if (s.after.capacity() > 2 * s.after.size()) s.after.shrink_to_fit();
    if (s.noted.capacity() > 2 * s.noted.size()) s.noted.shrink_to_fit();
}

void UndoHistory::restoreStates(const UndoStep& s, bool after) {
    const unsigned char* p = after ? s.after.data() : s.before.data();
    for (Object* o : s.noted) {
        std::uint32_t n;
        std::memcpy(&n, p, sizeof n);
        p += sizeof n;
        const std::string_view name(reinterpret_cast<const char*>(p), n);
        p += n;
        if (name != o->name.c_str()) list.rename(o, std::string(name).c_str());
        StateArchive archive(p);
        o->archive(archive);
        p = archive.position();
    }
}

void UndoHistory::readCounters(std::vector<std::int32_t>& values) const {
    values.clear();
    values.assign(nameCounters.values.begin(), nameCounters.values.end());
}

void UndoHistory::writeCounters(const std::vector<std::int32_t>& values) const {
    std::size_t i = 0;
    for (std::int32_t& v : nameCounters.values)
        if (i < values.size()) v = values[i++];
}

bool UndoHistory::undo() {
    if (depth > 0 || position == 0) return false;
    observeOutsideChange();
    UndoStep& s = *steps[position - 1];
    for (auto l = s.links.rbegin(); l != s.links.rend(); ++l) {
        switch (l->kind) {
        case UndoStep::INSERTED: l->entry = list.detach(l->object); break;
        case UndoStep::REMOVED: list.insertAfter(l->prev, l->object, std::move(l->entry)); break;
        case UndoStep::CLEARED: list.restoreAll(*l->all); break;
        }
    }
    restoreStates(s, false);
    recomputeMoved(s, false);
    if (!s.countersBefore.empty()) writeCounters(s.countersBefore);
    if (s.commentChanged) list.comment.assign(s.commentBefore.c_str());
    current = s.stateBefore;
    --position;
    settleChanged();
    tell();
    return true;
}

bool UndoHistory::redo() {
    if (depth > 0 || position == steps.size()) return false;
    observeOutsideChange();
    UndoStep& s = *steps[position];
    // The noted objects are all in the list before the step's own changes.
    restoreStates(s, true);
    for (UndoStep::Link& l : s.links) {
        switch (l.kind) {
        case UndoStep::INSERTED: list.insertAfter(l.prev, l.object, std::move(l.entry)); break;
        case UndoStep::REMOVED: l.entry = list.detach(l.object); break;
        case UndoStep::CLEARED: list.takeAll(*l.all); break;
        }
    }
    recomputeMoved(s, true);
    if (!s.countersAfter.empty()) writeCounters(s.countersAfter);
    if (s.commentChanged) list.comment.assign(s.commentAfter.c_str());
    current = s.stateAfter;
    ++position;
    settleChanged();
    tell();
    return true;
}

void UndoHistory::discard(UndoStep& s, bool applied) {
    // Applied, a step holds what it removed; undone, what it appended.
    for (const UndoStep::Link& l : s.links) {
        if (l.kind == UndoStep::INSERTED && !applied) delete l.object;
        if (l.kind == UndoStep::REMOVED && applied) delete l.object;
        if (l.kind == UndoStep::CLEARED && applied)
            for (Object* o = l.all->head; o;) {
                Object* n = o->next;
                delete o;
                o = n;
            }
    }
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
        startFromHere();
    }
    current = ++stateCount;
    if (!list.changed) saved = current;
    changedOutside = false;
    tell();
}

void UndoHistory::markSaved() {
    saved = current;
    changedOutside = false;
}

void UndoHistory::observeOutsideChange() {
    // An unchanged construction is the one in its file, whoever said so last.
    if (!list.changed) markSaved();
    else if (current == saved) changedOutside = true;
}

void UndoHistory::settleChanged() { list.changed = current != saved || changedOutside; }

void UndoHistory::tell() {
    if (couldUndo == canUndo() && couldRedo == canRedo()) return;
    couldUndo = canUndo();
    couldRedo = canRedo();
    if (availabilityChanged) availabilityChanged();
}
