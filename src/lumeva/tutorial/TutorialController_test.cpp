/*
 * Tests the tutorial's progress rules, transitions, loading indicator and screen steps without
 * real stories or a real server. Stories are recorded and end only when a test calls the callback
 * they kept, while requests are answered or refused as the test has arranged. Most tests put the
 * local progress in place with At, trigger one step, let the requests settle or frames pass, and
 * then compare progress, sent steps and input locks. Two further fixtures build on the first: one
 * adds a loading indicator, the other records the dialogs and notices the screen steps would open.
 */
#include "lumeva/tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/tutorial/TutorialScreenSteps.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "lumeva/tutorial/TutorialStory.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/TutorialState.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"

namespace {

using namespace Tarsk;
using L = LOCAL_TUTORIAL_PROGRESS;

// The story scene as the tutorial sees it: every play is recorded and its ending kept.
class RecordedStory final : public ITutorialStory {
 public:
  // Nothing ends by itself: the test calls the kept action when the story should be over. Only the
  // latest ending is kept, while the ids pile up in order.
  void PlayScene(const std::string& id, TutorialStoryKind, Action onComplete) override {
    scenes.push_back(id);
    sceneEnd = onComplete;
  }
  void PlayAdditive(const std::string& id, Action onEnd) override {
    additive.push_back(id);
    additiveEnd = onEnd;
  }
  void ReleaseAdditive() override { ++releases; }
  // Talks are not recorded and end at once, so a step waiting for one goes straight on.
  void PlayTalk(std::uint32_t, Action onEnd) override { onEnd.Call(); }

  std::vector<std::string> scenes, additive;
  Action sceneEnd, additiveEnd;
  int releases = 0;
};

class TutorialControllerTest : public ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    InputManager::Construct();
    story = std::make_shared<RecordedStory>();
    // Put in place before a test can begin a transition, so a story step lands in the recorder.
    TutorialStory::Set(story);
    TutorialController::Install();
  }
  // Sets the local progress alone: no checkpoint is applied or sent, no transition runs and the
  // server progress keeps its value.
  static void At(L progress) { TutorialController::Agent().DebugUpdateLocalProgress(progress); }
  // The steps the client sent to "/api/tutorial", in order.
  std::vector<int> SentSteps() const {
    // Counts attempts, so a refused request is listed as well. The offset 7 is the length of the
    // key with its quotes and colon: a body with "step":30 gives 30, and one without the key gives
    // -1, which no expected list contains.
    std::vector<int> steps;
    for (const auto& attempt : peer->Attempts()) {
      if (attempt.route != "tutorial_step") continue;
      const auto at = attempt.json.find("\"step\":");
      steps.push_back(at == std::string::npos ? -1 : std::stoi(attempt.json.substr(at + 7)));
    }
    return steps;
  }
  std::shared_ptr<RecordedStory> story;
};

struct AdvanceCase {
  L from, to;
  int sent;  // -1: nothing sent
};

TEST_F(TutorialControllerTest, AdvancingSendsEachCheckpointOnceAndJumpsWhereTheTableSays) {
  // Each row is set up with At, so the rows do not depend on one another. The END values missing
  // from the second column are the ones the table replaces: ADV1 goes through ADV1_END and comes
  // out at FAVORITE_GROUP_SELECT.
  const AdvanceCase cases[] = {
      {L::NONE, L::ADV1, -1},
      {L::ADV1, L::FAVORITE_GROUP_SELECT, 10},
      {L::FAVORITE_GROUP_SELECT, L::ADV2, 20},
      {L::ADV2, L::FAVORITE_MEMBER_SELECT, 30},
      {L::FAVORITE_MEMBER_SELECT, L::TUTORIAL_GACHA_HOME, 40},
      {L::TUTORIAL_GACHA, L::TUTORIAL_GACHA_END, 60},
      {L::TUTORIAL_GACHA_END, L::LIVE_HOME, -1},
      {L::LIVE_END, L::ADV3, 70},
      {L::ADV3, L::NAME_INPUT, 80},
      {L::NAME_INPUT, L::ADV4, 90},
      {L::ADV4, L::CHAT, 90},
      {L::CHAT, L::CHAT_END, 110},
      {L::HOME_INFO, L::HOME_INFO_END, -1},
  };
  // Grows over the whole loop and is compared with the full history each time, so a checkpoint
  // sent twice or a send at a silent step shows up at its own row. 90 is rightly in it twice, for
  // the name input and for the fourth story.
  std::vector<int> expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    At(c.from);
    EXPECT_EQ(TutorialController::Agent().StepForwardTutorialLocalProgress(1), c.to);
    if (c.sent >= 0) expected.push_back(c.sent);
    // The step does not wait for its request, so the calls have to settle before they are read.
    ASSERT_TRUE(Settle(expected.size()));
    EXPECT_EQ(SentSteps(), expected);
  }
  // 100 is never among them; at DONE nothing moves.
  At(L::DONE);
  EXPECT_EQ(TutorialController::Agent().StepForwardTutorialLocalProgress(1), L::DONE);
}

TEST_F(TutorialControllerTest, TheServerProgressOfAUserAnswerSetsTheLocalProgress) {
  struct Case {
    std::uint32_t reported;
    TUTORIAL_PROGRESS stored;
    L local;
  };
  // Reported and stored values differ for 20 and 30, which both fall back to ADV_1, whereas 50 is
  // kept as GACHA although it shares its local step with 40.
  const Case cases[] = {
      {20, TUTORIAL_PROGRESS::ADV_1, L::ADV1},          {30, TUTORIAL_PROGRESS::ADV_1, L::ADV1},
      {50, TUTORIAL_PROGRESS::GACHA, L::FAVORITE_MEMBER_SELECT}, {60, TUTORIAL_PROGRESS::LIVE, L::TUTORIAL_GACHA_END},
      {70, TUTORIAL_PROGRESS::ADV_3, L::LIVE_END},      {80, TUTORIAL_PROGRESS::PLAYER_NAME, L::ADV3_END},
      {110, TUTORIAL_PROGRESS::CHAT, L::ADV4_END},      {120, TUTORIAL_PROGRESS::HOME, L::HOME_INFO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reported);
    // Starts every row from NONE, so a value left by the row before cannot make this one pass.
    TutorialController::Init();
    Protocol::CallOnUpdateToturialStepNotify(c.reported);
    EXPECT_EQ(TutorialController::TutorialProgress(), c.stored);
    EXPECT_EQ(TutorialController::LocalTutorialProgress(), c.local);
  }
  // 100 changes nothing: right after the reset the tutorial starts again from the intro.
  TutorialController::Init();
  Protocol::CallOnUpdateToturialStepNotify(100);
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::NONE);
  // While switched off, not even the end is taken.
  TutorialController::IsUpdateTutorialStep(false);
  Protocol::CallOnUpdateToturialStepNotify(130);
  EXPECT_FALSE(TutorialController::IsTutorialDone());
  EXPECT_FALSE(MngSaveData::UserSaveData().IsTutorialEnd());
  // Every login's reset switches it on again and starts from nothing.
  At(L::LIVE_END);
  // Reaches TutorialController::Init through the handler that Install added, so this also checks
  // that the hook is connected.
  MngLoginData::Init();
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::NONE);
  Protocol::CallOnUpdateToturialStepNotify(130);
  EXPECT_TRUE(TutorialController::IsTutorialDone());
  EXPECT_TRUE(MngSaveData::UserSaveData().IsTutorialEnd());
  // Loads the section afresh, which shows that the flag was written and not merely set in memory.
  EXPECT_TRUE(Data::SaveData::UserSaveData::Load().IsTutorialEnd());
}

TEST_F(TutorialControllerTest, ADoneTutorialStepsNowhereAndBeginsNothing) {
  At(L::DONE);
  int called = 0;
  // The callback still runs at DONE, so a caller waiting for the step is not left hanging.
  TutorialController::StepForward([&] { ++called; });
  TutorialController::StepForwardNotTransition([&] { ++called; });
  EXPECT_EQ(called, 2);
  EXPECT_TRUE(Settle());
  EXPECT_TRUE(SentSteps().empty());
  EXPECT_FALSE(TutorialController::Begin([&] { ++called; }));
  // FINISH already counts as the main tutorial being done, so Begin declines here too, and its
  // callback is not called: the count stays at 2.
  At(L::FINISH);
  EXPECT_FALSE(TutorialController::Begin([&] { ++called; }));
  EXPECT_EQ(called, 2);
  EXPECT_TRUE(story->scenes.empty());
  EXPECT_FALSE(TutorialState::IsTutorialDoing() && TutorialController::IsTutorialDone());
}

TEST_F(TutorialControllerTest, AStoryStepPlaysItsScenarioAndStepsOnWhenItEnds) {
  auto settings = std::make_unique<TutorialSettings>();
  settings->m_FavoriteBand = BAND_CATEGORY::PLOMRE;
  // The favourite band is second in the list, so a lookup that simply took the first entry would
  // play the wrong scenario.
  settings->m_ScenarioList_GroupSelectEnd_ADV = {{BAND_CATEGORY::TRUV, "adv_truv"}, {BAND_CATEGORY::PLOMRE, "adv_plomre"}};
  TutorialSettings::SetInstance(std::move(settings));
  At(L::ADV2);
  // Begins the story of the value already set, without a step, so nothing has been sent before the
  // story ends.
  TutorialController::StepTransition(nullptr);
  ASSERT_EQ(story->scenes, std::vector<std::string>{"adv_plomre"});
  EXPECT_TRUE(TutorialState::IsTutorialDoing());
  // The end of the scenario steps from ADV2 to ADV2_END, which jumps to the member choice.
  story->sceneEnd.Call();
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::FAVORITE_MEMBER_SELECT);
  ASSERT_TRUE(Settle(1));
  EXPECT_EQ(SentSteps(), std::vector<int>{30});
}

TEST_F(TutorialControllerTest, AScenarioOverTheScreenReleasesItsLockHalfASecondAfterItsRelease) {
  int done = 0;
  // No owner is given, so the lock is a plain one and the closing wait runs on the shared
  // coroutine manager.
  TutorialController::PlayAdv(nullptr, "gacha_talk", false, [&] { ++done; });
  ASSERT_EQ(story->additive, std::vector<std::string>{"gacha_talk"});
  EXPECT_EQ(InputManager::LockCount(), 1);
  // Half a second of frames, as long as the closing wait, shows that the wait does not start
  // before the scenario ends.
  Tick(30);
  EXPECT_EQ(InputManager::LockCount(), 1);  // the scenario still plays
  story->additiveEnd.Call();
  // Without a step to take, the story is released directly when it ends; the lock and the callback
  // wait for the half second.
  EXPECT_EQ(story->releases, 1);
  Tick(12);  // 0.2 s
  EXPECT_EQ(InputManager::LockCount(), 1);
  EXPECT_EQ(done, 0);
  // 12 and 30 frames make 42, about 0.7 s after the release and so past the 0.5 s wait.
  Tick(30);
  EXPECT_EQ(InputManager::LockCount(), 0);
  EXPECT_EQ(done, 1);
}

TEST_F(TutorialControllerTest, TheFinishMarksTheDeviceAndAFailedFinishReleasesItsLock) {
  At(L::FINISH);
  // Refuses one request only; the second attempt further down is accepted without being prepared.
  Fail("tutorial_step");
  int finished = 0;
  // The transition object is destroyed at the end of this statement while its request is still
  // out. That works because its callbacks capture the lock, the load's end and onComplete, but not
  // the object.
  TutorialController::CreateTransition(L::FINISH)->Begin([&] { ++finished; });
  EXPECT_EQ(InputManager::LockCount(), 1);
  ASSERT_TRUE(Settle(1));
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(InputManager::LockCount(), 0);
  // Still at FINISH, which is what allows the second attempt.
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::FINISH);
  EXPECT_FALSE(MngSaveData::UserSaveData().IsTutorialEnd());
  // Tried again, it is accepted: the tutorial is done on the device.
  TutorialController::CreateTransition(L::FINISH)->Begin([&] { ++finished; });
  ASSERT_TRUE(RunUntil([&] { return finished == 1; }));
  EXPECT_EQ(InputManager::LockCount(), 0);
  // The refused attempt is in the list too, hence 130 twice.
  EXPECT_EQ(SentSteps(), (std::vector<int>{130, 130}));
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::DONE);
  EXPECT_TRUE(Data::SaveData::UserSaveData::Load().IsTutorialEnd());
}

// The loading indicator during a step's load: its manual model, asked for the step's place in
// the tutorial, until the load has ended; then its automatic model.
class TutorialLoadingTest : public TutorialControllerTest {
 protected:
  using Indicator = Lumeva::LoadingProgressUI;
  void SetUp() override {
    TutorialControllerTest::SetUp();
    holder = Engine::SceneObject::Create("NowLoadingCanvas");
    holder->AddComponent<Indicator>();
    // One frame lets the new component start up before its instance and its mode are checked.
    Tick(1);
    ASSERT_NE(Indicator::Instance(), nullptr);
    ASSERT_EQ(Mode(), Indicator::ProgressMode::Auto);
    // Stands in for the progress table with a gauge of three times the step, so a bar position can
    // be traced to the step that asked for it: step 1 gives 3, which is a bar of 0.03.
    Indicator::SetTutorialProgressSource([this](int step) -> std::optional<Indicator::TutorialProgress> {
      asked.push_back(step);
      return Indicator::TutorialProgress{static_cast<float>(step) * 3, true};
    });
  }
  void TearDown() override {
    // The source captures this fixture, so it is taken away before the fixture goes.
    Indicator::SetTutorialProgressSource(nullptr);
    // Destroyed at once and not at the end of a frame, so the indicator is gone before the base
    // fixture is torn down.
    if (holder) Engine::Object::DestroyImmediate(holder);
    TutorialControllerTest::TearDown();
  }
  static Indicator::ProgressMode Mode() { return Indicator::Instance()->CurrentMode(); }
  static float Bar() { return Indicator::Instance()->CurrentProgress()->Progress(); }
  Engine::SceneObject* holder = nullptr;
  std::vector<int> asked;  // the steps the indicator asked the progress table for
};

TEST_F(TutorialLoadingTest, TheFinishsRequestShowsTheManualBarAtItsStepAndEitherAnswerBringsTheAutomaticOneBack) {
  At(L::FINISH);
  Fail("tutorial_step");
  TutorialController::CreateTransition(L::FINISH)->Begin(nullptr);
  EXPECT_EQ(Mode(), Indicator::ProgressMode::Manual);
  // 27 is the value of FINISH: the indicator is asked for the local progress as it stands when the
  // load begins.
  EXPECT_EQ(asked, std::vector<int>{27});
  EXPECT_TRUE(Indicator::Instance()->CurrentProgress()->IsLoadingEnable());
  ASSERT_TRUE(Settle(1));
  EXPECT_EQ(Mode(), Indicator::ProgressMode::Auto) << "a refused finish";
  int finished = 0;
  TutorialController::CreateTransition(L::FINISH)->Begin([&] { ++finished; });
  EXPECT_EQ(Mode(), Indicator::ProgressMode::Manual);
  ASSERT_TRUE(RunUntil([&] { return finished == 1; }));
  EXPECT_EQ(Mode(), Indicator::ProgressMode::Auto) << "an accepted finish";
  // The second attempt asks again, since the refused one had put the indicator back to automatic
  // and its load had ended.
  EXPECT_EQ(asked, (std::vector<int>{27, 27}));
}

// The first story loads under the bar of its step; the story leads to the band choice, whose
// load takes the indicator over (the bar easing on towards its own step) and hands it back to
// the automatic model once the screen has come.
TEST_F(TutorialLoadingTest, AStorysLoadAndTheScreenAfterItShowTheManualBarUntilThatScreenHasCome) {
  At(L::ADV1);
  TutorialController::StepTransition(nullptr);
  ASSERT_EQ(story->scenes.size(), 1u);
  EXPECT_EQ(Mode(), Indicator::ProgressMode::Manual);
  EXPECT_EQ(asked, std::vector<int>{1});
  // Ten seconds of frames, enough for the bar to have stopped easing before its place is read.
  Tick(600);
  EXPECT_NEAR(Bar(), 0.03f, 0.002f) << "the first step's place";
  story->sceneEnd.Call();
  ASSERT_EQ(TutorialController::LocalTutorialProgress(), L::FAVORITE_GROUP_SELECT);
  // 3 is FAVORITE_GROUP_SELECT. The 2 in between is not asked for, because the checkpoint has
  // already moved the progress on when the next load begins.
  EXPECT_EQ(asked, (std::vector<int>{1, 3}));
  EXPECT_EQ(Mode(), Indicator::ProgressMode::Manual);
  Tick(1);
  // After a single frame a bar started over from zero would still be low, so standing above 0.03
  // shows that the second load kept the first one's bar.
  EXPECT_GT(Bar(), 0.03f) << "the bar eases on from where it stood";
  ASSERT_TRUE(RunUntil([] { return Mode() == Indicator::ProgressMode::Auto; }));
  // The automatic mode returns with the end of the load, so the scene switch has to be over by now
  // as well.
  EXPECT_FALSE(SceneController::IsSwitching());
}

TEST_F(TutorialControllerTest, SkippingTheChatSendsItsCheckpointAndGoesBackToTheHomeStep) {
  At(L::CHAT);
  int done = 0;
  TutorialController::SendSkipSubTutoria([&] { ++done; });
  // The skip changes the progress in its answer and not when it is sent, so the test waits for the
  // callback before reading it.
  ASSERT_TRUE(RunUntil([&] { return done == 1; }));
  EXPECT_EQ(SentSteps(), std::vector<int>{110});
  EXPECT_EQ(TutorialController::TutorialProgress(), TUTORIAL_PROGRESS::CHAT);
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::ADV4_END);
}

TEST_F(TutorialControllerTest, AClientClosedAfterTheGachaResumesAtTheMusicSpotlightMakingTheUserOnlyWhenItIsMissing) {
  // The user was made before the client closed: one user answer, no second creation.
  MngLoginData::Init();
  // The answer carries a user, so the login finds nothing to make and one user_get is all it
  // sends.
  Answer("user_get", R"({"tutorial_step":60,"user":{"id":5,"favorite_master_card_id":1001}})");
  int done = 0;
  MngLoginData::SendLogin([&] { ++done; });
  ASSERT_TRUE(RunUntil([&] { return done == 1; }));
  EXPECT_EQ(Routes(), std::vector<std::string>{"user_get"});
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::TUTORIAL_GACHA_END);
  // The tutorial's begin steps on from there to the home's music spotlight, sending nothing.
  EXPECT_EQ(TutorialController::Agent().StepForwardTutorialLocalProgress(1), L::LIVE_HOME);
  EXPECT_TRUE(Settle(1));
  // LIVE_HOME has no row in the checkpoint table, so the step from the gacha's end stays silent.
  EXPECT_TRUE(SentSteps().empty());

  // Closed before the user was made: the login makes it with the stored member, once.
  MngLoginData::Init();
  MngSaveData::UserSaveData().FavoriteMember(12);
  // The first answer reports 60 without a user, which is what the login check looks for: not done,
  // no user, at least LIVE. The second one is for the request that follows the creation.
  Answer("user_get", R"({"tutorial_step":60})");
  Answer("user_get", R"({"tutorial_step":60,"user":{"id":5,"favorite_master_card_id":1001}})");
  MngLoginData::SendLogin([&] { ++done; });
  ASSERT_TRUE(RunUntil([&] { return done == 2; }));
  // The routes run on from the first half: the leading user_get is the earlier login, and the
  // other three are ask, create and ask again.
  EXPECT_EQ(Routes(), (std::vector<std::string>{"user_get", "user_get", "user_initialize", "user_get"}));
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::TUTORIAL_GACHA_END);
}

// ---- the steps on the ordinary screens ----

class TutorialScreenStepsTest : public TutorialControllerTest {
 protected:
  void SetUp() override {
    TutorialControllerTest::SetUp();
    // The screen steps reach the notice, the end dialog and the finish through these edges. Here
    // they only record the call and keep the callback, so the test decides when a dialog or a
    // notice answers.
    TutorialScreenSteps::Edges edges;
    edges.pushChatNotice = [this](std::uint32_t missionId, System::Action<Engine::RectTransform*> onIdle) {
      notices.push_back(missionId);
      noticeIdle = onIdle;
    };
    edges.openEndDialog = [this](System::Action<System::Action<>> onCloseRequested) {
      ++endDialogs;
      endDialogCloseRequested = onCloseRequested;
    };
    edges.afterFinish = [this] {
      ++finished;
      events.push_back("finish");
    };
    TutorialScreenSteps::Install(std::move(edges));
  }
  void TearDown() override {
    // Takes out the edges that capture this fixture before it is destroyed.
    TutorialScreenSteps::Install({});
    TutorialControllerTest::TearDown();
  }
  std::vector<std::uint32_t> notices;
  System::Action<Engine::RectTransform*> noticeIdle;
  // The player closes the end dialog; the dialog's close is recorded with the routes sent by then.
  void CloseEndDialog() {
    // Hands over the action that takes the dialog away. Noting the number of routes at that moment
    // shows whether the user data had been asked for first.
    endDialogCloseRequested.Call(System::Action<>([this] {
      ++endDialogCloses;
      events.push_back("close after " + std::to_string(Routes().size()) + " calls");
    }));
  }
  int endDialogs = 0, finished = 0, endDialogCloses = 0;
  System::Action<System::Action<>> endDialogCloseRequested;
  std::vector<std::string> events;
};

TEST_F(TutorialScreenStepsTest, EachScreenStepRunsOnlyAtItsOwnProgress) {
  struct Hook {
    const char* name;
    std::function<bool()> call;
    std::vector<L> own;
  };
  int popped = 0, started = 0;
  // Each hook is listed with the values it belongs to. The screens are passed as null, which works
  // because the loop below calls a hook only where it must decline.
  const Hook hooks[] = {
      {"home", [] { return TutorialScreenSteps::Home(nullptr); }, {L::TUTORIAL_GACHA_HOME, L::LIVE_HOME, L::CHAT, L::HOME_INFO, L::HOME_INFO_END}},
      {"gacha", [] { return TutorialScreenSteps::Gacha(nullptr, nullptr); }, {L::TUTORIAL_GACHA}},
      {"gacha result", [] { return TutorialScreenSteps::GachaResult(nullptr, nullptr); }, {L::TUTORIAL_GACHA_END}},
      {"gacha result back", [&] { return TutorialScreenSteps::GachaResultBack([&] { ++popped; }); }, {L::TUTORIAL_GACHA_END}},
      {"music select", [] { return TutorialScreenSteps::MusicSelect(nullptr, nullptr); }, {L::LIVE_MUSIC_SELECT}},
      {"guest list", [] { return TutorialScreenSteps::GuestList(nullptr); }, {L::LIVE_START}},
      {"deck confirm", [] { return TutorialScreenSteps::DeckConfirm(nullptr, nullptr); }, {L::LIVE_START}},
      {"deck confirm live", [&] { return TutorialScreenSteps::DeckConfirmLive(nullptr, [&] { ++started; }); }, {L::LIVE_START}},
      {"live result set-up", [] { return TutorialScreenSteps::LiveResultSetUp({}); }, {L::LIVE_END}},
      {"live result end", [] { return TutorialScreenSteps::LiveResultEnd(); }, {L::ADV3}},
  };
  for (const auto& hook : hooks)
    for (int v = 0; v <= 28; ++v) {
      const auto progress = static_cast<L>(v);
      if (std::find(hook.own.begin(), hook.own.end(), progress) != hook.own.end()) continue;
      SCOPED_TRACE(std::string(hook.name) + " at " + std::to_string(v));
      At(progress);
      EXPECT_FALSE(hook.call());
      // Declining has to be free of side effects: the progress stays, no lock is left, and the
      // checks after the loop find no request, story or dialog.
      EXPECT_EQ(TutorialController::LocalTutorialProgress(), progress);
      EXPECT_EQ(InputManager::LockCount(), 0);
    }
  EXPECT_TRUE(Settle());
  EXPECT_TRUE(peer->Attempts().empty());
  EXPECT_TRUE(story->additive.empty());
  EXPECT_EQ(popped + started + endDialogs, 0);
}

TEST_F(TutorialScreenStepsTest, TheHomeStepsToTheGachaAndHoldsTheServerProgressUntilTheUserIsMade) {
  At(L::TUTORIAL_GACHA_HOME);
  EXPECT_TRUE(TutorialScreenSteps::Home(nullptr));
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::TUTORIAL_GACHA);
  // A user answer meanwhile does not set the progress back.
  Protocol::CallOnUpdateToturialStepNotify(40);
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::TUTORIAL_GACHA);
  // The draw's step reaches the gacha's end and sends its checkpoint.
  TutorialController::StepForwardNotTransition(nullptr);
  ASSERT_TRUE(Settle(1));
  EXPECT_EQ(SentSteps(), std::vector<int>{60});
  // The music spotlight at LIVE_HOME leaves the progress to the footer's button.
  At(L::LIVE_HOME);
  EXPECT_TRUE(TutorialScreenSteps::Home(nullptr));
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::LIVE_HOME);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

// The gacha top's entering ends once its scenario has played, as its guide opens; not before.
TEST_F(TutorialScreenStepsTest, TheGachaTopsGuideOpensAfterItsScenarioAndEndsTheEntering) {
  At(L::TUTORIAL_GACHA);
  int guided = 0;
  EXPECT_TRUE(TutorialScreenSteps::Gacha(nullptr, nullptr, [&] { ++guided; }));
  ASSERT_EQ(story->additive.size(), 1u);
  // A full second passes with the scenario still open, so the guide cannot be opening on a timer
  // of its own.
  Tick(60);
  EXPECT_EQ(guided, 0) << "the scenario still plays";
  story->additiveEnd.Call();
  Tick(60);
  EXPECT_EQ(guided, 1);
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::TUTORIAL_GACHA) << "the scenario does not step";
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(TutorialScreenStepsTest, TheLiveGuideComesBeforeTheSongOnlyWhileTheMainTutorialRuns) {
  int started = 0;
  At(L::LIVE_PLAY);
  EXPECT_TRUE(TutorialScreenSteps::BeforeSong([&] { ++started; }));
  EXPECT_EQ(started, 1);  // a guide without pages closes at once
  At(L::FINISH);
  // When it declines, the callback is not called and the start of the song stays with the caller,
  // so the count remains 1.
  EXPECT_FALSE(TutorialScreenSteps::BeforeSong([&] { ++started; }));
  At(L::DONE);
  EXPECT_FALSE(TutorialScreenSteps::BeforeSong([&] { ++started; }));
  EXPECT_EQ(started, 1);
}

TEST_F(TutorialScreenStepsTest, TheGachaResultMakesTheUserTakesTheServerProgressAndPlaysItsScenario) {
  auto settings = std::make_unique<TutorialSettings>();
  settings->m_FavoriteBand = BAND_CATEGORY::PLOMRE;
  settings->m_ScenarioList_GachaResult = {{BAND_CATEGORY::PLOMRE, "gacha_result_plomre"}};
  TutorialSettings::SetInstance(std::move(settings));
  MngSaveData::UserSaveData().FavoriteMember(12);
  At(L::TUTORIAL_GACHA_END);
  // Sets up what the home step leaves behind, with server progress held back until the user
  // exists.
  TutorialController::IsUpdateTutorialStep(false);
  Answer("user_get", R"({"tutorial_step":60})");
  EXPECT_TRUE(TutorialScreenSteps::GachaResult(nullptr, nullptr));
  EXPECT_EQ(InputManager::LockCount(), 1);
  ASSERT_TRUE(RunUntil([&] { return !story->additive.empty(); }));
  EXPECT_EQ(story->additive, std::vector<std::string>{"gacha_result_plomre"});
  // The creation has to come before the user data is asked for, as the answer is to describe the
  // user just made.
  EXPECT_EQ(Routes(), (std::vector<std::string>{"user_initialize", "user_get"}));
  EXPECT_NE(LastBody("user_initialize").find("12"), std::string::npos) << LastBody("user_initialize");
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::TUTORIAL_GACHA_END);
  // At does not touch the server progress, so LIVE comes from the answer's 60 and shows that the
  // updates were switched on again before it was applied.
  EXPECT_EQ(TutorialController::TutorialProgress(), TUTORIAL_PROGRESS::LIVE);
  // The scenario's lock ends with it; the screen's own went with the answer.
  story->additiveEnd.Call();
  Tick(60);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(TutorialScreenStepsTest, AFailedUserCreationReleasesTheGachaResultAndSwitchesTheServerProgressOnAgain) {
  At(L::TUTORIAL_GACHA_END);
  TutorialController::IsUpdateTutorialStep(false);
  Fail("user_initialize");
  EXPECT_TRUE(TutorialScreenSteps::GachaResult(nullptr, nullptr));
  ASSERT_TRUE(Settle(1));
  EXPECT_EQ(InputManager::LockCount(), 0);
  EXPECT_EQ(Routes(), std::vector<std::string>{"user_initialize"});
  EXPECT_TRUE(story->additive.empty());
  // If the failure had left the updates off, this 60 would be ignored and the server progress
  // would not become LIVE.
  Protocol::CallOnUpdateToturialStepNotify(60);
  EXPECT_EQ(TutorialController::TutorialProgress(), TUTORIAL_PROGRESS::LIVE);
}

TEST_F(TutorialScreenStepsTest, TheDeckScenarioStepsToTheLiveBeforeTheLiveStarts) {
  At(L::LIVE_START);
  int started = 0;
  EXPECT_TRUE(TutorialScreenSteps::DeckConfirmLive(nullptr, [&] {
    ++started;
    // Checked inside the callback because the order matters: by the time the live starts, the
    // progress must already have moved on from LIVE_START.
    EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::LIVE_PLAY);
  }));
  ASSERT_EQ(story->additive.size(), 1u);
  story->additiveEnd.Call();
  Tick(60);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(TutorialScreenStepsTest, TheLiveResultKeepsTheFirstChatMissionItClearedAndSendsTheLiveCheckpoint) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<MissionMstTable>("id,title,type,condition_type,condition_values\n"
                                                        "1,M,MAIN,USER_RANK,[]\n2,C,CHAT,CHAT_COUNT,[101]\n3,C,CHAT,CHAT_COUNT,[102]\n"));
  At(L::LIVE_END);
  // Mission 1 is not a chat, so 3 is the first chat in the order of clearing. The table lists 2
  // before 3, so a search in table order would keep the wrong one.
  EXPECT_TRUE(TutorialScreenSteps::LiveResultSetUp({1, 3, 2}));
  EXPECT_EQ(MngSaveData::UserSaveData().ChatNoticeMissionId(), 3u);
  EXPECT_EQ(TutorialScreenSteps::TutorialChatMissionId(), 3u);
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::ADV3);
  ASSERT_TRUE(Settle(1));
  // LIVE_END steps to ADV3, a row that sends 70 without jumping.
  EXPECT_EQ(SentSteps(), std::vector<int>{70});
  // Its end opens the guide, then the story after the live.
  EXPECT_TRUE(TutorialScreenSteps::LiveResultEnd());
  EXPECT_EQ(story->scenes.size(), 1u);
}

TEST_F(TutorialScreenStepsTest, TheChatNoticeStepNeverLeavesTheHomeLocked) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<MissionMstTable>("id,title,type,condition_type,condition_values\n2,C,CHAT,CHAT_COUNT,[101]\n"));
  MngSaveData::UserSaveData().ChatNoticeMissionId(2);
  // The notice does not show: the home is free again at once.
  At(L::CHAT);
  EXPECT_TRUE(TutorialScreenSteps::Home(nullptr));
  EXPECT_EQ(notices, std::vector<std::uint32_t>{2});
  EXPECT_EQ(InputManager::LockCount(), 1);
  // A null transform is how the notice says that it did not show; the lock must go without a guide
  // to wait for.
  noticeIdle.Call(nullptr);
  EXPECT_EQ(InputManager::LockCount(), 0);
  // The notice never answers: the home waits for it a while, then lets go.
  EXPECT_TRUE(TutorialScreenSteps::Home(nullptr));
  EXPECT_EQ(InputManager::LockCount(), 1);
  // The wait is given in seconds and turned into frames at 60 a second, with 10 more to be clearly
  // past it.
  Tick(static_cast<int>(TutorialScreenSteps::kChatNoticeWaitSeconds * 60) + 10);
  EXPECT_EQ(InputManager::LockCount(), 0);
  // A late answer changes nothing.
  noticeIdle.Call(nullptr);
  EXPECT_EQ(InputManager::LockCount(), 0);
  // No chat mission at all: no notice and no lock.
  MngSaveData::UserSaveData().ChatNoticeMissionId(0);
  MngSaveData::UserSaveData().FavoriteGroup(BAND_CATEGORY::NONE);
  EXPECT_TRUE(TutorialScreenSteps::Home(nullptr));
  // Still 2, from the two calls above, so this time no notice was pushed.
  EXPECT_EQ(notices.size(), 2u);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(TutorialScreenStepsTest, TheChatNoticeMissionIsTheFirstChatOrBirthdayChatOfTheFavouriteBandsFirstMember) {
  // The other band's character comes first in the table, so the band has to be matched before the
  // first member, 101, is picked.
  ASSERT_TRUE(MstTesting::WriteAndLoad<CharacterMstTable>(
      "id,name,category,master_release_label_id\n201,Sora,PLOMRE,1\n101,Aoi,TRUV,1\n102,Rin,TRUV,1\n"));
  MngSaveData::UserSaveData().ChatNoticeMissionId(0);
  MngSaveData::UserSaveData().FavoriteGroup(BAND_CATEGORY::TRUV);
  struct Case {
    const char* missions;
    std::uint32_t expected;
  };
  // The first two rows hold the same chat and birthday missions in opposite order, and the earlier
  // one wins each time: 6, then 7. Mission 5 names the right member but is no chat. In the last
  // row 102 is the band's second member and 201 belongs to another band, which leaves 0.
  const Case cases[] = {
      {"5,Other,LIVE,LIVE_COUNT,[101]\n6,Birthday,USER_BIRTHDAY_CHAT,USER_BIRTHDAY_CHAT,[101]\n7,Chat,CHAT,CHAT_COUNT,[101]\n", 6},
      {"7,Chat,CHAT,CHAT_COUNT,[101]\n6,Birthday,USER_BIRTHDAY_CHAT,USER_BIRTHDAY_CHAT,[101]\n", 7},
      // Only the band's first member counts.
      {"8,Rin,CHAT,CHAT_COUNT,[102]\n9,Sora,USER_BIRTHDAY_CHAT,USER_BIRTHDAY_CHAT,[201]\n", 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(MstTesting::WriteAndLoad<MissionMstTable>(std::string("id,title,type,condition_type,condition_values\n") + c.missions));
    EXPECT_EQ(TutorialScreenSteps::TutorialChatMissionId(), c.expected) << c.missions;
  }
  // A kept mission wins over the tables.
  MngSaveData::UserSaveData().ChatNoticeMissionId(3);
  EXPECT_EQ(TutorialScreenSteps::TutorialChatMissionId(), 3u);
}

TEST_F(TutorialScreenStepsTest, TheChatNoticeStepEmptiesTheLatestClearedMissions) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<MissionMstTable>("id,title,type,condition_type,condition_values\n2,C,CHAT,CHAT_COUNT,[101]\n"));
  // Run once with a mission to notify and once with none, because the cleared list has to be
  // emptied on both paths.
  for (const std::uint32_t kept : {2u, 0u}) {
    MngSaveData::UserSaveData().ChatNoticeMissionId(kept);
    MngSaveData::UserSaveData().FavoriteGroup(BAND_CATEGORY::NONE);
    MngMissionData::UnionLatestClearMissionIdList({2, 4});
    At(L::CHAT);
    EXPECT_TRUE(TutorialScreenSteps::Home(nullptr));
    EXPECT_TRUE(MngMissionData::LatestClearMissionIdList().empty()) << kept;
    // In the second round no new notice is pushed, so this is the first round's callback answering
    // late, which must not disturb the lock count.
    if (noticeIdle) noticeIdle.Call(nullptr);
    EXPECT_EQ(InputManager::LockCount(), 0);
  }
}

TEST_F(TutorialScreenStepsTest, TheHomeInformationFinishesTheTutorialThenTheEndDialogTheUserDataAndWhatFollows) {
  At(L::HOME_INFO);
  EXPECT_TRUE(TutorialScreenSteps::Home(nullptr));
  ASSERT_TRUE(RunUntil([&] { return endDialogs == 1; }));
  EXPECT_TRUE(TutorialController::IsTutorialDone());
  EXPECT_EQ(SentSteps(), std::vector<int>{130});
  EXPECT_EQ(InputManager::LockCount(), 0);
  EXPECT_EQ(finished, 0);
  // The dialog stays up while the user data is asked for, and goes when it has answered.
  CloseEndDialog();
  // Closing was requested, yet the dialog is still up: its close waits for the answer to user_get.
  EXPECT_EQ(endDialogCloses, 0);
  ASSERT_TRUE(RunUntil([&] { return finished == 1; }));
  EXPECT_EQ(Routes(), (std::vector<std::string>{"tutorial_step", "user_get"}));
  // Two calls by then are the finish and the user data, so the dialog went after both, and what
  // follows came last.
  EXPECT_EQ(events, (std::vector<std::string>{"close after 2 calls", "finish"}));
  // A refused user data answer still takes the dialog away and goes on, once.
  events.clear();
  At(L::HOME_INFO);
  EXPECT_TRUE(TutorialScreenSteps::Home(nullptr));
  ASSERT_TRUE(RunUntil([&] { return endDialogs == 2; }));
  Fail("user_get");
  CloseEndDialog();
  // Still the one close from the first round; the second has to wait for its refused answer.
  EXPECT_EQ(endDialogCloses, 1);
  ASSERT_TRUE(RunUntil([&] { return finished == 2; }));
  EXPECT_TRUE(Settle());
  EXPECT_EQ(endDialogCloses, 2);
  // One close and one finish since the list was cleared, so a refusal does not run the
  // continuation twice.
  EXPECT_EQ(events.size(), 2u);
  EXPECT_EQ(events.back(), "finish");
  EXPECT_EQ(InputManager::LockCount(), 0);
  // A refused finish goes no further and leaves nothing locked.
  At(L::HOME_INFO);
  Fail("tutorial_step");
  EXPECT_TRUE(TutorialScreenSteps::Home(nullptr));
  ASSERT_TRUE(Settle(3));
  EXPECT_EQ(endDialogs, 2);
  EXPECT_EQ(InputManager::LockCount(), 0);
  // The home information had stepped on to FINISH before the request, and the refusal leaves the
  // progress there instead of moving it to DONE.
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::FINISH);
}

// A run resumed from the server's home checkpoint: the user answer sets the home information,
// the begin's step reaches its end, and the home entered there goes on with the closing guide
// and the finish.
TEST_F(TutorialScreenStepsTest, AResumeFromTheHomeCheckpointEntersTheHomeAtTheEndOfTheHomeInformation) {
  MngLoginData::Init();
  Answer("user_get", R"({"tutorial_step":120,"user":{"id":5,"favorite_master_card_id":1001}})");
  bool loggedIn = false;
  MngLoginData::SendLogin([&] { loggedIn = true; });
  ASSERT_TRUE(RunUntil([&] { return loggedIn; }));
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::HOME_INFO);
  // Takes by hand the step that Begin takes after its fades and scenes, so the test needs none of
  // them.
  EXPECT_EQ(TutorialController::Agent().StepForwardTutorialLocalProgress(1), L::HOME_INFO_END);
  EXPECT_TRUE(TutorialScreenSteps::Home(nullptr));
  ASSERT_TRUE(RunUntil([&] { return endDialogs == 1; }));
  EXPECT_TRUE(TutorialController::IsTutorialDone());
  EXPECT_EQ(SentSteps(), std::vector<int>{130});
  EXPECT_EQ(InputManager::LockCount(), 0);
  // At any other progress the begin's end brings nothing.
  At(L::LIVE_HOME);
  TutorialController::ResumeAtTheHomeInformation();
  // At LIVE_HOME the call returns before it looks at the top scene, so no scene switch has
  // started.
  EXPECT_FALSE(SceneController::IsSwitching());
}

// Needs no fixture, since transitions are only created and never begun. A value added to
// CreateTransition has to be added to this list as well, because every other value is expected to
// give null.
TEST(TutorialTransitions, EachStepHasItsTransition) {
  const L withTransition[] = {L::ADV1, L::FAVORITE_GROUP_SELECT, L::ADV2, L::FAVORITE_MEMBER_SELECT, L::TUTORIAL_GACHA_HOME,
                              L::LIVE_HOME, L::ADV3, L::NAME_INPUT, L::ADV4, L::CHAT, L::FINISH};
  for (int v = 0; v <= 28; ++v) {
    const auto progress = static_cast<L>(v);
    const bool expected = std::find(std::begin(withTransition), std::end(withTransition), progress) != std::end(withTransition);
    EXPECT_EQ(TutorialController::CreateTransition(progress) != nullptr, expected) << v;
  }
}

}  // namespace
