/*
 * Runs the title scene from loading to login hand-over, with the boot, login and download steps
 * replaced by a recording fake. A scene test puts the fake, the master tables and the game time in
 * place first, loads the scene, runs frames until a condition holds, then clicks buttons and
 * compares the fake's counts with what the scene shows. The fake holds the online boot's callbacks
 * until the test fires them, so a login can be stopped half way and either finished or cancelled.
 * The fake is installed globally, so the fixtures take it out again at the end. The last part
 * compares drawn pictures of the offline title, and one plain test checks the choice among title
 * screens.
 */
#include "lumeva/title/TitleScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "GlParity.h"
#include "engine/platform/ExternalBrowser.h"
#include "engine/ui/UIFrame.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "lumeva/help/ExternalBrowserSupport.h"
#include "lumeva/help/testing/BrowserTesting.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/title/testing/TitleTesting.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/UserSaveData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/testing/WipeTesting.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "tarsk/ui/webview/ClientIdentity.h"

namespace {

using namespace Lumeva;
using Tarsk::Data::SaveData::TitleScreenSaveData;

// The boot's flows as the title sees them: each call is counted and its callbacks kept.
class RecordedFlows final : public ITitleFlows {
 public:
  // Calls back before returning, so the retry test can read the new count straight after a click,
  // with no frame in between.
  void SetupSystemCore(Next next) override { ++core, next.Call(); }
  // Exactly one of the two callbacks runs per call. The count goes up before the branch, so
  // cancelled runs count as well: two cancelled runs and one that goes through leave init at 3.
  void TitleInit(Next onDone, Next onCancel) override {
    ++init;
    if (cancelInit) return onCancel.Call();
    onDone.Call();
  }
  void TitleBoot(Next onDone, Next onCancel) override {
    // Neither callback runs here: the scene stays in its login state until a test invokes bootDone
    // or bootCancel. A second boot overwrites the pair kept from the first.
    ++boots;
    bootDone = onDone;
    bootCancel = onCancel;
  }
  void OfflineTitleBoot(Next onDone, Next) override {
    ++offlineBoots;
    // Sampled before onDone, because that callback lets the scene go on and the indicator may
    // change during it.
    loadingWhileOfflineBoot = Tarsk::LoadingManager::IsLoadingOn();
    onDone.Call();
  }
  void Logout() override { ++logouts; }
  void SetupOfflineData() override { ++offlineData; }
  void CreateMainUI(Next next) override {
    ++mainUI;
    // Taken before the callback for the same reason as in the offline boot: afterwards the scene
    // has moved on and the reading would no longer describe the building step.
    loadingWhileBuilt = Tarsk::LoadingManager::IsLoadingOn();
    next.Call();
  }
  void CreateCommonBgMovieScene(Next next) override { next.Call(); }
  bool IsAcquiredPaybackCode() override { return acquired; }
  void SendPaybackCodeGet(Next next) override {
    ++paybackFetches;
    // From here on IsAcquiredPaybackCode answers true, which tells a caller that the code is
    // already held and needs no second fetch. Set before the callback so that code running inside
    // it sees the new answer too.
    acquired = true;
    next.Call();
  }
  Tarsk::PaybackCodeData PaybackCode() override { return payback; }
  bool IsUserDataError() override { return false; }
  void RestoreUnfinishedOrders(Next next) override {
    ++restores;
    next.Call();
  }
  int restores = 0;
  // By default the flag is recorded and nothing is called back, so a login ends here. With
  // nothingToDownload set, the callback takes the title on to BeginTutorial. The last callback is
  // left unnamed and is not used.
  void HandOver(bool isTutorialEnd, Next onNothingToDownload, Next) override {
    handOvers.push_back(isTutorialEnd);
    if (nothingToDownload) onNothingToDownload.Call();
  }
  // Returning false without a callback stands for a tutorial that does not start. Otherwise the
  // end of the fade is reported before the return, so a test can check the front cover without
  // running frames.
  bool BeginTutorial(Next onBeginningFadeComplete) override {
    ++tutorialBegins;
    if (!tutorialStarts) return false;
    onBeginningFadeComplete.Call();
    return true;
  }
  void StartDataLoading() override { ++dataLoadings; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  bool IsSocialLogined() override { return logined; }
  // The answer goes out before onDone, so the option that depends on it can be stored before the
  // title sequence continues.
  void SocialSignIn(System::Action<bool> onAnswer, Next onDone) override {
    ++signIns;
    onAnswer.Call(signInSucceeds);
    onDone.Call();
  }
  void RequestPermissions(Next next) override { ++permissionRuns, next.Call(); }
  // The list counts as open until the test clears titleListOpen itself; the kept callback does not
  // clear it.
  void OpenTitleList(Next onClosed) override { ++titleLists, titleListOpen = true, titleListClosed = onClosed; }
  bool IsTitleListOpen() override { return titleListOpen; }

  int core = 0, init = 0, boots = 0, offlineBoots = 0, logouts = 0, offlineData = 0, mainUI = 0, paybackFetches = 0;
  // Both start at the opposite of what the offline test expects (true while building, false during
  // the boot), so its checks can pass only if the two steps really ran and took their samples.
  bool loadingWhileBuilt = false, loadingWhileOfflineBoot = true;
  bool cancelInit = false, acquired = false;
  // The third text is the paid balance and the fourth the refund code, as the refund tests fill
  // them. The default, a zero balance with an empty code, is not repayable.
  Tarsk::PaybackCodeData payback{"0", "0", "0", ""};
  bool nothingToDownload = false, tutorialStarts = false;
  int tutorialBegins = 0, dataLoadings = 0;
  Next bootDone, bootCancel, titleListClosed;
  bool titleListOpen = false;
  int titleLists = 0;
  bool logined = false, signInSucceeds = true;
  int signIns = 0, permissionRuns = 0;
  std::vector<bool> handOvers;
  std::string clipboard;
};

// 2030-01-01, 2030-02-01 and 2030-03-01, 00:00:00 UTC.
constexpr std::int64_t kRefundStart = 1'896'134'400;

// The label table is loaded first because the constants' rows refer to its label 1, and a failure
// there skips the second load. With these dates kRefundStart + 86400 is 2 February 2030, one day
// into a refund period that runs to 1 March.
bool LoadPhaseDates() {
  return Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
             "id,description,release_status,scope,opened_at,closed_at\n1,always open,1,all,,\n") &&
         Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(
             "id,value,master_release_label_id\nLOCAL_P3_SERVICE_END,2030-01-01 00:00:00,1\n"
             "LOCAL_P4_REFUND_START,2030-02-01 00:00:00,1\nLOCAL_P5_REFUND_END,2030-03-01 00:00:00,1\n");
}

// Scene templates from the content, everything else from the built content.
void UseSceneAndBuiltTemplates() {
  // Both folder sources are moved into the returned-to closure by value, so they live on after
  // this function ends. Only the exact name TitleScene goes to the content folder; a path such as
  // UI/Dialogs/ShortMessageDialog goes to the built one.
  Engine::SceneTemplate::SetSource([scenes = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT "/scenes"),
                                    built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
    return path == "TitleScene" ? scenes(path) : built(path);
  });
}

// Fixture for the scene tests. Content and flows are ready before Load, because the scene starts
// its set-up by itself once its frames run. A test that needs a fresh recorder must assign flows
// and also call TitleFlows::Set again, or the scene would keep reporting to the old one.
class TitleSceneTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // A fatal failure here ends SetUp, and gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(Testing::LoadShippedDialogs());
    Testing::UseTitleContent();
    UseSceneAndBuiltTemplates();
    flows = std::make_shared<RecordedFlows>();
    TitleFlows::Set(flows);
  }
  void TearDown() override {
    TitleFlows::Set(nullptr);
    DialogTest::TearDown();
  }
  // Makes a new scene at each call and points `scene` at it without destroying the one before.
  // Tests that load in a loop therefore destroy the old scene object first. The pointer is not
  // owning and is valid only while that object lives.
  TitleScene* Load() {
    scene = Engine::SceneTemplate::Load("TitleScene")->Instantiate()->GetComponent<TitleScene>();
    return scene;
  }
  // Runs until `done` or five seconds of frames.
  template <class F>
  bool RunUntil(F done) {
    // The condition is checked before each frame, so one that already holds costs no frame. It is
    // checked again after the loop, so one met by the 300th frame still counts.
    for (int i = 0; i < 300 && !done(); ++i) Frames();
    return done();
  }
  // The path is relative to the scene's root and must exist, since the result is dereferenced at
  // once.
  Engine::SceneObject* Find(const char* path) { return scene->transform()->Find(path)->sceneObject(); }
  // Looks at the whole chain of parents: an active object under an inactive parent counts as not
  // shown. Where an object's own switch matters, as for MovieRoot, the tests read activeSelf
  // instead.
  bool Shown(const char* path) { return Find(path)->activeInHierarchy(); }

  std::shared_ptr<RecordedFlows> flows;
  TitleScene* scene = nullptr;
};

TEST_F(TitleSceneTest, AfterTheServiceEndTheTitleBootsOfflineAndOffersItsButtons) {
  // Set before Load, because the scene chooses between the online and the offline road while it
  // starts up.
  LumevaGameUtil::SetIsServerNotFound(true);
  Load();
  ASSERT_TRUE(RunUntil([&] { return Shown("UiParts/Offline"); }));
  EXPECT_EQ(flows->init, 1);
  EXPECT_EQ(flows->offlineBoots, 1);
  EXPECT_EQ(flows->offlineData, 1);
  EXPECT_EQ(flows->mainUI, 1);
  EXPECT_TRUE(flows->loadingWhileBuilt) << "the indicator stands while the offline screens are built";
  EXPECT_FALSE(flows->loadingWhileOfflineBoot);
  EXPECT_FALSE(Tarsk::LoadingManager::IsLoadingOn());
  EXPECT_FALSE(Shown("UiParts/TapToStart"));
  EXPECT_FALSE(Shown("MenuButton"));
  EXPECT_FALSE(scene->HasTapHandler());
  EXPECT_TRUE(Shown("MovieRoot/Default"));
  // The refund period is over: the information waits for its button.
  EXPECT_EQ(scene->ServiceEndDialogObject(), nullptr);

  // On the offline road a tap on the background must not begin an online boot. The frames
  // afterwards give a delayed handler the time to show itself.
  Find("BgButton")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  Frames(3);
  EXPECT_EQ(flows->boots, 0);

  Find("UiParts/Offline/Buttons/Information")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  Frames(4);
  ServiceEndDialog* dialog = scene->ServiceEndDialogObject();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->TitleText(), Tarsk::DialogMstTable::Get("GameClose_Announce")->Title());
  dialog->OkButton()->SimulateClick();
  Frames(4);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_TRUE(TitleScene::FirstInformationView());
  // The information button of a reused dialog opens it again.
  Find("UiParts/Offline/Buttons/Information")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  Frames(4);
  EXPECT_EQ(scene->ServiceEndDialogObject(), dialog);
  EXPECT_TRUE(dialog->IsOpened());
}

// The title list button opens the list while none is open; its closed callback unloads it
// only while it is still there.
TEST_F(TitleSceneTest, TheOfflineTitleListButtonOpensTheListOnceWhileItIsOpen) {
  LumevaGameUtil::SetIsServerNotFound(true);
  Load();
  ASSERT_TRUE(RunUntil([&] { return Shown("UiParts/Offline"); }));
  auto* button = Find("UiParts/Offline/Buttons/TitleList")->GetComponent<Tarsk::ButtonEvent>();
  button->SimulateClick();
  Frames(2);
  EXPECT_EQ(flows->titleLists, 1);
  // The fake still reports the list as open, so this click must leave the count at 1.
  button->SimulateClick();
  Frames(2);
  EXPECT_EQ(flows->titleLists, 1);
  // Cleared before the callback is invoked, which puts the callback in the case where the list is
  // already gone.
  flows->titleListOpen = false;
  flows->titleListClosed.Invoke();
  Frames(2);
  button->SimulateClick();
  Frames(2);
  EXPECT_EQ(flows->titleLists, 2);
}

// Follows the refund road from start to finish: the dialog opens by itself before the offline
// buttons appear, its copy button fills the clipboard and shows a short message, and its OK button
// lets the title continue to those buttons.
TEST_F(TitleSceneTest, InTheRefundPeriodTheOfflineStartShowsTheRefundCodeOnce) {
  ASSERT_TRUE(LoadPhaseDates());
  Fenlow::GameTime::SetBaseTime(kRefundStart + 86400);
  flows->payback = {"1200", "0", "1200", "K7Q2-M9XD-4RTZ"};
  Tarsk::Data::SaveData::UserSaveData user = Tarsk::Data::SaveData::UserSaveData::Load();
  // The ID is saved before the scene loads; the dialog and the clipboard text are both expected to
  // show this number.
  user.UserID(582013947);
  ASSERT_TRUE(user.Save());
  Load();
  ASSERT_TRUE(RunUntil([&] { return scene->ServiceEndStartDialogObject() != nullptr; }));
  Frames(4);
  ServiceEndStartDialog* dialog = scene->ServiceEndStartDialogObject();
  EXPECT_EQ(flows->paybackFetches, 1);
  EXPECT_EQ(dialog->UserIdText(), "582013947");
  EXPECT_EQ(dialog->PaybackCodeText(), "K7Q2-M9XD-4RTZ");
  EXPECT_EQ(dialog->PaidGemText(), "1200");
  // The offline buttons must wait until the start dialog has been closed.
  EXPECT_FALSE(Shown("UiParts/Offline"));

  // Registered before the click below, since that click is what opens the short message dialog.
  Tarsk::UIDB::Set({{"ShortMessageDialog", Engine::SceneTemplate::Load("UI/Dialogs/ShortMessageDialog")}});
  dialog->CopyButton()->SimulateClick();
  // Three lines of label, full-width colon and value, with no line break at the end. The values
  // are the saved user ID, the code and the paid balance.
  EXPECT_EQ(flows->clipboard, "ユーザーID：582013947\n払い戻しコード：K7Q2-M9XD-4RTZ\n有償ジュエル：1200");
  ASSERT_NE(scene->ShortMessageDialogObject(), nullptr);
  EXPECT_EQ(scene->ShortMessageDialogObject()->Text(), Tarsk::TextMstTable::GetText("GameClose_Payback_CopyMessage"));

  dialog->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Shown("UiParts/Offline"); }));
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_TRUE(TitleScene::FirstInformationView());
  // The code is fetched once: a second information opening uses it.
  scene->OpenGameClosedInformation(nullptr);
  EXPECT_EQ(flows->paybackFetches, 1);
}

// In the refund period the refund dialog opens only for repayable data: paid gems reading as a
// whole number of at least 1 and a code that is not blank; its balance is the server's text.
struct RefundCase {
  // Used as the test name's suffix, so it must be unique, not empty, and free of spaces and
  // punctuation.
  const char* what;
  const char* chargeGem;
  const char* code;
  bool refund;
};

class TitleRefundTest : public TitleSceneTest, public ::testing::WithParamInterface<RefundCase> {};

TEST_P(TitleRefundTest, TheRefundDialogOpensOnlyForRepayableData) {
  const RefundCase& c = GetParam();
  ASSERT_TRUE(LoadPhaseDates());
  Fenlow::GameTime::SetBaseTime(kRefundStart + 86400);
  // The first two amounts stay at 0, so the outcome depends on the paid balance and the code
  // alone.
  flows->payback = {"0", "0", c.chargeGem, c.code};
  Load();
  // Waits for either dialog, so that a wrong choice fails at the checks below, which say which
  // dialog was expected, and not as a timeout.
  ASSERT_TRUE(RunUntil([&] { return scene->ServiceEndDialogObject() != nullptr || scene->ServiceEndStartDialogObject() != nullptr; }));
  Frames(2);
  if (c.refund) {
    ASSERT_NE(scene->ServiceEndStartDialogObject(), nullptr);
    ServiceEndStartDialog* dialog = scene->ServiceEndStartDialogObject();
    EXPECT_EQ(dialog->PaidGemText(), c.chargeGem);
    EXPECT_EQ(dialog->PaybackCodeText(), c.code);
    EXPECT_EQ(scene->ServiceEndDialogObject(), nullptr);
    // The server's texts are shown as they are, never as markup.
    int plain = 0;
    for (auto* text : dialog->sceneObject()->GetComponentsInChildren<Tarsk::TextMeshUI>(true))
      if (text->GetText() == c.chargeGem || text->GetText() == c.code) {
        EXPECT_FALSE(text->TextMesh()->richText()) << text->GetText();
        ++plain;
      }
    // One text for the balance and one for the code. Without this count the loop would also pass
    // when neither text was found.
    EXPECT_EQ(plain, 2);
  } else {
    ASSERT_NE(scene->ServiceEndDialogObject(), nullptr);
    EXPECT_EQ(scene->ServiceEndDialogObject()->TitleText(), Tarsk::DialogMstTable::Get("GameClose_AnnounceNoPayback")->Title());
    EXPECT_EQ(scene->ServiceEndStartDialogObject(), nullptr);
  }
}

// The rows sit at the edges of the rule. "12x" starts with digits but is not a whole number, and "
// \t " is not empty but still blank. "0042" reads as 42, so the refund dialog opens, yet it must
// show the four characters as the server sent them. The code with tags must appear with the tags
// visible.
INSTANTIATE_TEST_SUITE_P(Refund, TitleRefundTest,
                         ::testing::Values(RefundCase{"NoPaidGems", "0", "K7Q2", false},
                                           RefundCase{"NotANumber", "12x", "K7Q2", false},
                                           RefundCase{"EmptyBalance", "", "K7Q2", false},
                                           RefundCase{"EmptyCode", "5", "", false},
                                           RefundCase{"BlankCode", "5", " \t ", false},
                                           RefundCase{"OnePaidGem", "1", "K7Q2", true},
                                           RefundCase{"ServerTextShown", "0042", "K7Q2", true},
                                           RefundCase{"MarkupShownAsText", "3", "<b>K7Q2</b>", true}),
                         [](const ::testing::TestParamInfo<RefundCase>& info) { return info.param.what; });

// The service-end dialogs' contact and refund buttons open the shipped pages on the inquiry
// server in the external browser: the contact form with the six common parameters, the refund
// form bare; neither address is joined to the API root.
TEST_F(TitleSceneTest, TheContactAndRefundFormsOpenOnTheInquiryServer) {
  ASSERT_TRUE(LoadPhaseDates());
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UrlMstTable>(Testing::ReadShipped("url.csv")));
  // The server set-up and the recording browser are in place before the scene loads, so the two
  // clicks are recorded as addresses and open no real browser.
  Tarsk::MngLoginData::SetServerType(std::make_shared<Testing::TestServerConfig>());
  auto browser = std::make_shared<Testing::RecordingBrowser>();
  Engine::ExternalBrowser::SetPort(browser);
  Fenlow::GameTime::SetBaseTime(kRefundStart + 86400);
  flows->payback = {"1200", "0", "1200", "K7Q2-M9XD-4RTZ"};
  Tarsk::Data::SaveData::UserSaveData user = Tarsk::Data::SaveData::UserSaveData::Load();
  user.UserID(582013947);
  ASSERT_TRUE(user.Save());
  // The ID was written through a separate UserSaveData object; reloading brings the registry's
  // copy into line with it.
  Tarsk::MngSaveData::ReloadSaveData();
  Load();
  ASSERT_TRUE(RunUntil([&] { return scene->ServiceEndStartDialogObject() != nullptr; }));
  Frames(4);
  ServiceEndStartDialog* dialog = scene->ServiceEndStartDialogObject();

  dialog->AskButton()->SimulateClick();
  dialog->RefundButton()->SimulateClick();
  ASSERT_EQ(browser->opened.size(), 2u);
  // The expected contact address is built with the same class, which shows that the button adds
  // the common parameters. The literal start checked further down pins the form of the address
  // independently of that class.
  ExternalBrowserSupport common;
  common.AddCommonParam();
  ASSERT_EQ(common.Parameters().size(), 6u);
  EXPECT_EQ(common.Parameters()[0].Value, "582013947");
  EXPECT_EQ(browser->opened[0], common.BuildUrl("https://support.game.example/help/contact"));
  // Searching backwards from position 0 can match only at the very start, so this is a starts-with
  // test. It also fixes the slash that BuildUrl puts between the page and the question mark.
  EXPECT_EQ(browser->opened[0].rfind("https://support.game.example/help/contact/?%70%6C%61%79%65%72%69%64=", 0), 0u)
      << browser->opened[0];
  // Six parameters are joined by five separators. A sixth would mean an extra parameter or an
  // unescaped one inside a value.
  EXPECT_EQ(std::count(browser->opened[0].begin(), browser->opened[0].end(), '&'), 5);
  EXPECT_EQ(browser->opened[1], "https://support.game.example/help/payback");
}

// A screen wipe prepared before the title (its cover closed over the screen) opens when the
// title loop starts.
TEST_F(TitleSceneTest, TheTitleLoopOpensAPreparedScreenWipe) {
  ::Testing::InstallWipe(LUMEVA_UI_CONTENT, LUMEVA_UI_BUILT);
  Frames();
  bool ready = false;
  // The callback writes to a local variable by reference, so the wait below has to finish while
  // that variable is still in scope.
  WipeSystem::PreparePlay([&ready] { ready = true; });
  ASSERT_TRUE(RunUntil([&] { return ready; }));
  // Confirms the starting state: the wipe is ready before the scene exists, so its later opening
  // can be put down to the title.
  ASSERT_TRUE(WipeSystem::IsReady());
  Load();
  EXPECT_TRUE(RunUntil([&] { return scene->HasTapHandler() && !WipeSystem::IsActive(); }));
  EXPECT_FALSE(WipeSystem::IsReady());
}

TEST_F(TitleSceneTest, TheLoadingIndicatorShowsACharacterOnlyWhileTheGameIsPlayable) {
  // The art is copied before the indicator is created, so that it is there when the indicator is
  // built.
  Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Download", "UI/Download", ".png");
  LoadingProgressUI::Create();
  Frames(2);
  ASSERT_NE(LoadingProgressUI::Instance(), nullptr);
  NowLoadingUI* indicator = LoadingProgressUI::Instance()->CurrentLoadingUI();
  ASSERT_NE(indicator, nullptr);
  // The same indicator lives through both passes. Going from closed to open shows that the title
  // also switches the character display back on, and does not just leave an untouched default.
  for (const bool closed : {true, false}) {
    LumevaGameUtil::SetIsServerNotFound(closed);
    Load();
    Frames(2);
    EXPECT_EQ(indicator->IsInvalidCharaDisp(), closed) << "closed " << closed;
    Engine::Object::Destroy(scene->sceneObject());
    Frames(1);
  }
}

// Covers the life of a login: taps are ignored before the sequence ends, a tap hides the prompt
// and the menu button, a cancel logs out and brings both back, and the next tap can then complete.
TEST_F(TitleSceneTest, WhileTheServiceRunsOneTapStartsOneLoginAndACancelWaitsForTheNext) {
  Load();
  Frames(2);
  // No tap handler before the title sequence has ended.
  Find("BgButton")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  EXPECT_EQ(flows->boots, 0);
  ASSERT_TRUE(RunUntil([&] { return scene->HasTapHandler(); }));
  EXPECT_TRUE(Shown("UiParts/TapToStart"));
  EXPECT_TRUE(Shown("MenuButton"));
  EXPECT_FALSE(Shown("UiParts/Offline"));
  EXPECT_EQ(flows->offlineBoots, 0);

  auto* bg = Find("BgButton")->GetComponent<Tarsk::ButtonEvent>();
  bg->SimulateClick();
  // Comes while the first login is still pending, because the fake has not fired its callbacks; it
  // must not start a second boot.
  bg->SimulateClick();
  EXPECT_EQ(flows->boots, 1);
  EXPECT_TRUE(scene->IsLogin());
  EXPECT_FALSE(Shown("UiParts/TapToStart"));
  EXPECT_FALSE(Shown("MenuButton"));

  // Taken as a baseline so that the check is on the one logout the cancel causes, whatever
  // happened earlier.
  const int logouts = flows->logouts;
  flows->bootCancel.Invoke();
  EXPECT_FALSE(scene->IsLogin());
  EXPECT_EQ(flows->logouts, logouts + 1);
  EXPECT_TRUE(Shown("UiParts/TapToStart"));
  EXPECT_TRUE(Shown("MenuButton"));

  bg->SimulateClick();
  EXPECT_EQ(flows->boots, 2);
  flows->bootDone.Invoke();
  // A vector of one element, so this checks both that there was a single hand-over and that it
  // reported the tutorial as not ended.
  EXPECT_EQ(flows->handOvers, std::vector<bool>{false});
}

// The steps after the online boot take the tutorial-ended flag as the boot left it: a login
// that finds the tutorial done on the server restores the unfinished orders and hands over as
// a returning player, and one that finds it not done skips the restore.
TEST_F(TitleSceneTest, AfterTheBootTheLoginReadsTheTutorialFlagTheBootLeft) {
  for (const bool endedByTheBoot : {true, false}) {
    SCOPED_TRACE(endedByTheBoot ? "the boot ends the tutorial" : "the boot leaves it running");
    // A fresh recorder starts the counts at zero for each pass.
    flows = std::make_shared<RecordedFlows>();
    TitleFlows::Set(flows);
    auto& user = Tarsk::MngSaveData::UserSaveData();
    // Saved as the opposite of what the boot will leave. A login that read the flag too early
    // would hand over the wrong value and be noticed in both passes.
    user.IsTutorialEnd(!endedByTheBoot);
    ASSERT_TRUE(user.Save());
    Load();
    ASSERT_TRUE(RunUntil([&] { return scene->HasTapHandler(); }));
    Find("BgButton")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
    // The change falls between the tap and the boot's completion, which is where a real boot would
    // update the flag from the server.
    user.IsTutorialEnd(endedByTheBoot);
    ASSERT_TRUE(user.Save());
    flows->bootDone.Invoke();
    EXPECT_EQ(flows->restores, endedByTheBoot ? 1 : 0);
    EXPECT_EQ(flows->handOvers, std::vector<bool>{endedByTheBoot});
    Engine::Object::DestroyImmediate(scene->sceneObject());
    Frames(2);
  }
}

// After a login with nothing to download the title asks the tutorial to begin; only when it
// does not (its main part is done) is the tutorial-ended flag saved and the data loading
// started. The front cover returns at the end of the opening fade when the live tutorial is
// skipped.
TEST_F(TitleSceneTest, TheHandOverBeginsTheTutorialAndLoadsTheDataOnlyWhenItDoesNotStart) {
  struct Case {
    const char* what;
    bool starts, skipLive;
    bool cover;
  } cases[] = {
      {"tutorial starts", true, false, false},
      {"tutorial starts, live skipped", true, true, true},
      {"main tutorial done", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flows = std::make_shared<RecordedFlows>();
    // Without this the fake's HandOver calls nothing back, and the tutorial step would never be
    // reached.
    flows->nothingToDownload = true;
    flows->tutorialStarts = c.starts;
    TitleFlows::Set(flows);
    auto& user = Tarsk::MngSaveData::UserSaveData();
    user.IsTutorialEnd(false);
    user.IsSkipLiveTutorial(c.skipLive);
    ASSERT_TRUE(user.Save());
    Load();
    ASSERT_TRUE(RunUntil([&] { return scene->HasTapHandler(); }));
    // The cover is hidden before the tap, so finding it shown afterwards is the effect of the
    // opening fade.
    EXPECT_FALSE(Shown("FrontFade"));
    Find("BgButton")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
    flows->bootDone.Invoke();
    EXPECT_EQ(flows->handOvers, std::vector<bool>{false});
    EXPECT_EQ(flows->tutorialBegins, 1);
    EXPECT_EQ(flows->dataLoadings, c.starts ? 0 : 1);
    EXPECT_EQ(Shown("FrontFade"), c.cover);
    // Read through a new load from storage, so a flag changed only in memory would not pass. It
    // was saved as false above and must be true only when the tutorial did not start.
    EXPECT_EQ(Tarsk::Data::SaveData::UserSaveData::Load().IsTutorialEnd(), !c.starts);
    Engine::Object::DestroyImmediate(scene->sceneObject());
    Frames(2);
  }
}

// Before the tap is taken the title signs in to the games service (unless signed in already),
// keeping the social-login option as the answer says, and runs the permission requests; after
// the service end it asks only for the permissions.
TEST_F(TitleSceneTest, TheTitleSequenceSignsInAndAsksForThePermissionsBeforeTheTap) {
  // The first three flags are the input; signIns and option are the expected results.
  struct Case {
    const char* what;
    bool closed, logined, succeeds;
    int signIns;
    bool option;
  } cases[] = {
      {"signed in now", false, false, true, 1, true},
      {"sign-in refused", false, false, false, 1, false},
      {"signed in already", false, true, false, 0, true},
      {"after the service end", true, false, true, 0, false},  // no sign-in, the option as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flows = std::make_shared<RecordedFlows>();
    flows->logined = c.logined;
    flows->signInSucceeds = c.succeeds;
    TitleFlows::Set(flows);
    LumevaGameUtil::SetIsServerNotFound(c.closed);
    // Starts switched off, so the row "signed in already" shows that the option is turned on even
    // without a new sign-in, and the last row shows that it is left alone.
    Tarsk::MngSaveData::OptionSaveData().IsSocialLogiEnable(false);
    Load();
    // The permission requests run on both roads, which makes them the common point to wait for.
    ASSERT_TRUE(RunUntil([&] { return flows->permissionRuns > 0; }));
    EXPECT_EQ(flows->signIns, c.signIns);
    EXPECT_EQ(flows->permissionRuns, 1);
    EXPECT_EQ(Tarsk::MngSaveData::OptionSaveData().IsSocialLogiEnable(), c.option);
    // The offline road installs no tap handler, so this wait makes sense only while the service
    // runs.
    if (!c.closed) {
      EXPECT_TRUE(RunUntil([&] { return scene->HasTapHandler(); }));
    }
    Engine::Object::DestroyImmediate(scene->sceneObject());
    Frames(2);
  }
}

// A cancelled initialisation plays no title and starts no login; the title offers a retry, and
// each tap on it runs the whole set-up once more, until one goes through to the title.
TEST_F(TitleSceneTest, ACancelledInitialisationOffersARetryThatRunsTheSetUpAgain) {
  flows->cancelInit = true;
  Load();
  // Long enough for a title that wrongly went on to become visible before the checks.
  Frames(120);
  EXPECT_EQ(flows->init, 1);
  EXPECT_FALSE(Find("MovieRoot")->activeSelf());
  EXPECT_FALSE(Shown("UiParts/TapToStart"));
  ASSERT_TRUE(scene->OffersRetry());
  EXPECT_TRUE(Shown("UiParts/TapToRetry"));
  EXPECT_FALSE(Shown("FrontFade"));
  EXPECT_FALSE(Shown("FrontFade2"));
  EXPECT_EQ(Find("UiParts/TapToRetry/Label")->GetComponent<Tarsk::TextMeshUI>()->GetText(),
            Tarsk::TextMstTable::GetText("Title_TapToRetry"));
  EXPECT_NE(Tarsk::TextMstTable::GetText("Title_TapToRetry"), "");
  ASSERT_TRUE(scene->HasTapHandler());

  auto* bg = Find("BgButton")->GetComponent<Tarsk::ButtonEvent>();
  bg->SimulateClick();
  // The core step counts 2 as well, so the retry starts from the beginning and not just from the
  // initialisation. The fake answers inside the click, so no frames are needed.
  EXPECT_EQ(flows->core, 2);
  EXPECT_EQ(flows->init, 2);
  EXPECT_EQ(flows->boots, 0);
  EXPECT_TRUE(scene->OffersRetry());  // cancelled again: offered again
  Frames(120);
  EXPECT_FALSE(Find("MovieRoot")->activeSelf());

  flows->cancelInit = false;
  bg->SimulateClick();
  EXPECT_EQ(flows->init, 3);
  EXPECT_FALSE(scene->OffersRetry());
  // The tap that retried started no login; the title's own tap does, once the title has played.
  EXPECT_EQ(flows->boots, 0);
  // A tap handler also exists while the retry is offered, so the start prompt is awaited together
  // with it.
  ASSERT_TRUE(RunUntil([&] { return Shown("UiParts/TapToStart") && scene->HasTapHandler(); }));
  EXPECT_TRUE(Find("MovieRoot")->activeSelf());
  bg->SimulateClick();
  EXPECT_EQ(flows->boots, 1);
}

// The title's sample texts read in both languages, and its licence notices carry no licence
// number (the sample's rights holders are fictional).
TEST_F(TitleSceneTest, TheShippedTitleTextsAreFilledAndItsNoticesCarryNoLicenceNumber) {
  int titleRows = 0;
  for (const auto& row : Tarsk::TextMstTable::Table()) {
    if (!row->Id().starts_with("Title_")) continue;
    ++titleRows;
    EXPECT_NE(row->TextJa(), "") << row->Id();
    EXPECT_NE(row->TextEn(), "") << row->Id();
    if (row->Id().starts_with("Title_Jasrac") || row->Id() == "Title_NexTone") {
      for (const std::string& text : {row->TextJa(), row->TextEn()}) {
        std::size_t digits = 0, longest = 0;
        // The run of digits is updated first and then compared with the longest so far. For
        // "ab12c345" the run goes 1, 2, 0, 1, 2, 3 and the longest is 3, which passes; four digits
        // in a row, even a year, would fail.
        for (const char c : text) longest = std::max(longest, digits = (c >= '0' && c <= '9') ? digits + 1 : 0);
        EXPECT_LT(longest, 4u) << row->Id() << ": " << text;
      }
    }
  }
  // Guards the loop above, which would pass without checking anything if no row had the prefix.
  EXPECT_GE(titleRows, 10);
}

// With no flows installed the offline buttons must still be reached, and at least one warning must
// be logged on the way.
TEST_F(TitleSceneTest, WithoutFlowsTheTitleStillShowsTheOfflineRoad) {
  TitleFlows::Set(nullptr);
  LumevaGameUtil::SetIsServerNotFound(true);
  Load();
  ASSERT_TRUE(RunUntil([&] { return Shown("UiParts/Offline"); }));
  EXPECT_GT(CountLogs(Engine::LogType::Warning), 0u);
}

// The logo leaves its character in the registry's title-screen section; the title's voice
// takes it from there and clears it there, so that no later save of the section brings it back.
TEST_F(TitleSceneTest, TheTitleVoiceTakesTheLogosCharacterFromTheRegistryAndClearsItThere) {
  // Held by reference, because the test later compares its address and saves it again.
  auto& saved = Tarsk::MngSaveData::TitleScreenSaveData();
  saved.VoicePlayCharaID(14);
  ASSERT_TRUE(saved.Save());
  Load();
  ASSERT_TRUE(RunUntil([&] { return Tarsk::MngSaveData::TitleScreenSaveData().VoicePlayCharaID() == 0; }));
  // The same address means the title changed the registry's own object, so saving `saved` below
  // writes the cleared value and not an old copy holding 14.
  EXPECT_EQ(&Tarsk::MngSaveData::TitleScreenSaveData(), &saved);
  EXPECT_EQ(TitleScreenSaveData::Load().VoicePlayCharaID(), 0u);
  ASSERT_TRUE(saved.Save());
  EXPECT_EQ(TitleScreenSaveData::Load().VoicePlayCharaID(), 0u);
}

TEST_F(TitleSceneTest, TheSceneStackOpensTheTitleByItsSceneType) {
  Tarsk::InputManager::Construct();
  // The scene folder is registered before the push, which names the title by scene type alone.
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::TitleScene);
  // Limited to 100 frames, so a switch that never ends fails at the checks below and does not hang
  // the run.
  for (int i = 0; i < 100 && Tarsk::SceneController::IsSwitching(); ++i) Frames();
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), Tarsk::SceneType::TitleScene);
  Tarsk::SceneBase* top = Tarsk::SceneController::LatestActiveScene(Tarsk::SceneType::TitleScene);
  ASSERT_NE(top, nullptr);
  EXPECT_NE(top->GetComponent<TitleScene>(), nullptr);
}

// Calls the choice directly with a table, a time and a random number, so no scene is needed and
// the result is repeatable.
TEST(TitleScreenChoice, HighestPriorityInPeriodAtRandom) {
  TitleScreenSaveData data;
  // Entries are keyed by their ID. A 0 as opening or closing time leaves that side of the period
  // unlimited.
  const auto add = [&](std::uint32_t id, std::int32_t priority, std::int64_t open, std::int64_t close) {
    TitleScreenSaveData::TitleScreen entry;
    entry.TitleScreenId = id;
    entry.PrefabName = "screen" + std::to_string(id);
    entry.Priority = priority;
    entry.OpenAt = open;
    entry.CloseAt = close;
    data.TitleScreenTable()[id] = entry;
  };
  // An empty table gives null, so a caller has to expect no entry.
  EXPECT_EQ(TitleScene::ChooseTitleScreen(data, 1000, 0), nullptr);
  add(1, 5, 0, 0);
  add(2, 5, 500, 2000);
  add(3, 3, 0, 0);
  add(4, 9, 1500, 0);  // not open yet
  add(5, 9, 0, 900);   // closed already
  std::set<std::uint32_t> chosen;
  // At time 1000 entries 4 and 5 are outside their periods and 3 has a lower priority, which
  // leaves 1 and 2. Eight consecutive random numbers must reach both of them and nothing else.
  for (std::uint32_t r = 0; r < 8; ++r) chosen.insert(TitleScene::ChooseTitleScreen(data, 1000, r)->TitleScreenId);
  EXPECT_EQ(chosen, (std::set<std::uint32_t>{1, 2}));
  // Both bounds count as inside.
  EXPECT_EQ(TitleScene::ChooseTitleScreen(data, 1500, 0)->TitleScreenId, 4u);
  // At 900 entry 5 is at its closing time and is the only open one with priority 9, so the random
  // number 1 still selects it.
  EXPECT_EQ(TitleScene::ChooseTitleScreen(data, 900, 1)->TitleScreenId, 5u);
}

// Fixture for the picture comparisons. It fixes the user ID, client version and service period
// that the title may draw, so that the pictures do not depend on the machine or on an earlier
// test.
class TitlePictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    ASSERT_TRUE(Testing::LoadShippedDialogs());
    Testing::UseTitleContent();
    UseSceneAndBuiltTemplates();
    // The title covers the screen itself.
    screen->sceneObject()->SetActive(false);
    flows = std::make_shared<RecordedFlows>();
    TitleFlows::Set(flows);
    Tarsk::Data::SaveData::UserSaveData user = Tarsk::Data::SaveData::UserSaveData::Load();
    user.UserID(582013947);
    ASSERT_TRUE(user.Save());
    // What the boot installs: the player and build, and the service period from the phase.
    Tarsk::ClientIdentity::SetSource([] {
      Tarsk::ClientIdentity identity;
      identity.UserId = 582013947;
      identity.ClientVersion = "2.4.0";
      return identity;
    });
    // Evaluated when the layout asks, so a test may still close the service after SetUp. Playable
    // is tested first, and Payback is what remains when the service has closed but the refunds
    // have not ended.
    Tarsk::TitleScreenUiPartsLayout::SetServicePeriodSource([] {
      using Period = Tarsk::TitleScreenUiPartsLayout::ServicePeriod;
      return LumevaGameUtil::IsGamePlayable() ? Period::Normal
             : LumevaGameUtil::IsEndPayback() ? Period::EndPayback
                                              : Period::Payback;
    });
  }
  void TearDown() override {
    // The flows and both sources are global, so they are cleared here before the base fixture is
    // taken down.
    TitleFlows::Set(nullptr);
    Tarsk::ClientIdentity::SetSource(nullptr);
    Tarsk::TitleScreenUiPartsLayout::SetServicePeriodSource(nullptr);
    UiPictureTest::TearDown();
  }
  // Call it after the service has been set to closed: it waits for the offline buttons, for at
  // most 300 frames, and reports no timeout itself. The three further frames let the picture
  // settle before it is drawn.
  TitleScene* Run() {
    auto* scene = Engine::SceneTemplate::Load("TitleScene")->Instantiate()->GetComponent<TitleScene>();
    for (int i = 0; i < 300 && !scene->transform()->Find("UiParts/Offline")->sceneObject()->activeInHierarchy(); ++i) Frames();
    Frames(3);
    return scene;
  }
  std::shared_ptr<RecordedFlows> flows;
};

TEST_P(TitlePictureTest, OfflineTitle) {
  LumevaGameUtil::SetIsServerNotFound(true);
  Run();
  EXPECT_TRUE(Matches(Name("title_offline"), Drawn()));
}

TEST_P(TitlePictureTest, TheWindowsGlBackendDrawsTheIdleTitleAsTheRasterizer) {
  LumevaGameUtil::SetIsServerNotFound(true);
  Run();
  // Runs on past the opening so that the compared frame is the idle title.
  Frames(30);
  EXPECT_TRUE(Testing::GlDrawsAsTheRasterizer(Engine::UIFrame::drawList()));
}

TEST_P(TitlePictureTest, OfflineInformation) {
  LumevaGameUtil::SetIsServerNotFound(true);
  TitleScene* scene = Run();
  // Opens the information directly and without a callback, so the picture does not depend on a
  // button click.
  scene->OpenGameClosedInformation(nullptr);
  Frames(4);
  EXPECT_TRUE(Matches(Name("title_information"), Drawn()));
}

// Runs each picture test once per screen that the shared picture helpers list.
INSTANTIATE_TEST_SUITE_P(Screens, TitlePictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
