// lumeva: compile alone (a heavy file: it gains little from a batch; cmake/Modules.cmake)
#include "lumeva/transfer/QXAlignmentDialog.h"

#include <gtest/gtest.h>

#include "fenlow/time/GameTime.h"
#include "lumeva/transfer/testing/TransferTesting.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/text/LumevaTimeUtil.h"

namespace {

using namespace Lumeva;
constexpr std::int64_t kNow = 1767225600;

class QXAlignmentTest : public Testing::PeerTransferTest {
 protected:
  void SetUp() override {
    PeerTransferTest::SetUp();
    Fenlow::GameTime::SetBaseTime(kNow);
    ::Testing::ApiAnswer held;
    held.serverTime = kNow;
    peer->SetDefault(held);
    Tarsk::UIController::Initialize();
    Tarsk::UIDB::Parse(Testing::ReadFile(std::filesystem::path(LUMEVA_UI_BUILT) / Tarsk::UIDB::kPath), "UIDB");
  }
  QXAlignmentDialog* OpenAlignment(System::Action<> update = nullptr) {
    QXAlignmentDialog* dialog = QXAlignmentDialog::OpenDialog(std::move(update), [this] { ++closed; });
    if (dialog == nullptr) return nullptr;
    RunUntil([&] { return dialog->IsOpened(); });
    Settle();
    return dialog;
  }
  void Answer(int status, std::int64_t lockEnd = 0) {
    ::Testing::ApiAnswer answer;
    answer.serverTime = kNow;
    answer.dataJson = nlohmann::json{{"qx_migrate_status", status}, {"lock_remain_time", lockEnd},
                                     {"user", {{"id", 42}, {"name", "Aligned"}}}, {"gift_list", nlohmann::json::array()}}
                          .dump();
    peer->Script("qx_migrate", answer);
  }
  // Both fields filled, then the apply button.
  static void Apply(QXAlignmentDialog* dialog) {
    Type(dialog->UserIdInput(), "qx-7");
    Type(dialog->PasswordInput(), "secret");
    dialog->ApplyButton()->SimulateClick();
  }
  std::string Message(QXAlignmentDialog* dialog) { return dialog->MessageDialog() ? dialog->MessageDialog()->Text() : ""; }
  int closed = 0;
};

TEST_F(QXAlignmentTest, OnlyAnEmptyFieldIsRefusedLocally) {
  QXAlignmentDialog* dialog = OpenAlignment();
  ASSERT_NE(dialog, nullptr);
  Type(dialog->PasswordInput(), "secret");
  dialog->ApplyButton()->SimulateClick();
  Settle();
  EXPECT_EQ(Message(dialog), Tarsk::TextMstTable::GetText("QXAlignment_ErrorMessageInput"));
  EXPECT_TRUE(peer->Attempts().empty());

  // Blanks are sent as typed.
  Answer(1);
  Type(dialog->UserIdInput(), "   ");
  dialog->ApplyButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return systemDialog->IsOpened(); }));
  ASSERT_EQ(Routes(), std::vector<std::string>{"qx_migrate"});
  const auto body = nlohmann::json::parse(peer->Attempts().at(0).json);
  EXPECT_EQ(body["qx_user_id"], "   ");
  EXPECT_EQ(body["password"], "secret");
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(Idle());
}

struct StatusCase {
  const char* name;
  int status;
  const char* dialogId;  // the system dialog shown, or none
};

class QXStatusTest : public QXAlignmentTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(QXStatusTest, EveryRefusalKeepsTheDialogOpenForAnotherAttempt) {
  QXAlignmentDialog* dialog = OpenAlignment();
  ASSERT_NE(dialog, nullptr);
  Answer(GetParam().status, kNow + 3600);
  Apply(dialog);
  ASSERT_TRUE(RunUntil([&] { return peer->AttemptCount() == 1 && Idle(); }));
  Settle();
  if (GetParam().dialogId != nullptr) {
    ASSERT_TRUE(systemDialog->IsOpened());
    EXPECT_EQ(systemDialog->Row()->Id(), GetParam().dialogId);
  } else {
    EXPECT_FALSE(systemDialog->IsOpened());
  }
  if (GetParam().status == 2) {
    const std::string remain = LumevaTimeUtil::RemainTimeText(Fenlow::GameTime::CreateLocal(kNow + 3600));
    EXPECT_EQ(Message(dialog), Tarsk::TextMstTable::GetText("SerialCode_ErrorMessageNotEnter", remain));
    EXPECT_NE(remain.find("1"), std::string::npos);
  }
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_EQ(closed, 0);
  EXPECT_NE(Tarsk::MngUserData::UserName(), "Aligned");
}

INSTANTIATE_TEST_SUITE_P(Statuses, QXStatusTest,
                         ::testing::Values(StatusCase{"Failed", 1, "QX_AlignmentError_WrongParam"},
                                           StatusCase{"Lock", 2, nullptr},
                                           StatusCase{"AlreadyCompleted", 3, "QX_AlignmentError_AlreadyCompleted"},
                                           StatusCase{"UsedCode", 4, "QX_AlignmentError_UsedCode"},
                                           StatusCase{"Expired", 5, "QX_AlignmentError_Expired"},
                                           StatusCase{"Unknown", 6, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QXAlignmentTest, SuccessUpdatesTheUserRefreshesTheHomeDataThenClosesOnce) {
  int updated = 0;
  QXAlignmentDialog* dialog = OpenAlignment([&updated] { ++updated; });
  ASSERT_NE(dialog, nullptr);
  Answer(0);
  Apply(dialog);
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  EXPECT_EQ(updated, 1);
  EXPECT_EQ(Routes(), (std::vector<std::string>{"qx_migrate", "home"}));
  EXPECT_EQ(Tarsk::MngUserData::UserName(), "Aligned");
  Settle(10);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Idle());
}

TEST_F(QXAlignmentTest, SuccessWithoutTheBadgeCallbackClosesWithoutAHomeRequest) {
  QXAlignmentDialog* dialog = OpenAlignment();
  ASSERT_NE(dialog, nullptr);
  Answer(0);
  Apply(dialog);
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  EXPECT_EQ(Routes(), std::vector<std::string>{"qx_migrate"});
  EXPECT_TRUE(Idle());
}

}  // namespace
