/*
 * Builds a mission from the server's record and its master row, then answers whether it still
 * matters now. The constructor finds the master row first, because SetMission picks the reward
 * rows through it. A later SetMission keeps that master row and the challenge limit. IsAvailable
 * compares the limits with the current game time.
 */
#include "tarsk/data/model/MissionData.h"

#include "tarsk/masterdata/IGameMstExtensions.h"

namespace Tarsk {

MissionData::MissionData(const ProtocolData::Mission& mission)
    : m_MissionMst(MissionMstTable::Get(mission.master_mission_id)) {
  SetMission(mission);
  if (m_MissionMst)
    if (const auto label = IGameMstExtensions::GetReleaseLabelMst(*m_MissionMst)) {
      m_ReleaseDateTime = Fenlow::GameTime::CreateLocal(label->OpenedAt().UnixTime());
      m_ClosedAt = Fenlow::GameTime::CreateLocal(label->ClosedAt().UnixTime());
    }
  // A cleared record uses its own expiry even when that is 0, while a record in another status
  // with 0 falls back to the label's closing time.
  const bool hasExpiry = mission.expire_date_time != 0 || mission.Status() == MISSION_STATUS::CLEAR;
  m_ChallengeExpireTime = hasExpiry ? Fenlow::GameTime::CreateLocal(mission.expire_date_time) : m_ClosedAt;
}

void MissionData::SetMission(const ProtocolData::Mission& mission) {
  m_Mission = mission;
  m_RewardMstList.clear();
  if (m_MissionMst) {
    const std::uint32_t rewardId = m_MissionMst->MasterMissionRewardId();
    // The scan runs to the end of the table because several rows can share one reward id.
    for (const auto& row : MissionRewardMstTable::Items())
      if (row->Id() == rewardId) m_RewardMstList.push_back(row);
  }
  ReceiveExpireTime = Fenlow::GameTime::CreateLocal(mission.expire_date_time);
}

std::vector<RewardData> MissionData::ToRewardDataList() const {
  std::vector<RewardData> rewards;
  rewards.reserve(m_RewardMstList.size());
  for (const auto& row : m_RewardMstList) rewards.emplace_back(*row);
  return rewards;
}

bool MissionData::IsAvailable() const {
  const std::int64_t now = Fenlow::GameTime::NowUnixTime();
  switch (Status()) {
    case MISSION_STATUS::NONE:
    case MISSION_STATUS::PROGRESS:
      // The limit itself is excluded: with a limit of 1000, time 999 is available and 1000 is not.
      return !ExistsChallengeTimeLimit() || now < m_ChallengeExpireTime.UnixTime();
    case MISSION_STATUS::CLEAR:
      return !ExistsReceiveTimeLimit() || now < ReceiveExpireTime.UnixTime();
    default:
      return false;
  }
}

namespace MissionUtils {
std::uint32_t GetMissionLiveLevel(const MissionData& missionData, int index) {
  const auto type = missionData.ConditionType();
  if (type != MISSION_CONDITION_TYPE::LIVE_SCORE_COUNT && type != MISSION_CONDITION_TYPE::LIVE_FULL_COMBO_COUNT) return 0;
  const auto values = missionData.ConditionValues();
  // Values [3, 2] give 2 for index 1 and 0 for index 2. The sign is tested before the cast, which
  // would turn -1 into a huge size.
  return index >= 0 && static_cast<std::size_t>(index) < values.size() ? values[static_cast<std::size_t>(index)] : 0;
}
}  // namespace MissionUtils

}  // namespace Tarsk
