// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngPresentBoxData.h"

#include <algorithm>
#include <unordered_set>

#include "system/Statics.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/records/recv/RecvGiftGetR.h"
#include "tarsk/records/recv/RecvGiftReceiveR.h"
#include "tarsk/records/recv/RecvHomeR.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// The count is stored, not worked out on reading, so a gift that expires in the meantime stays
// counted until the next full list or trim.
struct State {
  Fenlow::ListDictionary<std::uint64_t, MngPresentBoxData::PresentBoxDataPtr> sm_PresentBoxDataTable;
  std::int32_t UnreceivedPresentCount = 0;
};
State s;
System::StaticReset s_mngPresentBoxDataReset([] { s = State{}; });

// Home and gift-list answers carry a full list and replace the table, while the pushed list is
// merged into it. An answer without its data leaves the table alone, but a list that is present
// and empty clears it.
void Construct() {
  Protocol::recv_home_r() += [](const RecvHomeR& answer) {
    if (answer.data && answer.data->home) MngPresentBoxData::SetPresentDataList(answer.data->home->gift_list);
  };
  Protocol::recv_gift_get_r() += [](const RecvGiftGetR& answer) {
    if (answer.data && answer.data->gift_list) MngPresentBoxData::SetPresentDataList(*answer.data->gift_list);
  };
  Protocol::OnUpdateGiftListNotify() +=
      System::Action<const std::vector<ProtocolData::Gift>&>(&MngPresentBoxData::UpdatePresentDataList);
}
ManagerConstruction s_construction(&Construct);

// Reads the state directly, so the public methods call Ensure before they use it.
std::int32_t CountOpen() {
  std::int32_t count = 0;
  for (const auto& gift : s.sm_PresentBoxDataTable.ValueList())
    if (gift->IsReceivable()) ++count;
  return count;
}

}  // namespace

Fenlow::Collections::ReadOnlyListView<MngPresentBoxData::PresentBoxDataPtr> MngPresentBoxData::PresentBoxDataList() {
  s_construction.Ensure();
  return s.sm_PresentBoxDataTable.ValueList();
}

bool MngPresentBoxData::HasPresentBoxData(std::uint64_t uniqueId) {
  s_construction.Ensure();
  return s.sm_PresentBoxDataTable.ContainsKey(uniqueId);
}

std::int32_t MngPresentBoxData::UnreceivedPresentCount() {
  s_construction.Ensure();
  return s.UnreceivedPresentCount;
}

// Holds only until the next full list or trim, which overwrites it with a fresh count.
void MngPresentBoxData::UnreceivedPresentCount(std::int32_t value) {
  s_construction.Ensure();
  s.UnreceivedPresentCount = value;
}

void MngPresentBoxData::SetPresentDataList(const std::vector<ProtocolData::Gift>& giftList) {
  s_construction.Ensure();
  s.sm_PresentBoxDataTable.Clear();
  for (const auto& gift : giftList) {
    auto present = std::make_shared<PresentBoxData>(gift);
    // Tested before the lookup, so an expired record is dropped even if its id is already held,
    // and the held gift keeps its earlier values.
    if (present->IsExpired()) continue;
    // A gift listed twice is one gift: the later record updates it and it is counted once.
    if (auto* held = s.sm_PresentBoxDataTable.Find(gift.id))
      (*held)->SetGiftProtocolData(gift);
    else
      s.sm_PresentBoxDataTable.Add(gift.id, std::move(present));
  }
  s.UnreceivedPresentCount = CountOpen();
}

// Held gifts are changed in place, so pointers to them stay valid. Expired records are not
// filtered here; the trim at the end takes them out again.
void MngPresentBoxData::UpdatePresentDataList(const std::vector<ProtocolData::Gift>& giftList) {
  s_construction.Ensure();
  for (const auto& gift : giftList) {
    if (auto* held = s.sm_PresentBoxDataTable.Find(gift.id))
      (*held)->SetGiftProtocolData(gift);
    else
      s.sm_PresentBoxDataTable.Add(gift.id, std::make_shared<PresentBoxData>(gift));
  }
  TrimData();
}

void MngPresentBoxData::TrimData() {
  s_construction.Ensure();
  // Gifts are gathered first and removed afterwards, because removing while walking the table's
  // own list would disturb the loop.
  std::vector<PresentBoxDataPtr> received;
  std::vector<PresentBoxDataPtr> expired;
  for (const auto& gift : s.sm_PresentBoxDataTable.ValueList()) {
    // Received is tested first, so a received gift past its expiry still belongs to the history
    // and is limited by number, not dropped as expired.
    if (gift->IsReceived())
      received.push_back(gift);
    else if (gift->IsExpired())
      expired.push_back(gift);
  }
  // The clamp comes before the cast: a negative limit would turn into a huge unsigned number and
  // nothing would be trimmed. A limit of 0 removes every received gift.
  const auto limit = static_cast<std::size_t>(std::max(0, ConstMstTable::GetInt(ConstId::MAX_GIFT_HISTORY, 0)));
  if (received.size() > limit) {
    // Newest first, with the higher id first on equal times, so the choice does not depend on
    // table order. With a limit of 2 and times 100, 300, 200 the order becomes 300, 200, 100 and
    // the gift from 100 is removed.
    std::stable_sort(received.begin(), received.end(), [](const PresentBoxDataPtr& a, const PresentBoxDataPtr& b) {
      const std::int64_t ta = a->ReceivedDateTime().UnixTime();
      const std::int64_t tb = b->ReceivedDateTime().UnixTime();
      if (ta != tb) return ta > tb;
      return a->UniqueId() > b->UniqueId();
    });
    for (std::size_t i = limit; i < received.size(); ++i) s.sm_PresentBoxDataTable.Remove(received[i]->UniqueId());
  }
  for (const auto& gift : expired) s.sm_PresentBoxDataTable.Remove(gift->UniqueId());
  // Counted afresh because the merge before a trim may have changed the state of gifts that stay
  // in the table.
  s.UnreceivedPresentCount = CountOpen();
}

void MngPresentBoxData::SendReceivePresent(const std::vector<std::uint64_t>& idList,
                                           System::Action<const RecvGiftReceiveR&> onSuccess,
                                           System::Action<RESULT_CODE> onFailure) {
  s_construction.Ensure();
  Protocol::send_gift_receive(
      idList,
      System::Action<const RecvGiftReceiveR&>([idList, onSuccess](const RecvGiftReceiveR& answer) {
        // Starts with the failed ids and then also collects the handled ones. For a request of 5,
        // 6, 5 with 6 failed, the first 5 is marked, 6 is skipped and the second 5 is skipped too.
        // Without a failed list, all requested ids count as received.
        std::unordered_set<std::uint64_t> skipped;
        if (answer.data && answer.data->failed_gift_ids)
          skipped.insert(answer.data->failed_gift_ids->begin(), answer.data->failed_gift_ids->end());
        for (const std::uint64_t id : idList) {
          if (!skipped.insert(id).second) continue;  // failed, or already handled
          // Looked up only now, since a full list or a trim may have removed the gift while the
          // request was under way.
          const auto* gift = s.sm_PresentBoxDataTable.Find(id);
          if (gift == nullptr) continue;
          // Only a gift that was still waiting is marked and leaves the count: one received
          // before keeps its time and is not counted off twice.
          if ((*gift)->IsReceived()) continue;
          (*gift)->SetReceived(answer.server_time);
          // The count can be set from outside and may not match the table, so it is kept from
          // falling below zero.
          if (s.UnreceivedPresentCount > 0) --s.UnreceivedPresentCount;
        }
        // Called last, so the caller sees the gifts marked and the count lowered.
        onSuccess.Call(answer);
      }),
      std::move(onFailure));
}

// The protocol handlers stay subscribed, so later answers and pushes fill the table again.
void MngPresentBoxData::Init() {
  s_construction.Ensure();
  s.sm_PresentBoxDataTable.Clear();
  s.UnreceivedPresentCount = 0;
}

}  // namespace Tarsk
