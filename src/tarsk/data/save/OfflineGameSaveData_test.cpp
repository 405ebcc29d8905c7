#include "tarsk/data/save/OfflineGameSaveData.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/save/SaveTesting.h"

namespace {

using Tarsk::Data::SaveData::OfflineGameSaveData;
using Tarsk::Data::SaveData::SaveDataUtil;
using Tarsk::ProtocolData::Card;
using Tarsk::ProtocolData::Character;

class OfflineSaveTest : public ::Testing::EngineTest {};

TEST_F(OfflineSaveTest, UpdatesReplaceByKeyAppendOthersAndOwnTheirCopies) {
  OfflineGameSaveData offline;
  Card card{18446744073709551615ull, 100, 10, 0, {{1, 2}}, {3}, 1700000000};
  offline.UpdateCardList({card});
  card.exp = 20;
  EXPECT_EQ(offline.CardList().at(0).exp, 10);  // the incoming object changed, the copy did not
  offline.UpdateCardList({card, Card{18446744073709551615ull, 101, 5, 0, {}, {}, 0}});
  ASSERT_EQ(offline.CardList().size(), 2u);      // same id, other master id: a second entry
  EXPECT_EQ(offline.CardList().at(0).exp, 20);   // same id and master id: replaced in place

  offline.UpdateTitleList({0, 5, 5});
  offline.UpdateTitleList({6, 5});
  EXPECT_EQ(offline.TitleList(), (std::vector<std::uint32_t>{5, 6}));

  offline.UpdateCharacterList({Character{1001, 5, 0}, Character{1002, 1, 0}});
  offline.UpdateCharacterList({Character{1001, 9, 5}});
  ASSERT_EQ(offline.CharacterList().size(), 2u);
  EXPECT_EQ(offline.CharacterList().at(0), (Character{1001, 9, 5}));
}

TEST_F(OfflineSaveTest, WireRecordsAreStoredUnderTheirOwnFieldNames) {
  OfflineGameSaveData offline;
  offline.UpdateCardList({Card{7, 100, 10, 2, {{1, 2}}, {3, 4}, -1}});
  offline.UpdateCharacterList({Character{1001, 18446744073709551615ull, 1}});
  offline.SetAssetHash("abc");
  offline.SetBuiltInAssetHash("def");
  ASSERT_TRUE(offline.Save());
  EXPECT_EQ(SaveDataUtil::LoadText(OfflineGameSaveData::FileName)->Text,
            R"({"m_CardList":[{"id":7,"master_card_id":100,"exp":10,"skill_exp":2,"evolve":[{"type":1,"count":2}],)"
            R"("episode":[3,4],"created_date_time":-1}],"m_TitleList":[],"m_CharacterList":[{"master_character_id":1001,)"
            R"("exp":18446744073709551615,"before_exp":1}],"m_AssetHash":"abc","m_BuiltInAssetHash":"def"})");
  const auto loaded = OfflineGameSaveData::Load();
  EXPECT_EQ(loaded.CardList(), offline.CardList());
  EXPECT_EQ(loaded.CharacterList(), offline.CharacterList());
  EXPECT_EQ(loaded.BuiltInAssetHash(), "def");

  // A card that does not fit its record fails the read: the section starts empty.
  ASSERT_TRUE(SaveDataUtil::Write(OfflineGameSaveData::FileName, R"({"m_CardList":[{"id":-1}]})"));
  EXPECT_TRUE(OfflineGameSaveData::Load().CardList().empty());
}

}  // namespace
