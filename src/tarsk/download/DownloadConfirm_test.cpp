/*
 * Drives the confirmation through a real system dialog object, with table rows and free space
 * supplied by the fixture. Each dialog test starts Play, presses button slots through Press and
 * then looks at the collected results. Together they cover the padding arithmetic, accepting, the
 * retry after too little storage, and a content without categories. The measurement counter and
 * the input lock count show that the size is taken once and the lock is given back.
 */
#include "tarsk/download/DownloadConfirm.h"

#include <gtest/gtest.h>

#include <memory>

#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using namespace Tarsk;

// A confirmation of a fixed size that counts its measurements.
class FixedConfirm final : public DownloadConfirm {
 public:
  explicit FixedConfirm(std::int64_t size) : size(size) {}
  std::string Id() const override { return "Confirm"; }
  // Public and mutable so that a test can change it after the first measurement and show that the
  // old size stays in use.
  std::int64_t size;
  int measured = 0;

 protected:
  std::int64_t GetDLSize() override {
    ++measured;
    return size;
  }
  Result GetResult(bool isAccept) override { return {isAccept, {"Core"}}; }
};

// The second case fails if the result is truncated, the first if the product is taken in double
// precision.
TEST(DownloadPadding, SingleFloatProductUpToTheNextByte) {
  EXPECT_EQ(DownloadConfirm::PaddedSize(1'000'000), 1'200'000);
  EXPECT_EQ(DownloadConfirm::PaddedSize(1'048'576), 1'258'292);
  EXPECT_EQ(DownloadConfirm::PaddedSize(0), 0);
}

// Loads just the two dialog rows the flow can open and sets one megabyte to 1,000,000 bytes, so a
// padded 1,200,000 reads as 1.2MB.
class DownloadConfirmTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    InputManager::Construct();
    ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value,master_release_label_id\nONE_MEGA_BYTE_TO_BYTE,1000000,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<DialogMstTable>(
        "id,title,message,button_id,master_release_label_id\n"
        "Confirm,確認,{0}MBをダウンロードします。{1},[CancelButton/OkButton],1\n"
        "DownloadNotEnoughFreeSpace,容量不足,空き容量が足りません。,[OkButton],1\n"));
    dialog = MakeDialog<SystemDialogObject>("SystemDialog");
    dialog->InitializeSystemDialog();
    // Reads the member through this at each check, so a test may change freeSpace after SetUp.
    DownloadConfirm::SetFreeSpaceSource([this] { return freeSpace; });
  }
  // Frames run before the press so the dialog can open, and after it so the handler and any
  // following dialog can proceed. On Confirm, slot 0 declines and slot 1 accepts; the storage
  // notice has only slot 0.
  void Press(int slot) {
    Frames(3);
    ASSERT_TRUE(dialog->IsOpened());
    dialog->CallAction(slot);
    Frames(3);
  }
  SystemDialogObject* dialog = nullptr;
  std::int64_t freeSpace = 10'000'000;
};

TEST_F(DownloadConfirmTest, AcceptWithRoomReportsTheCategoriesOnceAndReleasesTheLock) {
  auto confirm = std::make_shared<FixedConfirm>(1'000'000);
  // This already measures, so the count of 1 checked at the end also proves that Play reuses the
  // value.
  EXPECT_TRUE(confirm->IsNeed());
  std::vector<DownloadConfirm::Result> results;
  confirm->Play(nullptr, {"第1話"}, [&](DownloadConfirm::Result r) { results.push_back(r); });
  Frames(3);
  EXPECT_EQ(dialog->MessageText(), "1.2MBをダウンロードします。第1話");
  EXPECT_GT(InputManager::LockCount(), 0);
  Press(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].isAccept);
  EXPECT_EQ(results[0].Categories, std::vector<std::string>{"Core"});
  EXPECT_EQ(confirm->measured, 1);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(DownloadConfirmTest, TooLittleRoomAsksAgainWithTheSameSizeUntilDeclined) {
  auto confirm = std::make_shared<FixedConfirm>(1'000'000);
  freeSpace = 1'200'000;  // exactly the padded size: too little
  std::vector<bool> accepted;
  confirm->Play(nullptr, {"!"}, [&](DownloadConfirm::Result r) { accepted.push_back(r.isAccept); });
  Press(1);
  EXPECT_EQ(dialog->Row()->Id(), "DownloadNotEnoughFreeSpace");
  // A new measurement would pad 5 to 6 bytes and change the message, yet it must still read 1.2MB.
  confirm->size = 5;  // not measured again
  Press(0);
  EXPECT_EQ(dialog->Row()->Id(), "Confirm");
  EXPECT_EQ(dialog->MessageText(), "1.2MBをダウンロードします。!");
  // The caller has heard nothing during the retry, and input is still locked.
  EXPECT_TRUE(accepted.empty());
  EXPECT_GT(InputManager::LockCount(), 0);
  Press(0);
  EXPECT_EQ(accepted, std::vector<bool>{false});
  EXPECT_EQ(confirm->measured, 1);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

// A size of 0 makes IsNeed false, but Play does not consult it: the dialog still opens and can be
// accepted.
TEST_F(DownloadConfirmTest, ContentConfirmationAnswersItsSizeAndNoCategories) {
  auto confirm = std::make_shared<DLCConfirm>("Confirm", 0);
  EXPECT_FALSE(confirm->IsNeed());
  EXPECT_EQ(confirm->DLSize(), 0);
  std::vector<DownloadConfirm::Result> results;
  confirm->Play(nullptr, {""}, [&](DownloadConfirm::Result r) { results.push_back(r); });
  Press(1);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].isAccept);
  EXPECT_TRUE(results[0].Categories.empty());
}

}  // namespace
