/*
 * Implements a growable bit set and its set relations on whole 32-bit words. Words are stored
 * signed but converted to unsigned before any bit work. Reads treat a word beyond the list as 0,
 * so sets of different lengths compare without growing.
 */
#include "fenlow/collections/BitSet.h"

#include <algorithm>

namespace Fenlow::Collections {

namespace {

// Unsigned, so that bit 31 is an ordinary bit. Index 40 gives 40 % 32 = 8, the mask 0x100, in word
// 1.
std::uint32_t Bit(int index) { return std::uint32_t{1} << (static_cast<unsigned>(index) % BitSet::kBitsPerWord); }

std::size_t WordOf(int index) { return static_cast<std::size_t>(index) / BitSet::kBitsPerWord; }

std::uint32_t WordAt(const std::vector<std::int32_t>& words, std::size_t i) {
  return i < words.size() ? static_cast<std::uint32_t>(words[i]) : 0u;
}

}  // namespace

void BitSet::Grow(int index) {
  const std::size_t needed = WordOf(index) + 1;
  if (m_WordList.size() < needed) m_WordList.resize(needed, 0);
}

bool BitSet::Add(int index) {
  if (index < 0) return false;
  // Must come before the reference below is taken, since a resize can move the words.
  Grow(index);
  auto& word = m_WordList[WordOf(index)];
  const std::uint32_t bits = static_cast<std::uint32_t>(word);
  if ((bits & Bit(index)) != 0) return false;
  word = static_cast<std::int32_t>(bits | Bit(index));
  return true;
}

bool BitSet::Contains(int index) const noexcept {
  if (index < 0) return false;
  return (WordAt(m_WordList, WordOf(index)) & Bit(index)) != 0;
}

bool BitSet::ContainsAll(const BitSet& other) const noexcept {
  for (std::size_t i = 0; i < other.m_WordList.size(); ++i) {
    const std::uint32_t wanted = static_cast<std::uint32_t>(other.m_WordList[i]);
    // Bits wanted but absent here; any wanted bit past this set's last word fails too.
    if ((wanted & ~WordAt(m_WordList, i)) != 0) return false;
  }
  return true;
}

bool BitSet::ContainsAny(const BitSet& other) const noexcept {
  // Past the shorter list one side has no bits, so nothing there can be common.
  const std::size_t shared = std::min(m_WordList.size(), other.m_WordList.size());
  for (std::size_t i = 0; i < shared; ++i) {
    if ((static_cast<std::uint32_t>(m_WordList[i]) & static_cast<std::uint32_t>(other.m_WordList[i])) != 0) return true;
  }
  return false;
}

bool BitSet::ContainsOnly(const BitSet& other) const noexcept {
  if (m_WordList.empty()) return true;
  if (other.m_WordList.empty()) return false;
  for (std::size_t i = 0; i < m_WordList.size(); ++i) {
    if (static_cast<std::uint32_t>(m_WordList[i]) != WordAt(other.m_WordList, i)) return false;
  }
  return true;
}

}  // namespace Fenlow::Collections
