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

namespace {

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 2048;  // bigger blocks are rare: straight to the heap

struct FreeBlock {
    FreeBlock* next;
};

/// One list per size; plain pointers, so nothing runs when the thread ends.
struct FreeLists {
    FreeBlock* heads[kLargest / kGrain + 1];
};

FreeLists& ThisThread() {
    thread_local FreeLists lists{};
    return lists;
}

std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain;
}

}  // namespace

void* BlockPool::Take(std::size_t size) {
#if defined(SKYPUTT_HEAP_CHECKED)
    return ::operator new(size);
#else
    if (size > kLargest) return ::operator new(size);
    const std::size_t sizeClass = ClassOf(size);
    FreeBlock*& head = ThisThread().heads[sizeClass];
    if (FreeBlock* block = head) {
        head = block->next;
        return block;
    }
    return ::operator new(sizeClass* kGrain);
#endif
}

void BlockPool::Give(void* block, std::size_t size) noexcept {
    if (!block) return;
#if defined(SKYPUTT_HEAP_CHECKED)
    ::operator delete(block, size);
#else
    if (size > kLargest) return ::operator delete(block, size);
    FreeBlock*& head = ThisThread().heads[ClassOf(size)];
    head = new (block) FreeBlock{head};
#endif
}

}  // namespace platform
