/*
 * Answers the pair-card and party-card questions of album units by scanning the entry tables in
 * file order, and holds the definitions of those tables and rows. The AlbumUnitMMst row is defined
 * here too, while its table is defined in AlbumUnitTables.cpp.
 */
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/AlbumMultiUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitPairMMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::AlbumUnitPairMMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::AlbumMultiUnitMMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::AlbumMultiUnitMMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::AlbumUnitMMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::AlbumUnitPairMMst);

namespace Tarsk {
namespace {

MstPtr<AlbumMultiUnitMMst> FirstPartyEntry(std::uint32_t unitId) {
  for (const auto& entry : AlbumMultiUnitMMstTable::Items()) {
    // The table key begins with the multi-unit id, so a unit id alone needs this scan.
    if (entry->UnitId() == unitId) return entry;
  }
  return nullptr;
}

}  // namespace

std::optional<std::vector<MstPtr<AlbumUnitPairMMst>>> AlbumUnitMMst::GetPairCardList(
    Lumeva::Scripts::Album::AlbumConst::CardType type) const {
  const auto rank = static_cast<std::int64_t>(type);
  std::uint32_t pair = 0;
  for (const auto& entry : AlbumUnitPairMMstTable::Items()) {
    if (entry->UnitId() == _unitId && entry->Rank() == rank) {
      pair = entry->Pair();
      break;
    }
  }
  // The pair number alone selects here: entries of any unit or rank that carry it count towards
  // the required two.
  std::vector<MstPtr<AlbumUnitPairMMst>> entries;
  for (const auto& entry : AlbumUnitPairMMstTable::Items()) {
    if (entry->Pair() == pair) entries.push_back(entry);
  }
  if (entries.size() != 2) return std::nullopt;
  return entries;
}

MstPtr<AlbumMultiUnitMMst> AlbumUnitMMst::GetPartyCard() const { return FirstPartyEntry(_unitId); }

bool AlbumUnitMMstTable::IsPartyCard(std::span<const RowPtr> unitMstList) {
  for (const RowPtr& unit : unitMstList) {
    // A null row counts as no party card and is tested before it is dereferenced.
    if (unit == nullptr || FirstPartyEntry(unit->UnitId()) == nullptr) return false;
  }
  return true;
}

}  // namespace Tarsk
