#pragma once
// First bearer of each name, found by the name: an open-addressing table
// (linear probing) of the bearers beside a row of their names' hashes, so that
// a look-up walks the hashes and reads a bearer's name only where they match.
// The table never shrinks, so an entry that left it (undo keeps it) comes
// back without growing it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

class Object;

class NameIndex {
public:
    // An object that left the index as the only bearer of its name; inserted
    // again it takes its place back (without allocating, see above).
    struct Entry {
        Object* object = nullptr;
        explicit operator bool() const { return object != nullptr; }
    };

    NameIndex() = default;
    NameIndex(NameIndex&& other) noexcept { swap(other); }
    NameIndex& operator=(NameIndex&& other) noexcept {
        swap(other);
        return *this;
    }

    // The place of the first bearer of name; null when none.
    Object** find(std::string_view name) const;
    // Puts object in under its name unless the name has a bearer already:
    // that bearer's place and false then.
    struct Placed {
        Object** position;
        bool inserted;
    };
    Placed insert(Object* object);
    Placed insert(Entry entry) { return insert(entry.object); }
    // Empties a place find or insert gave.
    Entry extract(Object** position);

    std::size_t size() const { return count; }
    void clear();  // no entries; keeps the room
    void swap(NameIndex& other) noexcept;

private:
    // 0 marks an empty slot; no name hashes to it.
    static std::uint32_t hashOf(std::string_view name);
    std::size_t probe(std::string_view name, std::uint32_t hash) const;
    void grow();

    std::unique_ptr<std::uint32_t[]> hashes;
    std::unique_ptr<Object*[]> objects;
    std::size_t mask = 0;  // capacity - 1; capacity a power of two
    std::size_t count = 0;
};
