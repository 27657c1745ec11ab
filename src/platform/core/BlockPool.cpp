/*
 * Recycles freed memory blocks through per-thread lists, one for each 16-byte size class;
 * sanitizer builds use the plain heap instead. Give must get the size passed to Take, since that
 * size alone picks the list or the heap.
 */
#include "platform/core/BlockPool.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define SKYPUTT_HEAP_CHECKED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define SKYPUTT_HEAP_CHECKED 1
#endif

namespace platform {

#if defined(SKYPUTT_HEAP_CHECKED)

void* BlockPool::Take(std::size_t size) {
    return ::operator new(size);
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
    if (block) ::operator delete(block, size);
}

#else

namespace {

constexpr std::size_t kBlockGrain = 16;
constexpr std::size_t kLargestPooled = 2048;  // bigger blocks are rare: straight to the heap

struct FreeBlock {
    FreeBlock* next;
};

/// One list per size; plain pointers, so nothing runs when the thread ends.
struct FreeLists {
    FreeBlock* heads[kLargestPooled / kBlockGrain + 1];
};

FreeLists& ThisThreadsLists() {
    thread_local FreeLists lists{};
    return lists;
}

// Rounds up: 1 to 16 bytes give class 1, 17 gives 2, and 2048 gives 128, the last list.
std::size_t SizeClassOf(std::size_t size) {
    return (size + kBlockGrain - 1) / kBlockGrain;
}

}  // namespace

void* BlockPool::Take(std::size_t size) {
    if (size > kLargestPooled) return ::operator new(size);
    const std::size_t sizeClass = SizeClassOf(size);
    FreeBlock*& head = ThisThreadsLists().heads[sizeClass];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    // Allocates the whole class size, so the block fits any later request of its class.
    return ::operator new(sizeClass* kBlockGrain);
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
    if (size > kLargestPooled) return ::operator delete(block, size);
    FreeBlock*& head = ThisThreadsLists().heads[SizeClassOf(size)];
    // The link is stored inside the free block itself, overwriting its old content.
    head = new (block) FreeBlock{head};
}

#endif

}  // namespace platform
