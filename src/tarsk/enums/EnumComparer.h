#pragma once
// Equality and hash of an enumeration by its integer value (the hash is the value itself).
// One object serves as both the Hash and the Eq parameter of a keyed container:
//
//   Fenlow::ListDictionary<POINT_TYPE, Amount, PointTypeComparer, PointTypeComparer> amounts;

#include <cstddef>
#include <type_traits>

namespace Tarsk {

template <class E>
struct EnumComparer {
  static_assert(std::is_enum_v<E>, "EnumComparer compares enumerations");
  using Underlying = std::underlying_type_t<E>;

  std::size_t operator()(E obj) const noexcept { return static_cast<std::size_t>(static_cast<Underlying>(obj)); }
  bool operator()(E x, E y) const noexcept { return static_cast<Underlying>(x) == static_cast<Underlying>(y); }

  bool Equals(E x, E y) const noexcept { return (*this)(x, y); }
  Underlying GetHashCode(E obj) const noexcept { return static_cast<Underlying>(obj); }
};

}  // namespace Tarsk
