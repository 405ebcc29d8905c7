#pragma once
// The paid membership subscription: the subscription products per device type, the benefits
// of a subscription label, the shop images of a subscription product and the wallpapers a
// member may choose. The subscription lookups join the rows with the store's current list of
// subscription products and build the membership's login-bonus and mission benefits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/enums/MEMBERSHIP_WALLPAPER_CONDITION_TYPE.h"
#include "tarsk/enums/SUBSCRIPTION_REWARD_TYPE.h"
#include "tarsk/enums/SUBSCRIPTION_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

struct MissionMst;

// The store's subscription products as the shop last fetched them from the payment library.
// The shop installs the source; without one the list is empty, as while the payment library
// is not in use.
class SubscriptionProductSource final {
 public:
  // The store product ids of the listed products in store order; given a product id, only the
  // products whose id equals it.
  using Source = System::Func<std::vector<std::string>, const std::optional<std::string>&>;
  static void SetSource(Source source);
  static std::vector<std::string> GetSubscriptionProductList(const std::optional<std::string>& productId);
};

// One subscription product on one device type; keyed by its store product id.
struct BillingSubscriptionMst final : IGameMst {
  LUMEVA_MST_ROW(BillingSubscriptionMst, "Tarsk.BillingSubscriptionMst",
                 (std::string, MasterBillingProductId, _masterBillingProductId),
                 (std::string, Label, _label),
                 (std::uint32_t, DeviceType, _deviceType),
                 (std::string, Name, _name),
                 (std::string, Title, _title),
                 (std::string, Summary, _summary),
                 (SUBSCRIPTION_TYPE, SubscriptionType, _subscriptionType),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

// The rewards of one membership login-bonus day: the day's login-bonus reward rows in Number
// order (each a reward row) and the day.
struct SubscriptionLoginBonusDay {
  std::vector<MstPtr<IRewardMst>> RewardMstList;
  std::int32_t Number = 0;
};

class BillingSubscriptionMstTable final
    : public GameMstTableBase<BillingSubscriptionMstTable, BillingSubscriptionMst, std::string> {
  LUMEVA_MST_TABLE(BillingSubscriptionMstTable, "Mst/billing_subscription");
  static std::string_view KeyOf(const BillingSubscriptionMst& row) { return row.MasterBillingProductId(); }

  // The store device type of this client; the lookups below skip rows of any other.
  static constexpr std::uint32_t DEVICE_TYPE = 2;

  // The first row of the label on this device type, or nullptr.
  static RowPtr GetByLabel(std::string_view label);
  // Whether the store lists `productId` as a subscription product that a row of this device
  // type carries.
  static bool IsSubscriptionProduct(std::string_view productId);
  // The membership row on sale: while the store lists subscription products, the first
  // MEMBERSHIP row of this device type whose product is listed (or nullptr); otherwise, with
  // `isOrDefault`, the first MEMBERSHIP row of this device type, else nullptr.
  static RowPtr GetMembershipMst(bool isOrDefault);

  // The membership's login-bonus benefits, one entry per login-bonus day setting of every
  // LOGIN_BONUS benefit (of any label) in file order; nullopt for no row or no such benefit.
  static std::optional<std::vector<SubscriptionLoginBonusDay>> GetLoginBonusData(std::string_view label);
  static std::optional<std::vector<SubscriptionLoginBonusDay>> GetLoginBonusData(
      const BillingSubscriptionMst* billingSubscriptionMst);
  // The missions named by the MISSION benefits (of any label) in file order, a missing mission
  // skipped; nullopt for no row or no such benefit.
  static std::optional<std::vector<MstPtr<MissionMst>>> GetMissionRewardData(std::string_view label);
  static std::optional<std::vector<MstPtr<MissionMst>>> GetMissionRewardData(
      const BillingSubscriptionMst* billingSubscriptionMst);
};

// One benefit of a subscription label. Value: a login bonus id (LOGIN_BONUS), a mission id
// (MISSION); not read for PRIVILEGE.
struct BillingSubscriptionRewardMst final : IGameMst {
  LUMEVA_MST_ROW(BillingSubscriptionRewardMst, "Tarsk.BillingSubscriptionRewardMst",
                 (std::string, MasterBillingSubscriptionLabel, _masterBillingSubscriptionLabel),
                 (std::uint32_t, Number, _number),
                 (SUBSCRIPTION_REWARD_TYPE, SubscriptionRewardType, _subscriptionRewardType),
                 (std::uint32_t, Value, _value),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class BillingSubscriptionRewardMstTable final
    : public GameMstTableBase<BillingSubscriptionRewardMstTable, BillingSubscriptionRewardMst,
                              std::tuple<std::string, std::uint32_t>> {
  using Base = GameMstTableBase<BillingSubscriptionRewardMstTable, BillingSubscriptionRewardMst,
                                std::tuple<std::string, std::uint32_t>>;
  LUMEVA_MST_TABLE(BillingSubscriptionRewardMstTable, "Mst/billing_subscription_reward");
  static auto KeyOf(const BillingSubscriptionRewardMst& row) {
    return std::make_tuple(row.MasterBillingSubscriptionLabel(), row.Number());
  }

  using Base::Get;
  // The benefits of a label and type, in file order.
  static std::vector<RowPtr> Get(std::string_view label, SUBSCRIPTION_REWARD_TYPE type);
  // The benefits of a type, whatever their label, in file order.
  static std::vector<RowPtr> GetMembershipRewards(SUBSCRIPTION_REWARD_TYPE type);
};

struct SubscriptionImageMst final : IGameMst {
  LUMEVA_MST_ROW(SubscriptionImageMst, "Tarsk.SubscriptionImageMst",
                 (std::uint32_t, Id, _id),
                 (std::string, MasterBillingProductId, _masterBillingProductId),
                 (std::string, SubscriptionImageName, _subscriptionImageName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class SubscriptionImageMstTable final
    : public GameMstTableBase<SubscriptionImageMstTable, SubscriptionImageMst, std::uint32_t> {
  LUMEVA_MST_TABLE(SubscriptionImageMstTable, "Mst/subscription_image");
  static std::uint32_t KeyOf(const SubscriptionImageMst& row) { return row.Id(); }
};

// A wallpaper a member may choose. The column is "priorily".
struct MembershipWallpaperMst final : IGameMst {
  LUMEVA_MST_ROW(MembershipWallpaperMst, "Tarsk.MembershipWallpaperMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, Priorily, _priorily),
                 (MEMBERSHIP_WALLPAPER_CONDITION_TYPE, MembershipWallpaperConditionType,
                  _membershipWallpaperConditionType),
                 (std::uint32_t, Value, _value),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class MembershipWallpaperMstTable final
    : public GameMstTableBase<MembershipWallpaperMstTable, MembershipWallpaperMst, std::uint32_t> {
  LUMEVA_MST_TABLE(MembershipWallpaperMstTable, "Mst/membership_wallpaper");
  static std::uint32_t KeyOf(const MembershipWallpaperMst& row) { return row.Id(); }
};

}  // namespace Tarsk
