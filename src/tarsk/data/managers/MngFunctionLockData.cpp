// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngFunctionLockData.h"

#include "system/Statics.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// The table is keyed by lock id and keeps the order of the announced list, which the getters pass
// on.
struct State {
  Fenlow::ListDictionary<std::uint64_t, MngFunctionLockData::FunctionLockDataPtr> ms_FunctionLockDataTable;
  ManagerUpdateEvent ms_NotifyFunctionLockDataUpdateEvent;
};
State s;
System::StaticReset s_mngFunctionLockDataReset([] { s = State{}; });

// Connects the server's lock list to the table. Public methods call Ensure first, so the
// subscription is in place before any of them touches the state.
void Construct() {
  Protocol::OnUpdateFunctionLockListNotify() += System::Action<const std::vector<ProtocolData::FunctionLock>&>(
      &MngFunctionLockData::SetFunctionLockProtocolData);
}
ManagerConstruction s_construction(&Construct);

}  // namespace

Fenlow::Collections::ReadOnlyListView<MngFunctionLockData::FunctionLockDataPtr> MngFunctionLockData::FunctionLockDataList() {
  s_construction.Ensure();
  return s.ms_FunctionLockDataTable.ValueList();
}

// Scans the whole table, as it is keyed by lock id and not by function. The shared pointers keep
// the returned locks alive after the next list replaces the table.
std::vector<MngFunctionLockData::FunctionLockDataPtr> MngFunctionLockData::GetFunctionLockDataList(
    FUNCTION_ID functionLockId) {
  s_construction.Ensure();
  std::vector<FunctionLockDataPtr> list;
  for (const auto& lock : s.ms_FunctionLockDataTable.ValueList())
    if (lock->FunctionId() == functionLockId) list.push_back(lock);
  return list;
}

ManagerUpdateEvent& MngFunctionLockData::OnUpdateFunctionLockData() {
  s_construction.Ensure();
  return s.ms_NotifyFunctionLockDataUpdateEvent;
}

void MngFunctionLockData::SetFunctionLockProtocolData(const std::vector<ProtocolData::FunctionLock>& functionLockList) {
  s_construction.Ensure();
  s.ms_FunctionLockDataTable.Clear();
  for (const auto& record : functionLockList)
    if (!s.ms_FunctionLockDataTable.ContainsKey(record.id))
      s.ms_FunctionLockDataTable.Add(record.id, std::make_shared<FunctionLockData>(record));
  // Raised once the table is complete, so subscribers read the new locks. An empty list raises it
  // too.
  s.ms_NotifyFunctionLockDataUpdateEvent.Call();
}

// Raises no event and leaves the Protocol subscription alone, so a later server list fills the
// table again.
void MngFunctionLockData::Init() {
  s_construction.Ensure();
  s.ms_FunctionLockDataTable.Clear();
  s.ms_NotifyFunctionLockDataUpdateEvent = nullptr;
}

}  // namespace Tarsk
