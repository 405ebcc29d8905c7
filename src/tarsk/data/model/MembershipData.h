#pragma once
// The paid membership (server record kept as it is, not copied), one store subscription and
// the refund balance and code given after the end of the service.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/records/ProtocolData.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"

namespace Tarsk {

class MembershipData {
 public:
  // The rewards of one login-bonus day.
  struct RewardStruct {
    std::vector<RewardData> RewardDataList;
    std::int32_t Number = 0;
  };
  // The membership's login-bonus days of the billing subscription table
  // (BillingSubscriptionMstTable::GetLoginBonusData), one per day, each reward row wrapped as a
  // reward; none when the table gives none (no row, no login-bonus benefit).
  static std::optional<std::vector<RewardStruct>> GetLoginBonusData(const BillingSubscriptionMst* billingSubscriptionMst);
  static std::optional<std::vector<RewardStruct>> GetLoginBonusData(std::string_view label);

  // Keeps the record itself: later changes to it show through the pass-through values.
  explicit MembershipData(std::shared_ptr<ProtocolData::Membership> membership);
  void UpdateMembership(std::shared_ptr<ProtocolData::Membership> membership);

  std::int32_t MembershipNumber() const { return m_membership->membership_number_id; }
  std::int32_t TotalPurchaseCount() const { return m_membership->total_purchase_count; }
  const ProtocolData::LoginBonusProgress& LoginBonusProgress() const { return m_membership->login_bonus_list; }
  MstPtr<MembershipWallpaperMst> SelectedWallpaper() const;
  // Best first: priority, then id, both descending.
  const std::vector<MstPtr<MembershipWallpaperMst>>& ValidWallpapers() const { return m_ValidWallpapers; }
  std::string StartDateString() const;
  std::string LastPurchaseDateTimeString() const;
  // Strictly before the expiry second.
  bool IsAvailable() const;
  // The benefits of the membership row on sale; empty without one.
  std::vector<MstPtr<BillingSubscriptionRewardMst>> Rewards() const;
  // Whole days left (at least 1) in the remaining-time text.
  std::string GetExpireString() const;
  // The membership missions in benefit-number order, taken from the mission manager's list.
  std::vector<std::shared_ptr<MissionData>> GetMissionData() const;
  // The same, taken from the given missions.
  std::vector<std::shared_ptr<MissionData>> GetMissionData(std::span<const std::shared_ptr<MissionData>> missions) const;

 private:
  std::vector<MstPtr<MembershipWallpaperMst>> m_ValidWallpapers;
  Fenlow::GameTime m_startDateTime;
  Fenlow::GameTime m_lastPurchaseDateTime;
  Fenlow::GameTime m_expireDateTime;
  std::shared_ptr<ProtocolData::Membership> m_membership;
};

class SubscriptionData {
 public:
  explicit SubscriptionData(const ProtocolData::Subscription& subscription);

  // None when no row carries the record's label; `Rewards` is then empty.
  const MstPtr<BillingSubscriptionMst>& Mst() const { return m_Mst; }
  const std::vector<MstPtr<BillingSubscriptionRewardMst>>& Rewards() const { return m_Rewards; }
  const ProtocolData::Subscription& Subscription() const { return m_subscription; }

 private:
  MstPtr<BillingSubscriptionMst> m_Mst;
  std::vector<MstPtr<BillingSubscriptionRewardMst>> m_Rewards;
  ProtocolData::Subscription m_subscription;
};

class PaybackCodeData {
 public:
  PaybackCodeData(std::optional<std::string> totalGem, std::optional<std::string> freeGem,
                  std::optional<std::string> chargeGem, std::optional<std::string> paybackCode)
      : TotalGem(std::move(totalGem)), FreeGem(std::move(freeGem)), ChargeGem(std::move(chargeGem)),
        PaybackCode(std::move(paybackCode)) {}

  // Paid gems of at least 1 (a decimal number, 64-bit) and a code that is not blank; a
  // paid-gem text that is not a number is no refund.
  bool IsRepayable() const;

  std::optional<std::string> TotalGem;
  std::optional<std::string> FreeGem;
  std::optional<std::string> ChargeGem;
  std::optional<std::string> PaybackCode;
};

}  // namespace Tarsk
