/*
 * Maps between mission types, event types and tabs, picks tab pictures and decides which missions
 * are shown. The tab value is the common key: it indexes the table of mission types, and a fixed
 * offset turns it into an event type and back. The visibility tests all end in the one that takes
 * a master row, and the special reward test looks up rewards through the reward index.
 */
#include "lumeva/mission/MissionSceneUtil.h"

#include "lumeva/mission/MissionRewardIndex.h"

#include <algorithm>
#include <array>
#include <utility>

#include "fenlow/text/StringExtensions.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/enums/MissionConditionTypeExtensions.h"
#include "tarsk/enums/MissionTypeExtensions.h"
#include "tarsk/enums/RewardTypeExtensions.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/home/MissionBannerMstTable.h"
#include "tarsk/mst/home/MissionRewardMstTable.h"

namespace Lumeva {

namespace {

using Tarsk::MISSION_TYPE;

// A row's position in the table below is its tab value, so the rows must stay in the order of
// MissionTabType. Tabs without a period menu hold the same type twice.
struct TabTypes {
  MISSION_TYPE daily;
  MISSION_TYPE main;
};

// Per tab value: the mission type listed in period Daily and in period Main.
constexpr std::array<TabTypes, 18> kTabTypes{{
    {MISSION_TYPE::NONE, MISSION_TYPE::NONE},
    {MISSION_TYPE::DAILY, MISSION_TYPE::DAILY},
    {MISSION_TYPE::MAIN, MISSION_TYPE::MAIN},
    {MISSION_TYPE::SUBSCRIPTION, MISSION_TYPE::SUBSCRIPTION},
    {MISSION_TYPE::CAMPAIGN_DAILY_1, MISSION_TYPE::CAMPAIGN_1},
    {MISSION_TYPE::CAMPAIGN_DAILY_2, MISSION_TYPE::CAMPAIGN_2},
    {MISSION_TYPE::CAMPAIGN_DAILY_3, MISSION_TYPE::CAMPAIGN_3},
    {MISSION_TYPE::CAMPAIGN_DAILY_4, MISSION_TYPE::CAMPAIGN_4},
    {MISSION_TYPE::CAMPAIGN_DAILY_5, MISSION_TYPE::CAMPAIGN_5},
    {MISSION_TYPE::CAMPAIGN_DAILY_6, MISSION_TYPE::CAMPAIGN_6},
    {MISSION_TYPE::CAMPAIGN_DAILY_7, MISSION_TYPE::CAMPAIGN_7},
    {MISSION_TYPE::CAMPAIGN_DAILY_8, MISSION_TYPE::CAMPAIGN_8},
    {MISSION_TYPE::CAMPAIGN_DAILY_9, MISSION_TYPE::CAMPAIGN_9},
    {MISSION_TYPE::EVENT_DAILY, MISSION_TYPE::EVENT},
    {MISSION_TYPE::EVENT_ICON_COLLECTION_DAILY, MISSION_TYPE::EVENT_ICON_COLLECTION},
    {MISSION_TYPE::EVENT_SOLO_POINT_DAILY, MISSION_TYPE::EVENT_SOLO_POINT},
    {MISSION_TYPE::EVENT_MULTI_DAILY, MISSION_TYPE::EVENT_MULTI},
    {MISSION_TYPE::EVENT_STAR_DAILY, MISSION_TYPE::EVENT_STAR},
}};

constexpr int kFirstEventTypedTab = static_cast<int>(MissionTabType::EventIconCollection);
// Event types 1 to 4 become tabs 14 to 17 by adding this offset, and subtracting it leads back.
// Both enums have to keep their order for the casts to hold.
constexpr int kEventTabOffset = 13;

}  // namespace

MissionTabType MissionSceneUtil::ConvertMissionTabType(MISSION_TYPE missionType) {
  if (missionType == MISSION_TYPE::NONE) return MissionTabType::None;
  // Either column matches, so CAMPAIGN_DAILY_3 and CAMPAIGN_3 both give tab 6, Campaign_3. The
  // search starts at 1 because row 0 stands for no tab. A type found in no row, such as BINGO,
  // gives None.
  for (std::size_t tab = 1; tab < kTabTypes.size(); ++tab)
    if (kTabTypes[tab].daily == missionType || kTabTypes[tab].main == missionType) return static_cast<MissionTabType>(tab);
  return MissionTabType::None;
}

MissionTabType MissionSceneUtil::ConvertMissionTabType(Tarsk::EVENT_TYPE eventType) {
  const int value = static_cast<int>(eventType);
  // Checked before the cast, so that a value outside 1 to 4 cannot become a tab of another kind or
  // no tab at all. The plain Event tab, 13, never comes out of this conversion.
  if (value < 1 || value > 4) return MissionTabType::None;
  return static_cast<MissionTabType>(value + kEventTabOffset);
}

std::vector<MISSION_TYPE> MissionSceneUtil::ConvertMissionTypes(MissionTabType missionTabType, MissionTabPeriodType period) {
  const int tab = static_cast<int>(missionTabType);
  // Keeps the index inside the table: None, negative values and values from 18 on list nothing.
  if (tab <= 0 || tab >= static_cast<int>(kTabTypes.size())) return {};
  const TabTypes& types = kTabTypes[static_cast<std::size_t>(tab)];
  // Must come before the period tests, so that these three tabs list their type even for period
  // Invalid.
  if (missionTabType <= MissionTabType::Subscription) return {types.main};
  if (period == MissionTabPeriodType::Daily) return {types.daily};
  if (period == MissionTabPeriodType::Main) return {types.main};
  return {};
}

Tarsk::EVENT_TYPE MissionSceneUtil::ConvertEventType(MissionTabType missionTabType) {
  const int tab = static_cast<int>(missionTabType);
  // Tabs below 14, the plain Event tab included, have no event type. Tab 16 gives 16 - 13 = 3.
  if (tab < kFirstEventTypedTab || tab > static_cast<int>(MissionTabType::EventStar)) return Tarsk::EVENT_TYPE::NONE;
  return static_cast<Tarsk::EVENT_TYPE>(tab - kEventTabOffset);
}

// When several events of the type are available, the first in table order wins. The tab should be
// one with an event type; GetTabImagePath makes sure of that before it calls.
std::uint32_t MissionSceneUtil::GetAvailableEventId(MissionTabType missionTabType) {
  const Tarsk::EVENT_TYPE type = ConvertEventType(missionTabType);
  for (const auto& row : Tarsk::EventMstTable::Items())
    if (row && row->Type() == type && Tarsk::IGameMstExtensions::IsAvailable(*row)) return row->Id();
  return 0;
}

std::string MissionSceneUtil::GetTabImagePath(MissionTabType missionTabType) {
  // Period Main makes the banner search compare with the campaign's main type, so a banner row
  // filed under the daily type is not found.
  const auto types = ConvertMissionTypes(missionTabType, MissionTabPeriodType::Main);
  if (!types.empty() && IsCampaignTab(missionTabType)) {
    for (const auto& row : Tarsk::MissionBannerMstTable::Items()) {
      if (!row || !Tarsk::IGameMstExtensions::IsAvailable(*row)) continue;
      if (std::find(types.begin(), types.end(), row->Type()) == types.end()) continue;
      return "BundleObjects/Mission/Tab/Campaign/" + row->BannerFileName();
    }
  }
  if (missionTabType == MissionTabType::Subscription) return "BundleObjects/Mission/Tab/Subscription/mt_subscription";
  if (IsCampaignTab(missionTabType)) {
    // Numbers the campaigns from 1: Campaign_3 is tab 6, and 6 - 4 + 1 = 3 gives a name ending in
    // 00000003. This is the fallback when no available banner row matches.
    const int number = static_cast<int>(missionTabType) - static_cast<int>(MissionTabType::Campaign_1) + 1;
    return Fenlow::StringExtensions::AsFormat("BundleObjects/Mission/Tab/Campaign/mt_campaign_{0:D8}", number);
  }
  if (ConvertEventType(missionTabType) != Tarsk::EVENT_TYPE::NONE) {
    const std::uint32_t eventId = GetAvailableEventId(missionTabType);
    // Without an available event the path stays empty rather than naming event 0.
    if (eventId != 0) return Fenlow::StringExtensions::AsFormat("BundleObjects/Mission/Tab/Event/mt_event_{0:D8}", eventId);
  }
  return {};
}

// The base rule for the other overloads and the three list tests. Null is accepted and counts as
// hidden, which lets callers pass a failed lookup straight in. A mission with reward set id 0 is
// hidden too.
bool MissionSceneUtil::IsVisibleMission(const Tarsk::MissionMst* missionMst) {
  if (missionMst == nullptr) return false;
  if (missionMst->Type() == MISSION_TYPE::NONE || missionMst->Type() == MISSION_TYPE::BINGO) return false;
  if (Tarsk::MissionConditionTypeExtensions::IsStealth(missionMst->ConditionType())) return false;
  return missionMst->MasterMissionRewardId() != 0;
}

bool MissionSceneUtil::IsVisibleMission(const Tarsk::MissionData* missionData) {
  // The order matters: the null test guards the calls after it. The player's own record can hide a
  // mission that its master row would show.
  return missionData != nullptr && missionData->IsVisible() && IsVisibleMission(missionData->MissionMst().get());
}

bool MissionSceneUtil::IsVisibleMission(std::uint32_t missionId) {
  return IsVisibleMission(Tarsk::MissionMstTable::Get(missionId).get());
}

bool MissionSceneUtil::IsSpecialRewardMssion(const Tarsk::MissionMst* mst) {
  if (mst == nullptr || mst->ConditionType() != Tarsk::MISSION_CONDITION_TYPE::DECK_CARD_TYPE_POINT) return false;
  // One card row anywhere in the set is enough. An unknown set gives no rows and so no special
  // reward.
  for (const auto& row : MissionRewardIndex::Rows(mst->MasterMissionRewardId()))
    if (Tarsk::RewardTypeExtensions::IsCard(row->Type())) return true;
  return false;
}

bool MissionSceneUtil::IsVisibleMissionChat(const Tarsk::MissionMst* mst) {
  return IsVisibleMission(mst) && Tarsk::MissionTypeExtensions::IsChat(mst->Type());
}

// Chat, special and normal split the visible missions with no overlap. Chat is ruled out first, so
// a chat mission with a card reward still counts as chat only.
bool MissionSceneUtil::IsVisibleMissionSpecial(const Tarsk::MissionMst* mst) {
  return IsVisibleMission(mst) && !Tarsk::MissionTypeExtensions::IsChat(mst->Type()) && IsSpecialRewardMssion(mst);
}

bool MissionSceneUtil::IsVisibleMissionNormal(const Tarsk::MissionMst* mst) {
  return IsVisibleMission(mst) && !Tarsk::MissionTypeExtensions::IsChat(mst->Type()) && !IsSpecialRewardMssion(mst);
}

// The reported missions are shared with the manager, not cloned, so a change made through the
// result reaches them. The added records are new objects on each call, so compare missions by id
// and not by pointer.
std::vector<std::shared_ptr<Tarsk::MissionData>> MissionSceneUtil::GetMissionDataList() {
  std::vector<std::shared_ptr<Tarsk::MissionData>> list;
  for (const auto& mission : Tarsk::MngMissionData::MissionDataList()) list.push_back(mission);
  for (const auto& row : Tarsk::MissionMstTable::Items()) {
    if (!row || row->Type() != MISSION_TYPE::SUBSCRIPTION || !Tarsk::IGameMstExtensions::IsAvailable(*row)) continue;
    // Searches the growing result, so a mission is not added twice. The test of m lets null
    // entries from the manager pass without a crash.
    const bool listed = std::any_of(list.begin(), list.end(), [&](const auto& m) { return m && m->MissionId() == row->Id(); });
    if (listed) continue;
    // Stands for a mission without progress: only the id comes from the master row, and the other
    // fields set here are zero.
    Tarsk::ProtocolData::Mission record;
    record.master_mission_id = row->Id();
    record.status = 0;
    record.progress = 0;
    record.expire_date_time = 0;
    record.not_visible = 0;
    list.push_back(std::make_shared<Tarsk::MissionData>(record));
  }
  return list;
}

}  // namespace Lumeva
