// A per-thread cache of freed memory blocks for the payloads of decoded
// values (map entries, shared payload nodes). Decoding allocates thousands of
// small blocks and releasing a message frees them again; reusing them skips
// the general allocator's slow path. Internal to the protocol layer.
#pragma once

#include <cstddef>
#include <new>

namespace tundel::detail {

// Memory for `bytes`; blocks up to a few kilobytes come from this thread's
// cache when it holds one of that size.
void* allocateBlock(size_t bytes);
// Gives back a block from allocateBlock with the same size; it is kept for
// reuse while the thread's cache is under its byte budget, freed otherwise.
void deallocateBlock(void* block, size_t bytes) noexcept;

template <typename T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <typename U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}
  T* allocate(size_t n) {
    if (n > size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(allocateBlock(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) noexcept { deallocateBlock(p, n * sizeof(T)); }
  template <typename U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace tundel::detail
