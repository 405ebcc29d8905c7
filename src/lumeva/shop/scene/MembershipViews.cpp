/*
 * Turns membership and pass data into texts and row lists that a dialog can show as they are. The
 * login-bonus and mission lists are built in two steps: the master data gives every row a default
 * state, then the player's progress overwrites the state of rows with a matching number. Progress
 * can therefore change a row's state but never add or remove a row. The wallpaper choice keeps
 * state between calls, and its Initialize has to run before Select, which compares against the id
 * stored there.
 */
#include "lumeva/shop/scene/MembershipViews.h"

#include <algorithm>

#include "fenlow/text/Format.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/mst/home/MissionRewardMstTable.h"

namespace Lumeva {

using Tarsk::TextMstTable;

// Pads with leading zeros to nine digits, so 1234 becomes "000001234".
std::string MembershipCardView::FormatNumber(std::int32_t number) {
  return Fenlow::StringExtensions::AsFormat("{0:000000000}", number);
}

MembershipCardView MembershipCardView::Of(const Tarsk::MembershipData& data, const std::string& userName) {
  MembershipCardView v;
  v.userName = userName;
  v.number = FormatNumber(data.MembershipNumber());
  v.startDate = data.StartDateString();
  v.wallpaper = data.SelectedWallpaper();
  return v;
}

void MembershipWallpaperChoice::Initialize(const Tarsk::MembershipData& data) {
  m_List = data.ValidWallpapers();
  const auto inUse = data.SelectedWallpaper();
  // With no wallpaper in use the id is 0, so a wallpaper with a non-zero id is not taken for the
  // one in use.
  m_InUseId = inUse ? inUse->Id() : 0;
  m_Selected = nullptr;
}

// Tapping the wallpaper in use keeps the earlier selection: with 3 in use and 5 selected, Select
// on 3 leaves 5. A null wallpaper passes the check and clears the selection, which greys out
// decide.
void MembershipWallpaperChoice::Select(const WallpaperPtr& wallpaper) {
  if (wallpaper && IsInUse(*wallpaper)) return;
  m_Selected = wallpaper;
}

namespace {

// The break goes in front of each later entry, so the text has no trailing newline, and an empty
// list gives an empty string.
std::string MembershipRewardLines(const std::vector<Tarsk::RewardData>& rewards) {
  std::string out;
  for (const auto& r : rewards) {
    if (!out.empty()) out += "\n";
    out += TextMstTable::GetText("Common_Amount", r.RewardName(), r.RewardAmount);
  }
  return out;
}

}  // namespace

std::vector<MembershipInfoRow> MembershipInfoRows::LoginBonus(const std::string& label,
                                                              const Tarsk::ProtocolData::LoginBonusProgress* progress) {
  std::vector<MembershipInfoRow> rows;
  auto days = Tarsk::BillingSubscriptionMstTable::GetLoginBonusData(label);
  if (!days) return rows;
  // Sorting has to come before the loop because the row colours follow the final position. Entries
  // with the same day keep their relative order.
  std::stable_sort(days->begin(), days->end(), [](const auto& a, const auto& b) { return a.Number < b.Number; });
  for (const auto& day : *days) {
    MembershipInfoRow row;
    row.number = day.Number;
    // The size before the push is this row's index: 0 is plain, 1 takes the second colour, 2 is
    // plain again.
    row.secondColour = rows.size() % 2 == 1;
    row.title = TextMstTable::GetText("GemShopItem_Membership_InfoLoginBonusDayCountFormat", day.Number);
    std::vector<Tarsk::RewardData> rewards;
    for (const auto& r : day.RewardMstList) rewards.emplace_back(*r);
    row.rewards = MembershipRewardLines(rewards);
    row.state = TextMstTable::GetText("GemShopItem_Membership_InfoLoginBonusNotClear");
    rows.push_back(std::move(row));
  }
  // The scan doesn't stop at the first match, so rows sharing a received day all turn to the
  // cleared state.
  if (progress)
    for (const auto count : progress->day_counts)
      for (auto& row : rows)
        if (row.number == count) row.state = TextMstTable::GetText("GemShopItem_Membership_InfoLoginBonusClear");
  return rows;
}

std::string MembershipInfoRows::MissionStateText(Tarsk::MISSION_STATUS status) {
  switch (status) {
    case Tarsk::MISSION_STATUS::PROGRESS: return TextMstTable::GetText("GemShopItem_Membership_InfoMissionStatusProgress");
    case Tarsk::MISSION_STATUS::CLEAR: return TextMstTable::GetText("GemShopItem_Membership_InfoMissionStatusClear");
    case Tarsk::MISSION_STATUS::RECEIVED: return TextMstTable::GetText("GemShopItem_Membership_InfoMissionStatusReceived");
    default: return TextMstTable::GetText("Common_Dash");
  }
}

std::vector<MembershipInfoRow> MembershipInfoRows::Missions(const std::string& label, const Tarsk::MembershipData* data) {
  std::vector<MembershipInfoRow> rows;
  const auto missions = Tarsk::BillingSubscriptionMstTable::GetMissionRewardData(label);
  if (!missions) return rows;
  for (const auto& mission : *missions) {
    MembershipInfoRow row;
    // The mission id is the key by which the player's held missions find their row below.
    row.number = static_cast<std::int32_t>(mission->Id());
    row.secondColour = rows.size() % 2 == 1;
    row.title = TextMstTable::GetText("GemShopItem_Membership_InfoMissionClearCountFormat", mission->ConditionNumber());
    std::vector<Tarsk::RewardData> rewards;
    // Several reward rows can share one id and each adds a line; if none matches, the rewards text
    // stays empty.
    for (const auto& r : Tarsk::MissionRewardMstTable::Items())
      if (r->Id() == mission->MasterMissionRewardId()) rewards.emplace_back(*r);
    row.rewards = MembershipRewardLines(rewards);
    row.state = MissionStateText(Tarsk::MISSION_STATUS::PROGRESS);
    rows.push_back(std::move(row));
  }
  // Held entries may be null and are skipped. If two name the same mission, the later one decides
  // the state.
  if (data)
    for (const auto& held : data->GetMissionData())
      for (auto& row : rows)
        if (held && row.number == static_cast<std::int32_t>(held->MissionId())) row.state = MissionStateText(held->Status());
  return rows;
}

// Each part is filled independently: without a product there is no name or free-gem line, and
// without the product's master row there are no buy lines.
PassContentsLines PassContentsLines::Of(const ShopGemData& pass) {
  PassContentsLines out;
  if (pass.Product()) out.name = pass.Product()->getName();
  if (const auto& mst = pass.BillingProductMst())
    for (const auto& r : Tarsk::BillingProductRewardMstTable::Items()) {
      if (r->Id() != mst->MasterBillingProductRewardId()) continue;
      const auto item = Tarsk::ItemMstTable::Get(r->Value());
      // A row whose value names no item (gems, say) is named as a reward of its type.
      out.buyLines.push_back(Fenlow::StringExtensions::AsFormat("{0} X {1}", item ? item->Name() : Tarsk::RewardUtils::GetRewardName(*r), r->Amount()));
    }
  // An amount of zero leaves the list empty rather than showing a line with 0.
  if (pass.Product() && pass.Product()->getTicketIssuingGem() > 0)
    out.freeGemLines.push_back(Fenlow::StringExtensions::AsFormat("{0} X {1}", "無償ジェム", pass.Product()->getTicketIssuingGem()));
  return out;
}

}  // namespace Lumeva
