// The shop screen against the API peer's game: it opens on the item page when the store sells
// nothing, an item bought through the confirmation is paid and given by the game (checked in the
// peer's state afterwards), a one-time offer leaves the page once bought, a stamina offer at full
// stamina and a shortage are refused before anything is sent; and pictures of the item page and
// the confirmation at the three screen shapes.

#include <gtest/gtest.h>

#include "system/Json.h"

#include "lumeva/shop/scene/ShopScene.h"
#include "lumeva/shop/purchase/ShopPicture.h"
#include "lumeva/shop/scene/ShopRows.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "tarsk/ui/nodes/AssetPathLoaders.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "lumeva/shop/scene/testing/ShopTesting.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/consume/ConsumeDialog.h"
#include "mirqgamelib/testing/ScriptedGameLib.h"
#include "tarsk/data/managers/MngSubscriptionData.h"
#include "tarsk/login/LoginPorts.h"
#include "tarsk/login/testing/FixedLoginPlatform.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/ui/webview/testing/ScriptedWebViewPort.h"
#include "lumeva/mission/MissionDialog.h"
#include "lumeva/shop/purchase/ConfirmMedalScene.h"
#include "tarsk/ui/reward/MultiRewardDialog.h"
#include "lumeva/reward/SingleRewardDialog.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace {

using Lumeva::ShopScene;
using Lumeva::ShopType;
using Tarsk::SceneType;

// The platform library answers as the client's loop lets it; its store sells nothing.
class ShopSceneTest : public Testing::Shop::ShopPeerTest {
 protected:
  void SetUp() override {
    ShopPeerTest::SetUp();
    lib = std::make_shared<MirqGameLib::Testing::ScriptedGameLib>();
    MirqGameLib::Payment::SetImplementation(lib);
    MirqGameLib::MGLUIThreadInvoker::Init();
  }
  void TearDown() override {
    MirqGameLib::Payment::SetImplementation(nullptr);
    ShopPeerTest::TearDown();
  }
  static void Pump() {
    for (int i = 0; i < 100; ++i) {
      auto* invoker = MirqGameLib::MGLUIThreadInvoker::Instance();
      if (!invoker || invoker->Pending() == 0) break;
      invoker->ProcessQueue();
    }
  }
  ShopScene* Open(std::uint32_t shopId = 0) {
    Tarsk::SceneController::CleanPushSceneSingle(SceneType::ShopScene, std::any(ShopScene::CreateInput(shopId)));
    if (!RunUntil([] { Pump(); return Settled(SceneType::ShopScene) && ShopScene::Instance() && ShopScene::Instance()->IsLoaded(); }))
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
  static std::vector<std::uint32_t> OfferIds(const ShopScene* scene) {
    std::vector<std::uint32_t> ids;
    for (const auto& offer : scene->ItemPageOffers()) ids.push_back(offer->ShopItemMst()->Id());
    return ids;
  }
  // Buys the offer through its row and the confirmation; true once the game has answered.
  bool BuyThroughConfirmation(ShopScene* scene, std::uint32_t shopItemId) {
    auto* row = RowOf(scene, shopItemId);
    if (!row) return false;
    const std::size_t sent = Sent("shop_buy");
    row->BuyButton()->SimulateClick();
    if (!RunUntil([scene] { return scene->ConfirmDialog()->IsOpened(); })) return false;
    scene->ConfirmDialog()->OkButton()->SimulateClick();
    if (!RunUntil([&] { return Sent("shop_buy") == sent + 1; }) || !Idle()) return false;
    Tick(5);
    return true;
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
  std::shared_ptr<MirqGameLib::Testing::ScriptedGameLib> lib;
};

TEST_F(ShopSceneTest, WithoutStoreProductsTheShopOpensOnTheItemPageOfferingWhatCanBeBought) {
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->ShownPage(), ShopType::Item);
  EXPECT_EQ(scene->SelectBannerShopId(), 2u);
  EXPECT_EQ(OfferIds(scene), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6})) << "unlimited offers stay on the page";
  EXPECT_EQ(Sent("shop"), 1u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(Tarsk::Network::LoadingIndicator::Count(), 0);
  scene->AttentionButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object() && Tarsk::TextDialog::Object()->IsOpened(); }));
  EXPECT_EQ(Tarsk::TextDialog::Object()->Row()->Id(), "ShopAttentionWording");
  Tarsk::TextDialog::Close();
  ASSERT_TRUE(RunUntil([] { return !Tarsk::TextDialog::Object()->IsOpened(); }));
  // A requested page that is not among the banners opens the first banner.
  Tarsk::SceneController::CleanPushSceneSingle(SceneType::HomeScene, {});
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::HomeScene); }));
  scene = Open(99);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->SelectBannerShopId(), scene->Banners().front()->Id());
}

// A store that sells nothing is asked once per load with payment on, so that a refused payment
// is told; the flag is put back. Item pages still show with their banners; with nothing at all
// to sell the empty text shows instead, and the load ends without a page.
TEST_F(ShopSceneTest, AStoreSellingNothingIsAskedOncePerLoadAndOnlyAnEmptyShopShowsTheEmptyText) {
  Tarsk::MngMGLData::IsEnablePayment(false);
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(lib->CountOf("queryProductList"), 1) << "the load builds its page data twice and asks once";
  EXPECT_FALSE(Tarsk::MngMGLData::IsEnablePayment());
  EXPECT_EQ(scene->ShownPage(), ShopType::Item);
  EXPECT_TRUE(scene->BannerStrip()->activeSelf());
  EXPECT_FALSE(scene->EmptyShopText()->activeSelf());
  scene->SelectBanner(scene->Banners().back()->Id());
  Tick(3);
  EXPECT_EQ(lib->CountOf("queryProductList"), 1);

  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ShopItemMstTable>(
      "id,name,master_billing_shop_id,consume_type,price,master_shop_reward_id,buy_limit,startdash_time,startdash_expire_time,priority,"
      "sprite_name,time_reset_type,master_release_label_id\n"));
  Tarsk::MngShopItemData::CreateWithMst();
  Tarsk::SceneController::CleanPushSceneSingle(SceneType::HomeScene, {});
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::HomeScene); }));
  scene = Open();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(lib->CountOf("queryProductList"), 2) << "once more for the new load";
  EXPECT_TRUE(scene->Banners().empty());
  EXPECT_FALSE(scene->BannerStrip()->activeSelf());
  EXPECT_TRUE(scene->EmptyShopText()->activeSelf());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(Tarsk::Network::LoadingIndicator::Count(), 0);
}

// Offers whose rows are closed or not yet open are not on sale: they stay off the item page,
// also after a purchase there.
TEST_F(ShopSceneTest, OffersWhoseRowsAreNotOpenStayOffTheItemPage) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ShopItemMstTable>(
      "id,name,master_billing_shop_id,consume_type,price,master_shop_reward_id,buy_limit,startdash_time,startdash_expire_time,priority,"
      "sprite_name,time_reset_type,master_release_label_id\n"
      "2,Live Tickets x5,2,GEM,50,2,0,0,0,90,,NONE,1\n"
      "7,Old Tickets,2,GEM,50,2,1,0,0,95,,NONE,3\n"
      "8,Future Tickets,2,GEM,50,2,1,0,0,85,,NONE,4\n"));
  Tarsk::MngShopItemData::CreateWithMst();
  ShopScene* scene = Open(2);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(OfferIds(scene), (std::vector<std::uint32_t>{2}));
  ASSERT_TRUE(BuyThroughConfirmation(scene, 2));
  EXPECT_EQ(OfferIds(scene), (std::vector<std::uint32_t>{2}));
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
  confirm->OkButton()->SimulateClick();  // a second tap while it closes buys nothing more
  ASSERT_TRUE(RunUntil([&] { return Sent("shop_buy") == 1; }));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(RunUntil([confirm] { return confirm->IsClosed(); }));
  EXPECT_EQ(Sent("shop_buy"), 1u);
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

// The confirmation's caution button shows the legal notice page in the web view over it; closing
// the page leaves the confirmation open with nothing bought.
TEST_F(ShopSceneTest, TheConfirmationsCautionButtonShowsTheLegalNoticeOverIt) {
  const Testing::Shop::ScriptedWebPages scripted;
  const auto& port = scripted.port;
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto* row = RowOf(scene, 2);
  ASSERT_NE(row, nullptr);
  row->BuyButton()->SimulateClick();
  auto* confirm = scene->ConfirmDialog();
  ASSERT_TRUE(RunUntil([confirm] { return confirm->IsOpened(); }));
  ASSERT_NE(confirm->CautionButton(), nullptr);
  auto* web = confirm->WebViewDialog();
  ASSERT_NE(web, nullptr);
  EXPECT_TRUE(port->Views.empty());
  confirm->CautionButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([web] { return web->IsOpened(); }));
  const char* id = "GemShop_SpecifiedCommercialTransactions_FundSettlement";
  const std::string url = "https://lumeva.example/legal/transactions-fund";
  ASSERT_EQ(port->Views.size(), 1u);
  ASSERT_EQ(port->Views[0]->Loads.size(), 1u);
  EXPECT_EQ(port->Views[0]->Loads[0].Url, url);
  auto* title = web->transform()->Find("Panel/Title")->GetComponent<Tarsk::TextMeshUI>();
  EXPECT_EQ(title->GetText(), Tarsk::TextMstTable::GetText(id));
  EXPECT_FALSE(title->GetText().empty());
  web->transform()->Find("Panel/Close")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  ASSERT_TRUE(RunUntil([web] { return web->IsClosed(); }));
  EXPECT_TRUE(port->Views[0]->Closed);
  EXPECT_TRUE(confirm->IsOpened());
  EXPECT_EQ(Sent("shop_buy"), 0u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The shop's own legal notices: each button opens its page in the shop's web view with the
// page's title, and closing it leaves the shop as it was.
TEST_F(ShopSceneTest, TheLegalNoticeButtonsOpenTheirPagesInTheWebView) {
  const Testing::Shop::ScriptedWebPages scripted;
  const auto& port = scripted.port;
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto* web = scene->WebView();
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(scene->LegalButton(2), nullptr) << "two notices";
  struct Case {
    std::size_t button;
    const char* url;
    const char* title;
  };
  for (const Case& c : {Case{0, "https://lumeva.example/legal/transactions", "GemShop_SpecifiedCommercialTransactions_DialogTitle"},
                        Case{1, "https://lumeva.example/legal/fund", "GemShop_FundSettlement_DialogTitle"}}) {
    SCOPED_TRACE(c.url);
    ASSERT_NE(scene->LegalButton(c.button), nullptr);
    const std::size_t before = port->Views.size();
    scene->LegalButton(c.button)->SimulateClick();
    ASSERT_TRUE(RunUntil([web] { return web->IsOpened(); }));
    ASSERT_EQ(port->Views.size(), before + 1);
    ASSERT_EQ(port->Views.back()->Loads.size(), 1u);
    EXPECT_EQ(port->Views.back()->Loads[0].Url, c.url);
    auto* title = web->transform()->Find("Panel/Title")->GetComponent<Tarsk::TextMeshUI>();
    EXPECT_EQ(title->GetText(), Tarsk::TextMstTable::GetText(c.title));
    EXPECT_FALSE(title->GetText().empty());
    web->transform()->Find("Panel/Close")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
    ASSERT_TRUE(RunUntil([web] { return web->IsClosed(); }));
    EXPECT_TRUE(port->Views.back()->Closed);
  }
  EXPECT_EQ(scene->ShownPage(), ShopType::Item);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The holdings button opens the holdings overlay on its purchase log.
TEST_F(ShopSceneTest, TheGemHoldingsButtonOpensTheHoldingsOnThePurchaseLog) {
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene->GemHoldingsButton(), nullptr);
  EXPECT_EQ(Lumeva::ConfirmMedalScene::Instance(), nullptr);
  scene->GemHoldingsButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] {
    auto* holdings = Lumeva::ConfirmMedalScene::Instance();
    return holdings && holdings->Dialog() && holdings->Dialog()->IsOpened() && Tarsk::InputManager::LockCount() == 0;
  }));
  EXPECT_FALSE(Lumeva::ConfirmMedalScene::Instance()->IsGemSelect()) << "the log tab first";
}

// A row's detail button shows the offer's rewards, buying nothing: one reward in the single-reward
// dialog, several in the multi-reward dialog with their bonus marks. The confirmation shows the
// rewards in its own reward rows, with the amount as the icon shows it.
TEST_F(ShopSceneTest, AnOffersDetailButtonAndItsConfirmationListItsRewards) {
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  const std::string title = Tarsk::TextMstTable::GetText("Shop_ItemDetaiTitle");
  auto* several = RowOf(scene, 5);  // the Evolution Pack: three rewards, the last a bonus
  ASSERT_NE(several, nullptr);
  several->DetailButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Lumeva::MultiRewardDialog::Instance() && Lumeva::MultiRewardDialog::Instance()->IsOpened(); }));
  auto* detail = Lumeva::MultiRewardDialog::Instance();
  EXPECT_EQ(detail->TitleText()->GetText(), title);
  Tick(2);
  const auto listed = detail->Scroll()->sceneObject()->GetComponentsInChildren<Lumeva::MultiRewardDialogScrollItem>(false);
  EXPECT_EQ(std::count_if(listed.begin(), listed.end(), [](auto* r) { return r->Index() >= 0; }), 3);
  detail->Close();
  ASSERT_TRUE(RunUntil([detail] { return detail->IsClosed(); }));
  ASSERT_TRUE(Idle());

  auto* row = RowOf(scene, 2);  // Live Tickets x5: one reward
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->DetailButton(), nullptr);
  row->DetailButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Lumeva::SingleRewardDialog::Instance() && Lumeva::SingleRewardDialog::Instance()->IsOpened(); }));
  auto* single = Lumeva::SingleRewardDialog::Instance();
  EXPECT_EQ(single->TitleText()->GetText(), title);
  EXPECT_FALSE(detail->IsOpened());
  EXPECT_FALSE(scene->ConfirmDialog()->IsOpened());
  EXPECT_EQ(Sent("shop_buy"), 0u);
  single->Close();
  ASSERT_TRUE(RunUntil([single] { return single->IsClosed(); }));

  row->BuyButton()->SimulateClick();
  auto* confirm = scene->ConfirmDialog();
  ASSERT_TRUE(RunUntil([confirm] { return confirm->IsOpened(); }));
  Tick(2);
  std::vector<Tarsk::UI::ShopConfirmItemScrollItem*> rows;
  for (auto* r : confirm->sceneObject()->GetComponentsInChildren<Tarsk::UI::ShopConfirmItemScrollItem>(false))
    if (r->Index() >= 0) rows.push_back(r);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->AmountText()->GetText(), Tarsk::TextMstTable::GetText("Common_IconAmount", "5"));
  EXPECT_EQ(rows[0]->NameText()->GetText(), Tarsk::ItemMstTable::Get(2)->Name());
  EXPECT_FALSE(rows[0]->BonusMark()->activeSelf());
  EXPECT_EQ(Sent("shop_buy"), 0u);
}

// An offer with a picture shows it over the plain bag; one without keeps the bag.
TEST_F(ShopSceneTest, AnOffersPictureStandsInPlaceOfThePlainIcon) {
  ServeShopPictures();
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto* pictured = RowOf(scene, 5);  // the Evolution Pack's balloon
  auto* plain = RowOf(scene, 2);
  ASSERT_NE(pictured, nullptr);
  ASSERT_NE(plain, nullptr);
  ASSERT_TRUE(RunUntil([pictured] { return pictured->ItemImage()->sceneObject()->activeSelf(); }));
  EXPECT_NE(pictured->ItemImage()->sprite(), nullptr);
  EXPECT_FALSE(pictured->ItemImage()->sceneObject()->transform()->parent()->Find("ItemIcon")->sceneObject()->activeSelf());
  EXPECT_FALSE(plain->ItemImage()->sceneObject()->activeSelf());
  EXPECT_TRUE(plain->ItemImage()->sceneObject()->transform()->parent()->Find("ItemIcon")->sceneObject()->activeSelf());
}

// The buy button shows the small icon of what the offer is paid with: the gem for gems; a point
// offer names no point type and so shows none.
TEST_F(ShopSceneTest, AnOffersBuyButtonShowsTheIconOfItsCurrency) {
  ServeShopPictures();
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto* gems = RowOf(scene, 2);   // Live Tickets x5, for gems
  auto* coins = RowOf(scene, 3);  // Skip Tickets x3, for points
  ASSERT_NE(gems, nullptr);
  ASSERT_NE(coins, nullptr);
  ASSERT_NE(gems->CurrencyIcon(), nullptr);
  ASSERT_TRUE(RunUntil([gems] { return gems->CurrencyIcon()->sceneObject()->activeSelf(); }));
  ASSERT_NE(gems->CurrencyIcon()->sprite(), nullptr);
  EXPECT_EQ(gems->CurrencyIcon()->sprite()->texture()->name(), "common_icon_header_stone");
  Tick(3);
  EXPECT_FALSE(coins->CurrencyIcon()->sceneObject()->activeSelf());
}

TEST_F(ShopSceneTest, AOneTimeOfferLeavesThePageOnceBought) {
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(BuyThroughConfirmation(scene, 5));  // the Evolution Pack, once per player
  EXPECT_EQ(OfferIds(scene), (std::vector<std::uint32_t>{1, 2, 3, 4, 6}));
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

::testing::AssertionResult ShopPictureMatches(const std::string& name) {
  Engine::Texture2D* drawn = ::Testing::DrawnFrame();
  return ::Testing::ExpectPictureMatches(*drawn, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name);
}

// ---- with the store ----

using ShopStorePlatform = Tarsk::Login::Testing::FixedLoginPlatform;

// The store sells the sample gems (one of them three times at most), the starter pack (once per
// player) and the monthly membership.
class ShopStoreTest : public ShopSceneTest {
 protected:
  void SetUp() override {
    ShopSceneTest::SetUp();
    Tarsk::Login::LoginPlatform::Install(std::make_shared<ShopStorePlatform>());
    lib->SetProducts({{"lumeva.gem.100", "100 Gems", 120, 100, false}, {"lumeva.gem.1000", "1000 Gems", 1000, 1000, false},
                      {"lumeva.pack.starter", "Starter Pack", 480, 300, false}});
    const auto product = [](const char* id, const char* name, const char* price, int consumable, int limited, const char* end) {
      return nlohmann::json{{"product_id", id}, {"name", name}, {"price", 0}, {"formatted_price", price}, {"consumable", consumable},
                            {"limited_count", limited}, {"end_datetime", end}, {"currency_code", "JPY"}};
    };
    using MirqGameLib::Testing::ScriptedAnswer;
    lib->Script("queryProductList", ScriptedAnswer::Ok({{"welcome", 0}, {"products", {
        product("lumeva.gem.100", "100 Gems", "¥120", 1, 0, ""), product("lumeva.gem.1000", "1000 Gems", "¥1,000", 1, 3, "2026-01-08 00:00:00"),
        product("lumeva.pack.starter", "Starter Pack", "¥480", 0, 0, "")}}}));
    lib->Script("querySubscriptionProductList", ScriptedAnswer::Ok({{"welcome", 0}, {"products", {
        product("lumeva.membership.monthly", "Monthly Membership", "¥980", 0, 0, "")}}}));
    Tarsk::MngMGLData::InitPayment();
    Pump();
    bool listed = false, subscribed = false;
    Lumeva::ShopBilling::SendProductList(System::Action<>([&] { listed = true; }), System::Action<>([&] { listed = true; }));
    Lumeva::ShopBilling::SendSubscriptionItems(System::Action<>([&] { subscribed = true; }), System::Action<>([&] { subscribed = true; }));
    ASSERT_TRUE(RunUntil([&] { Pump(); return listed && subscribed; }));
  }
  ShopScene* OpenWithStore(std::uint32_t shopId = 0) {
    Tarsk::SceneController::CleanPushSceneSingle(SceneType::ShopScene, std::any(ShopScene::CreateInput(shopId)));
    if (!RunUntil([] { Pump(); return Settled(SceneType::ShopScene) && ShopScene::Instance() && ShopScene::Instance()->IsLoaded(); }))
      return nullptr;
    for (int i = 0; i < 5; ++i) {
      Pump();
      Tick(1);
    }
    return ShopScene::Instance();
  }
  std::vector<Tarsk::UI::ShopBillingItemScrollItem*> ProductRows(Tarsk::SimpleScroll* list) {
    std::vector<Tarsk::UI::ShopBillingItemScrollItem*> rows;
    for (auto* row : list->sceneObject()->GetComponentsInChildren<Tarsk::UI::ShopBillingItemScrollItem>(false))
      if (row->Index() >= 0) rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
    return rows;
  }
  // The game server restores the player's membership, and the player's data follows.
  bool BecomeMember() {
    bool restored = false, user = false;
    Tarsk::MngSubscriptionData::SendSubscriptionRestore(System::Action<>([&] { restored = true; }));
    if (!RunUntil([&] { return restored; })) return false;
    Tarsk::MngLoginData::SendGetUserData(System::Action<>([&] { user = true; }));
    return RunUntil([&] { return user; });
  }
};

TEST_F(ShopStoreTest, TheGemPageOpensFirstAndAOneTimeProductStopsBeingBuyableOnceBought) {
  ShopScene* scene = OpenWithStore();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->ShownPage(), ShopType::Billing);
  EXPECT_EQ(scene->SelectBannerShopId(), 1u) << "the paid-currency page of the highest priority";
  ASSERT_EQ(ProductRows(scene->BillingList()).size(), 2u);
  for (auto* row : ProductRows(scene->BillingList())) EXPECT_TRUE(row->IsEnable());

  // The pack page: the one-time pack is buyable until the store says it was bought.
  scene->SelectBanner(3);
  ASSERT_TRUE(RunUntil([&] { Pump(); return scene->ShownPage() == ShopType::PACK && Tarsk::InputManager::LockCount() == 0; }));
  Tick(3);
  EXPECT_TRUE(scene->ConsumableCache().IsConsumable(3, "lumeva.pack.starter"));
  lib->Script("queryOrder", MirqGameLib::Testing::ScriptedAnswer::Fail(Lumeva::ShopBilling::SUBMIT_DUPLICATE_PURCHASE_ID, "bought"));
  scene->BuyOrder(*scene->ProductPageRows().front().Product());
  ASSERT_TRUE(RunUntil([&] { Pump(); return !scene->ConsumableCache().IsConsumable(3, "lumeva.pack.starter"); }));
  ASSERT_TRUE(RunUntil([&] { Pump(); Tick(1); return Tarsk::InputManager::LockCount() == 0; }));
  Tick(5);
  EXPECT_EQ(scene->ShownPage(), ShopType::PACK) << "the page is built again on the same banner";
}

// The pack row's contents button lists the pack's rewards. Eight lines are taller than the view:
// the block hangs from the view's top with the bar shown and a swipe scrolls it; the pack filled
// again with one line leaves only that line, centred without the bar.
TEST_F(ShopStoreTest, ThePassContentsScrollWhenTheyDoNotFitAndSitCentredWhenTheyDo) {
  std::string rewards = "id,number,type,give_type,value,level,amount,master_release_label_id\n";
  for (int i = 1; i <= 8; ++i) rewards += "3," + std::to_string(i) + ",ITEM,GIFT,7,0," + std::to_string(i) + ",1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BillingProductRewardMstTable>(rewards));
  ShopScene* scene = OpenWithStore(3);
  ASSERT_NE(scene, nullptr);
  // Touches reach the list through an event system of the shop's scene.
  Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  ASSERT_EQ(scene->ShownPage(), ShopType::PACK);
  const auto rows = ProductRows(scene->PassList());
  ASSERT_EQ(rows.size(), 1u);
  auto* pass = dynamic_cast<Tarsk::UI::ShopPassItemScrollItem*>(rows[0]);
  ASSERT_NE(pass, nullptr);
  ASSERT_NE(pass->ContentsButton(), nullptr);
  auto* dialog = scene->PassDialog();
  pass->ContentsButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsOpened(); }));
  Frames(2);
  const auto item = Tarsk::ItemMstTable::Get(7);
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(dialog->BuyRewardContainer()->childCount(), 8);
  EXPECT_EQ(dialog->LoginRewardContainer()->childCount(), 0) << "the pack grants no free gems per ticket";
  EXPECT_EQ(dialog->BuyRewardContainer()->GetChild(2)->GetComponent<Tarsk::TextMeshUI>()->GetText(), item->Name() + " X 3");
  auto* block = dialog->ContentBlock();
  auto* view = dialog->ScrollView();
  ASSERT_GT(block->rect().height, view->viewRect()->rect().height);
  EXPECT_EQ(block->pivot(), (Engine::Vector2{0.5f, 1}));
  ASSERT_NE(view->verticalScrollbar(), nullptr);
  EXPECT_TRUE(view->verticalScrollbar()->sceneObject()->activeInHierarchy());
  EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1.0f) << "from the top";
  // A swipe up over the list shows its lower lines.
  Engine::Vector3 corners[4];
  view->viewRect()->GetWorldCorners(corners);
  auto* canvas = Engine::Canvas::Of(view->viewRect())->rootCanvas();
  const Engine::Vector2 low = canvas->WorldToScreenPoint(corners[0] * 0.8f + corners[2] * 0.2f);
  const Engine::Vector2 high = canvas->WorldToScreenPoint(corners[0] * 0.2f + corners[2] * 0.8f);
  const auto step = [&](Engine::InputEvent::Type type, Engine::Vector2 at) {
    Engine::Input::queue().Push({type, 1, at});
    Frames(1);
  };
  step(Engine::InputEvent::Type::TouchDown, low);
  for (int i = 1; i <= 6; ++i) step(Engine::InputEvent::Type::TouchMove, Engine::Vector2::Lerp(low, high, i / 6.0f));
  step(Engine::InputEvent::Type::TouchUp, high);
  Frames(30);
  EXPECT_LT(view->verticalNormalizedPosition(), 0.5f);
  EXPECT_GT(block->anchoredPosition().y, 0.0f);
  dialog->CloseButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsClosed(); }));

  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BillingProductRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n3,1,ITEM,GIFT,7,0,3,1\n"));
  pass->ContentsButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsOpened(); }));
  Frames(2);
  ASSERT_EQ(dialog->BuyRewardContainer()->childCount(), 1) << "the earlier lines are gone";
  EXPECT_EQ(dialog->BuyRewardContainer()->GetChild(0)->GetComponent<Tarsk::TextMeshUI>()->GetText(), item->Name() + " X 3");
  EXPECT_LT(block->rect().height, view->viewRect()->rect().height);
  EXPECT_EQ(block->pivot(), (Engine::Vector2{0.5f, 0.5f}));
  EXPECT_FALSE(view->verticalScrollbar()->sceneObject()->activeSelf());
  EXPECT_EQ(block->anchoredPosition(), Engine::Vector2::zero());
}

TEST_F(ShopStoreTest, AMemberSeesTheMembershipPanelWithItsRemainingTime) {
  ASSERT_TRUE(BecomeMember());
  ASSERT_TRUE(Tarsk::MngSubscriptionData::IsMembershipAvailable());
  ShopScene* scene = OpenWithStore(4);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->ShownPage(), ShopType::Subscription);
  EXPECT_TRUE(scene->SubscriptionView()->IsMemberView());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(ShopStoreTest, TheMembershipCardChangesItsWallpaperThroughTheGameAndTheInformationShowsTheBenefits) {
  ASSERT_TRUE(BecomeMember());
  ShopScene* scene = OpenWithStore(4);
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(scene->SubscriptionView()->IsMemberView());
  scene->SubscriptionView()->MembershipButton()->SimulateClick();
  auto* card = scene->CardDialog();
  ASSERT_TRUE(RunUntil([card] { return card->IsOpened(); }));
  EXPECT_EQ(card->View().number.size(), 9u);
  EXPECT_EQ(card->View().number, Lumeva::MembershipCardView::FormatNumber(Tarsk::MngSubscriptionData::MembershipData()->MembershipNumber()));
  ASSERT_NE(card->View().wallpaper, nullptr);
  EXPECT_EQ(card->View().wallpaper->Id(), 1u);

  card->WallpaperButton()->SimulateClick();
  auto* choice = card->WallpaperDialog();
  ASSERT_TRUE(RunUntil([choice] { return choice->IsOpened(); }));
  EXPECT_FALSE(choice->DecideButton()->enabled()) << "nothing chosen yet";
  const auto list = choice->Choice().List();
  ASSERT_EQ(list.size(), 2u) << "the two wallpapers without a condition";
  choice->SelectScrollItem(Tarsk::MembershipWallpaperMstTable::Get(1));
  EXPECT_FALSE(choice->DecideButton()->enabled()) << "the wallpaper in use cannot be chosen";
  choice->SelectScrollItem(Tarsk::MembershipWallpaperMstTable::Get(4));
  EXPECT_TRUE(choice->DecideButton()->enabled());
  choice->DecideButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Sent("subscription_wallpaper") == 1; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(card->View().wallpaper->Id(), 4u) << "the card shows the new wallpaper";
  EXPECT_EQ(choice->Choice().Selected(), nullptr);
  EXPECT_TRUE(choice->Choice().IsInUse(*Tarsk::MembershipWallpaperMstTable::Get(4)));
  choice->Close();
  card->Close();
  ASSERT_TRUE(RunUntil([card] { return card->IsClosed(); }));

  scene->SubscriptionView()->InfoButton()->SimulateClick();
  auto* info = scene->InfoDialog();
  ASSERT_TRUE(RunUntil([info] { return info->IsOpened(); }));
  EXPECT_EQ(info->CurrentTab(), Lumeva::MembershipInfoDialog::TabIndex::SUMMARY);
  Tick(3);
  EXPECT_FALSE(info->BannerImage()->sceneObject()->activeSelf()) << "no banner picture to show";
  // A member reads how to cancel on the platform account's page, in the browser.
  ASSERT_NE(info->UnsubscribeButton(), nullptr);
  ASSERT_TRUE(info->UnsubscribeButton()->sceneObject()->activeInHierarchy());
  openedUrls.clear();
  info->UnsubscribeButton()->SimulateClick();
  EXPECT_EQ(openedUrls, (std::vector<std::string>{Tarsk::UrlMstTable::GetUrl("Membership_PlayAccount")}));
  ASSERT_FALSE(openedUrls.empty());
  EXPECT_TRUE(openedUrls.front().ends_with("help/membership")) << openedUrls.front();
  info->SwitchLayout(Lumeva::MembershipInfoDialog::TabIndex::LOGIN_BONUS);
  ASSERT_FALSE(info->Rows().empty());
  for (std::size_t i = 1; i < info->Rows().size(); ++i) EXPECT_LT(info->Rows()[i - 1].number, info->Rows()[i].number);
  for (std::size_t i = 0; i < info->Rows().size(); ++i) EXPECT_EQ(info->Rows()[i].secondColour, i % 2 == 1) << i;
  ASSERT_NE(info->AchievementButton(), nullptr);
  EXPECT_FALSE(info->AchievementButton()->sceneObject()->activeSelf()) << "only the mission tab leads to the missions";
  info->SwitchLayout(Lumeva::MembershipInfoDialog::TabIndex::MISSION);
  EXPECT_EQ(info->Rows().size(), 2u) << "the two membership missions";
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // The mission tab's button gives way to the mission screen's membership tab; closing that
  // brings the information back on its summary.
  ASSERT_TRUE(info->AchievementButton()->sceneObject()->activeInHierarchy());
  info->AchievementButton()->SimulateClick();
  const bool missionsOpened = RunUntil([] {
    auto* missions = Lumeva::MissionScene::Instance();
    return missions && missions->Dialog() && missions->Dialog()->IsOpened() && Tarsk::InputManager::LockCount() == 0;
  });
  ASSERT_TRUE(missionsOpened) << "instance " << (Lumeva::MissionScene::Instance() != nullptr) << " dialog "
                              << (Lumeva::MissionScene::Instance() && Lumeva::MissionScene::Instance()->Dialog()) << " locks "
                              << Tarsk::InputManager::LockCount() << " mission_get " << Sent("mission_get");
  EXPECT_TRUE(info->IsClosed());
  auto* missions = Lumeva::MissionScene::Instance()->Dialog();
  EXPECT_EQ(missions->CurrentTabType(), Lumeva::MissionTabType::Subscription);
  missions->Close();
  ASSERT_TRUE(RunUntil([info] { return info->IsOpened(); }));
  EXPECT_EQ(info->CurrentTab(), Lumeva::MembershipInfoDialog::TabIndex::SUMMARY);
  EXPECT_FALSE(info->AchievementButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(info->UnsubscribeButton()->sceneObject()->activeSelf()) << "with the membership data of now";
}

// The information is initialised with every view hidden and shows its tab one frame later,
// completing once; a later initialisation takes over the tab. Opened without a membership it
// shows the benefits alone.
TEST_F(ShopStoreTest, TheMembershipInformationShowsItsTabAFrameAfterItsInitialisation) {
  ShopScene* scene = OpenWithStore(1);
  ASSERT_NE(scene, nullptr);
  auto* info = scene->InfoDialog();
  ASSERT_EQ(Lumeva::MembershipInfoDialog::Instance(), info);
  using Tab = Lumeva::MembershipInfoDialog::TabIndex;
  int first = 0, second = 0;
  info->Initialize(Tab::LOGIN_BONUS, System::Action<>([&first] { ++first; }));
  EXPECT_EQ(info->CurrentTab(), Tab::LOGIN_BONUS);
  EXPECT_TRUE(info->Rows().empty()) << "no view is shown before the frame has passed";
  info->Initialize(Tab::MISSION, System::Action<>([&second] { ++second; }));
  Tick(3);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(info->CurrentTab(), Tab::MISSION);
  EXPECT_EQ(info->Rows().size(), 2u) << "the two membership missions";
  Tick(10);
  EXPECT_EQ(first + second, 2);

  Lumeva::MembershipInfoDialog::OpenDialog(Tab::SUMMARY);
  ASSERT_TRUE(RunUntil([info] { return info->IsOpened(); }));
  EXPECT_EQ(info->CurrentTab(), Tab::SUMMARY);
  EXPECT_FALSE(info->UnsubscribeButton()->sceneObject()->activeSelf()) << "no membership: nothing to cancel";
  info->Close();
  ASSERT_TRUE(RunUntil([info] { return info->IsClosed(); }));
}

std::vector<Tarsk::UI::ShopBannerScrollItem*> BannerRows(ShopScene* scene) {
  std::vector<Tarsk::UI::ShopBannerScrollItem*> rows;
  for (auto* row : scene->BannerList()->sceneObject()->GetComponentsInChildren<Tarsk::UI::ShopBannerScrollItem>(false))
    if (row->Index() >= 0) rows.push_back(row);
  return rows;
}

// The selected banner stands at full size and the others shrink; choosing another banner
// swaps them.
TEST_F(ShopStoreTest, TheSelectedBannerIsFullSizeAndTheOthersShrink) {
  ShopScene* scene = OpenWithStore(1);
  ASSERT_NE(scene, nullptr);
  const auto scales = [scene] {
    std::vector<float> out;
    for (auto* row : BannerRows(scene)) out.push_back(row->BannerButton()->transform()->localScale().x);
    return out;
  };
  const auto selectedAt = [scene](std::size_t i) {
    std::vector<float> out(BannerRows(scene).size(), Tarsk::UI::ShopBannerScrollItem::kUnselectedScale);
    if (i < out.size()) out[i] = 1.0f;
    return out;
  };
  const auto rows = BannerRows(scene);
  ASSERT_EQ(rows.size(), 4u);
  std::size_t selected = rows.size();
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i]->IsSelected()) selected = i;
  ASSERT_LT(selected, rows.size());
  ASSERT_TRUE(RunUntil([&] { return scales() == selectedAt(selected); })) << testing::PrintToString(scales());
  const std::size_t other = (selected + 1) % rows.size();
  rows[other]->BannerButton()->SimulateClick();
  // The chosen banner's tween runs back to full size, the one left runs on to the smaller size.
  EXPECT_TRUE(rows[other]->TweenScale()->IsTweeningReverse());
  EXPECT_TRUE(rows[selected]->TweenScale()->IsTweeningForward());
  ASSERT_TRUE(RunUntil([&] { Pump(); return scales() == selectedAt(other); })) << testing::PrintToString(scales());
}

// A shop without its pictures still reads: the banners' tab names, the plain gem icons.
TEST_F(ShopStoreTest, WithoutTheirPicturesBannersShowTheirNamesAndProductsTheirPlainIcon) {
  ShopScene* scene = OpenWithStore(3);
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(BannerRows(scene).size(), 4u);
  for (auto* row : BannerRows(scene)) {
    EXPECT_FALSE(row->BannerImage()->sceneObject()->activeSelf()) << row->Index();
    EXPECT_TRUE(row->NameText()->sceneObject()->activeSelf()) << row->Index();
  }
  ASSERT_EQ(ProductRows(scene->PassList()).size(), 1u);
  EXPECT_FALSE(ProductRows(scene->PassList())[0]->ItemImage()->sceneObject()->activeSelf());
}

// The banners, the products' pictures and the card's wallpaper stand where they belong.
TEST_F(ShopStoreTest, BannerProductAndWallpaperPicturesShowInPlaceOfTheNames) {
  ServeShopPictures();
  ShopScene* scene = OpenWithStore(1);
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(BannerRows(scene).size(), 4u);
  for (auto* row : BannerRows(scene)) {
    EXPECT_TRUE(row->BannerImage()->sceneObject()->activeSelf()) << row->Index();
    EXPECT_NE(row->BannerImage()->sprite(), nullptr) << row->Index();
    EXPECT_FALSE(row->NameText()->sceneObject()->activeSelf()) << row->Index();
  }
  ASSERT_FALSE(ProductRows(scene->BillingList()).empty());
  for (auto* row : ProductRows(scene->BillingList())) EXPECT_TRUE(row->ItemImage()->sceneObject()->activeSelf()) << row->Index();

  ASSERT_TRUE(BecomeMember());
  scene->SelectBanner(4);
  ASSERT_TRUE(RunUntil([&] { Pump(); return scene->ShownPage() == ShopType::Subscription && Tarsk::InputManager::LockCount() == 0; }));
  // The membership page shows the picture of the membership's image row open now.
  auto* view = scene->SubscriptionView();
  ASSERT_TRUE(RunUntil([view] { return view->Image()->sceneObject()->activeSelf(); }));
  ASSERT_NE(view->Image()->sprite(), nullptr);
  EXPECT_EQ(view->Image()->sprite()->texture()->name(), "subscription_membership_1");
  EXPECT_EQ(view->ButtonBg()->sizeDelta(), Engine::Vector2(1240, 220)) << "the member's button background";
  view->MembershipButton()->SimulateClick();
  auto* card = scene->CardDialog();
  ASSERT_TRUE(RunUntil([card] { return card->IsOpened(); }));
  EXPECT_TRUE(card->BackgroundImage()->sceneObject()->activeSelf());
  ASSERT_NE(card->BackgroundImage()->sprite(), nullptr);
  card->Close();
  ASSERT_TRUE(RunUntil([card] { return card->IsClosed(); }));
  // The information's summary shows the banner of the membership's label.
  view->InfoButton()->SimulateClick();
  auto* info = scene->InfoDialog();
  ASSERT_TRUE(RunUntil([info] { return info->IsOpened() && info->BannerImage()->sceneObject()->activeSelf(); }));
  ASSERT_NE(info->BannerImage()->sprite(), nullptr);
  EXPECT_EQ(info->BannerImage()->sprite()->texture()->name(), "membership");
}

// Pictures that arrive late: a row bound again before its first picture came shows only the
// picture of what it shows now.
class HeldArtSource final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    held.emplace_back(assetPath, std::move(onLoaded));
  }
  void Deliver(std::size_t i, Engine::Sprite* sprite) { held.at(i).second.Call(sprite); }
  std::vector<std::pair<std::string, System::Action<Engine::Sprite*>>> held;
};

TEST_F(ShopSceneTest, ARowBoundAgainShowsOnlyThePictureOfItsLatestRecord) {
  auto source = std::make_shared<HeldArtSource>();
  Tarsk::SpriteLoader::SetSource(source);
  auto* object = Engine::SceneObject::Create("Row");
  auto* image = object->AddComponent<Engine::Image>();
  auto* owner = object->AddComponent<Tarsk::UI::ShopBannerScrollItem>();
  auto* texture = Engine::Texture2D::Create(4, 4);
  auto* first = Engine::Sprite::Create(texture, {0, 0, 4, 4});
  auto* second = Engine::Sprite::Create(texture, {0, 0, 2, 2});
  const auto start = [owner](const char* name) {
    return [owner, name](Tarsk::SpriteCallback done) { return Tarsk::ShopBannerLoader::LoadBanner(owner, name, std::move(done)); };
  };
  Lumeva::ShopPicture picture;
  std::vector<bool> told;
  picture.Load(image, start("shop_banner_gem"), [&](bool found) { told.push_back(found); });
  picture.Load(image, start("shop_banner_pack"), [&](bool found) { told.push_back(found); });
  ASSERT_EQ(source->held.size(), 2u);
  EXPECT_EQ(source->held[1].first, "BundleObjects/Shop/ShopBanner/shop_banner_pack.png");
  source->Deliver(1, second);
  source->Deliver(0, first);
  EXPECT_EQ(image->sprite(), second);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_EQ(told, (std::vector<bool>{true}));
  // A name that is not a plain file name loads nothing and leaves the picture hidden.
  picture.Load(image, start("../secret"), [&](bool found) { told.push_back(found); });
  EXPECT_EQ(source->held.size(), 2u);
  EXPECT_FALSE(object->activeSelf());
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  Engine::Object::Destroy(object);
}

// The rows of a list are copies of one template row, each with its own pictures: with the
// pictures arriving later than they were asked for, as from the client's bundles, every row
// still shows its own.
TEST_F(ShopSceneTest, RowsCopiedFromOneTemplateEachShowThePicturesThatArriveLater) {
  auto source = std::make_shared<HeldArtSource>();
  Tarsk::SpriteLoader::SetSource(source);
  ShopScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto* texture = Engine::Texture2D::Create(4, 4);
  auto* gem = Engine::Sprite::Create(texture, {0, 0, 4, 4});
  for (std::size_t i = 0; i < source->held.size(); ++i)
    if (source->held[i].first.starts_with("BundleObjects/MiniIcon/")) source->Deliver(i, gem);
  Tick(2);
  int shown = 0;
  for (const std::uint32_t id : {1u, 2u, 4u, 5u}) {  // every offer paid in gems
    auto* row = RowOf(scene, id);
    ASSERT_NE(row, nullptr) << id;
    EXPECT_TRUE(row->CurrencyIcon()->sceneObject()->activeSelf()) << id;
    EXPECT_EQ(row->CurrencyIcon()->sprite(), gem) << id;
    shown += row->CurrencyIcon()->sceneObject()->activeSelf();
  }
  EXPECT_EQ(shown, 4);
}

// ---- pictures ----

class ShopPictureTest : public ShopSceneTest, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  void SetUp() override {
    ShopSceneTest::SetUp();
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
  }
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }
  static ::testing::AssertionResult Matches(const std::string& name) { return ShopPictureMatches(name); }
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

class ShopStorePictureTest : public ShopStoreTest, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  void SetUp() override {
    ShopStoreTest::SetUp();
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
  }
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      Pump();
      Frames(1);
      Tick(1);
    }
  }
};

TEST_P(ShopStorePictureTest, GemPackAndMembershipPages) {
  ShopScene* scene = OpenWithStore();
  ASSERT_NE(scene, nullptr);
  Settle();
  EXPECT_TRUE(ShopPictureMatches(Name("shop_gems")));
  const auto show = [&](std::uint32_t shopId, ShopType page) {
    scene->SelectBanner(shopId);
    const bool shown = RunUntil([&] { Pump(); return scene->ShownPage() == page && Tarsk::InputManager::LockCount() == 0; });
    Settle();
    return shown;
  };
  // The sample content stops purchases (its REJECT_PURCHASE_FLAG row is open): no buy button.
  ASSERT_TRUE(show(4, ShopType::Subscription));
  EXPECT_TRUE(ShopPictureMatches(Name("shop_membership_buy")));
  ASSERT_TRUE(BecomeMember());
  ASSERT_TRUE(show(1, ShopType::Billing));
  ASSERT_TRUE(show(4, ShopType::Subscription));
  EXPECT_TRUE(scene->SubscriptionView()->IsMemberView());
  EXPECT_TRUE(ShopPictureMatches(Name("shop_membership_member")));
  scene->SubscriptionView()->MembershipButton()->SimulateClick();
  Settle();
  scene->CardDialog()->Close();
  Settle();
  scene->SubscriptionView()->InfoButton()->SimulateClick();
  Settle();
  scene->InfoDialog()->SwitchLayout(Lumeva::MembershipInfoDialog::TabIndex::LOGIN_BONUS);
  Settle();
  EXPECT_TRUE(ShopPictureMatches(Name("shop_membership_info")));
}

// With the sample shop's pictures: the banners, the pack's picture and the card's wallpaper.
TEST_P(ShopStorePictureTest, PackPageAndMembershipCardWithTheirPictures) {
  ServeShopPictures();
  ShopScene* scene = OpenWithStore(3);
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(RunUntil([&] { Pump(); return scene->ShownPage() == ShopType::PACK && Tarsk::InputManager::LockCount() == 0; }));
  Settle();
  EXPECT_TRUE(ShopPictureMatches(Name("shop_packs")));
  if (GetParam().width == 1920) {  // the dialog is the same panel on every shape
    const auto rows = ProductRows(scene->PassList());
    ASSERT_EQ(rows.size(), 1u);
    dynamic_cast<Tarsk::UI::ShopPassItemScrollItem*>(rows[0])->ContentsButton()->SimulateClick();
    Settle();
    EXPECT_TRUE(ShopPictureMatches(Name("shop_pass_contents")));
    scene->PassDialog()->CloseButton()->SimulateClick();
    Settle();
  }
  ASSERT_TRUE(BecomeMember());
  scene->SelectBanner(4);
  ASSERT_TRUE(RunUntil([&] { Pump(); return scene->ShownPage() == ShopType::Subscription && Tarsk::InputManager::LockCount() == 0; }));
  Settle();
  scene->SubscriptionView()->MembershipButton()->SimulateClick();
  Settle();
  EXPECT_TRUE(ShopPictureMatches(Name("shop_membership_card")));
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopStorePictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

INSTANTIATE_TEST_SUITE_P(Screens, ShopPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
