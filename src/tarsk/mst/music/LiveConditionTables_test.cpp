/*
 * Checks how the condition and rule tables group their rows per live, and which descriptions the
 * rows generate. The grouping test is typed and runs the same rows through both tables, which
 * share their column layout. The description tests first load a small text table and set name
 * sources over fixed maps, then load rows from CSV and compare each generated text with the
 * expected one.
 */
#include "tarsk/mst/music/LiveConditionMstTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveConditionNames.h"
#include "tarsk/mst/music/LiveRuleMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

// One header serves both tables; a row's cells must follow this order, with `detail` left empty in
// most cases.
constexpr const char* kHeader = "master_live_id,number,detail,type,values,amount,compare_type\n";

// Returns the keys of a live's rows in list order, so that one comparison checks both membership
// and order.
template <class Table>
std::vector<std::pair<std::uint32_t, std::uint32_t>> KeysOf(std::uint32_t liveId) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> keys;
  for (const auto& row : *Table::GetMstListForLive(liveId)) keys.emplace_back(row->MasterLiveId(), row->Number());
  return keys;
}

template <class Table>
class LiveGroupedTableTest : public ::Testing::EngineTest {};
using GroupedTables = ::testing::Types<LiveConditionMstTable, LiveRuleMstTable>;
TYPED_TEST_SUITE(LiveGroupedTableTest, GroupedTables);

TYPED_TEST(LiveGroupedTableTest, RowsAreGroupedPerLiveInFileOrder) {
  using Table = TypeParam;
  // Rows of lives 5 and 7 are interleaved, the numbers of live 5 are out of order, and key (5, 2)
  // comes twice.
  ASSERT_TRUE(WriteAndLoad<Table>(std::string(kHeader) +
                                  "5,2,,NONE,[],0,0\n"
                                  "7,1,,NONE,[],0,0\n"
                                  "5,1,first,NONE,[1/2],0,0\n"
                                  "5,2,duplicate,NONE,[],0,0\n"
                                  "7,3,,NONE,[],0,0\n"));
  using Keys = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  // File order is kept, so number 2 stays ahead of number 1.
  EXPECT_EQ(KeysOf<Table>(5), (Keys{{5, 2}, {5, 1}}));
  EXPECT_EQ(KeysOf<Table>(7), (Keys{{7, 1}, {7, 3}}));
  // Five rows were written, but the second (5, 2) is dropped; the empty detail checked next shows
  // that the first one stayed.
  EXPECT_EQ(Table::Count(), 4);
  EXPECT_EQ(Table::Get(5, 2)->Detail(), "");
  EXPECT_EQ(Table::Get(5, 1)->Values(), (std::vector<std::uint32_t>{1, 2}));
  // The index counts kept rows over the whole table: (5, 2), (7, 1), (5, 1), (7, 3) are 0 to 3. A
  // missing key gives -1.
  EXPECT_EQ(Table::GetIndex(7, 3), 3);
  EXPECT_EQ(Table::GetIndex(7, 2), -1);

  auto none = Table::GetMstListForLive(6);
  ASSERT_NE(none, nullptr);
  EXPECT_TRUE(none->empty());
  // This compares the pointers: lives without rows share one empty list.
  EXPECT_EQ(none, Table::GetMstListForLive(8));

  // A list fetched before a reload must keep its two rows, although the table itself then has none
  // for live 5.
  auto held = Table::GetMstListForLive(5);
  ASSERT_TRUE(WriteAndLoad<Table>(std::string(kHeader) + "7,9,,NONE,[],0,0\n"));
  EXPECT_TRUE(Table::GetMstListForLive(5)->empty());
  EXPECT_EQ(KeysOf<Table>(7), (Keys{{7, 9}}));
  EXPECT_EQ(held->size(), 2u);
  // Loading from a null asset empties the table, so the row loaded just before is gone.
  Table::LoadFromAsset(nullptr);
  EXPECT_TRUE(Table::GetMstListForLive(7)->empty());
}

class LiveDetailTextTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, before any table is loaded or source set.
    EngineTest::SetUp();
    // Both languages carry the same text, so the expected strings hold whichever is chosen. The
    // comma is a slash here, which makes separators easy to see.
    ASSERT_TRUE(WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\n"
        "Common_Comma,\"/\",\"/\",1\n"
        "Common_TypeHeart,Heart,Heart,1\n"
        "Common_TypeSpade,Spade,Spade,1\n"
        "LiveCondition_CompareType_EQ,exactly,exactly,1\n"
        "LiveCondition_CompareType_GE,or more,or more,1\n"
        "LiveCondition_CompareType_LE,or less,or less,1\n"
        "LiveCondition_Detail_Character,chara {0}: {1} {2},chara {0}: {1} {2},1\n"
        "LiveCondition_Detail_Group,group {0}: {1} {2},group {0}: {1} {2},1\n"
        "LiveCondition_Detail_CardType,type {0}: {1} {2},type {0}: {1} {2},1\n"
        "LiveCondition_Detail_Card,card {0} {1},card {0} {1},1\n"
        "LiveCondition_Detail_UserRank,rank {0} {1},rank {0} {1},1\n"
        "LiveCondition_Detail_Title,title [{0}],title [{0}],1\n"
        "LiveCondition_Detail_Item,item [{0}],item [{0}],1\n"
        "LiveRule_Notes_Judgement_EQ,only {0},only {0},1\n"
        "LiveRule_Notes_Judgement_GE,{0} or better,{0} or better,1\n"));
    LiveConditionNames::CharacterName = Names({{1, "Aki"}, {2, "Mei"}});
    LiveConditionNames::GroupName = Names({{1, "Lumina"}, {2, "Starlit"}});
    LiveConditionNames::CardName = Names({{1001, "Aki [Debut]"}});
    // Title 4 exists with an empty name, which differs from having no row, yet both must read
    // "title []".
    LiveConditionNames::TitleName = Names({{3, "Star"}, {4, ""}});
    LiveConditionNames::ItemName = Names({{2, "Live ticket"}});
  }

  static LiveConditionNames::NameOf Names(std::map<std::uint32_t, std::string> names) {
    // The map is captured by value because the callable outlives the parameter it is built from.
    return LiveConditionNames::NameOf([names](std::uint32_t id) -> std::optional<std::string> {
      auto it = names.find(id);
      if (it == names.end()) return std::nullopt;
      return it->second;
    });
  }

  // Loads the rows into the given table and returns the description of each in file order.
  template <class Table>
  static std::vector<std::string> DetailTexts(const std::string& rows) {
    std::vector<std::string> texts;
    // EXPECT is used since the function returns a value, which the fatal ASSERT macros do not
    // allow.
    EXPECT_TRUE(WriteAndLoad<Table>(std::string(kHeader) + rows));
    for (const auto& row : Table::Items()) texts.push_back(row->CreateDetailText());
    return texts;
  }
};

TEST_F(LiveDetailTextTest, ConditionTexts) {
  // The last cell is the comparison: 1 is "exactly", 2 "or more", 3 "or less", and 7 has no word,
  // which leaves the trailing space. Unknown character 99 is skipped without a comma, while
  // unknown card type 9 keeps an empty place. NONE and type 9 have no template.
  const std::pair<const char*, const char*> cases[] = {
      {"CHARACTER,[1/99/2],2,2", "chara Aki/Mei: 2 or more"},
      {"CHARACTER,[99],1,1", "chara : 1 exactly"},
      {"GROUP,[2],3,3", "group Starlit: 3 or less"},
      {"CARD_TYPE,[1/9/3],4,7", "type Heart//Spade: 4 "},
      {"CARD,[1001/5],6,2", "card Aki [Debut] or more"},
      {"USER_RANK,[1],20,2", "rank 20 or more"},
      {"TITLE,[3/4],0,0", "title [Star]"},
      {"TITLE,[4],0,0", "title []"},
      {"TITLE,[],0,0", "title []"},
      {"ITEM,[2],0,0", "item [Live ticket]"},
      {"ITEM,[],0,0", "item []"},
      {"NONE,[1],1,1", ""},
      {"9,[1],1,1", ""},
  };
  std::string rows;
  // The loop index becomes the row number, which keeps every key distinct; a repeated key would be
  // dropped and shift the texts against the cases.
  for (std::size_t i = 0; i < std::size(cases); ++i) rows += "1," + std::to_string(i) + ",," + cases[i].first + "\n";
  auto texts = DetailTexts<LiveConditionMstTable>(rows);
  // The sizes must agree before the loop indexes both lists, so this check is fatal.
  ASSERT_EQ(texts.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(texts[i], cases[i].second) << cases[i].first;
}

TEST_F(LiveDetailTextTest, ConditionTextsWithoutNameSources) {
  // These undo two of the sources set in SetUp. The sentences must still appear, with an empty
  // place where the names would be.
  LiveConditionNames::CharacterName = nullptr;
  LiveConditionNames::TitleName = nullptr;
  auto texts = DetailTexts<LiveConditionMstTable>("1,1,,CHARACTER,[1/2],1,2\n1,2,,TITLE,[3],0,0\n");
  EXPECT_EQ(texts, (std::vector<std::string>{"chara : 1 or more", "title []"}));
}

TEST_F(LiveDetailTextTest, RuleTextsNameTheFirstJudgementOnly) {
  // [1/2] names only PERFECT, the first value. The empty list falls back to 0, shown as NONE, and
  // 9 has no name and stays a number. Comparison 3 and type NONE have no rule text.
  const std::pair<const char*, const char*> cases[] = {
      {"NOTES_JUDGEMENT,[1/2],0,1", "only PERFECT"},
      {"NOTES_JUDGEMENT,[2],0,2", "GREAT or better"},
      {"NOTES_JUDGEMENT,[],0,2", "NONE or better"},
      {"NOTES_JUDGEMENT,[9],0,2", "9 or better"},
      {"NOTES_JUDGEMENT,[3],0,3", ""},
      {"NONE,[3],0,1", ""},
  };
  std::string rows;
  for (std::size_t i = 0; i < std::size(cases); ++i) rows += "1," + std::to_string(i) + ",," + cases[i].first + "\n";
  auto texts = DetailTexts<LiveRuleMstTable>(rows);
  ASSERT_EQ(texts.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(texts[i], cases[i].second) << cases[i].first;
}

}  // namespace
}  // namespace Tarsk
