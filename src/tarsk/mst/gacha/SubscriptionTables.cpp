/*
 * Finds the subscription products of this device type and builds the benefits of a membership by
 * scanning the loaded tables. Product lookups ask the installed store source for its product ids
 * and match them against the subscription rows. Benefit lookups need a subscription row first,
 * then take all benefit rows of one type and follow their Value into the login-bonus or mission
 * tables. Nothing is cached here, so the tables and the source must be in place before a call, and
 * a later change shows in the next one.
 */
#include "tarsk/mst/gacha/SubscriptionTables.h"

#include <algorithm>

#include "system/Statics.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/LoginBonusRewardMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardSettingMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::BillingSubscriptionMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::BillingSubscriptionRewardMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::SubscriptionImageMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::MembershipWallpaperMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::BillingSubscriptionMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::BillingSubscriptionRewardMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::SubscriptionImageMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::MembershipWallpaperMst);

namespace Tarsk {
namespace {

// Held as a function-local static, so the source is constructed at its first use, whatever the
// order in which other static objects are set up.
SubscriptionProductSource::Source& StoreSource() {
  static SubscriptionProductSource::Source source;
  return source;
}
// Gives the reset a way to drop the installed delegate, along with anything it captured.
System::StaticReset s_resetSource([] { StoreSource() = nullptr; });

bool IsOwnDevice(const BillingSubscriptionMst& row) {
  return row.DeviceType() == BillingSubscriptionMstTable::DEVICE_TYPE;
}

bool IsOwnMembership(const BillingSubscriptionMst& row) {
  return IsOwnDevice(row) && row.SubscriptionType() == SUBSCRIPTION_TYPE::MEMBERSHIP;
}

// An exact, case-sensitive comparison; an empty list contains nothing.
bool Contains(const std::vector<std::string>& productIds, std::string_view productId) {
  return std::find(productIds.begin(), productIds.end(), productId) != productIds.end();
}

}  // namespace

// ---- store list ----

void SubscriptionProductSource::SetSource(Source source) { StoreSource() = std::move(source); }

std::vector<std::string> SubscriptionProductSource::GetSubscriptionProductList(
    const std::optional<std::string>& productId) {
  // There is no check for a missing source here: calling the empty delegate has to yield an empty
  // vector, which the lookups below take as "no store list".
  return StoreSource().Call(productId);
}

// ---- subscriptions ----

BillingSubscriptionMstTable::RowPtr BillingSubscriptionMstTable::GetByLabel(std::string_view label) {
  for (const RowPtr& row : Items()) {
    // One label can have a row per device type, so a match on the label alone is not enough; the
    // scan goes on until the device type fits too.
    if (row->Label() == label && IsOwnDevice(*row)) return row;
  }
  return nullptr;
}

// The id is passed on to the source, which returns only equal ids. The loop therefore compares
// rows with that narrowed list and not with `productId` itself, and relies on the source to keep
// to this rule.
bool BillingSubscriptionMstTable::IsSubscriptionProduct(std::string_view productId) {
  const std::vector<std::string> listed =
      SubscriptionProductSource::GetSubscriptionProductList(std::string(productId));
  if (listed.empty()) return false;
  for (const RowPtr& row : Items()) {
    if (IsOwnDevice(*row) && Contains(listed, row->MasterBillingProductId())) return true;
  }
  return false;
}

BillingSubscriptionMstTable::RowPtr BillingSubscriptionMstTable::GetMembershipMst(bool isOrDefault) {
  const std::vector<std::string> listed = SubscriptionProductSource::GetSubscriptionProductList(std::nullopt);
  // From here on an empty list implies `isOrDefault`, which is why the loop may accept any own
  // membership row when nothing is listed. A list that is not empty never falls back: with only a
  // non-membership product listed the result is nullptr, even with `isOrDefault`.
  if (listed.empty() && !isOrDefault) return nullptr;
  for (const RowPtr& row : Items()) {
    if (!IsOwnMembership(*row)) continue;
    if (listed.empty() || Contains(listed, row->MasterBillingProductId())) return row;
  }
  return nullptr;
}

std::optional<std::vector<SubscriptionLoginBonusDay>> BillingSubscriptionMstTable::GetLoginBonusData(
    std::string_view label) {
  // The temporary row pointer lives until the end of this full expression, so the raw pointer
  // stays valid during the call.
  return GetLoginBonusData(GetByLabel(label).get());
}

std::optional<std::vector<SubscriptionLoginBonusDay>> BillingSubscriptionMstTable::GetLoginBonusData(
    const BillingSubscriptionMst* billingSubscriptionMst) {
  // The row only decides whether there is a result; its label does not narrow the benefits.
  if (billingSubscriptionMst == nullptr) return std::nullopt;
  const auto benefits = BillingSubscriptionRewardMstTable::GetMembershipRewards(SUBSCRIPTION_REWARD_TYPE::LOGIN_BONUS);
  if (benefits.empty()) return std::nullopt;
  std::vector<SubscriptionLoginBonusDay> days;
  for (const auto& benefit : benefits) {
    for (const auto& setting : LoginBonusRewardSettingMstTable::Items()) {
      // One benefit can yield several days, one per matching setting. Days follow the order of the
      // benefits and then of the settings, and are not sorted by DayCount.
      if (setting->MasterLoginBonusId() != benefit->Value()) continue;
      std::vector<MstPtr<LoginBonusRewardMst>> rewards;
      // Several reward rows may share an id, so all are collected. A day without a reward row is
      // still added, with an empty list.
      for (const auto& reward : LoginBonusRewardMstTable::Items()) {
        if (reward->Id() == setting->MasterLoginBonusRewardId()) rewards.push_back(reward);
      }
      // The stable sort keeps file order among rows with an equal Number.
      std::stable_sort(rewards.begin(), rewards.end(),
                       [](const auto& a, const auto& b) { return a->Number() < b->Number(); });
      SubscriptionLoginBonusDay day;
      // Copied element by element, because the pointers change from the concrete reward row type
      // to IRewardMst.
      day.RewardMstList.assign(rewards.begin(), rewards.end());
      day.Number = setting->DayCount();
      days.push_back(std::move(day));
    }
  }
  return days;
}

std::optional<std::vector<MstPtr<MissionMst>>> BillingSubscriptionMstTable::GetMissionRewardData(
    std::string_view label) {
  return GetMissionRewardData(GetByLabel(label).get());
}

std::optional<std::vector<MstPtr<MissionMst>>> BillingSubscriptionMstTable::GetMissionRewardData(
    const BillingSubscriptionMst* billingSubscriptionMst) {
  if (billingSubscriptionMst == nullptr) return std::nullopt;
  const auto benefits = BillingSubscriptionRewardMstTable::GetMembershipRewards(SUBSCRIPTION_REWARD_TYPE::MISSION);
  // No benefit of the type gives nullopt, while benefits whose missions are all missing give an
  // empty list.
  if (benefits.empty()) return std::nullopt;
  std::vector<MstPtr<MissionMst>> missions;
  const auto all = MissionMstTable::Items();
  for (const auto& benefit : benefits) {
    // Searched once per benefit, so a mission named by two benefits appears twice in the result.
    auto found = std::find_if(all.begin(), all.end(), [&](const auto& m) { return m->Id() == benefit->Value(); });
    if (found != all.end()) missions.push_back(*found);
  }
  return missions;
}

// ---- benefits ----

std::vector<BillingSubscriptionRewardMstTable::RowPtr> BillingSubscriptionRewardMstTable::Get(
    std::string_view label, SUBSCRIPTION_REWARD_TYPE type) {
  std::vector<RowPtr> rows;
  for (const RowPtr& row : Items()) {
    // Both label and type must match; a label without such rows gives an empty vector.
    if (row->MasterBillingSubscriptionLabel() == label && row->SubscriptionRewardType() == type) rows.push_back(row);
  }
  return rows;
}

std::vector<BillingSubscriptionRewardMstTable::RowPtr> BillingSubscriptionRewardMstTable::GetMembershipRewards(
    SUBSCRIPTION_REWARD_TYPE type) {
  std::vector<RowPtr> rows;
  for (const RowPtr& row : Items()) {
    if (row->SubscriptionRewardType() == type) rows.push_back(row);
  }
  return rows;
}

}  // namespace Tarsk
