#include "tarsk/data/model/RewardData.h"

#include "tarsk/data/model/ItemData.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Tarsk {

RewardData::RewardData(const ProtocolData::Reward& reward, GIVE_TYPE giveType)
    : RewardData(reward.Type(), reward.value, reward.amount, reward.level, giveType) {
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

RewardData::RewardData(const ItemMst& item, std::int32_t amount, GIVE_TYPE giveType)
    : RewardData(REWARD_TYPE::ITEM, item.Id(), amount, 0, giveType) {}

RewardData::RewardData(const ItemData& item, GIVE_TYPE giveType)
    : RewardData(REWARD_TYPE::ITEM, item.ItemMst() ? item.ItemId() : item.Item().master_item_id, item.Amount(), 0, giveType) {
  m_UniqueExpireDate = item.UniqueExpireDate();
}

}  // namespace Tarsk
