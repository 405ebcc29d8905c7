/*
 * Gives album tests their data: the master tables written and loaded from the sample sources, the
 * folder of built archives, and the card list parsed from a JSON file in that folder. The list has
 * the type MngAlbumData::SetUnitIdList takes, so a test can put it in place directly.
 */
#pragma once
// Test support of the album (include from *_test.cpp only): the sample album tables, the
// sample album's archives and its card list.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "system/Json.h"

#include "lumeva/album/MngAlbumData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/cards/AlbumCardMMstTable.h"
#include "tarsk/mst/cards/AlbumMemberTagMMstTable.h"
#include "tarsk/mst/cards/AlbumMultiUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumSeriesMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitPairMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitSeriesMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitTypeMemberTagMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitTypeMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"

namespace Testing::Album {

// The chain stops at the first table that fails, and the tables after it are not loaded. True
// needs all ten, so a test should assert it before using any table.
inline bool LoadAlbumTables() {
  using Tarsk::MstTesting::WriteAndLoad;
  using Tarsk::SampleTesting::ReadSource;
  return WriteAndLoad<Tarsk::AlbumCardMMstTable>(ReadSource("Mst/album_card_m")) &&
         WriteAndLoad<Tarsk::AlbumMemberTagMMstTable>(ReadSource("Mst/album_member_tag_m")) &&
         WriteAndLoad<Tarsk::AlbumMultiUnitMMstTable>(ReadSource("Mst/album_multi_unit_m")) &&
         WriteAndLoad<Tarsk::AlbumSeriesMMstTable>(ReadSource("Mst/album_series_m")) &&
         WriteAndLoad<Tarsk::AlbumUnitMMstTable>(ReadSource("Mst/album_unit_m")) &&
         WriteAndLoad<Tarsk::AlbumUnitPairMMstTable>(ReadSource("Mst/album_unit_pair_m")) &&
         WriteAndLoad<Tarsk::AlbumUnitSeriesMMstTable>(ReadSource("Mst/album_unit_series_m")) &&
         WriteAndLoad<Tarsk::AlbumUnitTypeMstTable>(ReadSource("Mst/album_unit_type")) &&
         WriteAndLoad<Tarsk::AlbumUnitTypeMemberTagMMstTable>(ReadSource("Mst/album_unit_type_member_tag_m")) &&
         WriteAndLoad<Tarsk::GroupMstTable>(ReadSource("Mst/group"));
}

// The built sample archives (as the content server serves them).
inline std::filesystem::path AlbumContent() { return LUMEVA_ALBUM_CONTENT; }

// The sample album's card list.
inline Lumeva::Scripts::Album::MngAlbumData::CardList SampleAlbum() {
  // A missing file is not noticed here: it yields an empty text, on which the parse below throws.
  std::ifstream in(AlbumContent() / "SampleAlbum.json");
  const auto json = nlohmann::json::parse(std::string((std::istreambuf_iterator<char>(in)), {}));
  Lumeva::Scripts::Album::MngAlbumData::CardList cards;
  // The values fill the record by position: card id, evolve, sign flag. A missing key throws from
  // at(). Records keep the file's order, which matters where an id occurs twice, since the first
  // record of an id decides in HadCard.
  for (const auto& c : json.at("cards"))
    cards.push_back({c.at("master_card_id").get<std::uint32_t>(), c.at("evolve").get<std::uint8_t>(), c.at("sign_flag").get<std::uint8_t>()});
  return cards;
}

}  // namespace Testing::Album
