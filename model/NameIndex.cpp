#include "model/NameIndex.h"

#include "model/Object.h"

#include <algorithm>
#include <utility>

namespace {
std::string_view nameOf(const Object* o) { return {o->name.c_str(), std::size_t(o->name.length())}; }
}  // namespace

std::uint32_t NameIndex::hashOf(std::string_view name) {
    // Wide on every target: where size_t has 32 bits the upper half is 0.
    const std::uint64_t h = std::hash<std::string_view>()(name);
    const auto folded = std::uint32_t(h ^ (h >> 32));
    return folded ? folded : 1;
}

// The slot of name, or the empty one where it would go.
std::size_t NameIndex::probe(std::string_view name, std::uint32_t hash) const {
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const std::uint32_t h = hashes[i];
        if (h == 0 || (h == hash && nameOf(objects[i]) == name)) return i;
    }
}

Object** NameIndex::find(std::string_view name) const {
    if (count == 0) return nullptr;
    const std::size_t i = probe(name, hashOf(name));
    return hashes[i] ? &objects[i] : nullptr;
}

NameIndex::Placed NameIndex::insert(Object* object) {
    const std::string_view name = nameOf(object);
    const std::uint32_t hash = hashOf(name);
    // At most three quarters full: probes stay short even for absent names.
    if ((count + 1) * 4 > (mask + 1) * 3) grow();
    const std::size_t i = probe(name, hash);
    if (hashes[i]) return {&objects[i], false};
    hashes[i] = hash;
    objects[i] = object;
    ++count;
    return {&objects[i], true};
}

NameIndex::Entry NameIndex::extract(Object** position) {
    std::size_t hole = std::size_t(position - objects.get());
    const Entry entry{objects[hole]};
    // Backward shift: later members of the run that may stand in the gap move
    // into it, so that no probe ever stops short of its name.
    for (std::size_t i = (hole + 1) & mask; hashes[i]; i = (i + 1) & mask) {
        const std::size_t home = hashes[i] & mask;
        // Movable when its home does not lie cyclically in (hole, i].
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            hashes[hole] = hashes[i];
            objects[hole] = objects[i];
            hole = i;
        }
    }
    hashes[hole] = 0;
    objects[hole] = nullptr;
    --count;
    return entry;
}

void NameIndex::grow() {
    const std::size_t oldCapacity = hashes ? mask + 1 : 0;
    const std::size_t capacity = oldCapacity ? 2 * oldCapacity : 64;
    auto oldHashes = std::exchange(hashes, std::make_unique<std::uint32_t[]>(capacity));
    auto oldObjects = std::exchange(objects, std::make_unique<Object*[]>(capacity));
    mask = capacity - 1;
    for (std::size_t k = 0; k < oldCapacity; ++k) {
        if (!oldHashes[k]) continue;
        std::size_t i = oldHashes[k] & mask;
        while (hashes[i]) i = (i + 1) & mask;
        hashes[i] = oldHashes[k];
        objects[i] = oldObjects[k];
    }
}

void NameIndex::clear() {
    if (count == 0) return;
    std::fill_n(hashes.get(), mask + 1, 0u);
    std::fill_n(objects.get(), mask + 1, nullptr);
    count = 0;
}

void NameIndex::swap(NameIndex& other) noexcept {
    std::swap(hashes, other.hashes);
    std::swap(objects, other.objects);
    std::swap(mask, other.mask);
    std::swap(count, other.count);
}
