#pragma once
// Fenlow::IReadOnlyCollectionExtensions: emptiness tests of counted collections (anything
// with Count() or size(): containers, spans, queues, stacks, ListDictionary). They read
// only the count. The null-safe members also take a pointer-like handle (raw pointer,
// std::shared_ptr, std::optional), for which an empty handle is a missing collection.
//
// No client code calls these yet: client code tests its containers' empty() and size()
// directly. Only tests reach them.

#include "fenlow/linq/LinqDetail.h"

namespace Fenlow {

class IReadOnlyCollectionExtensions final {
 public:
  IReadOnlyCollectionExtensions() = delete;

  template <Detail::CountedCollection C>
  static bool Any(const C& self) {
    return Detail::CountOf(self) > 0;
  }
  template <Detail::CountedCollection C>
  static bool NotAny(const C& self) {
    return Detail::CountOf(self) < 1;
  }
  template <Detail::CountedCollection C>
  static bool IsEmpty(const C& self) {
    return Detail::CountOf(self) < 1;
  }

  template <Detail::CountedCollection C>
  static bool ExistsAny(const C& self) {
    return Detail::CountOf(self) > 0;
  }
  template <Detail::NullableCounted P>
  static bool ExistsAny(const P& self) {
    return self && Detail::CountOf(*self) > 0;
  }

  template <Detail::CountedCollection C>
  static bool IsNullOrEmpty(const C& self) {
    return Detail::CountOf(self) < 1;
  }
  template <Detail::NullableCounted P>
  static bool IsNullOrEmpty(const P& self) {
    return !self || Detail::CountOf(*self) < 1;
  }
};

}  // namespace Fenlow
