/*
 * Keeps the queue in a power-of-two array, so masking with capacity minus one wraps an index back
 * to the start.
 */
#include "lumeva/live/MarkerQueue.h"

namespace Lumeva::Scenes::Live {

void MarkerQueue::Reserve(std::size_t capacity) {
  std::size_t c = 1;
  while (c < capacity) c <<= 1;
  if (c <= m_Capacity) return;
  auto items = std::make_unique<MarkerData*[]>(c);
  // Reading through operator[] unwraps the entries into queue order, so it must run before the
  // array, capacity and head change.
  for (std::size_t i = 0; i < m_Size; ++i) items[i] = (*this)[i];
  m_Items = std::move(items);
  m_Capacity = c;
  m_Head = 0;
}

void MarkerQueue::push_back(MarkerData* m) {
  if (m_Size == m_Capacity) Reserve(m_Capacity * 2);
  m_Items[(m_Head + m_Size) & (m_Capacity - 1)] = m;
  ++m_Size;
}

bool MarkerQueue::contains(const MarkerData* m) const {
  for (std::size_t i = 0; i < m_Size; ++i)
    if ((*this)[i] == m) return true;
  return false;
}

bool MarkerQueue::erase(const MarkerData* m) {
  const std::size_t mask = m_Capacity - 1;
  for (std::size_t i = 0; i < m_Size; ++i) {
    if (m_Items[(m_Head + i) & mask] != m) continue;
    if (i == 0) {
      m_Head = (m_Head + 1) & mask;
    } else {
      // Later entries move up one slot to keep their order; removing the head needs no shifting.
      for (std::size_t j = i; j + 1 < m_Size; ++j) m_Items[(m_Head + j) & mask] = m_Items[(m_Head + j + 1) & mask];
    }
    --m_Size;
    return true;
  }
  return false;
}

}  // namespace Lumeva::Scenes::Live
