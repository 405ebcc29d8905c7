#pragma once
// One reward: what is given (kind and id), how many, at which level and how it reaches
// the player, from any of the records and rows that name one.

#include <cstdint>
#include <optional>
#include <string>

#include "fenlow/time/GameTime.h"

#include "tarsk/enums/GIVE_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

struct ItemMst;
class ItemData;
class PresentBoxData;

class RewardData {
 public:
  RewardData() = default;
  RewardData(REWARD_TYPE type, std::uint32_t value, std::int32_t amount, std::int32_t level, GIVE_TYPE giveType)
      : RewardType(type), RewardValue(value), RewardAmount(amount), RewardLevel(level), GiveType(giveType) {}
  // An exchange item with an amount above 0 turns the reward into that item.
  RewardData(const ProtocolData::Reward& reward, GIVE_TYPE giveType);
  // Every value, the give type included, from the row.
  explicit RewardData(const IRewardMst& row);
  RewardData(const ProtocolData::Gift& gift, GIVE_TYPE giveType);
  // As the gift line, with the present's gift.
  RewardData(const PresentBoxData& present, GIVE_TYPE giveType);
  RewardData(const ItemMst& item, std::int32_t amount, GIVE_TYPE giveType);
  // The item's amount and its own expiry; the record's item id when the master lacks the row.
  RewardData(const ItemData& item, GIVE_TYPE giveType);

  REWARD_TYPE RewardType = REWARD_TYPE::NONE;
  std::uint32_t RewardValue = 0;
  std::int32_t RewardAmount = 0;
  std::int32_t RewardLevel = 0;
  Tarsk::GIVE_TYPE GiveType = GIVE_TYPE::NONE;

  // Unix seconds; 0 = none. Set only from a held item.
  std::int64_t UniqueExpireDate() const { return m_UniqueExpireDate; }

  // Texts asked on first read and kept, even if type or value change later.
  const std::string& RewardName() const;
  const std::string& RewardDetail() const;
  const std::string& RewardWayToUse() const;
  const std::string& RewardWayToGet() const;
  // The item's own expiry when set, else the reward kind's.
  Fenlow::GameTime RewardExpireDate() const;

 private:
  mutable std::optional<std::string> m_RewardName, m_RewardDetail, m_RewardWayToUse, m_RewardWayToGet;
  std::int64_t m_UniqueExpireDate = 0;
};

namespace IRewardMstExtensions {
inline RewardData ToRewardData(const IRewardMst& row) { return RewardData(row); }
}  // namespace IRewardMstExtensions

}  // namespace Tarsk
