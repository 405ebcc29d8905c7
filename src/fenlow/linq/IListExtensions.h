#pragma once
// Fenlow::IListExtensions: shuffling and swapping in place over lists writable by
// position (std::vector, std::array, spans, C arrays). Positions are checked: one outside
// the list throws ArgumentOutOfRangeException at the first access, and what was exchanged
// before stays exchanged.
//
// No client code calls these yet: client code exchanges elements with std::swap and draws at
// random with ElementAtRandom. Only tests reach them.

#include <cstdint>
#include <optional>
#include <utility>

#include "fenlow/collections/CollectionErrors.h"
#include "fenlow/linq/LinqDetail.h"
#include "fenlow/linq/SeededRandom.h"

namespace Fenlow {

class IListExtensions final {
 public:
  IListExtensions() = delete;

  // Fisher-Yates over the whole list. With `randomSeed` a generator seeded with it is
  // made for this call (equal seeds give equal orders); else the class generator is used.
  // Lists of 0 or 1 elements draw nothing.
  template <class L>
    requires Detail::ModifiableList<std::remove_cvref_t<L>>
  static void Shuffle(L&& self, std::optional<int> randomSeed = std::nullopt) {
    const int count = Detail::CountOf(self);
    if (count < 2) return;
    if (randomSeed.has_value()) {
      Detail::SeededRandom random(*randomSeed);
      ShuffleRange(self, 0, count - 1, random);
    } else {
      ShuffleRange(self, 0, count - 1, ms_Random());
    }
  }

  // Shuffles positions startIndex to startIndex + length - 1 with the class generator.
  // A length below 2 changes and draws nothing.
  template <class L>
    requires Detail::ModifiableList<std::remove_cvref_t<L>>
  static void Shuffle(L&& self, int startIndex, int length) {
    if (length < 2) return;
    const std::int64_t last = static_cast<std::int64_t>(startIndex) + length - 1;
    CheckIndex(self, last);
    ShuffleRange(self, startIndex, static_cast<int>(last), ms_Random());
  }

  // Exchanges two elements; equal positions read and write nothing.
  template <class L>
    requires Detail::ModifiableList<std::remove_cvref_t<L>>
  static void Swap(L&& self, int index1, int index2) {
    if (index1 == index2) return;
    CheckIndex(self, index1);
    CheckIndex(self, index2);
    Exchange(self, index1, index2);
  }

 private:
  static Detail::SeededRandom& ms_Random();

  template <class L>
  static void CheckIndex(const L& self, std::int64_t index) {
    if (index < 0 || index >= Detail::CountOf(self)) Collections::Detail::ThrowIndexOutOfRange();
  }

  template <class L>
  static void Exchange(L& self, int a, int b) {
    Detail::ListElement<L> held = std::move(self[a]);
    self[a] = std::move(self[b]);
    self[b] = std::move(held);
  }

  // For i from `last` down to first + 1: exchange i with a j drawn from [first, i].
  template <class L>
  static void ShuffleRange(L& self, int first, int last, Detail::SeededRandom& random) {
    for (int i = last; i > first; --i) {
      const int j = random.Next(first, i + 1);
      CheckIndex(self, j);
      if (j != i) Exchange(self, j, i);
    }
  }
};

}  // namespace Fenlow
