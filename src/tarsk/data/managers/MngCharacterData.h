#pragma once
// One character object per character master row that is released now, seeded from the master
// tables at the online boot.

#include <cstdint>
#include <memory>

#include "fenlow/collections/ListDictionary.h"
#include "tarsk/data/model/CharacterData.h"

namespace Tarsk {

class MngCharacterData {
 public:
  using CharacterPtr = std::shared_ptr<CharacterData>;

  // In master row order.
  static Fenlow::Collections::ReadOnlyListView<CharacterPtr> CharacterDataList();
  // None without a released row of that id.
  static CharacterPtr GetCharacterData(std::uint32_t characterId);
  // Empties the table, then adds one object per available character row.
  static void CreateWithMst();
  static void Init();
};

}  // namespace Tarsk
