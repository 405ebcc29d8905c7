// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngCurrencyData.h"

#include "system/Statics.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// A gem balance before any record: -1 in all three parts (the record's initial values), which
// the accepting test below tells from a real balance of 0.
GemData NoGemRecord() {
  GemData gem;
  gem.SetData(ProtocolData::Gem());
  return gem;
}

// The balances and both events in one object, so that a static reset can replace them together.
// The protocol subscriptions are not part of it.
struct State {
  GemData ms_GemData = NoGemRecord();
  MngCurrencyData::PointDataTable ms_PointDataTable;
  ManagerUpdateEvent ms_UpdateGemDataEvent;
  ManagerUpdateEvent ms_UpdatePointDataEvent;
};
State s;
System::StaticReset s_mngCurrencyDataReset([] { s = State{}; });

void Construct() {
  Protocol::OnUpdateGemNotify() += System::Action<const ProtocolData::Gem&>(&MngCurrencyData::SetGemData);
  // A single point is wrapped in a list of one, so it takes the same path and raises the same
  // event as a list.
  Protocol::OnUpdatePointNotify() += System::Action<const ProtocolData::Point&>(
      [](const ProtocolData::Point& point) { MngCurrencyData::SetPointDatas({point}); });
  Protocol::OnUpdatePointListNotify() +=
      System::Action<const std::vector<ProtocolData::Point>&>(&MngCurrencyData::SetPointDatas);
}
// The methods below call Ensure before they touch the state, so the manager is subscribed by the
// time it is first used.
ManagerConstruction s_construction(&Construct);

}  // namespace

std::int64_t MngCurrencyData::TotalGemAmount() {
  s_construction.Ensure();
  return s.ms_GemData.Amount();
}
std::int64_t MngCurrencyData::ChargeGemAmount() {
  s_construction.Ensure();
  return s.ms_GemData.ChargeAmount();
}
std::int64_t MngCurrencyData::FreeGemAmount() {
  s_construction.Ensure();
  return s.ms_GemData.FreeAmount();
}

std::int32_t MngCurrencyData::GetPointAmount(POINT_TYPE pointType) {
  s_construction.Ensure();
  // Find gives a pointer to the table's shared pointer, hence the double dereference below.
  const auto* point = s.ms_PointDataTable.Find(pointType);
  return point == nullptr ? 0 : (*point)->Amount();
}

Fenlow::Collections::ReadOnlyListView<std::shared_ptr<PointData>> MngCurrencyData::PointDataList() {
  s_construction.Ensure();
  return s.ms_PointDataTable.ValueList();
}

ManagerUpdateEvent& MngCurrencyData::OnUpdateGemData() {
  s_construction.Ensure();
  return s.ms_UpdateGemDataEvent;
}
ManagerUpdateEvent& MngCurrencyData::OnUpdatePointData() {
  s_construction.Ensure();
  return s.ms_UpdatePointDataEvent;
}

void MngCurrencyData::SetGemData(const ProtocolData::Gem& data) {
  s_construction.Ensure();
  // One figure at 0 or more is enough to accept the record, and then it is stored whole: total -1,
  // charge 7, free -1 leaves a total of -1.
  if (data.charge < 0 && data.free < 0 && data.total < 0) return;
  s.ms_GemData.SetData(data);
  s.ms_UpdateGemDataEvent.Call();
}

void MngCurrencyData::SetPointDatas(const std::vector<ProtocolData::Point>& pointList) {
  s_construction.Ensure();
  for (const auto& point : pointList) {
    // A known type keeps its object, so holders of the pointer see the new amount. If a list names
    // a type twice, the later record wins.
    if (auto* held = s.ms_PointDataTable.Find(point.Type()))
      (*held)->SetData(point);
    else
      s.ms_PointDataTable.Add(point.Type(), std::make_shared<PointData>(point));
  }
  // Raised once per list, after the last record is stored, so subscribers read the final balances;
  // an empty list raises it too.
  s.ms_UpdatePointDataEvent.Call();
}

void MngCurrencyData::Init() {
  s_construction.Ensure();
  // The subscribers go first and no event is raised, so screens are not told that the balances
  // were emptied.
  s.ms_UpdateGemDataEvent = nullptr;
  s.ms_UpdatePointDataEvent = nullptr;
  s.ms_GemData = NoGemRecord();
  s.ms_PointDataTable.Clear();
}

}  // namespace Tarsk
