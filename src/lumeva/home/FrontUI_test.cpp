// The home front UI's badges against the API test peer: the announcement, gift and mission
// badges from the home record (none during the tutorial), and the beginner-mission button and
// badge from the home record's count or, when that asks for it, from the mission data of the
// beginner sheets; and what the home's forward, backward and repeated entries run and wait for.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "UiPictures.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/home/FrontUI.h"
#include "lumeva/home/HomeScene.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/BeginnerMissionMstTable.h"
#include "tarsk/scene/ScenePorts.h"
#include "tarsk/system/InputManager.h"

namespace {

using S = Tarsk::MISSION_STATUS;

Tarsk::ProtocolData::Mission Mission(std::uint32_t id, S status) {
  Tarsk::ProtocolData::Mission m;
  m.master_mission_id = id;
  m.SetStatus(status);
  return m;
}

// Sheet 1 holds missions 401 and 402, sheet 2 mission 403; mission 404's row is not released.
class FrontUIBadgeTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    ASSERT_TRUE(LoadReleaseLabels());
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BeginnerMissionMstTable>(
        "id,level,number,master_mission_id,master_release_label_id\n1,1,1,401,1\n2,1,2,402,1\n3,2,1,403,1\n4,1,3,404,2\n"));
    // Only the badges and the beginner button are bound. The other references stay null, so
    // Initialize also runs through its null checks here.
    const std::string json = R"({"name": "Front", "rect": {}, "components": [
      {"type": "Tarsk.Home.FrontUI", "m_AnnouncementBadge": "Announcement", "m_GiftCountBadge": "Gift",
       "m_MissionCountBadge": "Mission", "m_BeginnerMissionButton": "Beginner", "m_BeginnerMissionCountBadge": "Beginner/Badge"}],
      "children": [{"name": "Announcement", "rect": {}}, {"name": "Gift", "rect": {}}, {"name": "Mission", "rect": {}},
       {"name": "Beginner", "rect": {}, "components": [{"type": "Tarsk.ButtonEvent"}], "children": [{"name": "Badge", "rect": {}}]}]})";
    ui = Engine::SceneTemplate::Parse(json, "Front.json")->Instantiate(nullptr)->GetComponent<Tarsk::Home::FrontUI>();
    ASSERT_NE(ui, nullptr);
  }
  void LoadHome(const std::string& home) {
    Answer("home", R"({"home": )" + home + "}");
    bool done = false;
    Tarsk::MngHomeData::SendGetHomeData(true, [&done] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
  }
  // The mission list arriving after the home record.
  void LoadMissionList(const std::string& list) {
    // The answer must be in place before the request goes out, and the wait makes sure the list is
    // stored before the badges are read.
    Answer("mission_get", R"({"mission_list": )" + list + "}");
    bool done = false;
    Tarsk::MngMissionData::SendGetMissionList([&done] { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
  }
  // Looks at the object's own flag. The beginner badge is a child of the beginner button, so its
  // expected value does not depend on the button being shown.
  static bool Shown(Engine::SceneObject* object) { return object && object->activeSelf(); }
  Tarsk::Home::FrontUI* ui = nullptr;
};

TEST_F(FrontUIBadgeTest, TheBadgesFollowTheHomeRecordAndTheBeginnerSheets) {
  // Left without braces so that each case can append its own beginner count. A gift with
  // is_receive 0 lights the gift badge; the "nothing new" case uses 1 and expects none.
  constexpr const char* kFlags = R"("new_announcement_flag": 1, "gift_list": [{"id": 1, "is_receive": 0}], "clear_mission_count": 2)";
  struct Case {
    const char* what;
    bool tutorial;
    std::string home;
    std::vector<Tarsk::ProtocolData::Mission> missions;
    const char* missionList;  // the mission list received after the home record, or none
    bool announcement, gift, mission, beginnerButton, beginnerBadge;
  };
  // The fourth case runs through the sheets: 401 and 402 are received and set no level, 403 is
  // cleared and sets level 2, so the count is 1 and the badge shows. In the complete course the
  // record's count of 3 and the cleared 401 are both overruled by the completion flag. In the last
  // case the record says 2, but the newer list has nothing cleared, so the count drops to 0 and
  // only the button remains.
  const Case cases[] = {
      {"the tutorial hides the three badges", true, std::string("{") + kFlags + R"(, "clear_beginner_mission_count": 0})", {},
       nullptr, false, false, false, true, false},
      {"a count of 0 shows the button alone, whatever the missions say", false,
       std::string("{") + kFlags + R"(, "clear_beginner_mission_count": 0})", {Mission(401, S::CLEAR)}, nullptr, true, true,
       true, true, false},
      {"nothing new", false, R"({"gift_list": [{"id": 1, "is_receive": 1}], "clear_beginner_mission_count": 0})", {}, nullptr,
       false, false, false, true, false},
      {"a received first sheet and one cleared mission on the next", false, R"({"clear_beginner_mission_count": 1})",
       {Mission(401, S::RECEIVED), Mission(402, S::RECEIVED), Mission(403, S::CLEAR)}, nullptr, false, false, false, true, true},
      {"every mission received", false, R"({"clear_beginner_mission_count": 1})",
       {Mission(401, S::RECEIVED), Mission(402, S::RECEIVED), Mission(403, S::RECEIVED)}, nullptr, false, false, false, false,
       false},
      {"the course complete", false, R"({"clear_beginner_mission_count": 3, "beginner_mission_complete": 1})",
       {Mission(401, S::CLEAR)}, nullptr, false, false, false, false, false},
      // Sheet 1 is the current one: the cleared mission of sheet 2 is not counted yet.
      {"a newer mission list with a cleared mission on the current sheet", false, R"({"clear_beginner_mission_count": 0})", {},
       R"([{"master_mission_id": 401, "status": 2}, {"master_mission_id": 402, "status": 1},
           {"master_mission_id": 403, "status": 2}])",
       false, false, false, true, true},
      {"a newer mission list with nothing cleared", false, R"({"clear_beginner_mission_count": 2})", {},
       R"([{"master_mission_id": 401, "status": 1}, {"master_mission_id": 402, "status": 3}])", false, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One layer serves all cases, so both data managers are emptied and Initialize hides the
    // badges again; otherwise a case could pass on what the one before it left behind.
    Tarsk::MngHomeData::Init();
    Tarsk::MngMissionData::Init();
    ui->Initialize(c.tutorial);
    LoadHome(c.home);
    // Missions put in this way leave the record's count in force: the second case has 401 cleared
    // and still expects no badge. A list received through LoadMissionList makes the sheets decide
    // instead, as in the case where the record says 0 and the badge is expected, so it has to come
    // after the home record.
    Tarsk::MngMissionData::UpdateMissionDataList(c.missions);
    if (c.missionList) LoadMissionList(c.missionList);
    ui->UpdateNotifications();
    EXPECT_EQ(Shown(ui->AnnouncementBadge()), c.announcement);
    EXPECT_EQ(Shown(ui->GiftCountBadge()), c.gift);
    EXPECT_EQ(Shown(ui->MissionCountBadge()), c.mission);
    EXPECT_EQ(Shown(ui->BeginnerMissionButton()->sceneObject()), c.beginnerButton);
    EXPECT_EQ(Shown(ui->BeginnerMissionCountBadge()), c.beginnerBadge);
  }
}

}  // namespace

namespace {

// The home screen from its shipped template against the API test peer: what an entry waits for.
class HomeEntryAgainstPeerTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Tarsk::InputManager::Construct();
    ASSERT_TRUE(LoadReleaseLabels());
    // Scene templates come from the content folder and everything else from the built one, so this
    // source must be set before the home scene is loaded below.
    Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      return path.starts_with("scenes/") ? content(path) : built(path);
    });
    for (const char* folder : {"UI/Home", "UI/Decor", "UI/Periphery", "UI/Art", "UI/Menus"})
      ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    home = Engine::SceneTemplate::Load("scenes/HomeScene")->Instantiate(nullptr)->GetComponent<Lumeva::HomeScene>();
    ASSERT_NE(home, nullptr);
    // The layer needs its scene for the arrows, the voice touch and the live icon; without it
    // those handlers do nothing.
    home->FrontUI()->SetHomeScene(home);
    home->FrontUI()->Initialize(false);
    Frames(2);
  }
  Lumeva::HomeScene* home = nullptr;
};

// Counts the login-notice checks, each answered with no production.
struct CountedLoginNotice final : Tarsk::ILoginNoticeCheck {
  // Answers within the call itself, so the entry chain never has to wait for this check.
  void CheckUpdate(Tarsk::SceneType, Tarsk::SceneType, System::Action<bool> onComplete) override {
    ++checks;
    onComplete.Call(false);
  }
  int checks = 0;
};

TEST_F(HomeEntryAgainstPeerTest, AForwardEntryWaitsForTheHomeRecordAndABackwardOneEndsAtOnce) {
  constexpr const char* kGift = R"({"home": {"gift_list": [{"id": 1, "is_receive": 0}]}})";
  for (const bool forward : {false, true}) {
    SCOPED_TRACE(forward ? "forward" : "backward");
    // Empties the record and then refreshes the badges, so the gift badge lit by the backward
    // round is off again and the final check proves this round's own update.
    Tarsk::MngHomeData::Init();
    home->FrontUI()->UpdateNotifications();
    Answer("home", kGift);
    const std::size_t before = peer->AttemptCount();
    int done = 0;
    // Taken inside the callback, because by the time the test looks again the record has arrived
    // in both directions.
    bool recordAtDone = false;
    home->ReloadScene(forward, [&] {
      ++done;
      recordAtDone = Tarsk::MngHomeData::NotReceivedPresent();
    });
    // Checked before any frame runs: the backward entry has already called back inside
    // ReloadScene, the forward one is still waiting for its answer.
    EXPECT_EQ(done, forward ? 0 : 1);
    // For the backward entry done is 1 from the start, so the wait must also ask for the record
    // itself.
    ASSERT_TRUE(RunUntil([&] { return done == 1 && Tarsk::MngHomeData::NotReceivedPresent(); }));
    ASSERT_TRUE(Settle(before + 1));
    EXPECT_EQ(done, 1);
    // The forward entry's switch ends with the new record in place; the backward one before it.
    EXPECT_EQ(recordAtDone, forward);
    EXPECT_EQ(Routes().back(), "home");
    // The badges follow the record once it is in.
    EXPECT_TRUE(home->FrontUI()->GiftCountBadge()->activeSelf());
  }
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(HomeEntryAgainstPeerTest, PushingTheHomeWhileItIsOnTopRunsItsWholeEntryAgain) {
  auto login = std::make_shared<CountedLoginNotice>();
  Tarsk::ScenePorts::SetLoginNotice(login);
  std::vector<Lumeva::HomeScene::EntryChainEnd> ends;
  home->OnEntryChainEnded = [&ends](Lumeva::HomeScene::EntryChainEnd how) { ends.push_back(how); };
  // Two rounds on the same scene show that the second entry is as complete as the first: the
  // number of checks and of chain ends must equal the round number, one more each time.
  for (int entry = 1; entry <= 2; ++entry) {
    Answer("home", R"({"home": {}})");
    const std::size_t before = peer->AttemptCount();
    int done = 0;
    home->RollbackScene([&] { ++done; });
    // The callback and the end of the entry chain are separate events, so both are waited for. The
    // frames after that give an extra callback or request time to appear.
    ASSERT_TRUE(RunUntil([&] { return done == 1 && !home->IsEntryChainRunning(); }));
    Frames(10);
    EXPECT_EQ(done, 1);
    // The forced home request of the reload, the entry chain with its login-notice check.
    EXPECT_EQ(peer->AttemptCount(), before + 1);
    EXPECT_EQ(Routes().back(), "home");
    EXPECT_EQ(login->checks, entry);
    EXPECT_EQ(ends.size(), static_cast<std::size_t>(entry));
    EXPECT_EQ(ends.back(), Lumeva::HomeScene::EntryChainEnd::Completed);
  }
  // The port is set through a static call and would otherwise keep this check beyond the test.
  Tarsk::ScenePorts::SetLoginNotice(nullptr);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(HomeEntryAgainstPeerTest, AfterTheMainTutorialTheNoticeRewardsComeFirstAndAFailureOfThemHoldsNothingUp) {
  // Puts the local progress past the tutorial, which makes the entry ask for the notice rewards;
  // the other forward entry in this fixture sends only home. The value is put back to NONE at the
  // end because the agent is shared.
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE);
  // Both rounds expect the same two routes and one callback, so a refused reward request must
  // neither stop the home request nor end the entry twice.
  for (const bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "refused" : "answered");
    if (fails) Fail("notice_reward_get");
    else Answer("notice_reward_get", R"({"reward_list": []})");
    Answer("home", R"({"home": {}})");
    const std::size_t before = peer->AttemptCount();
    int done = 0;
    home->ReloadScene(true, [&] { ++done; });
    ASSERT_TRUE(RunUntil([&] { return done == 1; }));
    ASSERT_TRUE(Settle(before + 2));
    const auto routes = Routes();
    // The slice starts at the count taken before the reload, so the second round does not see the
    // routes of the first. The comparison fixes the order as well as the number of requests.
    EXPECT_EQ(std::vector<std::string>(routes.begin() + static_cast<std::ptrdiff_t>(before), routes.end()),
              (std::vector<std::string>{"notice_reward_get", "home"}));
    EXPECT_EQ(done, 1);
  }
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

}  // namespace
