/*
 * Holds the character objects in a static table that stays empty until CreateWithMst fills it;
 * lookups never create anything.
 */
#include "tarsk/data/managers/MngCharacterData.h"

#include "system/Statics.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/cards/CharacterMstTable.h"

namespace Tarsk {

namespace {
Fenlow::ListDictionary<std::uint32_t, MngCharacterData::CharacterPtr> m_CharacterDataTable;
const System::StaticReset s_mngCharacterDataReset([] { m_CharacterDataTable.Clear(); });
}  // namespace

Fenlow::Collections::ReadOnlyListView<MngCharacterData::CharacterPtr> MngCharacterData::CharacterDataList() {
  return m_CharacterDataTable.ValueList();
}

MngCharacterData::CharacterPtr MngCharacterData::GetCharacterData(std::uint32_t characterId) {
  return m_CharacterDataTable.GetValueOrDefault(characterId, nullptr);
}

void MngCharacterData::CreateWithMst() {
  // Seeding again makes new objects, so pointers taken earlier no longer belong to the table.
  m_CharacterDataTable.Clear();
  for (const auto& row : CharacterMstTable::Items()) {
    // Availability is tested only while seeding; a row released later appears after the next
    // CreateWithMst.
    if (!IGameMstExtensions::IsAvailable(*row)) continue;
    m_CharacterDataTable.Add(row->Id(), std::make_shared<CharacterData>(row));
  }
}

void MngCharacterData::Init() { m_CharacterDataTable.Clear(); }

}  // namespace Tarsk
