/*
 * Drives the title menu dialog through its buttons and checks what reaches the ports, the save
 * data and the dialogs. The fixture installs a fresh recorder in place of the real menu services
 * before each test, then loads the menu from its template and runs frames between steps so that
 * dialogs can open and close. Answers go through the text dialog the menu shares. A picture test
 * at the end compares the menu drawn over the whole title scene, once for each screen parameter.
 */
#include "lumeva/title/TitleMenuDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "lumeva/title/TitleScene.h"
#include "lumeva/title/testing/TitleTesting.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/OptionSaveData.h"
#include "tarsk/data/save/UserSaveData.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Lumeva;
using Tarsk::Data::SaveData::OptionSaveData;
using Tarsk::Data::SaveData::UserSaveData;

// Sign-in and deletion answer inside the call, so their counters and effects are settled when the
// call returns. The take-over and the help only keep their callback, which lets a test decide when
// that screen ends.
class RecordedMenuPorts final : public ITitleMenuPorts {
 public:
  void OpenDataTakeOver(Next onClosed) override { takeOver = onClosed; }
  void OpenHelp(Next onClosed) override { help = onClosed; }
  bool IsSocialLogined() override { return logined; }
  void SocialSignIn(System::Action<bool> onComplete) override {
    ++signIns;
    onComplete.Call(signInSucceeds);
  }
  void DeleteUserData(System::Action<bool> onComplete) override {
    ++deletes;
    onComplete.Call(true);
  }
  void ResetLocalState() override { ++resets; }
  Next takeOver, help;
  bool logined = false, signInSucceeds = true;
  int signIns = 0, deletes = 0, resets = 0;
};

// Loads the whole user save, changes the one flag and writes it back, so the other fields keep
// their values.
void SetTutorialEnd(bool ended) {
  UserSaveData user = UserSaveData::Load();
  user.IsTutorialEnd(ended);
  ASSERT_TRUE(user.Save());
}

class TitleMenuTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(Testing::LoadShippedDialogs());
    Testing::UseTitleContent();
    system = MakeDialog<Tarsk::SystemDialogObject>("SystemDialog");
    system->InitializeSystemDialog();
    ports = std::make_shared<RecordedMenuPorts>();
    // The fixture keeps its own share of the recorder to read the counters after the menu has used
    // it.
    TitleMenuPorts::Set(ports);
  }
  TitleMenuDialog* Load() {
    menu = Engine::SceneTemplate::Load("UI/Title/TitleMenuDialog")->Instantiate(canvas->transform())->GetComponent<TitleMenuDialog>();
    menu->Open();
    Frames(4);
    return menu;
  }
  // The deletion asks through the shared text dialog the menu made; the system dialog stays shut.
  void Answer(int slot) {
    // In these tests slot 1 accepts a question, while slot 0 declines it or closes a notice. The
    // frames before let the question appear; those after let the next one replace it.
    Frames(3);
    Tarsk::TextDialogObject* texts = Tarsk::TextDialog::Object();
    ASSERT_NE(texts, nullptr);
    ASSERT_EQ(texts, menu->TextDialogObject());
    ASSERT_TRUE(texts->IsOpened());
    EXPECT_FALSE(system->IsOpened());
    texts->CallAction(slot);
    Frames(3);
  }
  // Gives an empty id when there is no dialog or no row, so a failed comparison is reported
  // instead of a null pointer being followed.
  static std::string AskedId() {
    auto* texts = Tarsk::TextDialog::Object();
    return texts && texts->Row() ? std::string(texts->Row()->Id()) : std::string();
  }
  Tarsk::SystemDialogObject* system = nullptr;
  std::shared_ptr<RecordedMenuPorts> ports;
  TitleMenuDialog* menu = nullptr;
};

TEST_F(TitleMenuTest, TheDeletionIsOfferedOnlyAfterTheFirstRunTutorial) {
  SetTutorialEnd(false);
  Load();
  EXPECT_FALSE(menu->DeleteGameDataButton()->sceneObject()->activeSelf());
  SetTutorialEnd(true);
  // A second menu is made because the first one was opened while the flag was still false.
  auto* second = Engine::SceneTemplate::Load("UI/Title/TitleMenuDialog")->Instantiate(canvas->transform())->GetComponent<TitleMenuDialog>();
  second->Open();
  Frames(4);
  EXPECT_TRUE(second->DeleteGameDataButton()->sceneObject()->activeSelf());
}

TEST_F(TitleMenuTest, DecliningTheSecondQuestionDeletesNothingAndBringsTheMenuBack) {
  SetTutorialEnd(true);
  Load();
  menu->DeleteGameDataButton()->SimulateClick();
  Answer(1);
  EXPECT_EQ(AskedId(), "Tutorial_DeleteGameDataReconfirm");
  Answer(0);
  Frames(4);
  EXPECT_EQ(ports->deletes, 0);
  EXPECT_TRUE(menu->IsOpened());
  EXPECT_TRUE(UserSaveData::Load().IsTutorialEnd());
}

TEST_F(TitleMenuTest, AcceptingBothQuestionsDeletesTheSaveDataAndResets) {
  SetTutorialEnd(true);
  int resets = 0;
  // Counts the application reset in place of running it. The count is checked after the completion
  // notice has been answered.
  Tarsk::TarskUtils::SetResetApplicationRoutine([&] { ++resets; });
  Load();
  menu->DeleteGameDataButton()->SimulateClick();
  Answer(1);
  Answer(1);
  EXPECT_EQ(ports->deletes, 1);
  EXPECT_EQ(ports->resets, 1);
  EXPECT_FALSE(UserSaveData::Load().IsTutorialEnd());
  EXPECT_EQ(AskedId(), "Tutorial_DeleteGameDataComplete");
  Answer(0);
  EXPECT_EQ(resets, 1);
}

TEST_F(TitleMenuTest, SignInWhileSignedInShowsTheNoticeAndTurnsTheOptionOn) {
  ports->logined = true;
  Load();
  menu->GooglePlayLogin();
  Frames(3);
  EXPECT_EQ(ports->signIns, 0);
  // The registry's option section holds the flag: its next save keeps it.
  EXPECT_TRUE(Tarsk::MngSaveData::OptionSaveData().IsSocialLogiEnable());
  // Saving the loaded section and reading the file again proves that both hold the same flag.
  ASSERT_TRUE(Tarsk::MngSaveData::OptionSaveData().Save());
  EXPECT_TRUE(OptionSaveData::Load().IsSocialLogiEnable());
  EXPECT_EQ(system->Row()->Id(), "GooglePlayLogined");
  // The second half takes the other road: not signed in, and the sign-in fails, so the flag goes
  // from true back to false.
  ports->logined = false;
  ports->signInSucceeds = false;
  menu->GooglePlayLogin();
  EXPECT_EQ(ports->signIns, 1);
  ASSERT_TRUE(Tarsk::MngSaveData::OptionSaveData().Save());
  EXPECT_FALSE(OptionSaveData::Load().IsSocialLogiEnable());
}

TEST_F(TitleMenuTest, TheTakeOverClosesTheMenuAndItsEndReopensIt) {
  Load();
  menu->DataTakeOverOpen();
  Frames(4);
  EXPECT_TRUE(menu->IsClosed());
  // Stands for the player closing the take-over screen.
  ports->takeOver.Invoke();
  Frames(4);
  EXPECT_TRUE(menu->IsOpened());
}

class TitleMenuPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    ASSERT_TRUE(Testing::LoadShippedDialogs());
    Testing::UseTitleContent();
    Engine::SceneTemplate::SetSource([scenes = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT "/scenes"),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      return path == "TitleScene" ? scenes(path) : built(path);
    });
    screen->sceneObject()->SetActive(false);
    SetTutorialEnd(true);
  }
};

TEST_P(TitleMenuPictureTest, MenuOverTheTitle) {
  auto* scene = Engine::SceneTemplate::Load("TitleScene")->Instantiate()->GetComponent<TitleScene>();
  // The title arms its tap handler at the end of its sequence, after the menu button was enabled.
  // The limit of 300 frames ends the wait if that point is not reached.
  for (int i = 0; i < 300 && !scene->HasTapHandler(); ++i) Frames();
  scene->MenuButton()->SimulateClick();
  Frames(6);
  EXPECT_TRUE(Matches(Name("title_menu"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, TitleMenuPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
