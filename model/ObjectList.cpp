/*
 * Keeps the construction as a doubly linked list in creation order, with a name index beside it
 * that linking, unlinking and renaming must keep in step. While a file line is read, new objects
 * wait in held instead of the index, and look-ups search both. Dependency passes, picking and
 * drawing walk the same list from the head, relying on parents standing before their children.
 * Objects that leave are offered to the recorder, which may take ownership; otherwise the list
 * deletes them. Step mode limits drawing to the first steps places of the list.
 */
#include "model/ObjectList.h"

#include "model/Document.h"
#include "model/ModelSettings.h"
#include "model/PictureHooks.h"
#include "model/View.h"
#include "ui/DrawThreads.h"

#include <algorithm>
#include <cstring>


ObjectList::ObjectList(Document& owner) : document(owner), comment("", 2048) {}

ObjectList::~ObjectList() { clear(); }

void ObjectList::append(Object* object) {
    object->prev = tail;
    object->next = nullptr;
    if (tail) tail->next = object; else head = object;
    tail = object;
    // Numbers are not reused after a removal, so comparing two of them gives list order even for
    // objects that undo has linked back in.
    object->sequence = nextSequence++;
    ++objectCount;
    if (holding) {
        object->sameName = nullptr;
        held.push_back(object);
    } else {
        index(object);
    }
    changed = 1;
    if (recorder) recorder->appended(object);
}

void ObjectList::remove(Object* object) {
    Object* before = object->prev;
    NameIndex::Entry entry = detach(object);
    // With no recorder, or one that answers false, the object is destroyed here and the caller's
    // pointer is dead.
    if (!(recorder && recorder->removed(object, before, entry))) delete object;
    changed = 1;
}

NameIndex::Entry ObjectList::detach(Object* object) {
    if (object->prev) object->prev->next = object->next; else head = object->next;
    if (object->next) object->next->prev = object->prev; else tail = object->prev;
    --objectCount;
    // The name must still be the one the object was indexed under, since unindex looks it up by
    // that name.
    return unindex(object);
}

// The object keeps its old sequence number, so before must be its former neighbour; otherwise list
// order and sequence order part, and name look-ups with stopAt go wrong.
void ObjectList::insertAfter(Object* before, Object* object, NameIndex::Entry entry) {
    object->prev = before;
    object->next = before ? before->next : head;
    if (object->next) object->next->prev = object; else tail = object;
    if (before) before->next = object; else head = object;
    ++objectCount;
    index(object, std::move(entry));
}

void ObjectList::clear() {
    ListContents all;
    // The list is emptied before anything is deleted or handed over, so neither the recorder nor a
    // destructor meets a half-cleared list.
    takeAll(all);
    changed = 0;
    if (recorder && all.head && recorder->cleared(all)) return;
    for (Object* o = all.head; o;) {
        // Read before the delete, which takes the link with it.
        Object* n = o->next;
        delete o;
        o = n;
    }
}

void ObjectList::takeAll(ListContents& into) {
    // ListContents has no place for held objects. Without this step their names would be missing
    // after restoreAll, and held would go on pointing at objects that have left.
    indexHeldNames();
    into.head = head;
    into.tail = tail;
    into.count = objectCount;
    into.names.swap(names);
    names.clear();
    head = tail = nullptr;
    objectCount = 0;
}

// Overwrites head and tail without deleting anything, so the list must be empty. The index comes
// back whole, with no name inserted again.
void ObjectList::restoreAll(ListContents& from) {
    head = from.head;
    tail = from.tail;
    objectCount = from.count;
    names.swap(from.names);
    from.names.clear();
    from.head = from.tail = nullptr;
    from.count = 0;
}

void ObjectList::holdNames() { holding = true; }

void ObjectList::indexHeldNames() {
    // holding is left as it is, so during a read the objects of the next line are held in their
    // turn.
    for (Object* o : held) index(o);
    held.clear();
}

void ObjectList::releaseNames() {
    indexHeldNames();
    holding = false;
}

void ObjectList::dropHeldNames() {
    held.clear();
    holding = false;
}

bool ObjectList::isHeld(const Object* object) const {
    for (const Object* o : held)
        if (o == object) return true;
    return false;
}

Object* ObjectList::firstBearer(const char* name) const {
    Object** it = names.find(std::string_view(name));
    return it ? *it : nullptr;
}

// Another bearer of the same name comes first: it takes the old one's place.
void ObjectList::replaceFirstBearer(Object** it, Object* by) { *it = by; }

void ObjectList::index(Object* object, NameIndex::Entry entry) {
    object->sameName = nullptr;
    // The entry the object took along when it left comes back as it is.
    if (entry && entry.object == object) {
        auto placed = names.insert(entry);
        if (!placed.inserted) joinBearers(placed.position, object);
        return;
    }
    auto [it, fresh] = names.insert(object);
    if (!fresh) joinBearers(it, object);
}

void ObjectList::joinBearers(Object** it, Object* object) {
    // Keep the bearers in list order.
    Object* first = *it;
    // Bearers are chained by rising sequence: with 3, 7 and 12 present, 9 goes in behind 7, while
    // 2 takes over the index slot and points on to 3.
    if (object->sequence < first->sequence) {
        object->sameName = first;
        replaceFirstBearer(it, object);
        return;
    }
    Object** link = &first->sameName;
    while (*link && (*link)->sequence < object->sequence) link = &(*link)->sameName;
    object->sameName = *link;
    *link = object;
}

NameIndex::Entry ObjectList::unindex(Object* object) {
    NameIndex::Entry entry;
    for (auto h = held.begin(); h != held.end(); ++h)
        if (*h == object) {
            // A held object has not been indexed yet, so there is no entry to hand back.
            held.erase(h);
            return entry;
        }
    Object** it = names.find(std::string_view(object->name.c_str()));
    if (!it) return entry;
    Object* first = *it;
    if (first == object) {
        // The next bearer has the same name, so it can take over the slot in place. An entry is
        // returned only when the object was the sole bearer and the slot is emptied.
        if (object->sameName) replaceFirstBearer(it, object->sameName);
        else entry = names.extract(it);
    } else {
        Object** link = &first->sameName;
        while (*link && *link != object) link = &(*link)->sameName;
        if (*link) *link = object->sameName;
    }
    object->sameName = nullptr;
    return entry;
}

void ObjectList::rename(Object* object, const char* name) {
    // Sequence 0 means the object is not in the list yet (numbers start at 1), as when the
    // constructor names it. Like a held object it has no index entry to move.
    if (object->sequence == 0 || (!held.empty() && isHeld(object))) {
        object->name.assign(name);
        return;
    }
    Object** it = names.find(std::string_view(object->name.c_str()));
    if (!it || *it != object || object->sameName) {
        // Order matters: unindex finds the object by its old name, index files it under the new
        // one.
        unindex(object);
        object->name.assign(name);
        index(object);
        return;
    }
    // The only bearer of its old name: its entry moves to the new name as it is.
    const NameIndex::Entry entry = names.extract(it);
    // Must come between extract and insert, because insert files the object under the name it
    // bears at that moment.
    object->name.assign(name);
    auto placed = names.insert(entry);
    if (!placed.inserted) joinBearers(placed.position, object);
}

bool ObjectList::takeName(Object* object, const char* name) {
    // The first object held by the line being read comes after every indexed
    // one and before the other held ones: an indexed bearer of the name is
    // one before it, and the name goes into the index in the same step.
    char own[64];
    const int length = object->name.length();
    // The short way needs the object to be the first one held and its old name to fit into own, up
    // to 63 bytes. Otherwise, or when names are translated, a search and a rename do the same work
    // in two steps.
    if (nameTranslation || held.empty() || held.front() != object || length >= int(sizeof own)) {
        if (find(name, 0, object)) return false;
        rename(object, name);
        return true;
    }
    std::memcpy(own, object->name.c_str(), std::size_t(length) + 1);
    // Assigned before the outcome is known, since insert reads the name from the object; if an
    // earlier bearer turns up, the copy in own is put back.
    object->name.assign(name);
    object->sameName = nullptr;
    if (!names.insert(object).inserted) {
        object->name.assign(own);
        return false;
    }
    // Now indexed, so it must leave held, or indexHeldNames would index it a second time.
    held.erase(held.begin());
    return true;
}

Object* ObjectList::find(const char* name, int kindMask, Object* stopAt) {
    if (nameTranslation) {
        // A null translation ends the search as not found.
        name = nameTranslation(name);
        if (!name) return nullptr;
    }
    for (Object* o = firstBearer(name); o; o = o->sameName) {
        // Bearers come in rising sequence, so the first one at or past stopAt ends the search.
        // Held objects stand later still and need no look.
        if (stopAt && o->sequence >= stopAt->sequence) return nullptr;
        if (kindMask == 0 || (o->kind & kindMask)) return o;
    }
    for (Object* o : held) {
        if (!(o->name == name)) continue;
        if (stopAt && o->sequence >= stopAt->sequence) return nullptr;
        if (kindMask == 0 || (o->kind & kindMask)) return o;
    }
    return nullptr;
}

// Compares the name as given, without the translation find applies, and takes objects of whatever
// kind into account.
bool ObjectList::nameTaken(const char* name, const Object* self) {
    for (Object* o = firstBearer(name); o; o = o->sameName)
        if (o != self) return true;
    for (Object* o : held)
        if (o != self && o->name == name) return true;
    return false;
}

namespace {
// Within four pixels of the cursor, of the kind asked for, and to be seen.
bool pickable(Object* o, double x, double y, double threshold, int kindMask) {
    if (kindMask != 0 && !(o->kind & kindMask)) return false;
    if (!o->valid || o->isInvisible()) return false;
    // The distance comes last, after the cheaper tests of kind and visibility.
    return o->distance(x, y) < threshold;
}
// Converts four pixels into the units of x and y: a pixelSize of 0.01 gives 0.04.
double pickThreshold(const View& view) { return 4 * view.pixelSize; }
}  // namespace

// Must follow the same rules as pickAt, or the hover would announce something other than what the
// click takes.
std::int16_t ObjectList::peekAt(double x, double y, const Object* held, int kindMask,
                                Object*& found) const {
    const double threshold = pickThreshold(*document.view);
    found = nullptr;
    Object* point = nullptr;
    int count = 0, points = 0;
    for (Object* o = head; o; o = o->next) {
        if (!pickable(o, x, y, threshold, kindMask)) continue;
        if (o == held) {
            found = o;
            return 1;
        }
        ++count;
        found = o;
        // The post-increment counts each point but keeps the first one.
        if ((o->kind & KIND_POINT) && !points++) point = o;
    }
    if (points == 0) return std::int16_t(count);
    found = point;
    // Two lines and one point give 1 and the point; two points and a line give 3 and the first
    // point. With no point at all, found is the last candidate, the newest.
    return std::int16_t(points == 1 ? 1 : count);
}

Object* firstOffered(std::span<Object* const> candidates) {
    if (candidates.empty()) return nullptr;
    // std::find_if rather than the ranges form: the web build's library lacks it.
    const auto point = std::find_if(candidates.begin(), candidates.end(),
                                    [](const Object* o) { return (o->kind & KIND_POINT) != 0; });
    return point != candidates.end() ? *point : candidates.back();
}

std::span<Object* const> ObjectList::pickAt(double x, double y, const Object* held, int kindMask,
                                            bool includeHighlighted, bool pointWins) {
    const double threshold = pickThreshold(*document.view);
    // Invalidates the span of the previous call, which views this same vector.
    picked.clear();
    Object* point = nullptr;
    int points = 0;
    for (Object* o = head; o; o = o->next) {
        if (o->next) __builtin_prefetch(o->next);
        if (!pickable(o, x, y, threshold, kindMask) || (!includeHighlighted && o->highlighted)) continue;
        if (o == held) {
            // Discards the candidates gathered so far: the held object comes alone.
            picked.assign(1, o);
            return picked;
        }
        picked.push_back(o);
        if ((o->kind & KIND_POINT) && !points++) point = o;
    }
    // With two or more points the choice stays open and the full list is returned.
    if (pointWins && picked.size() > 1 && points == 1) picked.assign(1, point);
    return picked;
}

void ObjectList::clearMarks() {
    for (Object* o = head; o; o = o->next) o->marked = 0;
}

void ObjectList::markDependants(Object* object) {
    Object* root = object->owner();
    // Marks behind root are all set anew below; only those before it need clearing.
    for (Object* o = head; o && o != root; o = o->next) o->marked = 0;
    root->marked = 1;
    // One pass suffices because parents come first: a marked point marks the line through it, and
    // that line then marks a circle resting on it.
    for (Object* q = root->next; q; q = q->next) q->marked = q->dependsOnMarked();
}

void ObjectList::deleteWithDependants(Object* object) {
    markDependants(object->owner());
    for (Object* o = head; o;) {
        // Taken first, since remove may delete o. Marked objects leave front to back, so the
        // predecessor the recorder hears is one that stays, or null. Neighbours removed together
        // share it, and must be linked back in reverse order.
        Object* n = o->next;
        if (o->marked) remove(o);
        o = n;
    }
}

void ObjectList::recomputeDependants(Object* object) {
    // Accepts each marked object, the starting one included, and sets changed.
    recomputeDerived(object, [](const Object*) { return true; });
}

void ObjectList::clearHighlights() {
    // Traced objects keep their highlight.
    for (Object* o = head; o; o = o->next)
        if (!o->traced) o->highlighted = 0;
}

void ObjectList::clearTracks() {
    for (Object* o = head; o; o = o->next) o->clearTrack();
}

namespace {
// What drawBand needs, passed through a void pointer. It lives on drawAll's stack and is valid
// only until that block ends.
struct BandJob {
    ObjectList* list;
    BandPS* const* bands;
};
void drawBand(void* context, int k);
}  // namespace

// Every band draws the whole list in order, clipped to its rows, so the
// picture is the one a single pass would make.
void ObjectList::fitToView() {
    for (Object* o : followers) o->viewChanged();
}

void ObjectList::drawAll(PS& ps) {
    // Followers reshape themselves here, on the calling thread, before the bands begin reading the
    // objects.
    fitToView();
    auto* picture = dynamic_cast<BitmapPS*>(&ps);
    const int threads = drawThreads::count();
    // Another kind of PS, a single thread, a short list or a null answer from bands all lead to
    // the single pass below.
    if (picture && threads > 1 && objectCount >= parallelFrom) {
        if (BandPS* const* bands = picture->bands(threads)) {
            BandJob job{this, bands};
            drawThreads::run(drawBand, &job);
            picture->takeStateOfBand(threads - 1);
            return;
        }
    }
    drawInOrder(ps);
}

namespace {
void drawBand(void* context, int k) {
    auto* job = static_cast<BandJob*>(context);
    job->list->drawInOrder(*job->bands[k]);
}
}  // namespace

// Several threads may run this at once over the same objects, each with its own ps, so drawing an
// object must not change state that the bands share.
void ObjectList::drawInOrder(PS& ps) {
    ps.clear();
    ps.skipRepeats(skipRepeats);
    if (pictureHooks.background) pictureHooks.background(ps);
    int drawn = 0;
    for (Object* o = head; o; o = o->next) {
        // steps counts places in the list, so invisible objects use up a place too; 0 draws the
        // whole list.
        if (steps > 0 && drawn >= steps) break;
        // Drawing evicts the objects from the cache: fetch the next one while
        // this one draws.
        if (o->next) __builtin_prefetch(o->next);
        // The width index starts at 0, the stroke at one pixel.
        if (o->hasLineStyle()) ps.setStroke(o->lineWidth + 1, o->lineStyle);
        else ps.setStroke(1, PEN_SOLID);
        o->draw(ps);
        ++drawn;
    }
    // Leaves ps with the plain stroke, so the last object's style does not reach whatever is drawn
    // next.
    ps.setStroke(1, PEN_SOLID);
    ps.skipRepeats(false);
}

void ObjectList::redraw() {
    PS* picture = pictureHooks.picture ? pictureHooks.picture() : nullptr;
    if (!picture) return;
    drawAll(*picture);
    if (pictureHooks.show) pictureHooks.show();
}

void ObjectList::redrawAround(const Object* object) {
    PS* picture = pictureHooks.picture ? pictureHooks.picture() : nullptr;
    if (!picture) return;
    int x0, y0, x1, y1;
    // The order of the tests matters: the object is checked for null before it is asked, and the
    // corners hold values only once drawnWithin has answered true.
    if (!object || !pictureHooks.current || !pictureHooks.current() ||
        !object->drawnWithin(*picture, x0, y0, x1, y1)) {
        redraw();
        return;
    }
    // Cuts the box to the picture; x1 and y1 are exclusive. A box from -5 to 20 becomes 0 to 20,
    // and one wholly outside ends up empty and draws nothing.
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min<int>(x1, picture->width);
    y1 = std::min<int>(y1, picture->height);
    if (x0 < x1 && y0 < y1) {
        // Clipped drawing stores exactly the pixels the whole picture has there.
        picture->clipArea(x0, y0, x1 - x0, y1 - y0);
        // Called directly rather than through drawAll: followers are not told, and no bands are
        // used for this small area.
        drawInOrder(*picture);
        picture->unclip();
    }
    if (pictureHooks.show) pictureHooks.show();
}

namespace {
bool auxiliary(const Object* o) { return (o->kind & KIND_AUXILIARY) != 0; }
// One step forward from p, s being its place in the list: the next object to
// be seen, with the auxiliaries that come right after it. Null at the end,
// where s stays at the last object.
template <class Place>
Object* stepFrom(Object* p, Place& s) {
    // With a hidden object at place 2 and an auxiliary at 4 among five, a step from place 1 skips
    // to 3 and takes 4 along, leaving s at 4.
    do {
        p = p->next;
        if (p) ++s;
    } while (p && p->isInvisible());
    while (p && p->next && auxiliary(p->next)) {
        p = p->next;
        ++s;
    }
    return p;
}
}  // namespace

void ObjectList::step(int n) {
    // Zero steps means step mode is off, and stepping does not switch it on.
    if (steps == 0 || !head) {
        steps = 0;
        return;
    }
    Object* p = head;
    // Place 1 is the head, so p ends at the object in place steps; a place past the end leaves
    // step with nothing to do.
    for (int i = 1; p && i < steps; ++i) p = p->next;
    if (!p) return;
    auto invisible = [](Object* o) { return o->isInvisible(); };
    auto takeAuxiliaries = [&] {
        while (p && p->next && auxiliary(p->next)) {
            p = p->next;
            ++steps;
        }
    };
    if (n > 0) {
        for (int i = 0; i < n && p; ++i) p = stepFrom(p, steps);
    } else if (n < 0) {
        // Backs out of the auxiliaries at the current place first, so that the loop below starts
        // from the object they belong to.
        while (p && auxiliary(p)) {
            p = p->prev;
            --steps;
        }
        for (int i = 0; i < -n && p; ++i) {
            do {
                p = p->prev;
                --steps;
            } while (p && (invisible(p) || auxiliary(p)));
        }
        // Going back from 5 in the same five objects passes the auxiliary at 4, stops at 3 and
        // takes 4 in again: the place a forward step stops at.
        takeAuxiliaries();
        // Running off the head counts down to 0, which would switch step mode off; the first
        // object stays shown instead.
        if (steps == 0) steps = 1;
    }
}

void ObjectList::stepPlace(int& shown, int& total) const {
    shown = total = 0;
    if (steps == 0 || !head) return;
    // The places a forward step stops at; one that runs off the end shows nothing new.
    int s = 1;
    for (Object* p = head; p; p = stepFrom(p, s)) {
        ++total;
        // In that example the stops are 1, 4 and 5, so steps at 4 reports 2 of 3.
        if (s <= steps) shown = total;
    }
}
