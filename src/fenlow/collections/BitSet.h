#pragma once
// Fenlow::Collections::BitSet: a set of non-negative integers stored as 32-bit words.
// Index i lives in word i / 32, bit i % 32 (bit 0 the least significant). The word list
// grows to the highest word touched and shrinks only on Clear. Nothing in the client uses the
// set relations; only tests reach them.

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Fenlow::Collections {

// A walkable collection of integer indices.
template <class R>
concept IndexRange = requires(const R& r) {
  static_cast<int>(*r.begin());
  r.end();
};

class BitSet {
 public:
  static constexpr int kBitsPerWord = 32;

  BitSet() = default;
  template <IndexRange Indices>
  explicit BitSet(const Indices& indexCollection) {
    AddRange(indexCollection);
  }
  BitSet(std::initializer_list<int> indices) { AddRange(indices); }

  void Clear() noexcept { m_WordList.clear(); }

  // False for a negative index or one already present; else sets it and gives true.
  bool Add(int index);

  // Adds each index as Add does; negative indices are skipped.
  template <IndexRange Indices>
  void AddRange(const Indices& indexCollection) {
    int highest = -1;
    for (const auto index : indexCollection) highest = static_cast<int>(index) > highest ? static_cast<int>(index) : highest;
    if (highest < 0) return;
    Grow(highest);
    for (const auto index : indexCollection) Add(static_cast<int>(index));
  }
  void AddRange(std::initializer_list<int> indices) { AddRange<std::initializer_list<int>>(indices); }

  void Set(int index) {
    Clear();
    Add(index);
  }
  template <IndexRange Indices>
  void Set(const Indices& indexCollection) {
    Clear();
    AddRange(indexCollection);
  }
  void Set(std::initializer_list<int> indices) {
    Clear();
    AddRange(indices);
  }

  bool Contains(int index) const noexcept;

  // Every index of `other` is here (true when `other` is empty).
  bool ContainsAll(const BitSet& other) const noexcept;
  // Some index is in both (false when `other` is empty).
  bool ContainsAny(const BitSet& other) const noexcept;
  // Word-by-word equality over this set's words: each word here equals the word at the same
  // place in `other` (0 where `other` is shorter); words of `other` past this set's length are
  // not looked at. True when this set is empty, false when `other` is (and this is not). So {1}
  // against {1, 2} is false, and {1} against {1, 40} is true (40 lies in the second word).
  bool ContainsOnly(const BitSet& other) const noexcept;

  template <IndexRange Indices>
  bool ContainsAll(const Indices& indexCollection) const {
    return ContainsAll(BitSet(indexCollection));
  }
  template <IndexRange Indices>
  bool ContainsAny(const Indices& indexCollection) const {
    return ContainsAny(BitSet(indexCollection));
  }
  template <IndexRange Indices>
  bool ContainsOnly(const Indices& indexCollection) const {
    return ContainsOnly(BitSet(indexCollection));
  }
  bool ContainsAll(std::initializer_list<int> indices) const { return ContainsAll(BitSet(indices)); }
  bool ContainsAny(std::initializer_list<int> indices) const {
    for (const int index : indices) {
      if (Contains(index)) return true;
    }
    return false;
  }
  bool ContainsOnly(std::initializer_list<int> indices) const { return ContainsOnly(BitSet(indices)); }

 private:
  // Makes sure the word of `index` (>= 0) exists.
  void Grow(int index);

  std::vector<std::int32_t> m_WordList;
};

}  // namespace Fenlow::Collections
