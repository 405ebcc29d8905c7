/*
 * Checks the exact JSON of the screen sections and of JsonDictionary by saving records, reading
 * the decrypted text back and loading them again. Comparing whole strings pins key names, key
 * order and number format together, so a renamed or reordered field fails here before it can make
 * stored files unreadable.
 */
#include "tarsk/data/save/ScreenMarkSaveData.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/save/JsonDictionaryImpl.h"
#include "tarsk/data/save/SaveTesting.h"

namespace {

using namespace Tarsk::Data::SaveData;
using Tarsk::Data::SaveData::Testing::Sample;

class ScreenMarkTest : public ::Testing::EngineTest {};

TEST_F(ScreenMarkTest, SectionsRoundTripUnderTheirStoredKeys) {
  CardSaveData card;
  card.ViewCardIdList() = {1, 2};
  // The largest 64-bit value; it survives only if it is stored as an integer and not as a double.
  card.BeforeRecommendId(18446744073709551615ull);
  DeckSaveData deck;
  // The quotes inside the name must be escaped in the text and come back unescaped.
  deck.DeckNameList().emplace_back(3, "Main \"deck\"");
  FriendSaveData friends;
  // Larger than 4294967295, so an id cut to 32 bits would show.
  friends.GoodFriendIdList() = {9000000000ull};
  friends.FriendRefineBandSettingList({{100, true}});
  friends.FriendRefineMemberSettingList({{1001, false}});
  AdventureSaveData adventure;
  adventure.Quick(true);
  ShopSaveData shop;
  // Given out of order on purpose: the expected text holds [4,5], the order of the set.
  shop.ReadMusicShopIdHash = {5, 4};
  ASSERT_TRUE(card.Save() && deck.Save() && friends.Save() && adventure.Save() && shop.Save());

  const std::pair<std::string_view, std::string> cases[] = {
      {CardSaveData::FileName,
       R"({"m_ViewCardIdList":[1,2],"m_BeforeRecommendId":18446744073709551615,"m_FavoriteCardIdList":[]})"},
      {DeckSaveData::FileName, R"({"m_DeckNameList":[{"m_deckSlot":3,"m_deckName":"Main \"deck\""}]})"},
      {FriendSaveData::FileName,
       R"({"m_viewedFriendIdList":[],"m_goodFriendIdList":[9000000000],)"
       R"("m_friendRefineBandSettingList":[{"GroupId":100,"IsCheck":true}],)"
       R"("m_friendRefineMemberSettingList":[{"CharacterId":1001,"IsCheck":false}]})"},
      {AdventureSaveData::FileName, R"({"m_AutoPlay":0,"m_Qiuck":1})"},
      {ShopSaveData::FileName, R"({"m_ReadOrnamentShopIdList":[],"m_ReadMusicShopIdList":[4,5],"m_ReadExchangeIdList":[]})"},
  };
  for (const auto& [name, text] : cases) EXPECT_EQ(SaveDataUtil::LoadText(name)->Text, text) << name;

  auto deckLoaded = DeckSaveData::Load();
  ASSERT_EQ(deckLoaded.DeckNameList().size(), 1u);
  EXPECT_EQ(deckLoaded.DeckNameList()[0].DeckSlot(), 3u);
  EXPECT_EQ(deckLoaded.DeckNameList()[0].DeckName(), "Main \"deck\"");
  EXPECT_EQ(CardSaveData::Load().BeforeRecommendId(), 18446744073709551615ull);
  EXPECT_TRUE(AdventureSaveData::Load().Quick());
  EXPECT_FALSE(AdventureSaveData::Load().AutoPlay());
  EXPECT_EQ(ShopSaveData::Load().ReadMusicShopIdHash, (std::set<std::uint32_t>{4, 5}));
  EXPECT_EQ(FriendSaveData::Load().FriendRefineBandSettingList(), friends.FriendRefineBandSettingList());
  // Saves a default record over the earlier one, so m_Qiuck must drop from 1 to 0. A failed save
  // yields the empty string and fails the comparison.
  EXPECT_EQ(AdventureSaveData().Save() ? SaveDataUtil::LoadText(AdventureSaveData::FileName)->Text : "",
            R"({"m_AutoPlay":0,"m_Qiuck":0})");
}

// A section type with just the two conversion methods, which is all that the generic Save, Load
// and Parse need besides a default constructor.
struct Holder {
  JsonDictionary<std::uint32_t, std::int64_t> Days;
  JsonDictionary<std::string, Sample> Records;
  void ToJson(Json& json) const {
    // Indexing a missing key creates the member, and the dictionary then fills it in place.
    Days.ToJson(json["days"]);
    Records.ToJson(json["records"]);
  }
  void FromJson(const Json& json) {
    // The key is tested first because indexing a const object with a missing key is undefined.
    if (json.contains("days")) Days.FromJson(json["days"]);
    if (json.contains("records")) Records.FromJson(json["records"]);
  }
};

TEST_F(ScreenMarkTest, JsonDictionaryStoresPairsAndRefusesRepeatedKeys) {
  Holder holder;
  Json empty = Json::object();
  holder.Days.ToJson(empty);
  EXPECT_EQ(empty.dump(), R"({"dictionary":[]})");

  // Key 7 goes in before key 3, yet the expected text lists 3 first: pairs are stored in key
  // order, not in order of insertion.
  holder.Days.Dictionary()[7] = -1;
  holder.Days.Dictionary()[3] = 1700000000;
  holder.Records.Dictionary()["m1"] = Sample{2, "two"};
  ASSERT_TRUE(SaveDataUtil::Save(holder, "HolderData.dat"));
  EXPECT_EQ(SaveDataUtil::LoadText("HolderData.dat")->Text,
            R"({"days":{"dictionary":[{"key":3,"value":1700000000},{"key":7,"value":-1}]},)"
            R"("records":{"dictionary":[{"key":"m1","value":{"Number":2,"Text":"two"}}]}})");
  const auto loaded = SaveDataUtil::Load<Holder>("HolderData.dat");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Days.Dictionary(), holder.Days.Dictionary());
  EXPECT_EQ(loaded->Records.Dictionary().at("m1").Text, "two");

  // A repeated key fails the whole parse; neither 2 nor 3 is picked silently.
  EXPECT_FALSE(SaveDataUtil::Parse<Holder>(R"({"days":{"dictionary":[{"key":1,"value":2},{"key":1,"value":3}]}})"));
  // A pair without its value is refused as well and gets no default.
  EXPECT_FALSE(SaveDataUtil::Parse<Holder>(R"({"days":{"dictionary":[{"key":1}]}})"));
  // Null in place of the array is accepted here, unlike in the plain lists of the sections.
  EXPECT_TRUE(SaveDataUtil::Parse<Holder>(R"({"days":{"dictionary":null}})"));
}

}  // namespace
