#pragma once
// Album cards: the plain and signed pictures of the card list and the card page, the
// picture offsets and the background flag.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct AlbumCardMMst final : IGameMst {
  LUMEVA_MST_ROW(AlbumCardMMst, "Tarsk.AlbumCardMMst",
                 (std::uint32_t, CardId, _cardId),
                 (std::int32_t, NaviMoveX, _naviMoveX),
                 (std::int32_t, NaviMoveY, _naviMoveY),
                 (std::string, ThumbnailName, _thumbnailName),
                 (std::string, SignedThumbnailName, _signedThumbnailName),
                 (std::string, AssetName, _assetName),
                 (std::string, SignedAssetName, _signedAssetName),
                 (std::int32_t, IsBgActive, _isBgActive),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // Both signed names are given.
  bool IsExistSigned() const { return !_signedAssetName.empty() && !_signedThumbnailName.empty(); }
};

class AlbumCardMMstTable final : public GameMstTableBase<AlbumCardMMstTable, AlbumCardMMst, std::uint32_t> {
  LUMEVA_MST_TABLE(AlbumCardMMstTable, "Mst/album_card_m");
  static std::uint32_t KeyOf(const AlbumCardMMst& row) { return row.CardId(); }
};

}  // namespace Tarsk
