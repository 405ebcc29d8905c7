#pragma once
// Index from object ids to slots: dense tables for the small ids writers hand out (positive
// and negative), a hash map for ids beyond `denseLimit`.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace System::Serialization::Nrbf {

class IdIndex {
 public:
  explicit IdIndex(std::size_t denseLimit = 1024) : m_DenseLimit(denseLimit) {}

  // The slot stored for `id`, or -1.
  std::int64_t Find(std::int32_t id) const noexcept {
    const std::int64_t magnitude = id < 0 ? -static_cast<std::int64_t>(id) : id;
    if (static_cast<std::uint64_t>(magnitude) < m_DenseLimit) {
      const auto& table = id < 0 ? m_Negative : m_Positive;
      const auto i = static_cast<std::size_t>(magnitude);
      return i < table.size() ? static_cast<std::int64_t>(table[i]) - 1 : -1;
    }
    const auto it = m_Sparse.find(id);
    return it == m_Sparse.end() ? -1 : static_cast<std::int64_t>(it->second);
  }

  // Stores `slot` for `id`; false when `id` is present already.
  bool Insert(std::int32_t id, std::uint32_t slot) {
    const std::int64_t magnitude = id < 0 ? -static_cast<std::int64_t>(id) : id;
    if (static_cast<std::uint64_t>(magnitude) < m_DenseLimit) {
      auto& table = id < 0 ? m_Negative : m_Positive;
      const auto i = static_cast<std::size_t>(magnitude);
      if (i >= table.size()) table.resize(std::max(i + 1, table.size() * 2), 0);
      if (table[i] != 0) return false;
      table[i] = slot + 1;
      return true;
    }
    return m_Sparse.emplace(id, slot).second;
  }

 private:
  std::size_t m_DenseLimit;
  std::vector<std::uint32_t> m_Positive;  // id -> slot + 1
  std::vector<std::uint32_t> m_Negative;  // -id -> slot + 1
  std::unordered_map<std::int32_t, std::uint32_t> m_Sparse;
};

}  // namespace System::Serialization::Nrbf
