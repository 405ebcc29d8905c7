/*
 * Runs the same grouping tests on the step table and the page table, through two adapter structs
 * that give both the same way to write rows, look them up and read one text from each. The fixture
 * loads the release labels and sets the clock before a test loads its rows, because which rows are
 * grouped depends on both at that moment. A separate test reads the numbered picture columns of
 * the song notice images.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "fenlow/text/ObjectText.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/home/NoticeGeneralNavigationMstTable.h"
#include "tarsk/mst/home/NoticeContentTables.h"
#include "tarsk/mst/home/NoticeGeneralSequenceMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

constexpr std::int64_t kNoticeNow = 1798329600;  // 2026-12-27 00:00:00 UTC

// The two grouped tables: a header line of their columns before the key columns' values,
// and their lookup of one notice's rows.
struct Sequence {
  using Table = NoticeGeneralSequenceMstTable;
  // Row writes its values by position, so a column added here needs a value at the same place
  // there.
  static std::string Csv(const std::string& rows) {
    return "master_notice_general_id,order,type,value,master_bgm_id,end_transition,skippable_flag,master_release_label_id\n" +
           rows;
  }
  // Row(1, 10, 2, "ten") gives "1,10,ANIMATION,ten,0,NONE,1,2". The value is written without
  // quoting, so it must not hold a comma.
  static std::string Row(int notice, int order, int label, const std::string& value) {
    return std::to_string(notice) + "," + std::to_string(order) + ",ANIMATION," + value + ",0,NONE,1," +
           std::to_string(label) + "\n";
  }
  static auto List(std::uint32_t id) { return Table::GetNoticeGeneralSequenceMstList(id); }
  static std::string Text(const Table::RowPtr& row) { return row->Value(); }
};

struct Navigation {
  using Table = NoticeGeneralNavigationMstTable;
  static std::string Csv(const std::string& rows) {
    return "master_notice_general_id,order,sprite_name,message,master_release_label_id\n" + rows;
  }
  // Takes the same arguments as the other adapter, so a test can write either table: Row(1, 10, 2,
  // "ten") gives "1,10,sprite,ten,2".
  static std::string Row(int notice, int order, int label, const std::string& value) {
    return std::to_string(notice) + "," + std::to_string(order) + ",sprite," + value + "," + std::to_string(label) + "\n";
  }
  static auto List(std::uint32_t id) { return Table::GetNoticeGeneralNavigationMstList(id); }
  static std::string Text(const Table::RowPtr& row) { return row->Message(); }
};

// Kind is one of the adapters above; the tests reach the table, its rows and its lookup only
// through it.
template <class Kind>
class NoticeGroupingTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The ids of these labels are what the tests pass as `label`. Id 9 is left out on purpose of
    // the missing-label case, so a label added here must not take it.
    ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n"
        "1,always,0,all,,\n"
        "2,closing soon,0,all,,2026-12-27 00:00:10\n"
        "3,closed,0,all,2019-01-01 00:00:00,2020-01-01 00:00:00\n"
        "4,not yet open,0,all,2099-01-01 00:00:00,\n"));
    // From this moment label 2 has ten seconds left before it closes.
    Fenlow::GameTime::SetBaseTime(kNoticeNow);
  }

  // The texts of a notice's rows, in list order.
  static std::vector<std::string> Texts(std::uint32_t id) {
    std::vector<std::string> texts;
    for (const auto& row : Kind::List(id)) texts.push_back(Kind::Text(row));
    return texts;
  }
  // Hands back the loader's result, so that a test can stop at a failed load instead of checking
  // old rows.
  static bool Load(const std::string& rows) { return WriteAndLoad<typename Kind::Table>(Kind::Csv(rows)); }
};

using Kinds = ::testing::Types<Sequence, Navigation>;
TYPED_TEST_SUITE(NoticeGroupingTest, Kinds);

TYPED_TEST(NoticeGroupingTest, GroupsRowsNotClosedByNoticeInOrder) {
  using K = TypeParam;
  // The rows are deliberately out of order and mixed between notices, so neither the sorting nor
  // the grouping can pass by luck of the input.
  ASSERT_TRUE(this->Load(K::Row(2, 10, 3, "closed") +     // notice 2: every row closed
                         K::Row(1, 30, 1, "thirty") +
                         K::Row(1, 10, 2, "ten") +          // closes after the load
                         K::Row(7, 1, 9, "no label") +      // a missing label counts as closed
                         K::Row(5, 1, 1, "five") +
                         K::Row(1, 20, 4, "twenty") +       // opens later: listed already
                         K::Row(1, 10, 1, "duplicate")));   // key taken: skipped

  // Orders 30, 10 and 20 in the file come out as 10, 20, 30, and "ten" is still the text at order
  // 10 because the later row with that key did not replace it.
  EXPECT_EQ(this->Texts(1), (std::vector<std::string>{"ten", "twenty", "thirty"}));
  EXPECT_EQ(this->Texts(5), (std::vector<std::string>{"five"}));
  EXPECT_TRUE(this->Texts(2).empty());
  EXPECT_TRUE(this->Texts(7).empty());
  EXPECT_TRUE(this->Texts(99).empty());
  // Notice 1 comes before 5 because its first open row is met earlier. Notices 2 and 7 had only
  // closed rows, so their ids are not listed.
  EXPECT_EQ(K::Table::GetNoticeGeneralIdCollection(), (std::vector<std::uint32_t>{1, 5}));
  // Counts the table, not the grouping: seven rows written less the duplicate. The two closed rows
  // are still in the table.
  EXPECT_EQ(K::Table::Count(), 6);

  // The closed test is made at load: a row closing afterwards stays until the next load.
  Fenlow::GameTime::SetBaseTime(kNoticeNow + 60);
  // Label 2 ran out at second 10 of these 60, yet "ten" is still among the three.
  EXPECT_EQ(this->Texts(1).size(), 3u);
  // The same row with label 2 is now left out, since this load runs after the closing time. Notice
  // 5 is missing from the new rows, which shows that groups of the earlier load are dropped.
  ASSERT_TRUE(this->Load(K::Row(1, 10, 2, "ten") + K::Row(1, 20, 1, "twenty")));
  EXPECT_EQ(this->Texts(1), (std::vector<std::string>{"twenty"}));
  EXPECT_TRUE(this->Texts(5).empty());
}

TYPED_TEST(NoticeGroupingTest, EmptyingTheTableEmptiesTheGrouping) {
  using K = TypeParam;
  ASSERT_TRUE(this->Load(K::Row(1, 1, 1, "one")));
  // Proves that the row was there, so the empty results below come from the emptying and not from
  // a load that grouped nothing.
  ASSERT_EQ(this->Texts(1).size(), 1u);
  // Loading from a null asset leaves the table empty, and the grouping has to follow it.
  K::Table::LoadFromAsset(nullptr);
  EXPECT_TRUE(this->Texts(1).empty());
  EXPECT_TRUE(K::Table::GetNoticeGeneralIdCollection().empty());
}

// A song notice's three loading pictures come from their numbered columns.
class NoticeMusicImageTest : public ::Testing::EngineTest {};

TEST_F(NoticeMusicImageTest, TheLoadingPicturesAreReadFromTheirNumberedColumns) {
  ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>("id,description,release_status,scope,opened_at,closed_at\n1,always,0,all,,\n"));
  ASSERT_TRUE(WriteAndLoad<NoticeMusicImageMstTable>(
      "id,start_loading_image_name_1,start_loading_image_name_2,start_loading_image_name_3,master_release_label_id\n"
      "7,first,second,third,1\n"));
  const auto row = NoticeMusicImageMstTable::Get(7);
  // Stops here when the row is missing, because the checks below dereference it.
  ASSERT_TRUE(row);
  EXPECT_EQ(row->StartLoadingImageName1(), "first");
  EXPECT_EQ(row->StartLoadingImageName2(), "second");
  EXPECT_EQ(row->StartLoadingImageName3(), "third");
  // The stored members and the debug names end in the bare digit.
  EXPECT_EQ(Fenlow::GenericUtils::ToStringFields(*row),
            "_id:7,_startLoadingImageName1:first,_startLoadingImageName2:second,_startLoadingImageName3:third,"
            "_masterReleaseLabelId:1");
  // This form uses the accessor names as keys and leaves string values unquoted, whereas the one
  // above uses the stored member names.
  EXPECT_EQ(row->ToString(),
            "{\"Id\":7, \"StartLoadingImageName1\":first, \"StartLoadingImageName2\":second, "
            "\"StartLoadingImageName3\":third, \"MasterReleaseLabelId\":1}");
}

}  // namespace
}  // namespace Tarsk
