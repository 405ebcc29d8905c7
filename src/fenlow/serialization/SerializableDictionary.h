#pragma once
// Tarsk::SerializableDictionary: a key-to-value table stored as a plain list of pairs, as
// authored, with two ways to look up:
//  - operator[]: a linear search of the list by the key type's own operator==; the first
//    pair of the key wins; no pair gives V's default (null reference, zero vector, ...);
//  - Table(): a hash map built once from the list on first read and kept (the same map on
//    every later read), keyed by the dictionary's key comparer when it has one. Duplicate
//    keys make every read of Table() throw System::ArgumentException and leave it unbuilt.
// Iteration yields the pair objects in list order.
// No screen of the client reads one: the only owner is the safe-area simulator's settings,
// itself reached by tests only, so tests are what reach this table.
//
// Owners declare their pair and dictionary types by deriving, adding only constructors:
//
//   struct RaritySpritePair : Tarsk::SerializableKeyValuePair<Rarity, Engine::Ref<Sprite>> {
//     using SerializableKeyValuePair::SerializableKeyValuePair;
//   };
//   struct RaritySpriteDictionary
//       : Tarsk::SerializableDictionary<Rarity, Engine::Ref<Sprite>, RaritySpritePair> {
//     RaritySpriteDictionary() : SerializableDictionary(std::make_shared<RarityComparer>()) {}
//   };
//
// The stored pair list is put in by the owner's loader with Load(); nothing else changes it.
// Not thread-safe: the lazy build of Table() assumes one thread.

#include <concepts>
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "fenlow/collections/KeyHash.h"
#include "system/Exceptions.h"

namespace Tarsk {

// Equality and hash of keys for Table() (C#'s IEqualityComparer of K).
template <class K>
class IEqualityComparer {
 public:
  virtual ~IEqualityComparer() = default;
  virtual bool Equals(const K& x, const K& y) const = 0;
  virtual std::size_t GetHashCode(const K& key) const = 0;
};

template <class K, class V>
class SerializableKeyValuePair {
 public:
  SerializableKeyValuePair() = default;
  SerializableKeyValuePair(K key, V value) : m_Key(std::move(key)), m_Value(std::move(value)) {}

  const K& Key() const noexcept { return m_Key; }
  const V& Value() const noexcept { return m_Value; }

 private:
  K m_Key{};
  V m_Value{};
};

template <class K, class V, class P>
  requires std::derived_from<P, SerializableKeyValuePair<K, V>>
class SerializableDictionary {
 public:
  using KeyComparer = std::shared_ptr<const IEqualityComparer<K>>;

  // Hash and equality of Table(): the comparer when set, else the key type's own.
  class TableHash {
   public:
    explicit TableHash(KeyComparer comparer = nullptr) : m_Comparer(std::move(comparer)) {}
    std::size_t operator()(const K& key) const { return m_Comparer ? m_Comparer->GetHashCode(key) : Fenlow::KeyHash<K>{}(key); }

   private:
    KeyComparer m_Comparer;
  };
  class TableEqual {
   public:
    explicit TableEqual(KeyComparer comparer = nullptr) : m_Comparer(std::move(comparer)) {}
    bool operator()(const K& x, const K& y) const { return m_Comparer ? m_Comparer->Equals(x, y) : x == y; }

   private:
    KeyComparer m_Comparer;
  };
  using TableType = std::unordered_map<K, V, TableHash, TableEqual>;
  using const_iterator = typename std::vector<P>::const_iterator;
  using iterator = const_iterator;

  SerializableDictionary() = default;
  // A null comparer counts as none.
  explicit SerializableDictionary(KeyComparer keyComparer) : m_KeyComparer(std::move(keyComparer)) {}

  // Puts in the stored pairs (the owner's load); a table built before is dropped.
  void Load(std::vector<P> list) {
    m_List = std::move(list);
    m_Table.reset();
  }

  // The value of the first pair whose key equals `key` (the key's own ==, not the comparer);
  // V's default when there is none.
  V operator[](const K& key) const {
    for (const P& pair : m_List)
      if (pair.Key() == key) return pair.Value();
    return V{};
  }

  // The lookup map, built on the first read. Throws System::ArgumentException when two pairs
  // have equal keys; the next read then tries again.
  const TableType& Table() const {
    if (!m_Table) m_Table = std::make_shared<const TableType>(ListToDictionary(m_List, m_KeyComparer));
    return *m_Table;
  }

  const_iterator begin() const noexcept { return m_List.begin(); }
  const_iterator end() const noexcept { return m_List.end(); }
  std::size_t size() const noexcept { return m_List.size(); }
  bool empty() const noexcept { return m_List.empty(); }

 private:
  static TableType ListToDictionary(const std::vector<P>& list, const KeyComparer& keyComparer) {
    TableType table(list.size(), TableHash(keyComparer), TableEqual(keyComparer));
    for (const P& pair : list)
      if (!table.emplace(pair.Key(), pair.Value()).second)
        throw System::ArgumentException("An item with the same key has already been added.");
    return table;
  }

  std::vector<P> m_List;
  // Shared by copies: the pair list never changes except through Load(), which drops it.
  mutable std::shared_ptr<const TableType> m_Table;
  KeyComparer m_KeyComparer;
};

}  // namespace Tarsk
