// The sample source tables of this module's tables load through the real path and refer to
// each other consistently.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/DateConditionMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/FunctionLockId.h"
#include "tarsk/masterdata/FunctionLockMstTable.h"
#include "tarsk/masterdata/GamelibResultCodeMstTable.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/NavigationMstTable.h"
#include "tarsk/masterdata/ParvelenResultCodeMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/ResultCodeMstTable.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"

namespace Tarsk {
namespace {

// LoadSample relies on LoadRegistered, which checks the cells of the source table, writes it as an
// encrypted master file, loads that file and compares the row count with the number of source
// lines.
class SampleDataTest : public ::Testing::EngineTest {
 protected:
  // Builds the table's file from content/mst through the registry (as lumeva-mst does) and
  // loads it; these tables stand on no release label.
  void LoadSample(std::string_view assetPath) {
    // The empty set switches the label check off; leaving the argument out would apply kLabels and
    // demand a master_release_label_id column.
    SampleTesting::LoadRegistered(assetPath, {});
    // The message is built only when the check fails, so logs.front() is not reached on an empty
    // log.
    EXPECT_TRUE(logs.empty()) << logs.front().message;
  }
};

TEST_F(SampleDataTest, EverySampleTableLoadsAndRefersToExistingRows) {
  // Every table is loaded before the first cross-check, because the checks below follow ids from
  // one table into another.
  for (std::string_view path : {ReleaseLabelMstTable::AssetPath, TextMstTable::AssetPath, UrlMstTable::AssetPath,
                                ConstMstTable::AssetPath, FunctionLockMstTable::AssetPath, DialogMstTable::AssetPath,
                                DialogButtonMstTable::AssetPath, ResultCodeMstTable::AssetPath,
                                GamelibResultCodeMstTable::AssetPath, ParvelenResultCodeMstTable::AssetPath,
                                SceneTitleMstTable::AssetPath, NavigationMstTable::AssetPath,
                                NavigationConditionMstTable::AssetPath, NavigationDialogPageMstTable::AssetPath,
                                DateConditionMstTable::AssetPath, DateConditionOthersMstTable::AssetPath})
    LoadSample(path);

  // Exact row counts of the sample tables: adding or removing a row in the text or const source
  // means changing the number here too.
  EXPECT_EQ(TextMstTable::Count(), 2495);
  EXPECT_EQ(TextMstTable::GetText(TextId::Button_Close), "閉じる");
  EXPECT_EQ(ConstMstTable::Count(), 190);
  EXPECT_FALSE(FunctionLockMstTable::IsLocked(FunctionLockId::MULTI_LIVE));
  // Each position in a dialog's button list must resolve to a button row, and the failure message
  // names the dialog that holds the bad id.
  for (const auto& dialog : DialogMstTable::Items())
    for (std::size_t i = 0; i < dialog->ButtonId().size(); ++i)
      EXPECT_NE(dialog->GetDialogButtonMst(static_cast<int>(i)), nullptr) << dialog->Id();
  for (const auto& button : DialogButtonMstTable::Items()) {
    // Both text ids of a button are required, so an empty one is not skipped here, unlike the
    // guide id of a scene title below.
    EXPECT_TRUE(TextMstTable::Has(button->MasterTextId())) << button->Id();
    EXPECT_TRUE(TextMstTable::Has(button->MasterTextIdColor())) << button->Id();
  }
  // A result code leads to a dialog by id, so a missing dialog row would leave the code without
  // its dialog. The two library code tables below are held to the same rule.
  for (const auto& code : ResultCodeMstTable::Items()) EXPECT_TRUE(DialogMstTable::Has(code->MasterDialogId()));
  // The friend operations' refusals reach their screens, which open the dialog of the refusal,
  // instead of the network error and a reset.
  for (auto code = RESULT_CODE::ERROR_FRIEND_MAX_SELF; code <= RESULT_CODE::ERROR_FRIEND_NOT_FOUND;
       code = static_cast<RESULT_CODE>(static_cast<int>(code) + 1)) {
    // The loop steps through the codes by number, so every number from the first to the last needs
    // a row, both ends included.
    const auto row = ResultCodeMstTable::Get(code);
    // Stops the test here, since the next lines dereference the row.
    ASSERT_NE(row, nullptr) << static_cast<int>(code);
    EXPECT_EQ(row->SilentFlag(), 1) << static_cast<int>(code);
    EXPECT_EQ(row->ResetFlag(), 0) << static_cast<int>(code);
  }
  for (const auto& code : GamelibResultCodeMstTable::Items()) EXPECT_TRUE(DialogMstTable::Has(code->MasterDialogId()));
  for (const auto& code : ParvelenResultCodeMstTable::Items()) EXPECT_TRUE(DialogMstTable::Has(code->MasterDialogId()));
  for (const auto& title : SceneTitleMstTable::Items()) {
    // An empty id means that the scene has no main guide, which is allowed; only a filled one must
    // exist.
    if (!title->MainMasterNavigationId().empty()) {
      EXPECT_TRUE(NavigationMstTable::Has(title->MainMasterNavigationId()));
    }
  }
  for (const auto& page : NavigationDialogPageMstTable::Items()) EXPECT_TRUE(NavigationMstTable::Has(page->MasterNavigationId()));
  for (const auto& condition : NavigationConditionMstTable::Items())
    EXPECT_TRUE(NavigationMstTable::Has(condition->MasterNavigationId()));
  // The sample date: 2026-12-27 12:00 UTC.
  Fenlow::GameTime::SetBaseTime(1798372800);
  // These answers hold for the base time set above. Moving that date, or the times of these labels
  // in the sample table, can change them.
  EXPECT_TRUE(ReleaseLabelMstTable::IsAvailable(1));
  EXPECT_TRUE(ReleaseLabelMstTable::IsAvailable(2));
  EXPECT_TRUE(ReleaseLabelMstTable::IsClosed(3));
  EXPECT_FALSE(ReleaseLabelMstTable::IsAvailable(4));
  EXPECT_TRUE(ReleaseLabelMstTable::IsAvailable(10));
  // Only the end of the address is compared, so the rest of it may change in the sample table
  // without breaking this check.
  EXPECT_TRUE(UrlMstTable::GetUrl("TermsOfService_Terms", false).ends_with("?pf=2"));
  // 2026-12-31 15:00 UTC is New Year's Day at UTC+9.
  EXPECT_TRUE(DateConditionMstTable::CheckDate(6, Fenlow::GameTime::CreateLocal(2027, 1, 1, 9, 0, 0)));
  // The date is passed in, so the condition is tried on 25 December although the base time is the
  // 27th.
  EXPECT_TRUE(DateConditionMstTable::CheckDate(3, Fenlow::GameTime::CreateLocal(2026, 12, 25, 9, 0, 0)));
}

}  // namespace
}  // namespace Tarsk
