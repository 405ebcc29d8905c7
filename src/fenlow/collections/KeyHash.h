#pragma once
// Default hashing and equality of dictionary keys: integers, enumerations and pointers
// through std::hash; texts through a transparent hash over std::string_view, so lookups by
// a string_view or a literal do not build a std::string; tuples and pairs by combining
// the hashes of their fields.

#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>  // std::hash and std::equal_to without the weight of <functional>
#include <utility>

namespace Fenlow {

// Hash of texts that also accepts std::string_view and const char* without copying.
// Deliberately not noexcept: libstdc++ then keeps each node's hash code, so lookups and
// rehashing do not hash stored texts again (as it does for std::hash<std::string>).
struct StringKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class K>
struct KeyHash : std::hash<K> {};

template <>
struct KeyHash<std::string> : StringKeyHash {};

namespace Detail {
inline constexpr void HashCombine(std::size_t& seed, std::size_t hash) noexcept {
  seed ^= hash + static_cast<std::size_t>(0x9e3779b97f4a7c15ULL) + (seed << 6) + (seed >> 2);
}
}  // namespace Detail

// Not noexcept, so that hash codes are kept in the nodes (see StringKeyHash).
template <class... Ts>
struct KeyHash<std::tuple<Ts...>> {
  std::size_t operator()(const std::tuple<Ts...>& key) const {
    std::size_t seed = 0;
    std::apply([&seed](const Ts&... field) { (Detail::HashCombine(seed, KeyHash<Ts>{}(field)), ...); }, key);
    return seed;
  }
};

template <class A, class B>
struct KeyHash<std::pair<A, B>> {
  std::size_t operator()(const std::pair<A, B>& key) const {
    std::size_t seed = 0;
    Detail::HashCombine(seed, KeyHash<A>{}(key.first));
    Detail::HashCombine(seed, KeyHash<B>{}(key.second));
    return seed;
  }
};

// Equality of keys: the key type's operator==; transparent for texts.
template <class K>
struct KeyEqual : std::equal_to<K> {};

template <>
struct KeyEqual<std::string> : std::equal_to<> {};

}  // namespace Fenlow
