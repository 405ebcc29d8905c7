#pragma once
// Per-kind answers about a reward (kind and id): its name and detail text, how many the
// player holds and may hold, its amount text, the item texts and expiry, and the character
// name of a card. A missing row gives empty text, 0 or false.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/PresentBoxData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk::RewardUtils {

std::string GetRewardName(REWARD_TYPE type, std::uint32_t value);
std::string GetRewardDetail(REWARD_TYPE type, std::uint32_t value);
std::int64_t GetRewardOwnAmount(REWARD_TYPE type, std::uint32_t value);
// Gems under the overflow rule without separators; other kinds as plain digits.
std::string GetRewardOwnAmountText(REWARD_TYPE type, std::int64_t amount);
std::string GetRewardOwnAmountText(REWARD_TYPE type, std::uint32_t value);
std::int64_t GetRewardLimitAmount(REWARD_TYPE type, std::uint32_t value);
// The amount text of a countable kind; empty for the others.
std::string GetRewardAmountX(REWARD_TYPE type, std::int32_t amount);
std::string GetRewardWayToUse(REWARD_TYPE type, std::uint32_t value);
std::string GetRewardWayToGet(REWARD_TYPE type, std::uint32_t value);
Fenlow::GameTime GetRewardExpireDate(REWARD_TYPE type, std::uint32_t value);
bool IsRewardExpiredDate(REWARD_TYPE type, std::uint32_t value);
std::int32_t GetDuplicateCardExchangeItemAmount(REWARD_TYPE type, std::uint32_t value);
// (character name, "[card name]"); two empty texts when either row is missing.
std::pair<std::string, std::string> GetCharaNameAndEponym(std::uint32_t cardMstId);
std::pair<std::string, std::string> GetCharaNameAndEponym(const RewardData* reward);
// A card present's pair; two empty texts for any other present or for none.
std::pair<std::string, std::string> GetCharaNameAndEponym(const PresentBoxData* present);

template <class Row>
const Row* FindFirstRewardMst(std::uint32_t rewardId, const std::vector<MstPtr<Row>>& rows) {
  for (const auto& row : rows)
    if (row->Id() == rewardId) return row.get();
  return nullptr;
}
template <class Row>
std::vector<MstPtr<Row>> GetRewardMstQuery(std::uint32_t rewardId, const std::vector<MstPtr<Row>>& rows) {
  std::vector<MstPtr<Row>> found;
  for (const auto& row : rows)
    if (row->Id() == rewardId) found.push_back(row);
  return found;
}

// The same answers for a reward row, a reward value and the server's records.
inline std::string GetRewardName(const IRewardMst& row) { return GetRewardName(row.Type(), row.Value()); }
inline std::string GetRewardName(const ProtocolData::Gift& gift) { return GetRewardName(gift.RewardType(), gift.value); }
inline std::string GetRewardName(const ProtocolData::Reward& reward) { return GetRewardName(reward.Type(), reward.value); }
inline std::string GetRewardDetail(const IRewardMst& row) { return GetRewardDetail(row.Type(), row.Value()); }
inline std::string GetRewardDetail(const ProtocolData::Gift& gift) { return GetRewardDetail(gift.RewardType(), gift.value); }
inline std::string GetRewardDetail(const ProtocolData::Reward& reward) { return GetRewardDetail(reward.Type(), reward.value); }
inline std::string GetRewardName(const PresentBoxData& present) { return GetRewardName(present.Gift()); }
inline std::string GetRewardDetail(const PresentBoxData& present) { return GetRewardDetail(present.Gift()); }
inline std::int64_t GetRewardOwnAmount(const IRewardMst& row) { return GetRewardOwnAmount(row.Type(), row.Value()); }
inline std::int64_t GetRewardOwnAmount(const RewardData& reward) {
  return GetRewardOwnAmount(reward.RewardType, reward.RewardValue);
}
// The held amount of the row's or the reward's kind and id, as its amount text.
inline std::string GetRewardOwnAmountText(const IRewardMst& row) { return GetRewardOwnAmountText(row.Type(), row.Value()); }
inline std::string GetRewardOwnAmountText(const RewardData& reward) {
  return GetRewardOwnAmountText(reward.RewardType, reward.RewardValue);
}
inline std::int64_t GetRewardLimitAmount(const IRewardMst& row) { return GetRewardLimitAmount(row.Type(), row.Value()); }
inline std::int64_t GetRewardLimitAmount(const RewardData& reward) {
  return GetRewardLimitAmount(reward.RewardType, reward.RewardValue);
}

}  // namespace Tarsk::RewardUtils
