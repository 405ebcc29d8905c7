#pragma once
// Every item the player can own: names and texts, category, list tab and icon, the effect of
// using it, its coin price in card practice and an optional fixed expiry.

#include <cstdint>
#include <string>

#include "fenlow/time/GameTime.h"
#include "tarsk/enums/ITEM_CATEGORY.h"
#include "tarsk/enums/ITEM_EFFECT_TYPE.h"
#include "tarsk/enums/ITEM_EXPIRE_TYPE.h"
#include "tarsk/enums/ITEM_TAB.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct ItemMst final : IGameMst {
  LUMEVA_MST_ROW(ItemMst, "Tarsk.ItemMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (ITEM_CATEGORY, Category, _category),
                 (ITEM_EFFECT_TYPE, EffectType, _effectType),
                 (std::uint32_t, EffectConditionValue, _effectConditionValue),
                 (std::int32_t, EffectValue, _effectValue),
                 (std::int32_t, ExtraEffectValue, _extraEffectValue),
                 (std::string, EffectDetail, _effectDetail),
                 (std::string, WayToUse, _wayToUse),
                 (std::string, WayToGet, _wayToGet),
                 (std::int32_t, Price, _price),
                 (std::string, SpriteName, _spriteName),
                 (ITEM_TAB, ItemTab, _itemTab),
                 (std::int32_t, Priority, _priority),
                 (std::string, ExpireDateText, _expireDate),
                 (ITEM_EXPIRE_TYPE, ItemExpireType, _itemExpireType),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // ExpireDate from its UTC text; an empty or unreadable text gives unix time 0 (no fixed expiry).
  void AfterParsed() override;
  const Fenlow::GameTime& ExpireDate() const { return m_ExpireDate; }

 private:
  Fenlow::GameTime m_ExpireDate;
};

class ItemMstTable final : public GameMstTableBase<ItemMstTable, ItemMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ItemMstTable, "Mst/item");
  static std::uint32_t KeyOf(const ItemMst& row) { return row.Id(); }
};

}  // namespace Tarsk
