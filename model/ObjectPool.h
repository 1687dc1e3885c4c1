#pragma once
#include <cstddef>

// Storage for construction objects. Objects made one after the other lie
// side by side, so the forward passes over the list (marking, recomputing,
// drawing) walk memory in order instead of chasing scattered heap blocks.
// Once every object is gone (a new construction, a file opened) the next
// ones are laid out from the start again, not along the free lists, which
// hold them in the reverse order.
namespace objectPool {
void* allocate(std::size_t size);
void release(void* block, std::size_t size);
}

// Storage for the entries of the name index: small blocks of one or two
// sizes. All of them often go at once (a new construction, a file loaded
// again); then the next ones are laid out from the start again, side by side
// in the order they are made, and not along a free list that the hash order
// has shuffled.
namespace entryPool {
void* allocate(std::size_t size);
void release(void* block, std::size_t size);
}
