#pragma once
// Fenlow::ListDictionary: a dictionary that keeps its values in the order in which their
// keys were first added, with hashed lookup by key, each key's position in that order,
// and the values as a read-only indexed list (ValueList).
//
//   ListDictionary<std::uint32_t, const MusicMst*> table;
//   table.Add(row->id, row);                       // false (and no change) when present
//   const MusicMst* row = table.GetValueOrDefault(id, nullptr);
//   int index = table.GetIndexOrDefault(id, -1);  // position in ValueList()
//
// Keys: integers, enumerations, std::string (looked up by std::string_view or a literal
// without allocating), std::tuple / std::pair of such fields (see KeyHash.h). Values are
// held by value; reference-like values (raw pointers, std::shared_ptr) use V{} as "null".
// Keys are never null: a null pointer key (or a null const char* lookup) throws
// ArgumentNullException; value keys have no null.
//
// Errors: a missing key on operator[] throws System::KeyNotFoundException, a negative
// capacity System::ArgumentOutOfRangeException, duplicate keys in a copied source
// System::ArgumentException, a ValueList index out of range
// System::ArgumentOutOfRangeException.
//
// Not thread-safe. Do not change a dictionary while walking its ValueList() or
// KeyCollection(). KeyCollection() yields keys in insertion order (also after removals).
// Views from ValueList() and KeyCollection() refer to this object and do not follow a move.

#include <cstddef>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fenlow/collections/CollectionErrors.h"
#include "fenlow/collections/KeyHash.h"
#include "fenlow/collections/ReadOnlyListView.h"

namespace Fenlow {

// A walkable collection of key-value pairs (std::map, std::unordered_map, vector of pairs).
template <class R>
concept PairRange = requires(const R& r) {
  r.begin()->first;
  r.begin()->second;
  r.end();
};

template <class K, class V, class Hash = KeyHash<K>, class Eq = KeyEqual<K>>
class ListDictionary final {
  using Map = std::unordered_map<K, int, Hash, Eq>;
  using Entry = typename Map::value_type;

  // Lookups by Q without building a K: the hash and equality both accept Q.
  template <class Q>
  static constexpr bool kTransparent = requires {
    typename Hash::is_transparent;
    typename Eq::is_transparent;
  } && std::is_invocable_v<const Hash&, const Q&> && std::is_invocable_r_v<bool, const Eq&, const K&, const Q&>;

  // What keyed members accept: K, a transparent Q, or anything implicitly convertible to K.
  template <class Q>
  static constexpr bool kLookupKey = std::is_same_v<Q, K> || kTransparent<Q> || std::is_convertible_v<const Q&, K>;

 public:
  using KeyType = K;
  using ValueType = V;
  using Hasher = Hash;
  using KeyEqualityComparer = Eq;

  // Read-only collection of the keys (count and enumeration), in insertion order.
  class KeyCollectionView {
   public:
    class Iterator {
     public:
      using iterator_concept = std::forward_iterator_tag;
      using iterator_category = std::forward_iterator_tag;
      using value_type = K;
      using difference_type = std::ptrdiff_t;
      using reference = const K&;
      using pointer = const K*;

      Iterator() = default;
      reference operator*() const noexcept { return (*m_Entry)->first; }
      pointer operator->() const noexcept { return &(*m_Entry)->first; }
      Iterator& operator++() noexcept {
        ++m_Entry;
        return *this;
      }
      Iterator operator++(int) noexcept {
        Iterator copy = *this;
        ++m_Entry;
        return copy;
      }
      friend bool operator==(const Iterator&, const Iterator&) = default;

     private:
      friend class KeyCollectionView;
      explicit Iterator(Entry* const* entry) noexcept : m_Entry(entry) {}
      Entry* const* m_Entry = nullptr;
    };
    using value_type = K;
    using const_iterator = Iterator;
    using iterator = Iterator;

    int Count() const noexcept { return static_cast<int>(m_Keys->size()); }
    std::size_t size() const noexcept { return m_Keys->size(); }
    bool empty() const noexcept { return m_Keys->empty(); }
    Iterator begin() const noexcept { return Iterator(m_Keys->data()); }
    Iterator end() const noexcept { return Iterator(m_Keys->data() + m_Keys->size()); }

   private:
    friend class ListDictionary;
    explicit KeyCollectionView(const std::vector<Entry*>& keys) noexcept : m_Keys(&keys) {}
    const std::vector<Entry*>* m_Keys;
  };

  // --- Construction -----------------------------------------------------------------

  ListDictionary() = default;
  explicit ListDictionary(const Eq& keyComparer) : m_ListIndexDictionary(0, Hash(), keyComparer) {}
  ListDictionary(const Hash& hash, const Eq& keyComparer) : m_ListIndexDictionary(0, hash, keyComparer) {}

  // Pre-sizes both containers; a negative capacity throws ArgumentOutOfRangeException.
  explicit ListDictionary(int capacity) : ListDictionary(capacity, Hash(), Eq()) {}
  ListDictionary(int capacity, const Eq& keyComparer) : ListDictionary(capacity, Hash(), keyComparer) {}
  ListDictionary(int capacity, const Hash& hash, const Eq& keyComparer)
      : m_ListIndexDictionary(CheckedCapacity(capacity), hash, keyComparer) {
    m_List.reserve(static_cast<std::size_t>(capacity));
    m_KeyList.reserve(static_cast<std::size_t>(capacity));
  }

  // Copies the key-value pairs of `dictionary` (any range of pairs: std::map,
  // std::unordered_map, std::vector<std::pair<K, V>>) in that range's order. Two keys
  // that are equal by this dictionary's comparer throw ArgumentException.
  template <PairRange Source>
  explicit ListDictionary(const Source& dictionary, const Hash& hash = Hash(), const Eq& keyComparer = Eq())
      : m_ListIndexDictionary(0, hash, keyComparer) {
    for (const auto& entry : dictionary) {
      if (!Add(entry.first, entry.second)) Collections::Detail::ThrowDuplicateKey();
    }
  }
  template <PairRange Source>
  ListDictionary(const Source& dictionary, const Eq& keyComparer) : ListDictionary(dictionary, Hash(), keyComparer) {}

  // Copies keep the order and the comparer of the source.
  ListDictionary(const ListDictionary& other)
      : m_ListIndexDictionary(other.m_ListIndexDictionary.bucket_count(), other.m_ListIndexDictionary.hash_function(),
                              other.m_ListIndexDictionary.key_eq()) {
    CopyEntriesFrom(other);
  }
  ListDictionary(ListDictionary&& other) noexcept
      : m_List(std::move(other.m_List)),
        m_ListIndexDictionary(std::move(other.m_ListIndexDictionary)),
        m_KeyList(std::move(other.m_KeyList)) {
    other.Clear();
  }
  ListDictionary& operator=(const ListDictionary& other) {
    if (this != &other) {
      ListDictionary copy(other);
      *this = std::move(copy);
    }
    return *this;
  }
  ListDictionary& operator=(ListDictionary&& other) noexcept {
    if (this != &other) {
      m_List = std::move(other.m_List);
      m_ListIndexDictionary = std::move(other.m_ListIndexDictionary);
      m_KeyList = std::move(other.m_KeyList);
      other.Clear();
    }
    return *this;
  }
  ~ListDictionary() = default;

  // --- Properties -------------------------------------------------------------------

  int Count() const noexcept { return static_cast<int>(m_List.size()); }
  bool IsEmpty() const noexcept { return m_List.empty(); }
  bool Any() const noexcept { return !m_List.empty(); }

  // The value list itself (not a copy), in insertion order; position i is index i.
  Collections::ReadOnlyListView<V> ValueList() const noexcept { return Collections::ReadOnlyListView<V>(m_List); }
  // The keys, in insertion order.
  KeyCollectionView KeyCollection() const noexcept { return KeyCollectionView(m_KeyList); }
  // The key equality in use (Eq() when none was given).
  Eq KeyComparer() const { return m_ListIndexDictionary.key_eq(); }

  // --- Keyed access -----------------------------------------------------------------
  //
  // Every keyed member takes a K, or anything the hash and equality accept directly
  // (std::string_view, const char* for text keys), or anything implicitly convertible to K.

  // The stored value; a missing key throws KeyNotFoundException. The non-const form
  // replaces in place (dict[key] = value) and never adds.
  template <class Q = K>
    requires(kLookupKey<Q>)
  typename std::vector<V>::const_reference operator[](const Q& key) const {
    auto it = FindEntry(key);
    if (it == m_ListIndexDictionary.end()) Collections::Detail::ThrowKeyNotFound();
    return m_List[static_cast<std::size_t>(it->second)];
  }
  template <class Q = K>
    requires(kLookupKey<Q>)
  typename std::vector<V>::reference operator[](const Q& key) {
    auto it = FindEntry(key);
    if (it == m_ListIndexDictionary.end()) Collections::Detail::ThrowKeyNotFound();
    return m_List[static_cast<std::size_t>(it->second)];
  }

  template <class Q = K>
    requires(kLookupKey<Q>)
  bool ContainsKey(const Q& key) const {
    return FindEntry(key) != m_ListIndexDictionary.end();
  }
  template <class Q = K>
    requires(kLookupKey<Q>)
  bool NotContainsKey(const Q& key) const {
    return FindEntry(key) == m_ListIndexDictionary.end();
  }

  // True and the stored value; false and V{} when the key is absent.
  template <class Q = K>
    requires(kLookupKey<Q>)
  bool TryGetValue(const Q& key, V& value) const {
    auto it = FindEntry(key);
    if (it == m_ListIndexDictionary.end()) {
      value = V{};
      return false;
    }
    value = m_List[static_cast<std::size_t>(it->second)];
    return true;
  }

  // The stored value (also when it is null), or `defaultValue` when the key is absent.
  template <class Q = K>
    requires(kLookupKey<Q>)
  V GetValueOrDefault(const Q& key, V defaultValue) const {
    auto it = FindEntry(key);
    if (it == m_ListIndexDictionary.end()) return defaultValue;
    return m_List[static_cast<std::size_t>(it->second)];
  }

  // The stored value in place, or nullptr when the key is absent (no copy of V).
  template <class Q = K>
    requires(kLookupKey<Q>)
  const V* Find(const Q& key) const {
    auto it = FindEntry(key);
    return it == m_ListIndexDictionary.end() ? nullptr : &m_List[static_cast<std::size_t>(it->second)];
  }
  template <class Q = K>
    requires(kLookupKey<Q>)
  V* Find(const Q& key) {
    auto it = FindEntry(key);
    return it == m_ListIndexDictionary.end() ? nullptr : &m_List[static_cast<std::size_t>(it->second)];
  }

  // True and the key's position in ValueList(); false and 0 when the key is absent.
  template <class Q = K>
    requires(kLookupKey<Q>)
  bool TryGetIndex(const Q& key, int& index) const {
    auto it = FindEntry(key);
    if (it == m_ListIndexDictionary.end()) {
      index = 0;
      return false;
    }
    index = it->second;
    return true;
  }

  // The key's position in ValueList(), or `defaultIndex` when the key is absent.
  template <class Q = K>
    requires(kLookupKey<Q>)
  int GetIndexOrDefault(const Q& key, int defaultIndex) const {
    auto it = FindEntry(key);
    return it == m_ListIndexDictionary.end() ? defaultIndex : it->second;
  }

  // Linear scan of the values with V's operator==.
  bool ContainsValue(const V& value) const {
    for (const auto& stored : m_List) {
      if (stored == value) return true;
    }
    return false;
  }
  bool NotContainsValue(const V& value) const { return !ContainsValue(value); }

  // --- Changes ----------------------------------------------------------------------

  // Appends a new entry and returns true; a present key returns false and keeps its value.
  bool Add(K key, V value) {
    CheckKey(key);
    auto [it, inserted] = m_ListIndexDictionary.try_emplace(std::move(key), Count());
    if (!inserted) return false;
    Append(it, std::move(value));
    return true;
  }

  // A present key gets `value` at its position (false); a new key is appended (true).
  bool SetValue(K key, V value) {
    CheckKey(key);
    auto [it, inserted] = m_ListIndexDictionary.try_emplace(std::move(key), Count());
    if (!inserted) {
      m_List[static_cast<std::size_t>(it->second)] = std::move(value);
      return false;
    }
    Append(it, std::move(value));
    return true;
  }

  // Removes the entry; every later entry moves down one position. Linear in Count().
  template <class Q = K>
    requires(kLookupKey<Q>)
  bool Remove(const Q& key) {
    auto it = FindEntry(key);
    if (it == m_ListIndexDictionary.end()) return false;
    const auto position = static_cast<std::size_t>(it->second);
    for (std::size_t i = position + 1; i < m_KeyList.size(); ++i) --m_KeyList[i]->second;
    m_KeyList.erase(m_KeyList.begin() + static_cast<std::ptrdiff_t>(position));
    m_List.erase(m_List.begin() + static_cast<std::ptrdiff_t>(position));
    m_ListIndexDictionary.erase(it);
    return true;
  }

  void Clear() noexcept {
    m_ListIndexDictionary.clear();
    m_KeyList.clear();
    m_List.clear();
  }

  // Gives back the spare capacity of the value list; the key map keeps its buckets.
  void TrimExcess() {
    m_List.shrink_to_fit();
    m_KeyList.shrink_to_fit();
  }

 private:
  static std::size_t CheckedCapacity(int capacity) {
    if (capacity < 0) Collections::Detail::ThrowNegativeCapacity();
    return static_cast<std::size_t>(capacity);
  }

  template <class Q>
  static void CheckKey(const Q& key) {
    if constexpr (std::is_pointer_v<Q> || std::is_null_pointer_v<Q>) {
      if (key == nullptr) Collections::Detail::ThrowNullKey();
    }
  }

  template <class Q>
  typename Map::const_iterator FindEntry(const Q& key) const {
    return FindIn(m_ListIndexDictionary, key);
  }
  template <class Q>
  typename Map::iterator FindEntry(const Q& key) {
    return FindIn(m_ListIndexDictionary, key);
  }
  template <class M, class Q>
  static auto FindIn(M& map, const Q& key) {
    if constexpr (std::is_same_v<Q, K> || kTransparent<Q>) {
      CheckKey(key);
      return map.find(key);
    } else {
      const K converted = key;
      CheckKey(converted);
      return map.find(converted);
    }
  }

  // Second half of an insertion: the key is in the map at position Count().
  void Append(typename Map::iterator it, V&& value) {
    try {
      m_List.push_back(std::move(value));
      try {
        m_KeyList.push_back(&*it);
      } catch (...) {
        m_List.pop_back();
        throw;
      }
    } catch (...) {
      m_ListIndexDictionary.erase(it);
      throw;
    }
  }

  void CopyEntriesFrom(const ListDictionary& other) {
    m_List.reserve(other.m_List.size());
    m_KeyList.reserve(other.m_KeyList.size());
    for (std::size_t i = 0; i < other.m_KeyList.size(); ++i) Add(other.m_KeyList[i]->first, other.m_List[i]);
  }

  std::vector<V> m_List;
  Map m_ListIndexDictionary;
  // The map's entries in insertion order, parallel to m_List: gives KeyCollection its
  // order and lets Remove renumber the later entries without hashing.
  std::vector<Entry*> m_KeyList;
};

}  // namespace Fenlow
