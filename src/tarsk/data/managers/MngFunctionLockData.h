#pragma once
// The function locks the server announced with the user data: windows in which the gacha, the
// shop or the exchange is closed. Each list replaces the last one whole.

#include <cstdint>
#include <memory>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "tarsk/enums/FUNCTION_ID.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/FriendData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngFunctionLockData {
 public:
  using FunctionLockDataPtr = std::shared_ptr<FunctionLockData>;

  // The locks of the last list, in list order.
  static Fenlow::Collections::ReadOnlyListView<FunctionLockDataPtr> FunctionLockDataList();
  // A new list of the locks of that function, in list order.
  static std::vector<FunctionLockDataPtr> GetFunctionLockDataList(FUNCTION_ID functionLockId);

  static ManagerUpdateEvent& OnUpdateFunctionLockData();
  // Replaces the locks (a repeated id keeps the first), then raises the update event.
  static void SetFunctionLockProtocolData(const std::vector<ProtocolData::FunctionLock>& functionLockList);

  // Empties the table and drops the subscribers of the update event.
  static void Init();
};

}  // namespace Tarsk
