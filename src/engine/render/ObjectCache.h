#pragma once
// Per-object copies a drawing backend keeps (a texture's upload, say), keyed by the engine
// object they copy. An entry outlives nothing: Sweep hands the entries of destroyed objects to
// `release` and drops them; Clear releases every entry.

#include <cstdint>
#include <unordered_map>

#include "engine/Object.h"

namespace Engine {

template <class Entry>
class ObjectCache {
 public:
  // The entry of `id`, made empty on first use.
  Entry& For(ObjectId id) { return m_Entries[(static_cast<std::uint64_t>(id.index) << 32) | id.generation]; }

  template <class Release>
  void Sweep(Release&& release) {
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
      const ObjectId id{static_cast<std::uint32_t>(it->first >> 32), static_cast<std::uint32_t>(it->first)};
      if (ObjectDB::IsAlive(id)) {
        ++it;
      } else {
        release(it->second);
        it = m_Entries.erase(it);
      }
    }
  }

  template <class Release>
  void Clear(Release&& release) {
    for (auto& [key, entry] : m_Entries) release(entry);
    m_Entries.clear();
  }

 private:
  std::unordered_map<std::uint64_t, Entry> m_Entries;
};

}  // namespace Engine
