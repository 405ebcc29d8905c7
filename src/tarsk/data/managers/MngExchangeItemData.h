#pragma once
// The exchange offers, one per exchange item row, with how often the player took each; the
// exchange-list and exchange calls, and the missions the last exchange cleared.

#include <cstdint>
#include <memory>
#include <vector>

#include "tarsk/enums/RESULT_CODE.h"
#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/ExchangeItemData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngExchangeItemData {
 public:
  using ExchangeItemDataPtr = std::shared_ptr<ExchangeItemData>;

  // All offers in master order.
  static Fenlow::Collections::ReadOnlyListView<ExchangeItemDataPtr> ExchangeItemDataList();

  // The counts of the answer are applied (persistent handler) before onComplete runs.
  static void SendGetExchangeItemList(System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // On success keeps the answer's cleared missions (replacing the earlier ones), then
  // onComplete; the offer's count was applied by the persistent handler before.
  static void SendExchangeItem(std::uint32_t exchangeId, std::int32_t exchangeCount, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void RunExchangeMissionNotice();

  static ManagerUpdateEvent& OnUpdateExchangeTable();
  // Every offer takes its count from the list, 0 when the list has none for it.
  static void SetExchangeItemDataList(const std::vector<ProtocolData::Exchange>& exchangeList);
  static void UpdateExchangeItemDataList(const ProtocolData::Exchange& exchange);

  // One offer per exchange item row, in master order.
  static void CreateWithMst();
  // Drops the subscribers of the update event and empties the table; the cleared missions stay.
  static void Init();
};

}  // namespace Tarsk
