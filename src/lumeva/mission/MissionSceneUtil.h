#pragma once
// The rules the mission screen and the mission notices share: which tab a mission type or an
// event type belongs to, which mission types a tab lists in each period, a tab's banner
// picture, which missions are shown at all, and the player's missions completed with the
// membership missions the server has not reported yet.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "system/EnumTraits.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/enums/MISSION_TYPE.h"
#include "tarsk/mst/home/MissionMstTable.h"

namespace Lumeva {

FENLOW_ENUM(MissionTabType, std::int32_t, None = 0, Daily = 1, Main = 2, Subscription = 3, Campaign_1 = 4, Campaign_2 = 5,
            Campaign_3 = 6, Campaign_4 = 7, Campaign_5 = 8, Campaign_6 = 9, Campaign_7 = 10, Campaign_8 = 11,
            Campaign_9 = 12, Event = 13, EventIconCollection = 14, EventSoloPoint = 15, EventMulti = 16, EventStar = 17);

// The period menu of campaign and event tabs; Daily and Main are also the menu's button indexes.
FENLOW_ENUM(MissionTabPeriodType, std::int32_t, Invalid = -1, Daily = 0, Main = 1);

class MissionSceneUtil {
 public:
  MissionSceneUtil() = delete;

  static MissionTabType ConvertMissionTabType(Tarsk::MISSION_TYPE missionType);
  static MissionTabType ConvertMissionTabType(Tarsk::EVENT_TYPE eventType);
  // The one mission type a tab lists in a period; Daily, Main and Subscription ignore the period,
  // campaign and event tabs list nothing for a period other than Daily or Main.
  static std::vector<Tarsk::MISSION_TYPE> ConvertMissionTypes(MissionTabType missionTabType,
                                                              MissionTabPeriodType missionTabPeriodType);
  static Tarsk::EVENT_TYPE ConvertEventType(MissionTabType missionTabType);
  // The banner sprite of the tab without extension; empty when the tab has none.
  static std::string GetTabImagePath(MissionTabType missionTabType);
  // The first released event of a typed event tab's event type; 0 when none runs.
  static std::uint32_t GetAvailableEventId(MissionTabType missionTabType);

  static bool IsVisibleMission(const Tarsk::MissionMst* missionMst);
  static bool IsVisibleMission(const Tarsk::MissionData* missionData);
  static bool IsVisibleMission(std::uint32_t missionId);
  static bool IsVisibleMissionNormal(const Tarsk::MissionMst* mst);
  static bool IsVisibleMissionChat(const Tarsk::MissionMst* mst);
  static bool IsVisibleMissionSpecial(const Tarsk::MissionMst* mst);
  static bool IsSpecialRewardMssion(const Tarsk::MissionMst* mst);

  // The player's missions in the server's order, then one fresh record for every released
  // membership mission the server has not listed. The added records live only in the result.
  static std::vector<std::shared_ptr<Tarsk::MissionData>> GetMissionDataList();

  static bool IsCampaignTab(MissionTabType tab) {
    return tab >= MissionTabType::Campaign_1 && tab <= MissionTabType::Campaign_9;
  }
  static std::string_view TabName(MissionTabType tab) { return Fenlow::EnumTraits<MissionTabType>::Name(tab); }
};

}  // namespace Lumeva
