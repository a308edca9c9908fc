#include "tundel/protocol/block_pool_p.h"

#include <cstdint>
#include <utility>

namespace tundel::detail {
namespace {

// Sizes are rounded up to a multiple of the granule; larger blocks than the
// last class go straight to the general allocator.
constexpr size_t kGranule = 16;
constexpr size_t kClasses = 128;  // blocks up to 2 KB
// What one thread may keep cached: enough for releasing and decoding again a
// page of a few thousand controls, little against the memory they take.
constexpr size_t kBudgetBytes = 4u << 20;

// Under AddressSanitizer every block goes back at once, so that a use after
// release is still reported.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCaching = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kCaching = false;
#else
constexpr bool kCaching = true;
#endif
#else
constexpr bool kCaching = true;
#endif

struct FreeBlock {
  FreeBlock* next;
};

struct Cache {
  FreeBlock* heads[kClasses] = {};
  size_t cachedBytes = 0;
  ~Cache();
};

// Blocks freed while a thread exits, after its cache is gone, go to the
// general allocator; the flag outlives the cache because it has no destructor.
thread_local bool cacheGone = false;
// The thread's cache once it exists. A plain pointer is read without the
// guard a thread-local object with a destructor costs on every use.
thread_local Cache* currentCache = nullptr;

Cache::~Cache() {
  cacheGone = true;
  currentCache = nullptr;
  for (FreeBlock*& head : heads) {
    while (head) ::operator delete(std::exchange(head, head->next));
  }
}

// This thread's cache, made on first use; null once the thread is exiting.
Cache* threadCache() {
  if (currentCache) return currentCache;
  if (cacheGone) return nullptr;
  thread_local Cache cache;
  currentCache = &cache;
  return currentCache;
}

size_t classOf(size_t bytes) { return (bytes + kGranule - 1) / kGranule - 1; }

}  // namespace

void* allocateBlock(size_t bytes) {
  if (bytes == 0) bytes = 1;
  const size_t c = classOf(bytes);
  if (!kCaching || c >= kClasses) return ::operator new(bytes);
  Cache* cache = threadCache();
  if (!cache) return ::operator new(bytes);
  if (FreeBlock* block = cache->heads[c]) {
    cache->heads[c] = block->next;
    cache->cachedBytes -= (c + 1) * kGranule;
    return block;
  }
  return ::operator new((c + 1) * kGranule);
}

void deallocateBlock(void* block, size_t bytes) noexcept {
  if (!block) return;
  if (bytes == 0) bytes = 1;
  const size_t c = classOf(bytes);
  if (!kCaching || c >= kClasses) return ::operator delete(block);
  Cache* cache = threadCache();
  if (!cache || cache->cachedBytes + (c + 1) * kGranule > kBudgetBytes) return ::operator delete(block);
  cache->heads[c] = new (block) FreeBlock{cache->heads[c]};
  cache->cachedBytes += (c + 1) * kGranule;
}

}  // namespace tundel::detail
