/*
 * Turns album values into asset names and answers whether a whole party is held in rank-max form.
 */
#include "lumeva/album/AlbumConst.h"

#include "lumeva/album/MngAlbumData.h"
#include "tarsk/mst/cards/AlbumMultiUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitMMstTable.h"

namespace Lumeva::Scripts::Album::AlbumConst {

std::string GetName(AdditionalDlType type) {
  switch (type) {
    case AdditionalDlType::GroupThumbnail: return "GroupThumbnail";
    case AdditionalDlType::CardThumbnail: return "CardThumbnail";
    case AdditionalDlType::Card: return "Card";
  }
  return "";
}

// Attribute 2 with rarity 4 gives "BundleObjects/Album/Textures/b_pure_SSR_001"; unlisted values
// fall back to "all" and "N". The file extension is left to the caller.
std::string GetBgPath(const Tarsk::AlbumUnitMMst& unit) {
  std::string attribute = "all";
  switch (unit.AttributeId()) {
    case 1: attribute = "smile"; break;
    case 2: attribute = "pure"; break;
    case 3: attribute = "cool"; break;
    default: break;
  }
  std::string rarity = "N";
  switch (unit.Rarity()) {
    case 2: rarity = "R"; break;
    case 3: rarity = "SR"; break;
    case 4: rarity = "SSR"; break;
    case 5: rarity = "UR"; break;
    default: break;
  }
  return std::string("BundleObjects/Album/Textures/b_") + attribute + "_" + rarity + "_001";
}

// The members are the rows sharing the party's MultiUnitId. One missing rank-max card is enough to
// answer false, and so is a unit without a party.
bool HadBothPartyCard(const Tarsk::AlbumUnitMMst& unit) {
  const auto party = unit.GetPartyCard();
  if (!party) return false;
  for (const auto& row : Tarsk::AlbumMultiUnitMMstTable::Items())
    if (row->MultiUnitId() == party->MultiUnitId() && !MngAlbumData::HadCard(row->UnitId(), CardType::RANKMAX)) return false;
  return true;
}

}  // namespace Lumeva::Scripts::Album::AlbumConst
