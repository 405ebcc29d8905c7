#pragma once
// One mission as the player sees it: its master row, the server's progress record, its reward
// rows and the times that bound it.

#include <cstdint>
#include <string>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/mst/home/MissionRewardMstTable.h"

namespace Tarsk {

class MissionData {
 public:
  explicit MissionData(const ProtocolData::Mission& mission);

  // Replaces the record, the reward rows and the receive limit.
  void SetMission(const ProtocolData::Mission& mission);
  ProtocolData::Mission ToMission() const { return m_Mission; }
  std::vector<RewardData> ToRewardDataList() const;
  // Still matters: an open mission before its challenge limit, a cleared one before its
  // receive limit.
  bool IsAvailable() const;

  // None when the master has no row of the record's mission id; the row values then read 0.
  const MstPtr<Tarsk::MissionMst>& MissionMst() const { return m_MissionMst; }
  std::uint32_t MissionId() const { return m_MissionMst ? m_MissionMst->Id() : 0; }
  std::string Title() const { return m_MissionMst ? m_MissionMst->Title() : std::string(); }
  std::string Detail() const { return m_MissionMst ? m_MissionMst->Detail() : std::string(); }
  MISSION_TYPE Type() const { return m_MissionMst ? m_MissionMst->Type() : MISSION_TYPE{}; }
  std::uint32_t ParentMasterMissionId() const { return m_MissionMst ? m_MissionMst->ParentMasterMissionId() : 0; }
  MISSION_CONDITION_TYPE ConditionType() const {
    return m_MissionMst ? m_MissionMst->ConditionType() : MISSION_CONDITION_TYPE::NONE;
  }
  std::vector<std::uint32_t> ConditionValues() const {
    return m_MissionMst ? m_MissionMst->ConditionValues() : std::vector<std::uint32_t>();
  }
  std::int32_t ConditionNumber() const { return m_MissionMst ? m_MissionMst->ConditionNumber() : 0; }
  std::int32_t Priority() const { return m_MissionMst ? m_MissionMst->Priority() : 0; }
  const std::vector<MstPtr<MissionRewardMst>>& RewardMstList() const { return m_RewardMstList; }
  MISSION_STATUS Status() const { return m_Mission.Status(); }
  std::int32_t Progress() const { return m_Mission.progress; }

  bool IsCleared() const { return Status() == MISSION_STATUS::CLEAR; }
  bool IsReceived() const { return Status() == MISSION_STATUS::RECEIVED; }
  bool IsAchieved() const { return IsCleared() || IsReceived(); }
  bool IsVisible() const { return m_Mission.not_visible == 0; }

  const Fenlow::GameTime& ChallengeExpireTime() const { return m_ChallengeExpireTime; }
  const Fenlow::GameTime& ReleaseDateTime() const { return m_ReleaseDateTime; }
  const Fenlow::GameTime& ClosedAt() const { return m_ClosedAt; }
  Fenlow::GameTime ReceiveExpireTime;

  bool ExistsChallengeTimeLimit() const { return m_ChallengeExpireTime.UnixTime() != 0; }
  bool ExistsReceiveTimeLimit() const { return ReceiveExpireTime.UnixTime() != 0; }
  bool ExistsCloseAt() const { return m_ClosedAt.UnixTime() != 0; }

 private:
  MstPtr<Tarsk::MissionMst> m_MissionMst;
  ProtocolData::Mission m_Mission;
  std::vector<MstPtr<MissionRewardMst>> m_RewardMstList;
  Fenlow::GameTime m_ChallengeExpireTime;
  Fenlow::GameTime m_ReleaseDateTime;
  Fenlow::GameTime m_ClosedAt;
};

namespace MissionUtils {
// The condition value at `index` (0 past the list) of LIVE_SCORE_COUNT and
// LIVE_FULL_COMBO_COUNT missions; 0 for other missions.
std::uint32_t GetMissionLiveLevel(const MissionData& missionData, int index);
}  // namespace MissionUtils

}  // namespace Tarsk
