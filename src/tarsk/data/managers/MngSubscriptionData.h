#pragma once
// The player's store subscriptions (by their billing label) and the paid membership, whether
// it is active, and the wallpaper and restore calls.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarsk/enums/RESULT_CODE.h"
#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/MembershipData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngSubscriptionData {
 public:
  using SubscriptionDataPtr = std::shared_ptr<SubscriptionData>;

  static Fenlow::Collections::ReadOnlyListView<SubscriptionDataPtr> SubscriptionList();
  // The first subscription whose row is the membership; none without one.
  static SubscriptionDataPtr membershipSubscriptionData();
  static std::shared_ptr<Tarsk::MembershipData> MembershipData();
  // A membership is held and its expiry has not come.
  static bool IsMembershipAvailable();

  // Replaces the subscriptions; a repeated label keeps the first record.
  static void SetSubscriptionDatas(const std::vector<ProtocolData::Subscription>& subscriptionList);
  // The membership of the record while a membership subscription is held; none otherwise.
  static void SetMembershipData(const ProtocolData::Membership& membership);

  // Chooses the membership wallpaper; on success the answer's record is applied to the held
  // membership, then onSuccess. Nothing is called back on a failing code.
  static void SendSubscriptionWallpaper(const MembershipWallpaperMst& mst, System::Action<> onSuccess, System::Action<RESULT_CODE> onError = nullptr);
  // The answer pushes the restored subscriptions before onSuccess.
  static void SendSubscriptionRestore(System::Action<> onSuccess, System::Action<RESULT_CODE> onError = nullptr);

  // Empties the table; no membership.
  static void Init();
};

}  // namespace Tarsk
