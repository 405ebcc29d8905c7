/*
 * Drives the static openers of the music select screen through the scene controller, the input
 * lock and small master tables, with a fake window in place of the stamina dialog. The fixture
 * brings up the managers, the tables and the clock, and a test then sets what its check depends on
 * and calls an opener. The effect of a push comes over several frames, so tests let Settle run
 * before they read the top of the scene stack and the input record stored there. The boost option,
 * the stamina and the boost position live outside the fixture object, so a test that depends on
 * them sets them itself.
 */
#include "lumeva/musicselect/LiveSelectSceneUtility.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/musicselect/MusicSelectScene.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/FunctionLockId.h"
#include "tarsk/masterdata/FunctionLockMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/testing/SceneTestSupport.h"
#include "tarsk/system/InputManager.h"

namespace {

using Tarsk::LiveSelectSceneUtility;
using Tarsk::SceneController;
using Tarsk::SceneType;
using Tarsk::LIVE_LEVEL;
// Serves both as the base of the game clock and as the update time of each stamina record, so a
// stamina set by a test starts with no recovery time to its credit.
constexpr std::int64_t T = 1767225600;

// Records and nothing more: OpenDialog notes the scene and calls neither action, so the test
// decides which way out is taken and when. Both actions stay callable afterwards, which lets one
// window show cancel and then enter.
class StaminaWindow final : public Tarsk::IStaminaLackWindow {
 public:
  void SetOnNextScene(System::Action<> a) override { next = std::move(a); }
  void SetOnCancel(System::Action<> a) override { cancel = std::move(a); }
  void OpenDialog(SceneType scene) override { opened.push_back(scene); }
  System::Action<> next, cancel;
  std::vector<SceneType> opened;
};

class LiveSelectTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Tarsk::MngSaveData::ReloadSaveData();
    for (SceneType t : {SceneType::EmptyScene, SceneType::HomeScene, SceneType::MusicSelectScene}) ::Testing::RegisterRecordingScene(t);
    // Positions count from 0 while the row values count from 1: position 0 is boost 1 at 10 LP,
    // position 1 is boost 2 at 20 and position 2 is boost 3 at 30.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveBoostMstTable>(
        "value,lp,icon,event_point_ratio,reward_ratio,exp_ratio,event_point_ratio_auto,reward_ratio_auto,exp_ratio_auto,"
        "master_release_label_id\n1,10,1,1,1,1,1,1,1,1\n2,20,2,1,1,1,1,1,1,1\n3,30,3,1,1,1,1,1,1,1\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>("rank,exp,max_friend,max_lp\n1,0,10,50\n"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>("id,value\nSTAMINA_RECOVER_TIME,300\n"));
    Fenlow::GameTime::SetBaseTime(T);
    Tarsk::MngUserData::Init();
    Tarsk::MngUserData::UserData(Tarsk::UserData(Tarsk::ProtocolData::User{}));
    Tarsk::MngStaminaData::Init();
    SetStamina(15);
    Frames(1);
  }
  // Replaces the whole stamina record, update time included, so a value set earlier in the same
  // test leaves nothing behind.
  static void SetStamina(std::int32_t stamina) {
    Tarsk::ProtocolData::Stamina record;
    record.stamina = stamina;
    record.last_updated_time = T;
    Tarsk::MngStaminaData::UpdateStaminaProtocolData(record);
  }
  static void HealthyBoost(bool on) { Tarsk::MngSaveData::OptionSaveData().OptionData().IsHealthyBoost(on); }
  // Waits for both the switch and the input lock, since an opener holds the lock around its
  // transition. The limit of 200 frames turns a lock that never goes into a failed expectation
  // instead of a hang; the two extra frames run in either case.
  void Settle() {
    for (int i = 0; i < 200 && (SceneController::IsSwitching() || Tarsk::InputManager::LockCount() > 0); ++i) Frames(1);
    Frames(2);
  }
  // Needs at least one scene on the stack, so it is called after a first push has settled.
  const Tarsk::SceneController::SceneData& Top() { return SceneController::Stack().back(); }
};

TEST_F(LiveSelectTest, TheStaminaCheckComparesTheSelectedBoostsCostWithTheStamina) {
  struct Case {
    bool healthy;
    std::int32_t stamina;
    std::int32_t position;
    bool passes;
  } cases[] = {
      {false, 0, 2, true},   // the option off passes whatever the stamina
      {true, 15, 0, true},   // 15 LP against boost 1's 10
      {true, 15, 1, false},  // against boost 2's 20
      {true, 20, 1, true},
      {true, 15, 9, true},   // no row at position 9: the first row
      {true, 5, 9, false},
  };
  // The cases share one process-wide set of inputs, so each pass writes all three before asking.
  // The fourth case is the boundary: 20 LP against a cost of 20 passes, so the comparison is not
  // strict.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.position);
    HealthyBoost(k.healthy);
    SetStamina(k.stamina);
    Tarsk::StaminaUtils::Settings::SelectStaminaBoost = k.position;
    EXPECT_EQ(LiveSelectSceneUtility::IsStaminaCheck(), k.passes);
  }
}

TEST_F(LiveSelectTest, AShortStaminaOpensTheWindowWhichAloneDecidesAndNoWindowNeverStops) {
  HealthyBoost(true);
  SetStamina(0);
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 0;
  int continued = 0;
  // With 0 LP against a cost of 10 the check fails, yet without a window there is nothing to ask,
  // so the action runs at once.
  LiveSelectSceneUtility::StaminaCheckStep(nullptr, [&] { ++continued; });
  EXPECT_EQ(continued, 1);
  StaminaWindow window;
  // The count stays at 1 here because the step hands its action to the window and returns; the
  // window then holds the only way on.
  LiveSelectSceneUtility::StaminaCheckStep(&window, [&] { ++continued; });
  EXPECT_EQ(continued, 1);
  ASSERT_EQ(window.opened, std::vector<SceneType>{SceneType::MusicSelectScene});
  // Cancel is called first so that a wrongly wired cancel would show as a count of 2 before enter
  // is tried.
  window.cancel.Call();
  EXPECT_EQ(continued, 1);
  window.next.Call();
  EXPECT_EQ(continued, 2);
  LiveSelectSceneUtility::BatteryCheckStep(nullptr);  // a null action is skipped
}

TEST_F(LiveSelectTest, AFreeLiveKeepsTheCallerInTheHistoryAndTheUncheckedOneClearsIt) {
  SceneController::CleanPushSceneAdditive(SceneType::HomeScene);
  Settle();
  // The option is on and the stamina is 0, so the check itself fails; the push below goes through
  // because no window is passed.
  HealthyBoost(true);
  SetStamina(0);
  LiveSelectSceneUtility::SelectFreeLive(nullptr, 23, LIVE_LEVEL::HARD, true);
  Settle();
  ASSERT_EQ(Top().SceneType, SceneType::MusicSelectScene);
  // The pointer form of any_cast gives null for a record of another type instead of throwing. The
  // result points into the stack entry, so it is read before the next push can replace that entry.
  const auto* input = std::any_cast<Lumeva::MusicSelectScene::MyInput>(&Top().InputData);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->LiveType, Tarsk::LIVE_TYPE::FREE);
  EXPECT_EQ(input->LiveId, 23u);
  EXPECT_EQ(input->LiveLevel, LIVE_LEVEL::HARD);
  EXPECT_TRUE(input->IsResetRefine);
  EXPECT_EQ(input->LiveMode, Tarsk::LIVE_MODE::FREE);
  // The home screen pushed first has to be in the history, which the unchecked call further down
  // then brings to 0.
  EXPECT_GE(SceneController::SceneHistoryCount(), 1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  LiveSelectSceneUtility::SelectFreeLiveNoCheck(0, LIVE_LEVEL::NONE, false);
  Settle();
  EXPECT_EQ(Top().SceneType, SceneType::MusicSelectScene);
  EXPECT_EQ(SceneController::SceneHistoryCount(), 0);
}

TEST_F(LiveSelectTest, AnEventLiveWithoutEventDataPushesNothingAndTakesNoLock) {
  SceneController::CleanPushSceneAdditive(SceneType::HomeScene);
  Settle();
  LiveSelectSceneUtility::SelectEventLive(nullptr, LIVE_LEVEL::NONE, false);
  LiveSelectSceneUtility::SelectEventLiveNoCheck(nullptr, LIVE_LEVEL::NONE, false);
  // Read before Settle on purpose: Settle waits until the locks are gone and would hide one that
  // had been taken.
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  Settle();
  EXPECT_EQ(Top().SceneType, SceneType::HomeScene);
}

// The added push keeps the calling screen under the music select screen and takes no lock; without
// an event in session only the dialog opens.
TEST_F(LiveSelectTest, TheTeacherLiveIsPushedOverTheCallerWithNoLiveFocused) {
  // Event 2 has no release label, so it is always in session.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>(
      "id,name,type,member_ranking_type,result_closed_date,aggregation_date,reward_member_master_card_id_list,"
      "master_event_point_settings_id,master_release_label_id\n2,Lesson,NONE,NONE,,,[],7,42\n"));
  SceneController::CleanPushSceneAdditive(SceneType::HomeScene);
  Settle();
  // The null event comes first, while the home screen is alone on the stack, so a wrong push would
  // show up as a different top scene.
  LiveSelectSceneUtility::SelectTeacherLive(nullptr, LIVE_LEVEL::NONE, false);
  Settle();
  EXPECT_EQ(Top().SceneType, SceneType::HomeScene);
  auto event = std::make_shared<Tarsk::EventData>(Tarsk::EventMstTable::Get(2));
  // A precondition of the push: if the event were out of session the next call would open the
  // dialog, and the later checks would fail for the wrong reason.
  ASSERT_TRUE(event->IsInSession());
  LiveSelectSceneUtility::SelectTeacherLive(event, LIVE_LEVEL::EXPERT, true);
  Settle();
  ASSERT_EQ(Top().SceneType, SceneType::MusicSelectScene);
  const auto* input = std::any_cast<Lumeva::MusicSelectScene::MyInput>(&Top().InputData);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->LiveType, Tarsk::LIVE_TYPE::EVENT);
  EXPECT_EQ(input->EventId(), 2u);
  // Live id 0 stands for no focused live, while the event id, level and refine flag are still
  // handed over.
  EXPECT_EQ(input->LiveId, 0u);
  EXPECT_EQ(input->LiveLevel, LIVE_LEVEL::EXPERT);
  ASSERT_EQ(SceneController::SceneStackCount(), 2);  // added over the caller, which stays
  EXPECT_EQ(SceneController::BottomSceneType(), SceneType::HomeScene);
}

TEST_F(LiveSelectTest, MultiLivesAreLockedByTheirRowAndWithoutOne) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
  // Loads a header with no rows, so the lookup finds no MULTI_LIVE row at all.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::FunctionLockMstTable>("id,locked,master_release_label_id\n"));
  EXPECT_TRUE(LiveSelectSceneUtility::IsMultiLocked());  // no row
  // Both rows use release label 1, so the locked column alone turns the answer from false to true.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::FunctionLockMstTable>("id,locked,master_release_label_id\nMULTI_LIVE,0,1\n"));
  EXPECT_FALSE(LiveSelectSceneUtility::IsMultiLocked());
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::FunctionLockMstTable>("id,locked,master_release_label_id\nMULTI_LIVE,1,1\n"));
  EXPECT_TRUE(LiveSelectSceneUtility::IsMultiLocked());
}

}  // namespace
