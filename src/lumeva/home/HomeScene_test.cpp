// The home screen from its shipped template, art and sample rows, under the shell's header and
// footer: the entry chain, the front UI's banner routing and automatic hiding, and pictures
// at 1920 x 1080, 4:3 and 19.5:9.
#include "ScratchFolder.h"
#include "lumeva/home/HomeScene.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "GlParity.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "lumeva/multi/core/MultiEventTopInput.h"
#include "lumeva/home/HomeBackground.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/home/HomePreset.h"
#include "lumeva/home/preset/HomePresetScene.h"
#include "lumeva/shop/ShopBilling.h"
#include "mirqgamelib/NativeBridge.h"
#include "mirqgamelib/Payment.h"
#include "mirqgamelib/testing/ScriptedGameLib.h"
#include "tarsk/login/LoginPorts.h"
#include "tarsk/login/testing/FixedLoginPlatform.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/platform/notification/LocalNotificationManager.h"
#include "lumeva/home/testing/BuiltSprites.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngPresentBoxData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngShopItemData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/mst/gacha/ShopTables.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/TutorialState.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/DateConditionMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/home/HomeBannerMstTable.h"
#include "tarsk/mst/home/HomeBgMstTable.h"
#include "tarsk/mst/home/LocationMstTable.h"
#include "tarsk/data/managers/MngMovieData.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "tarsk/mst/home/PresetBackgroundMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/scene/ScenePorts.h"
#include "tarsk/sound/SoundDatabase.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/SysVoice.h"
#include "tarsk/sound/testing/TestBank.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/testing/ShellTest.h"

namespace {

using namespace Lumeva;
namespace fs = std::filesystem;
using Tarsk::HOME_BANNER_TYPE;
using End = HomeScene::EntryChainEnd;

Tarsk::MstPtr<Tarsk::HomeBannerMst> Banner(HOME_BANNER_TYPE type, const std::string& value) {
  return std::make_shared<const Tarsk::HomeBannerMst>(9u, type, value, 0, "", 1, 1, 1u);
}

// The login-notice check, answered at once or held until the test answers.
struct LoginNotice final : Tarsk::ILoginNoticeCheck {
  void CheckUpdate(Tarsk::SceneType, Tarsk::SceneType, System::Action<bool> onComplete) override {
    ++checks;
    if (hold) held = onComplete;
    else onComplete.Call(production);
  }
  bool hold = false, production = false;
  int checks = 0;
  System::Action<bool> held;
};

class HomeSceneTest : public Testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Tarsk::InputManager::Construct();
    Tarsk::MngSaveData::ReloadSaveData();
    // Templates: the screens from the sources, the shared parts from the build.
    Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      return path.starts_with("scenes/") || path.starts_with("shell/") ? content(path) : built(path);
    });
    for (const char* folder : {"UI/Home", "UI/Decor", "UI/Periphery", "UI/Art", "UI/Menus", "UI/Event"})
      Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    using Tarsk::MstTesting::WriteAndLoad;
    const fs::path mst(LUMEVA_CONTENT_MST);
    for (const char* table : {"text.csv", "release_label.csv", "card.csv", "group.csv", "preset_background.csv", "url.csv",
                              "dialog_button.csv", "dialog.csv", "voice.csv", "character_sys_voice.csv"}) {
      const std::string csv = Testing::ReadText(mst / table);
      const std::string name(table);
      bool ok = false;
      if (name == "text.csv") ok = WriteAndLoad<Tarsk::TextMstTable>(csv);
      else if (name == "release_label.csv") ok = WriteAndLoad<Tarsk::ReleaseLabelMstTable>(csv);
      else if (name == "card.csv") ok = WriteAndLoad<Tarsk::CardMstTable>(csv);
      else if (name == "group.csv") ok = WriteAndLoad<Tarsk::GroupMstTable>(csv);
      else if (name == "voice.csv") ok = WriteAndLoad<Tarsk::VoiceMstTable>(csv);
      else if (name == "character_sys_voice.csv") ok = WriteAndLoad<Tarsk::CharacterSysVoiceMstTable>(csv);
      else if (name == "preset_background.csv") ok = WriteAndLoad<Tarsk::PresetBackgroundMstTable>(csv);
      else if (name == "url.csv") ok = WriteAndLoad<Tarsk::UrlMstTable>(csv);
      else if (name == "dialog_button.csv") ok = WriteAndLoad<Tarsk::DialogButtonMstTable>(csv);
      else ok = WriteAndLoad<Tarsk::DialogMstTable>(csv);
      ASSERT_TRUE(ok) << table;
    }
    // The gacha banner shows the logo of the shell's lottery 1 from the sample image rows.
    Tarsk::SampleTesting::Load<Tarsk::LotteryImageMstTable>();
    ASSERT_TRUE(WriteAndLoad<Tarsk::HomeBannerMstTable>(
        "id,type,value,device_type,sprite_name,position,priority,master_release_label_id\n"
        "1,LOTTERY,1,0,home_banner_gacha,1,300,1\n2,CAMPAIGN,5,0,home_banner_campaign,2,200,1\n"
        "3,EVENT,1,0,home_banner_event,3,100,1\n"));
    sprites = std::make_shared<Testing::HomeBuiltSprites>();
    Tarsk::SpriteLoader::SetSource(sprites);
    login = std::make_shared<LoginNotice>();
    Tarsk::ScenePorts::SetLoginNotice(login);
    Tarsk::TutorialState::SetIsTutorialDoing([] { return false; });
    Tarsk::SysVoice::Seed(7);
    // The home voice's candidates follow the clock: a fixed evening in January.
    Fenlow::GameTime::SetBaseTime(1767258000);
    Tarsk::TarskUtils::SetResetApplicationRoutine([this] { ++resets; });
    logs = Engine::Log::Handler([this](const std::string& message, const std::string&, Engine::LogType) { lines.push_back(message); });
    Engine::Log::AddMainThreadHandler(logs);
    Tarsk::UIDB::Set({{"ShortMessageDialog", Engine::SceneTemplate::Load("UI/Dialogs/ShortMessageDialog")}});
    Tarsk::UIController::Initialize();
    // A registry without templates: every screen the home leads to is an empty one.
    Tarsk::SceneRegistry::RegisterScenes(fs::path(Engine::Application::resourcesPath()) / "no-templates");
  }
  void TearDown() override {
    Engine::Log::RemoveMainThreadHandler(logs);
    Tarsk::SpriteLoader::SetSource(nullptr);
    ShellTest::TearDown();
  }

  // The sample presets: the studio with Aoi in slot 0, an empty slot, Aoi alone in slot 2.
  static void LoadPresets() {
    Tarsk::ProtocolData::PresetData first, empty, third;
    first.master_preset_background_id = 1;
    first.master_card_id = 1001;
    third.master_card_id = 1001;
    HomePresetManager::Instance()->Load({first, empty, third, empty});
  }

  // The home screen over `parent`, set up as on an entry but without the home record: the
  // front UI bound, banners and badges filled, entered.
  HomeScene* Open(Engine::Transform* parent = nullptr) {
    auto* root = Engine::SceneTemplate::Load("scenes/HomeScene")->Instantiate(parent);
    auto* home = root->GetComponent<HomeScene>();
    if (!home) return nullptr;
    HomePresetManager::Init();
    LoadPresets();
    home->FrontUI()->SetHomeScene(home);
    home->FrontUI()->Initialize(false);
    bindHome(home);
    int bannersDone = 0;
    home->FrontUI()->SetupHomeBanner([&] { ++bannersDone; });
    home->FrontUI()->UpdateNotifications();
    Frames(2);
    EXPECT_EQ(bannersDone, 1);
    int entered = 0;
    home->EnterScene(true, [&] { ++entered; });
    Frames(30);
    EXPECT_EQ(entered, 1);
    return home;
  }
  // The front UI's requests, bound as the screen's first load binds them.
  static void bindHome(HomeScene* home) { home->BindFrontUIRequests(); }
  // Runs the entry chain and counts how it ends.
  void Arrive(HomeScene* home) {
    home->OnEntryChainEnded = [this](End how) { ends.push_back(how); };
    home->PostEnterScene(true, [this] { ++switched; });
  }
  // The shared text dialog from its template.
  void UseTextDialog() {
    if (!Tarsk::TextDialog::Object())
      Tarsk::TextDialog::SetObject(
          Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate(canvas->transform())->GetComponent<Tarsk::TextDialogObject>());
    ASSERT_NE(Tarsk::TextDialog::Object(), nullptr);
  }
  // Event 51 "Snow Cup", closed on 2025-12-20, its results out from `aggregation` to 2026-01-10,
  // not yet announced; `rewardStates`: the player's points have reward states.
  void ClosedEvent(const std::string& aggregation, bool rewardStates) {
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
        Testing::ReadText(fs::path(LUMEVA_CONTENT_MST) / "release_label.csv") +
        "900,closed event,1,event,2025-12-01 00:00:00,2025-12-20 00:00:00\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(
        "id,name,type,member_ranking_type,result_closed_date,aggregation_date,master_release_label_id\n"
        "51,Snow Cup,SOLO_POINT,NONE,2026-01-10 00:00:00," + aggregation + ",900\n"));
    Tarsk::MngEventData::CreateWithMst();
    Tarsk::ProtocolData::EventPoint point;
    point.master_event_id = 51;
    point.SetType(Tarsk::EVENT_POINT_TYPE::EVENT_POINT);
    if (rewardStates) point.reward_status = {1, 0};
    Tarsk::MngEventData::UpdateEventPoint({point});
    Tarsk::MngSaveData::DialogSaveData().EventResultAnnounceCheck().clear();
  }
  bool Logged(const std::string& part) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }
  bool BalloonShown(HomeScene* home) const {
    auto* serif = home->FrontUI()->Serif();
    return serif && serif->sceneObject()->activeInHierarchy() && serif->CharacterId() != 0;
  }

  std::shared_ptr<Testing::HomeBuiltSprites> sprites;
  std::shared_ptr<LoginNotice> login;
  Engine::Log::Handler logs;
  std::vector<std::string> lines;
  std::vector<End> ends;
  int switched = 0;
  int resets = 0;
};

// ---- prompt balloons after the tutorial ----

TEST_F(HomeSceneTest, ThePromptBalloonPointsAtTheFirstBeginnerMissionNotCleared) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(
      "id,value,master_release_label_id\nTUTORIAL_SPEECH_BUBBLE_MISSION_1,402,1\n"
      "TUTORIAL_SPEECH_BUBBLE_MISSION_2,408,1\nTUTORIAL_SPEECH_BUBBLE_MISSION_3,403,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MissionMstTable>(Testing::ReadText(fs::path(LUMEVA_CONTENT_MST) / "mission.csv")));
  MakeMainUI();
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  home->SetupPromptBalloon();
  const auto& prompts = home->PromptSettings();
  ASSERT_EQ(prompts.size(), 3u);
  EXPECT_EQ(prompts[0].MissionId, 402u);
  EXPECT_EQ(prompts[0].Button.Get(), Tarsk::MainFooter::GetMusicSelectButton());
  EXPECT_EQ(prompts[1].Button.Get(), Tarsk::MainFooter::GetGachaButton());
  EXPECT_EQ(prompts[2].Button.Get(), Tarsk::MainFooter::GetMemberButton());
  EXPECT_NE(prompts[2].Button.Get(), nullptr);
  using S = Tarsk::MISSION_STATUS;
  const auto mission = [](std::uint32_t id, S status) {
    Tarsk::ProtocolData::Mission m;
    m.master_mission_id = id;
    m.status = static_cast<std::int32_t>(status);
    return m;
  };
  struct Case {
    std::vector<Tarsk::ProtocolData::Mission> missions;
    const char* textId;  // none: no balloon
  };
  const Case cases[] = {
      {{mission(402, S::PROGRESS), mission(408, S::NONE), mission(403, S::NONE)}, "Tutorial_Recommend_Live"},
      {{mission(402, S::CLEAR), mission(408, S::PROGRESS), mission(403, S::NONE)}, "Tutorial_Recommend_Gacha"},
      {{mission(402, S::RECEIVED), mission(408, S::RECEIVED), mission(403, S::PROGRESS)}, "Tutorial_Recommend_Lesson"},
      {{mission(402, S::RECEIVED), mission(408, S::CLEAR), mission(403, S::RECEIVED)}, nullptr},
      // A mission the player has no data of never prompts.
      {{mission(403, S::NONE)}, "Tutorial_Recommend_Lesson"},
      {{}, nullptr},
  };
  for (const auto& c : cases) {
    Tarsk::MngMissionData::Init();
    Tarsk::MngMissionData::UpdateMissionDataList(c.missions);
    const auto* prompt = home->CurrentPrompt();
    if (c.textId == nullptr) {
      EXPECT_EQ(prompt, nullptr);
      continue;
    }
    ASSERT_NE(prompt, nullptr) << c.textId;
    EXPECT_EQ(prompt->TextId, c.textId);
  }
  // The step calls back once, at once, also while the tutorial runs.
  for (const bool tutorial : {false, true}) {
    Tarsk::TutorialState::SetIsTutorialDoing([tutorial] { return tutorial; });
    int done = 0;
    home->TutorialTransition([&] { ++done; });
    EXPECT_EQ(done, 1);
  }
  EXPECT_FALSE(HomeScene::IsNotClearBegginerMission(0));
}

// ---- entry chain ----

TEST_F(HomeSceneTest, TheEntryChainEndsOnceAndTheMemberSpeaksLast) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  Arrive(home);
  Frames(60);
  EXPECT_EQ(switched, 1);
  EXPECT_EQ(ends, std::vector<End>{End::Completed});
  EXPECT_EQ(login->checks, 1);
  EXPECT_TRUE(BalloonShown(home));
  EXPECT_EQ(home->FrontUI()->Serif()->CharacterId(), 101u);
  EXPECT_FALSE(home->IsEntryChainRunning());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(HomeSceneTest, ALoginNoticeProductionEndsTheChainRightAfterItsCheck) {
  login->production = true;
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  Arrive(home);
  Frames(60);
  EXPECT_EQ(switched, 1);
  EXPECT_EQ(ends, std::vector<End>{End::LoginNotice});
  EXPECT_FALSE(BalloonShown(home));  // no home voice on that entry
}

TEST_F(HomeSceneTest, LeavingTheScreenStopsTheChainSoNothingOfItLandsOnTheNextScreen) {
  login->hold = true;
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  Arrive(home);
  Frames(30);
  ASSERT_TRUE(static_cast<bool>(login->held));
  EXPECT_EQ(switched, 1);
  int left = 0;
  home->PreExitScene(true, [&] { ++left; });
  Frames(30);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(ends, std::vector<End>{End::Left});
  // The check answers after the screen went: the chain does not go on.
  login->held.Call(false);
  Frames(60);
  EXPECT_EQ(ends, std::vector<End>{End::Left});
  EXPECT_FALSE(BalloonShown(home));
  EXPECT_EQ(switched, 1);
}

TEST_F(HomeSceneTest, ANewArrivalEndsTheChainOfTheEarlierOneFirst) {
  login->hold = true;
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  Arrive(home);
  Frames(10);
  auto first = login->held;
  login->hold = false;
  Arrive(home);
  Frames(60);
  first.Call(false);
  Frames(30);
  EXPECT_EQ(ends, (std::vector<End>{End::Left, End::Completed}));
  EXPECT_EQ(switched, 2);
}

TEST_F(HomeSceneTest, AnEventsResultIsAnnouncedOnceWhileItsResultsAreOutAndItHasRewardStates) {
  // The clock stands at 2026-01-01 09:00 (the rows' time): the event closed on 2025-12-20, its
  // results close on 2026-01-10; the last case's results come out at this very second.
  ASSERT_NO_FATAL_FAILURE(UseTextDialog());
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  struct Case {
    const char* what;
    const char* aggregation;  // the results are out from here on
    bool rewardStates;
    bool announced;
  };
  const Case cases[] = {
      {"still tallying", "2026-01-05 00:00:00", true, false},
      {"no reward states", "2025-12-25 00:00:00", false, false},
      {"results out", "2026-01-01 09:00:00", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NO_FATAL_FAILURE(ClosedEvent(c.aggregation, c.rewardStates));
    ends.clear();
    Arrive(home);
    Frames(60);
    auto* dialog = Tarsk::TextDialog::Object();
    EXPECT_EQ(dialog->IsOpened(), c.announced);
    if (!c.announced) {
      EXPECT_EQ(ends, std::vector<End>{End::Completed});
      EXPECT_TRUE(Tarsk::MngSaveData::DialogSaveData().EventResultAnnounceCheck().empty());
      continue;
    }
    EXPECT_NE(dialog->MessageText().find("Snow Cup"), std::string::npos) << dialog->MessageText();
    // The chain waits for the dialog; the event is on the saved list before it closes.
    EXPECT_TRUE(ends.empty());
    EXPECT_EQ(Tarsk::Data::SaveData::DialogSaveData::Load().EventResultAnnounceCheck(), std::vector<std::uint32_t>{51});
    Tarsk::TextDialog::Close();
    Frames(60);
    EXPECT_EQ(ends, std::vector<End>{End::Completed});
    // The next arrival does not announce it again.
    ends.clear();
    Arrive(home);
    Frames(60);
    EXPECT_FALSE(dialog->IsOpened());
    EXPECT_EQ(ends, std::vector<End>{End::Completed});
  }
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(HomeSceneTest, OnATutorialPassTheHomesDialogsComeBeforeTheTutorialsStep) {
  ASSERT_NO_FATAL_FAILURE(UseTextDialog());
  MakeMainUI();
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  ASSERT_NO_FATAL_FAILURE(ClosedEvent("2025-12-25 00:00:00", true));
  // The tutorial's first pass, which steps the tutorial on to its gacha.
  using L = Tarsk::LOCAL_TUTORIAL_PROGRESS;
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(L::TUTORIAL_GACHA_HOME);
  Arrive(home);
  Frames(60);
  ASSERT_TRUE(Tarsk::TextDialog::Object()->IsOpened());
  EXPECT_EQ(Tarsk::TutorialController::LocalTutorialProgress(), L::TUTORIAL_GACHA_HOME);
  EXPECT_TRUE(ends.empty());
  Tarsk::TextDialog::Close();
  Frames(60);
  EXPECT_EQ(Tarsk::TutorialController::LocalTutorialProgress(), L::TUTORIAL_GACHA);
  EXPECT_EQ(ends, std::vector<End>{End::Completed});
  // No home voice while the tutorial runs.
  EXPECT_FALSE(BalloonShown(home));
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(L::NONE);
}

TEST_F(HomeSceneTest, PresentsNearTheirEndAreLookedAtOnlyWhileTheBoxHoldsOneNotReceived) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>("id,value\nPRESENT_BOX_EXPIRE_NOTIFY_HOUR,24\n"));
  Tarsk::ProtocolData::Gift gift;
  gift.id = 7;
  gift.reward_type = static_cast<std::int32_t>(Tarsk::REWARD_TYPE::ITEM);
  gift.value = 1;
  gift.amount = 1;
  gift.created_date_time = Fenlow::GameTime::Now().UnixTime() - 86400;
  gift.expire_date_time = Fenlow::GameTime::Now().UnixTime() + 3600;
  // This fixture has no place for the due-date dialog: a check that looks at the list says so.
  int dialogsAsked = 0;
  const Engine::Log::Handler counter([&](const std::string& text, const std::string&, Engine::LogType) {
    if (text.find("DueDateDialog") != std::string::npos) ++dialogsAsked;
  });
  Engine::Log::AddMainThreadHandler(counter);
  for (const bool serverCountsOne : {true, false}) {
    SCOPED_TRACE(serverCountsOne ? "the server counts one present" : "the server counts none");
    dialogsAsked = 0;
    ends.clear();
    auto* home = Open();
    ASSERT_NE(home, nullptr);
    Tarsk::MngPresentBoxData::SetPresentDataList({gift});
    // The home's record says the box is empty though the list of an earlier visit is still held.
    if (!serverCountsOne) Tarsk::MngPresentBoxData::UnreceivedPresentCount(0);
    Arrive(home);
    Frames(60);
    EXPECT_EQ(dialogsAsked > 0, serverCountsOne);
    EXPECT_EQ(ends, std::vector<End>{End::Completed});
  }
  Engine::Log::RemoveMainThreadHandler(counter);
}

TEST_F(HomeSceneTest, TheHomeAfterAResetSetsTheStaminaReminderAgain) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>("rank,exp,max_friend,max_lp\n1,0,10,50\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>("id,value\nSTAMINA_RECOVER_TIME,300\n"));
  Tarsk::MngStaminaData::Init();
  Tarsk::MngUserData::Init();
  Tarsk::MngUserData::UserData(Tarsk::UserData(Tarsk::ProtocolData::User{}));
  Tarsk::ProtocolData::Stamina stamina;
  stamina.stamina = 10;
  stamina.last_updated_time = Fenlow::GameTime::Now().UnixTime();
  Tarsk::Protocol::OnUpdateStaminaNotify().Invoke(stamina);
  ASSERT_TRUE(HomeScene::SecondsUntilFullStaminaNow().has_value());
  for (const bool afterReset : {false, true}) {
    SCOPED_TRACE(afterReset ? "the home after a reset" : "the first home");
    if (afterReset) Tarsk::LocalNotificationManager::Init();  // what the application's reset does
    auto* home = Open();
    ASSERT_NE(home, nullptr);
    home->SetLocalNotification();  // as each load of the screen does
    Tarsk::LocalNotificationManager::Cancel();
    Engine::Player::SetPause(true);
    auto* desktop = dynamic_cast<Tarsk::DesktopLocalNotification*>(Tarsk::LocalNotificationManager::Service());
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->Pending().size(), 1u);
    Engine::Player::SetPause(false);
    EXPECT_TRUE(desktop->Pending().empty());
  }
  // With the full-stamina notice switched off in the options a pause schedules nothing.
  Tarsk::MngSaveData::OptionSaveData().OptionData().IsInfoFullRecovery(false);
  Engine::Player::SetPause(true);
  auto* desktop = dynamic_cast<Tarsk::DesktopLocalNotification*>(Tarsk::LocalNotificationManager::Service());
  ASSERT_NE(desktop, nullptr);
  EXPECT_TRUE(desktop->Pending().empty()) << "the option is off";
  Engine::Player::SetPause(false);
  Tarsk::MngSaveData::OptionSaveData().OptionData().IsInfoFullRecovery(true);
}

// ---- banners ----

TEST_F(HomeSceneTest, BannerValuesThatAreNoIdsAreWarnedAndIgnored) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  // The screen changes the home asks the scene stack for.
  std::vector<std::pair<Tarsk::SceneType, std::any>> pushed;
  home->RequestPushSceneAdditive = [&pushed](Tarsk::SceneType type, std::any input) { pushed.emplace_back(type, std::move(input)); };
  home->RequestCleanPushSceneSingle = home->RequestPushSceneAdditive;
  struct Case {
    HOME_BANNER_TYPE type;
    const char* value;
    const char* logged;  // none: the banner's screen is pushed with its id
    Tarsk::SceneType pushed;
    std::optional<std::uint32_t> input;
  };
  // The screens and records of valid ids: ABannerTapOpensItsScreenWithTheRecordItReads.
  const Case cases[] = {
      {HOME_BANNER_TYPE::LOTTERY, "7a", "which is no id", Tarsk::SceneType::SizeOf, std::nullopt},
      {HOME_BANNER_TYPE::LOTTERY, "-3", "which is no id", Tarsk::SceneType::SizeOf, std::nullopt},
      {HOME_BANNER_TYPE::LOTTERY, "99999999999", "which is no id", Tarsk::SceneType::SizeOf, std::nullopt},
      {HOME_BANNER_TYPE::SHOP, "", "which is no id", Tarsk::SceneType::SizeOf, std::nullopt},
      {HOME_BANNER_TYPE::EVENT, "x1", "which is no id", Tarsk::SceneType::SizeOf, std::nullopt},
      {HOME_BANNER_TYPE::GPS, "", nullptr, Tarsk::SceneType::LocationInformationScene, std::nullopt},
  };
  for (const Case& c : cases) {
    lines.clear();
    pushed.clear();
    const auto mst = Banner(c.type, c.value);
    home->OnFrontUIBannerRequestScene(Tarsk::Home::GetHomeBannerJumpSceneType(mst.get()) == Tarsk::SceneType::SizeOf
                                          ? Tarsk::SceneType::GachaScene
                                          : Tarsk::Home::GetHomeBannerJumpSceneType(mst.get()),
                                      mst);
    Frames(2);
    if (c.logged) EXPECT_TRUE(Logged(c.logged)) << c.value;
    if (c.pushed == Tarsk::SceneType::SizeOf) {
      EXPECT_TRUE(pushed.empty()) << c.value;
      continue;
    }
    ASSERT_EQ(pushed.size(), 1u) << c.value;
    EXPECT_EQ(pushed[0].first, c.pushed) << c.value;
    if (c.input) EXPECT_EQ(std::any_cast<std::uint32_t>(pushed[0].second), *c.input) << c.value;
  }
  EXPECT_EQ(resets, 0);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(HomeSceneTest, ABannerTapOpensItsScreenWithTheRecordItReads) {
  // A duet (multiplayer) and a solo event open until 2099.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(
      "id,name,type,member_ranking_type,result_closed_date,aggregation_date,master_release_label_id\n"
      "41,Duet,MULTI_RANKING,NONE,2099-12-31 00:00:00,2099-12-30 00:00:00,2\n"
      "42,Solo,SOLO_POINT,NONE,2099-12-31 00:00:00,2099-12-30 00:00:00,2\n"));
  Tarsk::MngEventData::CreateWithMst();
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  std::vector<std::pair<Tarsk::SceneType, std::any>> pushed;
  int singles = 0;
  home->RequestPushSceneAdditive = [&pushed](Tarsk::SceneType type, std::any input) { pushed.emplace_back(type, std::move(input)); };
  home->RequestCleanPushSceneSingle = [&](Tarsk::SceneType type, std::any input) {
    ++singles;
    pushed.emplace_back(type, std::move(input));
  };
  struct Case {
    HOME_BANNER_TYPE type;
    const char* value;
    Tarsk::SceneType scene;
    bool single;
    // The id the screen reads from its input; none for a screen entered without one.
    std::function<std::optional<std::uint32_t>(const std::any&)> read;
  };
  const auto id = [](const std::any& in) -> std::optional<std::uint32_t> {
    if (const auto* v = std::any_cast<std::uint32_t>(&in)) return *v;
    return std::nullopt;
  };
  const Case cases[] = {
      {HOME_BANNER_TYPE::LOTTERY, "7", Tarsk::SceneType::GachaScene, false,
       [](const std::any& in) -> std::optional<std::uint32_t> {
         if (const auto* v = std::any_cast<GachaSceneData::MyInput>(&in)) return v->GachaId;
         return std::nullopt;
       }},
      {HOME_BANNER_TYPE::EVENT, "41", Tarsk::SceneType::MultiEventTopScene, true,
       [](const std::any& in) -> std::optional<std::uint32_t> {
         // Entered without its selection view open.
         if (const auto* v = std::any_cast<MultiEventTopInput>(&in); v && !v->OpenSelectionView) return v->EventId;
         return std::nullopt;
       }},
      {HOME_BANNER_TYPE::EVENT, "42", Tarsk::SceneType::EventTopScene, true, id},
      {HOME_BANNER_TYPE::SHOP, "2", Tarsk::SceneType::ShopScene, false, id},
      {HOME_BANNER_TYPE::GPS, "", Tarsk::SceneType::LocationInformationScene, false, nullptr},
  };
  for (const Case& c : cases) {
    pushed.clear();
    singles = 0;
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::HomeBannerMstTable>(
        "id,type,value,device_type,sprite_name,position,priority,master_release_label_id\n9," +
        std::string(Fenlow::EnumTraits<HOME_BANNER_TYPE>::Name(c.type)) + ",\"" + c.value + "\",0,home_banner_gacha,1,1,1\n"));
    home->FrontUI()->SetupHomeBanner(nullptr);
    home->FrontUI()->OnClickBanner(0);
    Frames(5);
    ASSERT_EQ(pushed.size(), 1u) << c.value;
    EXPECT_EQ(pushed[0].first, c.scene) << c.value;
    EXPECT_EQ(singles, c.single ? 1 : 0) << c.value;
    if (c.read) EXPECT_EQ(c.read(pushed[0].second), Tarsk::Home::ParseBannerValue(c.value)) << c.value;
    else EXPECT_FALSE(pushed[0].second.has_value()) << c.value;
  }
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(HomeSceneTest, BannerTargetsByType) {
  struct Case {
    HOME_BANNER_TYPE type;
    const char* value;
    Tarsk::SceneType target;
  };
  const Case cases[] = {
      {HOME_BANNER_TYPE::LOTTERY, "1", Tarsk::SceneType::GachaScene},
      {HOME_BANNER_TYPE::EVENT, "1", Tarsk::SceneType::SizeOf},  // no such event
      {HOME_BANNER_TYPE::EVENT, "abc", Tarsk::SceneType::SizeOf},
      {HOME_BANNER_TYPE::SHOP, "1", Tarsk::SceneType::ShopScene},
      {HOME_BANNER_TYPE::GPS, "", Tarsk::SceneType::LocationInformationScene},
      {HOME_BANNER_TYPE::NOTICE, "3", Tarsk::SceneType::SizeOf},
      {HOME_BANNER_TYPE::CAMPAIGN, "3", Tarsk::SceneType::SizeOf},
      {HOME_BANNER_TYPE::THEATER, "", Tarsk::SceneType::SizeOf},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tarsk::Home::GetHomeBannerJumpSceneType(Banner(c.type, c.value).get()), c.target) << static_cast<int>(c.type) << " " << c.value;
  }
  EXPECT_EQ(Tarsk::Home::GetHomeBannerJumpSceneType(nullptr), Tarsk::SceneType::SizeOf);
  EXPECT_EQ(Tarsk::Home::ParseBannerValue("4294967295"), 4294967295u);
  EXPECT_EQ(Tarsk::Home::ParseBannerValue("4294967296"), std::nullopt);
  EXPECT_EQ(Tarsk::Home::ParseBannerValue(" 1"), std::nullopt);
}

TEST_F(HomeSceneTest, NoticeBannersOpenTheDetailPageWithTheirValueEncoded) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  struct Case {
    HOME_BANNER_TYPE type;
    const char* value;
    const char* url;
    bool autoHideOff;
  };
  const Case cases[] = {
      {HOME_BANNER_TYPE::NOTICE, "12", "notice/detail/12", true},
      {HOME_BANNER_TYPE::CAMPAIGN, "../../api/user?x=1#", "notice/detail/..%2F..%2Fapi%2Fuser%3Fx%3D1%23", false},
      {HOME_BANNER_TYPE::NOTICE, "{0}{1}", "notice/detail/%7B0%7D%7B1%7D", true},
  };
  for (const Case& c : cases) {
    // One banner row, reached through the carousel's tap as the player reaches it.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::HomeBannerMstTable>(
        "id,type,value,device_type,sprite_name,position,priority,master_release_label_id\n9," +
        std::string(Fenlow::EnumTraits<HOME_BANNER_TYPE>::Name(c.type)) + ",\"" + c.value + "\",0,home_banner_campaign,1,1,1\n"));
    home->FrontUI()->SetupHomeBanner(nullptr);
    home->FrontUI()->IsEnableAutoImmersible = true;
    home->FrontUI()->OnClickBanner(0);
    EXPECT_EQ(home->FrontUI()->IsEnableAutoImmersible, !c.autoHideOff) << c.value;
    Frames(5);
    ASSERT_NE(home->Announcement(), nullptr);
    EXPECT_TRUE(home->Announcement()->Url().ends_with(c.url)) << home->Announcement()->Url();
    home->Announcement()->OnClosedOnce = nullptr;
    home->Announcement()->Close();
    Frames(30);
  }
  EXPECT_EQ(resets, 0);
}

// ---- home voice ----

TEST_F(HomeSceneTest, TheVoiceCandidatesFollowTheHourTheSeasonAndTheMembersBirthday) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DateConditionMstTable>(
      Testing::ReadText(fs::path(LUMEVA_CONTENT_MST) / "date_condition.csv")));
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  using T = Tarsk::SYSTEM_VOICE_TYPE;
  const auto card = Tarsk::CardMstTable::Get(1001);  // Aoi (born 4/12), a SMILE card
  ASSERT_NE(card, nullptr);
  HomePresetData preset(1, 0, 1001, 0, false);
  const auto offset = Fenlow::GameTime::DefaultLocalTimeOffset();
  const auto at = [&](int month, int day, int hour) { return Fenlow::GameTime::Create(2026, month, day, hour, 0, 0, offset); };
  const auto has = [](const HomeScene::VoiceData& v, T type) {
    return std::find(v.sytemVoiceTypeList.begin(), v.sytemVoiceTypeList.end(), type) != v.sytemVoiceTypeList.end();
  };
  struct HourCase {
    int hour;
    std::vector<T> in, out;
  };
  const HourCase hours[] = {
      {5, {T::TIME_FIRSTHALF, T::TIME_LATTERHALF, T::TIME_MORNING, T::TIME_NIGHT}, {T::TIME_NOON, T::TIME_EVENING}},
      {12, {T::TIME_FIRSTHALF, T::TIME_NOON}, {T::TIME_LATTERHALF, T::TIME_MORNING, T::TIME_EVENING, T::TIME_NIGHT}},
      {17, {T::TIME_FIRSTHALF, T::TIME_LATTERHALF, T::TIME_NOON, T::TIME_EVENING}, {T::TIME_MORNING, T::TIME_NIGHT}},
      {2, {T::TIME_LATTERHALF, T::TIME_NIGHT}, {T::TIME_FIRSTHALF, T::TIME_MORNING}},
  };
  for (const HourCase& c : hours) {
    const auto voice = home->CreateVoiceData(preset, *card, false, at(6, 1, c.hour));
    for (T type : c.in) EXPECT_TRUE(has(voice, type)) << c.hour << " " << static_cast<int>(type);
    for (T type : c.out) EXPECT_FALSE(has(voice, type)) << c.hour << " " << static_cast<int>(type);
    EXPECT_TRUE(has(voice, T::RANDOM) && has(voice, T::RANDOM_UNEVOLUTION_SMILE) && has(voice, T::TIME));
    EXPECT_FALSE(has(voice, T::TOUCH));
  }
  EXPECT_TRUE(has(home->CreateVoiceData(preset, *card, false, at(2, 1, 12)), T::SEASON_WINTER));
  EXPECT_TRUE(has(home->CreateVoiceData(preset, *card, false, at(3, 1, 12)), T::SEASON_SPRING));
  // On the birthday the untapped voice is the birthday line alone; a tap may draw any line.
  const auto birthday = home->CreateVoiceData(preset, *card, false, at(4, 12, 12));
  EXPECT_EQ(birthday.sytemVoiceTypeList, std::vector<T>{T::DAY});
  EXPECT_EQ(birthday.dateConditionIdSet, std::set<std::uint32_t>{1});
  const auto tapped = home->CreateVoiceData(preset, *card, true, at(4, 12, 12));
  EXPECT_TRUE(has(tapped, T::DAY) && has(tapped, T::TOUCH) && has(tapped, T::RANDOM));
  // The evolved look takes the evolved random lines.
  preset.IsEvolveCard = true;
  const auto evolved = home->CreateVoiceData(preset, *card, false, at(6, 1, 12));
  EXPECT_TRUE(has(evolved, T::RANDOM_EVOLUTION) && has(evolved, T::RANDOM_EVOLUTION_SMILE));
  EXPECT_FALSE(has(evolved, T::RANDOM_UNEVOLUTION_SMILE));
}

// ---- stamina notification ----

TEST_F(HomeSceneTest, ATapOnTheMemberSpeaksOnlyWithACardOutsideTheTutorialAndWithLinesOfHerOwn) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  auto* manager = HomePresetManager::Instance();
  const auto tap = [&] {
    home->FrontUI()->TouchToPlayVoice()->SimulateClick();
    Frames(10);
    return BalloonShown(home);
  };
  ASSERT_FALSE(BalloonShown(home));
  Tarsk::ProtocolData::PresetData room, empty, rin;
  room.master_preset_background_id = 1;
  rin.master_card_id = 1002;  // member 102
  // A preset without a card.
  manager->Load({room, empty, empty, empty});
  EXPECT_FALSE(tap());
  // The tutorial.
  LoadPresets();
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::LIVE_HOME);
  EXPECT_FALSE(tap());
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE);
  // A member without lines of her own.
  std::istringstream all(Testing::ReadText(fs::path(LUMEVA_CONTENT_MST) / "character_sys_voice.csv"));
  std::string kept, line;
  while (std::getline(all, line))
    if (line.find(",102,") == std::string::npos) kept += line + "\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterSysVoiceMstTable>(kept));
  manager->Load({rin, empty, empty, empty});
  EXPECT_FALSE(tap());
  // Aoi speaks.
  LoadPresets();
  EXPECT_TRUE(tap());
  EXPECT_EQ(home->FrontUI()->Serif()->CharacterId(), 101u);
}

TEST_F(HomeSceneTest, TheStaminaHintsOfTheVoiceTurnAtTheirThresholds) {
  // A maximum of 10 points, one stamina drink for 10 gems.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>("rank,exp,max_friend,max_lp\n1,0,10,10\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ShopItemMstTable>(
      "id,name,master_billing_shop_id,consume_type,price,master_shop_reward_id,buy_limit,startdash_time,startdash_expire_time,"
      "priority,sprite_name,time_reset_type,master_release_label_id\n"
      "1,Stamina Drink,0,GEM,10,1,0,0,0,100,,NONE,1\n2,Live Tickets,0,GEM,3,2,0,0,0,90,,NONE,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ShopRewardMstTable>(
      "id,number,type,give_type,value,is_bonus,level,amount,master_release_label_id\n"
      "1,1,STAMINA,DIRECT,0,0,0,10,1\n2,1,ITEM,DIRECT,2,0,0,5,1\n"));
  Tarsk::MngShopItemData::CreateWithMst();
  Tarsk::MngStaminaData::Init();
  Tarsk::MngCurrencyData::Init();
  Tarsk::MngUserData::Init();
  Tarsk::MngUserData::UserData(Tarsk::UserData(Tarsk::ProtocolData::User{}));
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  using T = Tarsk::SYSTEM_VOICE_TYPE;
  const auto card = Tarsk::CardMstTable::Get(1001);
  ASSERT_NE(card, nullptr);
  const HomePresetData preset(1, 0, 1001, 0, false);
  struct Case {
    std::int32_t stamina;
    std::int64_t gems;
    std::int32_t liveLp;
    bool lp, live;  // ADVICE_LP with TRIGGER_SHOP; ADVICE_LIVE
  };
  const Case cases[] = {
      {4, 10, 10, true, false},   // below half, the drink affordable
      {5, 10, 10, false, false},  // exactly half
      {4, 9, 10, false, false},   // a gem short of the drink (the cheaper item recovers nothing)
      {10, 10, 10, false, true},  // at the live's stamina
      {9, 10, 10, false, false},
      {3, 10, 3, true, true},
  };
  for (const Case& c : cases) {
    Tarsk::ProtocolData::Stamina stamina;
    stamina.stamina = c.stamina;
    stamina.last_updated_time = Fenlow::GameTime::NowUnixTime();
    Tarsk::Protocol::OnUpdateStaminaNotify().Invoke(stamina);
    Tarsk::ProtocolData::Gem gem;
    gem.total = c.gems;
    gem.free = c.gems;
    gem.charge = 0;
    Tarsk::Protocol::OnUpdateGemNotify().Invoke(gem);
    home->LIVE_LP = c.liveLp;
    const auto types = home->CreateVoiceData(preset, *card, false).sytemVoiceTypeList;
    const auto has = [&](T type) { return std::find(types.begin(), types.end(), type) != types.end(); };
    const std::string what = std::to_string(c.stamina) + " of 10, " + std::to_string(c.gems) + " gems";
    EXPECT_EQ(has(T::ADVICE_LP), c.lp) << what;
    EXPECT_EQ(has(T::TRIGGER_SHOP), c.lp) << what;
    EXPECT_EQ(has(T::ADVICE_LIVE), c.live) << what;
  }
}

TEST(HomeStaminaNotification, SchedulesForTheMomentStaminaIsFullAndNeverForAFullOrEmptyMaximum) {
  struct Case {
    std::int32_t stamina, max;
    std::int64_t next, each;
    std::optional<std::int64_t> seconds;
  };
  constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max() - 86400;
  const Case cases[] = {
      {7, 10, 120, 300, 720},                // 120 + 300 x 2
      {9, 10, 45, 300, 45},                  // one point missing
      {10, 10, 0, 300, std::nullopt},        // full
      {0, 0, 0, 300, std::nullopt},          // no maximum (no rank row)
      {5, -3, 0, 300, std::nullopt},         // a broken maximum
      {-4, 10, 60, 300, 60 + 300 * 9},       // a negative stored stamina counts as 0
      {5, 10, -30, 300, 0 + 300 * 4},        // a time from the past counts as now
      {5, 10, std::numeric_limits<std::int64_t>::max(), 300, kLimit},  // no clock: far away, no overflow
      {1, 1000000, 10, std::numeric_limits<std::int64_t>::max() / 2, kLimit},
  };
  for (const Case& c : cases)
    EXPECT_EQ(HomeScene::SecondsUntilFullStamina(c.stamina, c.max, c.next, c.each), c.seconds) << c.stamina << "/" << c.max;
}

// The pause handler's time comes from the player's stamina and the shipped recovery time (it
// read the constant by its plain name once, and was always the time to the next point only).
class HomeStaminaNowTest : public ::Testing::EngineTest {};

TEST_F(HomeStaminaNowTest, TheNotificationTimeCountsTheShippedRecoveryTimeForEveryMissingPoint) {
  constexpr std::int64_t kNow = 1767225600;
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>("rank,exp,max_friend,max_lp\n1,0,10,50\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>("id,value\nSTAMINA_RECOVER_TIME,300\n"));
  Tarsk::MngStaminaData::Init();
  Tarsk::MngUserData::Init();
  Tarsk::ProtocolData::User user;
  Tarsk::MngUserData::UserData(Tarsk::UserData(user));
  Tarsk::ProtocolData::Stamina record;
  record.stamina = 47;
  record.last_updated_time = kNow;
  Tarsk::Protocol::OnUpdateStaminaNotify().Invoke(record);
  Fenlow::GameTime::SetBaseTime(kNow + 100);
  EXPECT_EQ(HomeScene::SecondsUntilFullStaminaNow(), std::optional<std::int64_t>(200 + 300 * 2));
}

// ---- front UI ----

TEST_F(HomeSceneTest, TheFrontUIHidesItselfAfterAWhileWithoutATouchOnce) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  auto* ui = home->FrontUI();
  ASSERT_TRUE(ui->IsMenuShown());
  // Touches keep it up.
  for (int i = 0; i < 4; ++i) {
    Engine::Input::queue().Push({Engine::InputEvent::Type::TouchDown, 1, {10, 10}});
    Frames(60 * 6);
    Engine::Input::queue().Push({Engine::InputEvent::Type::TouchUp, 1, {10, 10}});
    Frames(1);
  }
  EXPECT_TRUE(ui->IsMenuShown());
  Frames(60 * 21);
  EXPECT_FALSE(ui->IsMenuShown());
  EXPECT_TRUE(ui->ShowUiButton()->sceneObject()->activeSelf());
  // The show button brings it back; the stopped timer stays stopped.
  ui->ShowUiButton()->SimulateClick();
  EXPECT_TRUE(ui->IsMenuShown());
  Frames(60 * 25);
  EXPECT_TRUE(ui->IsMenuShown());
}

TEST_F(HomeSceneTest, TheFrontUIStaysWhileAWindowIsOpenOrTheTutorialRuns) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  auto* ui = home->FrontUI();
  // The gift button asks for the present box (a screen this registry cannot make: it says
  // so) and the hiding resumes after it.
  lines.clear();
  ui->GiftButton()->SimulateClick();
  Frames(5);
  EXPECT_TRUE(Logged("the present box could not be loaded"));
  EXPECT_TRUE(ui->IsEnableAutoImmersible);
  ui->IsEnableAutoImmersible = false;
  Frames(60 * 25);
  EXPECT_TRUE(ui->IsMenuShown());
  ui->IsEnableAutoImmersible = true;
  ui->Initialize(true);
  Frames(60 * 25);
  EXPECT_TRUE(ui->IsMenuShown());
  EXPECT_FALSE(ui->GiftCountBadge()->activeSelf());
}

TEST_F(HomeSceneTest, HideAndShowButtonsTakeTheMemberTouchAreaAlong) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  auto* ui = home->FrontUI();
  ui->HideUiButton()->SimulateClick();
  EXPECT_FALSE(ui->IsMenuShown());
  EXPECT_FALSE(ui->TouchToPlayVoice()->sceneObject()->activeSelf());
  ui->ShowUiButton()->SimulateClick();
  EXPECT_TRUE(ui->IsMenuShown());
  EXPECT_TRUE(ui->TouchToPlayVoice()->sceneObject()->activeSelf());
}

TEST_F(HomeSceneTest, TheArrowsStepBetweenFilledPresetsAndTheCheckBoxMarksTheMain) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  auto* ui = home->FrontUI();
  auto* manager = HomePresetManager::Instance();
  ASSERT_TRUE(ui->ArrowRightButton()->sceneObject()->activeInHierarchy());
  ui->ArrowRightButton()->SimulateClick();
  EXPECT_EQ(manager->Index(), 2);
  ui->ArrowLeftButton()->SimulateClick();
  EXPECT_EQ(manager->Index(), 0);
  ui->MainToggle()->SelectToggle(0);
  EXPECT_EQ(manager->MainIndex(), 0);
  EXPECT_EQ(Tarsk::Data::SaveData::OptionSaveData::Load().OptionData().IsHomeSceneMain(), 0);
  ui->MainToggle()->SelectToggle(0);
  EXPECT_FALSE(manager->IsSetMain());
  Frames(5);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// What the arrows' animator shows: its state, how far the state has played, the right arrow's
// place and the arrows' opacity.
struct ArrowsSeen {
  std::string state;
  float time = 0, rightX = 0, alpha = 0;
  bool shown = false;
};

ArrowsSeen SeeArrows(HomeScene* home) {
  auto* right = home->FrontUI()->ArrowRightButton()->sceneObject();
  auto* arrows = right->transform()->parent()->sceneObject();
  const auto info = arrows->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0);
  return {info.name, info.normalizedTime, right->GetComponent<Engine::RectTransform>()->anchoredPosition().x,
          arrows->GetComponent<Engine::CanvasGroup>()->alpha(), arrows->activeInHierarchy()};
}

TEST_F(HomeSceneTest, OnEveryReturnTheArrowsSlideInFromTheSidesWhileMorePresetsThanOneAreFilled) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  const float placed = SeeArrows(home).rightX;
  // A return to the home: the screen is reloaded, then entered, as the scene stack does it.
  const auto comeBack = [&] {
    int reloaded = 0, entered = 0;
    home->ReloadScene(false, [&] { ++reloaded; });
    home->EnterScene(false, [&] { ++entered; });
    Frames(3);
    const ArrowsSeen during = SeeArrows(home);
    Frames(40);
    EXPECT_EQ(reloaded, 1);
    EXPECT_EQ(entered, 1);
    return std::make_pair(during, SeeArrows(home));
  };
  const auto [during, after] = comeBack();
  EXPECT_TRUE(during.shown);
  EXPECT_EQ(during.state, "ArrowsIn");
  EXPECT_GT(during.time, 0.0f);
  EXPECT_LT(during.time, 1.0f);
  EXPECT_GT(during.rightX, placed);
  EXPECT_LT(during.alpha, 1.0f);
  // Played out, the arrows stand where the screen draws them.
  EXPECT_TRUE(after.shown);
  EXPECT_EQ(after.state, "ArrowsIn");
  EXPECT_GE(after.time, 1.0f);
  EXPECT_FLOAT_EQ(after.rightX, placed);
  EXPECT_FLOAT_EQ(after.alpha, 1.0f);
  // With one filled preset there is nothing to step to: the animation does not bring them back.
  Tarsk::ProtocolData::PresetData only, empty;
  only.master_card_id = 1001;
  HomePresetManager::Instance()->Load({only, empty, empty, empty});
  EXPECT_FALSE(comeBack().first.shown);
  EXPECT_FALSE(SeeArrows(home).shown);
}

// A sound manager over the sample voice rows, every line a quiet cue of three seconds. The
// audio is rendered only when a test asks (`Speak`), so a line goes on until then.
class HeldVoices {
 public:
  void Install(const fs::path& bankDir) {
    Engine::Audio::AudioEngine::Initialize({48000, true, 0});
    std::map<std::string, std::vector<std::pair<std::string, int>>> sheets;
    std::istringstream rows(Testing::ReadText(fs::path(LUMEVA_CONTENT_MST) / "voice.csv"));
    std::string line;
    std::getline(rows, line);  // id,num,cue_sheet_name,cue_name,...
    while (std::getline(rows, line)) {
      std::vector<std::string> cells;
      std::istringstream cellsOf(line);
      for (std::string cell; std::getline(cellsOf, cell, ',');) cells.push_back(cell);
      if (cells.size() > 3) sheets[cells[2]].push_back({cells[3], 3000});
    }
    for (const auto& [sheet, cues] : sheets) Tarsk::SoundTesting::WriteBank(bankDir, sheet, cues, 0.01f);
    Tarsk::SoundManager::SetSoundLocater(std::make_shared<Tarsk::Sound::SoundLocater>(bankDir));
    Tarsk::SoundManager::SetSaveData(std::make_shared<NoSave>());
    m_Object = Engine::SceneObject::Create("SoundManager");
    m_Object->AddComponent<Tarsk::SoundManager>();
    Engine::Player::Frames(1, 1.0 / 60.0);
    ASSERT_TRUE(Tarsk::SoundManager::IsInitialize());
    Tarsk::SoundManager::AddLocalMstData();
  }
  void Uninstall() {
    if (m_Object) Engine::Object::DestroyImmediate(m_Object);
    m_Object = nullptr;
    Engine::Audio::AudioEngine::Finalize();
  }
  // Plays the audio on for `ms`.
  static void Speak(int ms) { Tarsk::SoundTesting::RenderStep(ms); }

 private:
  class NoSave final : public Tarsk::Sound::ISoundSaveData {
   public:
    Volumes GetVolumes() override { return {}; }
    std::uint32_t GetEstimatedLatency() override { return 0; }
    void SaveEstimatedLatency(std::uint32_t) override {}
  };
  Engine::SceneObject* m_Object = nullptr;
};

class HomeVoiceTest : public HomeSceneTest {
 protected:
  void SetUp() override {
    HomeSceneTest::SetUp();
    voices.Install(::Testing::ScratchFolder("lumeva-home-voice-banks"));
  }
  void TearDown() override {
    voices.Uninstall();
    HomeSceneTest::TearDown();
  }
  HeldVoices voices;
};

TEST_F(HomeVoiceTest, TheTalkBalloonFramesInWithTheLineAndOutWhenTheLineHasBeenSpoken) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  auto* talk = home->FrontUI()->CharaTalkAnimation();
  ASSERT_NE(talk, nullptr);
  auto* balloon = home->FrontUI()->CharacterTextUi()->GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(balloon, nullptr);
  home->FrontUI()->TouchToPlayVoice()->SimulateClick();
  Frames(3);
  ASSERT_TRUE(BalloonShown(home));
  EXPECT_TRUE(talk->IsSamePlayingStateIndex(0));
  EXPECT_GT(balloon->alpha(), 0.0f);
  EXPECT_LT(balloon->alpha(), 1.0f);
  Frames(30);
  EXPECT_FALSE(talk->IsPlaying());
  EXPECT_FLOAT_EQ(balloon->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(home->FrontUI()->CharacterTextUi()->transform()->localScale().x, 1.0f);
  // The line has been spoken: the balloon frames out.
  HeldVoices::Speak(3500);
  Frames(3);
  EXPECT_TRUE(talk->IsSamePlayingStateIndex(1));
  Frames(30);
  EXPECT_FALSE(talk->IsPlaying());
  EXPECT_FLOAT_EQ(balloon->alpha(), 0.0f);
  // Leaving the screen while the balloon frames in puts it at the end of its animation.
  home->FrontUI()->TouchToPlayVoice()->SimulateClick();
  Frames(3);
  ASSERT_TRUE(talk->IsSamePlayingStateIndex(0));
  ASSERT_LT(balloon->alpha(), 1.0f);
  home->PreExitScene(true, nullptr);
  Frames(1);
  EXPECT_FLOAT_EQ(balloon->alpha(), 1.0f);
  EXPECT_FALSE(talk->IsPlaying());
}

// When nothing is said, because the member has no line of the candidate types or the drawn
// line has no voice, the balloon of the line before stays as its frame-out left it.
TEST_F(HomeVoiceTest, WhenNothingIsSaidTheTalkBalloonIsLeftAlone) {
  const std::string shipped = Testing::ReadText(fs::path(LUMEVA_CONTENT_MST) / "character_sys_voice.csv");
  // Aoi's rows (member 101) dropped, or pointed at a voice the voice table lacks.
  const auto aoiRows = [&shipped](bool keep) {
    std::istringstream all(shipped);
    std::string csv, line;
    std::getline(all, line);
    csv = line + "\n";  // id,num,master_voice_id,master_character_id,...
    while (std::getline(all, line)) {
      std::vector<std::string> cells;  // the first four, then the rest
      std::string::size_type from = 0;
      for (int i = 0; i < 4; ++i) {
        const auto comma = line.find(',', from);
        cells.push_back(line.substr(from, comma - from));
        from = comma + 1;
      }
      if (cells[3] != "101") csv += line + "\n";
      else if (keep) csv += cells[0] + "," + cells[1] + ",99999999," + cells[3] + "," + line.substr(from) + "\n";
    }
    return csv;
  };
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  auto* talk = home->FrontUI()->CharaTalkAnimation();
  auto* balloon = home->FrontUI()->CharacterTextUi()->GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(talk, nullptr);
  ASSERT_NE(balloon, nullptr);
  for (const bool linesWithoutVoice : {false, true}) {
    SCOPED_TRACE(linesWithoutVoice ? "lines without their voice" : "no lines");
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterSysVoiceMstTable>(shipped));
    // A line spoken to its end: the balloon has framed out.
    home->FrontUI()->TouchToPlayVoice()->SimulateClick();
    Frames(33);
    HeldVoices::Speak(3500);
    Frames(33);
    ASSERT_FALSE(talk->IsPlaying());
    ASSERT_FLOAT_EQ(balloon->alpha(), 0.0f);
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::CharacterSysVoiceMstTable>(aoiRows(linesWithoutVoice)));
    for (int tap = 0; tap < 3; ++tap) {
      home->FrontUI()->TouchToPlayVoice()->SimulateClick();
      Frames(3);
      EXPECT_FALSE(talk->IsPlaying()) << tap;
      EXPECT_FLOAT_EQ(balloon->alpha(), 0.0f) << tap;
    }
  }
}

// The footer's template has no small figure yet (the sample content has no figure art), so the
// card that stands for the footer's member is what can be seen here.
TEST_F(HomeSceneTest, TheFootersMemberStandsForTheMainPresetElseTheFirstPresetWithACard) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  // Slot 1 holds member 102's card, slot 3 Aoi's; slots 0 and 2 are empty.
  Tarsk::ProtocolData::PresetData empty, second, fourth;
  second.master_card_id = 1002;
  fourth.master_card_id = 1001;
  auto* manager = HomePresetManager::Instance();
  manager->Load({empty, second, empty, fourth});
  manager->ResetMain();
  auto* ui = home->FrontUI();
  home->ApplyPresets(false, nullptr, true);
  ASSERT_EQ(manager->Index(), 1);
  EXPECT_EQ(home->LiveIconCardMasterId(), 1002u);
  ui->ArrowRightButton()->SimulateClick();
  ASSERT_EQ(manager->Index(), 3);
  // Without a main preset the first preset with a card stands for all of them.
  EXPECT_EQ(home->LiveIconCardMasterId(), 1002u);
  // The player's tap on the check box makes the shown preset the one.
  ui->MainToggle()->SelectToggle(0);
  ASSERT_EQ(manager->MainIndex(), 3);
  EXPECT_EQ(home->LiveIconCardMasterId(), 1001u);
  ui->ArrowLeftButton()->SimulateClick();
  ASSERT_EQ(manager->Index(), 1);
  EXPECT_EQ(home->LiveIconCardMasterId(), 1001u);
  // The check box follows the shown preset, set by code: the main preset stays.
  EXPECT_FALSE(ui->MainToggle()->GetToggle(0)->IsSelected());
  EXPECT_EQ(manager->MainIndex(), 3);
  // A main preset whose card has gone stands for none.
  manager->Load({empty, second, empty, empty});
  EXPECT_EQ(home->LiveIconCardMasterId(), 0u);
  manager->ResetMain();
  EXPECT_EQ(home->LiveIconCardMasterId(), 1002u);
  manager->Load({empty, empty, empty, empty});
  EXPECT_EQ(home->LiveIconCardMasterId(), 0u);
}

TEST_F(HomeSceneTest, TheChatHomeRecordIsAskedForOnlyWhileNoChatProgressIsHeld) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  Chat::MngChatData::UpdateProgressHash({});
  int done = 0;
  home->SendGetChatData([&] { ++done; });
  EXPECT_EQ(done, 0);  // the request is out
  Tarsk::ProtocolData::ChatProgress progress;
  progress.chat_id = 1;
  progress.room_id = 1;
  Chat::MngChatData::UpdateProgressHash({progress});
  ASSERT_FALSE(Chat::MngChatData::ProgressList().empty());
  home->SendGetChatData([&] { ++done; });
  EXPECT_EQ(done, 1);
}

// ---- the store lists on a forward entry ----

TEST_F(HomeSceneTest, AForwardEntryRefreshesTheStoresProductsThenItsSubscriptionsAndABackwardOneDoesNot) {
  auto lib = std::make_shared<MirqGameLib::Testing::ScriptedGameLib>();
  MirqGameLib::Payment::SetImplementation(lib);
  MirqGameLib::MGLUIThreadInvoker::Init();
  Tarsk::Login::LoginPlatform::Install(std::make_shared<Tarsk::Login::Testing::FixedLoginPlatform>());
  lib->SetProducts({{"gem.100", "100 Gems", 120, 100, false}});
  Tarsk::MngMGLData::InitPayment();
  const auto pump = [] {
    for (int i = 0; i < 100; ++i) {
      auto* invoker = MirqGameLib::MGLUIThreadInvoker::Instance();
      if (!invoker || invoker->Pending() == 0) break;
      invoker->ProcessQueue();
    }
  };
  pump();
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  home->UpdateFrontUI(false, nullptr);
  Frames(2);
  pump();
  EXPECT_EQ(lib->CountOf("queryProductList"), 0);
  EXPECT_EQ(lib->CountOf("querySubscriptionProductList"), 0);
  home->UpdateFrontUI(true, nullptr);
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    pump();
  }
  EXPECT_EQ(lib->CountOf("queryProductList"), 1);
  EXPECT_EQ(lib->CountOf("queryTicketStatus"), 1);
  EXPECT_EQ(lib->CountOf("querySubscriptionProductList"), 1);
  ASSERT_EQ(ShopBilling::ProductList().size(), 1u);
  EXPECT_EQ(ShopBilling::ProductList().front().getProductId(), "gem.100");
  Tarsk::Login::LoginPlatform::Install(nullptr);
  MirqGameLib::Payment::SetImplementation(nullptr);
}

// ---- the home background behind a preset without a room ----

// The shared background from its template, the home's choice installed as the screen's first
// load installs it, the player's home movie pushed by the server.
class HomeBackgroundTest : public HomeSceneTest {
 protected:
  void SetUp() override {
    HomeSceneTest::SetUp();
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::HomeBgMstTable>(
        "id,image_name,master_movie_id,home_bg_type,priority,master_release_label_id\n"
        "1,home_bg_default,0,NORMAL,0,1\n2,home_bg_winter,0,NORMAL,10,3\n3,home_bg_system,0,SYSTEM,0,3\n"));
    HomeBackground::Install();
    Engine::SceneTemplate::Load("scenes/CommonBgMovieScene")->Instantiate(nullptr);
    background = CommonBgMovieScene::Instance();
    ASSERT_NE(background, nullptr);
    Tarsk::MngMovieData::Init();
  }
  void TearDown() override {
    CommonBgMovieScene::Destroy();
    Frames(1);
    HomeSceneTest::TearDown();
  }
  bool StillShown() const { return background->BgImage()->sceneObject()->activeSelf(); }
  CommonBgMovieScene* background = nullptr;
};

TEST_F(HomeBackgroundTest, APresetWithoutARoomShowsThePlayersHomeMovieAndARoomStopsIt) {
  Tarsk::ProtocolData::Movie pushed;
  pushed.master_movie_ids = {12, 13};
  pushed.home_master_movie_id = 13;
  Tarsk::Protocol::OnUpdateMovieNotify().Invoke(pushed);
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  // Slot 0 is the studio: the room covers the screen, nothing plays behind it.
  EXPECT_EQ(CommonBgMovieScene::GetPrevMovieId(), CommonBgMovieScene::DefaultMovieId);
  // Slot 2 is the member alone: behind her the movie the player chose for the home.
  home->NextApplyPresets(true, nullptr);
  Frames(5);
  ASSERT_EQ(HomePresetManager::Instance()->Index(), 2);
  EXPECT_EQ(CommonBgMovieScene::GetPrevMovieId(), 13u);
  EXPECT_FALSE(StillShown());
  home->NextApplyPresets(true, nullptr);
  Frames(5);
  EXPECT_EQ(CommonBgMovieScene::GetPrevMovieId(), CommonBgMovieScene::DefaultMovieId);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(HomeBackgroundTest, WithTheMovieOptionOffThePresetWithoutARoomStandsOnTheHomePicture) {
  Tarsk::MngSaveData::OptionSaveData().OptionData().IsHomeSceneBGMoviePlay(false);
  Tarsk::ProtocolData::Movie pushed;
  pushed.home_master_movie_id = 13;
  Tarsk::Protocol::OnUpdateMovieNotify().Invoke(pushed);
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  EXPECT_FALSE(StillShown());
  home->NextApplyPresets(true, nullptr);
  Frames(5);
  // The open NORMAL row (the closed one of a higher priority and the closed SYSTEM row left
  // out): its picture from the content.
  EXPECT_EQ(CommonBgMovieScene::GetPrevMovieId(), CommonBgMovieScene::DefaultMovieId);
  ASSERT_TRUE(StillShown());
  const Engine::Sprite* picture = background->BgImage()->sprite();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->rect().width, 1920);
  home->NextApplyPresets(true, nullptr);
  Frames(5);
  EXPECT_FALSE(StillShown());
}

TEST_F(HomeSceneTest, TheHomeBackgroundTakesTheOpenRowsOfTheHighestPriorityAndOnlyUncoveredPresetsNeedIt) {
  // Label 1 is always open, label 3 closed.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::HomeBgMstTable>(
      "id,image_name,master_movie_id,home_bg_type,priority,master_release_label_id\n"
      "1,low,0,NORMAL,0,1\n2,closed,0,NORMAL,50,3\n3,high,7,NORMAL,5,1\n4,same,0,NORMAL,5,1\n5,event,9,SYSTEM,1,1\n"));
  auto home = HomeBackground::Current();
  EXPECT_TRUE(home.hasNormalRow);
  EXPECT_EQ(home.normalImage, "high");
  EXPECT_EQ(home.normalMovieId, 7u);
  EXPECT_TRUE(home.hasSystemRow);
  EXPECT_EQ(home.systemImage, "event");
  EXPECT_EQ(home.systemMovieId, 9u);
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::HomeBgMstTable>(
      "id,image_name,master_movie_id,home_bg_type,priority,master_release_label_id\n1,low,0,NORMAL,0,1\n"));
  home = HomeBackground::Current();
  EXPECT_FALSE(home.hasSystemRow);
  EXPECT_TRUE(home.systemImage.empty());
  EXPECT_TRUE(home.playHomeMovie);
  EXPECT_FALSE(home.hasFavoriteCharacter);

  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::PresetBackgroundMstTable>(
      Testing::ReadText(fs::path(LUMEVA_CONTENT_MST) / "preset_background.csv")));
  const struct {
    const char* label;
    std::optional<HomePresetData> preset;
    bool uncovered;
  } cases[] = {{"no preset", std::nullopt, true},
               {"empty", HomePresetData(0, 0, 0, 0, false), true},
               {"member alone", HomePresetData(0, 0, 1001, 0, false), true},
               {"room", HomePresetData(1, 0, 1001, 0, false), false},
               {"card illustration", HomePresetData(0, 0, 0, 1001, false), false}};
  for (const auto& c : cases)
    EXPECT_EQ(HomeBackground::LeavesScreenUncovered(c.preset ? &*c.preset : nullptr), c.uncovered) << c.label;
}

// Every shipped home banner has its art where the carousel's loader looks: the gacha's logo,
// the shop's or the place's banner, or its own picture under BundleObjects/HomeBanner/.
TEST_F(HomeSceneTest, EveryShippedHomeBannerHasItsArt) {
  Tarsk::SampleTesting::Load<Tarsk::HomeBannerMstTable, Tarsk::LotteryMstTable, Tarsk::LotteryImageMstTable,
                             Tarsk::BillingShopMstTable, Tarsk::LocationMstTable>();
  struct Paths final : Tarsk::ISpriteSource {
    void Load(const std::string& assetPath, System::Action<Engine::Sprite*>) override { asked.push_back(assetPath); }
    std::vector<std::string> asked;
  };
  auto paths = std::make_shared<Paths>();
  Tarsk::SpriteLoader::SetSource(paths);
  auto* owner = Engine::SceneObject::CreateUI("Owner")->AddComponent<Engine::Image>();
  ASSERT_GT(Tarsk::HomeBannerMstTable::Count(), 0);
  for (const auto& row : Tarsk::HomeBannerMstTable::Items()) {
    paths->asked.clear();
    Tarsk::HomeBannerLoader::LoadHomeBanner(owner, row.get(), [](Engine::Sprite*) {});
    ASSERT_EQ(paths->asked.size(), 1u) << "banner " << row->Id();
    EXPECT_TRUE(fs::exists(fs::path(LUMEVA_UI_BUILT) / paths->asked.front())) << "banner " << row->Id() << ": " << paths->asked.front();
  }
}

// ---- pictures ----

struct Shape {
  const char* name;
  int width, height;
  Engine::Rect safeArea;
};

class HomePictureTest : public HomeSceneTest, public ::testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    HomeSceneTest::SetUp();
    // The member's line goes on while the picture is taken.
    voices.Install(::Testing::ScratchFolder("lumeva-home-picture-voice-banks"));
    const Shape shape = GetParam();
    screen = MakeScreen(shape.width, shape.height);
    Engine::Screen::SetSafeArea(shape.safeArea);
    FillSampleState();
    state->gachas = {1};
    state->runnable = {1};
    const std::int64_t start = Fenlow::GameTime::NowUnixTime() - 3 * 3600 - 25 * 60;
    Tarsk::OfferStatePort::SetStartTimeSource([start] { return start; });
    auto* shell = MakeCanvas("Shell", 100);
    Testing::FitScreen(shell, {"", shape.width, shape.height});
    auto* safe = Testing::StretchedUI("SafeArea", shell->transform());
    safe->AddComponent<Tarsk::SafeArea>();
    MakeMainUI(safe->transform());
  }
  void TearDown() override {
    voices.Uninstall();
    HomeSceneTest::TearDown();
  }
  std::string Name(const char* what) const { return std::string(what) + "_" + GetParam().name; }
  // The member's line starts as its voice does, once its bank has been read; the pictures show
  // the line typed out whole.
  void WaitForTheWholeLine(HomeScene* home) {
    auto typedOut = [home] {
      auto* ui = home->FrontUI();
      auto* serif = ui->Serif();
      const bool started = ui->CharacterTextUi() && ui->CharacterTextUi()->activeSelf();
      return started && serif && serif->TextControllerUI() && !serif->TextControllerUI()->IsPlaying();
    };
    for (int frame = 0; frame < 240 && !typedOut(); ++frame) Frames(1);
    EXPECT_TRUE(typedOut());
  }
  Engine::Canvas* screen = nullptr;
  HeldVoices voices;
};

TEST_P(HomePictureTest, HomeWithTheMemberAndBanners) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  Arrive(home);
  Frames(60);
  ASSERT_EQ(ends, std::vector<End>{End::Completed});
  Frames(30);
  WaitForTheWholeLine(home);
  EXPECT_TRUE(MatchesPicture(Name("home")));
  EXPECT_TRUE(::Testing::GlDrawsAsTheRasterizer(Engine::UIFrame::drawList()));
}

TEST_P(HomePictureTest, HomeWithTheFrontUIHidden) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  Arrive(home);
  Frames(60);
  home->FrontUI()->HideUiButton()->SimulateClick();
  Frames(40);
  EXPECT_TRUE(MatchesPicture(Name("home_hidden")));
}

// The footer's member menu over the home screen, at one shape: the menu keeps to the footer.
class HomeWidePictureTest : public HomePictureTest {};

TEST_P(HomeWidePictureTest, HomeWithTheMemberMenuOpen) {
  auto* home = Open();
  ASSERT_NE(home, nullptr);
  Arrive(home);
  Frames(60);
  Tarsk::MainFooter::GetMemberButton()->SimulateClick();
  Frames(10);
  ASSERT_TRUE(footer->IsDeckMenuOpen());
  // The member's line starts after a wait on the wall clock, so where its typing stands at
  // this frame depends on the machine's speed: the picture is of the menu, without the line.
  if (auto* line = home->FrontUI()->CharacterTextUi()) line->SetActive(false);
  Frames(1);
  EXPECT_TRUE(MatchesPicture(Name("home_deck_menu")));
}

// The preset editor under the header: the list of the four slots, then the first slot's preview.
TEST_P(HomePictureTest, PresetEditorListAndPreview) {
  // The shared background movie's place: a dark sea.
  auto* backdrop = MakeCanvas("Backdrop", -10);
  Testing::FitScreen(backdrop, {"", GetParam().width, GetParam().height});
  Testing::AddBackground(backdrop->transform(), Engine::Color(0.10f, 0.13f, 0.25f, 1));
  HomePresetManager::Init();
  LoadPresets();
  Tarsk::UIDB::Set({{"ShortMessageDialog", Engine::SceneTemplate::Load("UI/Dialogs/ShortMessageDialog")}});
  auto* root = Engine::SceneTemplate::Load("scenes/HomePresetScene")->Instantiate(nullptr);
  auto* scene = root->GetComponent<HomePresetScene>();
  ASSERT_NE(scene, nullptr);
  Frames(2);
  scene->SetMainHeader();
  Tarsk::MainHeader::PlayEnter(true, nullptr);
  auto* manager = HomePresetScene::WindowSwitchInstance();
  ASSERT_NE(manager, nullptr);
  manager->OpenPreset();
  Frames(40);
  auto* edit = dynamic_cast<HomePreset::Edit::EditWindowController*>(manager->Controller(HomePreset::WindowType::EditWindow));
  ASSERT_NE(edit, nullptr);
  // Slot 1 is a card illustration-free three-layer preset, slot 2 empty: its placeholder shows.
  EXPECT_TRUE(edit->CellAt(0)->OtherPanel()->activeSelf());
  EXPECT_TRUE(edit->CellAt(1)->BackLineImage()->sceneObject()->activeSelf());
  if (GetParam().width == 1920) {
    EXPECT_TRUE(MatchesPicture(Name("preset_edit")));
  }
  edit->CellAt(0)->EditButton()->SimulateClick();
  Settle();
  Frames(40);
  ASSERT_EQ(manager->NowWindow(), HomePreset::WindowType::PreviewWindow);
  auto* preview = manager->Preview();
  EXPECT_TRUE(preview->BgImage()->sceneObject()->activeSelf());
  EXPECT_TRUE(preview->RestChara()->sceneObject()->activeSelf());
  EXPECT_FALSE(preview->Changed());
  EXPECT_TRUE(MatchesPicture(Name("preset_preview")));
}

INSTANTIATE_TEST_SUITE_P(Screens, HomePictureTest,
                         ::testing::Values(Shape{"1920x1080", 1920, 1080, {0, 0, 1920, 1080}},
                                           Shape{"4x3_1440x1080", 1440, 1080, {0, 0, 1440, 1080}},
                                           Shape{"tall_2340x1080", 2340, 1080, {132, 63, 2076, 1017}}),
                         [](const auto& info) { return Testing::ScreenShapeName(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Screens, HomeWidePictureTest, ::testing::Values(Shape{"1920x1080", 1920, 1080, {0, 0, 1920, 1080}}),
                         [](const auto& info) { return Testing::ScreenShapeName(info.param.name); });

}  // namespace
