// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngSubscriptionData.h"

#include "system/Statics.h"
#include "tarsk/records/recv/RecvSubscriptionRestoreR.h"
#include "tarsk/records/recv/RecvSubscriptionWallpaperR.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// The file's whole state in one struct, so the reset can restore it with a single assignment.
struct State {
  Fenlow::ListDictionary<std::string, MngSubscriptionData::SubscriptionDataPtr> ms_subscriptionDataTable;
  std::shared_ptr<Tarsk::MembershipData> ms_membershipData;
};
State s;
System::StaticReset s_mngSubscriptionDataReset([] { s = State{}; });

void Construct() {
  Protocol::OnUpdateSubscriptionListNotify() += System::Action<const std::vector<ProtocolData::Subscription>&>(
      &MngSubscriptionData::SetSubscriptionDatas);
  Protocol::OnUpdateMembershipNotify() +=
      System::Action<const ProtocolData::Membership&>(&MngSubscriptionData::SetMembershipData);
}
ManagerConstruction s_construction(&Construct);

}  // namespace

Fenlow::Collections::ReadOnlyListView<MngSubscriptionData::SubscriptionDataPtr> MngSubscriptionData::SubscriptionList() {
  s_construction.Ensure();
  return s.ms_subscriptionDataTable.ValueList();
}

// Walks the list in its stored order. Subscriptions without a master row are skipped, since their
// type is unknown.
MngSubscriptionData::SubscriptionDataPtr MngSubscriptionData::membershipSubscriptionData() {
  s_construction.Ensure();
  for (const auto& subscription : s.ms_subscriptionDataTable.ValueList())
    if (subscription->Mst() && subscription->Mst()->SubscriptionType() == SUBSCRIPTION_TYPE::MEMBERSHIP)
      return subscription;
  return nullptr;
}

// Here the return type still names the class. Inside the members of MngSubscriptionData the same
// name finds this method, so the type has to be written there as Tarsk::MembershipData.
std::shared_ptr<MembershipData> MngSubscriptionData::MembershipData() {
  s_construction.Ensure();
  return s.ms_membershipData;
}

bool MngSubscriptionData::IsMembershipAvailable() {
  s_construction.Ensure();
  return s.ms_membershipData && s.ms_membershipData->IsAvailable();
}

// Leaves the held membership alone: even when the new list has no membership subscription, it
// stays until the next membership record or Init.
void MngSubscriptionData::SetSubscriptionDatas(const std::vector<ProtocolData::Subscription>& subscriptionList) {
  s_construction.Ensure();
  s.ms_subscriptionDataTable.Clear();
  for (const auto& record : subscriptionList) {
    auto subscription = std::make_shared<SubscriptionData>(record);
    // The row's label is the key when there is a row; otherwise the record's own label is used, so
    // a subscription unknown to the master data is still listed. The label is copied out before
    // the pointer is moved into the table.
    const std::string label = subscription->Mst() ? subscription->Mst()->Label() : record.master_billing_subscription_label;
    s.ms_subscriptionDataTable.Add(label, std::move(subscription));
  }
}

// Depends on order: the subscriptions must be set first. A membership that comes before them is
// dropped, not kept for later. An accepted record makes a new object, so pointers obtained earlier
// go on showing the old one.
void MngSubscriptionData::SetMembershipData(const ProtocolData::Membership& membership) {
  s_construction.Ensure();
  if (membershipSubscriptionData())
    s.ms_membershipData = std::make_shared<Tarsk::MembershipData>(std::make_shared<ProtocolData::Membership>(membership));
  else
    s.ms_membershipData = nullptr;
}

// The held membership is looked up when the answer arrives, not when the request is sent, so a
// change in between is respected. The object is updated in place, and holders of the pointer see
// the new record.
void MngSubscriptionData::SendSubscriptionWallpaper(const MembershipWallpaperMst& mst, System::Action<> onSuccess, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_subscription_wallpaper(
      static_cast<std::int32_t>(mst.Id()),
      System::Action<const RecvSubscriptionWallpaperR&>([onSuccess](const RecvSubscriptionWallpaperR& answer) {
        // Without a held membership (no membership subscription) there is nothing to update.
        if (s.ms_membershipData && answer.data && answer.data->membership)
          s.ms_membershipData->UpdateMembership(std::make_shared<ProtocolData::Membership>(*answer.data->membership));
        // Runs even when the answer carried no membership or none is held.
        onSuccess.Call();
      }), std::move(onError));
}

void MngSubscriptionData::SendSubscriptionRestore(System::Action<> onSuccess, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_subscription_restore(std::move(onSuccess), std::move(onError));
}

// Clears both parts, since emptying the table alone would leave the membership held.
void MngSubscriptionData::Init() {
  s_construction.Ensure();
  s.ms_subscriptionDataTable.Clear();
  s.ms_membershipData = nullptr;
}

}  // namespace Tarsk
