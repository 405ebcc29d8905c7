// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngTitleData.h"

#include "engine/Log.h"
#include "system/Statics.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

// AddKnownTitles is the one place that inserts here, so a key had a master row when it was added.
// The objects are const and shared: a caller may keep one after the table is cleared.
Fenlow::ListDictionary<std::uint32_t, MngTitleData::TitlePtr> ms_TitleDataTable;

void Construct() { Protocol::OnUpdateTitleListNotify() += &MngTitleData::SetTitleDataList; }
ManagerConstruction s_construction(&Construct);
const System::StaticReset s_mngTitleDataReset([] { ms_TitleDataTable.Clear(); });

// Adds the title of an id with a master row that is not held yet.
void AddKnownTitles(const std::vector<std::uint32_t>& titleIds) {
  for (const std::uint32_t id : titleIds) {
    // An id already held keeps its object and its place in the order, so pushing {1, 3} after {2,
    // 1} appends just 3.
    if (!TitleMstTable::Has(id) || ms_TitleDataTable.ContainsKey(id)) continue;
    ms_TitleDataTable.Add(id, std::make_shared<const TitleData>(id));
  }
}

}  // namespace

Fenlow::Collections::ReadOnlyListView<MngTitleData::TitlePtr> MngTitleData::TitleDataList() {
  s_construction.Ensure();
  return ms_TitleDataTable.ValueList();
}

bool MngTitleData::HasTitle(std::uint32_t titleId) {
  s_construction.Ensure();
  return ms_TitleDataTable.ContainsKey(titleId);
}

MngTitleData::TitlePtr MngTitleData::GetTitleData(std::uint32_t titleId) {
  s_construction.Ensure();
  return ms_TitleDataTable.GetValueOrDefault(titleId, nullptr);
}

std::array<MngTitleData::TitlePtr, 2> MngTitleData::GetTitleData(std::uint32_t mainTitleId, std::uint32_t subTitleId) {
  // The two lookups are independent, so one entry can be null while the other is set.
  return {GetTitleData(mainTitleId), GetTitleData(subTitleId)};
}

void MngTitleData::SetTitleDataList(const std::vector<std::uint32_t>& titleIds) {
  s_construction.Ensure();
  AddKnownTitles(titleIds);
  Data::SaveData::OfflineGameSaveData& offline = MngSaveData::OfflineGameSaveData();
  // The unfiltered list is stored, so an id without a row today can still appear in a later
  // offline rebuild once its row is loaded.
  offline.UpdateTitleList(titleIds);
  offline.Save();
}

void MngTitleData::SetupTitleDataTable_Offline() {
  s_construction.Ensure();
  // Cleared first so that the saved list alone decides which titles are held and in what order.
  ms_TitleDataTable.Clear();
  AddKnownTitles(MngSaveData::OfflineGameSaveData().TitleList());
}

void MngTitleData::Init() {
  s_construction.Ensure();
  ms_TitleDataTable.Clear();
}

}  // namespace Tarsk
