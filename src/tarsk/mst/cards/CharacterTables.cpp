/*
 * Selects characters from the loaded table, converts colour texts and supplies birthdays to
 * DateConditionMstTable. The two list methods walk Items in load order and test each row's
 * category and availability on every call, so their results follow the current time without a
 * reload.
 */
#include "fenlow/layout/ColorUtils.h"
#include "tarsk/enums/BandCategoryExtensions.h"
#include "tarsk/masterdata/DateConditionMstTable.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::CharacterMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::GroupMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::CharacterGroupMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::GroupMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::CharacterMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::CharacterGroupMst);

namespace Tarsk {

Engine::Color CharacterMst::LightColor() const { return Fenlow::ColorUtils::RGBToColor(_imageColor); }

Engine::Color CharacterMst::DarkColor() const { return Fenlow::ColorUtils::RGBToColor(_imageColorDark); }

Engine::Color GroupMst::Color() const { return Fenlow::ColorUtils::RGBToColor(_imageColor); }

// The callback runs Get at each call instead of copying the texts, so it reads whatever rows are
// loaded at that moment.
void CharacterMstTable::LoadPostProcess() {
  DateConditionMstTable::SetBirthdaySource(System::Func<std::optional<std::string>, std::uint32_t>(
      [](std::uint32_t characterId) -> std::optional<std::string> {
        auto row = Get(characterId);
        // An unknown character gives no value, which is kept apart from a character whose birthday
        // text is empty.
        if (row == nullptr) return std::nullopt;
        return row->Birsday();
      }));
}

std::vector<CharacterMstTable::RowPtr> CharacterMstTable::GetMainGroupMembers() {
  std::vector<RowPtr> members;
  for (const RowPtr& row : Items()) {
    // Both conditions are needed: an available character outside the main groups is left out, and
    // so is a main group character whose label is not open yet.
    if (BandCategoryExtensions::IsMainGroup(row->Category()) && IGameMstExtensions::IsAvailable(*row))
      members.push_back(row);
  }
  return members;
}

std::vector<CharacterMstTable::RowPtr> CharacterMstTable::GetFigureCharacters() {
  std::vector<RowPtr> characters;
  // A character of category NONE passes this test, unlike the main group test above.
  for (const RowPtr& row : Items())
    if (row->Category() != BAND_CATEGORY::OTHER && IGameMstExtensions::IsAvailable(*row)) characters.push_back(row);
  return characters;
}

}  // namespace Tarsk
