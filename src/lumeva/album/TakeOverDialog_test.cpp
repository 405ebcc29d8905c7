// The album take-over dialog: its picture at the three screen shapes, the messages of empty
// entries, and the take-over sent to the game of the API test peer (done once, refused after).
#include "lumeva/album/TakeOverDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/mission/testing/MissionTesting.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::Scripts::Album::TakeOverDialog;

// Sets the text between activating and deactivating, so the field goes through a whole edit and is
// not left active for the next one.
void TakeOverType(Engine::InputField* field, const std::string& text) {
  field->ActivateInputField();
  field->setText(text);
  field->DeactivateInputField();
}

class TakeOverPictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    // The expected messages come from the same text table the dialog reads, so it must load before
    // a test can compare them.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(Tarsk::SampleTesting::ReadSource("Mst/text")));
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Album", "UI/Album", ".png");
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
    // The shipped dialog list, for the short messages.
    std::ifstream uidb(fs::path(LUMEVA_UI_CONTENT) / "templates" / "UIDB.asset", std::ios::binary);
    Tarsk::UIDB::Parse(std::string((std::istreambuf_iterator<char>(uidb)), {}), "UIDB");
    Tarsk::UIController::Initialize();
  }
  // Opens a dialog without a refresh callback and gives it up to 60 frames to open, then four more
  // before a picture is taken. Null when it was not built or did not open in time, which the tests
  // assert on.
  TakeOverDialog* Opened() {
    closed = 0;
    auto* dialog = TakeOverDialog::Open(nullptr, [this] { ++closed; });
    if (dialog == nullptr) return nullptr;
    for (int i = 0; i < 60 && !dialog->IsOpened(); ++i) Frames(1);
    Frames(4);
    return dialog->IsOpened() ? dialog : nullptr;
  }
  int closed = 0;
};

TEST_P(TakeOverPictureTest, EmptyAndFilled) {
  auto* dialog = Opened();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Matches(Name("album_takeover_empty"), Drawn()));
  TakeOverType(dialog->UserIdInput(), "482913375");
  TakeOverType(dialog->PasswordInput(), "starlight");
  Frames(2);
  EXPECT_TRUE(Matches(Name("album_takeover_filled"), Drawn()));
}

TEST_P(TakeOverPictureTest, EmptyEntriesAreToldAndNothingIsSent) {
  auto* dialog = Opened();
  ASSERT_NE(dialog, nullptr);
  // Both entries are empty, and OnApply checks the user id first, so its message is the one told.
  dialog->ApplyButton()->SimulateClick();
  Frames(2);
  ASSERT_NE(dialog->MessageDialog(), nullptr);
  EXPECT_EQ(dialog->MessageDialog()->Text(), Tarsk::TextMstTable::GetText("TakeOver_DialogUserError"));
  EXPECT_FALSE(dialog->IsSending());
  // Spaces are not empty: the entry is sent as it stands (no server here: it fails, and the
  // dialog stays open for another try).
  TakeOverType(dialog->UserIdInput(), "  ");
  // Two spaces pass the user id check, which only looks for empty text; the password is still
  // empty, so its message follows.
  dialog->ApplyButton()->SimulateClick();
  Frames(2);
  EXPECT_EQ(dialog->MessageDialog()->Text(), Tarsk::TextMstTable::GetText("TakeOver_DialogPasswaordError"));
  dialog->CancelButton()->SimulateClick();
  // Closing may take some frames; the count then shows that onClosed ran once, not merely that the
  // dialog went away.
  for (int i = 0; i < 60 && closed == 0; ++i) Frames(1);
  EXPECT_EQ(closed, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, TakeOverPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

class TakeOverPeerTest : public ::Testing::Mission::GamePeerTest {
 protected:
  void SetUp() override {
    GamePeerTest::SetUp();
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Album", "UI/Album", ".png");
    ::Testing::CopyArt(LUMEVA_UI_ART, "UI/Art");
    ::Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
    Tarsk::UIController::Initialize();
    // OnMigrated shows refusals through the static SystemDialog calls, so its object has to stand
    // on the main canvas, inactive and initialized, before a test provokes one.
    auto* system = Engine::SceneTemplate::Load("UI/Dialogs/SystemDialog")->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
    system->SetActive(false);
    system->GetComponent<Tarsk::SystemDialogObject>()->InitializeSystemDialog();
  }
};

// A refusal of the take-over comes as its status: each opens its own system dialog and the
// entry stays open for another try.
TEST_F(TakeOverPeerTest, EachRefusalStatusOpensItsOwnDialog) {
  int closed = 0;
  auto* dialog = TakeOverDialog::Open(nullptr, [&] { ++closed; });
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  TakeOverType(dialog->UserIdInput(), "482913375");
  TakeOverType(dialog->PasswordInput(), "starlight");
  // Both rounds use the one dialog: the second can only pass if the first refusal left Apply
  // usable and the entries in place.
  for (const auto& [status, dialogId] : {std::pair<int, std::string>{38, "MigrateError_WrongParam"}, {39, "MigrateError_AlreadyCompleted"}}) {
    Answer("migrate", "{\"zol_migrate_status\":" + std::to_string(status) + "}");
    dialog->ApplyButton()->SimulateClick();
    // m_Sending is cleared just before OnMigrated opens the system dialog, so the wait asks for
    // both.
    ASSERT_TRUE(RunUntil([&] { return !dialog->IsSending() && Tarsk::SystemDialog::Object()->IsOpened(); })) << status;
    ASSERT_NE(Tarsk::SystemDialog::Object()->Row(), nullptr) << status;
    EXPECT_EQ(Tarsk::SystemDialog::Object()->Row()->Id(), dialogId) << status;
    EXPECT_TRUE(dialog->IsOpened()) << status;
    Tarsk::SystemDialog::Close();
    // Without this wait the second round could find the first system dialog still open and look at
    // the old row.
    ASSERT_TRUE(RunUntil([] { return !Tarsk::SystemDialog::Object()->IsOpened(); })) << status;
  }
  EXPECT_EQ(closed, 0);
  EXPECT_FALSE(Tarsk::MngUserData::IsZOL1Migrate()) << "a refusal applies no user record";
}

TEST_F(TakeOverPeerTest, TakesOverOnceAndStaysOpenWhenRefused) {
  int closed = 0, refreshed = 0;
  // The first callback sends the answer down OnMigrated's home data branch.
  auto* dialog = TakeOverDialog::Open([&] { ++refreshed; }, [&] { ++closed; });
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  TakeOverType(dialog->UserIdInput(), "482913375");
  TakeOverType(dialog->PasswordInput(), "starlight");
  dialog->ApplyButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  // A failed refresh closes the dialog too, but without the callback; the count of 1 tells the two
  // apart.
  EXPECT_EQ(refreshed, 1) << "the home data are refreshed first";
  const auto routes = Routes();
  EXPECT_NE(std::find(routes.begin(), routes.end(), "migrate"), routes.end());
  // The second take-over is refused by the server; the dialog stays open and usable.
  auto* again = TakeOverDialog::Open(nullptr, [&] { ++closed; });
  ASSERT_TRUE(RunUntil([&] { return again->IsOpened(); }));
  TakeOverType(again->UserIdInput(), "482913375");
  TakeOverType(again->PasswordInput(), "starlight");
  again->ApplyButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return !again->IsSending(); }));
  // A wrong close might reach onClosed only some frames later, so the game settles before the
  // count is checked.
  Settle();
  // Both dialogs raise the same counter: 1 is the first one's close, and 2 would mean the refused
  // one closed as well.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(again->IsOpened());
}

}  // namespace
