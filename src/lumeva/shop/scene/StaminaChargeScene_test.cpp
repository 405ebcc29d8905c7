// The stamina recovery overlay against the API peer's game: a full stamina is told and sends
// nothing, recovery items (as many as the player picks, up to what fills the gap) and a stamina
// offer paid with gems restore stamina and the opener hears how much, a failed use releases the
// lock and reports the failure; the list's order, an item expired meanwhile and too few gems;
// and pictures of the selection and the confirmation.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "system/Json.h"

#include "engine/templates/SceneTemplate.h"
#include "fenlow/text/Format.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "lumeva/shop/scene/testing/ShopTesting.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/ShopTables.h"
#include "tarsk/ui/consume/ConsumeDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/webview/WebViewWrapper.h"
#include "tarsk/ui/webview/testing/ScriptedWebViewPort.h"

namespace {

using Lumeva::ConsumeItemData;
using Lumeva::StaminaChargeItemScrollItem;
using Lumeva::StaminaChargeScene;

// Starts the tests at 40 of 100 stamina, so 60 are missing unless a test sets something else.
// `reports` fills only when the opener is called: tests wait on it for the end of the overlay and
// take an empty one as proof that it is still open.
class StaminaChargeTest : public Testing::Shop::ShopPeerTest {
 protected:
  void SetUp() override {
    ShopPeerTest::SetUp();
    // The player has just played: 40 of 100 stamina.
    Tarsk::MngStaminaData::UpdateStaminaProtocolData({40, Tarsk::ManagerTesting::kNow});
  }
  void TearDown() override {
    // The overlay is told to go before the base takes down the peer and the game data it works
    // with.
    StaminaChargeScene::Destroy();
    ShopPeerTest::TearDown();
  }
  // Works only with stamina missing. With a full one the notice appears and the selection never
  // opens, so the wait fails and the result is null; tests assert on that before using the scene.
  StaminaChargeScene* Open() {
    StaminaChargeScene::OpenChargeDialog(StaminaChargeScene::OnComplete([this](const StaminaChargeScene::Report& r) { reports.push_back(r); }),
                                         false);
    if (!RunUntil([] { return StaminaChargeScene::Instance() && StaminaChargeScene::Instance()->SelectItemDialog()->IsOpened(); }) || !Idle())
      return nullptr;
    Tick(3);
    return StaminaChargeScene::Instance();
  }
  // Active rows in list order, so that Rows()[i] belongs to ConsumeItemList()[i]. Rows with a
  // negative index show no entry and are left out, and the sort is needed because the hierarchy
  // need not follow the list.
  std::vector<StaminaChargeItemScrollItem*> Rows(StaminaChargeScene* scene) {
    std::vector<StaminaChargeItemScrollItem*> rows;
    for (auto* row : scene->SelectItemDialog()->Scroll()->sceneObject()->GetComponentsInChildren<StaminaChargeItemScrollItem>(false))
      if (row->Index() >= 0) rows.push_back(row);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->Index() < b->Index(); });
    return rows;
  }
  // Rows of the item and shop item tables in place of the sample's; the player holds ten of
  // every sample item id.
  static bool WriteItems(const std::string& rows) {
    // Replaces the whole table, so an item a test does not write does not exist for it. The rows
    // follow this column order: the effect value is the 6th field and the expiry date the 15th.
    return Tarsk::MstTesting::WriteAndLoad<Tarsk::ItemMstTable>(
        "id,name,category,effect_type,effect_condition_value,effect_value,extra_effect_value,effect_detail,way_to_use,way_to_get,price,"
        "sprite_name,item_tab,priority,expire_date,item_expire_type,master_release_label_id\n" + rows);
  }
  static bool WriteShopItems(const std::string& rows) {
    // The price is the 5th field, the reward id the 6th and the priority the 10th.
    if (!Tarsk::MstTesting::WriteAndLoad<Tarsk::ShopItemMstTable>(
            "id,name,master_billing_shop_id,consume_type,price,master_shop_reward_id,buy_limit,startdash_time,startdash_expire_time,"
            "priority,sprite_name,time_reset_type,master_release_label_id\n" + rows))
      return false;
    // The manager is built from the table, so it has to be made again once the table has changed.
    Tarsk::MngShopItemData::CreateWithMst();
    return true;
  }
  bool CloseSelection(StaminaChargeScene* scene) {
    // Escape raises OnClickClose, the same event as the close button, so this takes the ordinary
    // way out through Finish.
    scene->SelectItemDialog()->OnClickEscapeButton();
    return RunUntil([&] { return !reports.empty(); });
  }
  std::vector<StaminaChargeScene::Report> reports;
};

TEST_F(StaminaChargeTest, AFullStaminaIsToldAndNothingIsSent) {
  Tarsk::MngStaminaData::UpdateStaminaProtocolData({100, Tarsk::ManagerTesting::kNow});
  const auto before = peer->AttemptCount();
  // Opened directly rather than through Open(), which waits for a selection that does not appear
  // here.
  StaminaChargeScene::OpenChargeDialog(StaminaChargeScene::OnComplete([this](const StaminaChargeScene::Report& r) { reports.push_back(r); }),
                                       false);
  ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object() && Tarsk::TextDialog::Object()->IsOpened(); }));
  EXPECT_EQ(Tarsk::TextDialog::Object()->Row()->Id(), "StaminaChargeOver");
  // The notice is up but the opener has heard nothing: Begin reports from the notice's close
  // callback.
  EXPECT_TRUE(reports.empty());
  Tarsk::TextDialog::Close();
  ASSERT_TRUE(RunUntil([&] { return !reports.empty(); }));
  EXPECT_EQ(reports.front().result, StaminaChargeScene::Result::None);
  EXPECT_EQ(peer->AttemptCount(), before);
}

// Items first, soonest to expire first and those without expiry last, then the smallest effect
// (a full recovery counting as the maximum stamina); an expired item is left out. Then the gem
// offers open now, highest priority first, then cheapest.
TEST_F(StaminaChargeTest, TheListOrdersItemsByExpiryThenEffectAndGemOffersByPriorityThenPrice) {
  // Item 13 expired before the test's clock and item 14 restores no stamina, so both must be
  // missing. Item 9 expires a day before item 3 and leads in spite of its larger effect. Items 2,
  // 1 and 12 have no date and go by effect: 20, 50 and 100.
  ASSERT_TRUE(WriteItems(
      "1,Drink A,STAMINA_RECOVER,STAMINA_RECOVER,0,50,0,,,,0,,BOOST,100,,NONE,1\n"
      "2,Drink B,STAMINA_RECOVER,STAMINA_RECOVER,0,20,0,,,,0,,BOOST,100,,NONE,1\n"
      "3,Drink C,STAMINA_RECOVER,STAMINA_RECOVER,0,30,0,,,,0,,BOOST,100,2026-01-03 00:00:00,NONE,1\n"
      "9,Drink D,STAMINA_RECOVER,STAMINA_RECOVER,0,80,0,,,,0,,BOOST,100,2026-01-02 00:00:00,NONE,1\n"
      "12,Full Drink,STAMINA_RECOVER,STAMINA_RECOVER_MAX,0,0,0,,,,0,,BOOST,100,,NONE,1\n"
      "13,Old Drink,STAMINA_RECOVER,STAMINA_RECOVER,0,10,0,,,,0,,BOOST,100,2025-12-31 00:00:00,NONE,1\n"
      "14,Lesson Note,CARD_REINFORCE,OBTAIN_CARD_EXP,0,600,0,,,,0,,ENHANCEMENT,100,,NONE,1\n"));
  // Offer 7 leads with priority 90; offers 8 and 4 share 70 and go by price, 20 before 50. Offers
  // 10 and 11 must be left out. They carry the highest priority, 99, so a filter that let one
  // through would show it at the head of the gem rows.
  ASSERT_TRUE(WriteShopItems(
      "4,Stamina 50,2,GEM,50,4,0,0,0,70,,NONE,1\n"
      "7,Stamina 100,2,GEM,100,4,0,0,0,90,,NONE,1\n"
      "8,Stamina 20,2,GEM,20,4,0,0,0,70,,NONE,1\n"
      "10,Closed Stamina,2,GEM,5,4,0,0,0,99,,NONE,3\n"
      "11,Tickets,2,GEM,5,2,0,0,0,99,,NONE,1\n"));
  StaminaChargeScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  // The kinds are compared beside the ids because items and shop offers are numbered separately,
  // and an id alone does not tell which of the two a row is.
  std::vector<std::uint32_t> ids;
  std::vector<bool> gems;
  for (const auto& d : scene->SelectItemDialog()->ConsumeItemList()) {
    ids.push_back(d.ItemId);
    gems.push_back(d.IsGEM());
  }
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{9, 3, 2, 1, 12, 7, 8, 4}));
  EXPECT_EQ(gems, (std::vector<bool>{false, false, false, false, false, true, true, true}));
  // Index 4 is item 12, whose effect value in the table is 0; the 100 comes from the maximum
  // stamina.
  EXPECT_EQ(scene->SelectItemDialog()->ConsumeItemList()[4].EffectValue, 100) << "a full recovery restores the maximum";
}

// An item that expires while the list is open is refused with the expiry notice naming it, and
// the list comes back without it; nothing is sent.
TEST_F(StaminaChargeTest, AnItemThatExpiredMeanwhileIsRefusedAndTheListComesBackWithoutIt) {
  // Item 1 runs out at 00:00:30, which lies after the test's clock now and before it once 60
  // seconds are added.
  ASSERT_TRUE(WriteItems("1,Short Drink,STAMINA_RECOVER,STAMINA_RECOVER,0,50,0,,,,0,,BOOST,100,2026-01-01 00:00:30,NONE,1\n"
                         "2,Drink,STAMINA_RECOVER,STAMINA_RECOVER,0,20,0,,,,0,,BOOST,100,,NONE,1\n"));
  StaminaChargeScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->SelectItemDialog()->ConsumeItemList().front().ItemId, 1u);
  Rows(scene)[0]->UseButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([scene] { return scene->ConfirmDialog()->IsOpened(); }));
  // The clock moves on only when the confirmation is already open. The list and the dialog were
  // built with the item still good, so the refusal can come only from the check made after OK.
  Fenlow::GameTime::SetBaseTime(Tarsk::ManagerTesting::kNow + 60);
  scene->ConfirmDialog()->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object() && Tarsk::TextDialog::Object()->IsOpened(); }));
  EXPECT_EQ(Tarsk::TextDialog::Object()->Row()->Id(), "UseExpiredItem");
  EXPECT_NE(Tarsk::TextDialog::Object()->MessageText().find("Short Drink"), std::string::npos);
  // Waiting for the closed state first matters: without it the later wait for the selection to be
  // open could be met by one that had never closed.
  EXPECT_TRUE(RunUntil([scene] { return !scene->SelectItemDialog()->IsOpened(); }));
  Tarsk::TextDialog::Close();
  ASSERT_TRUE(RunUntil([scene] { return scene->SelectItemDialog()->IsOpened(); }));
  std::vector<std::uint32_t> ids;
  for (const auto& d : scene->SelectItemDialog()->ConsumeItemList()) ids.push_back(d.ItemId);
  // Item 2 is followed by offer 4 from the sample's shop table, which this test leaves alone. Item
  // 1 is gone because reopening rebuilds the list.
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{2, 4}));
  EXPECT_EQ(Sent("item_use"), 0u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_TRUE(reports.empty());
}

// Too few gems for the offer: while purchasing is stopped (as the sample's constants have it)
// only the short message tells so; otherwise the gem shortage dialog opens, and cancelling it
// leaves the selection as it was. Nothing is bought either way.
TEST_F(StaminaChargeTest, TooFewGemsShowTheShortageDialogOrWhilePurchasingIsStoppedTheMessage) {
  auto* dialogs = Tarsk::UIController::Instance()->MainCanvas()->transform();
  // The test puts a shortage dialog into the main canvas itself, hidden, and then watches this
  // object to see whether the overlay opened it.
  auto* lack = Engine::SceneTemplate::Load("periphery/ConsumeDialog")->Instantiate(dialogs)->GetComponent<Tarsk::ConsumeDialogObject>();
  ASSERT_NE(lack, nullptr);
  lack->sceneObject()->SetActive(false);
  lack->Initialize();
  // 10 gems against the offer's price of 50, so the click branches off before any confirmation is
  // opened.
  Tarsk::MngCurrencyData::SetGemData({.total = 10, .charge = 0, .free = 10});
  StaminaChargeScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(Tarsk::ShopUtils::CheckRejectPurchaseFlag());
  // Row 0 holds the drinks, row 1 the gem offer.
  Rows(scene)[1]->UseButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([scene] { return scene->MessageDialog() && scene->MessageDialog()->IsOpened(); }));
  EXPECT_EQ(scene->MessageDialog()->Text(), Tarsk::TextMstTable::GetText("GemShop_ClosedGemShopMessage"));
  EXPECT_FALSE(lack->IsOpened());
  EXPECT_FALSE(scene->ConfirmDialog()->IsOpened());

  // The sample's constants without the flag.
  std::ifstream in(std::filesystem::path(LUMEVA_CONTENT_MST) / "const.csv");
  std::string constants, line;
  // Only the flag's line is dropped. The header and the other constants are kept, because loading
  // replaces the whole table.
  while (std::getline(in, line))
    if (!line.starts_with("REJECT_PURCHASE_FLAG,")) constants += line + "\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(constants));
  ASSERT_FALSE(Tarsk::ShopUtils::CheckRejectPurchaseFlag());
  // The selection has stayed open since the first click. The flag is read at the click, so the
  // change takes effect without opening the overlay again.
  Rows(scene)[1]->UseButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([lack] { return lack->IsOpened(); }));
  const auto row = Tarsk::DialogMstTable::Get("ShopLackMedal");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(lack->m_mainText->GetText(),
            Fenlow::StringExtensions::AsFormat(row->Message(), Tarsk::ConsumeUtils::GetConsumeName(Tarsk::CONSUME_TYPE::GEM, Tarsk::POINT_TYPE::NONE, 0u)));
  EXPECT_FALSE(scene->ConfirmDialog()->IsOpened());
  // Button 0 cancels. The overlay passes no action for that, so nothing is closed and nothing
  // reported.
  lack->m_buttons[0]->SimulateClick();
  ASSERT_TRUE(RunUntil([lack] { return lack->IsClosed(); }));
  EXPECT_TRUE(scene->SelectItemDialog()->IsOpened());
  EXPECT_EQ(Sent("shop_buy"), 0u);
  EXPECT_TRUE(reports.empty());
}

// Covers the subscription made when the selection starts and its removal when the dialog is
// destroyed.
TEST_F(StaminaChargeTest, TheSelectionShowsANewStaminaAsSoonAsItArrives) {
  StaminaChargeScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  const auto shown = [scene] { return scene->SelectItemDialog()->CurrentStaminaText()->GetComponent<Engine::Text>()->text(); };
  EXPECT_EQ(shown(), "40");
  // The server's stamina update, with no frame for the one-second refresh in between.
  Tarsk::MngStaminaData::UpdateStaminaProtocolData({70, Tarsk::ManagerTesting::kNow});
  EXPECT_EQ(shown(), "70");
  // Once the overlay is gone an update reaches nothing of it.
  StaminaChargeScene::Destroy();
  // Waits until the instance is really gone. No expectation follows the last update: a
  // subscription left behind would call into the destroyed dialog there.
  ASSERT_TRUE(RunUntil([] { return StaminaChargeScene::Instance() == nullptr; }));
  Tarsk::MngStaminaData::UpdateStaminaProtocolData({80, Tarsk::ManagerTesting::kNow});
}

TEST_F(StaminaChargeTest, ItemsFillTheGapAtMostAndTheOpenerHearsWhatWasRestored) {
  StaminaChargeScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  // A reference to the dialog's own list, so the checks below see the count the picker writes into
  // it. It must not be used for old values once a recovery has rebuilt the list.
  const auto& list = scene->SelectItemDialog()->ConsumeItemList();
  ASSERT_EQ(list.size(), 2u) << "the stamina drinks, then the stamina offer paid with gems";
  EXPECT_FALSE(list[0].IsGEM());
  EXPECT_EQ(list[0].EffectValue, 50);
  EXPECT_EQ(list[0].HasAmount, 10);
  EXPECT_TRUE(list[1].IsGEM());
  EXPECT_EQ(list[1].EffectValue, 100) << "the offer's stamina reward";
  EXPECT_EQ(list[1].ConsumptionAmount, 50);
  EXPECT_FALSE(scene->SelectItemDialog()->NoItemText()->activeSelf());
  EXPECT_FALSE(Tarsk::TextMstTable::GetText(Tarsk::TextId::Consume_InfoOnConsumeMedal).empty()) << "the gem rows' notice";
  // Below the maximum the text holds a time to the next point, recognised here by its colon.
  EXPECT_EQ(scene->SelectItemDialog()->TimerText()->GetComponent<Engine::Text>()->text().find(':') != std::string::npos, true);

  auto rows = Rows(scene);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->MaxCount(), 2) << "60 missing at 50 each";
  auto* picker = rows[0]->CountScroll();
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->DataCount(), 2 + 2) << "the values 1 and 2 between two fillers";
  EXPECT_EQ(rows[1]->CountScroll()->sceneObject()->activeInHierarchy(), false) << "gem rows pick no count";
  // While the picker glides the use button waits; once it rests it takes the count at its head.
  Tick(15);
  // The velocity sets the picker moving, and one tick is enough for the row's Update to notice and
  // disable the button.
  picker->SetVelocity(1500, Tarsk::UI::ScrollDirection::UP);
  Tick(1);
  EXPECT_FALSE(rows[0]->UseButton()->enabled());
  // Brings the picker to rest by hand instead of waiting for it to snap, then reports index 1 at
  // its head, which means a count of 2.
  picker->StopMovement();
  picker->IsFitDone = true;
  rows[0]->OnFitCount(1);
  Tick(2);
  EXPECT_TRUE(rows[0]->UseButton()->enabled());
  EXPECT_EQ(list[0].ConsumptionAmount, 2);
  rows[0]->OnFitCount(7);  // past the end: held at 2
  EXPECT_EQ(list[0].ConsumptionAmount, 2);
  rows[0]->UseButton()->SimulateClick();
  auto* confirm = scene->ConfirmDialog();
  ASSERT_TRUE(RunUntil([confirm] { return confirm->IsOpened(); }));
  EXPECT_FALSE(confirm->View().gemLayout);
  // 40 + 2 * 50 = 140. The preview goes past the maximum of 100, as the second drink is not cut to
  // the gap.
  EXPECT_EQ(confirm->View().staminaTo, "140");
  EXPECT_EQ(confirm->View().ownedFrom, "10");
  EXPECT_EQ(confirm->View().ownedTo, "<color=#FF0000>8</color>");
  // Opening the confirmation sends nothing; the request belongs to OK.
  EXPECT_EQ(Sent("item_use"), 0u);
  confirm->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Sent("item_use") == 1; }));
  ASSERT_TRUE(Idle());
  // Both drinks go in a single request that carries the count.
  EXPECT_EQ(nlohmann::json::parse(LastBody("item_use")).at("amount"), 2);
  ASSERT_TRUE(RunUntil([scene] { return scene->MessageDialog() && scene->MessageDialog()->IsOpened(); }));
  // The number is the restored amount, 2 * 50, put into the message of the success row.
  EXPECT_EQ(scene->MessageDialog()->Text(), "スタミナが100回復しました。");
  EXPECT_EQ(Tarsk::MngItemData::GetItemAmount(1), 8) << "the game took two drinks";
  EXPECT_EQ(scene->RestoredSoFar(), 100);
  // The opener hears only now. The selection stays open after a recovery, and the total waits in
  // m_Restored until it is closed.
  ASSERT_TRUE(CloseSelection(scene));
  EXPECT_EQ(reports.front().result, StaminaChargeScene::Result::Success);
  EXPECT_EQ(reports.front().restored, 100);
}

TEST_F(StaminaChargeTest, TheStaminaOfferIsBoughtWithGemsFreeGemsFirst) {
  StaminaChargeScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto rows = Rows(scene);
  ASSERT_EQ(rows.size(), 2u);
  rows[1]->UseButton()->SimulateClick();
  auto* confirm = scene->ConfirmDialog();
  ASSERT_TRUE(RunUntil([confirm] { return confirm->IsOpened(); }));
  EXPECT_TRUE(confirm->View().gemLayout);
  // The price of 50 comes off the 3,000 free gems and leaves 2,950, shown in red. The paid side
  // stays out of it.
  EXPECT_EQ(confirm->View().freeFrom, "3,000");
  EXPECT_EQ(confirm->View().freeTo, Tarsk::TextMstTable::GetText("Common_RedText", "2,950"));
  EXPECT_EQ(confirm->View().paidTo, "0") << "the free gems cover the price";
  confirm->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Sent("shop_buy") == 1; }));
  ASSERT_TRUE(Idle());
  // The whole body is compared: a purchase names the offer and carries no amount, unlike the use
  // of items.
  EXPECT_EQ(nlohmann::json::parse(LastBody("shop_buy")), (nlohmann::json{{"master_shop_item_id", 4}}));
  EXPECT_EQ(Tarsk::MngCurrencyData::FreeGemAmount(), 2950);
  ASSERT_TRUE(CloseSelection(scene));
  EXPECT_EQ(reports.front().result, StaminaChargeScene::Result::Success);
  // 100 is the offer's stamina reward, not its price of 50.
  EXPECT_EQ(reports.front().restored, 100);
}

// A gem row's confirmation offers the two legal notices in the web view; an item row's does not.
TEST_F(StaminaChargeTest, AGemRowsConfirmationOpensTheLegalNoticesAndAnItemRowsHasNone) {
  // Takes the place of the real web view and records each view and the pages it is asked to load.
  // It has to live until the last check on `port`.
  const Testing::Shop::ScriptedWebPages scripted;
  const auto& port = scripted.port;
  StaminaChargeScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto rows = Rows(scene);
  ASSERT_EQ(rows.size(), 2u);
  auto* confirm = scene->ConfirmDialog();
  // The item row goes first and the gem row second through the same dialog, so the test also shows
  // that Initialize sets the buttons' visibility anew each time.
  rows[0]->UseButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([confirm] { return confirm->IsOpened(); }));
  ASSERT_FALSE(confirm->View().gemLayout);
  for (std::size_t i = 0; i < 2; ++i) {
    // The buttons exist for an item row as well; they are only hidden.
    ASSERT_NE(confirm->CautionButton(i), nullptr);
    EXPECT_FALSE(confirm->CautionButton(i)->sceneObject()->activeInHierarchy()) << i;
  }
  confirm->CancelButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([confirm] { return confirm->IsClosed(); }));

  rows[1]->UseButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([confirm] { return confirm->IsOpened(); }));
  ASSERT_TRUE(confirm->View().gemLayout);
  Frames(1);  // the labels take their texts once shown
  auto* web = confirm->WebViewDialog();
  ASSERT_NE(web, nullptr);
  // The order counts: caution button i has to open page i.
  const struct {
    const char* id;
    const char* url;
  } pages[] = {{"GemShop_SpecifiedCommercialTransactions", "https://lumeva.example/legal/transactions"},
               {"GemShop_FundSettlement", "https://lumeva.example/legal/fund"}};
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(pages[i].id);
    auto* button = confirm->CautionButton(i);
    ASSERT_TRUE(button->sceneObject()->activeInHierarchy());
    EXPECT_EQ(button->transform()->Find("Label")->GetComponent<Tarsk::TextMeshUI>()->GetText(), Tarsk::TextMstTable::GetText(pages[i].id));
    button->SimulateClick();
    ASSERT_TRUE(RunUntil([web] { return web->IsOpened(); }));
    // Each click makes a new view, hence i + 1 of them, and each view loads exactly one page.
    ASSERT_EQ(port->Views.size(), i + 1);
    ASSERT_EQ(port->Views[i]->Loads.size(), 1u);
    EXPECT_EQ(port->Views[i]->Loads[0].Url, pages[i].url);
    EXPECT_EQ(web->transform()->Find("Panel/Title")->GetComponent<Tarsk::TextMeshUI>()->GetText(), Tarsk::TextMstTable::GetText(pages[i].id));
    web->transform()->Find("Panel/Close")->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
    ASSERT_TRUE(RunUntil([web] { return web->IsClosed(); }));
    // Closing a page leads back to the confirmation, which stayed open beneath it.
    EXPECT_TRUE(confirm->IsOpened());
  }
  // Reading the notices neither buys anything nor leaves the input locked.
  EXPECT_EQ(Sent("shop_buy"), 0u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_F(StaminaChargeTest, AFailedUseReleasesTheLockAndIsReported) {
  StaminaChargeScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  ::Testing::ApiAnswer refused;
  // The peer answers the use with an error code. The system dialog that tells the player about it
  // is closed further down.
  refused.code = static_cast<std::int32_t>(kDialogCode);
  peer->Script("item_use", refused);
  Rows(scene)[0]->UseButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([scene] { return scene->ConfirmDialog()->IsOpened(); }));
  scene->ConfirmDialog()->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Sent("item_use") == 1; }));
  // The lock held during the request has to be given back on a failure too, or the player could
  // not go on.
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  Tarsk::SystemDialog::Close();
  Tick(5);
  // Nothing has changed on either side: no stamina counted as restored and still ten drinks held.
  EXPECT_EQ(scene->RestoredSoFar(), 0);
  EXPECT_EQ(Tarsk::MngItemData::GetItemAmount(1), 10);
  ASSERT_TRUE(CloseSelection(scene));
  // With nothing restored and m_Failed set, closing reports ServerError rather than UserCancel.
  EXPECT_EQ(reports.front().result, StaminaChargeScene::Result::ServerError);
}

TEST_F(StaminaChargeTest, TimerModeShowsTheRoomsCountDownAndTheNextOpeningWithoutItHidesIt) {
  // This test looks at the dialog alone, so both openings go without a callback.
  StaminaChargeScene::OpenChargeDialog(nullptr, true);
  ASSERT_TRUE(RunUntil([] { return StaminaChargeScene::Instance() && StaminaChargeScene::Instance()->SelectItemDialog()->IsOpened(); }));
  auto* select = StaminaChargeScene::Instance()->SelectItemDialog();
  ASSERT_NE(select->TimerArea(), nullptr);
  EXPECT_TRUE(select->TimerArea()->activeSelf());
  EXPECT_EQ(select->CountText()->GetText(), "0") << "outside a room the room's time reads 0";
  ASSERT_NE(select->RoomTimer().Timer(), nullptr);
  // Closed directly, so OnClickClose is not raised and the scene stays loaded. The second opening
  // therefore meets the same dialog, with the timer of the first still to be undone, and `select`
  // stays good.
  select->Close();
  ASSERT_TRUE(Idle());
  StaminaChargeScene::OpenChargeDialog(nullptr, false);
  ASSERT_TRUE(RunUntil([select] { return select->IsOpened(); }));
  EXPECT_FALSE(select->TimerArea()->activeSelf());
  EXPECT_EQ(select->RoomTimer().Timer(), nullptr);
  ASSERT_TRUE(Idle());
}

TEST_F(StaminaChargeTest, AStaminaFilledMeanwhileIsToldAndTheSelectionComesBack) {
  StaminaChargeScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  Rows(scene)[0]->UseButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([scene] { return scene->ConfirmDialog()->IsOpened(); }));
  // The stamina came back by itself while the confirmation was open.
  Tarsk::MngStaminaData::UpdateStaminaProtocolData({100, Tarsk::ManagerTesting::kNow});
  // The confirmation was prepared at 40 stamina. The recovery looks again after OK and answers
  // AlreadyFull before anything is sent.
  scene->ConfirmDialog()->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Tarsk::TextDialog::Object() && Tarsk::TextDialog::Object()->IsOpened(); }));
  EXPECT_EQ(Tarsk::TextDialog::Object()->Row()->Id(), "StaminaChargeOver");
  EXPECT_TRUE(RunUntil([scene] { return !scene->SelectItemDialog()->IsOpened(); }));
  Tarsk::TextDialog::Close();
  // The selection comes back although nothing is missing now; its rows are then greyed out and
  // disabled.
  ASSERT_TRUE(RunUntil([scene] { return scene->SelectItemDialog()->IsOpened(); }));
  EXPECT_EQ(Sent("item_use"), 0u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_TRUE(reports.empty()) << "the overlay is still open";
}

// ---- pictures ----

class StaminaChargePictureTest : public StaminaChargeTest, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  void SetUp() override {
    StaminaChargeTest::SetUp();
    // Set before a test opens the overlay, so its dialogs are laid out for this size from the
    // start.
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
  }
  // Gives each screen size a reference picture of its own: "stamina_select" becomes
  // "stamina_select_" and the size's name.
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }
  // Compares the frame drawn last, so Settle has to run first.
  static ::testing::AssertionResult Matches(const std::string& name) {
    Engine::Texture2D* drawn = ::Testing::DrawnFrame();
    return ::Testing::ExpectPictureMatches(*drawn, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name);
  }
  // Draws and ticks by turns, because labels take their texts only once shown and the dialogs need
  // time to come to rest. A picture taken earlier could differ from run to run.
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      Tick(1);
    }
  }
};

// The item confirmation is cancelled before the gem one opens. Both use the same dialog, so the
// third picture would also show anything left over from the item layout.
TEST_P(StaminaChargePictureTest, SelectionAndConfirmation) {
  StaminaChargeScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  Settle();
  EXPECT_TRUE(Matches(Name("stamina_select")));
  Rows(scene)[0]->UseButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([scene] { return scene->ConfirmDialog()->IsOpened(); }));
  Settle();
  EXPECT_TRUE(Matches(Name("stamina_confirm_item")));
  scene->ConfirmDialog()->CancelButton()->SimulateClick();
  Settle();
  Rows(scene)[1]->UseButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([scene] { return scene->ConfirmDialog()->IsOpened(); }));
  Settle();
  EXPECT_TRUE(Matches(Name("stamina_confirm_gem")));
}

// Runs the picture test once for each of the UI picture screens and names each run after its
// screen.
INSTANTIATE_TEST_SUITE_P(Screens, StaminaChargePictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
