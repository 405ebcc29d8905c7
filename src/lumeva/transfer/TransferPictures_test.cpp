// The transfer overlays as a player sees them, at the three screen shapes.
#include <gtest/gtest.h>

#include "lumeva/transfer/DataTakeOverIssueScene.h"
#include "lumeva/transfer/DataTakeOverScene.h"
#include "lumeva/transfer/QXAlignmentDialog.h"
#include "lumeva/transfer/testing/TransferTesting.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Lumeva;

// Each test brings one overlay to the page it wants, lets it come to rest and compares the drawn
// frame with a named picture. The suite is instantiated at the end with the screen shapes as its
// parameter.
class TransferPictureTest : public Testing::UiPictureTest {
 protected:
  // A failed ASSERT in SetUp keeps the test body from running, so no picture is compared without
  // the shipped dialogs and addresses.
  void SetUp() override {
    UiPictureTest::SetUp();
    ASSERT_TRUE(Testing::LoadShippedDialogs());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UrlMstTable>(Testing::ReadShipped("url.csv")));
    Testing::UseTransferContent();
    // The pictures show the overlays without the platform library: its answers come at once.
    Tarsk::MngMGLData::IsEnablePayment(false);
    Tarsk::MngMGLData::IsEnableKeyWord(false);
    Tarsk::MngMGLData::IsEnableSocialKit(false);
  }
  template <class F>
  void RunUntil(F done) {
    // The loop gives up after 200 rounds without failing the test; the checks that follow must
    // notice a page that never opened. The 30 frames after it run in either case and let movement
    // end before the picture.
    for (int i = 0; i < 200 && !done(); ++i) Frames();
    Frames(30);
  }
};

TEST_P(TransferPictureTest, IssueStartPage) {
  DataTakeOverIssueScene::Open(nullptr);
  // Instance() is tested first because the condition is already polled while the overlay's scene
  // may still be loading.
  RunUntil([] { return DataTakeOverIssueScene::Instance() && DataTakeOverIssueScene::Instance()->InfoDialog()->IsOpened(); });
  ASSERT_NE(DataTakeOverIssueScene::Instance(), nullptr);
  EXPECT_TRUE(Matches(Name("transfer_issue_info"), Drawn()));
}

TEST_P(TransferPictureTest, IssuedId) {
  DataTakeOverIssueScene::Open(nullptr);
  RunUntil([] { return DataTakeOverIssueScene::Instance() && DataTakeOverIssueScene::Instance()->InfoDialog()->IsOpened(); });
  DataTakeOverIssueScene* scene = DataTakeOverIssueScene::Instance();
  ASSERT_NE(scene, nullptr);
  // The page is reached through the dialogs' own buttons, and each wait makes sure the next dialog
  // is open before it is used.
  scene->InfoDialog()->TakeOverButton()->SimulateClick();
  RunUntil([scene] { return scene->IssueDialog()->IsOpened(); });
  scene->IssueDialog()->PasswordInput()->SetValue("abcdefgh");
  scene->IssueDialog()->OkButton()->SimulateClick();
  RunUntil([scene] { return scene->CompleteDialog()->IsOpened(); });
  EXPECT_TRUE(Matches(Name("transfer_issue_complete"), Drawn()));
}

TEST_P(TransferPictureTest, TakeOverConfirmation) {
  DataTakeOverScene::Open(nullptr);
  RunUntil([] { return DataTakeOverScene::Instance() && DataTakeOverScene::Instance()->InfoDialog()->IsOpened(); });
  DataTakeOverScene* scene = DataTakeOverScene::Instance();
  ASSERT_NE(scene, nullptr);
  // The confirmation is filled by hand with a source and a device account, so no transfer id has
  // to be entered first.
  scene->InfoDialog()->Close();
  const DataTakeOverData::MigrationData source{"582013947", "ほしのりん", "128", "1200", "34500"};
  const DataTakeOverData::MigrationData device{"1001", "Guest", "3", "0", "150"};
  scene->ConfirmDialog()->Setup(source, &device);
  scene->ConfirmDialog()->Open();
  RunUntil([scene] { return scene->ConfirmDialog()->IsOpened(); });
  EXPECT_TRUE(Matches(Name("transfer_takeover_confirm"), Drawn()));
}

TEST_P(TransferPictureTest, PredecessorAlignment) {
  QXAlignmentDialog* dialog = QXAlignmentDialog::OpenDialog(nullptr, nullptr);
  ASSERT_NE(dialog, nullptr);
  RunUntil([dialog] { return dialog->IsOpened(); });
  // The text is set on the field directly; the five frames let it reach the drawn picture.
  dialog->UserIdInput()->setText("QX-2048-77");
  Frames(5);
  EXPECT_TRUE(Matches(Name("qx_alignment"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, TransferPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
