/*
 * Boots the client's port composition inside a dialog test fixture, then drives it through the
 * entry points that screens, the back key and the network layer use. What is checked is the far
 * end: a dialog that opened, a scene that loaded, a value read from a manager or a save file.
 * SetUp prepares the dialog rows, the input manager and the loader; Boot, which a test calls
 * itself, installs the ports, registers the scenes and creates the system dialog. Managers, master
 * tables, save records and ports are reached through static calls, so a test writes the tables and
 * records it needs after Boot and then reads them through a port. Work spread over frames is
 * awaited in bounded loops, so a step that never finishes ends in a failed check and not in a
 * hang.
 */
#include "app/ports/ClientPorts.h"

#include <gtest/gtest.h>

#include "lumeva/shop/purchase/ConfirmMedalScene.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "fenlow/time/GameTime.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/DeviceScreen.h"
#include "engine/platform/ExternalBrowser.h"
#include "lumeva/boot/LumevaGameUtil.h"
#include "lumeva/boot/ResetScene.h"
#include "lumeva/home/HomePreset.h"
#include "lumeva/live/LiveUtils.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/multi/screens/MultiScreenRules.h"
#include "lumeva/multi/screens/StampDialog.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/mst/story/ChatItemTables.h"
#include "lumeva/title/TitleMenuDialog.h"
#include "mirqgamelib/Payment.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/mst/home/TitleMstTable.h"
#include "tarsk/mst/music/LiveConditionMstTable.h"
#include "lumeva/options/OptionScene.h"
#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/ReadMarkSaveData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngShopItemData.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/mst/gacha/ShopTables.h"
#include "tarsk/data/model/MissionChallengePort.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"
#include "tarsk/ui/controls/UiSound.h"
#include "UiPictures.h"
#include "tarsk/ui/nodes/NodePorts.h"
#include "tarsk/ui/shell/ShellPorts.h"
#include "tarsk/ui/shell/SubMenuDialog.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Mask.h"

namespace {

using Tarsk::SceneType;

// The client's boot as the lumeva program makes it: the asset facade set up, the composition
// installed, the scenes registered and the system dialog on a canvas kept across loads.
class ClientPortsTest : public Testing::DialogTest {
 protected:
  // The base fixture goes first because the canvas used below comes from it. Ports are left alone
  // here: the first test needs to see them before the installation.
  void SetUp() override {
    DialogTest::SetUp();
    Tarsk::UiSound::SetPlayer(nullptr);  // the dialog fixture records the sounds; the boot installs the real player
    // The order of the names in button_id gives the slots the tests press: in the two confirm rows
    // slot 0 is CancelButton and slot 1 is OkButton, while ErrorTitle has a single button, so its
    // OkButton is slot 0.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(
        "id,title,message,button_id,master_release_label_id\n"
        "ReturnToTitleConfirm,確認,タイトルに戻りますか？,[CancelButton/OkButton],1\n"
        "ApplicationQuitConfirm,確認,アプリを終了しますか？,[CancelButton/OkButton],1\n"
        "ErrorTitle,エラー,エラーが発生しました。,[OkButton],1\n"));
    Tarsk::InputManager::Construct();
    // The reset tests load two scenes after the boot. Without this the first load would take the
    // canvas with it, and the dialog the tests still hold a raw pointer to.
    Engine::Object::DontDestroyOnLoad(canvas->sceneObject());
    Tarsk::Loader::Construct();
    // The loader becomes ready over some frames. The loop leaves as soon as it is, and gives up
    // after 100 frames so that the assertion below reports the failure.
    for (int i = 0; i < 100 && !Tarsk::Loader::IsInit(); ++i) Frames(1);
    ASSERT_TRUE(Tarsk::Loader::IsInit());
  }

  // Kept apart from SetUp so that a test can act first: one reads the port table before the
  // installation, another moves the resources path. The ports go in before the scenes and the
  // dialog that may ask them.
  void Boot() {
    // The resources folder holds the build's settings assets, as the client's does.
    const auto defaults = Engine::Application::resourcesPath() / "OptionDefaultSettings.asset";
    std::filesystem::create_directories(Engine::Application::resourcesPath());
    // copy_file without options fails when the target exists, so the copy is made only once per
    // folder. The check also covers the loading gauge test, which points the resources path at the
    // built folder itself: source and target are then the same file, and nothing is copied.
    if (!std::filesystem::exists(defaults))
      std::filesystem::copy_file(std::filesystem::path(LUMEVA_UI_BUILT) / "OptionDefaultSettings.asset", defaults);
    // Called without a position, so location use stays off in these tests.
    App::ClientPorts::Install();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_SCENE_TEMPLATES);
    dialog = MakeDialog<Tarsk::SystemDialogObject>("SystemDialog");
    dialog->InitializeSystemDialog();
    // Keeps the names in load order. The reset tests compare the whole list, so a scene loaded
    // twice or a skipped reset scene shows up even when the last scene is the right one.
    Engine::SceneManager::AddSceneLoaded(
        System::Action<Engine::Scene, Engine::LoadSceneMode>([this](Engine::Scene s, Engine::LoadSceneMode) { loaded.push_back(s.name()); }));
  }

  // Gives an empty string when the dialog is closed or has no row, so a test comparing ids gets a
  // readable mismatch and not a null access.
  std::string OpenDialogId() const {
    return dialog->IsOpened() && dialog->Row() != nullptr ? std::string(dialog->Row()->Id()) : std::string();
  }

  Tarsk::SystemDialogObject* dialog = nullptr;
  std::vector<std::string> loaded;
};

// Compares the port table with the real state in both directions: a row owned by the client has to
// change from not installed to installed, and a row owned by another part has to stay not
// installed. A new port therefore needs the right owner in Table() as well as its installation.
TEST_F(ClientPortsTest, BootLeavesNoPortAtItsDefaultWhereTheClientHasAnImplementation) {
  const auto before = App::ClientPorts::Table();
  // Also catches a port that an earlier test in the same process left installed, which would make
  // the check after the boot meaningless.
  for (const auto& port : before) EXPECT_FALSE(port.isInstalled()) << port.name << " is installed before the boot";
  Boot();
  // Collected by name because the loop alone can't notice a port that is absent from the table.
  // The list below then fails for a name that is missing or is given to another owner.
  std::set<std::string> installedByTheClient;
  for (const auto& port : App::ClientPorts::Table()) {
    if (port.owner == App::ClientPorts::kClient) {
      EXPECT_TRUE(port.isInstalled()) << port.name << " is left at its default";
      installedByTheClient.insert(port.name);
    } else {
      EXPECT_FALSE(port.isInstalled()) << port.name << " (" << port.owner << ")";
    }
  }
  // The game-state managers answer the data model's ports.
  for (const char* name : {"held amounts", "UserRankPort", "ShopSaveDataPort", "ShopBuyPort", "MissionDataPort", "LiveDataPort",
                           "EventDataPort", "StoryDataPort", "DeckNamePort", "main shell game state", "home card source"})
    EXPECT_EQ(installedByTheClient.count(name), 1u) << name << " is not installed by the client";
  // A second install changes nothing.
  App::ClientPorts::Install();
  // Checks both sides again: the client's ports are still there, and the repeated call has not
  // filled one that belongs to someone else.
  for (const auto& port : App::ClientPorts::Table())
    EXPECT_EQ(port.isInstalled(), port.owner == App::ClientPorts::kClient) << port.name;
}

// Every way into a reset ends on the title scene, loaded through the reset scene, with the
// loader's per-frame work running again.
struct ResetCase {
  // Becomes the suffix of the generated test name, so it has to be unique among the cases and made
  // of letters, digits or underscores, as GoogleTest requires.
  const char* name;
  // Takes the base fixture because the parameterised one is declared further down and itself
  // depends on this struct. The cases that press buttons cast down to ClientResetTest, which holds
  // because TEST_P runs them on that class.
  std::function<void(ClientPortsTest&)> start;
};

// GoogleTest finds this by argument lookup when it prints a parameter; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }

// The case lambdas live outside the class and can't reach protected members, so the using
// declarations make public the few they need.
class ClientResetTest : public ClientPortsTest, public ::testing::WithParamInterface<ResetCase> {
 public:
  // The slot is the button's position in the row's button_id, counted from 0.
  void Press(int slot) { dialog->CallAction(slot); }
  using ClientPortsTest::dialog;
  using ClientPortsTest::Frames;
  using ClientPortsTest::OpenDialogId;
};

// Runs once per entry in the list below. The entries differ only in how the reset is asked for;
// the path and the state left behind have to be the same.
TEST_P(ClientResetTest, EndsOnTheTitleThroughTheResetScene) {
  Boot();
  // The reset is expected to initialise this library. Asserting that it is not initialised yet
  // makes the check at the end prove that the reset did it.
  ASSERT_FALSE(MirqGameLib::Payment::isInitialized());
  // Stops the loader's per-frame work on purpose, so that the later check shows the reset turning
  // it on again and not merely finding it on.
  Tarsk::Loader::SetIsStopUpdate(true);
  GetParam().start(*this);
  // The wait ends on the active scene's name. If the title never comes, 300 frames pass and the
  // list comparison shows how far the reset got.
  for (int i = 0; i < 300 && Engine::SceneManager::GetActiveScene().name() != "TitleScene"; ++i) Frames(1);
  // Lets work that ends just after the title becomes active settle before the state is read.
  Frames(2);
  // An exact comparison: going straight to the title, or passing the reset scene twice, fails
  // here.
  EXPECT_EQ(loaded, (std::vector<std::string>{"ResetScene", "TitleScene"}));
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "TitleScene");
  EXPECT_FALSE(Tarsk::Loader::IsStopUpdate());
  // A callback left set would still be there for the next reset, so it has to be empty once the
  // title is reached.
  EXPECT_FALSE(static_cast<bool>(Lumeva::ResetScene::OnResetComplete));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // Every reset initialises the platform library again.
  EXPECT_TRUE(MirqGameLib::Payment::isInitialized());
  // The active scene's name alone doesn't show that the registered template was built. This looks
  // for a root object whose scene component reports the title type.
  bool titleRoot = false;
  for (auto* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects())
    if (auto* scene = root->GetComponent<Tarsk::PlaceholderScene>()) titleRoot = scene->SceneType() == SceneType::TitleScene;
  EXPECT_TRUE(titleRoot);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ClientResetTest,
    ::testing::Values(
        ResetCase{"Utilities", [](ClientPortsTest&) { Tarsk::TarskUtils::ResetApplication(); }},
        ResetCase{"Transport", [](ClientPortsTest&) { Tarsk::Network::ApplicationPorts::ResetApplication(); }},
        ResetCase{"ConfirmDialog",
                  [](ClientPortsTest& t) {
                    // Valid because GetParam().start is called with the running ClientResetTest.
                    auto& test = static_cast<ClientResetTest&>(t);
                    Tarsk::TarskUtils::ResetApplicationWithConfirm();
                    test.Frames(3);
                    // An ASSERT in this lambda leaves only the lambda, not the test. If the wrong
                    // dialog is open no button is pressed, the test body goes on waiting and its
                    // own checks fail as well.
                    ASSERT_EQ(test.OpenDialogId(), "ReturnToTitleConfirm");
                    // Slot 1 is the OkButton of ReturnToTitleConfirm; slot 0 would cancel and no
                    // reset would follow.
                    test.Press(1);
                  }},
        ResetCase{"TransportErrorDialog",
                  [](ClientPortsTest& t) {
                    auto& test = static_cast<ClientResetTest&>(t);
                    Tarsk::Network::SystemDialog::Create("ErrorTitle");
                    // Registered between Create and Open, so the handler is in place before the
                    // player can close the dialog. The reset starts from the closing and not from
                    // the error itself.
                    Tarsk::Network::SystemDialog::OnClosedOnce(
                        System::Action<int>([](int) { Tarsk::Network::ApplicationPorts::ResetApplication(); }));
                    Tarsk::Network::SystemDialog::Open();
                    test.Frames(3);
                    ASSERT_EQ(test.OpenDialogId(), "ErrorTitle");
                    // ErrorTitle has only the OkButton, hence slot 0 here where the confirm dialog
                    // needs slot 1.
                    test.Press(0);
                  }}),
    [](const ::testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

TEST_F(ClientPortsTest, AResetAskedDuringAResetStillEndsOnTheTitle) {
  Boot();
  Tarsk::TarskUtils::ResetApplication();
  // Leaves the loop at the first recorded load, which puts the second request in the time between
  // the reset scene's load and the title's.
  for (int i = 0; i < 20 && loaded.empty(); ++i) Frames(1);
  ASSERT_EQ(loaded, std::vector<std::string>{"ResetScene"});
  // A fatal error while the reset scene is still at work.
  Tarsk::TarskUtils::ResetApplication();
  for (int i = 0; i < 300 && Engine::SceneManager::GetActiveScene().name() != "TitleScene"; ++i) Frames(1);
  // Extra frames after the title: if the first reset were still going on beside the second, its
  // own title load would have time to appear in the list.
  Frames(5);
  // The second request starts the reset scene anew and the interrupted run loads no title of its
  // own, so the title appears once and last.
  EXPECT_EQ(loaded, (std::vector<std::string>{"ResetScene", "ResetScene", "TitleScene"}));
}

TEST_F(ClientPortsTest, QuitIsAskedThroughTheSystemDialogAndEndsTheEngineLoop) {
  Boot();
  // The back key with nothing else to do (no action, no header) asks to quit.
  Tarsk::BackKeyManager::Construct();
  // Quitting by the back key is switched on explicitly; the test covers the case where it is
  // allowed.
  Tarsk::BackKeyManager::SetEnableQuitApplication(true);
  Tarsk::BackKeyManager::Object()->OnBackKey();
  Frames(3);
  ASSERT_EQ(OpenDialogId(), "ApplicationQuitConfirm");
  dialog->CallAction(0);  // the cancel button only closes it
  Frames(3);
  // The quit prompt has been opened and cancelled by now, so this shows that asking alone doesn't
  // end the loop.
  EXPECT_FALSE(Engine::Player::QuitRequested());
  // The second way in, called directly and not by the back key, has to show the same prompt before
  // anything ends.
  Tarsk::TarskUtils::QuitApplication();
  Frames(3);
  ASSERT_EQ(OpenDialogId(), "ApplicationQuitConfirm");
  dialog->CallAction(1);
  // Read right after the press with no frame in between: the request to quit is made within the
  // button's action.
  EXPECT_TRUE(Engine::Player::QuitRequested());
}

TEST_F(ClientPortsTest, TheBackKeyReachesTheHeadersBackButtonBeforeTheQuitPrompt) {
  Boot();
  // Refers to a RectMask2D member so that the class's code is needed at link time; volatile keeps
  // the compiler from dropping a pointer that is otherwise unused.
  [[maybe_unused]] volatile auto keepMask = &Engine::RectMask2D::canvasRect;
  // Set after Boot, which uses the resources path for the settings asset. The template source and
  // the art path are separate folders, and the shell's template needs both.
  Engine::SceneTemplate::SetSource(Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT));
  Engine::Application::SetResourcesPath(LUMEVA_UI_BUILT);  // the shell's art
  auto* ui = Engine::SceneTemplate::Load("shell/MainUI")->Instantiate(canvas->transform());
  auto* header = ui->GetComponentInChildren<Tarsk::MainHeaderObject>(true);
  ASSERT_NE(header, nullptr);
  header->Initialize();
  Frames(2);
  int backs = 0;
  auto* owner = Engine::SceneObject::Create("Owner");
  Tarsk::MainHeader::Setup(true, "T", true, true, "", false, false, SceneType::ItemListScene);
  // The counter shows how often the key reached the button: exactly one press is expected from one
  // key.
  Tarsk::MainHeader::SetBackButtonAction(owner, [&backs] { ++backs; });
  Tarsk::MainHeader::PlayEnter(true, nullptr);
  // Gives the header's enter animation time to run before the key is sent, so that the back button
  // is there to be pressed.
  Frames(30);
  Tarsk::BackKeyManager::Construct();
  Tarsk::BackKeyManager::SetEnableQuitApplication(true);
  Tarsk::BackKeyManager::Object()->OnBackKey();
  Frames(3);
  EXPECT_EQ(backs, 1);
  // The key goes to one receiver only: once the header has taken it, the quit prompt must not open
  // too.
  EXPECT_FALSE(dialog->IsOpened());
  // Without a back button to press, the same key asks to quit.
  Tarsk::MainHeader::SetBackButtonActive(false);
  Tarsk::BackKeyManager::Object()->OnBackKey();
  Frames(3);
  // The count stays at 1, so a switched off back button doesn't run its action although the action
  // is still set.
  EXPECT_EQ(backs, 1);
  EXPECT_EQ(OpenDialogId(), "ApplicationQuitConfirm");
}

TEST_F(ClientPortsTest, SubMenuBgmSwitchPersistsAndSetsTheBgmVolume) {
  Boot();
  Engine::Audio::AudioEngine::Options options;
  // Runs the audio engine without an output device, so the test doesn't depend on the machine
  // having one.
  options.headless = true;
  Engine::Audio::AudioEngine::Initialize(options);
  Engine::SceneObject::Create("SoundManager")->AddComponent<Tarsk::SoundManager>();
  // The sound manager gets ready over frames, and its volumes are read below only once it is.
  for (int i = 0; i < 50 && !Tarsk::SoundManager::IsInitialize(); ++i) Frames(1);
  ASSERT_TRUE(Tarsk::SoundManager::IsInitialize());
  // The switch and the volumes are the option record's.
  Tarsk::MngSaveData::OptionSaveData().OptionData().BgmVolume(0.6f);
  auto& services = Tarsk::ShellPorts::Services();
  EXPECT_FALSE(services.ForceBgmOff());
  services.SaveForceBgmOff(true);
  // The switch silences the BGM without touching the stored volume. The record keeps 0.6, the
  // volume in use goes to 0, and switching back further down gives 0.6 again.
  EXPECT_FLOAT_EQ(Tarsk::SoundManager::GetVolumeBgm(), 0.0f);
  EXPECT_TRUE(Tarsk::Data::SaveData::OptionSaveData::Load().OptionData().ForceBgmOffFlag());  // read back from the file
  EXPECT_TRUE(services.ForceBgmOff());
  // The sound manager asks for the stored volumes through its own port, so this checks that it
  // sees the same flag as the sub menu's service.
  EXPECT_TRUE(Tarsk::SoundManager::GetSavedVolumes().forceBgmOff);
  services.SaveForceBgmOff(false);
  EXPECT_FLOAT_EQ(Tarsk::SoundManager::GetVolumeBgm(), 0.6f);
  EXPECT_FALSE(services.ForceBgmOff());
  // The album notice is remembered in the dialog save data, read back from its file.
  EXPECT_FALSE(services.IsViewedAlbumDownloadNotice());
  services.SaveViewedAlbumDownloadNotice();
  EXPECT_TRUE(Tarsk::Data::SaveData::DialogSaveData::Load().IsViewedAlbumDownloadNotice());
  // Replaces the records in memory with those from the files. The service then has to answer from
  // what was saved, not from the value just set.
  Tarsk::MngSaveData::ReloadSaveData();
  EXPECT_TRUE(services.IsViewedAlbumDownloadNotice());
}

TEST_F(ClientPortsTest, TheSubMenuOptionEntryOpensTheOptionsAndReturnsToTheMenuOnce) {
  Boot();
  Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  Tarsk::InputManager::Construct();
  // The templates name their pictures by path, so the art has to be where the client looks for it
  // before the overlay is opened.
  for (const char* art : {"UI/Options", "UI/Live", "UI/Menus"})
    Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / art, art, ".png");
  int closed = 0;
  Tarsk::ShellPorts::Services().OpenOverlay(Tarsk::SubMenuOverlay::Option, System::Action<>([&] { ++closed; }));
  // The scene is loaded over frames and has no instance until then, so the instance is tested
  // before its dialog is asked.
  const auto open = [] { return Lumeva::OptionScene::Instance() && Lumeva::OptionScene::Instance()->Dialog()->IsOpened(); };
  for (int i = 0; i < 60 && !open(); ++i) Frames(1);
  ASSERT_TRUE(open());
  Frames(3);
  // The callback means that the player came back to the menu; it must not run when the overlay has
  // merely opened.
  EXPECT_EQ(closed, 0);
  Lumeva::OptionScene::Instance()->Dialog()->CancelButton()->SimulateClick();
  // Waits for the scene itself to go, not only for its dialog to close, and the callback must have
  // run once by then.
  for (int i = 0; i < 60 && Lumeva::OptionScene::Instance(); ++i) Frames(1);
  EXPECT_EQ(Lumeva::OptionScene::Instance(), nullptr);
  EXPECT_EQ(closed, 1);
}

TEST_F(ClientPortsTest, TheSubMenuHoldingsEntryOpensTheHoldingsTabAndReturnsToTheMenuOnce) {
  Boot();
  Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  Tarsk::InputManager::Construct();
  Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/ShopBuy", "UI/ShopBuy", ".png");
  int closed = 0;
  Tarsk::ShellPorts::Services().OpenOverlay(Tarsk::SubMenuOverlay::ConfirmMedal, System::Action<>([&] { ++closed; }));
  const auto open = [] {
    return Lumeva::ConfirmMedalScene::Instance() && Lumeva::ConfirmMedalScene::Instance()->Dialog()->IsOpened();
  };
  // Also stops when the callback comes early, which would mean that the overlay ended without
  // showing. The message of the assertion tells this apart from a scene that is still loading.
  for (int i = 0; i < 120 && !open() && closed == 0; ++i) Frames(1);
  ASSERT_TRUE(open()) << "closed " << closed << " instance " << (Lumeva::ConfirmMedalScene::Instance() != nullptr);
  // The entry has to arrive on the gem tab, not just on the dialog.
  EXPECT_TRUE(Lumeva::ConfirmMedalScene::Instance()->IsGemSelect());
  EXPECT_EQ(closed, 0);
  Lumeva::ConfirmMedalScene::Instance()->Dialog()->OnClickEscapeButton();
  // Here the wait is for the callback, since that is what gives control back to the sub menu.
  for (int i = 0; i < 60 && closed == 0; ++i) Frames(1);
  EXPECT_EQ(closed, 1);
  // A lock left over from opening or closing the overlay would keep the menu from taking input.
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The footer's shop badge: a banner shop not yet seen, and the seen list kept to shops the
// master still has.
TEST_F(ClientPortsTest, TheFootersShopBadgeShowsWhileAShopOfferedAsABannerIsNotYetSeen) {
  Boot();
  // Label 1 has no opening or closing date, so the shop and the item that point to it are
  // available whatever the clock says.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BillingShopMstTable>(
      "id,tab_name,name,priority,shop_type,sprite_name,master_shop_reward_id,master_release_label_id\n2,Items,Item Shop,10,2,s2,0,1\n"));
  // The item points to billing shop 2 and may be bought 3 times. With nothing bought, the shop has
  // something to offer, which the badge needs.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ShopItemMstTable>(
      "id,name,master_billing_shop_id,consume_type,price,buy_limit,master_release_label_id\n4,Drink,2,GEM,100,3,1\n"));
  Tarsk::MngShopItemData::Init();
  // Builds the item data from the tables, so it comes after they are loaded.
  Tarsk::MngShopItemData::CreateWithMst();
  // A reference to the live list: the edits below are seen by the port at once, without saving or
  // reloading.
  auto& seen = Tarsk::MngSaveData::BadgeAndVoiceConditionSaveData().ConfirmedShopIDList();
  seen.clear();
  EXPECT_TRUE(Tarsk::ShellPorts::State().HasShopBadge()) << "the item shop has an offer left and was never opened";
  seen.push_back(2);  // the shop screen confirms its banners
  EXPECT_FALSE(Tarsk::ShellPorts::State().HasShopBadge());
  // A shop the master dropped since the player saw it leaves the seen list, which is saved.
  seen = {9, 2};
  // The list holds 9 and 2 at this point. The master has only shop 2, so 9 is dropped and 2 stays,
  // both in memory and in the file read back below.
  Tarsk::ShellPorts::State().DropRemovedConfirmedShops();
  EXPECT_EQ(seen, std::vector<std::uint32_t>{2});
  EXPECT_EQ(Tarsk::Data::SaveData::BadgeAndVoiceConditionSaveData::Load().ConfirmedShopIDList(), std::vector<std::uint32_t>{2});
  EXPECT_FALSE(Tarsk::ShellPorts::State().HasShopBadge());
}

// The header's gem counters read the gem record: the free gems are the record's own free amount,
// also where the record's total is not the paid and free parts added.
TEST_F(ClientPortsTest, TheHeadersFreeGemsAreTheGemRecordsOwnFreeAmount) {
  Boot();
  Tarsk::ProtocolData::Gem gem;
  // The numbers are chosen not to add up: 120 + 300 is 420, not 500. Working out the free gems as
  // total minus charge would give 380, while the record says 300.
  gem.total = 500;
  gem.charge = 120;
  gem.free = 300;
  Tarsk::MngCurrencyData::SetGemData(gem);
  EXPECT_EQ(Tarsk::ShellPorts::State().TotalGemAmount(), 500);
  EXPECT_EQ(Tarsk::ShellPorts::State().ChargeGemAmount(), 120);
  EXPECT_EQ(Tarsk::ShellPorts::State().FreeGemAmount(), 300);
}

// The footer's event badge: an event in session that the player has not confirmed, or has not
// opened for a day or more; an event past its session (only its results open) gives none.
TEST_F(ClientPortsTest, TheFootersEventBadgeShowsForAnEventInSessionNotConfirmedOrNotOpenedForADay) {
  Boot();
  constexpr std::int64_t kDay = 24 * 60 * 60;
  const std::int64_t now = 1'704'153'600;  // 2024-01-02 00:00:00 UTC
  // Fixes the clock before the events are built and asked about, so that the result doesn't depend
  // on the day the test runs.
  Fenlow::GameTime::SetBaseTime(now);
  // With the clock at January 2, label 5 (January 1 to 10) is open and label 6 (December 1 to 10)
  // is over.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
      "5,running,1,all,2024-01-01 00:00:00,2024-01-10 00:00:00\n6,results,1,all,2023-12-01 00:00:00,2023-12-10 00:00:00\n"));
  // Event 1 uses label 5 and is running. Event 2 uses label 6, but its results stay open until
  // January 5, so it is available without being in session.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(
      "id,name,type,member_ranking_type,result_closed_date,aggregation_date,master_release_label_id\n"
      "1,Running,ICON_COLLECTION,NONE,2024-01-12 00:00:00,2024-01-11 00:00:00,5\n"
      "2,Results,ICON_COLLECTION,NONE,2024-01-05 00:00:00,2023-12-11 00:00:00,6\n"));
  Tarsk::MngEventData::Init();
  Tarsk::MngEventData::CreateWithMst();
  ASSERT_TRUE(Tarsk::MngEventData::IsInSession(1));
  // Both halves are needed: if event 2 were not available at all, the cases below would say
  // nothing about events of which only the results are left.
  ASSERT_TRUE(Tarsk::MngEventData::IsAvailable(2) && !Tarsk::MngEventData::IsInSession(2));
  // Both are references to the live save records, so a case is set up by plain assignment and
  // nothing is written to a file.
  auto& confirmed = Tarsk::MngSaveData::BadgeAndVoiceConditionSaveData().ConfirmedEventIDList();
  auto& opened = Tarsk::MngSaveData::EventSaveData().EventTransitionDict();
  const struct {
    std::vector<std::uint32_t> confirmed;
    // An empty value means that no entry is written for the event, which stands for never opened
    // and is not the same as opened at time 0.
    std::optional<std::int64_t> openedRunning, openedResults;
    bool badge;
  } cases[] = {
      {{}, now - kDay / 2, now - kDay / 2, true},  // the running event not confirmed
      {{1}, std::nullopt, now, true},              // confirmed, never opened
      {{1}, now - 2 * kDay, now, true},            // opened two days ago
      {{1}, now - kDay / 2, std::nullopt, false},  // opened today; the other one is past its session
      {{1, 2}, now - kDay / 2, now - 2 * kDay, false},
  };
  // The limit is 86,400 seconds: half a day (43,200) gives no badge for a confirmed event, two
  // days (172,800) do. The exact limit is not among the cases. The last two rows show event 2
  // giving no badge, whether unconfirmed or opened long ago.
  for (const auto& c : cases) {
    confirmed = c.confirmed;
    opened.clear();
    if (c.openedRunning) opened[1] = *c.openedRunning;
    if (c.openedResults) opened[2] = *c.openedResults;
    EXPECT_EQ(Tarsk::ShellPorts::State().HasEventBadge(), c.badge)
        << "confirmed " << c.confirmed.size() << ", opened " << c.openedRunning.value_or(-1) - now;
  }
}

// A mission's challenge button reaches the scene stack: the top it reads is the stack's, and
// the wipe's preparation calls back once with its input lock released.
TEST_F(ClientPortsTest, MissionChallengesReachTheSceneStackAndTheWipe) {
  Boot();
  auto screens = Tarsk::MissionChallengePort::Screens();
  // Compared with the controller's own answer and not with a fixed type, because the point is that
  // both read the same stack.
  EXPECT_EQ(screens->TopSceneType(), Tarsk::SceneController::TopSceneType());
  int ready = 0;
  screens->PreparePlay(System::Action<>([&ready] { ++ready; }));
  // The preparation plays over frames, so the callback is awaited. It has to come once, and the
  // input lock has to be gone by then.
  for (int i = 0; i < 60 && ready == 0; ++i) Frames(1);
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // The browser gets the address the mission names.
  struct Browser final : Engine::IExternalBrowserPort {
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
      opened.push_back(url);
      return true;
    }
  };
  auto browser = std::make_shared<Browser>();
  // Set after Boot so that this port is the one in use when the screen opens the address.
  Engine::ExternalBrowser::SetPort(browser);
  screens->OpenExternalBrowser("https://social.example.com/lumeva");
  EXPECT_EQ(browser->opened, (std::vector<std::string>{"https://social.example.com/lumeva"}));
}

// A tap on a reward icon shows that reward in the reward detail dialog, worded as one that can
// be acquired.
TEST_F(ClientPortsTest, ARewardIconTapOpensTheRewardDetailDialog) {
  Boot();
  Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
  for (const char* art : {"UI/Reward", "UI/Periphery", "UI/Nodes", "UI/Art"})
    Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / art, art, ".png");
  Tarsk::InputManager::Construct();
  Tarsk::RewardDetailPort::Open(Tarsk::REWARD_TYPE::ITEM, 1, 3);
  // The dialog is created on demand, so both its instance and its open state are awaited, the
  // instance first because it is null until then.
  for (int i = 0; i < 120 && !(Lumeva::RewardDetailDialog::Instance() && Lumeva::RewardDetailDialog::Instance()->IsOpened()); ++i)
    Frames(1);
  auto* detail = Lumeva::RewardDetailDialog::Instance();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->IsOpened());
  ASSERT_NE(detail->NumTitleText(), nullptr);
  // The expected text is looked up by its id and not written out, so the check is about which
  // wording was chosen.
  EXPECT_EQ(detail->NumTitleText()->GetText(),
            Tarsk::TextMstTable::GetText(Lumeva::RewardDetailDialog::TextIdOf(Lumeva::RewardDetailDialog::RewardTextType::CanBeAcquired)));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(ClientPortsTest, TheLiveAndTheSoundManagerReadTheStoredOptions) {
  Boot();
  // Only the record in memory is changed. The live and the sound manager have to read it when
  // asked, not keep a copy from the boot.
  auto& record = Tarsk::MngSaveData::OptionSaveData().OptionData();
  record.RhythmIconSpeedMaster(10.0f);
  record.TapTimingLeft(6.0f);
  record.TapTimingCenter(-3.0f);
  record.IconAttenuationType(1);
  // The three volumes differ, so two fields mixed up on the way would show, and they are exact in
  // binary floating point.
  record.LiveSEVolume(0.25f);
  record.LiveTapSEVolume(0.5f);
  record.LiveVoiceVolume(0.125f);
  const Lumeva::LiveOptions live = Lumeva::LiveUtils::Options();
  EXPECT_FLOAT_EQ(live.rhythmIconSpeedMaster, 10.0f);
  EXPECT_FLOAT_EQ(live.tapTimingLeft, 6.0f);
  EXPECT_FLOAT_EQ(live.tapTimingCenter, -3.0f);
  EXPECT_EQ(live.iconAttenuationType, 1);
  // The MASTER level takes its marker time from the stored MASTER speed, so asking by level has to
  // give the same time as asking with the speed 10.0.
  EXPECT_FLOAT_EQ(Lumeva::LiveUtils::GetMarkerMoveTime(Tarsk::LIVE_LEVEL::MASTER), Lumeva::LiveUtils::GetMarkerMoveTime(10.0f));
  const auto volumes = Tarsk::SoundManager::GetSavedVolumes();
  EXPECT_FLOAT_EQ(volumes.liveSe, 0.25f);
  EXPECT_FLOAT_EQ(volumes.liveTapSe, 0.5f);
  EXPECT_FLOAT_EQ(volumes.liveVoice, 0.125f);
}

// Rows picked to separate the rules: 1 is an initial stamp, 3 can be used in chat but not in
// multiplayer, and 5 and 7 are neither initial nor restricted. Returns false if the table couldn't
// be loaded, which callers assert on.
bool LoadChatStamps() {
  return Tarsk::MstTesting::WriteAndLoad<Tarsk::ChatStampMstTable>(
      "id,name,group,is_usable_chat,is_usable_multi,filename,order,initial_stamp,master_release_label_id\n"
      "1,Hello,TRUV,1,1,stamp_001,1,1,1\n"
      "3,Eat,TRUV,1,0,stamp_003,3,0,1\n"
      "5,Night,PLOMRE,1,1,stamp_005,5,0,1\n"
      "7,Yay,TRUV,1,1,stamp_007,7,0,1\n");
}

// The multiplayer stamp picker offers the stamps the server says the player holds (not only the
// initial ones), those usable in multiplayer, read through the booted client.
TEST_F(ClientPortsTest, TheStampPickerOffersTheHeldStampsUsableInMultiplayer) {
  Boot();
  ASSERT_TRUE(LoadChatStamps());
  // Passed out of order on purpose: the names come back as 1, 3, 5, so the result doesn't follow
  // the order in which the server listed them.
  Lumeva::Chat::MngChatData::UpdateStampHash({3, 5, 1});
  const auto names = Lumeva::StampDialog::OwnedStampNames();
  EXPECT_EQ(names, (std::vector<std::string>{"stamp_001", "stamp_003", "stamp_005"}));
  // The held names still include stamp 3. It is dropped in this step because its is_usable_multi
  // is 0, which leaves 1 and 5.
  EXPECT_EQ(Lumeva::Multi::MultiStampIds(names), (std::vector<std::uint32_t>{1, 5}));
  // What the server no longer lists is not offered, initial or not.
  Lumeva::Chat::MngChatData::UpdateStampHash({7});
  EXPECT_EQ(Lumeva::Multi::MultiStampIds(Lumeva::StampDialog::OwnedStampNames()), (std::vector<std::uint32_t>{7}));
}

// A chat stamp reward counts 1 held while the chat state lists the stamp, else 0 (a missing
// row too), read through the booted client's held amounts.
TEST_F(ClientPortsTest, AChatStampRewardIsHeldWhileTheChatStateListsIt) {
  Boot();
  ASSERT_TRUE(LoadChatStamps());
  using Tarsk::REWARD_TYPE;
  // The update replaces the held set and doesn't add to it: after the later call with 7 alone,
  // stamp 5 counts 0 again.
  Lumeva::Chat::MngChatData::UpdateStampHash({3, 5});
  EXPECT_EQ(Tarsk::RewardUtils::GetRewardOwnAmount(REWARD_TYPE::CHAT_STAMP, 5u), 1);
  EXPECT_EQ(Tarsk::RewardUtils::GetRewardOwnAmount(REWARD_TYPE::CHAT_STAMP, 7u), 0);
  // There is no row 99 in the table; the answer is a plain 0 and not an error.
  EXPECT_EQ(Tarsk::RewardUtils::GetRewardOwnAmount(REWARD_TYPE::CHAT_STAMP, 99u), 0);
  Lumeva::Chat::MngChatData::UpdateStampHash({7});
  EXPECT_EQ(Tarsk::RewardUtils::GetRewardOwnAmount(REWARD_TYPE::CHAT_STAMP, 5u), 0);
  EXPECT_EQ(Tarsk::RewardUtils::GetRewardOwnAmountText(REWARD_TYPE::CHAT_STAMP, 7u), "1");
}

// A live's TITLE condition is met by the player's current title, read through the booted client.
TEST_F(ClientPortsTest, ALiveTitleConditionReadsThePlayersCurrentTitle) {
  Boot();
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TitleMstTable>(
      "id,name,category,detail_text,priority,sprite_name,master_release_label_id\n"
      "1,Rookie,NORMAL,a,10,t1,1\n"
      "2,Fan,MEMBER,b,20,t2,1\n"));
  Tarsk::ProtocolData::User user;
  // The first id is the current title and the following one is the sub title, so the player counts
  // as wearing 2 although 1 is in the list too.
  user.master_title_ids = {2, 1};
  Tarsk::MngUserData::UserData(Tarsk::UserData(user));
  ASSERT_EQ(Tarsk::MngUserData::TitleId(), 2u);
  Lumeva::LiveUtils::ConditionList query;
  // The first condition names title 2 and is met. The second accepts 1 or 3, and 1 is only the sub
  // title, so it stays unmet. The rows are moved out of the parsed list, which isn't used again.
  for (auto& row : Tarsk::LiveConditionMstTable::ParseCsvToObjects(
           "master_live_id,number,detail,type,values,amount,compare_type,master_release_label_id\n"
           "1,1,,TITLE,[2],0,0,1\n"
           "1,2,,TITLE,[1/3],0,0,1\n"))  // the sub title does not count
    query.push_back(std::make_shared<const Tarsk::LiveConditionMst>(std::move(row)));
  // Returns the conditions that are not met, so a met one is absent from the result. A title
  // condition needs no cards, hence the empty list.
  const auto unmet = Lumeva::LiveUtils::CreateUnmatchedLiveConditionList(query, std::vector<const Tarsk::CardData*>{});
  ASSERT_EQ(unmet.size(), 1u);
  EXPECT_EQ(unmet[0]->Number(), 2u);
}

TEST_F(ClientPortsTest, StoreLinksGoToTheExternalBrowserAndOnlyWebAddresses) {
  // Stands in for the desktop browser and keeps what reaches it, so an address held back earlier
  // is simply missing from the list.
  struct Browser final : Engine::IExternalBrowserPort {
    std::vector<std::string> opened;
    bool Open(const std::string& url) override {
      opened.push_back(url);
      return true;
    }
  };
  Boot();
  auto browser = std::make_shared<Browser>();
  Engine::ExternalBrowser::SetPort(browser);
  Tarsk::Network::ApplicationPorts::OpenURL("https://store.example.com/app?id=1");
  Tarsk::Network::ApplicationPorts::OpenURL("file:///etc/passwd");
  // Two addresses were asked for and one arrived: the file: address is dropped before the browser
  // port is called.
  EXPECT_EQ(browser->opened, (std::vector<std::string>{"https://store.example.com/app?id=1"}));
}

TEST_F(ClientPortsTest, PushedStartTimeReachesThePeriodChecksAndTheOffers) {
  Boot();
  App::ClientPorts::Install();  // installing again does not subscribe twice
  int calls = 0;
  Tarsk::Protocol::OnUpdateStartTimeNotify() += System::Action<std::int64_t>([&calls](std::int64_t) { ++calls; });
  // One push has to reach two separate holders, the period checks and the offers, both filled by
  // the subscription made at the installation.
  Tarsk::Protocol::CallOnUpdateStartTimeNotify(1700000000);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Tarsk::TarskUtils::UserStartTime(), 1700000000);
  EXPECT_EQ(Tarsk::OfferStatePort::StartTime(), 1700000000);
  // A reset keeps the subscription: the next login's push still arrives.
  Tarsk::TarskUtils::ResetApplication();
  for (int i = 0; i < 300 && Engine::SceneManager::GetActiveScene().name() != "TitleScene"; ++i) Frames(1);
  // A different time from the first push, so a value that merely survived the reset can't pass for
  // a new one.
  Tarsk::Protocol::CallOnUpdateStartTimeNotify(1700000500);
  EXPECT_EQ(Tarsk::TarskUtils::UserStartTime(), 1700000500);
}

TEST_F(ClientPortsTest, NodesAndTitleFollowTheServicePhase) {
  Boot();
  EXPECT_FALSE(Tarsk::NodeStatePort::IsGameClosed());
  // Changed after the boot: the port has to ask for the current phase at each call, not remember
  // the one from the installation.
  Lumeva::LumevaGameUtil::SetIsServerNotFound(true);
  EXPECT_TRUE(Tarsk::NodeStatePort::IsGameClosed());
}

TEST_F(ClientPortsTest, DeviceScreenRequestsAreLoggedOncePerChange) {
  Boot();
  // Counted after Boot so that lines logged while the ports are installed don't enter the
  // difference.
  const auto before = CountLogs(Engine::LogType::Log);
  Engine::DeviceScreen::setSleepTimeout(Engine::SleepTimeout::NeverSleep);
  Engine::DeviceScreen::setSleepTimeout(Engine::SleepTimeout::NeverSleep);
  Engine::DeviceScreen::setOrientation(Engine::ScreenOrientation::LandscapeLeft);
  // Three requests give two lines: the second NeverSleep changes nothing and is not logged, while
  // the orientation is a change of its own.
  EXPECT_EQ(CountLogs(Engine::LogType::Log) - before, 2u);
  EXPECT_EQ(Engine::DeviceScreen::sleepTimeout(), Engine::SleepTimeout::NeverSleep);
}

}  // namespace

// Deleting the game data from the title menu leaves no choice of the last player in memory:
// the installed title menu edges put the live boosts and the home presets back.
TEST_F(ClientPortsTest, TheTitleMenusDeletionResetsTheLiveBoostsAndTheHomePresets) {
  Boot();
  // Set straight into the static fields, as a player's choices during a session would leave them,
  // so the reset has something to undo.
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 3;
  Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost = 2;
  Tarsk::StaminaUtils::Settings::LpCampaignValue = 1.0f;
  Lumeva::LiveUtils::SelectEventStaminaBoost = 4;
  auto* presets = Lumeva::HomePresetManager::Instance();
  Tarsk::ProtocolData::PresetData empty, chosen;
  chosen.master_preset_background_id = 2;
  chosen.master_card_id = 1001;
  // Only the second of the four presets has content, so making a main one has to move the index
  // away from 0.
  presets->Load({empty, chosen, empty, empty});
  presets->SetMain();
  // Both assertions make sure that the presets are away from their initial state; otherwise the
  // checks after the reset would pass without it doing anything.
  ASSERT_NE(presets->Index(), 0);
  ASSERT_TRUE(presets->IsSetMain());
  Lumeva::ITitleMenuPorts* menu = Lumeva::TitleMenuPorts::Get();
  ASSERT_NE(menu, nullptr);
  menu->ResetLocalState();
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectStaminaBoost, Lumeva::LiveUtils::SELECT_STAMINA_BOOST);
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::SelectMultiStaminaBoost, Lumeva::LiveUtils::SELECT_MULTI_STAMINA_BOOST);
  // Exact comparison of floats is fine here: the reset assigns the constant, with no arithmetic in
  // between.
  EXPECT_EQ(Tarsk::StaminaUtils::Settings::LpCampaignValue, Lumeva::LiveUtils::LP_CAMPAIGN_VALUE);
  EXPECT_EQ(Lumeva::LiveUtils::SelectEventStaminaBoost, Lumeva::LiveUtils::SELECT_EVENT_STAMINA_BOOST);
  EXPECT_EQ(presets->Index(), 0);
  EXPECT_FALSE(presets->IsSetMain());
  // A slot may be null, and such a slot has nothing to clear; the others have to be empty.
  for (const auto& preset : presets->GetPresets())
    if (preset) EXPECT_TRUE(preset->IsEmpty());
}

// A tutorial step's loading gauge follows the build's progress table: each step takes the
// first row at or above it, the row's value through the table's ease-in-out curve.
TEST_F(ClientPortsTest, TheLoadingGaugeOfATutorialStepFollowsTheBuildsProgressTable) {
  const auto resources = Engine::Application::resourcesPath();
  // Comes before Boot so that the installation already sees the build's own folder, where the
  // progress table is.
  Engine::Application::SetResourcesPath(LUMEVA_UI_BUILT);
  Boot();
  // The curve is 3u² - 2u³ scaled to 100, flat at both ends. For the table value 6, u is 0.06 and
  // the result about 1.04; for 62 it is about 67.65; 0 and 100 stay as they are.
  const auto eased = [](float value) {
    const float u = value / 100.0f;
    return 100.0f * u * u * (3.0f - 2.0f * u);
  };
  struct Case {
    int step;
    // Empty when the step lies beyond the last row, in which case no entry is expected.
    std::optional<float> percent;
    bool enabled;
  };
  // Steps 0 and 2 share the first row and step 3 moves on to the next. Steps 27 and 28 both stand
  // at 100 but differ in the enabled flag, and step 29 finds no row.
  for (const Case& c : {Case{0, eased(6), true}, Case{2, eased(6), true}, Case{3, eased(14), true}, Case{15, eased(62), true},
                        Case{27, 100.0f, true}, Case{28, 100.0f, false}, Case{29, std::nullopt, false}}) {
    const auto entry = Lumeva::LoadingProgressUI::TutorialProgressOf(c.step);
    ASSERT_EQ(entry.has_value(), c.percent.has_value()) << "step " << c.step;
    // Without an entry there is nothing to compare. The assertion above has made sure that the
    // expected percent is then empty as well, so neither optional is read while empty.
    if (!entry) continue;
    EXPECT_NEAR(entry->Percent, *c.percent, 0.05f) << "step " << c.step;
    EXPECT_EQ(entry->Enabled, c.enabled) << "step " << c.step;
  }
  // The path is shared by the whole process, so it is put back for the tests that follow.
  Engine::Application::SetResourcesPath(resources);
}
