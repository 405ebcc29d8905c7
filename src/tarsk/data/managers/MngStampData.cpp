// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngStampData.h"

#include "system/Statics.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/home/StampMstTable.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

std::unordered_set<std::uint32_t> ms_StampIdHash;

// Pushed stamp ids reach the set through this subscription.
void Construct() { Protocol::OnUpdateStampListNotify() += &MngStampData::SetStampIdList; }
ManagerConstruction s_construction(&Construct);
const System::StaticReset s_mngStampDataReset([] { ms_StampIdHash.clear(); });

}  // namespace

// Hands out the live set by reference, so later pushes change what the caller sees, and an insert
// that rehashes invalidates iterators held over it.
const std::unordered_set<std::uint32_t>& MngStampData::StampIdList() {
  s_construction.Ensure();
  return ms_StampIdHash;
}

bool MngStampData::HasStamp(std::uint32_t titleId) {
  s_construction.Ensure();
  return ms_StampIdHash.contains(titleId);
}

void MngStampData::SetDefaultStamp() {
  s_construction.Ensure();
  for (const auto& row : StampMstTable::Items()) {
    if (row->IsRare() == 0 && IGameMstExtensions::IsAvailable(*row)) ms_StampIdHash.insert(row->Id());
  }
}

// Only adds: an id left out of a later push stays owned until Init. With default stamps 1 and 4, a
// push of {2} gives {1, 2, 4}, and an empty push gives {1, 4}.
void MngStampData::SetStampIdList(const std::vector<std::uint32_t>& stampIds) {
  SetDefaultStamp();
  ms_StampIdHash.insert(stampIds.begin(), stampIds.end());
}

// Leaves out even the default stamps, so HasStamp answers false for them until a push or
// SetDefaultStamp.
void MngStampData::Init() {
  s_construction.Ensure();
  ms_StampIdHash.clear();
}

}  // namespace Tarsk
