// The multiplayer dialogs: the interruption, the penalty warning and the penalty time.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "lumeva/multi/core/MultiUtil.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace Lumeva {
namespace {

// Sets up what the dialogs need: the coroutine managers for the per-frame countdown, and table
// rows under the three ids that the tested methods open.
class MultiDialogsTest : public ::Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    // The {0} in the last row is where the remaining time goes. Each row has one button, which the
    // tests click as number 0.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(
        "id,title,message,button_id,master_release_label_id\n"
        "MultiLiveInterruption,通信エラー,切断されました。,[OkButton],1\n"
        "MultiPenaltyWarning,ペナルティ,無効です。,[OkButton],1\n"
        "MultiPenalty,ペナルティ中,残り {0},[OkButton],1\n"));
    dialog = MakeDialog<Tarsk::TextDialogObject>("TextDialog");
    dialog->Initialize();
  }
  Tarsk::TextDialogObject* dialog = nullptr;
};

TEST_F(MultiDialogsTest, InterruptionIsInstalledAtBootAndLetsTheLoaderRunAgain) {
  // Needs the opener to be unset at the start, so an earlier InstallPorts must not still be in
  // effect.
  EXPECT_FALSE(MultiPlayManager::IsDisconnectDialogInstalled());
  MultiPlayManager::InstallPorts();
  EXPECT_TRUE(MultiPlayManager::IsDisconnectDialogInstalled());
  // Stopped beforehand, so that the check below shows that opening the dialog let the loader run
  // again.
  Tarsk::Loader::SetIsStopUpdate(true);
  MultiPlayManager::OpenDisconnectDialog();
  Frames(3);
  EXPECT_FALSE(Tarsk::Loader::IsStopUpdate());
  EXPECT_EQ(dialog->TitleText(), "通信エラー");
}

TEST_F(MultiDialogsTest, WarningCallsItsFollowUpOnceClosed) {
  int followed = 0;
  MultiUtil::OpenMultiWarningDialog([&] { ++followed; });
  Frames(3);
  // Opening alone must not run the follow-up; it waits for the click.
  EXPECT_EQ(followed, 0);
  dialog->AppendButton(0)->SimulateClick();
  // After the close the follow-up is handed to a fade to black, so it gets 60 frames rather than
  // 3.
  Frames(60);
  EXPECT_EQ(followed, 1);
}

TEST_F(MultiDialogsTest, PenaltyTimeCountsDownAndClosingStopsIt) {
  Fenlow::GameTime::SetBaseTime(1'800'000'000);
  std::ifstream in(std::string(LUMEVA_CONTENT_DIR) + "/mst/event.csv", std::ios::binary);
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(std::string{std::istreambuf_iterator<char>(in), {}}));
  ASSERT_FALSE(Tarsk::EventMstTable::Items().empty());
  Tarsk::EventData event(Tarsk::EventMstTable::Items()[0]);
  // 93784 seconds = 86400 + 7200 + 180 + 4, that is 1 day 02:03:04, the text expected below.
  event.MultiPenaltyTime = Fenlow::GameTime::CreateLocal(Fenlow::GameTime::NowUnixTime() + 93784);
  const auto timer = MultiUtil::OpenPenaltyDialog(event);
  Frames(3);
  EXPECT_NE(dialog->MessageText().find("1.02:03:04"), std::string::npos) << dialog->MessageText();
  // Closing runs the dialog's closed callback, which cancels the timer; the handle kept here lets
  // the test see that.
  dialog->AppendButton(0)->SimulateClick();
  Frames(3);
  EXPECT_TRUE(timer->IsCancelled());
}

}  // namespace
}  // namespace Lumeva
