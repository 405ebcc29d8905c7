/*
 * Ties a server item record to the master row found once, at construction, and answers expiry
 * questions from the pair. Merging changes only the record, so the master row stays as it was.
 */
#include "tarsk/data/model/ItemData.h"

#include "system/Int.h"
#include "tarsk/data/model/RewardData.h"

namespace Tarsk {

ItemData::ItemData(const ProtocolData::Item& item) : m_ItemMst(ItemMstTable::Get(item.master_item_id)), m_Item(item) {}

ItemData ItemData::CreateEmptyData(std::uint32_t itemId) {
  ProtocolData::Item item;
  item.master_item_id = itemId;
  return ItemData(item);
}

ItemData ItemData::CreateTutorialData(std::uint32_t itemId) {
  ProtocolData::Item item;
  item.master_item_id = itemId;
  item.amount = 1;
  return ItemData(item);
}

void ItemData::UpdateItem(std::int32_t itemAmount, std::int64_t expireDateTime) {
  const std::int64_t held = m_Item.expire_date_time;
  // An expiry of 0 means none and must not win as the smallest number: held 2000 with 1000 added
  // gives 1000, while held 1000 with 0 added stays 1000.
  const bool keepHeld = held != 0 && (expireDateTime == 0 || expireDateTime >= held);
  ProtocolData::Item merged = m_Item;
  merged.amount = System::WrapAdd(m_Item.amount, itemAmount);
  merged.expire_date_time = keepHeld ? held : expireDateTime;
  m_Item = merged;
}

void ItemData::UpdateItem(std::int32_t itemAmount, std::int64_t expireDateTime, std::uint64_t id) {
  UpdateItem(itemAmount, expireDateTime);
  m_Item.id = id;
}

Fenlow::GameTime ItemData::ExpireDate() const {
  if (m_Item.expire_date_time != 0) return Fenlow::GameTime::CreateLocal(m_Item.expire_date_time);
  return m_ItemMst ? m_ItemMst->ExpireDate() : Fenlow::GameTime::CreateLocal(0);
}

bool ItemData::CheckExpireDate() const {
  // Without this test a time of 0 would fail the comparison in the overload, and an item without
  // expiry would count as expired.
  if (ExpireDate().UnixTime() == 0) return true;
  return CheckExpireDate(Fenlow::GameTime::Now());
}

bool ItemData::CheckExpireDate(const Fenlow::GameTime& dateTime) const { return dateTime.UnixTime() < ExpireDate().UnixTime(); }

RewardData ItemData::ToRewardData() const { return RewardData(*this, GIVE_TYPE::DIRECT); }

}  // namespace Tarsk
