#include "model/ObjectPool.h"

#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VEK_PLAIN_HEAP 1
#endif

namespace objectPool {
#ifdef VEK_PLAIN_HEAP
// Under the address sanitizer every object keeps its own block, so that
// misuse of a deleted object is still caught.
void* allocate(std::size_t size) { return ::operator new(size); }
void release(void* block, std::size_t) { ::operator delete(block); }
#else
namespace {
// Objects hold pointers and doubles at most: eight bytes align them, and a
// finer grain wastes less of each block than sixteen would.
constexpr std::size_t GRAIN = 8;
constexpr std::size_t CLASSES = 64;  // blocks up to 512 bytes
constexpr std::size_t CHUNK = 256 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    FreeBlock* freeLists[CLASSES] = {};
    char* cursor = nullptr;
    char* end = nullptr;
    std::vector<char*> chunks;
    ~Pool() {
        for (char* c : chunks) ::operator delete(c);
    }
};

Pool& pool() {
    // Never destroyed: objects of static lifetime may be released after it.
    static Pool* p = new Pool;
    return *p;
}
}  // namespace

void* allocate(std::size_t size) {
    std::size_t cls = (size + GRAIN - 1) / GRAIN;
    if (cls >= CLASSES) return ::operator new(size);
    Pool& p = pool();
    if (FreeBlock* b = p.freeLists[cls]) {
        p.freeLists[cls] = b->next;
        return b;
    }
    std::size_t bytes = cls * GRAIN;
    if (p.cursor == nullptr || std::size_t(p.end - p.cursor) < bytes) {
        p.cursor = static_cast<char*>(::operator new(CHUNK));
        p.end = p.cursor + CHUNK;
        p.chunks.push_back(p.cursor);
    }
    void* block = p.cursor;
    p.cursor += bytes;
    return block;
}

void release(void* block, std::size_t size) {
    std::size_t cls = (size + GRAIN - 1) / GRAIN;
    if (cls >= CLASSES) {
        ::operator delete(block);
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = pool().freeLists[cls];
    pool().freeLists[cls] = b;
}
#endif
}  // namespace objectPool

namespace entryPool {
#ifdef VEK_PLAIN_HEAP
void* allocate(std::size_t size) { return ::operator new(size); }
void release(void* block, std::size_t) { ::operator delete(block); }
#else
namespace {
constexpr std::size_t GRAIN = 8;
constexpr std::size_t CLASSES = 5;  // blocks up to 32 bytes
constexpr std::size_t CHUNK = 256 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    FreeBlock* freeLists[CLASSES] = {};
    std::vector<char*> chunks;
    std::size_t chunk = 0;  // the one the cursor is in
    char* cursor = nullptr;
    char* end = nullptr;
    std::size_t live = 0;   // blocks handed out and not released
};

Pool& pool() {
    static Pool* p = new Pool;  // never destroyed, like the object pool
    return *p;
}
}  // namespace

void* allocate(std::size_t size) {
    std::size_t cls = (size + GRAIN - 1) / GRAIN;
    if (cls >= CLASSES) return ::operator new(size);
    Pool& p = pool();
    ++p.live;
    if (FreeBlock* b = p.freeLists[cls]) {
        p.freeLists[cls] = b->next;
        return b;
    }
    std::size_t bytes = cls * GRAIN;
    if (p.cursor == nullptr || std::size_t(p.end - p.cursor) < bytes) {
        if (p.cursor != nullptr) ++p.chunk;
        if (p.chunk == p.chunks.size()) p.chunks.push_back(static_cast<char*>(::operator new(CHUNK)));
        p.cursor = p.chunks[p.chunk];
        p.end = p.cursor + CHUNK;
    }
    void* block = p.cursor;
    p.cursor += bytes;
    return block;
}

void release(void* block, std::size_t size) {
    std::size_t cls = (size + GRAIN - 1) / GRAIN;
    if (cls >= CLASSES) {
        ::operator delete(block);
        return;
    }
    Pool& p = pool();
    auto* b = static_cast<FreeBlock*>(block);
    b->next = p.freeLists[cls];
    p.freeLists[cls] = b;
    if (--p.live == 0 && !p.chunks.empty()) {
        // Nothing is left in the chunks: start them again from the first.
        for (FreeBlock*& f : p.freeLists) f = nullptr;
        p.chunk = 0;
        p.cursor = p.chunks[0];
        p.end = p.cursor + CHUNK;
    }
}
#endif
}  // namespace entryPool
