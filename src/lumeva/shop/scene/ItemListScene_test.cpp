// The item list against the API peer's game: the tabs list what the player holds (stamps first
// on the stamp tab, with no detail), the tab and scroll position come back from the scene's
// save data; and pictures of the enhancement and stamp tabs.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/Animator.h"
#include "engine/Renderers.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "lumeva/shop/scene/ItemListScene.h"
#include "lumeva/shop/scene/testing/ShopTesting.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngStampData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/home/StampMstTable.h"

namespace {

using Lumeva::ItemListScene;
using Tarsk::ITEM_TAB;
using Tarsk::SceneType;

class ItemListTest : public Testing::Shop::ShopPeerTest {
 protected:
  ItemListScene* Open(std::any save = {}) {
    Tarsk::SceneController::CleanPushSceneSingle(SceneType::ItemListScene, {});
    if (!RunUntil([] { return Settled(SceneType::ItemListScene) && ItemListScene::Instance(); })) return nullptr;
    Tick(3);
    return ItemListScene::Instance();
  }
  static std::vector<std::uint32_t> Ids(const std::vector<Tarsk::RewardData>& rows) {
    std::vector<std::uint32_t> ids;
    for (const auto& r : rows) ids.push_back(r.RewardValue);
    return ids;
  }
};

TEST_F(ItemListTest, EachTabListsWhatIsHeldAndStampsComeFirstWithoutDetail) {
  ItemListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->ItemTab(), ITEM_TAB::ENHANCEMENT);
  // Enhancement items by priority, highest first.
  const auto enhancement = Ids(scene->Rows());
  ASSERT_FALSE(enhancement.empty());
  EXPECT_EQ(enhancement.front(), 4u);
  for (const auto& row : scene->Rows()) EXPECT_EQ(row.RewardType, Tarsk::REWARD_TYPE::ITEM);
  Tarsk::MngStampData::SetStampIdList({3, 1, 2});
  scene->SelectTab(ITEM_TAB::STAMP);
  ASSERT_TRUE(Idle());
  Tick(3);
  const auto& stamps = scene->Rows();
  const std::size_t held = 3;
  ASSERT_GE(stamps.size(), held);
  for (std::size_t i = 0; i < held; ++i) EXPECT_EQ(stamps[i].RewardType, Tarsk::REWARD_TYPE::STAMP) << i;
  for (std::size_t i = 1; i < held; ++i) EXPECT_LT(stamps[i - 1].RewardValue, stamps[i].RewardValue);
  for (auto* row : scene->List()->sceneObject()->GetComponentsInChildren<Tarsk::Scenes::ItemList::ItemListScrollItem>(false))
    if (row->Index() >= 0 && static_cast<std::size_t>(row->Index()) < held) {
      EXPECT_FALSE(row->DetailButton()->enabled()) << row->Index();
    }
}

// Entering, the rows rise into place and fade in one after another from the top; once in, a
// tab change shows its rows at their places.
TEST_F(ItemListTest, TheRowsEnterOneAfterAnotherFromTheTop) {
  Tarsk::SceneController::CleanPushSceneSingle(SceneType::ItemListScene, {});
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::ItemListScene) && ItemListScene::Instance(); }));
  ItemListScene* scene = ItemListScene::Instance();
  using Row = Tarsk::Scenes::ItemList::ItemListScrollItem;
  const auto shown = [scene] {
    std::map<int, float> alpha;
    for (auto* row : scene->List()->sceneObject()->GetComponentsInChildren<Row>(false))
      if (row->Index() >= 0) alpha[row->Index()] = row->transform()->Find("ItemListRowBody")->GetComponent<Engine::CanvasGroup>()->alpha();
    return alpha;
  };
  ASSERT_GE(shown().size(), 3u);
  for (auto* row : scene->List()->sceneObject()->GetComponentsInChildren<Row>(false)) EXPECT_TRUE(row->IsPrepared()) << row->Index();
  // Part way: the first row is further in than the third.
  bool staggered = false;
  for (int i = 0; i < 40 && !staggered; ++i) {
    Tick(1);  // a frame's time
    const auto alpha = shown();
    staggered = alpha.at(0) > 0.0f && alpha.at(0) < 1.0f && alpha.at(2) < alpha.at(0);
  }
  EXPECT_TRUE(staggered);
  Tick(120);  // two seconds
  for (const auto& [index, alpha] : shown()) EXPECT_FLOAT_EQ(alpha, 1.0f) << index;
  scene->SelectTab(ITEM_TAB::TICKET);
  ASSERT_TRUE(Idle());
  Tick(120);  // two seconds
  for (const auto& [index, alpha] : shown()) EXPECT_FLOAT_EQ(alpha, 1.0f) << index;
}

// The screen's menu and side panel: entering, the tabs slide in from the left and the side
// panel comes in by its animator's first state, both ending where the screen draws them;
// leaving, the panel goes out by its second state.
TEST_F(ItemListTest, TheTabsAndTheSidePanelComeInWithTheScreenAndTheSidePanelGoesOutWithIt) {
  const auto rect = [](const char* path) {
    return static_cast<Engine::RectTransform*>(ItemListScene::Instance()->transform()->Find(path));
  };
  const auto state = [] { return ItemListScene::Instance()->SideAnimator()->animator()->GetCurrentAnimatorStateInfo(0); };
  // Opened over the home, as the menu opens it.
  Tarsk::SceneController::CleanPushSceneSingle(SceneType::HomeScene, {});
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::HomeScene); }));
  Tarsk::SceneController::PushSceneAdditive(SceneType::ItemListScene, {});
  ASSERT_TRUE(RunUntil([] { return ItemListScene::Instance() && ItemListScene::Instance()->SideAnimator(); }));
  // Waiting for the screen's entry: the tabs off to the left, the panel at the start of its entry.
  bool tabsAway = false, panelAway = false;
  ASSERT_TRUE(RunUntil([&] {
    if (auto* tab = rect("ItemTab1")) tabsAway = tabsAway || tab->anchoredPosition().x < -1000.0f;
    if (auto* side = rect("ItemSide"))
      panelAway = panelAway || (side->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha() < 1.0f && state().name == "In");
    return Settled(SceneType::ItemListScene);
  }));
  EXPECT_TRUE(tabsAway);
  EXPECT_TRUE(panelAway);
  Tick(60);
  for (const char* tab : {"ItemTab1", "ItemTab5"}) EXPECT_FLOAT_EQ(rect(tab)->anchoredPosition().x, -770.0f) << tab;
  EXPECT_EQ(state().name, "In");
  EXPECT_GE(state().normalizedTime, 1.0f);
  EXPECT_FLOAT_EQ(rect("ItemSide")->anchoredPosition().x, -770.0f);
  EXPECT_FLOAT_EQ(rect("ItemSide")->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(rect("ItemListList")->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
  // Back to the home.
  Tarsk::SceneController::PopScene();
  float panelAlpha = 1.0f;
  EXPECT_TRUE(RunUntil([&] {
    if (!ItemListScene::Instance() || state().name != "Out") return !ItemListScene::Instance();
    panelAlpha = rect("ItemSide")->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha();
    return state().normalizedTime >= 1.0f;
  }));
  EXPECT_FLOAT_EQ(panelAlpha, 0.0f) << "the panel went out while the screen was left";
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::HomeScene); }));
}

// A row's detail shows the reward worded as one the player holds, over the list.
TEST_F(ItemListTest, ARowsDetailShowsTheItemAsHeld) {
  ItemListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  Tarsk::Scenes::ItemList::ItemListScrollItem* first = nullptr;
  for (auto* row : scene->List()->sceneObject()->GetComponentsInChildren<Tarsk::Scenes::ItemList::ItemListScrollItem>(false))
    if (row->Index() == 0) first = row;
  ASSERT_NE(first, nullptr);
  first->DetailButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] {
    auto* dialog = Lumeva::RewardDetailDialog::Instance();
    return dialog && dialog->IsOpened() && Tarsk::InputManager::LockCount() == 0;
  }));
  using Type = Lumeva::RewardDetailDialog::RewardTextType;
  EXPECT_EQ(Lumeva::RewardDetailDialog::Instance()->NumTitleText()->GetText(),
            Tarsk::TextMstTable::GetText(Lumeva::RewardDetailDialog::TextIdOf(Type::Possession)));
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), SceneType::ItemListScene);
}

// Before any stamp list arrived the stamp tab still lists the default stamps (the ones not
// rare), and no rare one.
TEST_F(ItemListTest, TheStampTabListsTheDefaultStampsBeforeAnyStampList) {
  Tarsk::MngStampData::Init();
  ItemListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  scene->SelectTab(ITEM_TAB::STAMP);
  ASSERT_TRUE(Idle());
  Tick(3);
  std::vector<std::uint32_t> stamps;
  for (const auto& row : scene->Rows())
    if (row.RewardType == Tarsk::REWARD_TYPE::STAMP) stamps.push_back(row.RewardValue);
  std::vector<std::uint32_t> defaults;
  for (const auto& row : Tarsk::StampMstTable::Items())
    if (!row->IsRare()) defaults.push_back(row->Id());
  ASSERT_FALSE(defaults.empty());
  std::sort(stamps.begin(), stamps.end());
  std::sort(defaults.begin(), defaults.end());
  EXPECT_EQ(stamps, defaults);
}

TEST_F(ItemListTest, TheTabAndScrollPositionComeBackFromTheSaveData) {
  ItemListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  scene->SelectTab(ITEM_TAB::TICKET);
  ASSERT_TRUE(Idle());
  const auto save = std::any_cast<ItemListScene::MySave>(scene->CreateSceneSaveData());
  EXPECT_EQ(save.itemTab, ITEM_TAB::TICKET);
  // Pushed again with that save data, the list opens on the ticket tab.
  scene->SetSceneDataBackward(0, SceneType::ItemListScene, {}, std::any(save), SceneType::ItemListScene, {});
  bool reloaded = false;
  scene->ReloadScene(false, System::Action<>([&] { reloaded = true; }));
  ASSERT_TRUE(RunUntil([&] { return reloaded; }));
  EXPECT_EQ(scene->ItemTab(), ITEM_TAB::TICKET);
  EXPECT_EQ(Ids(scene->Rows()), (std::vector<std::uint32_t>{2, 3, 7, 40}));  // live, skip, gacha and music tickets
}

class ItemListPictureTest : public ItemListTest, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  void SetUp() override {
    ItemListTest::SetUp();
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
  }
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }
  static ::testing::AssertionResult Matches(const std::string& name) {
    Engine::Texture2D* drawn = ::Testing::DrawnFrame();
    return ::Testing::ExpectPictureMatches(*drawn, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name);
  }
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      Tick(1);
    }
  }
};

TEST_P(ItemListPictureTest, EnhancementAndStampTabs) {
  ItemListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  Settle();
  EXPECT_TRUE(Matches(Name("item_list_enhancement")));
  Tarsk::MngStampData::SetStampIdList({3, 1, 2});
  scene->SelectTab(ITEM_TAB::STAMP);
  Settle();
  EXPECT_TRUE(Matches(Name("item_list_stamps")));
}

INSTANTIATE_TEST_SUITE_P(Screens, ItemListPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
