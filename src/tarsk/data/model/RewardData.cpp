/*
 * Reduces each kind of source to the same five values through delegating constructors, then
 * answers texts and expiry by asking RewardUtils with the kind and id. Texts are kept in optionals
 * after the first read, while the expiry is worked out on each call.
 */
#include "tarsk/data/model/RewardData.h"

#include "tarsk/data/model/ItemData.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Tarsk {

RewardData::RewardData(const ProtocolData::Reward& reward, GIVE_TYPE giveType)
    : RewardData(reward.Type(), reward.value, reward.amount, reward.level, giveType) {
  // Runs after the delegated constructor has filled the fields, so it replaces only kind, id and
  // amount; level and give type stay those of the original reward.
  if (reward.exchange_item.amount > 0) {
    RewardType = REWARD_TYPE::ITEM;
    RewardValue = reward.exchange_item.master_item_id;
    RewardAmount = reward.exchange_item.amount;
  }
}

RewardData::RewardData(const IRewardMst& row)
    : RewardData(row.Type(), row.Value(), row.Amount(), row.Level(), row.GiveType()) {}

RewardData::RewardData(const ProtocolData::Gift& gift, GIVE_TYPE giveType)
    : RewardData(gift.RewardType(), gift.value, gift.amount, gift.level, giveType) {}

RewardData::RewardData(const PresentBoxData& present, GIVE_TYPE giveType) : RewardData(present.Gift(), giveType) {}

RewardData::RewardData(const ItemMst& item, std::int32_t amount, GIVE_TYPE giveType)
    : RewardData(REWARD_TYPE::ITEM, item.Id(), amount, 0, giveType) {}

RewardData::RewardData(const ItemData& item, GIVE_TYPE giveType)
    : RewardData(REWARD_TYPE::ITEM, item.ItemMst() ? item.ItemId() : item.Item().master_item_id, item.Amount(), 0, giveType) {
  // The delegated constructor has no parameter for this, so the held item's expiry is stored
  // afterwards for RewardExpireDate to prefer.
  m_UniqueExpireDate = item.UniqueExpireDate();
}

namespace {

// An empty text also counts as read, because the optional is set either way. The returned
// reference points into the RewardData and must not outlive it.
template <class F>
const std::string& Cached(std::optional<std::string>& text, F&& make) {
  if (!text) text = make();
  return *text;
}

}  // namespace

const std::string& RewardData::RewardName() const {
  return Cached(m_RewardName, [&] { return RewardUtils::GetRewardName(RewardType, RewardValue); });
}
const std::string& RewardData::RewardDetail() const {
  return Cached(m_RewardDetail, [&] { return RewardUtils::GetRewardDetail(RewardType, RewardValue); });
}
const std::string& RewardData::RewardWayToUse() const {
  return Cached(m_RewardWayToUse, [&] { return RewardUtils::GetRewardWayToUse(RewardType, RewardValue); });
}
const std::string& RewardData::RewardWayToGet() const {
  return Cached(m_RewardWayToGet, [&] { return RewardUtils::GetRewardWayToGet(RewardType, RewardValue); });
}

Fenlow::GameTime RewardData::RewardExpireDate() const {
  if (m_UniqueExpireDate != 0) return Fenlow::GameTime::CreateLocal(m_UniqueExpireDate);
  return RewardUtils::GetRewardExpireDate(RewardType, RewardValue);
}

}  // namespace Tarsk
