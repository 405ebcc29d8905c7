// The position fix over a scripted location service on the test's own clock: success, a time-out
// that a last-second fix does not save, the whole wait for a user who never allows location
// use, one restart when the user allows it during the wait, a switch-off that ends the wait at
// once, a failing service, and the desktop form with and without a stated position; and the
// check-in against the game peer.
#include "lumeva/event/LocationInformation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "system/Json.h"

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/mission/testing/MissionTesting.h"
#include "tarsk/system/InputManager.h"

namespace {

using Lumeva::LocationInformation::ILocationService;
using Lumeva::LocationInformation::LocationPort;
using Lumeva::LocationInformation::LocationServiceStatus;
using Manager = Lumeva::LocationInformation::LocationInformationManager;
using Result = Manager::LocationResult;

// A location service whose state a script changes at given seconds of the fix.
class ScriptedLocationService final : public ILocationService {
 public:
  bool enabled = true;
  LocationServiceStatus status = LocationServiceStatus::Initializing;
  std::pair<float, float> fix{35.6581f, 139.7017f};
  int starts = 0, stops = 0;
  bool IsEnabledByUser() const override { return enabled; }
  void Start() override { ++starts; }
  void Stop() override { ++stops; }
  LocationServiceStatus Status() const override { return status; }
  std::pair<float, float> LastFix() const override { return fix; }
};

class LocationFixTest : public Testing::Mission::GamePeerTest {
 protected:
  void SetUp() override {
    GamePeerTest::SetUp();
    service = std::make_shared<ScriptedLocationService>();
    LocationPort::Install(service);
  }
  void TearDown() override {
    LocationPort::Install(nullptr);
    GamePeerTest::TearDown();
  }
  // Runs a fix, calling script(second) before each second of the clock; the seconds it took.
  int RunFix(const std::function<void(int)>& script) {
    outcome.reset();
    Manager::StartGetLocation(System::Action<Manager::Position>([this](Manager::Position p) { outcome = {Result::Success, p}; }),
                              System::Action<Result>([this](Result r) { outcome = {r, {0, 0}}; }));
    int second = 0;
    for (; !outcome && second <= Manager::TIME_OUT_SECONDS + 2; ++second) {
      script(second);
      Tick(61, 1.0 / 60.0);
    }
    return second;
  }
  std::size_t Sent(const std::string& route) const {
    const auto routes = Routes();
    return static_cast<std::size_t>(std::count(routes.begin(), routes.end(), route));
  }
  std::shared_ptr<ScriptedLocationService> service;
  std::optional<std::pair<Result, Manager::Position>> outcome;
};

TEST_F(LocationFixTest, EachWayAFixEnds) {
  struct Case {
    const char* name;
    std::function<void(ScriptedLocationService&, int)> script;
    Result result;
    int minSeconds, maxSeconds, starts;
  };
  using S = LocationServiceStatus;
  const Case cases[] = {
      {"a fix within the first second", [](ScriptedLocationService& s, int) { s.status = S::Running; }, Result::Success, 1, 2, 1},
      {"no fix at all", [](ScriptedLocationService&, int) {}, Result::Timeout, 19, 21, 1},
      {"a fix in the twentieth second", [](ScriptedLocationService& s, int t) { if (t >= 20) s.status = S::Running; }, Result::Timeout, 19, 21, 1},
      {"never allowed", [](ScriptedLocationService& s, int t) { if (t == 0) { s.enabled = false; s.status = S::Stopped; } }, Result::Invalid, 19, 21, 1},
      {"allowed after three seconds", [](ScriptedLocationService& s, int t) {
         if (t == 3) s.enabled = true;
         if (t == 6) s.status = S::Running;
       }, Result::Success, 5, 8, 2},
      {"switched off while starting", [](ScriptedLocationService& s, int t) { if (t == 2) s.enabled = false; }, Result::Invalid, 2, 4, 1},
      {"a failing service", [](ScriptedLocationService& s, int t) { if (t == 1) s.status = S::Failed; }, Result::Failed, 1, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    *service = ScriptedLocationService();
    if (std::string(c.name) == "never allowed" || std::string(c.name) == "allowed after three seconds") {
      service->enabled = false;
      service->status = S::Stopped;
    }
    const int seconds = RunFix([&](int t) { c.script(*service, t); });
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->first, c.result);
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    EXPECT_EQ(service->starts, c.starts);
    EXPECT_EQ(service->stops, 1) << "the service is stopped after the fix";
    if (c.result == Result::Success) EXPECT_EQ(outcome->second, service->fix);
    else EXPECT_EQ(outcome->second, (Manager::Position{0, 0}));
  }
}

TEST_F(LocationFixTest, TheDesktopHasNoLocationAndACancelledFixCallsNothing) {
  LocationPort::Install(nullptr);
  EXPECT_FALSE(LocationPort::Service().IsEnabledByUser());
  RunFix([](int) {});
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->first, Result::Invalid);
  LocationPort::Install(service);
  bool called = false;
  auto fix = Manager::StartGetLocation(System::Action<Manager::Position>([&](Manager::Position) { called = true; }),
                                       System::Action<Result>([&](Result) { called = true; }));
  fix->Cancel();
  service->status = LocationServiceStatus::Running;
  Tick(120, 1.0 / 30.0);
  EXPECT_FALSE(called);
  EXPECT_FALSE(fix->IsRunning());
}

// With the position the player states, the desktop form lets location use and gives that
// position at the first check; it runs only from a start to a stop and logs no position.
TEST_F(LocationFixTest, TheDesktopFormWithAPositionGivesThatPosition) {
  const std::pair<float, float> stated{35.4438f, 139.6381f};
  auto desktop = std::make_shared<Lumeva::LocationInformation::DesktopLocationService>(stated);
  EXPECT_TRUE(desktop->IsEnabledByUser());
  EXPECT_EQ(desktop->Status(), LocationServiceStatus::Stopped);
  LocationPort::Install(desktop);
  EXPECT_EQ(RunFix([](int) {}), 0) << "the position is there at the first check";
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->first, Result::Success);
  EXPECT_EQ(outcome->second, stated);
  EXPECT_EQ(desktop->Status(), LocationServiceStatus::Stopped) << "the fix stops the service";
  for (const auto& entry : logs) EXPECT_EQ(entry.message.find("35.44"), std::string::npos) << entry.message;
}

TEST_F(LocationFixTest, ACheckInSendsThePositionAndIsClaimedOnce) {
  using Lumeva::LocationInformation::MngLocationData;
  std::optional<std::vector<std::uint32_t>> claimed;
  MngLocationData::SendGetLocation(System::Action<const std::vector<std::uint32_t>&>([&](const auto& ids) { claimed = ids; }));
  ASSERT_TRUE(RunUntil([&] { return claimed.has_value(); }));
  EXPECT_TRUE(claimed->empty());
  // Far away, at the plaza, at the plaza again.
  const std::pair<float, float> places[] = {{35.5f, 139.25f}, {35.4440f, 139.6377f}, {35.4440f, 139.6377f}};
  std::vector<std::int32_t> codes;
  for (const auto& [lat, lng] : places) {
    bool answered = false;
    MngLocationData::SendReceiveLocation(lat, lng, 1, System::Action<const Tarsk::RecvLocationReceiveRData&>([&](const auto& data) {
                                           codes.push_back(static_cast<std::int32_t>(data.result_code.value_or(99)));
                                           answered = true;
                                         }));
    ASSERT_TRUE(RunUntil([&] { return answered; }));
    const auto body = nlohmann::json::parse(LastBody("location_receive"));
    EXPECT_EQ(body["master_location_id"], 1);
    EXPECT_FLOAT_EQ(body["location_lat"].get<float>(), lat);
    EXPECT_FLOAT_EQ(body["location_lng"].get<float>(), lng);
  }
  EXPECT_EQ(codes, (std::vector<std::int32_t>{MngLocationData::LOCATION_RESULT_DIFFERENT, MngLocationData::LOCATION_RESULT_SUCCESS,
                                              MngLocationData::LOCATION_RESULT_RECEIVED}));
}

}  // namespace

// ---- the campaigns screen ----

#include "lumeva/event/LocationInformationScene.h"
#include "tarsk/mst/home/LocationRewardMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;

void LoadLocationTables() {
  for (const char* name : {"Mst/location", "Mst/location_reward", "Mst/release_label", "Mst/text", "Mst/dialog", "Mst/item", "Mst/scene_title"}) {
    const Tarsk::MstTableInfo* table = Tarsk::MstTableRegistry::Find(name);
    ASSERT_NE(table, nullptr) << name;
    std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / (std::string(name).substr(4) + ".csv"), std::ios::binary);
    std::stringstream csv;
    csv << in.rdbuf();
    Tarsk::MstTesting::WriteFile(table->AssetPath, Tarsk::MstTesting::FileOf(*table, csv.str()));
    ASSERT_TRUE(Tarsk::MstTesting::LoadTable(*table)) << name;
  }
}

class LocationSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    fs::path file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    if (file.extension() != ".png") file += ".png";
    if (!fs::exists(file)) file = fs::path(LUMEVA_UI_BUILT) / "UI/Nodes" / file.filename();
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())})
                          : nullptr);
  }
};

Lumeva::LocationInformationScene* PlaceLocationScene() {
  auto* root = Engine::SceneTemplate::Load("scenes/LocationInformationScene")->Instantiate(nullptr);
  return root ? root->GetComponent<Lumeva::LocationInformationScene>() : nullptr;
}

class LocationSceneTest : public LocationFixTest {
 protected:
  void SetUp() override {
    LocationFixTest::SetUp();
    ::Testing::ApiAnswer answer;
    answer.serverTime = 1798459200;
    peer->SetDefault(answer);
    Fenlow::GameTime::SetBaseTime(1798459200);
    LoadLocationTables();
    Testing::Mission::UseMissionArt();
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Event", "UI/Event");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Multi", "UI/Multi");  // the check-in's waiting dialog
    Tarsk::SpriteLoader::SetSource(std::make_shared<LocationSprites>());
    ::Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    LocationFixTest::TearDown();
  }
  Lumeva::LocationInformationScene* Load() {
    auto* scene = PlaceLocationScene();
    if (!scene) return nullptr;
    bool loaded = false;
    scene->LoadScene(true, System::Action<>([&] { loaded = true; }));
    return RunUntil([&] { return loaded; }) ? scene : nullptr;
  }
};

TEST_F(LocationSceneTest, ACheckInAtThePlaceClaimsTheCampaignAndStopsTheService) {
  auto* scene = Load();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->List().size(), 2u);
  EXPECT_EQ(scene->List()[0].LocationMst->Id(), 1u);
  // The plaza's confirmation shows its reward; the check-in takes the position and sends it.
  scene->OpenLocationCampaignDialog(scene->List()[0]);
  ASSERT_TRUE(RunUntil([&] { return scene->ConfirmDialog()->IsOpened(); }));
  EXPECT_EQ(scene->ConfirmDialog()->ShownRewards(), 1);
  service->status = LocationServiceStatus::Running;
  service->fix = {35.4438f, 139.6381f};
  scene->ConfirmDialog()->StartButton()->SimulateClick();
  // The wait tells what it does in the words of its dialog row.
  const auto row = Tarsk::DialogMstTable::Get("LocationInformationConfirmingDialog");
  ASSERT_NE(row, nullptr);
  ASSERT_NE(scene->WaitingDialog(), nullptr);
  EXPECT_EQ(scene->WaitingDialog()->Title(), row->Title());
  EXPECT_EQ(scene->WaitingDialog()->Message(), row->Message());
  ASSERT_TRUE(RunUntil([&] { return Sent("location_receive") == 1 && scene->WaitingDialog()->IsClosed(); }, 600));
  ASSERT_TRUE(RunUntil([&] { return !scene->List().empty() && scene->List().back().IsReceived; }));
  EXPECT_EQ(scene->List().back().LocationMst->Id(), 1u) << "a claimed campaign goes behind the others";
  EXPECT_FALSE(scene->IsFixRunning());
  EXPECT_GE(service->stops, 1);
  // Cancelling a check-in while the position is awaited drops the fix and stops the service.
  service->status = LocationServiceStatus::Initializing;
  const int stops = service->stops;
  scene->OpenLocationWaitingDialog(*scene->List().front().LocationMst);
  ASSERT_TRUE(RunUntil([&] { return scene->WaitingDialog()->IsOpened(); }));
  EXPECT_TRUE(scene->IsFixRunning());
  scene->WaitingDialog()->CancelButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return scene->WaitingDialog()->IsClosed(); }));
  EXPECT_FALSE(scene->IsFixRunning());
  EXPECT_GT(service->stops, stops);
  // Leaving the screen stops it too.
  scene->OpenLocationWaitingDialog(*scene->List().front().LocationMst);
  EXPECT_TRUE(scene->IsFixRunning());
  const int before = service->stops;
  scene->ExitScene(false, nullptr);
  EXPECT_FALSE(scene->IsFixRunning());
  EXPECT_GT(service->stops, before);
}

// Rows made before the screen has entered wait on the first frame of their entry; the entry
// starts them one after another, 0.1 s and then 0.07 s per row; rows made once it has entered
// stand at their end at once, until the screen exits.
TEST_F(LocationSceneTest, TheRowsComeInOneAfterAnotherAsTheScreenEnters) {
  auto* scene = Load();
  ASSERT_NE(scene, nullptr);
  using Row = Lumeva::LocationInformation::LocationInformationScrollItem;
  const auto row = [scene](int index) { return dynamic_cast<Row*>(scene->Scroll()->FetchItem(index)); };
  const auto at = [&](int index) { return row(index)->AnimatorPlayer()->CurrentNormalizedTime(); };
  ASSERT_NE(row(0), nullptr);
  ASSERT_NE(row(1), nullptr);
  ASSERT_NE(row(0)->AnimatorPlayer(), nullptr);
  Tick(30);
  EXPECT_FLOAT_EQ(at(0), 0.0f) << "a row waits for the entry";
  EXPECT_FLOAT_EQ(at(1), 0.0f);
  EXPECT_FALSE(scene->IsPrepared());
  bool entered = false;
  scene->PostEnterScene(true, System::Action<>([&] { entered = true; }));
  Tick(8);  // 0.13 s: the first row has started, the second not yet
  EXPECT_GT(at(0), 0.0f);
  EXPECT_FLOAT_EQ(at(1), 0.0f);
  Tick(7);  // 0.25 s: both play, the second 0.07 s behind (to a frame) in the 0.25 s entry
  EXPECT_GT(at(1), 0.0f);
  EXPECT_NEAR(at(0) - at(1), 0.07f / 0.25f, 1.0f / 60.0f / 0.25f + 1e-3f);
  ASSERT_TRUE(RunUntil([&] { return entered; }));
  Tick(30);
  EXPECT_TRUE(scene->IsPrepared());
  EXPECT_GE(at(0), 1.0f);
  // Built again once entered, the rows stand at their end at once.
  scene->CreateScroll(nullptr);
  Tick(1);
  EXPECT_GE(at(0), 1.0f);
  EXPECT_GE(at(1), 1.0f);
  // After the exit, a rebuilt list waits for the next entry again.
  scene->ExitScene(true, nullptr);
  EXPECT_FALSE(scene->IsPrepared());
  scene->CreateScroll(nullptr);
  Tick(2);
  EXPECT_FLOAT_EQ(at(0), 0.0f);
}

TEST(LocationSceneRules, EachFailureHasItsDialog) {
  using R = Lumeva::LocationInformationScene::LocationResult;
  EXPECT_STREQ(Lumeva::LocationInformationScene::FixFailureDialogId(R::None), "LocationFailedDialogOutofArea");
  EXPECT_STREQ(Lumeva::LocationInformationScene::FixFailureDialogId(R::Invalid), "LocationFailedDialogNotAllow");
  EXPECT_STREQ(Lumeva::LocationInformationScene::FixFailureDialogId(R::Timeout), "LocationFailedDialogTimeout");
  EXPECT_STREQ(Lumeva::LocationInformationScene::FixFailureDialogId(R::Failed), "LocationFailedDialogNotAllow");
  EXPECT_STREQ(Lumeva::LocationInformationScene::CheckInFailureDialogId(2), "LocationFailedDialogOutofArea");
  EXPECT_STREQ(Lumeva::LocationInformationScene::CheckInFailureDialogId(3), "LocationFailedDialogReceived");
  EXPECT_STREQ(Lumeva::LocationInformationScene::CheckInFailureDialogId(4), "LocationFailedDialogOutOfTerm");
  EXPECT_STREQ(Lumeva::LocationInformationScene::CheckInFailureDialogId(9), "Free");
}

class LocationPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Fenlow::GameTime::SetBaseTime(1798459200);
    LoadLocationTables();
    Testing::Mission::UseMissionArt();
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Event", "UI/Event");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Multi", "UI/Multi");  // the check-in's waiting dialog
    Tarsk::SpriteLoader::SetSource(std::make_shared<LocationSprites>());
    Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
    screen->sceneObject()->SetActive(false);
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
};

TEST_P(LocationPictureTest, TheCampaignsAndTheConfirmation) {
  auto* scene = PlaceLocationScene();
  ASSERT_NE(scene, nullptr);
  // As the server reports the plaza claimed, once the screen has entered.
  scene->LoadScene(true, nullptr);
  Frames(2);
  scene->PostEnterScene(true, nullptr);
  Frames(40);
  scene->Success({1});
  Frames(20);
  ASSERT_EQ(scene->List().size(), 2u);
  EXPECT_EQ(scene->List()[0].LocationMst->Id(), 2u);
  EXPECT_TRUE(Matches(Name("location_campaigns"), Drawn()));
  scene->OpenLocationCampaignDialog(scene->List()[0]);
  for (int i = 0; i < 60 && !scene->ConfirmDialog()->IsOpened(); ++i) Frames(1);
  Frames(10);
  EXPECT_EQ(scene->ConfirmDialog()->ShownRewards(), 2);
  EXPECT_TRUE(Matches(Name("location_confirm"), Drawn()));
}

// The confirmation covers the list and the wait covers the confirmation: a tap on a control
// behind either, at its place on the screen, does nothing while it is open.
TEST_P(LocationPictureTest, TheConfirmationAndTheWaitTakeTheTapsOnTheScreenBehind) {
  auto* scene = PlaceLocationScene();
  ASSERT_NE(scene, nullptr);
  scene->LoadScene(true, nullptr);
  Frames(2);
  scene->Success({});
  Frames(20);
  ASSERT_EQ(scene->List().size(), 2u);
  const auto rowButton = [scene](int index) {
    auto* row = dynamic_cast<Lumeva::LocationInformation::LocationInformationScrollItem*>(scene->Scroll()->FetchItem(index));
    return row ? row->Button() : nullptr;
  };
  ASSERT_NE(rowButton(0), nullptr);
  ASSERT_NE(rowButton(1), nullptr);
  auto* confirm = scene->ConfirmDialog();
  const auto settled = [this](const std::function<bool()>& done) {
    for (int i = 0; i < 60 && !(done() && Tarsk::InputManager::LockCount() == 0); ++i) Frames(1);
    return done();
  };
  // The first campaign's confirmation (one reward; the second campaign has two).
  TapAt(ScreenMiddle(rowButton(0)));
  ASSERT_TRUE(settled([confirm] { return confirm->IsOpened(); }));
  EXPECT_EQ(confirm->ShownRewards(), 1);
  const Engine::Vector2 second = ScreenMiddle(rowButton(1));
  TapAt(second);
  Frames(10);
  EXPECT_EQ(confirm->ShownRewards(), 1) << "the second campaign's row took the tap behind the confirmation";
  // The check-in's wait over it: the confirmation's close button behind takes no tap.
  confirm->StartButton()->SimulateClick();
  auto* waiting = scene->WaitingDialog();
  ASSERT_NE(waiting, nullptr);
  ASSERT_TRUE(settled([waiting] { return waiting->IsOpened(); }));
  TapAt(ScreenMiddle(confirm->EscapeButton()));
  Frames(10);
  EXPECT_TRUE(confirm->IsOpened()) << "the confirmation closed behind the wait";
  EXPECT_TRUE(waiting->IsOpened());
  waiting->CancelButton()->SimulateClick();
  ASSERT_TRUE(settled([waiting] { return waiting->IsClosed(); }));
  EXPECT_FALSE(scene->IsFixRunning());
  confirm->EscapeButton()->SimulateClick();
  ASSERT_TRUE(settled([confirm] { return confirm->IsClosed(); }));
  // Closed, the same place is the second campaign's row.
  TapAt(second);
  ASSERT_TRUE(settled([confirm] { return confirm->IsOpened(); }));
  EXPECT_EQ(confirm->ShownRewards(), 2);
}

// The confirmation's reward strip: as many icons as rewards, made as needed and kept; eight
// icons are wider than the strip (1330 of 1260) and scroll with their fitter on, seven (1160)
// and two are laid out at their own width.
TEST_P(LocationPictureTest, TheRewardStripGrowsItsIconsAndScrollsOnlyWhenTooNarrow) {
  auto* scene = PlaceLocationScene();
  ASSERT_NE(scene, nullptr);
  auto* dialog = scene->ConfirmDialog();
  ASSERT_NE(dialog, nullptr);
  const auto& items = Tarsk::LocationRewardMstTable::Items();
  ASSERT_GT(items.size(), 0u);
  const std::vector<Tarsk::MstPtr<Tarsk::LocationRewardMst>> eight(8, items[0]), seven(7, items[0]), two(2, items[0]);
  dialog->sceneObject()->SetActive(true);
  dialog->CreateReward(eight);
  Frames(10);
  EXPECT_EQ(dialog->RewardIcons().size(), 8u);
  EXPECT_EQ(dialog->ShownRewards(), 8);
  EXPECT_TRUE(dialog->IsFitterEnabled());
  dialog->CreateReward(seven);
  Frames(10);
  EXPECT_FALSE(dialog->IsFitterEnabled());
  EXPECT_FLOAT_EQ(dialog->Content()->sizeDelta().x, Lumeva::LocationInformation::GpsConfirmDialog::ContentWidth(7, 30, 140));
  dialog->CreateReward(two);
  Frames(10);
  EXPECT_EQ(dialog->RewardIcons().size(), 8u) << "the icons are kept";
  EXPECT_EQ(dialog->ShownRewards(), 2);
  EXPECT_FALSE(dialog->IsFitterEnabled());
  EXPECT_FLOAT_EQ(dialog->Content()->sizeDelta().x, Lumeva::LocationInformation::GpsConfirmDialog::ContentWidth(2, 30, 140));
  dialog->CreateReward(std::nullopt);
  EXPECT_FALSE(dialog->Content()->parent()->sceneObject()->activeSelf()) << "no rewards: no strip";
}

INSTANTIATE_TEST_SUITE_P(Screens, LocationPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
