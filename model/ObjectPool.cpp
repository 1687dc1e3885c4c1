#include "model/ObjectPool.h"

#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define VEK_PLAIN_HEAP 1
#endif

#ifdef VEK_PLAIN_HEAP
// Under the address sanitizer every block is the heap's own, so that misuse
// of a deleted object is still caught.
namespace objectPool {
void* allocate(std::size_t size) { return ::operator new(size); }
void release(void* block, std::size_t) { ::operator delete(block); }
}  // namespace objectPool
#else
namespace {

// Blocks of sizes in steps of GRAIN up to Classes steps, cut in order from
// large chunks; released blocks wait on a free list of their size. With
// restartWhenEmpty, once every block is back the chunks are cut again from
// the first, in the order blocks are asked for.
template <std::size_t Classes, bool restartWhenEmpty>
class SizeClassPool {
public:
    void* allocate(std::size_t size) {
        const std::size_t cls = (size + GRAIN - 1) / GRAIN;
        if (cls >= Classes) return ::operator new(size);
        if constexpr (restartWhenEmpty) ++live;
        if (FreeBlock* b = freeLists[cls]) {
            freeLists[cls] = b->next;
            return b;
        }
        const std::size_t bytes = cls * GRAIN;
        if (cursor == nullptr || std::size_t(end - cursor) < bytes) {
            if (cursor != nullptr) ++chunk;
            if (chunk == chunks.size()) chunks.push_back(static_cast<char*>(::operator new(CHUNK)));
            cursor = chunks[chunk];
            end = cursor + CHUNK;
        }
        void* block = cursor;
        cursor += bytes;
        return block;
    }

    void release(void* block, std::size_t size) {
        const std::size_t cls = (size + GRAIN - 1) / GRAIN;
        if (cls >= Classes) {
            ::operator delete(block);
            return;
        }
        auto* b = static_cast<FreeBlock*>(block);
        b->next = freeLists[cls];
        freeLists[cls] = b;
        if constexpr (restartWhenEmpty) {
            if (--live == 0 && !chunks.empty()) {
                for (FreeBlock*& f : freeLists) f = nullptr;
                chunk = 0;
                cursor = chunks[0];
                end = cursor + CHUNK;
            }
        }
    }

private:
    // Objects hold pointers and doubles at most: eight bytes align them, and
    // a finer grain wastes less of each block than sixteen would.
    static constexpr std::size_t GRAIN = 8;
    static constexpr std::size_t CHUNK = 256 * 1024;
    struct FreeBlock {
        FreeBlock* next;
    };
    FreeBlock* freeLists[Classes] = {};
    std::vector<char*> chunks;
    std::size_t chunk = 0;  // the one the cursor is in
    char* cursor = nullptr;
    char* end = nullptr;
    std::size_t live = 0;   // blocks handed out and not released
};

// Never destroyed: objects of static lifetime may be released after them.
SizeClassPool<64, true>& objects() {  // blocks up to 512 bytes
    static auto* p = new SizeClassPool<64, true>;
    return *p;
}

}  // namespace

namespace objectPool {
void* allocate(std::size_t size) { return objects().allocate(size); }
void release(void* block, std::size_t size) { objects().release(block, size); }
}  // namespace objectPool
#endif
