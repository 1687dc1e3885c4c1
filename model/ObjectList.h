#pragma once
#include "model/Object.h"
#include "model/NameIndex.h"
#include "model/ObjectPool.h"
#include "ui/String.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Document;
class PS;

// The index holds the first bearer of each name; the others follow through
// Object::sameName in list order. Keeps find and nameTaken independent of
// the list length.
// A whole list's objects with their name index, taken out in one piece.
struct ListContents {
    Object* head = nullptr;
    Object* tail = nullptr;
    int count = 0;
    NameIndex names;
};

// Hears of every object the list gains or loses; the undo history listens.
class ListRecorder {
public:
    virtual void appended(Object* object) = 0;
    // True when the recorder keeps the object that left the list after prev;
    // otherwise the list deletes it. The recorder may take the object's entry
    // of the name index along, to give it back when it links the object again.
    virtual bool removed(Object* object, Object* prev, NameIndex::Entry& entry) = 0;
    // The same for all objects at once (clear); true when it took them from all.
    virtual bool cleared(ListContents& all) = 0;

protected:
    ~ListRecorder() = default;
};

// The construction: objects in creation order, which is also dependency
// order, so every dependency algorithm is one forward pass.
class ObjectList {
public:
    explicit ObjectList(Document& owner);
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    void append(Object* object);
    void remove(Object* object);
    void clear();
    Object* find(const char* name, int kindMask = 0, Object* stopAt = nullptr);
    bool nameTaken(const char* name, const Object* self);
    // The objects within pick distance of (x, y), of the kinds in the mask
    // and to be seen, in list order; the object the caller holds, when it is
    // among them, comes alone, and so does the one point among other
    // candidates (a vertex wins over its sides). The answer lives until the
    // next pickAt. pointWins false: every candidate (a tool that takes an
    // angle, picked at its vertex).
    std::span<Object* const> pickAt(double x, double y, const Object* held, int kindMask,
                                    bool includeHighlighted, bool pointWins = true);
    // What a pick (highlighted objects included) would take: the number of
    // candidates as pickAt gives them and the one a click takes (the held
    // object, the lone one) or, where it asks, firstOffered among them.
    // Changes nothing and allocates nothing: the pointer's hover runs it.
    std::int16_t peekAt(double x, double y, const Object* held, int kindMask, Object*& found) const;
    void clearMarks();
    void markDependants(Object* object);
    void deleteWithDependants(Object* object);
    void recomputeDependants(Object* object);
    // The same for the objects that recomputed says yes to (an undo step
    // puts the others back as they were).
    template <class Which>
    void recomputeDerived(Object* object, const Which& recomputed);
    void clearHighlights();
    void clearTracks();
    void drawAll(PS& ps);
    // Objects told viewChanged before every picture, until unfollow.
    void follow(Object* object) { followers.push_back(object); }
    void unfollow(Object* object) { std::erase(followers, object); }
    void fitToView();  // tells them now
    void drawInOrder(PS& ps);  // drawAll on the caller's thread alone
    void redraw();
    // The same after a change to the object's colour alone (a highlight):
    // when the picture is current and the object knows where it draws, only
    // those pixels are drawn anew.
    void redrawAround(const Object* object);
    void step(int n);
    // Where step mode stands, counted in the steps forward from the first
    // object: the step shown and how many there are (0 of 0 outside it).
    void stepPlace(int& shown, int& total) const;

    // Used by Object::setName: assigns the name and keeps the index right.
    void rename(Object* object, const char* name);
    // Renames unless an object before it in the list bears the name already
    // (false: it keeps its own): find(name, 0, object), then rename.
    bool takeName(Object* object, const char* name);
    int count() const { return objectCount; }

    // From this many objects on, an off-screen picture is drawn in bands on
    // the drawing threads; below it waking them costs more than it saves.
    int parallelFrom = 1000;
    // Objects that come to lie on one another (iterated constructions
    // converge) are drawn once; off only to compare pictures.
    bool skipRepeats = true;

    // While a file is read, the objects of the line being read stay out of the
    // name index until the line is done: each is named up to three times on
    // the way (base class, class, file), and only the last name counts. Every
    // lookup sees them all the same, so names and counters come out as ever.
    void holdNames();
    void indexHeldNames();  // the line is done
    void releaseNames();    // indexes what is held and holds no more
    // A read given up (memory ran out): holds no more and indexes nothing,
    // since the list is cleared next and indexing may need memory itself.
    void dropHeldNames();

    // The creation number the next appended object gets.
    std::uint64_t nextSequenceNumber() const { return nextSequence; }
    // Unlinks without deleting, and links an unlinked object back behind prev
    // (null: at the head). For undo: neither is a change of its own. The
    // object's entry of the name index, when it was the only bearer, moves
    // out and back in without being made anew.
    NameIndex::Entry detach(Object* object);
    void insertAfter(Object* prev, Object* object, NameIndex::Entry entry = {});
    // Moves the whole list out (leaving it empty) and back into an empty list.
    void takeAll(ListContents& into);
    void restoreAll(ListContents& from);

    ListRecorder* recorder = nullptr;
    Document& document;  // the list's own, whose view it is drawn and picked with

    Object* head = nullptr;
    Object* tail = nullptr;
    String comment;
    std::int16_t steps = 0;
    std::int16_t changed = 0;

private:
    Object* firstBearer(const char* name) const;
    bool isHeld(const Object* object) const;
    void index(Object* object, NameIndex::Entry entry = {});
    NameIndex::Entry unindex(Object* object);
    void joinBearers(Object** it, Object* object);
    void replaceFirstBearer(Object** it, Object* by);
    NameIndex names;
    bool holding = false;
    std::vector<Object*> held;  // in list order, after every indexed object
    std::vector<Object*> followers;
    std::vector<Object*> picked;  // pickAt's answer, its room kept from click to click
    std::uint64_t nextSequence = 1;
    int objectCount = 0;
};

// The candidate the choice among several offers first: the first point, or
// the newest where there is none.
Object* firstOffered(std::span<Object* const> candidates);

// markDependants and the recomputation in one pass: an object's mark and
// its parents' new geometry are both settled once the pass reaches it.
template <class Which>
void ObjectList::recomputeDerived(Object* object, const Which& recomputed) {
    Object* root = object->owner();
    bool reached = false;
    for (Object* o = head; o && o != root; o = o->next) {
        if (o == object) reached = true;  // only if an owner ever stood behind its object
        o->marked = 0;
    }
    root->marked = 1;
    for (Object* q = root; q; q = q->next) {
        if (q == object) reached = true;
        if (q != root) q->marked = q->dependsOnMarked();
        if (reached && q->marked && recomputed(q)) q->recompute();
    }
    changed = 1;
}
