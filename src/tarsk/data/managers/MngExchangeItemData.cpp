// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngExchangeItemData.h"

#include <unordered_map>

#include "system/Statics.h"
#include "tarsk/records/recv/RecvExchangeGetR.h"
#include "tarsk/records/recv/RecvExchangeR.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// An empty table means the offers are not seeded yet: SetExchangeItemDataList and
// UpdateExchangeItemDataList then return without storing a count or raising the event.
struct State {
  Fenlow::ListDictionary<std::uint32_t, MngExchangeItemData::ExchangeItemDataPtr> ms_ExchangeItemDataTable;
  ManagerUpdateEvent ms_UpdateExchangeTableEvent;
  std::vector<std::uint32_t> ms_ExchangeClearMissionIdList;
};
State s;
// Replaces the whole state, the cleared mission ids included, which Init leaves alone.
System::StaticReset s_mngExchangeItemDataReset([] { s = State{}; });

void Construct() {
  Protocol::recv_exchange_get_r() += [](const RecvExchangeGetR& answer) {
    // An answer without a list is handled as an empty list, so it sets every offer's count to 0
    // instead of keeping the old counts.
    static const std::vector<ProtocolData::Exchange> none;
    MngExchangeItemData::SetExchangeItemDataList(answer.data && answer.data->exchange_list ? *answer.data->exchange_list
                                                                                           : none);
  };
  Protocol::recv_exchange_r() += [](const RecvExchangeR& answer) {
    // Without an exchange record nothing changes and the event is not raised.
    if (answer.data && answer.data->exchange) MngExchangeItemData::UpdateExchangeItemDataList(*answer.data->exchange);
  };
}
ManagerConstruction s_construction(&Construct);

}  // namespace

Fenlow::Collections::ReadOnlyListView<MngExchangeItemData::ExchangeItemDataPtr> MngExchangeItemData::ExchangeItemDataList() {
  s_construction.Ensure();
  return s.ms_ExchangeItemDataTable.ValueList();
}

void MngExchangeItemData::SendGetExchangeItemList(System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  // Construct must have hooked the persistent handlers before the call goes out, or the answer's
  // counts would not reach the table.
  s_construction.Ensure();
  Protocol::send_exchange_get(std::move(onComplete), std::move(onError));
}

void MngExchangeItemData::SendExchangeItem(std::uint32_t exchangeId, std::int32_t exchangeCount,
                                           System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_exchange(exchangeId, exchangeCount,
                          System::Action<const RecvExchangeR&>([onComplete](const RecvExchangeR& answer) {
                            // Cleared first, so that an answer without ids leaves no missions of
                            // an earlier exchange behind. A failed call goes to onError and does
                            // not touch the list.
                            s.ms_ExchangeClearMissionIdList.clear();
                            if (answer.data && answer.data->clear_mission_ids)
                              s.ms_ExchangeClearMissionIdList = *answer.data->clear_mission_ids;
                            onComplete.Call();
                          }), std::move(onError));
}

void MngExchangeItemData::RunExchangeMissionNotice() {
  s_construction.Ensure();
  RunMissionNotice(s.ms_ExchangeClearMissionIdList);
}

ManagerUpdateEvent& MngExchangeItemData::OnUpdateExchangeTable() {
  s_construction.Ensure();
  return s.ms_UpdateExchangeTableEvent;
}

void MngExchangeItemData::SetExchangeItemDataList(const std::vector<ProtocolData::Exchange>& exchangeList) {
  s_construction.Ensure();
  if (s.ms_ExchangeItemDataTable.IsEmpty()) return;
  std::unordered_map<std::uint32_t, std::int32_t> counts;
  // try_emplace keeps the first record of a repeated id: (3, 2) followed by (3, 5) gives offer 3
  // the count 2.
  for (const auto& exchange : exchangeList) counts.try_emplace(exchange.master_exchange_item_id, exchange.count);
  // Walking the offers, not the records, is what resets omitted offers; a record whose id has no
  // offer is ignored.
  for (const auto& offer : s.ms_ExchangeItemDataTable.ValueList()) {
    const auto it = counts.find(offer->ExchangeItemId());
    offer->SetExchangeCount(it == counts.end() ? 0 : it->second);
  }
  s.ms_UpdateExchangeTableEvent.Call();
}

void MngExchangeItemData::UpdateExchangeItemDataList(const ProtocolData::Exchange& exchange) {
  s_construction.Ensure();
  if (s.ms_ExchangeItemDataTable.IsEmpty()) return;
  if (auto* offer = s.ms_ExchangeItemDataTable.Find(exchange.master_exchange_item_id))
    (*offer)->SetExchangeCount(exchange.count);
  s.ms_UpdateExchangeTableEvent.Call();
}

void MngExchangeItemData::CreateWithMst() {
  s_construction.Ensure();
  // Emptying first allows reseeding. It makes new offer objects, so a pointer kept from the
  // earlier table no longer receives counts.
  s.ms_ExchangeItemDataTable.Clear();
  for (const auto& row : ExchangeItemMstTable::Items())
    s.ms_ExchangeItemDataTable.Add(row->Id(), std::make_shared<ExchangeItemData>(row));
}

void MngExchangeItemData::Init() {
  s_construction.Ensure();
  // The handlers hooked in Construct stay, so answers still arrive after this and are ignored
  // until CreateWithMst fills the table again.
  s.ms_UpdateExchangeTableEvent = nullptr;
  s.ms_ExchangeItemDataTable.Clear();
}

}  // namespace Tarsk
