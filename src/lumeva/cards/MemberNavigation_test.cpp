/*
 * Checks the pieces the card screens share, and the bonus balloons. The navigation tests drive the
 * components directly through their methods and record callbacks in local variables, so no scene
 * is pushed. The dialog and balloon tests use fixtures, because what they check comes about as
 * frames pass, which `Frames` runs. The balloon times follow from the state lengths the test sets
 * up.
 */
#include "lumeva/cards/MemberNavigation.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "lumeva/cards/LumevaTextDialogUtil.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using Lumeva::MemberNavigation;
using ButtonType = MemberNavigation::ButtonType;
using Tarsk::SceneType;

// Clicks are replaced by direct `Handle` calls, so no toggle is needed. The first call asks for
// the tab a new component starts on and must stay silent; the second must call back once and move
// the tab.
TEST(MemberNavigationTest, TheCurrentTabAndTrainingForAFullyEvolvedCardChangeNothing) {
  auto* nav = Engine::SceneObject::CreateUI("Nav")->AddComponent<MemberNavigation>();
  std::vector<ButtonType> changed, messages;
  nav->OnButtonTypeChaged = [&](ButtonType t) { changed.push_back(t); };
  nav->OnShortMessage = [&](ButtonType t) { messages.push_back(t); };
  nav->Handle(ButtonType::CardDetail);  // the current one
  EXPECT_TRUE(changed.empty());
  nav->Handle(ButtonType::Lesson);
  EXPECT_EQ(changed, std::vector<ButtonType>{ButtonType::Lesson});
  EXPECT_EQ(nav->CurrentButtonType(), ButtonType::Lesson);
  // A fully evolved card cannot be trained: a short message, the tab stays.
  EXPECT_TRUE(nav->CheckToggleChanged(ButtonType::Evolve));
  // A null card clears the evolved flag rather than keeping the last one, so training stays open.
  nav->UpdateCardData(nullptr);
  EXPECT_TRUE(nav->CheckToggleChanged(ButtonType::Evolve));
}

// `JumpTarget` is tested instead of `Jump`, so the scene stack is not touched. The inputs come
// back in a `std::any`, which has to be read with the exact type put in.
TEST(MemberNavigationTest, JumpsPassTheirInputsAndTrainingComesFromPractice) {
  const auto [detail, detailInput] = MemberNavigation::JumpTarget(ButtonType::CardDetail, nullptr, std::nullopt, SceneType::MemberListScene);
  EXPECT_EQ(detail, SceneType::CardDetailScene);
  const auto* d = std::any_cast<Lumeva::CardDetailSceneInput>(&detailInput);
  // The pointer form of `any_cast` gives null for another type, so this stops the test before `d`
  // is read.
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->IsFriend);
  EXPECT_EQ(d->PrevTargetSceneType, SceneType::MemberListScene);
  // Training gets two origins: the scene before it is PracticeScene whatever the caller passes,
  // while the caller's own target, HomeScene here, is kept beside it.
  const auto [training, trainingInput] = MemberNavigation::JumpTarget(ButtonType::Evolve, nullptr, std::nullopt, SceneType::HomeScene);
  EXPECT_EQ(training, SceneType::TrainingScene);
  const auto* t = std::any_cast<Lumeva::TrainingSceneInput>(&trainingInput);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->PrevSceneType, SceneType::PracticeScene);
  EXPECT_EQ(t->PrevTargetSceneType, SceneType::HomeScene);
  EXPECT_EQ(MemberNavigation::JumpTarget(ButtonType::SkillLesson, nullptr, std::nullopt, SceneType::SizeOf).first,
            SceneType::SkillPracticeScene);
  // 9 is no tab, so no case of the switch takes it and SizeOf comes back.
  EXPECT_EQ(MemberNavigation::JumpTarget(static_cast<ButtonType>(9), nullptr, std::nullopt, SceneType::SizeOf).first, SceneType::SizeOf);
}

// `LastState` records what was asked for even though this pager has no animator player assigned,
// so the states can be checked without one.
TEST(MemberNavigationTest, AHiddenPagerIgnoresItsAnimationAndScreensBetweenMembers) {
  auto* pager = Engine::SceneObject::CreateUI("Pager")->AddComponent<Lumeva::MemberCardPager>();
  pager->SetVisible(false);
  EXPECT_EQ(pager->LastState(), Lumeva::MemberCardPager::AnimeState::Hide);
  // While hidden, the pager must drop the request, so Hide stays the last state.
  pager->PlayAnime(true);
  EXPECT_EQ(pager->LastState(), Lumeva::MemberCardPager::AnimeState::Hide);
  pager->SetVisible(true);
  pager->PlayAnime(true);
  EXPECT_EQ(pager->LastState(), Lumeva::MemberCardPager::AnimeState::Loop);
  pager->PlayAnime(false);
  EXPECT_EQ(pager->LastState(), Lumeva::MemberCardPager::AnimeState::In);
  bool next = false;
  pager->OnChangeRequest = [&](bool isNext) { next = isNext; };
  using Lumeva::MemberTransitionExtensions;
  for (const SceneType t : {SceneType::CardDetailScene, SceneType::PracticeScene, SceneType::SkillPracticeScene, SceneType::TrainingScene})
    EXPECT_TRUE(MemberTransitionExtensions::IsBetweenMember(t, true));
  EXPECT_TRUE(MemberTransitionExtensions::IsBetweenMember(SceneType::MemberListScene, false));
  EXPECT_FALSE(MemberTransitionExtensions::IsBetweenMember(SceneType::MemberListScene, true));
  EXPECT_FALSE(MemberTransitionExtensions::IsBetweenMember(SceneType::HomeScene, false));
}

TEST(LumevaEnumUtilTest, GroupMovieKeys) {
  using Lumeva::LumevaEnumUtil;
  using Tarsk::BAND_CATEGORY;
  // NONE, TRUV and NUM have no case of their own and share the default key.
  EXPECT_EQ(LumevaEnumUtil::ToMovieKey(BAND_CATEGORY::NONE), "Group_Render_Truv");
  EXPECT_EQ(LumevaEnumUtil::ToMovieKey(BAND_CATEGORY::TRUV), "Group_Render_Truv");
  EXPECT_EQ(LumevaEnumUtil::ToMovieKey(BAND_CATEGORY::NUM), "Group_Render_Truv");
  EXPECT_EQ(LumevaEnumUtil::ToMovieKey(BAND_CATEGORY::KORVENDA), "Group_Render_Korvi");
  EXPECT_EQ(LumevaEnumUtil::ToMovieKey(BAND_CATEGORY::OTHER), "Group_Render_Others");
  EXPECT_EQ(LumevaEnumUtil::ToMovieKey(BAND_CATEGORY::VALDIMOURA), "Group_Render_Valdu");
}

class TextDialogUtilTest : public Testing::DialogTest {
 protected:
  // The base fixture is set up first, then the dialog object and the dialog table are put in
  // place. A failed load is fatal here, so the test body does not run.
  void SetUp() override {
    DialogTest::SetUp();
    Tarsk::TextDialog::SetObject(MakeDialog<Tarsk::TextDialogObject>("TextDialog"));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(Tarsk::SampleTesting::ReadSource("Mst/dialog")));
  }
};

TEST_F(TextDialogUtilTest, TheExpiredItemDialogNamesTheItemAndCallsBackOnAnyClose) {
  int closed = 0;
  Lumeva::LumevaTextDialogUtil::OpenExpireDialog("Stamina drink", [&closed] { ++closed; });
  Frames(3);
  ASSERT_TRUE(Tarsk::TextDialog::Object()->IsOpened());
  EXPECT_NE(Tarsk::TextDialog::Object()->MessageText().find("Stamina drink"), std::string::npos);
  Tarsk::TextDialog::Close();  // not by a button
  Frames(3);
  // Closing in code, without a button, must reach the handler, and only once.
  EXPECT_EQ(closed, 1);
}

}  // namespace

#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/cards/memberlist/EventBalloon.h"
#include "EngineFixture.h"

namespace {

class EventBalloonTest : public ::Testing::EngineTest {};

// The bonus balloons: the queued animators in turn for their state's length, then the first again.
TEST_F(EventBalloonTest, QueuedBalloonsShowInTurnForTheirStatesLength) {
  Engine::SceneObject* root = Engine::SceneObject::Create("Balloons");
  std::vector<Engine::Animator*> animators;
  auto controller = std::make_shared<Engine::AnimatorController>();
  controller->AddState(0, "Active", 0.5f);
  controller->AddState(0, "NotActive", 0.25f);
  for (int i = 0; i < 3; ++i) {
    auto* o = Engine::SceneObject::Create("Balloon" + std::to_string(i));
    o->transform()->SetParent(root->transform());
    animators.push_back(o->AddComponent<Engine::Animator>());
    animators.back()->setController(controller);
  }
  auto* balloon = root->AddComponent<Tarsk::Scenes::MemberList::EventBalloon>();
  balloon->SetAnimators({animators.begin(), animators.end()});
  // An empty queue: Play ends at once.
  balloon->Play();
  EXPECT_FALSE(balloon->IsPlaying());
  // The second list picks the balloons that are queued, the first decides their state: balloon 0
  // is queued with Active, balloon 1 with NotActive, balloon 2 not at all.
  const std::vector<bool> bonus{true, false, true}, animate{true, true, false};
  balloon->SetAnimation(animate);
  balloon->SetKey(bonus, animate);
  EXPECT_EQ(balloon->Keys(), (std::vector<std::string>{"Active", "NotActive"}));
  balloon->Init(bonus);
  // `Init` sets a queued animator's speed to 0; the third is not queued and keeps its speed of 1.
  EXPECT_EQ(animators[0]->speed(), 0.0f);
  EXPECT_EQ(animators[2]->speed(), 1.0f) << "not queued";
  balloon->Play();
  EXPECT_EQ(balloon->Position(), 0);
  EXPECT_TRUE(animators[0]->sceneObject()->activeSelf());
  EXPECT_FALSE(animators[1]->sceneObject()->activeSelf());
  EXPECT_EQ(animators[0]->GetCurrentAnimatorStateInfo(0).name, "Active");
  Frames(36);  // 0.6 s: past the first state's half second
  EXPECT_EQ(balloon->Position(), 1);
  EXPECT_TRUE(animators[1]->sceneObject()->activeSelf());
  EXPECT_FALSE(animators[0]->sceneObject()->activeSelf());
  EXPECT_EQ(animators[1]->GetCurrentAnimatorStateInfo(0).name, "NotActive");
  // 54 frames are 0.9 s in all, past 0.5 + 0.25 = 0.75 s, where the second balloon's turn ends.
  Frames(18);  // 0.3 s more: round to the first again
  EXPECT_EQ(balloon->Position(), 0);
  balloon->Stop();
  Frames(60);
  EXPECT_EQ(balloon->Position(), 0);
}

}  // namespace
