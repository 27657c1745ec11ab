#pragma once
#include <cstddef>
#include <new>

namespace platform {

/// Memory for the objects a scene builds and tears down by the thousand at every
/// reload (scene objects, components). A block given back waits in a list of its
/// size for the next one taken, so a reload reuses the last scene's blocks without
/// a trip through the general heap for each. Lists are per thread; blocks are
/// never handed back to the heap. Under a memory sanitizer every block comes
/// from the heap and goes back to it, so a use after free is still caught.
class BlockPool {
public:
    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
};

/// Class-wide allocation through the pool; a type that derives from it (directly
/// or through a base) is allocated there, whatever its size.
class Pooled {
public:
    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept {
        BlockPool::Give(block, size);
    }
    // A type aligned beyond the usual goes to the heap as it would without this.
    static void* operator new(std::size_t size, std::align_val_t align) {
        return ::operator new(size, align);
    }
    static void operator delete(void* block, std::size_t size, std::align_val_t align) noexcept {
        ::operator delete(block, size, align);
    }
};

}  // namespace platform
