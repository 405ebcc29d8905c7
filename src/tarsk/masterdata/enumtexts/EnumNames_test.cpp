/*
 * Checks the display names against a small text table that is written and loaded before each test.
 * SetUp first runs the engine fixture's own set-up and then loads the table from which GetName
 * takes its texts. The tests cover a change of language, types with no listed id and a table
 * without rows.
 */
#include "tarsk/masterdata/enumtexts/EnumNames.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/masterdata/LanguageSetting.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {
namespace {

class EnumNamesTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A failed load is fatal here, so gtest skips the test body instead of reporting wrong names.
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\n"
        "Common_TypeHeart,ハート,Heart,1\n"
        "Common_TypeDiamond,ダイヤ,Diamond,1\n"
        "Common_TypeSpade,スペード,Spade,1\n"
        "Common_TypeClover,クローバー,Clover,1\n"
        "Common_MainStory,メイン,Main,1\n"
        "Common_SubStory,サブ,Sub,1\n"
        "Common_EventStory,イベント,Event,1\n"
        "Common_Point_Coin,コイン,Coin,1\n"
        "Common_Point_Seal,シール,Seal,1\n"
        "Common_Point_LiveStamp,スタンプ,Stamp,1\n"
        // A row whose id is empty must not leak into the names of NONE.
        ",空,Empty,1\n"));
  }
};

TEST_F(EnumNamesTest, NamesFollowTheLanguage) {
  EXPECT_EQ(CardTypeExtensions::GetName(CARD_TYPE::SMILE), "ハート");
  EXPECT_EQ(StoryTypeExtensions::GetName(STORY_TYPE::EVENT), "イベント");
  EXPECT_EQ(PointTypeExtensions::GetName(POINT_TYPE::LIVE_STAMP), "スタンプ");
  // The names above are Japanese although no language was set, so the test counts on starting in
  // Japanese; from here the lookups must give text_en.
  LanguageSetting::Set(LANGUAGE::EN);
  EXPECT_EQ(CardTypeExtensions::GetName(CARD_TYPE::PURE), "Diamond");
  EXPECT_EQ(CardTypeExtensions::GetName(CARD_TYPE::COOL), "Spade");
  EXPECT_EQ(CardTypeExtensions::GetName(CARD_TYPE::SKILL), "Clover");
  EXPECT_EQ(StoryTypeExtensions::GetName(STORY_TYPE::MAIN), "Main");
  EXPECT_EQ(StoryTypeExtensions::GetName(STORY_TYPE::SUB), "Sub");
  EXPECT_EQ(PointTypeExtensions::GetName(POINT_TYPE::COIN), "Coin");
  EXPECT_EQ(PointTypeExtensions::GetName(POINT_TYPE::SEAL), "Seal");
}

// NONE and the cast values are in none of the lists, so NameOf must return before any lookup; the
// fixture's row with the empty id is there to expose a lookup made with an empty id.
TEST_F(EnumNamesTest, NoneAndUnknownTypesHaveNoName) {
  EXPECT_EQ(CardTypeExtensions::GetName(CARD_TYPE::NONE), "");
  EXPECT_EQ(CardTypeExtensions::GetName(static_cast<CARD_TYPE>(5)), "");
  EXPECT_EQ(StoryTypeExtensions::GetName(STORY_TYPE::NONE), "");
  EXPECT_EQ(StoryTypeExtensions::GetName(static_cast<STORY_TYPE>(-1)), "");
  EXPECT_EQ(PointTypeExtensions::GetName(POINT_TYPE::NONE), "");
  EXPECT_EQ(PointTypeExtensions::GetName(static_cast<POINT_TYPE>(4)), "");
}

TEST_F(EnumNamesTest, MissingTextRowGivesEmptyName) {
  // Loads a table with a header only. SMILE is still listed, so here the empty name comes from
  // GetText and not from the fallback in NameOf.
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>("id,text_ja,text_en,master_release_label_id\n"));
  EXPECT_EQ(CardTypeExtensions::GetName(CARD_TYPE::SMILE), "");
}

}  // namespace
}  // namespace Tarsk
