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
