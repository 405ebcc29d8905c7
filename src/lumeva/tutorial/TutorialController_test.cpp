#include "lumeva/tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "lumeva/tutorial/TutorialSettings.h"
#include "lumeva/tutorial/TutorialStory.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/TutorialState.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/system/InputManager.h"

namespace {

using namespace Tarsk;
using L = LOCAL_TUTORIAL_PROGRESS;

// The story scene as the tutorial sees it: every play is recorded and its ending kept.
class RecordedStory final : public ITutorialStory {
 public:
  void PlayScene(const std::string& id, TutorialStoryKind, Action onComplete) override {
    scenes.push_back(id);
    sceneEnd = onComplete;
  }
  void PlayAdditive(const std::string& id, Action onEnd) override {
    additive.push_back(id);
    additiveEnd = onEnd;
  }
  void ReleaseAdditive() override { ++releases; }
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
    TutorialStory::Set(story);
    TutorialController::Install();
  }
  static void At(L progress) { TutorialController::Agent().DebugUpdateLocalProgress(progress); }
  // The steps the client sent to "/api/tutorial", in order.
  std::vector<int> SentSteps() const {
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
  std::vector<int> expected;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    At(c.from);
    EXPECT_EQ(TutorialController::Agent().StepForwardTutorialLocalProgress(1), c.to);
    if (c.sent >= 0) expected.push_back(c.sent);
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
  const Case cases[] = {
      {20, TUTORIAL_PROGRESS::ADV_1, L::ADV1},          {30, TUTORIAL_PROGRESS::ADV_1, L::ADV1},
      {50, TUTORIAL_PROGRESS::GACHA, L::FAVORITE_MEMBER_SELECT}, {60, TUTORIAL_PROGRESS::LIVE, L::TUTORIAL_GACHA_END},
      {70, TUTORIAL_PROGRESS::ADV_3, L::LIVE_END},      {80, TUTORIAL_PROGRESS::PLAYER_NAME, L::ADV3_END},
      {110, TUTORIAL_PROGRESS::CHAT, L::ADV4_END},      {120, TUTORIAL_PROGRESS::HOME, L::HOME_INFO},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reported);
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
  MngLoginData::Init();
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::NONE);
  Protocol::CallOnUpdateToturialStepNotify(130);
  EXPECT_TRUE(TutorialController::IsTutorialDone());
  EXPECT_TRUE(MngSaveData::UserSaveData().IsTutorialEnd());
  EXPECT_TRUE(Data::SaveData::UserSaveData::Load().IsTutorialEnd());
}

TEST_F(TutorialControllerTest, ADoneTutorialStepsNowhereAndBeginsNothing) {
  At(L::DONE);
  int called = 0;
  TutorialController::StepForward([&] { ++called; });
  TutorialController::StepForwardNotTransition([&] { ++called; });
  EXPECT_EQ(called, 2);
  EXPECT_TRUE(Settle());
  EXPECT_TRUE(SentSteps().empty());
  EXPECT_FALSE(TutorialController::Begin([&] { ++called; }));
  At(L::FINISH);
  EXPECT_FALSE(TutorialController::Begin([&] { ++called; }));
  EXPECT_EQ(called, 2);
  EXPECT_TRUE(story->scenes.empty());
  EXPECT_FALSE(TutorialState::IsTutorialDoing() && TutorialController::IsTutorialDone());
}

TEST_F(TutorialControllerTest, AStoryStepPlaysItsScenarioAndStepsOnWhenItEnds) {
  auto settings = std::make_unique<TutorialSettings>();
  settings->m_FavoriteBand = BAND_CATEGORY::PLOMRE;
  settings->m_ScenarioList_GroupSelectEnd_ADV = {{BAND_CATEGORY::TRUV, "adv_truv"}, {BAND_CATEGORY::PLOMRE, "adv_plomre"}};
  TutorialSettings::SetInstance(std::move(settings));
  At(L::ADV2);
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
  TutorialController::PlayAdv(nullptr, "gacha_talk", false, [&] { ++done; });
  ASSERT_EQ(story->additive, std::vector<std::string>{"gacha_talk"});
  EXPECT_EQ(InputManager::LockCount(), 1);
  Tick(30);
  EXPECT_EQ(InputManager::LockCount(), 1);  // the scenario still plays
  story->additiveEnd.Call();
  EXPECT_EQ(story->releases, 1);
  Tick(12);  // 0.2 s
  EXPECT_EQ(InputManager::LockCount(), 1);
  EXPECT_EQ(done, 0);
  Tick(30);
  EXPECT_EQ(InputManager::LockCount(), 0);
  EXPECT_EQ(done, 1);
}

TEST_F(TutorialControllerTest, TheFinishMarksTheDeviceAndAFailedFinishReleasesItsLock) {
  At(L::FINISH);
  Fail("tutorial_step");
  int finished = 0;
  TutorialController::CreateTransition(L::FINISH)->Begin([&] { ++finished; });
  EXPECT_EQ(InputManager::LockCount(), 1);
  ASSERT_TRUE(Settle(1));
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(InputManager::LockCount(), 0);
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::FINISH);
  EXPECT_FALSE(MngSaveData::UserSaveData().IsTutorialEnd());
  // Tried again, it is accepted: the tutorial is done on the device.
  TutorialController::CreateTransition(L::FINISH)->Begin([&] { ++finished; });
  ASSERT_TRUE(RunUntil([&] { return finished == 1; }));
  EXPECT_EQ(InputManager::LockCount(), 0);
  EXPECT_EQ(SentSteps(), (std::vector<int>{130, 130}));
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::DONE);
  EXPECT_TRUE(Data::SaveData::UserSaveData::Load().IsTutorialEnd());
}

TEST_F(TutorialControllerTest, SkippingTheChatSendsItsCheckpointAndGoesBackToTheHomeStep) {
  At(L::CHAT);
  int done = 0;
  TutorialController::SendSkipSubTutoria([&] { ++done; });
  ASSERT_TRUE(RunUntil([&] { return done == 1; }));
  EXPECT_EQ(SentSteps(), std::vector<int>{110});
  EXPECT_EQ(TutorialController::TutorialProgress(), TUTORIAL_PROGRESS::CHAT);
  EXPECT_EQ(TutorialController::LocalTutorialProgress(), L::ADV4_END);
}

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
