// Lookups and rules of the tables of this module beyond the framework's own.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/DateConditionMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/FunctionLockId.h"
#include "tarsk/masterdata/FunctionLockMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/NavigationMstTable.h"
#include "tarsk/masterdata/ParvelenResultCodeMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/ResultCodeMstTable.h"
#include "tarsk/masterdata/GamelibResultCodeMstTable.h"
#include "tarsk/masterdata/base/StringConstVirtualizer.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

class MasterTablesTest : public ::Testing::EngineTest {};

TEST_F(MasterTablesTest, FunctionLocksHoldWhileTheirLabelIsOpen) {
  // Label 2 closes at 2024-06-01 00:00:00 UTC.
  ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>("id,opened_at,closed_at\n1,,\n2,,2024-06-01 00:00:00\n"));
  // Three outcomes in one file: locked under the label that closes, unlocked under a label without
  // dates, and locked under label 99, which the label file does not have.
  ASSERT_TRUE(WriteAndLoad<FunctionLockMstTable>(
      "id,locked,master_release_label_id\nMULTI_LIVE,1,2\nBILLING_ANDROID,0,1\nBILLING_IOS,1,99\n"));
  // 1717200000 is 2024-06-01 00:00:00 UTC, the closing second itself. The label still counts as
  // open there, and the lock ends one second later.
  Fenlow::GameTime::SetBaseTime(1717200000);
  EXPECT_TRUE(FunctionLockMstTable::IsLocked(FunctionLockId::MULTI_LIVE));
  EXPECT_FALSE(FunctionLockMstTable::IsLocked(FunctionLockId::BILLING_ANDROID));
  EXPECT_FALSE(FunctionLockMstTable::IsLocked(FunctionLockId::BILLING_IOS));  // label missing
  // An id without a row counts as locked, the opposite of a row whose label is missing.
  EXPECT_TRUE(FunctionLockMstTable::IsLocked(StringConstVirtualizerSingle().Virtualize("UNKNOWN")));
  // The file spells the id this way, yet the plain text finds nothing: lookups take the
  // virtualized form of an id.
  EXPECT_EQ(FunctionLockMstTable::Get("MULTI_LIVE"), nullptr);
  Fenlow::GameTime::SetBaseTime(1717200001);
  EXPECT_FALSE(FunctionLockMstTable::IsLocked(FunctionLockId::MULTI_LIVE));
}

TEST_F(MasterTablesTest, EmptyFunctionLockTableLocksEverything) {
  // No file is loaded here, so the test counts on the table being empty when it starts, whatever
  // an earlier test loaded. With no rows at all, an id is treated like an unknown one.
  EXPECT_TRUE(FunctionLockMstTable::IsLocked(FunctionLockId::MULTI_LIVE));
}

TEST_F(MasterTablesTest, DialogButtonsBySlot) {
  ASSERT_TRUE(WriteAndLoad<DialogButtonMstTable>(
      "id,sprite_name,master_text_id,master_text_id_color,master_release_label_id\n"
      "CloseButton,btn_gray,Button_Close,Common_WhiteText,1\nOkButton,btn_pink,Button_Ok,Common_WhiteText,1\n"));
  // Button lists are written in brackets with a slash between ids. The last row repeats the key
  // "Two" and must lose to the first, while "two" is a key of its own because ids are case
  // sensitive.
  ASSERT_TRUE(WriteAndLoad<DialogMstTable>(
      "id,title,message,button_id,master_release_label_id\n"
      "Two,T,M,[CloseButton/OkButton],1\n"
      "None,T,M,[],1\n"
      "Unknown,T,M,[NoSuchButton],1\n"
      "two,lower,,[OkButton],1\n"
      "Two,duplicate,,,1\n"));
  auto two = DialogMstTable::Get("Two");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->Title(), "T");
  EXPECT_EQ(two->ButtonId(), (std::vector<std::string>{"CloseButton", "OkButton"}));
  // The argument is a zero-based slot in the dialog's own button list, and the id found there is
  // looked up in the button table. Null therefore covers a negative slot, a slot past the end and
  // an id that has no button row.
  EXPECT_EQ(two->GetDialogButtonMst(0)->SpriteName(), "btn_gray");
  EXPECT_EQ(two->GetDialogButtonMst(1)->MasterTextId(), "Button_Ok");
  EXPECT_EQ(two->GetDialogButtonMst(2), nullptr);
  EXPECT_EQ(two->GetDialogButtonMst(-1), nullptr);
  EXPECT_EQ(DialogMstTable::Get("None")->GetDialogButtonMst(0), nullptr);
  EXPECT_EQ(DialogMstTable::Get("Unknown")->GetDialogButtonMst(0), nullptr);
  EXPECT_EQ(DialogMstTable::Get("two")->Title(), "lower");
  // Five rows in the file, four distinct keys.
  EXPECT_EQ(DialogMstTable::Count(), 4);
  // Values stand unquoted in the debug text, and a list is put in braces with a comma and a space
  // between its items.
  EXPECT_EQ(two->ToString(), "{\"Id\":Two, \"Title\":T, \"Message\":M, \"ButtonId\":{CloseButton, OkButton}, \"MasterReleaseLabelId\":1}");
}

TEST_F(MasterTablesTest, ResultCodesByNameOrNumber) {
  // The key column takes a member name or its number. 10 is the number of ERROR_MAINTENANCE, so
  // the third row repeats the first one's key and is dropped, which leaves two rows.
  ASSERT_TRUE(WriteAndLoad<ResultCodeMstTable>(
      "result_code,master_dialog_id,reset_flag,silent_flag,master_release_label_id\n"
      "ERROR_MAINTENANCE,Maintenance,1,0,1\n12,VersionUpdate,1,0,1\n10,Duplicate,0,0,1\n"));
  EXPECT_EQ(ResultCodeMstTable::Count(), 2);
  EXPECT_EQ(ResultCodeMstTable::Get(RESULT_CODE::ERROR_MAINTENANCE)->MasterDialogId(), "Maintenance");
  EXPECT_EQ(ResultCodeMstTable::Get(RESULT_CODE::ERROR_GAME_VERSION_UPDATED)->MasterDialogId(), "VersionUpdate");
  EXPECT_EQ(ResultCodeMstTable::Get(RESULT_CODE::ERROR_SESSION), nullptr);
  // An enumeration prints as its member name even though the stream and the key hold a number.
  EXPECT_EQ(ResultCodeMstTable::Get(RESULT_CODE::ERROR_MAINTENANCE)->ToString(),
            "{\"ResultCode\":ERROR_MAINTENANCE, \"MasterDialogId\":Maintenance, \"ResetFlag\":1, \"SilentFlag\":0, "
            "\"MasterReleaseLabelId\":1}");
  // Loading without an asset empties the table instead of keeping the rows of the last load.
  ResultCodeMstTable::LoadFromAsset(nullptr);
  EXPECT_EQ(ResultCodeMstTable::Get(RESULT_CODE::ERROR_MAINTENANCE), nullptr);

  ASSERT_TRUE(WriteAndLoad<GamelibResultCodeMstTable>("result_code,master_dialog_id,stay_flag\n-3,Retry,1\n"));
  EXPECT_EQ(GamelibResultCodeMstTable::Get(-3)->StayFlag(), 1u);
  ASSERT_TRUE(WriteAndLoad<ParvelenResultCodeMstTable>("result_code,master_dialog_id,stay_flag,silent_flag\n-1,Download,0,1\n"));
  EXPECT_EQ(ParvelenResultCodeMstTable::Get(-1)->SilentFlag(), 1u);
  // The -1 returned here means that no row has the code 1. It is not the code -1 loaded above.
  EXPECT_EQ(ParvelenResultCodeMstTable::GetIndex(1), -1);
}

TEST_F(MasterTablesTest, NavigationConditionsAndPages) {
  // The key is made of the first three columns. The third row repeats the key (Guide, HAS_ITEM, 5)
  // with the number 99, so it is dropped and the number stays 1.
  ASSERT_TRUE(WriteAndLoad<NavigationConditionMstTable>(
      "master_navigation_id,condition_type,condition_value,condition_number\n"
      "Guide,HAS_ITEM,5,1\nGuide,USER_RANK,0,10\nGuide,HAS_ITEM,5,99\n"));
  EXPECT_EQ(NavigationConditionMstTable::Count(), 2);
  EXPECT_EQ(NavigationConditionMstTable::Get("Guide", NAVIGATION_CONDITION_TYPE::HAS_ITEM, 5)->ConditionNumber(), 1);
  EXPECT_FALSE(NavigationConditionMstTable::Has("Guide", NAVIGATION_CONDITION_TYPE::HAS_ITEM, 6));
  // Here one navigation id may have several rows, and a page's place is given only by its position
  // in the file. Callers filter Items() and rely on that order.
  ASSERT_TRUE(WriteAndLoad<NavigationDialogPageMstTable>(
      "master_navigation_id,sprite_name,message\nGuide,p1,first\nOther,o1,x\nGuide,p2,second\n"));
  std::vector<std::string> pages;
  for (const auto& page : NavigationDialogPageMstTable::Items())
    if (page->MasterNavigationId() == "Guide") pages.push_back(page->SpriteName());
  EXPECT_EQ(pages, (std::vector<std::string>{"p1", "p2"}));
}

// ---- date conditions ----

class DateConditionTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    // The override replaces the base version, so the engine setup has to be called by hand, and
    // before the loads. A failed ASSERT in SetUp keeps the test body from running.
    EngineTest::SetUp();
    // The arguments change meaning with the kind: month and day for DATE, weekday in arg2 (1 is
    // Monday) and week of the month in arg3 (0 for any) for DAY_OF_WEEK, the id of a date list for
    // OTHERS, the id given to the birthday source for BIRTHDAY. Row 7 holds the bare number 9,
    // which loads although it names no kind.
    ASSERT_TRUE(WriteAndLoad<DateConditionMstTable>(
        "id,date_condition_type,arg1,arg2,arg3\n"
        "1,DATE,2,29,0\n"
        "2,DAY_OF_WEEK,0,1,0\n"
        "3,DAY_OF_WEEK,0,1,1\n"
        "4,DAY_OF_WEEK,0,1,5\n"
        "5,OTHERS,7,0,0\n"
        "6,BIRTHDAY,100,0,0\n"
        "7,9,0,0,0\n"));
    // The key is the pair of id and num, so the 2030 row repeats (7, 1) and is dropped.
    ASSERT_TRUE(WriteAndLoad<DateConditionOthersMstTable>(
        "id,num,date\n7,1,2024-03-10 00:00:00\n7,2,2024-03-11 15:00:00\n7,1,2030-01-01 00:00:00\n"));
  }
  // Noon at UTC+9 is 03:00 UTC on the same date, so the queried day reads the same in both. Any
  // shift of a day seen in these tests comes from the table's dates.
  static Fenlow::GameTime Day(int year, int month, int day) { return Fenlow::GameTime::CreateLocal(year, month, day, 12, 0, 0); }
  static bool Check(std::uint32_t id, int year, int month, int day) {
    return DateConditionMstTable::CheckDate(id, Day(year, month, day));
  }
};

TEST_F(DateConditionTest, FixedDayAndWeekdays) {
  EXPECT_TRUE(Check(1, 2024, 2, 29));
  EXPECT_FALSE(Check(1, 2024, 2, 28));
  EXPECT_FALSE(Check(1, 2024, 3, 29));
  // Mondays of 2024: 1, 8, 15, 22, 29 January; 5 February.
  EXPECT_TRUE(Check(2, 2024, 1, 1));
  EXPECT_TRUE(Check(2, 2024, 1, 29));
  EXPECT_FALSE(Check(2, 2024, 1, 2));
  EXPECT_TRUE(Check(3, 2024, 1, 1));
  EXPECT_TRUE(Check(3, 2024, 2, 5));
  EXPECT_FALSE(Check(3, 2024, 1, 8));   // day 7 to 13 is week 2
  EXPECT_TRUE(Check(3, 2024, 7, 1));
  EXPECT_FALSE(Check(3, 2024, 4, 7 + 1));  // 8 April, week 2
  // 29 January is the fifth Monday of the month and 22 January only the fourth.
  EXPECT_TRUE(Check(4, 2024, 1, 29));
  EXPECT_FALSE(Check(4, 2024, 1, 22));
  EXPECT_FALSE(Check(7, 2024, 1, 1));   // a kind outside the four
  // An id without a row is answered with false, not with an error.
  EXPECT_FALSE(Check(99, 2024, 1, 1));
}

TEST_F(DateConditionTest, DateListsCompareTheDayInTheDisplayOffset) {
  // 00:00 UTC on 10 March is 09:00 on the same day at UTC+9, so this entry keeps its date.
  EXPECT_TRUE(Check(5, 2024, 3, 10));
  EXPECT_FALSE(Check(5, 2025, 3, 10));  // the year counts
  EXPECT_FALSE(Check(5, 2024, 3, 11));  // 15:00 UTC on 11 March is 12 March at UTC+9
  EXPECT_TRUE(Check(5, 2024, 3, 12));
  EXPECT_EQ(DateConditionOthersMstTable::Count(), 2);
  EXPECT_EQ(DateConditionOthersMstTable::Get(7, 1)->DateText(), "2024-03-10 00:00:00");
}

TEST_F(DateConditionTest, BirthdaysComeFromTheCharacterSource) {
  // No source has been set yet, and a birthday condition then never holds.
  EXPECT_FALSE(Check(6, 2024, 5, 31));
  // The source receives arg1 of the condition, here 100. The year 2000 in its answer is ignored,
  // so the day matches in 2024.
  DateConditionMstTable::SetBirthdaySource(System::Func<std::optional<std::string>, std::uint32_t>(
      [](std::uint32_t id) -> std::optional<std::string> {
        if (id == 100) return std::string("2000/05/31");
        return std::nullopt;
      }));
  EXPECT_TRUE(Check(6, 2024, 5, 31));
  EXPECT_FALSE(Check(6, 2024, 5, 30));
  // A birthday without a year is accepted as well.
  DateConditionMstTable::SetBirthdaySource(System::Func<std::optional<std::string>, std::uint32_t>(
      [](std::uint32_t) -> std::optional<std::string> { return std::string("05/31"); }));
  EXPECT_TRUE(Check(6, 2024, 5, 31));
  // A text that is no date makes the condition false and does not throw.
  DateConditionMstTable::SetBirthdaySource(System::Func<std::optional<std::string>, std::uint32_t>(
      [](std::uint32_t) -> std::optional<std::string> { return std::string("unknown"); }));
  EXPECT_FALSE(Check(6, 2024, 5, 31));
}

}  // namespace
}  // namespace Tarsk
