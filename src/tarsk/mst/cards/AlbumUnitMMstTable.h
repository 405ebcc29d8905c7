#pragma once
// Album units: one album card in its normal and rank-max form, with member, series, names,
// rarity and attribute; the selection of the units of one series and of those owned; and
// the pair-card and party-card lookups.

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "system/Delegate.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/cards/AlbumCardType.h"

namespace Tarsk {

struct AlbumUnitPairMMst;
struct AlbumMultiUnitMMst;

struct AlbumUnitMMst final : IGameMst {
  LUMEVA_MST_ROW(AlbumUnitMMst, "Tarsk.AlbumUnitMMst",
                 (std::uint32_t, UnitId, _unitId),
                 (std::uint32_t, UnitTypeId, _unitTypeId),
                 (std::uint32_t, AlbumSeriesId, _albumSeriesId),
                 (std::string, Eponym, _eponym),
                 (std::string, EponymEn, _eponymEn),
                 (std::string, Name, _name),
                 (std::string, NameEn, _nameEn),
                 (std::uint32_t, NormalCardId, _normalCardId),
                 (std::uint32_t, RankMaxCardId, _rankMaxCardId),
                 (std::uint32_t, Rarity, _rarity),
                 (std::uint32_t, AttributeId, _attributeId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The pair card of this unit in the form `type`: its own pair entry and its partner, in
  // file order; none unless exactly two entries carry the pair number (0 without an entry).
  std::optional<std::vector<MstPtr<AlbumUnitPairMMst>>> GetPairCardList(
      Lumeva::Scripts::Album::AlbumConst::CardType type) const;
  // The first party-card entry of this unit in file order, or none.
  MstPtr<AlbumMultiUnitMMst> GetPartyCard() const;
};

class AlbumUnitMMstTable final : public GameMstTableBase<AlbumUnitMMstTable, AlbumUnitMMst, std::uint32_t> {
  LUMEVA_MST_TABLE(AlbumUnitMMstTable, "Mst/album_unit_m");
  static std::uint32_t KeyOf(const AlbumUnitMMst& row) { return row.UnitId(); }

  // Whether the player's album records hold a unit in a form; set by the album records'
  // owner. Unset, nothing is held; unit id 0 is never held.
  using HadCardSource = System::Func<bool, std::uint32_t, Lumeva::Scripts::Album::AlbumConst::CardType>;
  static void SetHadCardSource(HadCardSource hadCard);

  // The selection of the last UpdateTargetItems (empty before the first). Each update makes
  // new lists; a list taken earlier keeps its content. Loads leave the selection alone.
  static std::shared_ptr<const std::vector<RowPtr>> TargetItems();
  static std::shared_ptr<const std::list<RowPtr>> LinkedHadItemsNormal();
  static std::shared_ptr<const std::list<RowPtr>> LinkedHadItemsRankUp();

  // Selects the units of series `series` in file order, and of them those held in normal
  // and in rank-max form (tested once, now).
  static void UpdateTargetItems(std::uint32_t series);

  // Every unit of the list is a member of some party card (an empty list: true).
  static bool IsPartyCard(std::span<const RowPtr> unitMstList);
};

}  // namespace Tarsk
