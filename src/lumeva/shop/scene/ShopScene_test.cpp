// The shop screen against the API peer's game: it opens on the item page when the store sells
// nothing, an item bought through the confirmation is paid and given by the game (checked in the
// peer's state afterwards), a one-time offer leaves the page once bought, a stamina offer at full
// stamina and a shortage are refused before anything is sent; and pictures of the item page and
// the confirmation at the three screen shapes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "lumeva/shop/scene/ShopScene.h"
#include "lumeva/shop/scene/testing/ShopTesting.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/consume/ConsumeDialog.h"

namespace {

using Lumeva::ShopScene;
using Lumeva::ShopType;
using Tarsk::SceneType;

class ShopSceneTest : public Testing::Shop::ShopPeerTest {
 protected:
  ShopScene* Open(std::uint32_t shopId = 0) {
    Tarsk::SceneController::CleanPushSceneSingle(SceneType::ShopScene, std::any(ShopScene::CreateInput(shopId)));
    if (!RunUntil([] { return Settled(SceneType::ShopScene) && ShopScene::Instance() && ShopScene::Instance()->IsLoaded(); }))
      return nullptr;
    Tick(3);
    return ShopScene::Instance();
  }
  // The row of the item page that shows the offer, once the list has filled it.
  Tarsk::UI::ShopItemScrollItem* RowOf(ShopScene* scene, std::uint32_t shopItemId) {
    Tarsk::UI::ShopItemScrollItem* found = nullptr;
    for (auto* row : scene->ItemList()->sceneObject()->GetComponentsInChildren<Tarsk::UI::ShopItemScrollItem>(false))
      if (row->Index() >= 0 && row->ShopItemId() == shopItemId) found = row;
    return found;
  }
  // The bought counts as the game holds them now, fetched afresh.
  std::map<std::uint32_t, std::int32_t> PeerCounts() {
    bool done = false;
    Tarsk::MngShopItemData::RequestShop(System::Action<>([&] { done = true; }), System::Action<>([&] { done = true; }));
    EXPECT_TRUE(RunUntil([&] { return done; }));
    std::map<std::uint32_t, std::int32_t> counts;
    for (const auto& item : Tarsk::MngShopItemData::ShopItemDataList())
      if (item->Count != 0) counts[item->ShopItemMst()->Id()] = item->Count;
    return counts;
  }
};

TEST_F(ShopSceneTest, WithoutStoreProductsTheShopOpensOnTheItemPageOfferingWhatCanBeBought) {
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->ShownPage(), ShopType::Item);
  EXPECT_EQ(scene->SelectBannerShopId(), 2u);
  std::vector<std::uint32_t> offers;
  for (const auto& offer : scene->ItemPageOffers()) offers.push_back(offer->ShopItemMst()->Id());
  EXPECT_EQ(offers, (std::vector<std::uint32_t>{1, 2, 3, 4, 5})) << "unlimited offers stay on the page";
  EXPECT_EQ(Sent("shop"), 1u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(Tarsk::Network::LoadingIndicator::Count(), 0);
  // A requested page that is not among the banners opens the first banner.
  Tarsk::SceneController::CleanPushSceneSingle(SceneType::HomeScene, {});
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::HomeScene); }));
  scene = Open(99);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->SelectBannerShopId(), scene->Banners().front()->Id());
}

TEST_F(ShopSceneTest, AnItemBoughtThroughTheConfirmationIsPaidAndGivenByTheGame) {
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  const auto tickets = Tarsk::MngItemData::GetItemAmount(2);
  auto* row = RowOf(scene, 2);  // Live Tickets x5 for 50 gems
  ASSERT_NE(row, nullptr);
  row->BuyButton()->SimulateClick();
  auto* confirm = scene->ConfirmDialog();
  ASSERT_TRUE(RunUntil([confirm] { return confirm->IsOpened(); }));
  EXPECT_EQ(Sent("shop_buy"), 0u) << "nothing is sent before OK";
  EXPECT_FALSE(confirm->View().chargeOnly);
  EXPECT_EQ(confirm->View().totalNow, "3000");
  EXPECT_EQ(confirm->View().freeAfter, Tarsk::TextMstTable::GetText("Common_RedText", "2950"));
  EXPECT_EQ(confirm->View().paidAfter, "0");
  ASSERT_EQ(confirm->Rewards().size(), 1u);
  confirm->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Sent("shop_buy") == 1; }));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(RunUntil([confirm] { return confirm->IsClosed(); }));
  EXPECT_EQ(nlohmann::json::parse(LastBody("shop_buy")), (nlohmann::json{{"master_shop_item_id", 2}}));
  EXPECT_EQ(Tarsk::MngCurrencyData::FreeGemAmount(), 2950);
  EXPECT_EQ(Tarsk::MngItemData::GetItemAmount(2), tickets + 5);
  // The game's own record, asked again.
  EXPECT_EQ(PeerCounts(), (std::map<std::uint32_t, std::int32_t>{{2, 1}}));
  bool user = false;
  Tarsk::MngLoginData::SendGetUserData(System::Action<>([&] { user = true; }));
  ASSERT_TRUE(RunUntil([&] { return user; }));
  EXPECT_EQ(Tarsk::MngCurrencyData::TotalGemAmount(), 2950);
  EXPECT_EQ(Tarsk::MngItemData::GetItemAmount(2), tickets + 5);
}

TEST_F(ShopSceneTest, AOneTimeOfferLeavesThePageOnceBought) {
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto* row = RowOf(scene, 5);  // the Evolution Pack, once per player
  ASSERT_NE(row, nullptr);
  row->BuyButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([scene] { return scene->ConfirmDialog()->IsOpened(); }));
  scene->ConfirmDialog()->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Sent("shop_buy") == 1; }));
  ASSERT_TRUE(Idle());
  Tick(5);
  std::vector<std::uint32_t> offers;
  for (const auto& offer : scene->ItemPageOffers()) offers.push_back(offer->ShopItemMst()->Id());
  EXPECT_EQ(offers, (std::vector<std::uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(PeerCounts(), (std::map<std::uint32_t, std::int32_t>{{5, 1}}));
}

TEST_F(ShopSceneTest, AStaminaOfferAtFullStaminaAndAShortageAreRefusedBeforeAnythingIsSent) {
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  // Full stamina: the stamina drink offer (item 4 restores stamina) is refused.
  scene->OnRequestPurchaseItem(Tarsk::ShopItemMstTable::Get(4), nullptr);
  ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object() && Tarsk::TextDialog::Object()->IsOpened(); }));
  ASSERT_NE(Tarsk::TextDialog::Object()->Row(), nullptr);
  EXPECT_EQ(Tarsk::TextDialog::Object()->Row()->Id(), "StaminaChargeOver");
  EXPECT_FALSE(scene->ConfirmDialog()->IsOpened());
  Tarsk::TextDialog::Close();
  ASSERT_TRUE(RunUntil([] { return !Tarsk::TextDialog::Object()->IsOpened(); }));
  // The skip tickets cost coins, and the player has none.
  Tarsk::MngCurrencyData::SetPointDatas({});
  scene->OnRequestPurchaseItem(Tarsk::ShopItemMstTable::Get(3), nullptr);
  Tick(5);
  EXPECT_FALSE(scene->ConfirmDialog()->IsOpened());
  EXPECT_EQ(Sent("shop_buy"), 0u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// ---- pictures ----

class ShopPictureTest : public ShopSceneTest, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  void SetUp() override {
    ShopSceneTest::SetUp();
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

TEST_P(ShopPictureTest, ItemPageAndConfirmation) {
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  Settle();
  EXPECT_TRUE(Matches(Name("shop_items")));
  auto* row = RowOf(scene, 2);
  ASSERT_NE(row, nullptr);
  row->BuyButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([scene] { return scene->ConfirmDialog()->IsOpened(); }));
  Settle();
  EXPECT_TRUE(Matches(Name("shop_item_confirm")));
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
