// The exchange item list from its shipped template, art and sample tables: the rows of the
// Star Shard exchange in their order with what is left of each, the amount dialog bounded by
// what the player can take, with pictures at 1920 x 1080, 19.5:9 and 4:3; and an exchange
// against the game peer, whose counts and holdings are read back afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/Texture.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/exchange/ExchangeItemList.h"
#include "engine/Renderers.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "lumeva/gacha/testing/GachaTesting.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "lumeva/title/testing/TitleTesting.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/MainHeaderUserStatus.h"
#include "tarsk/data/managers/MngExchangeItemData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/ui/sortdialog/MemberSortDialog.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "UiPictures.h"

namespace {

namespace fs = std::filesystem;
using Tarsk::Scenes::ExchangeItem::ExchangeItemController;
using Tarsk::TextMstTable;

// Pictures by asset path from the built content, the shared icon art by file name otherwise.
class ExchangeSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    fs::path file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    if (file.extension() != ".png") file += ".png";
    // Card pictures by the card's character.
    if (assetPath.starts_with("BundleObjects/Character/")) {
      const std::string illust = file.stem().string().substr(2);
      for (const auto& card : Tarsk::CardMstTable::Items())
        if (card->IllustId() == illust || card->EvolveIllustId() == illust)
          file = fs::path(LUMEVA_NODES_ART) / ("chara_" + std::to_string(card->MasterCharacterId()) + ".png");
    }
    if (!fs::exists(file)) file = fs::path(LUMEVA_NODES_ART) / (file.stem().string() + ".png");
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()),
                                                              static_cast<float>(texture->height())})
                          : nullptr);
  }
};

void ExchangeTemplatesAndArt() {
  for (const char* folder : {"UI/Exchange", "UI/Gacha", "UI/Periphery", "UI/Nodes", "UI/Art", "UI/Menus"})
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_CONTENT) / "nodes" / "tables", "UI/Nodes/Tables");
  ::Testing::CopyCharaIconArt(LUMEVA_UI_BUILT);  // the card rewards' character image icons
  Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                    built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
    return path.starts_with("scenes/") || path.starts_with("nodes/") || path.starts_with("shell/") ? content(path) : built(path);
  });
}

class ExchangePictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Tarsk::InputManager::Construct();
    Fenlow::GameTime::SetBaseTime(1798459200);
    ::Testing::Gacha::LoadShippedTables();
    ExchangeTemplatesAndArt();
    Tarsk::SpriteLoader::SetSource(std::make_shared<ExchangeSprites>());
    Tarsk::UIDB::Set({{"ShortMessageDialog", Engine::SceneTemplate::Load("UI/Dialogs/ShortMessageDialog")}});
    Tarsk::UIController::Initialize();
    screen->sceneObject()->SetActive(false);
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  // The tutorial's pointer over the list once the rows have entered: its overlay, settled.
  Tarsk::Navigation* StartSubTutorial(ExchangeItemController* controller) {
    controller->PostEnter([controller] { controller->SubTutorialEnter(); });
    return SettledSubTutorial();
  }
  // The tutorial's overlay once it has come and settled; none when it does not come.
  Tarsk::Navigation* SettledSubTutorial() {
    for (int i = 0; i < 240 && !Tarsk::Navigation::Instance(); ++i) Frames(1);
    if (!Tarsk::Navigation::Instance()) return nullptr;
    Frames(30);
    return Tarsk::Navigation::Instance();
  }
  // The Star Shard exchange (item 8) with `shards` held and the monthly ticket offer (2) taken
  // `ticketsTaken` times.
  ExchangeItemController* Open(std::int32_t shards, std::int32_t ticketsTaken) {
    Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{1, 8, shards, 0}});
    Tarsk::MngExchangeItemData::CreateWithMst();
    Tarsk::MngExchangeItemData::SetExchangeItemDataList({{2, ticketsTaken}});
    auto* root = Engine::SceneTemplate::Load("scenes/ExchangeItemListScene")->Instantiate(nullptr);
    auto* scene = root->GetComponent<Lumeva::ExchangeItemListScene>();
    if (!scene || !scene->Controller()) return nullptr;
    Frames(1);
    scene->Controller()->Show(Tarsk::EXCHANGE_TYPE::ITEM, Tarsk::CONSUME_TYPE::ITEM, 8, Tarsk::POINT_TYPE::NONE, 0, 1.0f);
    Frames(kEntered);
    return scene->Controller();
  }
  // Shows the exchange from the counts held and waits for the list, which is laid out a frame
  // after it is asked for.
  bool LayOut(ExchangeItemController* controller, Tarsk::EXCHANGE_TYPE type, Tarsk::CONSUME_TYPE consume, std::uint32_t value,
              Tarsk::POINT_TYPE point) {
    bool laidOut = false;
    controller->Show(type, consume, value, point, 0, 1.0f, [&] { laidOut = true; });
    for (int i = 0; i < 10 && !laidOut; ++i) Frames(1);
    return laidOut;
  }
  // The frames the rows' entries take: 0.15 s, 0.04 s more a row, 0.3 s each.
  static constexpr int kEntered = 60;
  // How far row `i` has come in: its plate's alpha and height below its place.
  static float Shown(const ExchangeItemController& controller, std::size_t i) {
    return controller.Rows()[i]->AnimatorPlayer()->GetComponent<Engine::CanvasGroup>()->alpha();
  }
  static float Below(const ExchangeItemController& controller, std::size_t i) {
    return -controller.Rows()[i]->AnimatorPlayer()->transform()->localPosition().y;
  }
};

// The rows in order (the card of priority 100 before the tickets of 90), what each leaves,
// and the amount dialog of the tickets: 120 shards at 10 a ticket, 7 of 10 left this month.
TEST_P(ExchangePictureTest, TheListOfAnExchangeWithItsAmountDialog) {
  auto* controller = Open(120, 3);
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->ScrollDataList().size(), 2u);
  EXPECT_EQ(controller->ScrollDataList()[0]->ExchangeItemId(), 1u);
  EXPECT_EQ(controller->ScrollDataList()[1]->ExchangeItemId(), 2u);
  EXPECT_EQ(controller->OwnPointAmount(), 120);
  const auto tickets = controller->Rows()[1];
  EXPECT_EQ(tickets->ExchangeLimit(), 7) << "the month's 7 left, below the 12 the shards pay for";
  EXPECT_EQ(tickets->RemainingAmountText()->GetText(),
            TextMstTable::GetText("Exchange_ResetDayMonthly") + TextMstTable::GetText("Exchange_RemainCount", 7));
  EXPECT_FALSE(tickets->SoldOutMark()->activeSelf());
  EXPECT_TRUE(Matches(Name("exchange_list"), Drawn()));
  tickets->ExchangeButton()->SimulateClick();
  Frames(10);
  auto* dialog = controller->AmountDialog();
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->ExchangeAmount, 1);
  EXPECT_EQ(dialog->Regulator()->CurrentSettings().MaxValue, 7);
  dialog->Regulator()->SetValue(3, true);
  Frames(2);
  EXPECT_EQ(dialog->ExchangeAmount, 3);
  EXPECT_EQ(dialog->PointAmountToText()->GetText(), "90");
  EXPECT_FALSE(dialog->CharacterMessage()->activeSelf());
  EXPECT_TRUE(Matches(Name("exchange_list_amount"), Drawn()));
}

// A sold-out offer stands behind the others and says so when tapped; too few shards for the
// card ask for more shards by the item's name; the remaining amount never goes below 0.
class ExchangeListTest : public ExchangePictureTest {
 protected:
  struct Entered {
    Engine::SceneObject* root = nullptr;
    Lumeva::ExchangeItemListScene* scene = nullptr;
    ExchangeItemController* controller = nullptr;  // none when the scene has none
  };
  // The item list scene made from its template over the offers of the tables and entered with
  // `exchange`, as the exchange top scene enters it.
  Entered Enter(Tarsk::MstPtr<Tarsk::ExchangeMst> exchange) {
    Tarsk::MngExchangeItemData::CreateWithMst();
    Entered entered;
    entered.root = Engine::SceneTemplate::Load("scenes/ExchangeItemListScene")->Instantiate(nullptr);
    entered.scene = entered.root->GetComponent<Lumeva::ExchangeItemListScene>();
    if (!entered.scene || !entered.scene->Controller()) return entered;
    entered.controller = entered.scene->Controller();
    Frames(1);
    entered.scene->SetInputData(Lumeva::ExchangeSceneData::CreateInputData(std::move(exchange)));
    entered.scene->LoadScene(true, nullptr);
    return entered;
  }
};

TEST_P(ExchangeListTest, SoldOutAndTooDearOffersAnswerWithAShortMessage) {
  auto* controller = Open(50, 10);
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->ScrollDataList().size(), 2u);
  EXPECT_EQ(controller->ScrollDataList()[1]->ExchangeItemId(), 2u);
  EXPECT_TRUE(controller->ScrollDataList()[1]->IsSoldOut());
  const auto soldOut = controller->Rows()[1];
  EXPECT_TRUE(soldOut->SoldOutMark()->activeSelf());
  EXPECT_EQ(soldOut->ExchangeLimit(), 0);
  ASSERT_NE(soldOut->SoldOutButton(), nullptr);
  soldOut->SoldOutButton()->SimulateClick();
  Frames(5);
  ASSERT_NE(controller->ShortMessage(), nullptr);
  EXPECT_EQ(controller->ShortMessage()->Text(), TextMstTable::GetText("Exchange_SoldOutMessage"));
  // An offer whose limit is 0 holds an amount of 0: its exchange button starts nothing.
  controller->OnRequestExchange(soldOut->Item(), soldOut->ExchangeLimit());
  Frames(5);
  ASSERT_TRUE(controller->AmountDialog()->IsOpened());
  EXPECT_EQ(controller->AmountDialog()->ExchangeAmount, 0);
  controller->AmountDialog()->ExchangeButton()->SimulateClick();
  Frames(10);
  EXPECT_FALSE(controller->AmountDialog()->IsOpened());
  const auto card = controller->Rows()[0];
  card->ExchangeButton()->SimulateClick();
  Frames(5);
  ASSERT_NE(controller->ShortMessage(), nullptr);
  EXPECT_EQ(controller->ShortMessage()->Text(), TextMstTable::GetText("GachaConfirm_ConsumeLackText", "Star Shard"));
  EXPECT_FALSE(controller->AmountDialog()->IsOpened());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The confirmation shows the reward, the amount and what is left, its button named after the
// kind of exchange; the result shows the same after the exchange; a card reward is named by
// its member.
TEST_P(ExchangeListTest, TheConfirmationAndResultDialogsShowTheExchange) {
  auto* controller = Open(120, 3);
  ASSERT_NE(controller, nullptr);
  auto* root = controller->transform()->parent();
  auto* confirm = root->Find("Controller/Dialogs/Confirm")->sceneObject()->GetComponent<Tarsk::Scenes::ExchangeItem::ExchangeItemConfirmDialog>();
  ASSERT_NE(confirm, nullptr);
  const auto tickets = controller->ScrollDataList()[1];
  confirm->Open(tickets, 3, 7);
  Frames(5);
  ASSERT_TRUE(confirm->IsOpened());
  EXPECT_EQ(confirm->RewardNameText()->GetText(), "Gacha Ticket");
  EXPECT_EQ(confirm->RewardCountText()->GetText(), TextMstTable::GetText("Common_IconAmount", 1));
  EXPECT_EQ(confirm->ExchangeAmountText()->GetText(), "3");
  EXPECT_EQ(confirm->PointAmountToText()->GetText(), "90") << "120 shards less 3 tickets of 10";
  EXPECT_EQ(confirm->ExchangeButtonText()->GetText(), TextMstTable::GetText("Exchange_Name_Exchange"));
  bool confirmed = false;
  confirm->OnClosedOnce = [&](Tarsk::DialogResultCode code) { confirmed = code == Tarsk::DialogResultCode::Append_0; };
  confirm->ExchangeButton()->SimulateClick();
  Frames(10);
  EXPECT_TRUE(confirmed);
  EXPECT_FALSE(confirm->IsOpened());

  auto* result = controller->ResultDialog();
  ASSERT_NE(result, nullptr);
  const auto card = controller->ScrollDataList()[0];
  result->Open(card, 1);
  Frames(5);
  ASSERT_TRUE(result->IsOpened());
  const auto chara = Tarsk::CharacterMstTable::Get(Tarsk::CardMstTable::Get(1012)->MasterCharacterId());
  EXPECT_EQ(result->RewardNameText()->GetText(), chara->Name());
  EXPECT_EQ(result->ExchangeAmountText()->GetText(), "1");
  EXPECT_EQ(result->PointAmountToText()->GetText(), "0") << "120 less 300 shows 0, not a negative number";
  result->ExchangeButton()->SimulateClick();
  Frames(10);
  EXPECT_FALSE(result->IsOpened());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The category filter dialog over the Star Shard list: the member category chosen, sold-out
// members hidden.
TEST_P(ExchangePictureTest, TheCategoryFilterDialog) {
  auto* controller = Open(120, 3);
  ASSERT_NE(controller, nullptr);
  auto* dialog = controller->transform()->Find("Dialogs/Filter")->sceneObject()->GetComponent<Tarsk::Scenes::ExchangeItem::ExchangeItemFilterDialog>();
  ASSERT_NE(dialog, nullptr);
  dialog->Open();
  Frames(3);
  dialog->CategoryToggleRadio()->GetToggle(4)->sceneObject()->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  dialog->SoldOutCheckBox()->GetToggle(1)->sceneObject()->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  Frames(10);
  EXPECT_EQ(dialog->SelectCategoryFilter(), Tarsk::Scenes::ExchangeItem::ExchangeItemFilterDialog::CategoryFilter::Card);
  EXPECT_EQ(dialog->SelectSoldOutFilter(), std::set<Tarsk::REWARD_TYPE>{Tarsk::REWARD_TYPE::STAMP});
  EXPECT_TRUE(Matches(Name("exchange_filter"), Drawn()));
}

// The category filter over the shipped Star Shard offers and four more (a live ticket, an item
// without a row, a stamp and a point reward): the categories narrow by reward type and item
// category, a cleared sold-out box hides the sold-out offers of its kind only, reset restores
// everything.
TEST_P(ExchangeListTest, TheCategoryFilterNarrowsByRewardAndHidesSoldOutKinds) {
  using Filter = Tarsk::Scenes::ExchangeItem::ExchangeItemFilterDialog;
  const auto shipped = [](const char* name) {
    std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  };
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ExchangeItemMstTable>(
      shipped("exchange_item.csv") + "101,ITEM,8,1,101,1,NONE,,0,10,1\n102,ITEM,8,1,102,1,NONE,,0,10,1\n"
                                      "103,ITEM,8,1,103,1,NONE,,0,10,1\n104,ITEM,8,1,104,1,NONE,,0,10,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ExchangeItemRewardMstTable>(
      shipped("exchange_item_reward.csv") + "101,1,ITEM,GIFT,2,0,1,1\n102,1,ITEM,GIFT,999,0,1,1\n103,1,STAMP,GIFT,1,0,1,1\n"
                                             "104,1,POINT,GIFT,1,0,10,1\n"));
  Tarsk::MngExchangeItemData::CreateWithMst();
  Tarsk::MngExchangeItemData::SetExchangeItemDataList({{1, 1}, {103, 1}});  // the card and the stamp sold out
  std::vector<Tarsk::Scenes::ExchangeItem::ItemPtr> offers;
  for (const auto& item : Tarsk::MngExchangeItemData::ExchangeItemDataList())
    if (item->ConsumeType() == Tarsk::CONSUME_TYPE::ITEM && item->Value() == 8) offers.push_back(item);
  ASSERT_EQ(offers.size(), 6u);
  auto* root = Engine::SceneTemplate::Load("scenes/ExchangeItemListScene")->Instantiate(nullptr);
  auto* dialog = root->transform()->Find("Controller/Dialogs/Filter")->sceneObject()->GetComponent<Filter>();
  ASSERT_NE(dialog, nullptr);
  const auto ids = [&] {
    std::vector<std::uint32_t> out;
    for (const auto& item : dialog->Filter(offers)) out.push_back(item->ExchangeItemId());
    std::sort(out.begin(), out.end());
    return out;
  };
  using Ids = std::vector<std::uint32_t>;
  dialog->Open();
  Frames(5);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(ids(), (Ids{1, 2, 101, 102, 103, 104})) << "All, both sold-out kinds shown";
  const struct {
    Filter::CategoryFilter category;
    bool stamps, cards;
    Ids kept;
  } cases[] = {
      {Filter::CategoryFilter::Ticket, true, true, {101, 102}},  // the gacha ticket is not of the ticket category
      {Filter::CategoryFilter::Card, true, true, {1}},
      {Filter::CategoryFilter::Card, true, false, {}},
      {Filter::CategoryFilter::Stamp, false, true, {}},
      {Filter::CategoryFilter::Main, false, false, {104}},
      {Filter::CategoryFilter::All, true, false, {2, 101, 102, 103, 104}},
      {Filter::CategoryFilter::All, false, true, {1, 2, 101, 102, 104}},
  };
  for (const auto& c : cases) {
    dialog->CategoryToggleRadio()->SelectToggle(static_cast<int>(c.category));
    dialog->SoldOutCheckBox()->CheckToggle(0, c.stamps);
    dialog->SoldOutCheckBox()->CheckToggle(1, c.cards);
    EXPECT_EQ(dialog->SelectCategoryFilter(), c.category);
    EXPECT_EQ(ids(), c.kept) << static_cast<int>(c.category) << " " << c.stamps << c.cards;
  }
  dialog->ResetButton()->SimulateClick();
  EXPECT_EQ(dialog->SelectCategoryFilter(), Filter::CategoryFilter::All);
  EXPECT_EQ(ids(), (Ids{1, 2, 101, 102, 103, 104}));
  // The choices last while the dialog lives: closed and opened again, it still hides the cards.
  dialog->SoldOutCheckBox()->CheckToggle(1, false);
  dialog->CloseButton()->SimulateClick();
  Frames(10);
  EXPECT_FALSE(dialog->IsOpened());
  dialog->Open();
  Frames(5);
  EXPECT_FALSE(dialog->SoldOutCheckBox()->GetToggle(1)->IsSelected());
  EXPECT_TRUE(dialog->SoldOutCheckBox()->GetToggle(0)->IsSelected());
  EXPECT_EQ(ids(), (Ids{2, 101, 102, 103, 104}));
}

// The member select exchange takes tickets for cards: the member filter lists only the cards
// that pass it. A filter cancelled changes nothing (nor the member list's stored filter); a
// decided one rebuilds the list and marks the filter button.
TEST_P(ExchangeListTest, ATicketExchangeListsTheCardsThatPassTheMemberFilter) {
  Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{1, 20, 2, 0}});
  // Star Watcher is held: its row carries the badge of what a second copy turns into.
  Tarsk::MngCardData::SetCardDataList({Tarsk::ManagerTesting::CardRecord(1, 1006)});
  // Entered with the ticket exchange: only its filter button shows (the counts' request has no
  // server here, so the rows are laid out from the counts held).
  const auto [root, scene, controller] = Enter(Tarsk::ExchangeMstTable::Get(4));
  ASSERT_NE(controller, nullptr);
  scene->PostEnterScene(true, nullptr);  // the menu comes in
  EXPECT_TRUE(scene->FilterButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(scene->WaittingButton()->sceneObject()->activeSelf());
  ASSERT_TRUE(LayOut(controller, Tarsk::EXCHANGE_TYPE::TICKET, Tarsk::CONSUME_TYPE::ITEM, 20, Tarsk::POINT_TYPE::NONE));
  Frames(kEntered);
  const auto rewards = [&] {
    std::vector<std::uint32_t> out;
    for (const auto& item : controller->ScrollDataList()) out.push_back(item->ExchangeItemRewardMst()->Value());
    return out;
  };
  using Cards = std::vector<std::uint32_t>;
  EXPECT_EQ(rewards(), (Cards{1006, 1011, 1013, 1016})) << "no filter: every card, by priority and id";
  EXPECT_EQ(controller->OwnPointAmount(), 2);
  auto* sort = controller->MemberSortController();
  ASSERT_NE(sort, nullptr);
  ASSERT_NE(sort->Dialog(), nullptr);
  auto* mark = root->transform()->Find("Filter/Mark")->sceneObject();
  EXPECT_FALSE(mark->activeSelf());
  const std::string stored = Tarsk::MngSaveData::OptionSaveData().MemberSort().SelectRarityTypes();

  scene->FilterButton()->SimulateClick();
  Frames(3);
  ASSERT_TRUE(sort->Dialog()->IsOpened());
  sort->Dialog()->Row(Tarsk::MemberSortDialog::FilterType::RARITY)->SelectToggle(0);  // UR only
  EXPECT_TRUE(sort->RaritySelection()[0]);
  sort->Dialog()->Close();  // not by its decide button
  Frames(5);
  EXPECT_FALSE(sort->RaritySelection()[0]);
  EXPECT_EQ(rewards(), (Cards{1006, 1011, 1013, 1016}));
  EXPECT_EQ(Tarsk::MngSaveData::OptionSaveData().MemberSort().SelectRarityTypes(), stored);

  controller->OnFilterButton();
  Frames(3);
  sort->Dialog()->Row(Tarsk::MemberSortDialog::FilterType::RARITY)->SelectToggle(1);  // SR only
  sort->Dialog()->AppendButton(0)->SimulateClick();
  Frames(5);
  EXPECT_EQ(rewards(), (Cards{1006, 1011, 1013}));
  EXPECT_TRUE(mark->activeSelf());
  // The rows' badges, a quarter of a second after the list was laid out again, and the new rows'
  // entries (0.15 s, 0.04 s more a row, 0.3 s each).
  Frames(40);
  EXPECT_TRUE(Matches(Name("exchange_ticket"), Drawn()));
  EXPECT_EQ(Tarsk::MngSaveData::OptionSaveData().MemberSort().SelectRarityTypes(), stored) << "the exchange's filter is its own";
  // The amount dialog of the held card shows the same badge.
  controller->Rows()[0]->ExchangeButton()->SimulateClick();
  Frames(10);
  ASSERT_TRUE(controller->AmountDialog()->IsOpened());
  EXPECT_TRUE(controller->AmountDialog()->CharacterMessage()->activeSelf());
  EXPECT_TRUE(Matches(Name("exchange_ticket_amount"), Drawn()));
  controller->AmountDialog()->Close();
  Frames(10);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The duplicate-card badge of a row's reward: a quarter of a second after the row is laid out,
// for a card the player holds (amount x what a duplicate of its rarity gives: 10 Star Crystals
// for a UR card, 3 for an SR), never for a card not held or a reward that is not a card, and
// gone at once when the offer sells out, a badge still waiting included. The dialogs show it
// too.
TEST_P(ExchangeListTest, TheDuplicateCardBadgeShowsWhatAHeldCardTurnsInto) {
  const auto badge = [](Tarsk::RewardIcon* icon) -> Engine::SceneObject* {
    Engine::Transform* t = icon ? icon->transform()->Find("CardExchange") : nullptr;
    return t ? t->sceneObject() : nullptr;
  };
  const auto label = [&](Tarsk::RewardIcon* icon) {
    return badge(icon)->transform()->Find("Label")->sceneObject()->GetComponent<Tarsk::TextMeshUI>()->GetText();
  };
  Tarsk::MngCardData::SetCardDataList({Tarsk::ManagerTesting::CardRecord(1, 1012)});
  auto* controller = Open(500, 3);
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->ScrollDataList()[0]->ExchangeItemId(), 1u);
  auto* card = controller->Rows()[0]->RewardIconOfRow();
  auto* tickets = controller->Rows()[1]->RewardIconOfRow();
  ASSERT_NE(badge(card), nullptr);
  EXPECT_TRUE(badge(card)->activeSelf());
  EXPECT_EQ(label(card), "10") << "a UR duplicate";
  EXPECT_FALSE(badge(tickets)->activeSelf()) << "not a card";

  // Laid out again (a frame later, on new rows): the icon loads afresh, its badge a quarter of a
  // second later.
  ASSERT_TRUE(LayOut(controller, Tarsk::EXCHANGE_TYPE::ITEM, Tarsk::CONSUME_TYPE::ITEM, 8, Tarsk::POINT_TYPE::NONE));
  card = controller->Rows()[0]->RewardIconOfRow();
  EXPECT_FALSE(badge(card)->activeSelf());
  Frames(10);
  EXPECT_FALSE(badge(card)->activeSelf()) << "0.17 s";
  Frames(10);
  EXPECT_TRUE(badge(card)->activeSelf()) << "0.33 s";
  // No longer held: the next refresh takes it away.
  Tarsk::MngCardData::Init();
  controller->UpdateOwnPoint();
  Frames(20);
  EXPECT_FALSE(badge(card)->activeSelf());
  Tarsk::MngCardData::SetCardDataList({Tarsk::ManagerTesting::CardRecord(1, 1012)});
  controller->UpdateOwnPoint();
  Frames(5);
  // Sold out before the waiting badge is set: it never shows.
  Tarsk::MngExchangeItemData::SetExchangeItemDataList({{1, 1}, {2, 3}});
  controller->UpdateOwnPoint();
  Frames(30);
  EXPECT_TRUE(controller->Rows()[0]->SoldOutMark()->activeSelf());
  EXPECT_FALSE(badge(card)->activeSelf());

  // The confirmation of the card shows the badge at once; of the tickets, none.
  auto* root = controller->transform()->parent();
  auto* confirm = root->Find("Controller/Dialogs/Confirm")->sceneObject()->GetComponent<Tarsk::Scenes::ExchangeItem::ExchangeItemConfirmDialog>();
  ASSERT_NE(confirm, nullptr);
  confirm->Open(controller->ScrollDataList()[0], 2, 2);
  EXPECT_TRUE(badge(confirm->RewardIcons())->activeSelf());
  EXPECT_EQ(label(confirm->RewardIcons()), "10") << "the reward's own amount, whatever the number of exchanges";
  confirm->Close();
  Frames(10);
  confirm->Open(controller->ScrollDataList()[1], 1, 1);
  EXPECT_FALSE(badge(confirm->RewardIcons())->activeSelf());
  confirm->Close();
  Frames(10);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ExchangePictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);
// More offers than the screen holds: the list keeps a row per visible place bound to the first
// offers in order, each showing its offer's currency through its node; the last offer comes into
// view bound to its row once the list is scrolled to it, is refreshed with the currency held, and
// its exchange button opens the amount dialog for it.
TEST_P(ExchangeListTest, ALongListBindsAFewRowsAsItScrollsAndRefreshesThem) {
  std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / "exchange_item.csv", std::ios::binary);
  std::ostringstream csv;
  csv << in.rdbuf();
  // Ten more tickets for Star Shards, 6 to 15 a ticket, after the shipped two.
  for (int i = 1; i <= 10; ++i) csv << 100 + i << ",ITEM,8," << 5 + i << ",2,0,NONE,,0," << 80 - i << ",1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ExchangeItemMstTable>(csv.str()));
  auto* controller = Open(120, 0);
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->ScrollDataList().size(), 12u);
  const auto rows = controller->Rows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_LT(rows.size(), controller->ScrollDataList().size()) << "a row per visible place, not per offer";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->Index(), static_cast<int>(i));
    EXPECT_EQ(rows[i]->Item(), controller->ScrollDataList()[i]) << i;
    ASSERT_NE(rows[i]->ItemDataNode(), nullptr);
    EXPECT_EQ(rows[i]->ItemDataNode()->Data(), controller->ScrollDataList()[i]) << i;
  }
  auto* icon = rows[0]->ItemDataNode()->transform()->Find("Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_NE(icon->GetComponent<Engine::Image>()->sprite(), nullptr) << "the cost's mini icon, through the node";
  ASSERT_NE(controller->ItemDataNode(), nullptr);
  EXPECT_EQ(controller->ItemDataNode()->Data(), controller->ScrollDataList()[0]);
  EXPECT_EQ(controller->ItemDataNode()->transform()->Find("Value")->GetComponent<Tarsk::TextMeshUI>()->GetText(), "120");

  controller->Scroll()->ScrollItemToTail(11);
  Frames(kEntered);
  auto last = controller->Rows().back();
  ASSERT_EQ(last->Index(), 11);
  EXPECT_EQ(last->Item()->ExchangeItemId(), 110u);
  EXPECT_EQ(last->ExchangeLimit(), 8) << "120 shards at 15 a ticket";
  Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{1, 8, 30, 0}});
  controller->UpdateOwnPoint();
  EXPECT_EQ(last->ExchangeLimit(), 2) << "refreshed: 30 shards";
  last->ExchangeButton()->SimulateClick();
  Frames(10);
  ASSERT_TRUE(controller->AmountDialog()->IsOpened());
  EXPECT_EQ(controller->AmountDialog()->Item(), last->Item());
  controller->AmountDialog()->Close();
  Frames(10);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ExchangeListTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

// The rows wait unseen below their places when laid out and come in one after another, 0.04 s
// apart from 0.15 s on. The controller's entry then has nothing to wait for; a list laid out
// again (after an exchange or a filter) is built on new rows, which come in again.
TEST_P(ExchangeListTest, TheRowsComeInOneAfterAnotherWhenLaidOut) {
  Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{1, 8, 120, 0}});
  Tarsk::MngExchangeItemData::CreateWithMst();
  auto* root = Engine::SceneTemplate::Load("scenes/ExchangeItemListScene")->Instantiate(nullptr);
  auto* controller = root->GetComponent<Lumeva::ExchangeItemListScene>()->Controller();
  Frames(1);
  const auto layOut = [&] { return LayOut(controller, Tarsk::EXCHANGE_TYPE::ITEM, Tarsk::CONSUME_TYPE::ITEM, 8, Tarsk::POINT_TYPE::NONE); };
  ASSERT_TRUE(layOut());
  ASSERT_EQ(controller->ScrollDataList().size(), 2u);
  Frames(1);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Shown(*controller, i), 0.0f) << i;
    EXPECT_GT(Below(*controller, i), 0.0f) << i;
  }
  // The frame on which each row shows first, counted from the layout (a frame is 1/60 s; the
  // first moving frame follows the start by up to three).
  std::vector<int> started(2, -1);
  for (int frame = 2; frame <= kEntered; ++frame) {
    Frames(1);
    for (std::size_t i = 0; i < 2; ++i)
      if (started[i] < 0 && Shown(*controller, i) > 0.0f) started[i] = frame;
  }
  EXPECT_GE(started[0] / 60.0f, 0.15f);
  EXPECT_LE(started[0] / 60.0f, 0.15f + 3 / 60.0f);
  EXPECT_NEAR((started[1] - started[0]) / 60.0f, 0.04f, 1.5f / 60.0f);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Shown(*controller, i), 1.0f) << i;
    EXPECT_EQ(Below(*controller, i), 0.0f) << i;
    EXPECT_TRUE(controller->Rows()[i]->IsEntered());
  }
  int entered = 0;
  controller->PostEnter([&] { ++entered; });
  EXPECT_EQ(entered, 1) << "every row has entered";
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // Laid out again, the list's new rows come in again.
  ASSERT_TRUE(layOut());
  Frames(1);
  EXPECT_EQ(Shown(*controller, 0), 0.0f) << "laid out again: a new row enters";
  Frames(kEntered);
  EXPECT_EQ(Shown(*controller, 0), 1.0f);
}

// The screen's entry: the menu waits at its start; once the fade has lifted the first of the
// header's and the menu's entries to end starts the rows' entry, and the second ends the
// post-enter. Leaving the screen takes the menu out with the header.
TEST_P(ExchangeListTest, TheMenuAndTheHeaderEachMoveTheEntryOnOnce) {
  const auto [root, scene, controller] = Enter(Tarsk::ExchangeMstTable::Get(1));
  ASSERT_NE(controller, nullptr);
  auto* menu = root->GetComponent<Tarsk::MenuTween>();
  ASSERT_NE(menu, nullptr) << "the template's menu tween";
  auto* group = ::Testing::Gacha::AddFadingMenuItem(menu, 1.5f);
  // The template's menu: the list slides and fades, the currency line fades; the hidden
  // waiting button is put at its end and not waited for.
  auto* list = static_cast<Engine::RectTransform*>(root->transform()->Find("Controller/List"));
  auto* currency = root->transform()->Find("Controller/Currency");
  ASSERT_TRUE(list && currency);
  const Engine::Vector2 placed{0, -80};  // its place in the template (already prepared away here)
  const auto alpha = [](Engine::Transform* t) { return t->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(); };
  scene->ReloadScene(true, nullptr);
  ASSERT_TRUE(LayOut(controller, Tarsk::EXCHANGE_TYPE::ITEM, Tarsk::CONSUME_TYPE::ITEM, 8, Tarsk::POINT_TYPE::NONE));
  Frames(1);
  EXPECT_EQ(group->alpha(), 0.0f) << "waits for the entry";
  EXPECT_EQ(alpha(list), 0.0f);
  EXPECT_EQ(alpha(currency), 0.0f);
  EXPECT_LT(list->anchoredPosition().y, placed.y);
  ASSERT_EQ(controller->Rows().size(), 2u);
  int entered = 0;
  scene->PostEnterScene(true, [&] { ++entered; });
  Frames(kEntered);
  EXPECT_TRUE(controller->Rows()[1]->IsEntered()) << "the header's end started the rows";
  EXPECT_EQ(entered, 0) << "the menu is still entering";
  Frames(60);
  EXPECT_EQ(entered, 1);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(alpha(list), 1.0f);
  EXPECT_FLOAT_EQ(alpha(currency), 1.0f);
  EXPECT_FLOAT_EQ(list->anchoredPosition().y, placed.y);
  int left = 0;
  scene->PreExitScene(true, [&] { ++left; });
  Frames(120);
  EXPECT_EQ(left, 1);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "the menu left with the header";
}

// The header's right side follows the list's currency: the held amount of the exchange's item
// with the stamina once the list stands.
TEST_P(ExchangeListTest, TheHeaderShowsTheCurrencyOfTheListedOffers) {
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Shell", "UI/Shell");
  auto* ui = Engine::SceneTemplate::Load("shell/MainUI")->Instantiate(nullptr);
  auto* header = ui->GetComponentInChildren<Tarsk::MainHeaderObject>(true);
  ASSERT_NE(header, nullptr);
  header->Initialize();
  Frames(2);
  ASSERT_EQ(Tarsk::MainHeader::Object(), header);
  Tarsk::MainHeader::SetRightHeaderLayout(Tarsk::CONSUME_TYPE::GEM, 0, false, false);
  auto* status = header->UserStatus();
  const auto shown = [status](const char* path) { return status->transform()->Find(path)->sceneObject()->activeSelf(); };
  ASSERT_FALSE(shown("Item0"));
  auto* controller = Open(120, 3);
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(shown("Item0")) << "the exchange's item";
  EXPECT_TRUE(shown("Lp"));
  EXPECT_FALSE(shown("Stone"));
}

// A row's reward icon, and the amount dialog's, show the reward in the reward detail dialog, as
// one that can be acquired; during the first-run tutorial the row's does not.
TEST_P(ExchangeListTest, ARowsRewardIconShowsTheRewardsDetailOutsideTheTutorial) {
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Reward", "UI/Reward", ".png");
  auto* holder = Engine::SceneTemplate::Load("reward/RewardDetailDialog")->Instantiate(Root());
  ASSERT_NE(holder, nullptr);
  auto* controller = Open(120, 3);
  ASSERT_NE(controller, nullptr);
  auto* detail = Lumeva::RewardDetailDialog::Instance();
  ASSERT_NE(detail, nullptr);
  // Put away until it opens, as its load leaves it in the client.
  detail->sceneObject()->SetActive(false);
  controller->Rows()[1]->DetailButton()->SimulateClick();
  Frames(5);
  EXPECT_TRUE(detail->IsOpened());
  EXPECT_EQ(detail->NumTitleText()->GetText(), TextMstTable::GetText("RewardDetailDialog_CanBeAcquired"));
  bool named = false;
  for (auto* label : detail->sceneObject()->GetComponentsInChildren<Tarsk::TextMeshUI>(true))
    named = named || label->GetText() == "Gacha Ticket";
  EXPECT_TRUE(named) << "the ticket offer's reward";
  detail->Close();
  for (int i = 0; i < 120 && !detail->IsClosed(); ++i) Frames(1);  // its close has run; the rows are free again
  // The amount dialog's reward icon too.
  controller->Rows()[1]->ExchangeButton()->SimulateClick();
  Frames(10);
  ASSERT_TRUE(controller->AmountDialog()->IsOpened());
  controller->AmountDialog()->RewardDetailButton()->SimulateClick();
  Frames(5);
  EXPECT_TRUE(detail->IsOpened());
  detail->Close();
  controller->AmountDialog()->Close();
  Frames(10);

  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::LIVE_PLAY);
  ASSERT_TRUE(LayOut(controller, Tarsk::EXCHANGE_TYPE::ITEM, Tarsk::CONSUME_TYPE::ITEM, 8, Tarsk::POINT_TYPE::NONE));
  controller->Rows()[1]->DetailButton()->SimulateClick();
  Frames(5);
  EXPECT_FALSE(detail->IsOpened());
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// During the first-run tutorial the tutorial's item stands first and the first of its rows is
// pointed at once the rows have entered: its plate is lifted above the navigation's mask (its
// place in the list kept) and stands still; the second such row is left alone. A tap on the
// row's exchange button ends the pointer and puts the plate back.
TEST_P(ExchangeListTest, TheTutorialPointsAtTheFirstRowOfItsItem) {
  [[maybe_unused]] volatile auto keep = &Engine::HorizontalLayoutGroup::setSpacing;
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Tutorial", "UI/Tutorial", ".png");
  Tarsk::BackKeyManager::Construct();
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ExchangeItemRewardMstTable>(
      ::Testing::ReadShipped("exchange_item_reward.csv") + "99,1,ITEM,GIFT,13000001,0,1,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ExchangeItemMstTable>(
      ::Testing::ReadShipped("exchange_item.csv") + "11,ITEM,8,5,99,0,NONE,,0,10,1\n12,ITEM,8,5,99,0,NONE,,0,5,1\n"));
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::LIVE_PLAY);
  auto* controller = Open(120, 3);
  ASSERT_NE(controller, nullptr);
  std::vector<std::uint32_t> ids;
  for (const auto& item : controller->ScrollDataList()) ids.push_back(item->ExchangeItemId());
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{11, 12, 1, 2}));
  auto* overlay = StartSubTutorial(controller);
  ASSERT_NE(overlay, nullptr);
  auto* first = controller->Rows()[0].Get();
  auto* second = controller->Rows()[1].Get();
  EXPECT_EQ(first->FocusRect()->parent(), overlay->FocusRoot());
  EXPECT_EQ(second->FocusRect()->parent(), second->transform());
  EXPECT_FALSE(first->AnimatorPlayer()->animator()->enabled());
  EXPECT_TRUE(second->AnimatorPlayer()->animator()->enabled());
  EXPECT_EQ(Shown(*controller, 0), 1.0f);
  first->ExchangeButton()->SimulateClick();
  for (int i = 0; i < 240 && overlay->IsSequenceRunning(); ++i) Frames(1);
  EXPECT_EQ(first->FocusRect()->parent(), first->transform());
  EXPECT_EQ(Below(*controller, 0), 0.0f) << "back at its place";
  EXPECT_TRUE(controller->AmountDialog()->IsOpened());
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE);
}

// The first-run tutorial on the shipped tables: the seal exchange holds the tutorial's item
// (offer 22, behind offer 21 by priority), which stands first while the tutorial runs and gets
// the pointer once the screen's entry has brought the list to its place (the row lifted to the
// pointer stays where it stood); its exchange button opens the amount dialog. Outside
// the tutorial the priorities order the rows. The seal exchange shows its waiting button.
TEST_P(ExchangeListTest, TheSampleSealExchangeHoldsTheTutorialsItem) {
  [[maybe_unused]] volatile auto keep = &Engine::HorizontalLayoutGroup::setSpacing;
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Tutorial", "UI/Tutorial", ".png");
  Tarsk::BackKeyManager::Construct();
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  const auto seal = Tarsk::ExchangeMstTable::Get(5);
  ASSERT_NE(seal, nullptr);
  ASSERT_EQ(seal->ExchangeType(), Tarsk::EXCHANGE_TYPE::POINT);
  Tarsk::MngCurrencyData::SetPointDatas({Tarsk::ProtocolData::Point{static_cast<std::int32_t>(Tarsk::POINT_TYPE::SEAL), 30}});
  const auto [root, scene, controller] = Enter(seal);
  ASSERT_NE(controller, nullptr);
  EXPECT_TRUE(scene->WaittingButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(scene->FilterButton()->sceneObject()->activeSelf());
  const auto ids = [&] {
    std::vector<std::uint32_t> out;
    for (const auto& item : controller->ScrollDataList()) out.push_back(item->ExchangeItemId());
    return out;
  };
  ASSERT_TRUE(LayOut(controller, Tarsk::EXCHANGE_TYPE::POINT, Tarsk::CONSUME_TYPE::POINT, 2, Tarsk::POINT_TYPE::SEAL));
  EXPECT_EQ(ids(), (std::vector<std::uint32_t>{21, 22}));
  EXPECT_EQ(controller->OwnPointAmount(), 30);

  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::LIVE_PLAY);
  ASSERT_TRUE(LayOut(controller, Tarsk::EXCHANGE_TYPE::POINT, Tarsk::CONSUME_TYPE::POINT, 2, Tarsk::POINT_TYPE::SEAL));
  EXPECT_EQ(ids(), (std::vector<std::uint32_t>{22, 21}));
  EXPECT_EQ(controller->Rows()[0]->Item()->ExchangeItemRewardMst()->Value(), ExchangeItemController::SUB_TUTORIAL_ITEM_ID);
  EXPECT_TRUE(Tarsk::ItemMstTable::Has(ExchangeItemController::SUB_TUTORIAL_ITEM_ID)) << "the tutorial's item has its row";
  // The screen's entry: the list slides in from below the screen, the rows come in.
  scene->PostEnterScene(true, nullptr);
  auto* overlay = SettledSubTutorial();
  ASSERT_NE(overlay, nullptr);
  auto* first = controller->Rows()[0].Get();
  EXPECT_EQ(first->FocusRect()->parent(), overlay->FocusRoot());
  EXPECT_EQ(controller->Rows()[1]->FocusRect()->parent(), controller->Rows()[1]->transform());
  EXPECT_EQ(first->ExchangeLimit(), 1) << "once, for 10 of the 30 seals";
  first->ExchangeButton()->SimulateClick();
  for (int i = 0; i < 240 && overlay->IsSequenceRunning(); ++i) Frames(1);
  EXPECT_TRUE(controller->AmountDialog()->IsOpened());
  EXPECT_EQ(controller->AmountDialog()->RewardNameText()->GetText(), Tarsk::ItemMstTable::Get(ExchangeItemController::SUB_TUTORIAL_ITEM_ID)->Name());
  controller->AmountDialog()->Close();
  Frames(10);
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE);

  // Too few seals name the seals, not the item whose id is the seals' type.
  Tarsk::MngCurrencyData::SetPointDatas({Tarsk::ProtocolData::Point{static_cast<std::int32_t>(Tarsk::POINT_TYPE::SEAL), 5}});
  controller->UpdateOwnPoint();
  controller->OnRequestExchange(controller->ScrollDataList()[0], 0);
  Frames(5);
  ASSERT_NE(controller->ShortMessage(), nullptr);
  EXPECT_EQ(controller->ShortMessage()->Text(),
            TextMstTable::GetText("GachaConfirm_ConsumeLackText", TextMstTable::GetText("Common_Point_Seal")));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// ---- against the game peer ----

class ExchangeRoadTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Tarsk::InputManager::Construct();
    peer->Release();
    peer.reset();
    ::Testing::ApiPeerOptions options;
    options.content = LUMEVA_CONTENT_DIR;
    peer = std::make_unique<::Testing::ApiPeer>(Tarsk::Network::Doubles::SharedKeys(), options);
    Connect();
    ::Testing::Gacha::LoadShippedTables();
    ExchangeTemplatesAndArt();
    Tarsk::UIDB::Set({{"ShortMessageDialog", Engine::SceneTemplate::Load("UI/Dialogs/ShortMessageDialog")}});
    Tarsk::UIController::Initialize();
    bool loaded = false;
    Tarsk::MngLoginData::SendGetUserData([&] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
  }
};

// A new account holds 10 shards: one ticket exchange takes them all. The peer counts it, the
// next list request reads the count back, the user data the shards (the ticket itself is a
// gift for the present box), and a second exchange past the shards is refused by the peer.
TEST_F(ExchangeRoadTest, AnExchangeIsCountedAndPaidAtThePeer) {
  auto* root = Engine::SceneTemplate::Load("scenes/ExchangeItemListScene")->Instantiate(nullptr);
  auto* controller = root->GetComponent<Lumeva::ExchangeItemListScene>()->Controller();
  ASSERT_NE(controller, nullptr);
  bool created = false;
  controller->Create(Tarsk::EXCHANGE_TYPE::ITEM, Tarsk::CONSUME_TYPE::ITEM, 8, Tarsk::POINT_TYPE::NONE, 0, 1.0f,
                     [&] { created = true; }, nullptr);
  ASSERT_TRUE(RunUntil([&] { return created; }));
  EXPECT_EQ(controller->OwnPointAmount(), 10);
  const auto tickets = Tarsk::MngItemData::GetItemAmount(7);
  ASSERT_EQ(controller->Rows().size(), 2u);
  const auto row = controller->Rows()[1];
  ASSERT_EQ(row->Item()->ExchangeItemId(), 2u);
  EXPECT_EQ(row->ExchangeLimit(), 1);
  row->ExchangeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return controller->AmountDialog()->IsOpened(); }));
  controller->AmountDialog()->ExchangeButton()->SimulateClick();
  const bool reported = RunUntil([&] { return controller->ShortMessage() && Tarsk::InputManager::LockCount() == 0; });
  ASSERT_TRUE(reported);
  EXPECT_EQ(LastBody("exchange"), R"({"master_exchange_item_id":2,"count":1})");
  EXPECT_EQ(controller->ShortMessage()->Text(), TextMstTable::GetText("Exchange_ResultMesseage", "Gacha Ticket", 1));

  // Read back from the peer.
  bool listed = false, reloaded = false;
  Tarsk::MngExchangeItemData::SendGetExchangeItemList([&] { listed = true; });
  ASSERT_TRUE(RunUntil([&] { return listed; }));
  for (const auto& item : Tarsk::MngExchangeItemData::ExchangeItemDataList())
    if (item->ExchangeItemId() == 2) {
      EXPECT_EQ(item->ExchangeCount, 1);
    }
  Tarsk::MngLoginData::SendGetUserData([&] { reloaded = true; });
  ASSERT_TRUE(RunUntil([&] { return reloaded; }));
  EXPECT_EQ(Tarsk::MngItemData::GetItemAmount(8), 0);
  EXPECT_EQ(Tarsk::MngItemData::GetItemAmount(7), tickets) << "the ticket is a gift: it waits in the present box";

  int failures = 0;
  Tarsk::MngExchangeItemData::SendExchangeItem(2, 1, nullptr, [&](Tarsk::RESULT_CODE) { ++failures; });
  ASSERT_TRUE(RunUntil([&] { return failures == 1; })) << "no shards left";
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

}  // namespace
