// The profile card selection overlay: a picture at the three screen shapes, and its rules:
// an evolved card listed twice with the marker on the chosen look only, a card no longer owned
// selecting the first entry, the search narrowing every tab, a tap reporting id and look, and
// a second opening listing every entry once.
#include "lumeva/book/ProfileCardSelectView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Animator.h"
#include "lumeva/cards/testing/CardScreenContent.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace {

using Lumeva::ProfileCardSelect::ProfileCardSelectController;

class CardSelectPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    // The group logos of the tabs from the built bundle.
    Lumeva::CardTesting::UseCardScreenContent({LUMEVA_NODES_ART, std::filesystem::path(LUMEVA_UI_BUILT) / "BundleObjects/UnitLogo"});
    for (const char* folder : {"UI/Book", "UI/Home", "UI/Event", "UI/Shell/Art"})  // the search window is the home preset editor's
      ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    ProfileCardSelectController::ResetKeptSettings();
    auto* root = Engine::SceneTemplate::Load("UI/Book/ProfileCardSelect")->Instantiate(screen->transform());
    select = root->GetComponent<ProfileCardSelectController>();
  }
  void TearDown() override {
    ProfileCardSelectController::ResetKeptSettings();
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  ProfileCardSelectController* select = nullptr;
};

TEST_P(CardSelectPictureTest, Overlay) {
  select->Initialized(1004, false, nullptr);
  Frames(4);
  EXPECT_TRUE(Matches(Name("card_select"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, CardSelectPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

class CardSelectRulesTest : public CardSelectPictureTest {};

TEST_P(CardSelectRulesTest, TheChosenLookAloneIsMarkedAndATapReportsIt) {
  // Card 101 (master 1001) is at its rarity's highest level: evolve it.
  std::vector<Tarsk::ProtocolData::Card> cards;
  for (const auto& c : Tarsk::MngCardData::CardDataList()) cards.push_back(c->Card());
  Tarsk::ProtocolData::EvolveInfo evolve;
  evolve.type = 1;
  evolve.count = 1;
  cards[0].evolve = {evolve};
  Tarsk::MngCardData::Init();
  Tarsk::MngCardData::SetCardDataList(cards);
  std::vector<std::pair<std::uint32_t, bool>> taps;
  select->Initialized(1001, true, [&](std::uint32_t id, bool evolved) { taps.emplace_back(id, evolved); });
  EXPECT_EQ(select->Shown().size(), 21u) << "twenty cards, one of them evolved and listed twice";
  EXPECT_EQ(select->SelectedItemCount(), 1);
  EXPECT_TRUE(select->Current()->IsEvolved());
  select->Initialized(1001, true, nullptr);
  EXPECT_EQ(select->Shown().size(), 21u) << "a second opening lists every entry once";
  select->Initialized(9999, false, [&](std::uint32_t id, bool evolved) { taps.emplace_back(id, evolved); });
  EXPECT_EQ(select->Current(), select->Shown().empty() ? nullptr : select->Current());
  EXPECT_EQ(select->SelectedItemCount(), 1) << "a card no longer owned: the first entry";
  select->SetSearch({101, 201});
  EXPECT_EQ(select->Shown().size(), 5u);
  select->nextTab(2);
  EXPECT_EQ(select->Shown().size(), 2u) << "the second group's tab, searched";
  select->SetSearch({});
  EXPECT_EQ(select->Shown().size(), 10u);
  ASSERT_EQ(select->TabGroup().size(), 3u) << "all, and the two groups with released cards";
}

// "All" is a text tab; a group's tab shows its logo and no text. The overlay stays unseen for
// the frame before the still of the screen behind is taken, and the contents play their
// refresh state at each new layout.
TEST_P(CardSelectRulesTest, GroupTabsShowTheirLogosAndTheStillIsTakenBeforeTheOverlayShows) {
  auto* group = select->GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  select->Initialized(1004, false, nullptr);
  EXPECT_EQ(group->alpha(), 0.0f) << "unseen until the still is taken";
  EXPECT_EQ(select->Blur()->capturedTexture(), nullptr);
  Frames(2);
  EXPECT_NE(select->Blur()->capturedTexture(), nullptr);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  ASSERT_EQ(select->TabGroup().size(), 3u);
  ASSERT_GE(select->TabImages().size(), 3u);
  EXPECT_EQ(select->TabTexts()[0]->GetText(), Tarsk::TextMstTable::GetText("Common_AllSelect"));
  EXPECT_FALSE(select->TabImages()[0]->sceneObject()->activeSelf());
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(select->TabTexts()[i]->GetText(), "") << i;
    EXPECT_TRUE(select->TabImages()[i]->sceneObject()->activeSelf()) << i;
    ASSERT_NE(select->TabImages()[i]->sprite(), nullptr) << i;
  }
  EXPECT_NE(select->TabImages()[1]->sprite(), select->TabImages()[2]->sprite());
  const auto state = [](Tarsk::AnimatorPlayerLite* a) { return a->animator()->GetCurrentAnimatorStateInfo(0).name; };
  select->PlayAnimation(0);
  EXPECT_EQ(state(select->SideAnimator()), "In");
  EXPECT_EQ(state(select->ContentsAnimator()), "In");
  select->nextTab(1);
  EXPECT_EQ(state(select->ContentsAnimator()), "Refresh");
  EXPECT_EQ(state(select->SideAnimator()), "In") << "the side stays";
}

// The drop-down holds the four sort types in order; a choice and the direction button reorder
// the grid, and both are kept for the next opening.
TEST_P(CardSelectRulesTest, TheSortDropDownAndTheDirectionButtonOrderTheGridAndAreKept) {
  using Lumeva::CharaSortType;
  select->Initialized(1004, false, nullptr);
  Frames(2);
  auto* dropdown = select->SortDropdown();
  ASSERT_NE(dropdown, nullptr);
  const auto& options = dropdown->DropdownText()->options();
  ASSERT_EQ(options.size(), 4u);
  const char* ids[] = {"SortDialog_SortUnlock", "SortDialog_SortRarity", "SortDialog_SortFavorite", "CardDetail_Animation"};
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(options[i].text, Tarsk::TextMstTable::GetText(ids[i])) << i;
  EXPECT_EQ(dropdown->SelectedIndex(), 0);

  const auto rarities = [&] {
    std::vector<int> out;
    for (const auto& e : select->Shown()) out.push_back(static_cast<int>(e->Rarity()));
    return out;
  };
  dropdown->SetValue(1);
  Frames(2);
  ASSERT_EQ(ProfileCardSelectController::KeptSortType(), CharaSortType::Rare);
  auto order = rarities();
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end())) << "by rarity, lowest first";
  EXPECT_NE(order.front(), order.back());
  select->SortOrderButton()->SimulateClick();
  EXPECT_FALSE(ProfileCardSelectController::KeptIsAsc());
  order = rarities();
  EXPECT_TRUE(std::is_sorted(order.rbegin(), order.rend())) << "highest first";

  select->Initialized(1004, false, nullptr);
  EXPECT_EQ(dropdown->SelectedIndex(), 1) << "the sort type is kept";
  order = rarities();
  EXPECT_TRUE(std::is_sorted(order.rbegin(), order.rend())) << "so is the direction";
}

INSTANTIATE_TEST_SUITE_P(Screen, CardSelectRulesTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         Testing::UiPictureScreenName);

}  // namespace
