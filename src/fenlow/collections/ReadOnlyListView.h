#pragma once
// Read-only view of a std::vector owned elsewhere: count, bounds-checked positional read
// and iteration. It sees every later change of the vector and is valid as long as the
// vector object lives (a view of a container member does not follow a move of the owner).

#include <cstddef>
#include <vector>

#include "fenlow/collections/CollectionErrors.h"

namespace Fenlow::Collections {

template <class T>
class ReadOnlyListView {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using const_reference = typename std::vector<T>::const_reference;
  using reference = const_reference;
  using const_iterator = typename std::vector<T>::const_iterator;
  using iterator = const_iterator;

  explicit ReadOnlyListView(const std::vector<T>& list) noexcept : m_List(&list) {}

  int Count() const noexcept { return static_cast<int>(m_List->size()); }

  // Element at `index`; outside 0 to Count() - 1 throws ArgumentOutOfRangeException.
  const_reference operator[](int index) const {
    if (index < 0 || static_cast<size_type>(index) >= m_List->size()) Detail::ThrowIndexOutOfRange();
    return (*m_List)[static_cast<size_type>(index)];
  }

  const_iterator begin() const noexcept { return m_List->begin(); }
  const_iterator end() const noexcept { return m_List->end(); }
  size_type size() const noexcept { return m_List->size(); }
  bool empty() const noexcept { return m_List->empty(); }

  // The viewed vector, for code that takes a std::vector.
  const std::vector<T>& Vector() const noexcept { return *m_List; }

 private:
  const std::vector<T>* m_List;
};

}  // namespace Fenlow::Collections
