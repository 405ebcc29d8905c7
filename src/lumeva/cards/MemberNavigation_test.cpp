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
  nav->UpdateCardData(nullptr);
  EXPECT_TRUE(nav->CheckToggleChanged(ButtonType::Evolve));
}

TEST(MemberNavigationTest, JumpsPassTheirInputsAndTrainingComesFromPractice) {
  const auto [detail, detailInput] = MemberNavigation::JumpTarget(ButtonType::CardDetail, nullptr, std::nullopt, SceneType::MemberListScene);
  EXPECT_EQ(detail, SceneType::CardDetailScene);
  const auto* d = std::any_cast<Lumeva::CardDetailSceneInput>(&detailInput);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->IsFriend);
  EXPECT_EQ(d->PrevTargetSceneType, SceneType::MemberListScene);
  const auto [training, trainingInput] = MemberNavigation::JumpTarget(ButtonType::Evolve, nullptr, std::nullopt, SceneType::HomeScene);
  EXPECT_EQ(training, SceneType::TrainingScene);
  const auto* t = std::any_cast<Lumeva::TrainingSceneInput>(&trainingInput);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->PrevSceneType, SceneType::PracticeScene);
  EXPECT_EQ(t->PrevTargetSceneType, SceneType::HomeScene);
  EXPECT_EQ(MemberNavigation::JumpTarget(ButtonType::SkillLesson, nullptr, std::nullopt, SceneType::SizeOf).first,
            SceneType::SkillPracticeScene);
  EXPECT_EQ(MemberNavigation::JumpTarget(static_cast<ButtonType>(9), nullptr, std::nullopt, SceneType::SizeOf).first, SceneType::SizeOf);
}

TEST(MemberNavigationTest, AHiddenPagerIgnoresItsAnimationAndScreensBetweenMembers) {
  auto* pager = Engine::SceneObject::CreateUI("Pager")->AddComponent<Lumeva::MemberCardPager>();
  pager->SetVisible(false);
  EXPECT_EQ(pager->LastState(), Lumeva::MemberCardPager::AnimeState::Hide);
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
  EXPECT_EQ(LumevaEnumUtil::ToMovieKey(BAND_CATEGORY::NONE), "Group_Render_Truv");
  EXPECT_EQ(LumevaEnumUtil::ToMovieKey(BAND_CATEGORY::TRUV), "Group_Render_Truv");
  EXPECT_EQ(LumevaEnumUtil::ToMovieKey(BAND_CATEGORY::NUM), "Group_Render_Truv");
  EXPECT_EQ(LumevaEnumUtil::ToMovieKey(BAND_CATEGORY::KORVENDA), "Group_Render_Korvi");
  EXPECT_EQ(LumevaEnumUtil::ToMovieKey(BAND_CATEGORY::OTHER), "Group_Render_Others");
  EXPECT_EQ(LumevaEnumUtil::ToMovieKey(BAND_CATEGORY::VALDIMOURA), "Group_Render_Valdu");
}

class TextDialogUtilTest : public Testing::DialogTest {
 protected:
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
  EXPECT_EQ(closed, 1);
}

}  // namespace
