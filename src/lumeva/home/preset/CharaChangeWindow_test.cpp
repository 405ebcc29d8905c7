// The character change window's two pages without their scene: the entries each page makes
// from the owned cards (looks, marks, cards left out) and the list shown for every tab,
// search, sort type and direction, against the base's own filter and sort.

#include "lumeva/home/preset/CharaChangeWindow.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "lumeva/home/preset/testing/OwnedCardRecords.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"

namespace {

using namespace Lumeva;
using namespace Lumeva::HomePreset;
using Tarsk::BAND_CATEGORY;
using Tarsk::RARITY;

class PresetCardListsTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Tarsk::MngSaveData::ReloadSaveData();
    Tarsk::MngCardData::Init();
    CharaScrollViewBase::SearchList().clear();
    photo = Engine::SceneObject::Create("Photo")->AddComponent<HomePreset::CardIllust::PhotoSelectWindow>();
    member = Engine::SceneObject::Create("Member")->AddComponent<CharaSelect::CharaSelectWindow>();
    for (PresetCardListBase* page : {photo, member}) page->AllTab = CharaChangeWindowController::kAllTab;
  }
  void TearDown() override {
    CharaScrollViewBase::SearchList().clear();
    Tarsk::MngCardData::Init();
    EngineTest::TearDown();
  }

  PresetCardListBase* photo = nullptr;
  PresetCardListBase* member = nullptr;
};

// What an entry holds, in the order of its fields.
using EntryFields = std::tuple<std::uint32_t, std::uint32_t, BAND_CATEGORY, RARITY, std::int32_t, std::int32_t, std::int32_t, bool,
                               std::string, std::uint64_t>;
std::vector<EntryFields> Fields(PresetCardListBase& page) {
  std::vector<EntryFields> out;
  for (const CharaData& d : page.Entries())
    out.emplace_back(d.m_Id, d.m_MasterCharacterId, d.m_Type, d.m_Rare, d.m_Level, d.m_IsAnime, d.m_IsFavorite, d.m_IsEvolveCard,
                     d.m_GetTime, d.m_UniqueId);
  return out;
}

// Cards 1 (UR, animated), 2 (UR with an album), 3 (SR) and 4 (R) are owned with their rows;
// 5 is a UR card without an owned record, 6 an owned card without a card row, 7 an owned UR
// card whose character has no row. 1, 2 and 3 are evolved; 2 and 4 are favourites.
TEST_F(PresetCardListsTest, EachPageMakesItsEntriesFromTheOwnedCardsAndLeavesOutCardsWithoutRows) {
  using Tarsk::MstTesting::WriteAndLoad;
  ASSERT_TRUE(WriteAndLoad<Tarsk::CharacterMstTable>("id,name,category\n11,Aoi,TRUV\n12,Rin,PLOMRE\n"));
  ASSERT_TRUE(WriteAndLoad<Tarsk::CardMstTable>(
      "id,master_character_id,name,rarity,illust_id,evolve_illust_id,album_unit_m_id\n"
      "1,11,A,UR,c1,c1e,0\n2,12,B,UR,c2,c2e,7\n3,11,C,SR,c3,c3e,0\n4,12,D,R,c4,c4e,0\n5,11,E,UR,c5,c5e,0\n7,99,G,UR,c7,c7e,0\n"));
  std::vector<Tarsk::ProtocolData::Card> cards;
  for (const std::uint32_t id : {1u, 2u, 3u, 4u, 6u, 7u}) {
    cards.push_back(::Testing::OwnedCardRecord(100 + id, id, id <= 3));
    cards.back().created_date_time = 1767225600 + 86400 * static_cast<std::int64_t>(id);
  }
  Tarsk::MngCardData::SetCardDataList(cards);
  Tarsk::MngSaveData::CardSaveData().FavoriteCardIdList() = {4, 2};
  std::vector<Tarsk::ProtocolData::PossessionCardData> owned;
  for (const std::uint32_t id : {4u, 1u, 5u, 2u, 6u, 3u, 7u}) owned.push_back({.id = 100 + id, .master_card_id = id});
  const auto time = [](std::uint32_t id) { return Tarsk::MngCardData::GetCardDataById(id)->GetTime(); };
  ASSERT_FALSE(time(1).empty());
  ASSERT_NE(time(1), time(2));

  photo->RebuildEntries(owned);
  member->RebuildEntries(owned);
  using T = BAND_CATEGORY;
  // The illustration page: UR cards; the evolved look of the animation card alone is animated.
  EXPECT_EQ(Fields(*photo), (std::vector<EntryFields>{{1, 11, T::TRUV, RARITY::UR, 0, 0, 0, false, time(1), 101},
                                                      {1, 11, T::TRUV, RARITY::UR, 0, 1, 0, true, time(1), 101},
                                                      {2, 12, T::PLOMRE, RARITY::UR, 0, 0, 1, false, time(2), 102},
                                                      {2, 12, T::PLOMRE, RARITY::UR, 0, 0, 1, true, time(2), 102}}));
  // The member page: every card, no animation mark.
  EXPECT_EQ(Fields(*member), (std::vector<EntryFields>{{4, 12, T::PLOMRE, RARITY::R, 0, 0, 1, false, time(4), 104},
                                                       {1, 11, T::TRUV, RARITY::UR, 0, 0, 0, false, time(1), 101},
                                                       {1, 11, T::TRUV, RARITY::UR, 0, 0, 0, true, time(1), 101},
                                                       {2, 12, T::PLOMRE, RARITY::UR, 0, 0, 1, false, time(2), 102},
                                                       {2, 12, T::PLOMRE, RARITY::UR, 0, 0, 1, true, time(2), 102},
                                                       {3, 11, T::TRUV, RARITY::SR, 0, 0, 0, false, time(3), 103},
                                                       {3, 11, T::TRUV, RARITY::SR, 0, 0, 0, true, time(3), 103}}));
  // The cards left out are told of: 5 and 7 on both pages, 6 on the member page only (the
  // illustration page cannot tell it is a UR card).
  std::size_t told = 0;
  for (const auto& log : logs) told += log.message.find("home preset: the card") != std::string::npos ? 1 : 0;
  EXPECT_EQ(told, 5u);

  // The next rebuild follows the favourite marks as they are then.
  Tarsk::MngSaveData::CardSaveData().FavoriteCardIdList() = {1};
  member->RebuildEntries(owned);
  std::vector<std::pair<std::uint32_t, std::int32_t>> marks;
  for (const CharaData& d : member->Entries()) marks.emplace_back(d.m_Id, d.m_IsFavorite);
  EXPECT_EQ(marks, (std::vector<std::pair<std::uint32_t, std::int32_t>>{{4, 0}, {1, 1}, {1, 1}, {2, 0}, {2, 0}, {3, 0}, {3, 0}}));
  member->RebuildEntries({});
  EXPECT_TRUE(member->Entries().empty());
}

// The shown list for every tab, search, sort type and direction is the base's own list:
// entries in five groups (and none, and VALDIMOURA) with many equal keys, so the order of ties
// shows; searches with an unknown and a repeated character.
TEST_F(PresetCardListsTest, TheShownListIsTheBaseListForEveryTabSearchSortAndDirection) {
  std::mt19937 random(5);
  auto& entries = member->Entries();
  for (std::uint32_t i = 0; i < 300; ++i) {
    const auto chara = 1 + static_cast<std::uint32_t>(random() % 16);
    const auto band = static_cast<BAND_CATEGORY>(chara % 8);  // NONE to OSKREL, VALDIMOURA included
    entries.emplace_back(1000 + i % 120, chara, band, static_cast<RARITY>(1 + random() % 3), static_cast<std::int32_t>(random() % 4),
                         static_cast<std::int32_t>(random() % 2), static_cast<std::int32_t>(random() % 2), random() % 2 == 0, "",
                         static_cast<std::uint64_t>(random() % 40));
  }
  const std::vector<std::vector<std::uint32_t>> searches = {{}, {3}, {5, 3, 13}, {3, 11, 3}, {99}, {13, 99, 5}};
  for (const auto& search : searches)
    for (int tab = 0; tab <= static_cast<int>(BAND_CATEGORY::NUM); ++tab)
      for (int sort = 0; sort <= 4; ++sort)
        for (const bool asc : {true, false}) {
          CharaScrollViewBase::SearchList() = search;
          member->NowBandCategoryTab = static_cast<BAND_CATEGORY>(tab);
          member->SortType = static_cast<CharaSortType>(sort);
          member->IsAsc = asc;
          std::vector<CellData> expected;
          for (const CharaData& d : member->MakeList()) expected.push_back({d.m_Id, d.m_IsEvolveCard, d.m_IsAnime == 1});
          member->UpdateScrollView();
          ASSERT_EQ(member->Shown(), expected) << "tab " << tab << ", sort " << sort << (asc ? ", ascending" : ", descending")
                                               << ", searched " << search.size();
        }
}

}  // namespace
