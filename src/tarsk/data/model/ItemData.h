#pragma once
// One held item: a copy of the server's item record with its item master row.

#include <cstdint>
#include <string>

#include "fenlow/time/GameTime.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Tarsk {

class RewardData;

class ItemData {
 public:
  explicit ItemData(const ProtocolData::Item& item);

  // An item of that master id with unique id 0, amount 0 (1 for the tutorial) and no expiry.
  static ItemData CreateEmptyData(std::uint32_t itemId);
  static ItemData CreateTutorialData(std::uint32_t itemId);

  void SetItem(const ProtocolData::Item& item) { m_Item = item; }
  // Merges another stack: amounts added, the earliest non-zero expiry kept.
  void UpdateItem(std::int32_t itemAmount, std::int64_t expireDateTime);
  void UpdateItem(std::int32_t itemAmount, std::int64_t expireDateTime, std::uint64_t id);

  // None when the master has no row of the record's item id; the master members then read
  // 0, NONE or empty text.
  const MstPtr<Tarsk::ItemMst>& ItemMst() const { return m_ItemMst; }
  std::uint32_t ItemId() const { return m_ItemMst ? m_ItemMst->Id() : 0; }
  std::string Name() const { return m_ItemMst ? m_ItemMst->Name() : std::string(); }
  ITEM_CATEGORY ItemCategory() const { return m_ItemMst ? m_ItemMst->Category() : ITEM_CATEGORY::NONE; }
  ITEM_EFFECT_TYPE ItemEffectType() const { return m_ItemMst ? m_ItemMst->EffectType() : ITEM_EFFECT_TYPE::NONE; }
  std::uint32_t EffectConditionValue() const { return m_ItemMst ? m_ItemMst->EffectConditionValue() : 0; }
  std::int32_t EffectValue() const { return m_ItemMst ? m_ItemMst->EffectValue() : 0; }
  std::int32_t ExtraEffectValue() const { return m_ItemMst ? m_ItemMst->ExtraEffectValue() : 0; }
  std::string EffectDetail() const { return m_ItemMst ? m_ItemMst->EffectDetail() : std::string(); }
  ITEM_TAB ItemTab() const { return m_ItemMst ? m_ItemMst->ItemTab() : ITEM_TAB::NONE; }
  std::int32_t Priority() const { return m_ItemMst ? m_ItemMst->Priority() : 0; }

  std::uint64_t UniqueId() const { return m_Item.id; }
  std::int32_t Amount() const { return m_Item.amount; }
  std::int64_t UniqueExpireDate() const { return m_Item.expire_date_time; }
  const ProtocolData::Item& Item() const { return m_Item; }

  // The record's expiry when set, else the master row's.
  Fenlow::GameTime ExpireDate() const;
  // Usable: no expiry, or the time is before the expiry second.
  bool CheckExpireDate() const;
  bool CheckExpireDate(const Fenlow::GameTime& dateTime) const;

  RewardData ToRewardData() const;

 private:
  MstPtr<Tarsk::ItemMst> m_ItemMst;
  ProtocolData::Item m_Item;
};

}  // namespace Tarsk
