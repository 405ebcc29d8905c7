#include "engine/Enumerator.h"

#include <mutex>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define LUMEVA_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMEVA_POOL_ASAN 1
#endif
#endif
#ifdef LUMEVA_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace Engine::detail {

namespace {

constexpr std::size_t kCoroutineSlotStep = 16;
constexpr std::size_t kCoroutineLargestSlot = 1024;
constexpr std::size_t kCoroutineSlotsPerBlock = 64;
constexpr std::size_t kCoroutineClasses = kCoroutineLargestSlot / kCoroutineSlotStep;

struct CoroutineFreeSlot {
  CoroutineFreeSlot* next;
};

struct CoroutinePool {
  std::mutex mutex;
  CoroutineFreeSlot* free[kCoroutineClasses] = {};
  std::vector<void*> blocks;  // kept: slots of a block may be in use anywhere
};

// Never destroyed: frames may still be freed while statics go away at exit.
CoroutinePool& TheCoroutinePool() {
  static CoroutinePool* pool = new CoroutinePool;
  return *pool;
}

std::size_t CoroutineClassOf(std::size_t size) { return (size + kCoroutineSlotStep - 1) / kCoroutineSlotStep - 1; }

// A freed slot's bytes past its link are unreadable until it is taken again, so that the
// sanitizer still reports a use of a frame after it ended.
void PoisonCoroutineSlot(void* slot, std::size_t bytes) {
#ifdef LUMEVA_POOL_ASAN
  ASAN_POISON_MEMORY_REGION(static_cast<char*>(slot) + sizeof(CoroutineFreeSlot), bytes - sizeof(CoroutineFreeSlot));
#else
  (void)slot;
  (void)bytes;
#endif
}
void UnpoisonCoroutineSlot(void* slot, std::size_t bytes) {
#ifdef LUMEVA_POOL_ASAN
  ASAN_UNPOISON_MEMORY_REGION(slot, bytes);
#else
  (void)slot;
  (void)bytes;
#endif
}

}  // namespace

void* CoroutineAllocate(std::size_t size) {
  if (size == 0 || size > kCoroutineLargestSlot) return ::operator new(size);
  const std::size_t c = CoroutineClassOf(size);
  const std::size_t bytes = (c + 1) * kCoroutineSlotStep;
  CoroutinePool& pool = TheCoroutinePool();
  const std::lock_guard lock(pool.mutex);
  if (pool.free[c] == nullptr) {
    auto* block = static_cast<char*>(::operator new(bytes * kCoroutineSlotsPerBlock));
    pool.blocks.push_back(block);
    // Linked so that slots are handed out in address order.
    for (std::size_t i = kCoroutineSlotsPerBlock; i-- > 0;) {
      auto* slot = reinterpret_cast<CoroutineFreeSlot*>(block + i * bytes);
      slot->next = pool.free[c];
      pool.free[c] = slot;
      PoisonCoroutineSlot(slot, bytes);
    }
  }
  CoroutineFreeSlot* slot = pool.free[c];
  pool.free[c] = slot->next;
  UnpoisonCoroutineSlot(slot, bytes);
  return slot;
}

void CoroutineFree(void* memory, std::size_t size) noexcept {
  if (memory == nullptr) return;
  if (size == 0 || size > kCoroutineLargestSlot) {
    ::operator delete(memory);
    return;
  }
  const std::size_t c = CoroutineClassOf(size);
  CoroutinePool& pool = TheCoroutinePool();
  const std::lock_guard lock(pool.mutex);
  auto* slot = static_cast<CoroutineFreeSlot*>(memory);
  slot->next = pool.free[c];
  pool.free[c] = slot;
  PoisonCoroutineSlot(slot, (c + 1) * kCoroutineSlotStep);
}

}  // namespace Engine::detail
