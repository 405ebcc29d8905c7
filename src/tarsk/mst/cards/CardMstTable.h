/*
 * Declares the card row, with a few properties derived from its rarity and album unit, and the
 * table that finds a card by its id. The derived properties are computed from the row's own fields
 * at each call, so they need no other table to be loaded.
 */
#pragma once
// Member cards: character, title, attribute, skills, rarity, base status, pictures, level
// curve, system voices and album unit.

#include <cstdint>
#include <string>

#include "tarsk/enums/CARD_TYPE.h"
#include "tarsk/enums/GET_CATEGORY.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct CardMst final : IGameMst {
  // The order of the members is also the order of the constructor arguments. Cool comes before
  // Pure here, while CardLevelMst lists the Pure ratio before the Cool ratio, and as all of these
  // are std::int32_t the compiler would not notice a swap.
  LUMEVA_MST_ROW(CardMst, "Tarsk.CardMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, MasterCharacterId, _masterCharacterId),
                 (std::string, Name, _name),
                 (CARD_TYPE, Type, _type),
                 (std::uint32_t, MasterSkillCenterId, _masterSkillCenterId),
                 (std::uint32_t, MasterSkillId, _masterSkillId),
                 (RARITY, Rarity, _rarity),
                 (std::int32_t, Hp, _hp),
                 (std::int32_t, Smile, _smile),
                 (std::int32_t, Cool, _cool),
                 (std::int32_t, Pure, _pure),
                 (std::string, IllustId, _illustId),
                 (std::string, EvolveIllustId, _evolveIllustId),
                 (std::uint32_t, MasterCardLevelId, _masterCardLevelId),
                 (std::string, UniqueBackgroundFileName, _uniqueBackgroundFileName),
                 (std::string, EvolveUniqueBackgroundFileName, _evolveUniqueBackgroundFileName),
                 (GET_CATEGORY, GetCategory, _getCategory),
                 (std::uint32_t, MasterCardSysVoiceId, _masterCardSysVoiceId),
                 (std::uint32_t, AlbumUnitMId, _albumUnitMId),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // Rarity UR or above without an album unit: the evolved picture is animated.
  bool IsAnimationCard() const { return static_cast<std::int32_t>(_rarity) >= 3 && _albumUnitMId == 0; }
  // An album unit id of 0 stands for none. A card with a unit is therefore not an animation card:
  // rarity 3 with unit 12 gives true here and false in IsAnimationCard.
  bool IsAlbumExist() const { return _albumUnitMId != 0; }
  // Rarity above R.
  bool IsTrainable() const { return static_cast<std::int32_t>(_rarity) > 1; }
};

class CardMstTable final : public GameMstTableBase<CardMstTable, CardMst, std::uint32_t> {
  LUMEVA_MST_TABLE(CardMstTable, "Mst/card");
  static std::uint32_t KeyOf(const CardMst& row) { return row.Id(); }
};

}  // namespace Tarsk
