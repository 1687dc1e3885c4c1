#pragma once
#include "model/Object.h"
#include "ui/String.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class PS;

// The construction: objects in creation order, which is also dependency
// order, so every dependency algorithm is one forward pass.
class ObjectList {
public:
    ObjectList();
    ~ObjectList();
    ObjectList(const ObjectList&) = delete;
    ObjectList& operator=(const ObjectList&) = delete;

    void append(Object* object);
    void remove(Object* object);
    void clear();
    Object* find(const char* name, int kindMask = 0, Object* stopAt = nullptr);
    bool nameTaken(const char* name, const Object* self);
    std::int16_t pickAt(double x, double y, Object*& chosen, int kindMask, bool askIfSeveral,
                        bool includeHighlighted);
    void clearMarks();
    void markDependants(Object* object);
    void deleteWithDependants(Object* object);
    void recomputeDependants(Object* object);
    void clearHighlights();
    void clearTracks();
    void drawAll(PS& ps);
    void drawInOrder(PS& ps);  // drawAll on the caller's thread alone
    void redraw();
    void step(int n);

    // Used by Object::setName: assigns the name and keeps the index right.
    void rename(Object* object, const char* name);
    int count() const { return objectCount; }
    // Room in the name index for this many objects at least, so that a large
    // file read in grows it once rather than step by step.
    void expectObjects(std::size_t n) { names.reserve(n); }

    // From this many objects on, an off-screen picture is drawn in bands on
    // the drawing threads; below it waking them costs more than it saves.
    int parallelFrom = 1000;

    Object* head = nullptr;
    Object* tail = nullptr;
    String comment;
    std::int16_t steps = 0;
    std::int16_t changed = 0;

private:
    // First bearer of each name; the others follow through Object::sameName
    // in list order. Keeps find and nameTaken independent of the list length.
    // The key views the first bearer's own name, so that a name is stored
    // once however many objects there are.
    Object* firstBearer(const char* name) const;
    void index(Object* object);
    void unindex(Object* object);
    // Keys are the bare name pointers (hash not kept): the smallest entry.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
        std::size_t operator()(const char* s) const noexcept { return (*this)(std::string_view(s)); }
    };
    struct NameEqual {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a == b; }
    };
    using NameIndex = std::unordered_map<const char*, Object*, NameHash, NameEqual>;
    void viewFirstBearer(NameIndex::iterator it);
    void joinBearers(NameIndex::iterator it, Object* object);
    NameIndex names;
    std::uint64_t nextSequence = 1;
    int objectCount = 0;
};

extern ObjectList construction;
