// The draw controller against the game peer: the client check, a draw that pays, gives cards
// and pushes the new holdings, the server's lack and expiry codes, and the records the play
// and result screens are entered with. The offers of the top screen: filter and order.
#include "lumeva/gacha/GachaController.h"
#include "lumeva/gacha/ExchangeSceneData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lumeva/gacha/GachaRateTable.h"
#include "lumeva/gacha/GachaScene.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "lumeva/gacha/testing/GachaTesting.h"
#include "tarsk/data/managers/ManagerPorts.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/gacha/LotteryDrawTables.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/system/InputManager.h"

namespace {

using Lumeva::GachaScene;
using Lumeva::Scenes::Gacha::GachaController;
using Tarsk::RESULT_CODE;
using ClientError = GachaController::ClientError;

class GachaDrawTest : public Tarsk::ManagerTesting::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    Tarsk::InputManager::Construct();
    // The game server in place of the scripted peer, playing the shipped sample tables.
    peer->Release();
    peer.reset();
    ::Testing::ApiPeerOptions options;
    options.content = LUMEVA_CONTENT_DIR;
    peer = std::make_unique<::Testing::ApiPeer>(Tarsk::Network::Doubles::SharedKeys(), options);
    Connect();
    ::Testing::Gacha::LoadShippedTables();
    bool loaded = false;
    Tarsk::MngLoginData::SendGetUserData([&] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    bool listed = false;
    Tarsk::MngGachaData::SendGetGachaList([&] { listed = true; });
    ASSERT_TRUE(RunUntil([&] { return listed; }));
    ASSERT_TRUE(Settle());
    c = std::make_unique<GachaController>();
    c->OnPlayCheckd = [this](GachaController::GachaPtr, GachaController::PricePtr, std::uint64_t) { ++checked; };
    c->OnFailedLoss = [this](GachaController::GachaPtr, GachaController::PricePtr) { ++lacks; };
    c->OnFailedExpired = [this] { ++expired; };
    c->OnRunSuccessed = [this](GachaController::GachaPtr, GachaController::PricePtr,
                               std::shared_ptr<const Tarsk::GachaBonusItemData> bonus, bool tutorial) {
      ++succeeded;
      lastBonus = std::move(bonus);
      lastTutorial = tutorial;
    };
  }
  static GachaController::GachaPtr Offer(std::uint32_t id) {
    for (const auto& offer : Tarsk::MngGachaData::List())
      if (offer->MasterLotteryId() == id) return offer;
    return nullptr;
  }
  static GachaController::PricePtr Price(const GachaController::GachaPtr& offer, std::uint32_t number) {
    for (const auto& price : offer->CurrentSet()->PriceList())
      if (price->Number() == number) return price;
    return nullptr;
  }
  // Draws and waits for the answer.
  void Draw(std::uint32_t lottery, std::uint32_t number, std::uint64_t itemId = 0) {
    const int before = succeeded + lacks + expired;
    const auto offer = Offer(lottery);
    c->Run(offer, Price(offer, number), itemId);
    EXPECT_GE(Tarsk::InputManager::LockCount(), 1);
    std::string locks;
    Tarsk::InputManager::AppendLockTableInfo(locks);
    EXPECT_NE(locks.find(" -- Run() -- "), std::string::npos) << locks;
    ASSERT_TRUE(RunUntil([&] { return succeeded + lacks + expired > before; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  }
  std::unique_ptr<GachaController> c;
  int checked = 0, lacks = 0, expired = 0, succeeded = 0;
  std::shared_ptr<const Tarsk::GachaBonusItemData> lastBonus;
  bool lastTutorial = true;
};

TEST_F(GachaDrawTest, ATenDrawPaysItsGemsGivesTheCardsAndThenLacksGemsForTheNext) {
  ASSERT_EQ(Tarsk::MngCurrencyData::FreeGemAmount(), 3000);
  const std::size_t cardsBefore = Tarsk::MngCardData::CardDataList().size();
  const auto offer = Offer(1);
  ASSERT_TRUE(offer);
  // Enough gems: the client check passes once.
  c->PlayCheck(offer, Price(offer, 2), 0);
  EXPECT_EQ(checked, 1);
  Draw(1, 2);
  EXPECT_EQ(succeeded, 1);
  EXPECT_FALSE(lastTutorial);
  ASSERT_TRUE(lastBonus);
  EXPECT_TRUE(lastBonus->HasReward(2));  // the ten-draw's bonus, taken before the draw
  EXPECT_EQ(Tarsk::MngGachaData::ResultList().size(), 10u);
  EXPECT_EQ(Tarsk::MngCurrencyData::FreeGemAmount(), 500);  // pushed with the answer
  std::size_t fresh = 0;
  for (const auto& result : Tarsk::MngGachaData::ResultList()) fresh += result->IsNew() ? 1 : 0;
  EXPECT_EQ(Tarsk::MngCardData::CardDataList().size(), cardsBefore + fresh);
  const std::string body = LastBody("lottery_draw");
  EXPECT_NE(body.find("\"master_lottery_id\":1"), std::string::npos) << body;
  EXPECT_NE(body.find("\"master_lottery_price_number\":2"), std::string::npos) << body;
  EXPECT_NE(body.find("\"draw_count\":0"), std::string::npos) << body;

  // 500 gems left: the client refuses the next ten-draw, and the server does too.
  c->PlayCheck(offer, Price(offer, 2), 0);
  EXPECT_EQ(lacks, 1);
  EXPECT_EQ(checked, 1);
  Draw(1, 2);
  EXPECT_EQ(lacks, 2);
  EXPECT_EQ(succeeded, 1);
  EXPECT_EQ(Tarsk::MngCurrencyData::FreeGemAmount(), 500);
}

TEST_F(GachaDrawTest, TheClientCheckByPriceKindAndTicketStack) {
  const auto offer = Offer(1);
  ASSERT_TRUE(offer);
  const std::int64_t now = Fenlow::GameTime::NowUnixTime();
  // Ticket stacks: 11 without an own expiry, 12 expiring now, 13 one second later.
  std::vector<Tarsk::ProtocolData::Item> stacks(3);
  stacks[0].id = 11, stacks[0].master_item_id = 7, stacks[0].amount = 2;
  stacks[1].id = 12, stacks[1].master_item_id = 7, stacks[1].amount = 2, stacks[1].expire_date_time = now;
  stacks[2].id = 13, stacks[2].master_item_id = 7, stacks[2].amount = 2, stacks[2].expire_date_time = now + 1;
  Tarsk::MngItemData::UpdateItemDataTable(stacks);
  struct Case {
    const char* name;
    std::uint32_t number;
    std::uint64_t itemId;
    ClientError want;
  };
  const Case cases[] = {{"free price", 4, 0, ClientError::SUCCESS},
                        {"gems held", 1, 0, ClientError::SUCCESS},
                        {"ticket without a stack id", 3, 0, ClientError::LACK},
                        {"a stack not held", 3, 99, ClientError::LACK},
                        {"a stack without expiry", 3, 11, ClientError::SUCCESS},
                        {"a stack expiring this second", 3, 12, ClientError::EXPIRED},
                        {"a stack expiring a second later", 3, 13, ClientError::SUCCESS}};
  for (const Case& k : cases) {
    const auto price = Price(offer, k.number);
    ASSERT_TRUE(price) << k.name;
    EXPECT_EQ(GachaController::HasErrorFromCL(*price, k.itemId), k.want) << k.name;
  }
  // PlayCheck raises exactly one outcome per call.
  c->PlayCheck(offer, Price(offer, 3), 12);
  c->PlayCheck(offer, Price(offer, 3), 99);
  c->PlayCheck(offer, Price(offer, 4), 0);
  EXPECT_EQ(expired, 1);
  EXPECT_EQ(lacks, 1);
  EXPECT_EQ(checked, 1);
}

// A ticket whose stack the server counts as expired: the draw is refused with code 22 and
// reported as an expiry; the draw's input lock is released.
TEST_F(GachaDrawTest, TheServerRefusesAnExpiredTicketAndTheLockIsReleased) {
  Fail("lottery_draw", RESULT_CODE::ERROR_ITEM_EXPIRED);
  Draw(1, 3, 5);
  EXPECT_EQ(expired, 1);
  EXPECT_EQ(succeeded, 0);
  EXPECT_EQ(lacks, 0);
}

TEST(GachaErrorText, ServerCodesAreNamedByTheirMember) {
  EXPECT_EQ(GachaController::ErrorText(RESULT_CODE::ERROR_ITEM_UNKNOWN_EFFECT), "エラーコード : ERROR_ITEM_UNKNOWN_EFFECT");
  EXPECT_EQ(GachaController::ErrorText(static_cast<RESULT_CODE>(987654)), "エラーコード : 987654");
}

TEST(GachaSceneInputs, PlayDataKeepsOnlyCardResultsInOrder) {
  std::vector<std::shared_ptr<Tarsk::IGachaResultData>> results;
  auto a = std::make_shared<Tarsk::GachaPhotoSampleData>();
  a->detailId = 1;
  auto b = std::make_shared<Tarsk::GachaPhotoSampleData>();
  b->detailId = 2;
  results = {a, std::make_shared<Tarsk::GachaResultDummyData>(), b};
  const auto data = Lumeva::GachaSceneData::CreateData(nullptr, nullptr, results, false, nullptr, false);
  ASSERT_EQ(data.List.size(), 2u);
  EXPECT_EQ(data.List[0]->DetailId(), 1u);
  EXPECT_EQ(data.List[1]->DetailId(), 2u);
  EXPECT_EQ(data.PopToSceneType, Tarsk::SceneType::GachaScene);
  EXPECT_FALSE(data.IsSkipResult);
  const auto none = Lumeva::GachaSceneData::CreateCardOnly({}, Tarsk::SceneType::HomeScene, true);
  EXPECT_TRUE(none.List.empty());
  EXPECT_TRUE(none.IsSkipResult);
  const auto exchange = Lumeva::GachaSceneData::CreateCardOnlyExchange(1001, Tarsk::SceneType::ExchangeItemListScene);
  ASSERT_EQ(exchange.List.size(), 1u);
  EXPECT_TRUE(exchange.IsSkipResult);
  EXPECT_FALSE(exchange.PlayGachaData);
}

// The exchange item list's input from an exchange row: its point type by the row's value (0 to
// 3, else none) and, for an event exchange, the event of the first exchange item paid the same
// way; the input for a payment is the table's first row paid so, none without one.
TEST_F(GachaDrawTest, TheExchangeListsInputTakesItsPointTypeAndEventFromTheRow) {
  std::ifstream in(std::filesystem::path(LUMEVA_CONTENT_MST) / "exchange.csv");
  std::stringstream csv;
  csv << in.rdbuf() << "6,EVENT,EVENT_POINT,3,,Event Without Items,MAIN,80,0,1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ExchangeMstTable>(csv.str()));
  struct Case {
    std::uint32_t id;
    Tarsk::POINT_TYPE pointType;
    std::uint32_t eventId;
  };
  for (const Case& c : {Case{1, Tarsk::POINT_TYPE::NONE, 0},     // an item exchange of value 8
                        Case{2, Tarsk::POINT_TYPE::COIN, 1},     // the winter event's points
                        Case{5, Tarsk::POINT_TYPE::SEAL, 0},     // a point exchange is no event
                        Case{6, Tarsk::POINT_TYPE::LIVE_STAMP, 0}}) {  // an event without items
    const auto input = Lumeva::ExchangeSceneData::CreateInputData(Tarsk::ExchangeMstTable::Get(c.id));
    EXPECT_EQ(input.PointType, c.pointType) << c.id;
    EXPECT_EQ(input.EventId, c.eventId) << c.id;
    EXPECT_EQ(input.Value(), Tarsk::ExchangeMstTable::Get(c.id)->Value()) << c.id;
  }
  const auto found = Lumeva::ExchangeSceneData::CreateInputData(Tarsk::CONSUME_TYPE::ITEM, 11);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->ExchangeMst->Id(), 3u) << "whatever its release label";
  EXPECT_FALSE(Lumeva::ExchangeSceneData::CreateInputData(Tarsk::CONSUME_TYPE::ITEM, 999).has_value());
}

// The offers the top shows: outside the tutorial none at or above the tutorial id; ordered by
// priority, then id, highest first.
TEST_F(GachaDrawTest, TheTopListsTheOpenOffersByPriorityWithoutTutorialOffers) {
  const auto shown = GachaScene::ShownOffers(false);
  std::vector<std::uint32_t> ids;
  for (const auto& offer : shown) ids.push_back(offer->MasterLotteryId());
  // Sample offers: 2 (priority 200), 3 (150), 1 (100), the item lottery 4 (50).
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{2, 3, 1, 4}));
  for (const auto& offer : shown) EXPECT_LT(offer->MasterLotteryId(), GachaScene::TutorialGachaId());
}

}  // namespace

namespace {

using Lumeva::Scenes::Gacha::CreateRateTable;
using Lumeva::Scenes::Gacha::GachaDetailListItemData;
using Lumeva::Scenes::Gacha::RatioTable;
using ListItemType = GachaDetailListItemData::ListItemType;

struct Weight {
  Tarsk::RARITY key;
  std::int32_t ratio;
  Tarsk::RARITY Key() const { return key; }
  std::int32_t Ratio() const { return ratio; }
  const Weight* operator->() const { return this; }
};

TEST(GachaRatioTable, SumsPerKeyAndGivesPercentsOfTheWhole) {
  using Tarsk::RARITY;
  const RatioTable<RARITY, Weight> table(
      std::vector<Weight>{{RARITY::R, 8500}, {RARITY::SR, 1200}, {RARITY::R, 0}, {RARITY::UR, 300}});
  EXPECT_FLOAT_EQ(table.GetRatio(RARITY::R), 85.0f);
  EXPECT_FLOAT_EQ(table.GetRatio(RARITY::UR), 3.0f);
  EXPECT_FLOAT_EQ(table.GetRatio(RARITY::NONE), 0.0f);  // an absent key
  EXPECT_FLOAT_EQ(table.GetRatio(std::int32_t{-5}), 0.0f);
  EXPECT_FLOAT_EQ(table.GetRatio(std::int32_t{20000}), 100.0f);
  const RatioTable<RARITY, Weight> empty(std::vector<Weight>{});
  EXPECT_FLOAT_EQ(empty.GetRatio(std::int32_t{5}), 0.0f);
  // The diagnostic text: one line per key in order of first appearance, summed ratio and percent.
  EXPECT_EQ(table.ToString(), "R : 8500(85%)\nSR : 1200(12%)\nUR : 300(3%)");
  EXPECT_EQ(empty.ToString(), "");
  const RatioTable<RARITY, Weight> thirds(std::vector<Weight>{{RARITY::UR, 1}, {RARITY::SR, 2}, {RARITY::UR, 0}});
  // Percents in single precision, (1 / 3) x 100, printed as the float stands.
  EXPECT_EQ(thirds.ToString(), "UR : 1(33.33334%)\nSR : 2(66.66667%)");
}

// The sample premium offer's ten-draw: its normal rows hold only R (the SR and UR rows are the
// ensured slot's); the ensured slot splits SR 80 % and UR 20 %, and the UR row gives half of
// its share to its one pickup card and the other half to its four other cards.
TEST_F(GachaDrawTest, TheRateTablesOfTheSamplePremiumTenDraw) {
  const auto offer = Offer(1);
  ASSERT_TRUE(offer);
  const auto& set = *offer->CurrentSet();
  const auto normal = CreateRateTable(set, 2, false);
  ASSERT_GE(normal.size(), 4u);
  EXPECT_EQ(normal[0].Type, ListItemType::TITLE);
  EXPECT_EQ(normal[1].Type, ListItemType::RARITY_RATE);
  EXPECT_EQ(normal[1].Rarity, Tarsk::RARITY::R);
  EXPECT_FLOAT_EQ(normal[1].Rate, 100.0f);
  float cards = 0;
  for (const auto& row : normal)
    if (row.Type == ListItemType::CARD) cards += row.Rate;
  EXPECT_NEAR(cards, 100.0f, 0.01f);
  EXPECT_FALSE(normal.back().IsUnderBar);

  const auto ensured = CreateRateTable(set, 2, true);
  std::vector<std::pair<Tarsk::RARITY, float>> rarities;
  for (const auto& row : ensured)
    if (row.Type == ListItemType::RARITY_RATE) rarities.emplace_back(row.Rarity, row.Rate);
  ASSERT_EQ(rarities.size(), 2u);
  EXPECT_EQ(rarities[0].first, Tarsk::RARITY::UR);
  EXPECT_FLOAT_EQ(rarities[0].second, 20.0f);
  EXPECT_EQ(rarities[1].first, Tarsk::RARITY::SR);
  EXPECT_FLOAT_EQ(rarities[1].second, 80.0f);
  float urCards = 0;
  Tarsk::RARITY section = Tarsk::RARITY::NONE;
  for (const auto& row : ensured) {
    if (row.Type == ListItemType::RARITY) section = row.Rarity;
    if (row.Type != ListItemType::CARD || section != Tarsk::RARITY::UR) continue;
    urCards += row.Rate;
    EXPECT_FLOAT_EQ(row.Rate, row.Data->DetailId() == 1012 ? 10.0f : 2.5f) << row.Data->DetailId();
  }
  EXPECT_NEAR(urCards, 20.0f, 0.01f);
}

// The pickup ratio is the pickup cards' part of the row: with 8000 of 10000 the one pickup card
// of the UR row (20 %) gets 16 % and each of its four other cards 1 %.
TEST_F(GachaDrawTest, ThePickupRatioIsThePickupCardsPartAndTheRestGoesToTheOthers) {
  std::ifstream file(std::filesystem::path(LUMEVA_CONTENT_DIR) / "mst/lottery_rarity.csv");
  std::stringstream rows;
  rows << file.rdbuf();
  std::string csv = rows.str();
  const std::string ur = "1,3,3,UR,300,5000,1,1";
  ASSERT_NE(csv.find(ur), std::string::npos);
  csv.replace(csv.find(ur), ur.size(), "1,3,3,UR,300,8000,1,1");
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LotteryRarityMstTable>(csv));
  Tarsk::MngGachaData::CreateWithMst();  // the offers again, from the changed rows
  bool listed = false;
  Tarsk::MngGachaData::SendGetGachaList([&] { listed = true; });
  ASSERT_TRUE(RunUntil([&] { return listed; }));
  const auto offer = Offer(1);
  ASSERT_TRUE(offer);
  std::vector<std::pair<std::uint32_t, float>> urCards;
  Tarsk::RARITY section = Tarsk::RARITY::NONE;
  for (const auto& row : CreateRateTable(*offer->CurrentSet(), 2, true)) {
    if (row.Type == ListItemType::RARITY) section = row.Rarity;
    if (row.Type == ListItemType::CARD && section == Tarsk::RARITY::UR) urCards.emplace_back(row.Data->DetailId(), row.Rate);
  }
  ASSERT_EQ(urCards.size(), 5u);
  for (const auto& [card, rate] : urCards) EXPECT_FLOAT_EQ(rate, card == 1012 ? 16.0f : 1.0f) << card;
}

}  // namespace

namespace {
TEST_F(GachaDrawTest, ARateIsShownInTheTextsNumericPattern) {
  auto row = Lumeva::Scenes::Gacha::GachaDetailListItemData::CreateRarityRate(Tarsk::RARITY::UR, 2.5f);
  EXPECT_EQ(row.RateString(), "2.500");
}
}  // namespace

// ---- the whole road through the scene stack against the game peer ----

#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/gacha/GachaPlayScene.h"
#include "lumeva/gacha/GachaResultScene.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "engine/templates/SceneTemplate.h"
#include <algorithm>
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/sound/MovieManager.h"
#include <set>
#include "UiPictures.h"

namespace {

using Tarsk::SceneController;
using Tarsk::SceneType;

class GachaRoadTest : public GachaDrawTest {
 protected:
  void SetUp() override {
    GachaDrawTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::BackKeyManager::Construct();
    for (const char* folder : {"UI/Gacha", "UI/Gacha/Reveal", "UI/Periphery", "UI/Nodes", "UI/Art", "UI/Cards"})
      ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_CONTENT) / "nodes" / "tables", "UI/Nodes/Tables");
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Cards", "UI/Cards", ".json");  // the pickup's card view
    ::Testing::CopyCharaIconArt(LUMEVA_UI_BUILT);  // the detail's member icons
    Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      return path.starts_with("scenes/") || path.starts_with("nodes/") ? content(path) : built(path);
    });
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    // The draw's movies as the content ships them.
    Tarsk::MovieManager::SetRoot(LUMEVA_MOVIE_CONTENT);
  }
  static bool Settled(SceneType top) {
    return SceneController::TopSceneType() == top && !SceneController::IsSwitching() && Tarsk::InputManager::LockCount() == 0;
  }
  // The shared text dialog from its template, over the screens.
  static void UseTextDialog() {
    Tarsk::UIController::Initialize();
    auto* object = Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
    Tarsk::TextDialog::SetObject(object->GetComponent<Tarsk::TextDialogObject>());
    object->SetActive(false);  // shown when it opens
  }
  // The shown text dialog's id, once it has opened ("" while none is open).
  static std::string OpenTextDialog() {
    const auto* dialog = Tarsk::TextDialog::Object();
    return dialog && dialog->IsOpened() && !dialog->IsBusy() && dialog->Row() ? std::string(dialog->Row()->Id()) : std::string();
  }
  // The top entered on the offer of `lotteryId` (0: on its first offer).
  GachaScene* TopOn(std::uint32_t lotteryId) {
    SceneController::CleanPushSceneSingle(SceneType::GachaScene, GachaScene::CreateMyInput(lotteryId));
    if (!RunUntil([] { return Settled(SceneType::GachaScene) && GachaScene::Instance(); })) return nullptr;
    GachaScene* top = GachaScene::Instance();
    if (top->GachaDataList().empty()) return nullptr;
    const std::uint32_t shown = lotteryId != 0 ? lotteryId : top->GachaDataList().front()->MasterLotteryId();
    return RunUntil([&] { return top->SelectGachaId() == shown; }) ? top : nullptr;
  }
  // The top on its first offer with the text dialog, and `closing`: the index of an offer with
  // an end that the top lists after its first one (-1 when there is none).
  GachaScene* TopWithAnOfferThatCloses() {
    GachaScene* top = TopOn(0);
    if (!top) return nullptr;
    UseTextDialog();
    const auto& offers = top->GachaDataList();
    for (std::size_t i = 1; i < offers.size() && closing < 0; ++i)
      if (offers[i]->Info() && offers[i]->Info()->IsLimited()) closing = static_cast<int>(i);
    return top;
  }
  static void TapBanner(GachaScene* top, int index) {
    top->BannerScroll()->Cells()[static_cast<std::size_t>(index)]->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  }
  int closing = -1;
  // Presses the dialog's button, once a finger can (a button takes no press right after
  // another), and waits until the top has reloaded its offers.
  bool CloseAndReload() {
    const std::size_t lists = Calls("lottery_get"), users = Calls("user_get");
    Tick(30);
    Tarsk::TextDialog::Object()->AppendButton(0)->SimulateClick();
    return RunUntil([&] {
      return Calls("lottery_get") > lists && Calls("user_get") > users && Settled(SceneType::GachaScene) && OpenTextDialog().empty();
    });
  }
  std::size_t Calls(const std::string& route) const {
    const auto routes = Routes();
    return static_cast<std::size_t>(std::count(routes.begin(), routes.end(), route));
  }
};

// An offer that has closed by the time its banner is tapped: the top says so, and once the
// dialog is closed it reloads its offers and shows the first one.
TEST_F(GachaRoadTest, AnOfferClosedWhenItsBannerIsTappedIsReportedAndTheTopReloadsOnTheFirst) {
  GachaScene* top = TopWithAnOfferThatCloses();
  ASSERT_NE(top, nullptr);
  ASSERT_GT(closing, 0);
  const auto first = top->GachaDataList().front();
  Fenlow::GameTime::SetBaseTime(top->GachaDataList()[closing]->Info()->EndTime().UnixTime() + 60);
  TapBanner(top, closing);
  ASSERT_TRUE(RunUntil([] { return OpenTextDialog() == "GachaSelectedExpired"; }));
  ASSERT_TRUE(CloseAndReload());
  EXPECT_EQ(top->TabIndex(), 0);
  ASSERT_NE(top->SelectedGacha(), nullptr);
  EXPECT_EQ(top->SelectedGacha()->MasterLotteryId(), first->MasterLotteryId());
  EXPECT_EQ(top->SelectGachaId(), first->MasterLotteryId());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// An offer that closes while its draw is being confirmed: the draw is refused (nothing is
// sent), the top says so and, once the dialog is closed, reloads on the first offer.
TEST_F(GachaRoadTest, AnOfferClosedAtItsDrawRefusesTheDrawAndTheTopReloadsOnTheFirst) {
  GachaScene* top = TopWithAnOfferThatCloses();
  ASSERT_NE(top, nullptr);
  ASSERT_GT(closing, 0);
  const auto offer = top->GachaDataList()[closing];
  const auto firstId = top->GachaDataList().front()->MasterLotteryId();
  TapBanner(top, closing);
  ASSERT_TRUE(RunUntil([&] { return top->SelectedGacha() == offer && Tarsk::InputManager::LockCount() == 0; }));
  // A paid price: its press opens the confirmation.
  Tarsk::ButtonEvent* paid = nullptr;
  for (const auto& button : top->PriceUI()->Buttons())
    if (button && button->sceneObject()->activeInHierarchy() && button->Button() && button->Button()->isActiveAndEnabled()) {
      paid = button->Button();
      break;
    }
  ASSERT_NE(paid, nullptr);
  paid->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return top->ConfirmDialog()->IsOpened() && Tarsk::InputManager::LockCount() == 0; }));
  Fenlow::GameTime::SetBaseTime(offer->Info()->EndTime().UnixTime() + 60);
  const std::size_t draws = Calls("lottery_draw");
  top->ConfirmDialog()->MeetButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return OpenTextDialog() == "GachaErrorExpired"; }));
  EXPECT_EQ(Calls("lottery_draw"), draws);
  ASSERT_TRUE(CloseAndReload());
  ASSERT_TRUE(RunUntil([&] { return top->SelectGachaId() == firstId; }));
  EXPECT_EQ(top->TabIndex(), 0);
  EXPECT_EQ(Calls("lottery_draw"), draws);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The top loads its offers and the user data through the transport, a confirmed ten-draw is
// sent and staged, the result screen lists the cards, and going back centres the same offer.
TEST_F(GachaRoadTest, FromTheTopThroughAConfirmedTenDrawToTheResultAndBack) {
  SceneController::CleanPushSceneSingle(SceneType::GachaScene, GachaScene::CreateMyInput(1));
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::GachaScene) && GachaScene::Instance(); }));
  GachaScene* top = GachaScene::Instance();
  EXPECT_EQ(top->GachaDataList().size(), GachaScene::ShownOffers(false).size());
  ASSERT_TRUE(RunUntil([&] { return top->SelectGachaId() == 1u; }));
  const auto routes = Routes();
  EXPECT_NE(std::find(routes.begin(), routes.end(), "lottery_get"), routes.end());

  std::shared_ptr<Tarsk::IGachaPriceData> tenDraw;
  for (const auto& price : top->SelectedGacha()->CurrentSet()->PriceList())
    if (price->Number() == 2) tenDraw = price;
  ASSERT_TRUE(tenDraw);
  top->PressPrice(tenDraw, 0);
  ASSERT_TRUE(RunUntil([&] { return top->ConfirmDialog()->IsOpened() && Tarsk::InputManager::LockCount() == 0; }));
  EXPECT_EQ(LastBody("lottery_draw"), "");  // nothing is sent before the confirmation
  top->ConfirmDialog()->MeetButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::GachaPlayScene) && Lumeva::GachaPlayScene::Instance(); }));
  auto* play = Lumeva::GachaPlayScene::Instance();
  EXPECT_EQ(play->Data().List.size(), 10u);
  EXPECT_EQ(Tarsk::MngCurrencyData::FreeGemAmount(), 500);
  // The introduction movie plays until its end or a tap; then the list, then each card's reveal,
  // tapped through its movie, its front and its wait.
  ASSERT_TRUE(RunUntil([&] { return play->Step() >= 1; }));
  if (play->Step() == 1) play->Introduction()->TapEvent()->SimulateClick();
  std::set<int> revealed;
  ASSERT_TRUE(RunUntil([&] {
    if (auto* flip = play->CurrentFlip()) {
      if (flip->AnimState == Lumeva::Scenes::Gacha::CardFlipEffectSequence::AnimationState::End) revealed.insert(play->RevealIndex());
      if (flip->TapEvent()->isActiveAndEnabled()) flip->TapEvent()->SimulateClick();
    }
    return play->Step() == 4;
  }));
  EXPECT_EQ(revealed.size(), 10u);
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::GachaResultScene) && Lumeva::GachaResultScene::Instance(); }));
  auto* result = Lumeva::GachaResultScene::Instance();
  EXPECT_EQ(result->ShownCardCount(), 10);
  result->BackGachaTop();  // the header's back action
  ASSERT_TRUE(RunUntil([] { return Settled(SceneType::GachaScene) && GachaScene::Instance(); }));
  ASSERT_TRUE(RunUntil([] { return GachaScene::Instance()->SelectGachaId() == 1u; }));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

}  // namespace
