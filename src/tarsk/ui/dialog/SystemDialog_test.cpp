/*
 * Drives the system dialog through its static functions and through the transport port, checking
 * texts, results and callbacks on a real dialog object. Each test starts with two result-code rows
 * and a freshly registered dialog. Frames lets opening and closing advance, while texts can be
 * checked straight after Create because they are set at once.
 */
#include "tarsk/ui/dialog/SystemDialog.h"

#include <gtest/gtest.h>

#include "tarsk/masterdata/ResultCodeMstTable.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using namespace Tarsk;

class SystemDialogTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Two codes get rows, one pointing at a dialog with a placeholder in its message and one at a
    // dialog without; other codes stay unknown.
    ASSERT_TRUE(MstTesting::WriteAndLoad<ResultCodeMstTable>(
        "result_code,master_dialog_id,reset_flag,silent_flag,master_release_label_id\n"
        "ERROR_GENERIC,Code,0,0,1\nERROR_NOT_FOUND,One,0,0,1\n"));
    dialog = MakeDialog<SystemDialogObject>("SystemDialog");
    dialog->InitializeSystemDialog();
  }
  SystemDialogObject* dialog = nullptr;
};

TEST_F(SystemDialogTest, ResultCodeDialogShowsTheCodeWhereTheMessageAsksForIt) {
  SystemDialog::Open(RESULT_CODE::ERROR_GENERIC);
  Frames(3);
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->MessageText(), "エラーコード ERROR_GENERIC");
  SystemDialog::Close();
  Frames();
  // The message of this row has no placeholder, so the code passed as parameter leaves no trace in
  // it.
  SystemDialog::Open(RESULT_CODE::ERROR_NOT_FOUND);
  EXPECT_EQ(dialog->MessageText(), "購入しました。");
}

TEST_F(SystemDialogTest, CodeWithoutARowNeitherOpensNorChangesTheDialog) {
  // Prepares known content first, so the title check below can tell an untouched dialog from one
  // that was set up again.
  SystemDialog::Create("Three", {});
  SystemDialog::Open(RESULT_CODE::ERROR_BAD_REQUEST);
  Frames(3);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(dialog->TitleText(), "確認");
}

TEST_F(SystemDialogTest, SlotActionKeepsItOpenAndTheBackKeyClosesWithEscape) {
  int ran = 0;
  SystemDialog::Create("One", {});
  // Slot 1 is appended button 0. Slot 0 stays without an action, which is why the back key further
  // down closes the dialog.
  SystemDialog::SetButtonEvent(1, [&] { ++ran; });
  SystemDialog::Open();
  Frames(3);
  dialog->AppendButton(0)->SimulateClick();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(dialog->IsOpened());
  shell->OnBackKey();
  Frames();
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(SystemDialog::ResultCode(), DialogResultCode::Escape);
}

TEST_F(SystemDialogTest, SecondCreateDropsTheFirstCallersClosedOnce) {
  int first = 0, second = 0;
  SystemDialog::Create("One", {});
  SystemDialog::SetOnClosedOnce([&](DialogResultCode) { ++first; });
  // Clears the first caller's callback, so the close below raises only the second counter.
  SystemDialog::Create("OneClose", {});
  SystemDialog::SetOnClosedOnce([&](DialogResultCode) { ++second; });
  SystemDialog::Open();
  Frames(3);
  SystemDialog::Close();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(SystemDialogTest, IrregularErrorDialogShowsTheFixedTextsWithSlotZero) {
  SystemDialog::Create_IrregularErrorDialog();
  // Checked without opening: the fixed texts and the slot are in place after the create call.
  EXPECT_EQ(dialog->TitleText(), "エラー");
  EXPECT_EQ(dialog->MessageText(), "エラーが発生しました");
  EXPECT_TRUE(dialog->IsSlotShown(0));
  EXPECT_FALSE(dialog->IsSlotShown(1));
}

// The transport opens the dialog while it holds the global input lock: the dialog's canvas
// rises above the lock layer and its back action ignores the lock.
TEST_F(SystemDialogTest, TransportPortOpensAndAnswersWhileInputIsLocked) {
  auto* systemCanvas = MakeCanvas("SystemCanvas", 10);
  systemCanvas->sceneObject()->setLayer(0);
  // The dialog finds its canvas by searching its parents, so it must be attached before the lift
  // is requested.
  dialog->transform()->SetParent(systemCanvas->transform(), false);
  SystemDialog::InstallTransportPort();
  auto lock = shell->CreateLock();
  lock->Lock();
  // No slot has this index, so a callback that never ran cannot pass for an answer.
  int answer = -1;
  Network::SystemDialog::Create("Three");
  Network::SystemDialog::SetTakesInputUnderLock(true);
  Network::SystemDialog::OnClosedOnce([&](int code) { answer = code; });
  Network::SystemDialog::Open();
  Frames(3);
  EXPECT_EQ(systemCanvas->sortingOrder(), SystemDialogObject::kSortingOrderAboveLock);
  ASSERT_TRUE(dialog->IsOpened());
  dialog->AppendButton(0)->SimulateClick();
  // No action is set for slot 1, so the press closes the dialog and reports the slot index.
  EXPECT_EQ(answer, 1);
  Network::SystemDialog::SetTakesInputUnderLock(false);
  EXPECT_EQ(systemCanvas->sortingOrder(), 10);
}

}  // namespace
