#include "lumeva/boot/CoreSystemScene.h"

#include <gtest/gtest.h>

#include <thread>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "UiPictures.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/boot/CoreLoadFlow.h"
#include "lumeva/boot/StartupScene.h"
#include "tarsk/platform/permission/RequestPermission.h"
#include "tarsk/data/save/MngSaveData.h"
#include "engine/Player.h"
#include "tarsk/platform/attribution/AttributionManager.h"
#include "tarsk/platform/notification/LocalNotificationManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "engine/Scenes.h"
#include "engine/templates/SceneTemplate.h"

namespace {

using Lumeva::CoreSystemScene;
using Engine::LogType;

class CoreSystemSceneTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The root registers with RoutineManager in Start and the set-up waits through
    // CoroutineManager. Tests that make a root by hand never pass through Startup, so both are
    // constructed here.
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    // Replaces the reset with a counter, so closing the error dialog can be checked without
    // restarting anything.
    Tarsk::TarskUtils::SetResetApplicationRoutine(System::Action<>([this] { ++resets; }));
  }
  // A bare root without a dialog beneath it. Awake has run by the time AddComponent returns, so
  // Instance can be checked straight away.
  CoreSystemScene* MakeRoot() {
    auto* o = Engine::SceneObject::CreateUI("CoreSystemScene");
    return o->AddComponent<CoreSystemScene>();
  }
  int resets = 0;
};

TEST_F(CoreSystemSceneTest, OnlyErrorsAndExceptionsButNotHarmlessOnesAreQueued) {
  struct Case {
    LogType type;
    const char* text;
    int queued;
  };
  for (const Case& c : {Case{LogType::Assert, "a", 0}, Case{LogType::Warning, "w", 0}, Case{LogType::Log, "l", 0},
                        Case{LogType::Error, "e", 1}, Case{LogType::Exception, "x", 1}}) {
    // Compares counts before and after each call, because entries from earlier cases stay queued:
    // no root exists here to drain them. Error moves the count from 0 to 1 and Exception from 1 to
    // 2.
    const int before = CoreSystemScene::PendingErrorCount();
    CoreSystemScene::OnCatchError(c.type, c.text, "");
    EXPECT_EQ(CoreSystemScene::PendingErrorCount() - before, c.queued) << c.text;
  }
}

// Two threads add 100 entries each while no root drains them, so any push lost to a race would
// show as fewer than 200.
TEST_F(CoreSystemSceneTest, EntriesFromOtherThreadsAreQueued) {
  std::thread a([] {
    for (int i = 0; i < 100; ++i) CoreSystemScene::OnCatchError(LogType::Error, "worker", "");
  });
  std::thread b([] {
    for (int i = 0; i < 100; ++i) CoreSystemScene::OnCatchError(LogType::Exception, "worker", "");
  });
  a.join();
  b.join();
  EXPECT_EQ(CoreSystemScene::PendingErrorCount(), 200);
}

TEST_F(CoreSystemSceneTest, TheNextTickDrainsTheQueueAndASecondCopyRemovesItself) {
  CoreSystemScene* root = MakeRoot();
  ASSERT_EQ(CoreSystemScene::Instance(), root);
  // Held as a Ref so that the copy can be looked at after its destruction: Get then gives null
  // where a plain pointer would dangle.
  const Engine::Ref<CoreSystemScene> copy(MakeRoot());
  Frames(1);
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_EQ(CoreSystemScene::Instance(), root);
  Engine::Log::Error("first");
  Engine::Log::Error("second");
  // Exactly two entries show that the live root's watch outlived the copy's removal and that the
  // handler is not subscribed twice.
  EXPECT_EQ(CoreSystemScene::PendingErrorCount(), 2);
  Frames(1);
  EXPECT_EQ(CoreSystemScene::PendingErrorCount(), 0);
  // A plain message never reaches the queue.
  Engine::Log::Message("fine");
  Frames(1);
  EXPECT_EQ(CoreSystemScene::PendingErrorCount(), 0);
}

// This root has no dialog object, so ErrorDialog runs without one; the entry must still be taken
// off the queue and not come back.
TEST_F(CoreSystemSceneTest, TheErrorDialogWithoutItsObjectStillLeavesNothingQueued) {
  MakeRoot();
  Frames(1);
  CoreSystemScene::OnCatchError(LogType::Error, "e", "");
  Frames(2);
  EXPECT_EQ(CoreSystemScene::PendingErrorCount(), 0);
}

TEST_F(CoreSystemSceneTest, AnErrorOpensTheErrorDialogWhoseCloseResetsOnce) {
  Testing::CopyArt(std::filesystem::path(LUMEVA_BOOT_BUILT) / "UI" / "Art", "UI/Art", ".png");
  Testing::UseTemplateFolder(LUMEVA_BOOT_BUILT);
  CoreSystemScene::Register();
  // Loads the registered scene directly, without Startup, which is enough to get the root, its
  // dialog and the log watch.
  Engine::SceneManager::LoadScene("CoreSystemScene", Engine::LoadSceneMode::Additive);
  Frames(2);
  ASSERT_NE(CoreSystemScene::Instance(), nullptr);
  Tarsk::SystemDialogObject* dialog = Tarsk::SystemDialog::Object();
  std::string seen;
  for (const auto& e : logs) seen += e.message + "\n";
  ASSERT_NE(dialog, nullptr) << "the core scene holds the system dialog\n" << seen;
  int hooks = 0;
  // Installed before the error is logged, since ErrorDialog calls the hook ahead of creating the
  // dialog.
  CoreSystemScene::SetOnErrorDialog([&hooks] { ++hooks; });
  Engine::Log::Error("broken");
  Frames(30);
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_EQ(hooks, 1) << "the installed end of multiplayer play runs as the dialog opens";
  // Opening alone must not reset; the reset belongs to the closing handler.
  EXPECT_EQ(resets, 0);
  Tarsk::SystemDialog::Close();
  Frames(60);
  EXPECT_EQ(resets, 1);
  // Further frames after the reset, to show that the closing handler does not fire a second time.
  Frames(30);
  EXPECT_EQ(resets, 1);
}

// The start scene asks for the core set-up from its first frame, while the scene stack is
// still at the start scene's own load: the core system scene loads once that load has ended.
TEST_F(CoreSystemSceneTest, StartedWhileAnotherSceneLoadsTheCoreSystemSceneStillLoads) {
  Testing::CopyArt(std::filesystem::path(LUMEVA_BOOT_BUILT) / "UI" / "Art", "UI/Art", ".png");
  Testing::UseTemplateFolder(LUMEVA_BOOT_BUILT);
  Engine::Application::SetResourcesPath(LUMEVA_BOOT_BUILT);  // the game settings
  CoreSystemScene::Register();
  Engine::SceneManager::RegisterScene("StartupScene", [](Engine::Scene) { Engine::SceneObject::Create("Start"); });
  Tarsk::SceneController::LoadSingle(Tarsk::SceneType::StartupScene, nullptr);
  // Confirms the precondition: with the stack idle, the core scene would load at the first attempt
  // and the retry in LoadCoreScene would go untested.
  ASSERT_TRUE(Tarsk::SceneController::IsLoading());
  struct CountingHost final : OrrinLib::IPermissionHost {
    bool HasPermission(const std::string&) override { return true; }
    bool ShouldShowRequestPermission(const std::string&) override { return false; }
    void RequestPermission(const std::string&) override {}
    void OpenApplicationDetailsSettings() override {}
    void SetListener() override { ++listeners; }
    int listeners = 0;
  };
  // Set before Startup, because the first call runs ActivityListener::Init. The second call
  // returns on ms_isBooting ahead of that line, so the count stays at 1.
  auto host = std::make_shared<CountingHost>();
  OrrinLib::ActivityListener::SetHost(host);
  CoreSystemScene::Startup(nullptr);
  CoreSystemScene::Startup(nullptr);
  EXPECT_EQ(host->listeners, 1) << "the activity listener is registered with the host once";
  // Steps until the root appears, with a cap of 120 frames so that a set-up that never finishes
  // fails the test and does not hang it.
  for (int i = 0; i < 120 && CoreSystemScene::Instance() == nullptr; ++i) Frames(1);
  EXPECT_NE(CoreSystemScene::Instance(), nullptr);
  EXPECT_TRUE(Engine::SceneManager::GetSceneByName("CoreSystemScene").IsValid());
  // The core scene is loaded additively, so the start scene must remain the active one.
  EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "StartupScene");
}

// The core scene starts the analytics service with the application: its installation id is known soon after.
TEST_F(CoreSystemSceneTest, TheCoreSceneStartsTheAnalyticsService) {
  Testing::CopyArt(std::filesystem::path(LUMEVA_BOOT_BUILT) / "UI" / "Art", "UI/Art", ".png");
  Testing::UseTemplateFolder(LUMEVA_BOOT_BUILT);
  Engine::Application::SetResourcesPath(LUMEVA_BOOT_BUILT);
  // The service is chosen before the scene loads, since the scene's root carries the
  // AnalyticsManager component that starts it.
  Tarsk::AnalyticsManager::SetService(std::make_shared<Tarsk::DesktopAnalyticsService>());
  CoreSystemScene::Register();
  CoreSystemScene::Startup(nullptr);
  for (int i = 0; i < 120 && CoreSystemScene::Instance() == nullptr; ++i) Frames(1);
  ASSERT_NE(CoreSystemScene::Instance(), nullptr);
  EXPECT_NE(CoreSystemScene::Instance()->sceneObject()->GetComponent<Tarsk::AnalyticsManager>(), nullptr);
  // Each turn gives the service a frame and 5 ms of real time, at least 200 * 5 ms = 1 s in all
  // before the test gives up.
  for (int i = 0; i < 200 && Tarsk::AnalyticsManager::InstallId().empty(); ++i) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(Tarsk::AnalyticsManager::InstallId().size(), 32u);  // 16 random bytes in hex
}

// The boundary is inclusive: the game counts as closed at the closing second itself and as open
// one second earlier.
TEST(StartupSceneTest, TheClosingDateSwitchesTheCaution) {
  const std::int64_t closing = 1711864800;  // 2024-03-31 06:00:00 UTC
  EXPECT_EQ(Lumeva::StartupScene::ClosingDate().UnixTime(), closing);
  EXPECT_TRUE(Lumeva::StartupScene::IsClosed(Fenlow::GameTime::CreateLocal(closing)));
  EXPECT_FALSE(Lumeva::StartupScene::IsClosed(Fenlow::GameTime::CreateLocal(closing - 1)));
}

class CoreLoadFlowTest : public Testing::EngineTest {};

TEST_F(CoreLoadFlowTest, TheServiceEndOptionsTurnBgmBackOnAtSevenTenths) {
  auto& option = Tarsk::MngSaveData::OptionSaveData();
  // Every starting value differs from the expected one, so a setting that ApplyServiceEndOptions
  // left out would fail its own check.
  option.OptionData().ForceBgmOffFlag(true);
  option.OptionData().BgmVolume(0.1f);
  option.OptionData().SeVolume(0.2f);
  option.OptionData().VoiceVolume(0.3f);
  Lumeva::CoreLoadFlow::ApplyServiceEndOptions();
  const auto& saved = Tarsk::MngSaveData::OptionSaveData().OptionData();
  EXPECT_FALSE(saved.ForceBgmOffFlag());
  EXPECT_FLOAT_EQ(saved.BgmVolume(), 0.7f);
  EXPECT_FLOAT_EQ(saved.SeVolume(), 0.7f);
  EXPECT_FLOAT_EQ(saved.VoiceVolume(), 0.7f);
}

// After the service end a pause, and the return from it, clear every waiting notification.
TEST_F(CoreLoadFlowTest, AfterTheServiceEndEveryPauseCancelsTheNotifications) {
  struct Recording final : Tarsk::ILocalNotification {
    int clears = 0;
    void RegisterChannel(const std::string&, const std::string&, const std::string&) override {}
    void AllClear() override { ++clears; }
    void SetNotification(const std::string&, const std::string&, int, std::int64_t, const std::string&) override {}
  };
  auto service = std::make_shared<Recording>();
  // The recording service is installed before ApplyServiceEnd, so the manager works with it from
  // its first clear on.
  Tarsk::LocalNotificationManager::SetNotificationService([service] { return service; });
  Lumeva::CoreLoadFlow::ApplyServiceEnd();
  // Taken after ApplyServiceEnd so that clears made during the set-up do not count. The pause and
  // the return then add one each: atStart + 2.
  const int atStart = service->clears;  // the manager's own first clear
  Engine::Player::SetPause(true);
  Engine::Player::SetPause(false);
  EXPECT_EQ(service->clears, atStart + 2);
}

}  // namespace
