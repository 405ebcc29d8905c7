#pragma once
// The input queue of one lane: markers in the order their windows opened. A ring buffer
// that keeps its storage, so a steady live adds and removes markers without allocating;
// it grows (doubling) only past its largest length so far.

#include <cstddef>
#include <memory>

#include "lumeva/live/MarkerData.h"

namespace Lumeva::Scenes::Live {

class MarkerQueue {
 public:
  explicit MarkerQueue(std::size_t capacity = 16) { Reserve(capacity); }
  MarkerQueue(const MarkerQueue&) = delete;
  MarkerQueue& operator=(const MarkerQueue&) = delete;

  bool empty() const { return m_Size == 0; }
  std::size_t size() const { return m_Size; }
  std::size_t capacity() const { return m_Capacity; }
  MarkerData* front() const { return m_Size ? m_Items[m_Head] : nullptr; }
  // Entry i from the head; null past the end.
  MarkerData* operator[](std::size_t i) const { return i < m_Size ? m_Items[(m_Head + i) & (m_Capacity - 1)] : nullptr; }

  void push_back(MarkerData* m);
  // Removes the first occurrence; false when absent.
  bool erase(const MarkerData* m);
  bool contains(const MarkerData* m) const;
  void clear() { m_Head = m_Size = 0; }

 private:
  void Reserve(std::size_t capacity);

  std::unique_ptr<MarkerData*[]> m_Items;
  std::size_t m_Capacity = 0;  // a power of two
  std::size_t m_Head = 0;
  std::size_t m_Size = 0;
};

}  // namespace Lumeva::Scenes::Live
