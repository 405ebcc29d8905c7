#pragma once
// Fenlow::IDictionaryExtensions and Fenlow::IReadOnlyDictionaryExtensions: storing,
// removing and walking over map-like containers (std::unordered_map, std::map and any
// container with find / erase(key) / insert_or_assign / a walk of key-value pairs).
//
// No client code calls these yet: client code stores into and walks its maps with their own
// members (insert_or_assign, erase, range-for). Only tests reach them.

#include <initializer_list>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "fenlow/linq/IEnumerableExtensions.h"

namespace Fenlow {

namespace Detail {
template <class D>
concept Dictionary = requires(D& d, const typename D::key_type& key) {
  typename D::mapped_type;
  d.contains(key);
  d.erase(key);
  d.begin()->second;
};
}  // namespace Detail

class IDictionaryExtensions final {
 public:
  IDictionaryExtensions() = delete;

  // A present key gets `value` (false); a new key is added (true).
  template <Detail::Dictionary D>
  static bool SetValue(D& self, const typename D::key_type& key, typename D::mapped_type value) {
    return self.insert_or_assign(key, std::move(value)).second;
  }

  // Removes the listed keys in order; gives how many were present and removed.
  template <Detail::Dictionary D, std::ranges::input_range Keys>
    requires std::is_convertible_v<std::ranges::range_reference_t<Keys>, const typename D::key_type&>
  static int RemoveAll(D& self, Keys&& keyList) {
    int removed = 0;
    for (auto&& key : keyList) {
      if (self.erase(key) > 0) ++removed;
    }
    return removed;
  }
  template <Detail::Dictionary D>
  static int RemoveAll(D& self, std::initializer_list<typename D::key_type> keyList) {
    return RemoveAll(self, std::ranges::subrange(keyList.begin(), keyList.end()));
  }
  // Removes every entry whose key-value pair matches; the predicate is asked once per
  // entry before anything is removed. Gives the number removed.
  template <Detail::Dictionary D, class P>
    requires Detail::Predicate<P, typename D::value_type>
  static int RemoveAll(D& self, P&& predicate) {
    std::vector<typename D::key_type> keys;
    keys.reserve(self.size());
    for (const auto& entry : self) {
      if (predicate(entry)) keys.push_back(entry.first);
    }
    return RemoveAll(self, keys);
  }

  // Some stored value equals `value` (linear scan).
  template <Detail::Dictionary D>
  static bool ContainsValue(const D& self, const typename D::mapped_type& value) {
    for (const auto& entry : self) {
      if (entry.second == value) return true;
    }
    return false;
  }
  template <Detail::Dictionary D>
  static bool NotContainsValue(const D& self, const typename D::mapped_type& value) {
    return !ContainsValue(self, value);
  }
};

class IReadOnlyDictionaryExtensions final {
 public:
  IReadOnlyDictionaryExtensions() = delete;

  // action(key) for each entry, in the dictionary's own order. The action must not add
  // or remove entries of this dictionary.
  template <Detail::Dictionary D, class A>
  static void ForEachKey(const D& self, A&& action) {
    IEnumerableExtensions::ForEach(self, [&action](const auto& entry) { action(entry.first); });
  }
  // action(value) for each entry, in the dictionary's own order.
  template <Detail::Dictionary D, class A>
  static void ForEachValue(const D& self, A&& action) {
    IEnumerableExtensions::ForEach(self, [&action](const auto& entry) { action(entry.second); });
  }
  template <Detail::Dictionary D>
  static bool NotContainsKey(const D& self, const typename D::key_type& key) {
    return !self.contains(key);
  }
};

}  // namespace Fenlow
