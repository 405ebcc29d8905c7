/*
 * Turns server records of a membership, a subscription and a refund into values ready for display,
 * by joining them with the master tables. UpdateMembership is the one place where the wallpaper
 * list and the three dates are worked out, and the constructor goes through it too. Rewards are
 * looked up again on each call, and the membership missions are built on top of them. Login bonus
 * days are converted from the subscription table's own result.
 */
#include "tarsk/data/model/MembershipData.h"

#include <algorithm>
#include <charconv>

#include "tarsk/data/model/MissionDataPort.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {

MembershipData::MembershipData(std::shared_ptr<ProtocolData::Membership> membership) {
  UpdateMembership(std::move(membership));
}

void MembershipData::UpdateMembership(std::shared_ptr<ProtocolData::Membership> membership) {
  // A null record is replaced by an empty one, so the getters can read through m_membership
  // without a check.
  m_membership = membership ? std::move(membership) : std::make_shared<ProtocolData::Membership>();
  m_ValidWallpapers.clear();
  for (const auto& row : MembershipWallpaperMstTable::Items()) {
    bool holds = false;
    switch (row->MembershipWallpaperConditionType()) {
      case MEMBERSHIP_WALLPAPER_CONDITION_TYPE::NONE: holds = true; break;
      case MEMBERSHIP_WALLPAPER_CONDITION_TYPE::CONTINUING_COUNT:
        // The count is enough once it equals the value: 3 purchases satisfy a value of 3.
        holds = static_cast<std::int64_t>(m_membership->total_purchase_count) >= row->Value();
        break;
      // A condition type not handled above leaves the wallpaper out, whatever its value.
      default: break;
    }
    if (holds && IGameMstExtensions::IsAvailable(*row)) m_ValidWallpapers.push_back(row);
  }
  // The id settles equal priorities, so ids 1 and 3 at priority 10 come out as 3, 1.
  std::stable_sort(m_ValidWallpapers.begin(), m_ValidWallpapers.end(), [](const auto& a, const auto& b) {
    return a->Priorily() != b->Priorily() ? a->Priorily() > b->Priorily() : a->Id() > b->Id();
  });
  // The dates are converted here once. A later change to the shared record reaches them only
  // through another update.
  m_startDateTime = Fenlow::GameTime::CreateLocal(m_membership->membership_start_date_time);
  m_lastPurchaseDateTime = Fenlow::GameTime::CreateLocal(m_membership->last_purchase_date_time);
  m_expireDateTime = Fenlow::GameTime::CreateLocal(m_membership->expire_date_time);
}

MstPtr<MembershipWallpaperMst> MembershipData::SelectedWallpaper() const {
  return MembershipWallpaperMstTable::Get(m_membership->master_membership_wallpaper_id);
}

std::string MembershipData::StartDateString() const { return m_startDateTime.ToString("yyyy/MM/dd"); }

std::string MembershipData::LastPurchaseDateTimeString() const {
  return m_lastPurchaseDateTime.ToString("yyyy年M月d日 HH:mm");
}

bool MembershipData::IsAvailable() const { return Fenlow::GameTime::NowUnixTime() < m_expireDateTime.UnixTime(); }

std::vector<MstPtr<BillingSubscriptionRewardMst>> MembershipData::Rewards() const {
  std::vector<MstPtr<BillingSubscriptionRewardMst>> rewards;
  const auto membership = BillingSubscriptionMstTable::GetMembershipMst(ShopUtils::CheckRejectPurchaseFlag());
  if (!membership) return rewards;
  for (const auto& row : BillingSubscriptionRewardMstTable::Items())
    if (row->MasterBillingSubscriptionLabel() == membership->Label()) rewards.push_back(row);
  return rewards;
}

std::string MembershipData::GetExpireString() const {
  // The division drops part days: 49 hours give 2 and 30 hours give 1. Half an hour gives 0, which
  // is raised to 1.
  const std::int64_t days = std::max<std::int64_t>((m_expireDateTime.UnixTime() - Fenlow::GameTime::NowUnixTime()) / 86400, 1);
  return TextMstTable::GetText("Common_Remain") + TextMstTable::GetText("Common_Day", days);
}

std::vector<std::shared_ptr<MissionData>> MembershipData::GetMissionData() const {
  return GetMissionData(MissionDataPort::MissionDataList());
}

// The result follows the benefit numbers, not the order of the given missions. A benefit whose
// mission is not among them is skipped, and null entries are passed over.
std::vector<std::shared_ptr<MissionData>> MembershipData::GetMissionData(
    std::span<const std::shared_ptr<MissionData>> missions) const {
  std::vector<MstPtr<BillingSubscriptionRewardMst>> rows;
  // Rewards returns a vector of its own, so its pointers can be moved out without touching the
  // table.
  for (auto& row : Rewards())
    if (row->SubscriptionRewardType() == SUBSCRIPTION_REWARD_TYPE::MISSION) rows.push_back(std::move(row));
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Number() < b->Number(); });
  std::vector<std::shared_ptr<MissionData>> found;
  for (const auto& row : rows) {
    const auto it = std::find_if(missions.begin(), missions.end(),
                                 [&](const auto& m) { return m && m->MissionId() == row->Value(); });
    if (it != missions.end()) found.push_back(*it);
  }
  return found;
}

namespace {

std::optional<std::vector<MembershipData::RewardStruct>> ToRewardStructs(
    const std::optional<std::vector<SubscriptionLoginBonusDay>>& days) {
  // No result stays distinct from an empty list of days.
  if (!days) return std::nullopt;
  std::vector<MembershipData::RewardStruct> out;
  out.reserve(days->size());
  for (const auto& day : *days) {
    MembershipData::RewardStruct entry;
    entry.Number = day.Number;
    // Null rows are skipped, but the day stays in the list even if no reward is left.
    for (const auto& row : day.RewardMstList)
      if (row) entry.RewardDataList.emplace_back(*row);
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

std::optional<std::vector<MembershipData::RewardStruct>> MembershipData::GetLoginBonusData(
    const BillingSubscriptionMst* billingSubscriptionMst) {
  return ToRewardStructs(BillingSubscriptionMstTable::GetLoginBonusData(billingSubscriptionMst));
}

std::optional<std::vector<MembershipData::RewardStruct>> MembershipData::GetLoginBonusData(std::string_view label) {
  return ToRewardStructs(BillingSubscriptionMstTable::GetLoginBonusData(label));
}

SubscriptionData::SubscriptionData(const ProtocolData::Subscription& subscription) : m_subscription(subscription) {
  // The first row with the record's label wins. The store's state plays no part here, unlike in
  // MembershipData::Rewards.
  for (const auto& row : BillingSubscriptionMstTable::Items())
    if (row->Label() == subscription.master_billing_subscription_label) {
      m_Mst = row;
      break;
    }
  // Without a subscription row, reward rows carrying the same label are not collected either.
  if (!m_Mst) return;
  for (const auto& row : BillingSubscriptionRewardMstTable::Items())
    if (row->MasterBillingSubscriptionLabel() == subscription.master_billing_subscription_label) m_Rewards.push_back(row);
}

bool PaybackCodeData::IsRepayable() const {
  if (!ChargeGem || ChargeGem->empty()) return false;
  std::int64_t charge = 0;
  const char* begin = ChargeGem->data();
  const char* end = begin + ChargeGem->size();
  // Parsing stops at the first character that is not a digit, so the end pointer must be checked
  // too: "12x" reads 12 but leaves the x. A number too large for 64 bits sets the error code.
  const auto [ptr, ec] = std::from_chars(begin, end, charge);
  if (ec != std::errc() || ptr != end || charge < 1) return false;
  if (!PaybackCode) return false;
  // One character other than a space or the control characters from tab to carriage return is
  // enough for the code to count.
  return std::any_of(PaybackCode->begin(), PaybackCode->end(),
                     [](unsigned char c) { return !(c == ' ' || (c >= '\t' && c <= '\r')); });
}

}  // namespace Tarsk
