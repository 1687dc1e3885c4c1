#pragma once
#include <cstddef>

// Storage for construction objects. Objects made one after the other lie
// side by side, so the forward passes over the list (marking, recomputing,
// drawing) walk memory in order instead of chasing scattered heap blocks.
namespace objectPool {
void* allocate(std::size_t size);
void release(void* block, std::size_t size);
}
