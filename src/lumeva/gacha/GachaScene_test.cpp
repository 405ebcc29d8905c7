// The gacha screens from their shipped templates, art and sample tables: the top with its
// three sample offers, the confirmation of a ten-draw, and the result of a draw, each at
// 1920 x 1080, 19.5:9 and 4:3. The footer's gacha button finds the top registered.
#include "lumeva/gacha/GachaScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <filesystem>
#include <set>
#include <sstream>
#include <fstream>
#include <utility>

#include "engine/Scenes.h"
#include "engine/Transform.h"
#include "engine/render/Texture.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/cards/carddetail/CardDetailPanels.h"
#include "lumeva/gacha/GachaDetailDialog.h"
#include "lumeva/gacha/GachaPlayScene.h"
#include "lumeva/gacha/GachaResultScene.h"
#include "lumeva/gacha/GachaPlayDialog.h"
#include "lumeva/gacha/testing/GachaTesting.h"
#include "lumeva/storereview/StoreReview.h"
#include "lumeva/storereview/StoreReviewManager.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/ui/notice/NoticeManager.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngExchangeItemData.h"
#include "tarsk/data/managers/MngGachaData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/mst/gacha/LotteryDrawTables.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/testing/SceneTestSupport.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "tarsk/data/model/testing/MissionChallengeTesting.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/data/model/StorePurchase.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "lumeva/reward/RewardDetailDialog.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::GachaScene;

// Pictures by asset path from the built content; card pictures by the card's character.
class BuiltSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    fs::path file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    std::string stem = file.stem().string();
    if (assetPath.starts_with("BundleObjects/Character/ThumbnailSmall/p_") || assetPath.starts_with("BundleObjects/Character/Icon/r_") ||
        assetPath.starts_with("BundleObjects/Character/Card/c_") || assetPath.starts_with("BundleObjects/Character/Memoria/h_")) {
      const std::string illust = stem.substr(2);
      for (const auto& card : Tarsk::CardMstTable::Items())
        if (card->IllustId() == illust || card->EvolveIllustId() == illust)
          file = fs::path(LUMEVA_NODES_ART) / ("chara_" + std::to_string(card->MasterCharacterId()) + ".png");
    } else if (assetPath.starts_with("BundleObjects/CardBg/")) {
      file = fs::path(LUMEVA_NODES_ART) / ("card_bg_" + stem.substr(5, 1) + "_" + stem.substr(8, 1) + ".png");
    } else if (file.extension() != ".png") {
      file += ".png";
    }
    // Pictures the sample bundles do not hold: the shared icon art by file name.
    if (!fs::exists(file)) file = fs::path(LUMEVA_NODES_ART) / (stem + ".png");
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()),
                                                              static_cast<float>(texture->height())})
                          : nullptr);
  }
};

class GachaPictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Tarsk::InputManager::Construct();
    // During the winter event of the sample tables: all three offers are open.
    Fenlow::GameTime::SetBaseTime(1798459200);
    ::Testing::Gacha::LoadShippedTables();
    for (const char* folder : {"UI/Gacha", "UI/Gacha/Reveal", "UI/Periphery", "UI/Nodes", "UI/Cards", "UI/Decor"})
      ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    for (const char* folder : {"BundleObjects/Gacha/Prefab/Bg", "BundleObjects/GachaPlay/Prefab/SignAnimation"})
      ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_CONTENT) / "nodes" / "tables", "UI/Nodes/Tables");
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Cards", "UI/Cards", ".json");  // the pickup's card view
    ::Testing::CopyCharaIconArt(LUMEVA_UI_BUILT);  // the detail's member icons
    // The micro scenes the top loads (the detail dialog's) from their templates.
    Tarsk::SceneRegistry::RegisterScenes(fs::path(LUMEVA_UI_CONTENT) / "scenes");
    // Screens and shared nodes from the sources, the rest (backgrounds) from the build.
    Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      return path.starts_with("scenes/") || path.starts_with("nodes/") || path.starts_with("periphery/") ? content(path)
                                                                                                        : built(path);
    });
    Tarsk::SpriteLoader::SetSource(std::make_shared<BuiltSprites>());
    Tarsk::ProtocolData::Gem gem;
    gem.free = 2800;
    gem.charge = 500;
    gem.total = 3300;
    Tarsk::MngCurrencyData::SetGemData(gem);
    // The screens cover the whole screen themselves.
    screen->sceneObject()->SetActive(false);
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  // The top over the screen with the offers as the list request leaves them, fitted to the
  // first one.
  GachaScene* OpenTop() {
    auto* root = Engine::SceneTemplate::Load("scenes/GachaScene")->Instantiate(nullptr);
    auto* top = root->GetComponent<GachaScene>();
    if (!top) return nullptr;
    top->FillOffers();
    top->InitUI(true, nullptr);
    Frames(2);
    top->SelectBanner(0);
    top->OnFit(0);
    Frames(20);
    return top;
  }
  // The result screen with input of the premium offer's draw of `ids` at price number
  // `priceNumber`, every `newEvery`-th card new (from the first); not loaded yet.
  Lumeva::GachaResultScene* OpenResult(const std::vector<std::uint32_t>& ids, std::uint32_t priceNumber, std::size_t newEvery,
                                       std::uint32_t lotteryId = 1) {
    auto* root = Engine::SceneTemplate::Load("scenes/GachaResultScene")->Instantiate(nullptr);
    auto* result = root->GetComponent<Lumeva::GachaResultScene>();
    if (!result) return nullptr;
    Lumeva::GachaSceneData::ResultList cards;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      auto card = Tarsk::GachaResultData::CreateCardData(ids[i]);
      card->isNew = newEvery != 0 && i % newEvery == 0;
      cards.push_back(card);
    }
    std::shared_ptr<Tarsk::IGachaData> offer;
    for (const auto& o : Tarsk::MngGachaData::List())
      if (o->MasterLotteryId() == lotteryId) offer = o;
    if (!offer) return nullptr;
    std::shared_ptr<Tarsk::IGachaPriceData> price;
    for (const auto& p : offer->CurrentSet()->PriceList())
      if (p->Number() == priceNumber) price = p;
    result->SetInputData(Lumeva::GachaSceneData::CreateResultData(offer, price, cards, Tarsk::SceneType::GachaScene, nullptr, false));
    return result;
  }
};

TEST_P(GachaPictureTest, TheTopWithItsOffers) {
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->GachaDataList().size(), 3u);
  EXPECT_EQ(top->SelectGachaId(), 2u);  // the step-up offer comes first
  EXPECT_TRUE(top->StepupRoot()->activeSelf());
  EXPECT_EQ(top->StepupText()->GetText(), "STEP 1/3");
  EXPECT_TRUE(Matches(Name("gacha_top"), Drawn()));
  // The premium offer: four prices, the free one first from the right.
  top->SelectBanner(2);
  Frames(40);
  EXPECT_EQ(top->SelectGachaId(), 1u);
  int shown = 0;
  for (const auto& button : top->PriceUI()->Buttons()) shown += button && button->sceneObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 4);
  EXPECT_FALSE(top->StepupRoot()->activeSelf());
  EXPECT_TRUE(Matches(Name("gacha_top_premium"), Drawn()));
}

TEST_P(GachaPictureTest, TheConfirmationOfATenDraw) {
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  top->SelectBanner(2);
  Frames(40);
  const auto& offer = top->SelectedGacha();
  ASSERT_TRUE(offer);
  std::shared_ptr<Tarsk::IGachaPriceData> tenDraw;
  for (const auto& price : offer->CurrentSet()->PriceList())
    if (price->Number() == 2) tenDraw = price;
  ASSERT_TRUE(tenDraw);
  top->PressPrice(tenDraw, 0);
  Frames(30);
  auto* confirm = top->ConfirmDialog();
  ASSERT_TRUE(confirm->IsOpened());
  EXPECT_EQ(confirm->FreeBefore()->GetText(), "2,800");
  EXPECT_EQ(confirm->FreeAfter()->GetText(), "300");
  EXPECT_EQ(confirm->ChargeAfter()->GetText(), "500");
  EXPECT_TRUE(Matches(Name("gacha_confirm"), Drawn()));
}

TEST_P(GachaPictureTest, TheResultOfATenDraw) {
  auto* result = OpenResult({1001, 1003, 1012, 1005, 1002, 1007, 1014, 1009, 1004, 1016}, 2, 3);
  ASSERT_NE(result, nullptr);
  // The load ends with the user data's answer, which has no server here.
  result->ReloadScene(true, nullptr);
  Frames(10);
  EXPECT_EQ(result->ShownCardCount(), 10);
  EXPECT_TRUE(result->DrawAgainButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(Matches(Name("gacha_result"), Drawn()));
}

// The grid narrows its cells to one row's width, then lowers them to the height of every row;
// the spacing counts a gap between every two cards, also across rows. The list is 1440 x 470,
// a card 256 x 256, the spacing 40 x 30 with five cards a row.
TEST_P(GachaPictureTest, TheResultGridShrinksItsCellsToFitTheList) {
  auto* result = OpenResult({1001}, 2, 0);
  ASSERT_NE(result, nullptr);
  result->ReloadScene(true, nullptr);
  Frames(2);
  auto* list = result->List();
  ASSERT_NE(list, nullptr);
  struct Case {
    int cards;
    float rate;
  };
  const float wide6 = 1440.0f / (40 * 5 + 256 * 5), wide10 = 1440.0f / (40 * 9 + 256 * 5);
  for (const Case& c : {Case{1, 1.0f}, Case{5, 1.0f} /* exactly one row wide */,
                        Case{6, wide6 * (470.0f / (30 + 256 * wide6 * 2))}, Case{10, wide10 * (470.0f / (30 + 256 * wide10 * 2))}}) {
    list->UpdateLayout(c.cards);
    EXPECT_NEAR(list->Grid()->cellSize().x, 256 * c.rate, 0.01f) << c.cards << " cards";
    EXPECT_NEAR(list->Grid()->cellSize().y, 256 * c.rate, 0.01f) << c.cards << " cards";
    for (const auto& cell : list->Cells()) EXPECT_NEAR(cell->transform()->localScale().x, c.rate, 1e-4f) << c.cards << " cards";
  }
}

// Each cell shows its card's marks; a card tap opens its detail over the result; cells are kept
// for a smaller draw; the note on converted duplicates shows once a card is not new.
TEST_P(GachaPictureTest, TheResultCellsMarkNewAndRareCardsAndOpenTheirDetail) {
  Tarsk::SceneController::Init();
  Testing::RegisterRecordingScene(Tarsk::SceneType::CardDetailScene);
  // 1001 R, 1003 R, 1012 UR, 1004 SR; every second card new.
  auto* result = OpenResult({1001, 1003, 1012, 1004}, 2, 2);
  ASSERT_NE(result, nullptr);
  result->ReloadScene(true, nullptr);
  Frames(5);
  const auto& cells = result->List()->Cells();
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(result->ShownCardCount(), 4);
  const bool newMarks[] = {true, false, true, false};
  const Tarsk::RARITY rarities[] = {Tarsk::RARITY::R, Tarsk::RARITY::R, Tarsk::RARITY::UR, Tarsk::RARITY::SR};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(cells[i]->NewIcon()->activeSelf(), newMarks[i]) << i;
    EXPECT_EQ(result->Data().CardList[i]->CardData()->Rarity(), rarities[i]) << i;
    EXPECT_EQ(cells[i]->Rarity3Effect()->activeSelf(), rarities[i] == Tarsk::RARITY::SR) << i;
    EXPECT_EQ(cells[i]->Rarity4Effect()->activeSelf(), rarities[i] == Tarsk::RARITY::UR) << i;
    EXPECT_FALSE(cells[i]->ExchangeItemEffect()->activeSelf()) << i;
  }
  EXPECT_TRUE(result->MessageRoot()->activeSelf());
  // A card is tapped once the result has come in.
  int entered = 0;
  result->EnterScene(true, [&] { ++entered; });
  for (int i = 0; i < 120 && entered == 0; ++i) Frames(1);
  ASSERT_EQ(entered, 1);
  cells[2]->CardIcon()->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  for (int i = 0; i < 200 && (Tarsk::SceneController::IsSwitching() || Tarsk::InputManager::LockCount() > 0); ++i) Frames(1);
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), Tarsk::SceneType::CardDetailScene);
  EXPECT_NE(std::find(Testing::SceneJournal::Get().entries.begin(), Testing::SceneJournal::Get().entries.end(), "CardDetail.Load(F)"),
            Testing::SceneJournal::Get().entries.end());
  Testing::SceneJournal::Get() = {};

  Engine::Object::DestroyImmediate(result->sceneObject());
  Frames(1);
  result = OpenResult({1001, 1003}, 1, 1);  // every card new
  ASSERT_NE(result, nullptr);
  result->ReloadScene(true, nullptr);
  Frames(5);
  EXPECT_FALSE(result->MessageRoot()->activeSelf());
  result->List()->Setup({result->Data().CardList[0]});
  EXPECT_EQ(result->List()->Cells().size(), 2u) << "the cells are kept";
  EXPECT_EQ(result->ShownCardCount(), 1);
}

// The exchange panel: the points the draw earned (one a card) against the amount held, which a
// screen kept over another keeps; an offer without exchange item hides it.
TEST_P(GachaPictureTest, TheResultShowsTheExchangePointsOfTheDraw) {
  auto* result = OpenResult({1001, 1003, 1012, 1005, 1002, 1007, 1014, 1009, 1004, 1016}, 2, 3);
  ASSERT_NE(result, nullptr);
  Lumeva::GachaResultScene::SceneKeepData keep;
  static_cast<Lumeva::GachaResultScene::ISceneData&>(keep) = *std::any_cast<Lumeva::GachaResultScene::SceneInData>(&result->InputData());
  keep.ExchangePtAmount = 25;
  result->SetSceneDataBackward(0, Tarsk::SceneType::GachaResultScene, {}, keep, Tarsk::SceneType::CardDetailScene, {});
  result->ReloadScene(false, nullptr);
  Frames(40);  // the black fade before the screen is built again
  EXPECT_TRUE(result->ExchangeRoot()->activeSelf());
  EXPECT_TRUE(result->ExchangeResultRoot()->activeSelf());
  EXPECT_EQ(result->ExchangeGetText()->GetText(), Tarsk::TextMstTable::GetText("GachaResult_GetPoint", 10));
  EXPECT_EQ(result->ExchangeBeforeText()->GetText(), "15");
  EXPECT_EQ(result->ExchangeAfterText()->GetText(), "25");
  const auto kept = std::any_cast<Lumeva::GachaResultScene::SceneKeepData>(result->CreateSceneSaveData());
  EXPECT_EQ(kept.ExchangePtAmount, 25);
  Engine::Object::DestroyImmediate(result->sceneObject());
  Frames(1);

  result = OpenResult({1001}, 1, 1, 900001);  // the tutorial offer has no exchange item
  ASSERT_NE(result, nullptr);
  result->ReloadScene(true, nullptr);
  Frames(5);
  EXPECT_FALSE(result->ExchangeRoot()->activeSelf());
  EXPECT_FALSE(result->ExchangeResultRoot()->activeSelf());
}

// Entering the result raises the notices of the missions the draw cleared once the screen has
// come in, and the entry ends after that.
TEST_P(GachaPictureTest, TheResultRaisesTheClearedMissionsOnEntering) {
  auto* result = OpenResult({1001}, 1, 1);
  ASSERT_NE(result, nullptr);
  result->ReloadScene(true, nullptr);
  Tarsk::MngMissionData::UnionLatestClearMissionIdList({101, 102});
  int entered = 0;
  result->EnterScene(true, [&] { ++entered; });
  for (int i = 0; i < 120 && entered == 0; ++i) Frames(1);
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(Tarsk::MngMissionData::LatestClearMissionIdList().empty()) << "handed to the notices";
}

// Drawing again: a step-up offer draws at its current step's price of the same number, the held
// panel following that price; any other offer at the drawn price.
TEST_P(GachaPictureTest, TheResultDrawsAgainAtTheNextStepOfAStepUpOffer) {
  std::shared_ptr<Tarsk::IGachaData> stepup, premium;
  for (const auto& o : Tarsk::MngGachaData::List()) {
    if (o->MasterLotteryId() == 2) stepup = o;
    if (o->MasterLotteryId() == 1) premium = o;
  }
  ASSERT_TRUE(stepup && premium);
  const auto sets = stepup->GachaSetDataList();
  ASSERT_GE(sets.size(), 2u);
  ASSERT_EQ(sets[0], stepup->CurrentSet());
  // A gem price of the step after the current one whose number the current step prices too,
  // as if the offer had moved on.
  std::shared_ptr<Tarsk::IGachaPriceData> drawn, current;
  for (const auto& p : sets[1]->GetGemUseOnly())
    for (const auto& q : sets[0]->GetGemUseOnly())
      if (!drawn && p->Number() == q->Number() && p->PriceMst() != q->PriceMst()) drawn = p, current = q;
  ASSERT_TRUE(drawn);
  const auto again = Lumeva::GachaResultScene::PriceForDrawingAgain(stepup, drawn);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->PriceMst(), current->PriceMst());
  const auto premiumPrice = premium->CurrentSet()->PriceList().front();
  EXPECT_EQ(Lumeva::GachaResultScene::PriceForDrawingAgain(premium, premiumPrice), premiumPrice);
}

// The item draw's window: the given rewards' slots (at most ten), the opening, then one icon
// every 0.2 seconds; until the last has come in neither the escape button nor the back key
// closes it; then the close button joins the panel and one escape closes it, calling back once.
TEST_P(GachaPictureTest, TheItemDrawWindowBringsItsIconsInOneAfterAnother) {
  using Lumeva::Scenes::Gacha::GachaPlayDialog;
  Tarsk::UIController::Initialize();
  struct Case {
    int rewards;
    int shown;
  };
  for (const Case& c : {Case{3, 3}, Case{12, 10}, Case{0, 0}}) {
    std::vector<Tarsk::RewardData> rewards;
    for (int i = 0; i < c.rewards; ++i) rewards.emplace_back(Tarsk::REWARD_TYPE::ITEM, 1, i + 1, 1, Tarsk::GIVE_TYPE::DIRECT);
    int opened = 0, closed = 0;
    GachaPlayDialog* dialog = GachaPlayDialog::Open(rewards, nullptr, [&] { ++opened; }, [&] { ++closed; });
    ASSERT_NE(dialog, nullptr) << c.rewards;
    Engine::Ref<GachaPlayDialog> ref(dialog);
    for (int i = 0; i < 60 && opened == 0; ++i) Frames(1);
    ASSERT_EQ(opened, 1) << c.rewards;
    EXPECT_EQ(dialog->DataLength(), c.rewards);
    ASSERT_EQ(dialog->Items().size(), 10u);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(dialog->Items()[i]->sceneObject()->activeSelf(), i < c.shown) << c.rewards << " slot " << i;
    if (c.rewards > 0) {
      EXPECT_FALSE(dialog->IsFinishAnimation());
      dialog->OnClickEscapeButton();
      Frames(2);
      EXPECT_TRUE(dialog->IsOpened()) << "closed during the icons' coming in";
      EXPECT_EQ(closed, 0);
      EXPECT_NE(dialog->CloseButton()->parent(), dialog->Root());
    }
    // The opening (0.4 s), then one icon each 0.2 s.
    int frames = 0;
    while (!dialog->IsFinishAnimation() && frames < 300) Frames(1), ++frames;
    ASSERT_TRUE(dialog->IsFinishAnimation()) << c.rewards;
    const double seconds = frames / 60.0;
    EXPECT_NEAR(seconds, 0.4 + 0.2 * c.shown, 0.1) << c.rewards;
    EXPECT_EQ(dialog->CloseButton()->parent(), dialog->Root());
    dialog->OnClickEscapeButton();
    for (int i = 0; i < 60 && closed == 0; ++i) Frames(1);
    EXPECT_EQ(closed, 1) << c.rewards;
    Frames(2);
    EXPECT_FALSE(ref) << "a closed window is destroyed";
  }
}

// The pickup offer's first background is its pickup card's: the card information panel in its
// corner names the card and its member, with the card's rarity and type icons and the member's
// name in the group's tint.
TEST_P(GachaPictureTest, ThePickupOffersBackgroundNamesItsPickupCard) {
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  top->SelectBanner(1);
  Frames(40);
  ASSERT_EQ(top->SelectGachaId(), 3u);
  ASSERT_NE(top->BgUI()->BgObject(), nullptr);
  Engine::Transform* panel = top->BgUI()->BgObject()->transform()->Find(Lumeva::Scenes::Gacha::GachaBgUI::CharaInfoGroupPath);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->sceneObject()->activeInHierarchy());
  auto part = [panel](const char* name) { return panel->Find(name)->sceneObject(); };
  EXPECT_EQ(part("CharaName")->GetComponent<Engine::Text>()->text(), "Rin Takamiya");
  EXPECT_EQ(part("CardName")->GetComponent<Engine::Text>()->text(), "Winter Gala");
  EXPECT_EQ(part("Rank")->GetComponent<Engine::Image>()->sprite()->name(), "common_icon_rarity_ur");
  EXPECT_EQ(part("Type")->GetComponent<Engine::Image>()->sprite()->name(), "cardUI_icon_type_3_c");
  // Its photograph: the card's picture, its middle 640 by 360 pixels of 640 in the frame.
  Engine::Transform* photo = top->BgUI()->BgObject()->transform()->Find(Lumeva::Scenes::Gacha::GachaBgUI::PhotoPath);
  ASSERT_NE(photo, nullptr);
  auto* picture = photo->sceneObject()->GetComponent<Engine::RawImage>();
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(picture->texture(), nullptr) << "the pickup card's picture";
  EXPECT_EQ(fs::path(picture->texture()->name()).stem(), "card_1012") << picture->texture()->name();
  EXPECT_NEAR(picture->uvRect().y, 0.21875f, 1e-4);
  EXPECT_NEAR(picture->uvRect().height, 0.5625f, 1e-4);
  EXPECT_NEAR(picture->uvRect().width, 1.0f, 1e-4);
  EXPECT_TRUE(Matches(Name("gacha_top_pickup_card"), Drawn()));
  // The offer's other background is no card's: it carries no panel.
  top->BgUI()->AddIndex(1);
  Frames(20);
  EXPECT_EQ(top->BgUI()->BgObject()->transform()->Find(Lumeva::Scenes::Gacha::GachaBgUI::CharaInfoGroupPath), nullptr);
  EXPECT_EQ(top->BgUI()->BgObject()->transform()->Find(Lumeva::Scenes::Gacha::GachaBgUI::PhotoPath), nullptr);
}

// The page's animations play at their first state when an offer is fitted, and not again when
// the fitted offer is fitted once more.
TEST_P(GachaPictureTest, TheTopAnimatesThePageOnlyWhenAnotherOfferIsFitted) {
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  for (auto* animator : {top->DetailsAnimator(), top->PageAnimator(), top->ButtonAnimator(), top->ArrowAnimator()})
    ASSERT_NE(animator, nullptr);
  Frames(30);  // the first fit's animations have ended
  EXPECT_FALSE(top->DetailsAnimator()->IsPlaying());
  top->OnFit(0);
  EXPECT_FALSE(top->DetailsAnimator()->IsPlaying()) << "the fitted offer again";
  EXPECT_FALSE(top->PageAnimator()->IsPlaying());
  top->OnFit(2);
  Frames(1);
  EXPECT_TRUE(top->DetailsAnimator()->IsPlaying());
  EXPECT_TRUE(top->PageAnimator()->IsPlaying());
  EXPECT_TRUE(top->ButtonAnimator()->IsPlaying());
  top->EnterScene(true, nullptr);
  Frames(1);
  EXPECT_TRUE(top->ArrowAnimator()->IsPlaying());
  EXPECT_EQ(top->ArrowAnimator()->StateAt(0)->m_StateName, "ArrowsIn");
}

// The pickup button: the offer's featured members, each at its full status, from the first;
// the pager arrows step through them.
TEST_P(GachaPictureTest, ThePickupMembersOfTheTop) {
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  top->SelectBanner(2);
  Frames(40);
  ASSERT_TRUE(top->PickupButton()->sceneObject()->activeSelf());
  top->PickupButton()->SimulateClick();
  Frames(20);
  auto* pickup = top->PickupDialog();
  ASSERT_NE(pickup, nullptr);
  ASSERT_TRUE(pickup->IsOpened());
  ASSERT_GE(pickup->DataList().size(), 2u);
  for (const auto& data : pickup->DataList()) {
    EXPECT_EQ(data.CardData()->UniqueId(), 0u);
    EXPECT_TRUE(data.CardData()->IsMaxLevel()) << data.CardData()->CardId();
  }
  EXPECT_EQ(pickup->ListData().CardIndex(), 0);
  // The card detail's own view: the first card with its skill at its greatest level, the page
  // marker and the pager for the others.
  auto* layout = pickup->Layout();
  ASSERT_NE(layout, nullptr);
  const auto& first = pickup->DataList().front();
  EXPECT_EQ(layout->CurrentCard(), first.CardData());
  EXPECT_EQ(layout->Status()->SkillName()->GetText(), first.SkillName());
  EXPECT_TRUE(layout->PageMarker()->sceneObject()->activeSelf());
  EXPECT_TRUE(layout->Pager()->IsVisible());
  EXPECT_TRUE(Matches(Name("gacha_pickup"), Drawn()));
  layout->Pager()->NextButton()->SimulateClick();
  Frames(30);
  EXPECT_EQ(pickup->ListData().CardIndex(), 1);
  EXPECT_EQ(layout->CurrentCard(), pickup->DataList()[1].CardData());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0) << "the page move frees the input at its end";
}

// The detail button: the description of the premium offer, then its rates and the rates of its
// ensured slot.
TEST_P(GachaPictureTest, TheDetailDialogWithTheRatesOfTheEnsuredSlot) {
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  top->SelectBanner(2);
  Frames(40);
  ASSERT_EQ(top->SelectGachaId(), 1u);
  top->GachaInfoButton()->SimulateClick();
  Frames(20);
  auto* detail = top->DetailDialog();
  ASSERT_NE(detail, nullptr) << "the detail dialog comes from a scene of its own";
  EXPECT_TRUE(Engine::SceneManager::GetSceneByName("GachaDetailDialogScene").IsValid());
  EXPECT_FALSE(detail->transform()->IsChildOf(top->transform()));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0) << "the load's lock is released";
  ASSERT_TRUE(detail->IsOpened());
  EXPECT_EQ(detail->PageCount(), 3);  // the offer has an ensured slot
  EXPECT_EQ(detail->SelectedIndex(), 0);
  detail->OnSelectedTap(2);
  Frames(10);
  EXPECT_EQ(detail->TitleText()->GetText(), Tarsk::TextMstTable::GetText("GachaFixedRateDetail_TabTitle"));
  EXPECT_FALSE(detail->Rows().empty());
  EXPECT_TRUE(Matches(Name("gacha_detail_rates"), Drawn()));

  // Closed and opened again, the loaded dialog is reused; leaving the top unloads its scene and
  // the next opening loads it anew.
  detail->OnClickEscapeButton();
  Frames(20);
  ASSERT_FALSE(detail->IsOpened());
  top->GachaInfoButton()->SimulateClick();
  Frames(20);
  ASSERT_EQ(top->DetailDialog(), detail);
  EXPECT_TRUE(detail->IsOpened());
  EXPECT_EQ(detail->SelectedIndex(), 0) << "the button opens the description";
  detail->OnClickEscapeButton();
  Frames(20);
  int exited = 0;
  top->ExitScene(true, [&] { ++exited; });
  Frames(20);
  EXPECT_EQ(exited, 1);
  EXPECT_EQ(top->DetailDialog(), nullptr);
  EXPECT_FALSE(Engine::SceneManager::GetSceneByName("GachaDetailDialogScene").IsValid());
  top->GachaInfoButton()->SimulateClick();
  Frames(20);
  ASSERT_NE(top->DetailDialog(), nullptr);
  EXPECT_TRUE(top->DetailDialog()->IsOpened());
}

// A step-up offer's rate pages carry a button per listed step; a tap on a step shows that
// step's own table, built for the price number its price list starts with, and marks that step.
// The page opens on the first listed step whatever step the offer stands at, and selecting the
// tab again returns it there. The ensured slot's page lists only the steps with an ensured slot.
TEST_P(GachaPictureTest, TheStepButtonsOfAStepupOfferShowEachStepsOwnTable) {
  using Lumeva::Scenes::Gacha::CreateRateTable;
  using Lumeva::Scenes::Gacha::GachaDetailListItemData;
  // The last step draws from rows without an ensured slot, so the ensured slot's page lists
  // only the first two steps.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LotteryStepupMstTable>(
      "master_lottery_id,count,next_count,master_lottery_price_id,master_lottery_rarity_id,master_release_label_id\n"
      "2,1,0,11,1,2\n2,2,0,12,1,2\n2,3,1,13,900001,2\n"));
  Tarsk::MngLoginData::CreateWithMst();  // the offers anew on the changed steps
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->SelectGachaId(), 2u);
  std::shared_ptr<Tarsk::IGachaData> offer;
  for (const auto& o : Tarsk::MngGachaData::List())
    if (o->MasterLotteryId() == 2) offer = o;
  auto* stepup = dynamic_cast<Tarsk::StepupGachaData*>(offer.get());
  ASSERT_NE(stepup, nullptr);
  const auto sets = offer->GachaSetDataList();
  ASSERT_EQ(sets.size(), 3u);
  stepup->SetStepNo(3);  // the offer stands at its last step
  top->GachaInfoButton()->SimulateClick();
  Frames(20);
  auto* detail = top->DetailDialog();
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->IsOpened());
  const auto same = [](const std::vector<GachaDetailListItemData>& a, const std::vector<GachaDetailListItemData>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i].Type != b[i].Type || a[i].Rarity != b[i].Rarity || a[i].Rate != b[i].Rate || a[i].Title != b[i].Title ||
          a[i].Data != b[i].Data || a[i].IsUnderBar != b[i].IsUnderBar)
        return false;
    return true;
  };
  const auto tableOf = [&](int step, bool ensured) {
    const auto prices = sets[step]->PriceList();
    return CreateRateTable(*sets[step], prices.front()->Number(), ensured);
  };
  const auto selectedStep = [&] {
    int selected = -1, count = 0;
    for (std::size_t i = 0; i < detail->StepButtons().size(); ++i)
      if (detail->StepButtons()[i]->SelectArrow()->activeSelf()) selected = static_cast<int>(i), ++count;
    return count == 1 ? selected : -1;
  };
  struct Page {
    int tab;
    bool ensured;
  };
  for (const Page page : {Page{1, false}, Page{2, true}}) {
    SCOPED_TRACE(page.tab);
    detail->OnSelectedTap(page.tab);
    Frames(10);
    // One shown button per listed step, labelled with its step number.
    std::vector<int> listed;
    for (int i = 0; i < 3; ++i) {
      bool hasOne = false;
      for (const auto& price : sets[i]->PriceList()) hasOne |= price->Number() == 1;
      if (hasOne && (!page.ensured || sets[i]->GetHasEnsure(1))) listed.push_back(i);
    }
    const std::vector<int> expected = page.ensured ? std::vector<int>{0, 1} : std::vector<int>{0, 1, 2};
    ASSERT_EQ(listed, expected);
    const auto& buttons = detail->StepButtons();
    ASSERT_GE(buttons.size(), listed.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i]->sceneObject()->activeSelf(), i < listed.size()) << i;
      if (i >= listed.size()) continue;
      const auto* set = dynamic_cast<const Tarsk::StepupGachaSetData*>(sets[listed[i]]);
      ASSERT_NE(set, nullptr);
      EXPECT_EQ(buttons[i]->StepNo(), set->StepNo());
      ASSERT_FALSE(Tarsk::TextMstTable::GetText("GachaDetail_Step", set->StepNo()).empty());
      EXPECT_EQ(buttons[i]->ButtonText()->GetText(), Tarsk::TextMstTable::GetText("GachaDetail_Step", set->StepNo()));
    }
    EXPECT_EQ(selectedStep(), 0) << "the page opens on the first listed step, not the offer's current one";
    EXPECT_TRUE(same(detail->Rows(), tableOf(listed[0], page.ensured)));
    // Each tap shows that step's table for the price number its list starts with.
    for (int i = static_cast<int>(listed.size()) - 1; i >= 0; --i) {
      buttons[i]->Button()->SimulateClick();
      Frames(5);
      EXPECT_EQ(selectedStep(), i);
      EXPECT_FALSE(detail->Rows().empty()) << i;
      EXPECT_TRUE(same(detail->Rows(), tableOf(listed[i], page.ensured))) << i;
      // The shown views are a window over the table, in row order from its first shown row.
      std::size_t shownViews = 0;
      for (std::size_t k = 0; k < detail->RowViews().size(); ++k) {
        const auto& view = detail->RowViews()[k];
        if (!view->sceneObject()->activeSelf()) continue;
        ++shownViews;
        const std::size_t row = static_cast<std::size_t>(detail->FirstShownRow()) + k;
        ASSERT_LT(row, detail->Rows().size()) << i;
        EXPECT_EQ(view->Data().Type, detail->Rows()[row].Type) << i << ":" << row;
        EXPECT_EQ(view->Data().Data, detail->Rows()[row].Data) << i << ":" << row;
      }
      EXPECT_GT(shownViews, 0u) << i;
      EXPECT_LE(shownViews, detail->Rows().size()) << i;
    }
    // Back on the tab after another: the first listed step again.
    buttons[listed.size() - 1]->Button()->SimulateClick();
    Frames(5);
    detail->OnSelectedTap(0);
    detail->OnSelectedTap(page.tab);
    Frames(5);
    EXPECT_EQ(selectedStep(), 0);
    EXPECT_TRUE(same(detail->Rows(), tableOf(listed[0], page.ensured)));
  }
  // The steps differ in their tables, so the taps above tell the steps apart.
  EXPECT_FALSE(same(tableOf(0, false), tableOf(2, false)));
  // A premium offer shows no step buttons and its list keeps the page's full height.
  detail->OnClickEscapeButton();
  Frames(20);
  top->SelectBanner(2);
  Frames(40);
  top->GachaInfoButton()->SimulateClick();
  Frames(20);
  detail->OnSelectedTap(1);
  Frames(10);
  for (const auto& button : detail->StepButtons()) EXPECT_FALSE(button->sceneObject()->activeSelf());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  stepup->SetStepNo(1);
}

// The rate page of the normal draws: a title row, rarity rows with and without their rate and
// member rows, each showing only the parts of its kind; a member row turns opaque once its
// picture is in, and its info button shows the card at its full status in the pickup dialog.
TEST_P(GachaPictureTest, TheRateRowsOfTheNormalDraws) {
  using Kind = Lumeva::Scenes::Gacha::GachaDetailListItemData::ListItemType;
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  top->SelectBanner(2);
  Frames(40);
  top->GachaInfoButton()->SimulateClick();
  Frames(20);
  auto* detail = top->DetailDialog();
  ASSERT_TRUE(detail->IsOpened());
  detail->OnSelectedTap(1);
  Frames(10);
  const auto& rows = detail->Rows();
  ASSERT_FALSE(rows.empty());
  std::set<Kind> kinds;
  auto* content = dynamic_cast<Engine::RectTransform*>(detail->transform()->Find("Panel/Rates/View/Content"));
  ASSERT_NE(content, nullptr);
  // The list is virtualised: a window of views moves over the rows as the list scrolls, and
  // every row is shown by one of the same views on the way down.
  const std::size_t pool = detail->RowViews().size();
  EXPECT_LT(pool, rows.size()) << "views for the rows in sight, not one per row";
  std::vector<bool> seen(rows.size(), false);
  for (float y = 0; !seen.back(); y += 160) {
    ASSERT_LT(y, 40000.0f) << "the last row never came into the window";
    content->setAnchoredPosition({content->anchoredPosition().x, y});
    Frames(10);
    for (std::size_t k = 0; k < detail->RowViews().size(); ++k) {
      auto* view = detail->RowViews()[k].Get();
      ASSERT_NE(view, nullptr);
      if (!view->sceneObject()->activeSelf()) continue;
      const std::size_t i = static_cast<std::size_t>(detail->FirstShownRow()) + k;
      ASSERT_LT(i, rows.size());
      seen[i] = true;
      const Kind kind = rows[i].Type;
      kinds.insert(kind);
      EXPECT_EQ(view->MemberItem()->sceneObject()->activeSelf(), kind == Kind::CARD) << i;
      EXPECT_EQ(view->RarityImage()->sceneObject()->activeSelf(), kind == Kind::RARITY || kind == Kind::RARITY_RATE) << i;
      EXPECT_EQ(view->RarityRate()->sceneObject()->activeSelf(), kind == Kind::RARITY_RATE) << i;
      EXPECT_EQ(view->Title()->sceneObject()->activeSelf(), kind == Kind::TITLE) << i;
      EXPECT_EQ(view->Alpha(), 1.0f) << i;
      if (kind == Kind::TITLE) {
        EXPECT_TRUE(view->UnderLine()->activeSelf()) << i;
      }
      if (kind == Kind::RARITY || kind == Kind::RARITY_RATE) {
        EXPECT_FALSE(view->UnderLine()->activeSelf()) << i;
        EXPECT_NE(view->RarityImage()->sprite(), nullptr) << i;
      }
      if (kind == Kind::CARD) {
        const auto card = rows[i].Data->CardData();
        EXPECT_EQ(view->UnderLine()->activeSelf(), rows[i].IsUnderBar) << i;
        EXPECT_EQ(view->MemberItem()->PhotoName()->GetText(), "[" + card->CardName() + "]") << i;
        EXPECT_EQ(view->MemberItem()->CharaName()->GetText(), card->CharacterMst().Name()) << i;
        EXPECT_EQ(view->MemberItem()->RateText()->GetText(), Tarsk::TextMstTable::GetText("Common_Percent", rows[i].RateString()))
            << i;
        EXPECT_TRUE(view->MemberItem()->InfoButton()->sceneObject()->activeSelf()) << i;
      }
    }
  }
  EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
  EXPECT_EQ(detail->RowViews().size(), pool) << "scrolling reuses the views";
  // Back at the top, as the page opened.
  content->setAnchoredPosition({content->anchoredPosition().x, 0});
  Frames(20);
  EXPECT_EQ(detail->FirstShownRow(), 0);
  Lumeva::Scenes::Gacha::GachaDetailListItem* firstMember = nullptr;
  for (const auto& view : detail->RowViews())
    if (!firstMember && view->sceneObject()->activeSelf() && view->Data().Type == Kind::CARD) firstMember = view.Get();
  EXPECT_EQ(kinds.size(), 4u) << "titles, rarities, rarities with their rate and members";
  EXPECT_TRUE(Matches(Name("gacha_detail_rows"), Drawn()));

  ASSERT_NE(firstMember, nullptr);
  const auto rowCard = firstMember->Data().Data->CardData();
  firstMember->MemberItem()->InfoButton()->SimulateClick();
  Frames(20);
  auto* pickup = detail->PickupDialog();
  ASSERT_NE(pickup, nullptr);
  ASSERT_TRUE(pickup->IsOpened());
  ASSERT_EQ(pickup->DataList().size(), 1u);
  EXPECT_EQ(pickup->CurrentCard()->CardId(), rowCard->CardId());
  EXPECT_TRUE(pickup->CurrentCard()->IsMaxLevel());
}

// The reveal of a draw: the second card of three, a new one, after a tap ends the first.
TEST_P(GachaPictureTest, TheRevealOfADrawnCard) {
  auto* root = Engine::SceneTemplate::Load("scenes/GachaPlayScene")->Instantiate(nullptr);
  auto* play = root->GetComponent<Lumeva::GachaPlayScene>();
  ASSERT_NE(play, nullptr);
  Lumeva::GachaSceneData::ResultList cards;
  for (std::uint32_t id : {1001u, 1012u, 1005u}) {
    auto card = Tarsk::GachaResultData::CreateCardData(id);
    card->isNew = id == 1012;
    cards.push_back(card);
  }
  play->SetInputData(Lumeva::GachaSceneData::CreateDataWithBackScene(nullptr, nullptr, cards, Tarsk::SceneType::GachaScene, true,
                                                                      nullptr, false));
  int loaded = 0;
  play->ReloadScene(true, [&] { ++loaded; });
  using State = Lumeva::Scenes::Gacha::CardFlipEffectSequence::AnimationState;
  const auto waitEnd = [&](int index) {
    for (int i = 0; i < 600; ++i) {
      if (play->RevealIndex() == index && play->CurrentFlip() && play->CurrentFlip()->AnimState == State::End) return true;
      Frames(1);
    }
    return false;
  };
  ASSERT_TRUE(waitEnd(0));
  EXPECT_EQ(loaded, 1);
  play->CurrentFlip()->TapEvent()->SimulateClick();
  ASSERT_TRUE(waitEnd(1));
  EXPECT_TRUE(play->CurrentFlip()->NewRoot()->activeSelf());
  EXPECT_TRUE(Matches(Name("gacha_play"), Drawn()));
}

// The bonus dialog of the premium offer: its Star Shards and what they are exchanged for.
TEST_P(GachaPictureTest, TheBonusDialogWithItsExchangeItems) {
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  const auto row = Tarsk::LotteryMstTable::Get(1);
  ASSERT_TRUE(row);
  auto items = Lumeva::Scenes::Gacha::GachaUtils::GetExchangeItemDataArray(*row);
  ASSERT_FALSE(items.empty());
  top->BonusDialog()->Open(Lumeva::Scenes::Gacha::GachaUtils::GetExchangeMst(*row), items, 120);
  Frames(30);
  ASSERT_TRUE(top->BonusDialog()->IsOpened());
  EXPECT_EQ(top->BonusDialog()->ShownRowCount(), static_cast<int>(items.size()));
  EXPECT_EQ(top->BonusDialog()->BonusText()->GetText(), Tarsk::TextMstTable::GetText("GachaTop_BonusCount_Dialog", 120));
  EXPECT_TRUE(top->BonusDialog()->ExchangeButton()->sceneObject()->activeSelf());
  EXPECT_TRUE(Matches(Name("gacha_bonus"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, GachaPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

// The road of a draw the player cannot pay: the confirmation in its lack form, whose button
// pushes the shop over the gacha. Nothing is sent and no input lock is left.
class GachaTopRoadTest : public GachaPictureTest {};

TEST_P(GachaTopRoadTest, ALackOfGemsOpensTheLackFormWhoseButtonOpensTheShop) {
  // Purchases allowed: the shipped constants without the reject switch.
  {
    std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / "const.csv");
    std::string csv, line;
    while (std::getline(in, line))
      if (!line.starts_with("REJECT_PURCHASE_FLAG,")) csv += line + "\n";
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(csv));
  }
  Tarsk::UIDB::Set({{"ShortMessageDialog", Engine::SceneTemplate::Load("UI/Dialogs/ShortMessageDialog")}});
  Tarsk::UIController::Initialize();
  // The shipped screens, the shop one that records its arrival.
  Tarsk::SceneController::Init();
  Testing::RegisterRecordingScene(Tarsk::SceneType::ShopScene);
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  Tarsk::ProtocolData::Gem gem;
  gem.free = 1200;
  gem.total = 1200;
  Tarsk::MngCurrencyData::SetGemData(gem);
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  top->SelectBanner(2);
  Frames(40);
  std::shared_ptr<Tarsk::IGachaPriceData> tenDraw;
  for (const auto& price : top->SelectedGacha()->CurrentSet()->PriceList())
    if (price->Number() == 2) tenDraw = price;
  ASSERT_TRUE(tenDraw);
  top->PressPrice(tenDraw, 0);
  Frames(30);
  auto* confirm = top->ConfirmDialog();
  ASSERT_TRUE(confirm->IsOpened());
  EXPECT_EQ(confirm->MeetButtonText()->GetText(), Tarsk::TextMstTable::GetText("GachaConfirm_BuyButton"));
  const auto [freeAfter, paidAfter] = Tarsk::ShopUtils::CalculateGemAmount(
      tenDraw->Price(), Tarsk::MngCurrencyData::FreeGemAmount(), Tarsk::MngCurrencyData::ChargeGemAmount());
  ASSERT_LT(freeAfter, 0);
  EXPECT_EQ(paidAfter, 0);
  EXPECT_EQ(confirm->FreeAfter()->GetText(),
            Tarsk::TextMstTable::GetText("Common_RedText", Tarsk::OverflowUtils::AdaptOverflowFormat_Gem(freeAfter, true)));
  EXPECT_NE(confirm->InfoText()->GetText().find(Tarsk::TextMstTable::GetText("GachaConfirm_Buy")), std::string::npos);
  confirm->MeetButton()->SimulateClick();
  for (int i = 0; i < 200 && (Tarsk::SceneController::IsSwitching() || Tarsk::InputManager::LockCount() > 0); ++i) Frames(1);
  Frames(2);
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), Tarsk::SceneType::ShopScene);
  EXPECT_NE(std::find(Testing::SceneJournal::Get().entries.begin(), Testing::SceneJournal::Get().entries.end(), "Shop.Load(F)"),
            Testing::SceneJournal::Get().entries.end());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  Testing::SceneJournal::Get() = {};
}

// After a draw the result screen asks the store review check on every load and opens the
// platform's prompt when it answers yes; the check records its question, so a premium offer
// asks once.
class RecordingStoreReview final : public Lumeva::IStoreReview {
 public:
  void RequestStoreReview() override { ++requests; }
  int requests = 0;
};

TEST_P(GachaTopRoadTest, TheResultAsksForAStoreReviewAfterANewUrCardOnce) {
  Tarsk::MngSaveData::LoadSaveData();
  auto review = std::make_shared<RecordingStoreReview>();
  Lumeva::StoreReview::Set(review);
  struct Case {
    const char* what;
    bool tutorialDone;
    std::vector<std::uint32_t> ids;
    std::size_t newEvery;
    int requests;
  };
  // 1012 and 1014 are UR cards, 1001 and 1003 R cards of the premium offer.
  for (const Case& c : {Case{"during the tutorial", false, {1012, 1001}, 1, 0}, Case{"old R cards", true, {1001, 1003}, 0, 0},
                        Case{"a new UR card", true, {1001, 1012}, 1, 1},
                        Case{"the offer asked already", true, {1014, 1012}, 1, 1}}) {
    Tarsk::TutorialController::Agent().m_LocalTutorialProgress =
        c.tutorialDone ? Tarsk::LOCAL_TUTORIAL_PROGRESS::DONE : Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE;
    auto* result = OpenResult(c.ids, 1, c.newEvery);
    ASSERT_NE(result, nullptr) << c.what;
    result->ReloadScene(true, nullptr);
    EXPECT_EQ(review->requests, c.requests) << c.what;
    Engine::Object::DestroyImmediate(result->sceneObject());
    Frames(1);
  }
  EXPECT_TRUE(Lumeva::StoreReviewManager::CheckReviewedGachaId(1));
  Lumeva::StoreReview::Set(nullptr);
}

// The result screen starts the automatic notices (the missions its draws cleared among them)
// when it loads; drawing again from its confirmation stops and clears them while the draw plays.
TEST_P(GachaTopRoadTest, TheResultStartsTheAutomaticNoticesAndADrawAgainStopsThem) {
  auto* notices = Engine::SceneObject::Create("Notices")->AddComponent<Tarsk::NoticeManager>();
  auto* result = OpenResult({1001, 1003}, 1, 0);
  ASSERT_NE(result, nullptr);
  ASSERT_FALSE(notices->AutoNoticeStartFlag());
  result->ReloadScene(true, nullptr);
  EXPECT_TRUE(notices->AutoNoticeStartFlag());
  ASSERT_NE(result->ConfirmDialog(), nullptr);
  Tarsk::NoticeManager::RegistAutoNoticeQueue({7});
  std::shared_ptr<Tarsk::IGachaData> offer;
  for (const auto& o : Tarsk::MngGachaData::List())
    if (o->MasterLotteryId() == 1) offer = o;
  ASSERT_TRUE(offer);
  result->ConfirmDialog()->OnGachaRun.Call(offer, offer->CurrentSet()->PriceList().front(), 0);
  EXPECT_FALSE(notices->AutoNoticeStartFlag());
  EXPECT_EQ(notices->QueueCount(), 0u);
  Engine::Object::DestroyImmediate(result->sceneObject());
  Engine::Object::DestroyImmediate(notices->sceneObject());
}

// Paging wraps past either end on a horizontal flick; a mostly vertical flick and a single
// card do nothing. The rate pages' and rewards' openings show full-status samples; the member
// book keeps an owned card as it is and starts on the given card.
TEST_P(GachaTopRoadTest, ThePickupDialogPagesByFlicksAndKeepsOwnedCardsOfTheBook) {
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  auto* pickup = top->PickupDialog();
  ASSERT_NE(pickup, nullptr);
  using CardPtr = Lumeva::Scenes::Gacha::PickupMemberDialog::CardPtr;
  const CardPtr low(Tarsk::CardData::CreateSampleCard(1012, 0, false, 0));
  ASSERT_TRUE(low);
  ASSERT_FALSE(low->IsMaxLevel());
  const std::vector<CardPtr> three{CardPtr(Tarsk::CardData::CreateSampleCard(1001, 0, false, 0)), low,
                                   CardPtr(Tarsk::CardData::CreateSampleCard(1014, 0, false, 0))};
  auto flick = [&](float x, float y) {
    pickup->GestureRect()->FlickAction.Call({x, y});
    Frames(30);  // the page move's animation
    return pickup->CurrentCard() ? pickup->CurrentCard()->CardId() : 0u;
  };
  pickup->Open(three);
  Frames(10);
  ASSERT_TRUE(pickup->IsOpened());
  EXPECT_EQ(pickup->CurrentCard()->CardId(), 1001u);
  EXPECT_EQ(flick(300, 0), 1014u) << "a flick to the right from the first shows the last";
  EXPECT_EQ(flick(-300, 0), 1001u) << "and back to the left";
  EXPECT_EQ(flick(-300, 0), 1012u);
  EXPECT_EQ(flick(-100, 300), 1012u) << "mostly vertical";
  EXPECT_EQ(flick(-300, -300), 1014u) << "as horizontal as vertical pages";
  EXPECT_EQ(flick(-300, 0), 1001u) << "left from the last shows the first";
  EXPECT_TRUE(pickup->CurrentCard()->IsMaxLevel()) << "a reward card at its full status";
  pickup->Close();
  Frames(10);

  pickup->Open(low);
  Frames(10);
  ASSERT_EQ(pickup->DataList().size(), 1u);
  EXPECT_TRUE(pickup->CurrentCard()->IsMaxLevel()) << "a rate row's card at its full status";
  EXPECT_EQ(pickup->CurrentCard()->UniqueId(), 0u);
  EXPECT_EQ(flick(-300, 0), 1012u);
  EXPECT_EQ(pickup->ListData().CardIndex(), 0) << "one card does not page";
  EXPECT_FALSE(pickup->Layout()->Pager()->IsVisible());
  pickup->Close();
  Frames(10);

  const CardPtr owned(Tarsk::CardData::CreateMultiPlaySampleCard(77, 1014, 1, 0, false, 1));
  ASSERT_TRUE(owned);
  pickup->Open(std::vector<CardPtr>{three[0], low, owned}, owned);
  Frames(10);
  EXPECT_EQ(pickup->ListData().CardIndex(), 2) << "starts on the given card";
  EXPECT_EQ(pickup->CurrentCard(), owned) << "an owned card is shown as it is";
  EXPECT_TRUE(pickup->DataList()[1].CardData()->IsMaxLevel()) << "a sample card of the book at its full status";
  // The book greys out the cards the player does not own: the card's grey-out and its veil.
  Lumeva::Scenes::CardDetail::BigCardIconLayout* big = pickup->Layout()->IconLayout()->BigCard();
  ASSERT_NE(big, nullptr);
  auto* grey = big->sceneObject()->GetComponent<Tarsk::GrayoutUI>();
  ASSERT_NE(grey, nullptr);
  Engine::Transform* veilTransform = big->sceneObject()->transform()->Find("Grayout");
  ASSERT_NE(veilTransform, nullptr);
  Engine::SceneObject* veil = veilTransform->sceneObject();
  const auto greyed = [&] { return std::pair{grey->IsGrayout(), veil->activeSelf()}; };
  EXPECT_EQ(greyed(), std::pair(false, false)) << "an owned card";
  EXPECT_EQ(flick(-300, 0), 1001u);
  EXPECT_EQ(greyed(), std::pair(true, true)) << "a sample card";
  EXPECT_FALSE(pickup->Layout()->IsEnableExpansion) << "the book's switches hold while it is open";
  EXPECT_FALSE(pickup->Layout()->DetailToggle()->sceneObject()->activeSelf());
  pickup->Close();
  Frames(10);
  EXPECT_TRUE(pickup->Layout()->IsEnableExpansion && pickup->Layout()->IsEnableSwitchToggle && !pickup->Layout()->IsEnableGrayoutCard)
      << "and go back to their defaults on the close";
  pickup->Open(three);
  Frames(10);
  EXPECT_TRUE(pickup->Layout()->DetailToggle()->sceneObject()->activeSelf());
  EXPECT_EQ(greyed(), std::pair(false, false)) << "the rate pages' samples stay in colour";
  pickup->Close();
  Frames(10);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// A card reward's detail is the pickup member card view on the card's full-status sample, in the
// reward detail's micro scene; the caller's close callback runs once it has closed. Other
// rewards keep the reward detail dialog.
TEST_P(GachaTopRoadTest, ACardRewardsDetailOpensThePickupCardView) {
  Lumeva::Scenes::Gacha::InstallRewardCardViewer();
  // The reward detail's own art.
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Reward", "UI/Reward", ".png");
  int closed = 0;
  Lumeva::RewardDetailDialog::Open(Tarsk::RewardData(Tarsk::REWARD_TYPE::CARD, 1012, 1, 0, Tarsk::GIVE_TYPE::DIRECT),
                                   Lumeva::RewardDetailDialog::RewardTextType::CanBeAcquired, [&] { ++closed; });
  Lumeva::RewardDetailDialog* detail = nullptr;
  Lumeva::Scenes::Gacha::PickupMemberDialog* pickup = nullptr;
  for (int i = 0; i < 120 && !(pickup && pickup->IsOpened()); ++i) {
    Frames(1);
    detail = Lumeva::RewardDetailDialog::Instance();
    pickup = detail ? dynamic_cast<Lumeva::Scenes::Gacha::PickupMemberDialog*>(detail->PickupMemberDialog()) : nullptr;
  }
  ASSERT_NE(detail, nullptr);
  ASSERT_NE(pickup, nullptr);
  ASSERT_TRUE(pickup->IsOpened());
  EXPECT_FALSE(detail->IsOpened());
  EXPECT_FALSE(detail->sceneObject()->activeSelf());
  EXPECT_EQ(pickup->transform()->parent(), detail->transform()->parent()) << "in the reward detail's scene";
  ASSERT_EQ(pickup->DataList().size(), 1u);
  EXPECT_EQ(pickup->CurrentCard()->CardId(), 1012u);
  EXPECT_TRUE(pickup->CurrentCard()->IsMaxLevel()) << "the full-status sample";
  EXPECT_EQ(closed, 0);
  ASSERT_NE(pickup->EscapeButton(), nullptr);
  Frames(2);
  pickup->EscapeButton()->SimulateClick();
  Frames(30);
  EXPECT_FALSE(pickup->IsOpened());
  EXPECT_EQ(closed, 1);
  // An item reward: the reward detail itself; the card view is kept for the next card.
  Lumeva::RewardDetailDialog::Open(Tarsk::RewardData(Tarsk::REWARD_TYPE::ITEM, 7, 2, 0, Tarsk::GIVE_TYPE::DIRECT),
                                   Lumeva::RewardDetailDialog::RewardTextType::CanBeAcquired, [&] { ++closed; });
  for (int i = 0; i < 60 && !detail->IsOpened(); ++i) Frames(1);
  EXPECT_TRUE(detail->IsOpened());
  EXPECT_FALSE(pickup->IsOpened());
  EXPECT_EQ(detail->PickupMemberDialog(), pickup);
  detail->Close();
  Frames(30);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// A bonus row whose card this client's master does not know is hidden (with a warning), the
// others stay.
TEST_P(GachaTopRoadTest, ABonusRowOfAnUnknownCardIsHidden) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ExchangeItemRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n1,1,CARD,GIFT,999999,1,1,1\n2,1,ITEM,GIFT,7,0,1,1\n"));
  Tarsk::MngExchangeItemData::CreateWithMst();
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  const auto row = Tarsk::LotteryMstTable::Get(1);
  ASSERT_TRUE(row);
  auto items = Lumeva::Scenes::Gacha::GachaUtils::GetExchangeItemDataArray(*row);
  ASSERT_EQ(items.size(), 2u);
  top->BonusDialog()->Open(Lumeva::Scenes::Gacha::GachaUtils::GetExchangeMst(*row), items, 120);
  Frames(30);
  ASSERT_TRUE(top->BonusDialog()->IsOpened());
  EXPECT_EQ(top->BonusDialog()->ShownRowCount(), 1);
}

// The bonus dialog's list is virtualised: a dozen exchange items get the few entries in sight,
// rebound as the list scrolls, each naming its reward with its amount from two on and showing
// the remaining plate only for a limited exchange. Refreshing an open dialog rebuilds it.
TEST_P(GachaTopRoadTest, TheBonusListBindsOnlyTheEntriesInSightAsItScrolls) {
  std::string items = "id,consume_type,value,amount,master_exchange_item_reward_id,exchange_limit,time_reset_type,"
                      "recommend_mark_closed_at,master_event_id,priority,master_release_label_id\n";
  std::string rewards = "id,number,type,give_type,value,level,amount,master_release_label_id\n";
  constexpr int kCount = 12;
  for (int i = 1; i <= kCount; ++i) {
    // Odd ids: one ticket, unlimited; even ids: three tickets, at most twice.
    items += std::to_string(i) + ",ITEM,8," + std::to_string(10 * i) + "," + std::to_string(i) + "," + (i % 2 ? "0" : "2") +
             ",NONE,,0," + std::to_string(200 - i) + ",1\n";
    rewards += std::to_string(i) + ",1,ITEM,GIFT,7,0," + (i % 2 ? "1" : "3") + ",1\n";
  }
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ExchangeItemMstTable>(items));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ExchangeItemRewardMstTable>(rewards));
  Tarsk::MngExchangeItemData::CreateWithMst();
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  const auto row = Tarsk::LotteryMstTable::Get(1);
  ASSERT_TRUE(row);
  auto list = Lumeva::Scenes::Gacha::GachaUtils::GetExchangeItemDataArray(*row);
  ASSERT_EQ(list.size(), static_cast<std::size_t>(kCount));
  auto* dialog = top->BonusDialog();
  dialog->Open(Lumeva::Scenes::Gacha::GachaUtils::GetExchangeMst(*row), list, 120);
  Frames(30);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_GT(dialog->ShownRowCount(), 0);
  EXPECT_LT(dialog->ShownRowCount(), kCount) << "only the entries in sight are built";

  const std::string ticket = Tarsk::RewardUtils::GetRewardName(Tarsk::REWARD_TYPE::ITEM, 7);
  const auto shown = [dialog] {
    std::map<int, Lumeva::Scenes::Gacha::GachaBonusScrollItem*> byIndex;
    dialog->Scroll()->ForEachScrollItem([&byIndex](Lumeva::Scenes::Gacha::GachaBonusScrollItem* entry) {
      if (entry->Index() >= 0 && entry->sceneObject()->activeInHierarchy()) byIndex[entry->Index()] = entry;
    });
    return byIndex;
  };
  const auto expectEntry = [&ticket](Lumeva::Scenes::Gacha::GachaBonusScrollItem* entry, int index) {
    ASSERT_NE(entry, nullptr) << index;
    const bool one = index % 2 == 0;  // list position 0 is id 1
    EXPECT_EQ(entry->Name()->GetText(), one ? ticket : ticket + "×3") << index;
    EXPECT_EQ(entry->RemainingRoot()->activeSelf(), !one) << index;
  };
  auto entries = shown();
  ASSERT_TRUE(entries.contains(0));
  EXPECT_FALSE(entries.contains(kCount - 1));
  expectEntry(entries[0], 0);
  expectEntry(entries[1], 1);

  dialog->Scroll()->ScrollItemToTail(kCount - 1);
  Frames(10);
  entries = shown();
  ASSERT_TRUE(entries.contains(kCount - 1)) << "the last item is bound when it comes in sight";
  EXPECT_FALSE(entries.contains(0));
  expectEntry(entries[kCount - 1], kCount - 1);
  expectEntry(entries[kCount - 2], kCount - 2);

  // The open dialog refreshed with one item and new points.
  dialog->UpdateUI(Lumeva::Scenes::Gacha::GachaUtils::GetExchangeMst(*row), {list.front()}, 30);
  Frames(5);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(dialog->ShownRowCount(), 1);
  EXPECT_EQ(dialog->BonusText()->GetText(), Tarsk::TextMstTable::GetText("GachaTop_BonusCount_Dialog", 30));
  entries = shown();
  ASSERT_TRUE(entries.contains(0));
  expectEntry(entries[0], 0);
}

// A tap on a banner cell selects its offer at once, without fitting the page to the offers it
// passes on the way; out-of-range and already-selected cells neither scroll nor select.
// A mission to draw one gacha: its challenge pushes the gacha top after the wipe, and the top
// enters on that gacha's offer, not on the first one.
TEST_P(GachaTopRoadTest, AGachaMissionsChallengeEntersTheTopOnItsOffer) {
  const auto target = Tarsk::ModelTesting::RunMissionChallenge(Tarsk::MISSION_CONDITION_TYPE::GACHA_COUNT, "[3]");
  ASSERT_EQ(target.calls,
            (std::vector<std::string>{"wipe", "push " + std::to_string(static_cast<int>(Tarsk::SceneType::GachaScene))}));
  // The top as the scene stack enters it with that input.
  auto* top = Engine::SceneTemplate::Load("scenes/GachaScene")->Instantiate(nullptr)->GetComponent<GachaScene>();
  ASSERT_NE(top, nullptr);
  top->SetInputData(target.input);
  top->FillOffers();
  ASSERT_EQ(top->GachaDataList().size(), 3u);
  ASSERT_NE(top->GachaDataList().front()->MasterLotteryId(), 3u);
  top->InitUI(true, nullptr);
  Frames(2);
  top->PostEnterScene(true, nullptr);
  Frames(40);
  EXPECT_EQ(top->SelectGachaId(), 3u);
  ASSERT_NE(top->SelectedGacha(), nullptr);
  EXPECT_EQ(top->SelectedGacha()->MasterLotteryId(), 3u);
}

TEST_P(GachaTopRoadTest, ATappedBannerSelectsItsOfferAtOnceAndOnlyIt) {
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  auto* banner = top->BannerScroll();
  ASSERT_NE(banner, nullptr);
  ASSERT_EQ(banner->Count(), 3);
  std::vector<int> selections;
  auto fit = std::move(banner->OnSelectionChangedCallback);
  banner->OnSelectionChangedCallback = [&selections, &fit](const Lumeva::GachaTopBannerScrollCellData& cell) {
    selections.push_back(cell.Index);
    fit.Call(cell);
  };
  auto* scroller = banner->GetComponent<Lumeva::Scroller>();
  ASSERT_NE(scroller, nullptr);
  const auto& cells = banner->Cells();
  ASSERT_GE(cells.size(), 3u);
  cells[2]->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  EXPECT_EQ(selections, std::vector<int>{2});
  EXPECT_EQ(top->SelectGachaId(), 1u);
  EXPECT_TRUE(scroller->IsScrolling());
  Frames(40);
  EXPECT_EQ(selections, std::vector<int>{2});
  EXPECT_FLOAT_EQ(scroller->Position(), 2.0f);
  EXPECT_EQ(banner->SelectedIndex(), 2);
  for (int index : {2, -1, 3}) {
    banner->SelectCell(index);
    EXPECT_FALSE(scroller->IsScrolling()) << index;
  }
  EXPECT_EQ(selections, std::vector<int>{2});
  // A drag still selects the cell it snaps to.
  Engine::PointerEventData drag(nullptr);
  scroller->OnBeginDrag(drag);
  drag.delta.x = scroller->CellInterval() * 1.1f;
  scroller->OnDrag(drag);
  scroller->OnDrag(drag);
  scroller->OnEndDrag(drag);
  Frames(40);
  EXPECT_EQ(selections, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(top->SelectGachaId(), 2u);
  // A drag that cuts a tapped move short: the page follows the cell the strip stopped near.
  cells[2]->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  Frames(6);
  ASSERT_TRUE(scroller->IsScrolling());
  const int nearest = static_cast<int>(std::lround(scroller->Position()));
  ASSERT_LT(nearest, 2);
  scroller->OnBeginDrag(drag);
  EXPECT_EQ(banner->SelectedIndex(), nearest);
  scroller->OnEndDrag(drag);
  Frames(40);
  EXPECT_EQ(banner->SelectedIndex(), nearest);
  EXPECT_EQ(selections.back(), nearest);
}

// Serves every background template "BundleObjects/Gacha/Prefab/Bg/<name>" as an object named
// <name> with a card information group, whose animator player is left out for "1002".
static void ServeGachaBackgrounds() {
  Engine::SceneTemplate::SetSource([built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](
                                       const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
    const std::string folder = "BundleObjects/Gacha/Prefab/Bg/";
    if (!path.starts_with(folder)) return built(path);
    const std::string name = path.substr(folder.size());
    const std::string text =
        R"({"name":")" + name + R"(","rect":{},"children":[{"name":"Image","rect":{},"children":[)"
        R"({"name":"CharaInfoGroup","rect":{},"components":[{"type":"CharaInfoGroup","m_CharaName":"Image/CharaInfoGroup/Chara",)"
        R"("m_CardName":"Image/CharaInfoGroup/Card"})" +
        (name != "1002" ? R"(,{"type":"Tarsk.AnimatorPlayerLite"})" : "") +
        R"(],"children":[{"name":"Chara","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Text"}]},)"
        R"({"name":"Card","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Text"}]}]}]}]})";
    return std::vector<std::uint8_t>(text.begin(), text.end());
  });
}

// A background with a card information group shows the card named by its file name, but only
// when the group has its animator player; a file name that is no card id hides the group.
TEST_P(GachaTopRoadTest, TheBackgroundsCardInformationFollowsItsFileName) {
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  auto* bg = top->BgUI();
  ASSERT_NE(bg, nullptr);
  ServeGachaBackgrounds();
  struct Case {
    const char* fileName;
    bool shown;
  };
  for (const Case& c : {Case{"1001", true}, Case{"1002", false}, Case{"starlit", false}, Case{"1001x", false}}) {
    bg->Setup({c.fileName});
    Frames(5);
    ASSERT_NE(bg->BgObject(), nullptr) << c.fileName;
    auto* group = bg->BgObject()->transform()->Find(Lumeva::Scenes::Gacha::GachaBgUI::CharaInfoGroupPath);
    ASSERT_NE(group, nullptr) << c.fileName;
    EXPECT_EQ(group->sceneObject()->activeSelf(), c.shown) << c.fileName;
    if (c.shown) {
      EXPECT_EQ(group->Find("Chara")->sceneObject()->GetComponent<Engine::Text>()->text(), "Aoi Hoshino");
      EXPECT_EQ(group->Find("Card")->sceneObject()->GetComponent<Engine::Text>()->text(), "First Step");
    }
  }
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// An arrow steps the background through the change animation: the input is locked and the old
// background stays until the animation's event, the lock ends with the animation; a step back
// from the first wraps to the last and plays the step-back state.
TEST_P(GachaTopRoadTest, AnArrowChangesTheBackgroundThroughTheChangeAnimation) {
  GachaScene* top = OpenTop();
  ASSERT_NE(top, nullptr);
  auto* bg = top->BgUI();
  ASSERT_NE(bg, nullptr);
  ServeGachaBackgrounds();
  bg->Setup({"a", "b", "c"});
  Frames(5);
  ASSERT_NE(bg->BgObject(), nullptr);
  EXPECT_EQ(bg->BgObject()->name(), "a");
  EXPECT_TRUE(bg->ArrowRoot()->activeSelf());
  auto* animation = bg->GetComponent<Tarsk::AnimatorPlayerLite>();
  ASSERT_NE(animation, nullptr);
  struct Case {
    int step;
    int index;
    const char* shown;
    const char* state;
  };
  for (const Case& c : {Case{-1, 2, "c", "ArrowIn"}, Case{1, 0, "a", "ArrowOut"}}) {
    bg->ManualStep(c.step);
    EXPECT_EQ(bg->CurrentIndex(), c.index);
    EXPECT_GT(Tarsk::InputManager::LockCount(), 0) << c.shown;
    EXPECT_NE(bg->BgObject()->name(), c.shown) << "the old background stays until the animation's event";
    EXPECT_TRUE(animation->animator()->GetCurrentAnimatorStateInfo(0).IsName(c.state)) << c.state;
    Frames(30);
    EXPECT_EQ(bg->BgObject()->name(), c.shown);
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0) << c.shown;
  }
  // After a manual step the first automatic change is skipped: the next one comes two intervals
  // (5 seconds each) after the press.
  bg->ManualStep(-1);
  Frames(30);
  EXPECT_EQ(bg->CurrentIndex(), 2);
  Frames(300);
  EXPECT_EQ(bg->CurrentIndex(), 2) << "the first tick after the press changes nothing";
  Frames(300);
  EXPECT_EQ(bg->CurrentIndex(), 0);
}

// The detail's period row follows the offer: hidden for a start-dash offer, the open-ended text
// without an end time and for an item gacha whose start is not set, else the period from the
// start and end texts.
TEST_P(GachaTopRoadTest, TheDetailsPeriodRowFollowsTheOffer) {
  {
    std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / "lottery.csv");
    std::stringstream csv;
    csv << in.rdbuf();
    csv << "910001,Dash Gacha,1,1,1,PREMIUM,90,1,1,1,,100,3600,0,0,8,1,1,0,2\n"
           "910002,Item Gacha,1,1,2,PREMIUM,80,1,1,1,,0,0,0,0,8,1,1,0,98\n"
           "910003,Dated Item Gacha,1,1,2,PREMIUM,70,1,1,1,,0,0,0,0,8,1,1,0,2\n";
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LotteryMstTable>(csv.str()));
    std::ifstream labels(fs::path(LUMEVA_CONTENT_MST) / "release_label.csv");
    std::stringstream rows;
    rows << labels.rdbuf();
    rows << "98,closing without a start,1,all,,2099-12-31 23:59:59\n";
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(rows.str()));
  }
  enum class Shows { Nothing, Infinity, Period };
  const struct {
    std::uint32_t lotteryId;
    Shows shows;
  } cases[] = {{1, Shows::Infinity}, {2, Shows::Period}, {910001, Shows::Nothing}, {910002, Shows::Infinity}, {910003, Shows::Period}};
  for (const auto& c : cases) {
    const std::shared_ptr<Tarsk::IGachaData> offer = Tarsk::GachaData::Create(Tarsk::LotteryMstTable::Get(c.lotteryId));
    ASSERT_NE(offer, nullptr) << c.lotteryId;
    Lumeva::Scenes::Gacha::GachaDetailDialog::Open(offer, Lumeva::Scenes::Gacha::GachaDetailDialog::SelectTabType::Description);
    Frames(20);
    auto* detail = Lumeva::Scenes::Gacha::GachaDetailDialog::Instance();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->IsOpened()) << c.lotteryId;
    EXPECT_EQ(detail->PeriodRow()->activeSelf(), c.shows != Shows::Nothing) << c.lotteryId;
    const Tarsk::GachaInfoData* info = offer->Info();
    if (c.shows == Shows::Infinity) {
      ASSERT_FALSE(Tarsk::TextMstTable::GetText("Common_ExpireDateInfinity").empty());
      EXPECT_EQ(detail->PeriodText()->GetText(), Tarsk::TextMstTable::GetText("Common_ExpireDateInfinity")) << c.lotteryId;
    }
    if (c.shows == Shows::Period) {
      ASSERT_FALSE(Tarsk::GachaInfoDataExtensions::ToStartTimeText(info).empty());
      EXPECT_EQ(detail->PeriodText()->GetText(),
                Tarsk::TextMstTable::GetText("Common_Period", Tarsk::GachaInfoDataExtensions::ToStartTimeText(info),
                                             Tarsk::GachaInfoDataExtensions::ToEndTimeText(info)))
          << c.lotteryId;
    }
    detail->OnClickEscapeButton();
    Frames(20);
  }
}

// The tabs the offer has: an item gacha the description alone with no tab shown, an offer with
// an ensured slot three. A tab number the shown tabs do not hold opens the dialog on no page;
// a shown tab pressed then selects its page.
TEST_P(GachaTopRoadTest, TheDetailsTabsFollowTheOfferAndATabItLacksSelectsNothing) {
  using Lumeva::Scenes::Gacha::GachaDetailDialog;
  using Tab = GachaDetailDialog::SelectTabType;
  const struct {
    std::uint32_t lotteryId;
    Tab tab;
    int pages;     // also the tabs shown, where there is more than one page
    int selected;  // -1: none
  } cases[] = {{4, Tab::Description, 1, 0}, {4, Tab::Rate, 1, -1}, {1, Tab::FixedRate, 3, 2}, {1, static_cast<Tab>(3), 3, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "lottery " << c.lotteryId << ", tab " << static_cast<int>(c.tab));
    const std::shared_ptr<Tarsk::IGachaData> offer = Tarsk::GachaData::Create(Tarsk::LotteryMstTable::Get(c.lotteryId));
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(offer->HasEnsure(), c.pages == 3);
    GachaDetailDialog::Open(offer, c.tab);
    Frames(20);
    auto* detail = GachaDetailDialog::Instance();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->IsOpened());
    EXPECT_EQ(detail->PageCount(), c.pages);
    ASSERT_EQ(detail->TabButtons().size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(detail->TabButtons()[i]->sceneObject()->activeInHierarchy(), c.pages > 1 && i < c.pages) << "tab " << i;
      EXPECT_EQ(detail->Page(i)->activeSelf(), i == c.selected) << "page " << i;
    }
    EXPECT_EQ(detail->SelectedIndex(), c.selected);
    if (c.selected < 0 && c.pages > 1) {
      detail->TabButtons()[1]->SimulateClick();
      Frames(5);
      EXPECT_EQ(detail->SelectedIndex(), 1);
      EXPECT_TRUE(detail->Page(1)->activeSelf());
    }
    detail->OnClickEscapeButton();
    Frames(20);
  }
}

// The description's texts are stacked once the new texts are in: the stack is off while the
// page is filled and on again a frame later, the notes follow the period row, or the detail
// text where there is none, and a frame after the page shows its content is back at the top.
TEST_P(GachaTopRoadTest, TheDescriptionStacksItsTextsAFrameAfterTheyAreFilled) {
  {
    std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / "lottery.csv");
    std::stringstream csv;
    csv << in.rdbuf();
    csv << "910001,Dash Gacha,1,1,1,PREMIUM,90,1,1,1,,100,3600,0,0,8,1,1,0,2\n";
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LotteryMstTable>(csv.str()));
  }
  using Lumeva::Scenes::Gacha::GachaDetailDialog;
  const auto top = [](Engine::SceneObject* o) {
    auto* rect = static_cast<Engine::RectTransform*>(o->transform());
    return rect->localPosition().y + rect->rect().yMax();
  };
  const auto bottom = [](Engine::SceneObject* o) {
    auto* rect = static_cast<Engine::RectTransform*>(o->transform());
    return rect->localPosition().y + rect->rect().yMin();
  };
  for (const std::uint32_t lotteryId : {1u, 910001u}) {
    SCOPED_TRACE(lotteryId);
    const std::shared_ptr<Tarsk::IGachaData> offer = Tarsk::GachaData::Create(Tarsk::LotteryMstTable::Get(lotteryId));
    ASSERT_NE(offer, nullptr);
    // The first opening loads the dialog's scene; the ones after open at once.
    if (!GachaDetailDialog::Instance()) {
      GachaDetailDialog::Load(nullptr);
      Frames(10);
    }
    auto* detail = GachaDetailDialog::Instance();
    ASSERT_NE(detail, nullptr);
    ASSERT_NE(detail->DescriptionLayout(), nullptr);
    detail->DescriptionContent()->setAnchoredPosition({0, 120});
    GachaDetailDialog::Open(offer, GachaDetailDialog::SelectTabType::Description);
    // The dialog shows on the next frame and fills the page.
    for (int i = 0; i < 5 && !detail->sceneObject()->activeSelf(); ++i) Frames(1);
    ASSERT_TRUE(detail->sceneObject()->activeSelf());
    EXPECT_FALSE(detail->DescriptionLayout()->enabled()) << "off while the texts are filled";
    EXPECT_FLOAT_EQ(detail->DescriptionContent()->anchoredPosition().y, 120.0f);
    Frames(1);
    EXPECT_TRUE(detail->DescriptionLayout()->enabled()) << "on again a frame later";
    EXPECT_FLOAT_EQ(detail->DescriptionContent()->anchoredPosition().y, 0.0f);
    Frames(10);
    auto* text = detail->DescriptionText()->sceneObject();
    auto* period = detail->PeriodRow();
    auto* notes = detail->NotesText()->sceneObject();
    ASSERT_FALSE(detail->DescriptionText()->GetText().empty());
    EXPECT_FLOAT_EQ(top(text), 0.0f);
    EXPECT_EQ(period->activeSelf(), lotteryId == 1u);
    if (period->activeSelf()) {
      EXPECT_NEAR(top(period), bottom(text) - 16.0f, 0.5f);
      EXPECT_NEAR(top(notes), bottom(period) - 16.0f, 0.5f);
    } else {
      EXPECT_NEAR(top(notes), bottom(text) - 16.0f, 0.5f);
    }
    detail->OnClickEscapeButton();
    Frames(20);
  }
}

// A page is built on its first selection for an offer; selecting it again, or opening the same
// offer again, keeps what was built, and another offer builds its pages anew. The two rate
// pages are pages of their own.
TEST_P(GachaTopRoadTest, TheDetailsPagesAreBuiltOncePerOffer) {
  using Lumeva::Scenes::Gacha::GachaDetailDialog;
  std::shared_ptr<Tarsk::IGachaData> premium, other;
  for (const auto& o : Tarsk::MngGachaData::List()) {
    if (o->MasterLotteryId() == 1) premium = o;
    if (o->MasterLotteryId() == 3) other = o;
  }
  ASSERT_TRUE(premium && other);
  ASSERT_TRUE(premium->HasEnsure());
  GachaDetailDialog::Open(premium, GachaDetailDialog::SelectTabType::Rate);
  Frames(20);
  auto* detail = GachaDetailDialog::Instance();
  ASSERT_NE(detail, nullptr);
  ASSERT_TRUE(detail->IsOpened());
  ASSERT_EQ(detail->SelectedIndex(), 1);
  ASSERT_FALSE(detail->RowViews().empty());
  auto* first = detail->RowViews()[0].Get();
  // A mark that only a rebuild would overwrite.
  first->Title()->SetText("kept");
  detail->OnSelectedTap(2);
  Frames(10);
  ASSERT_FALSE(detail->RowViews().empty());
  EXPECT_NE(detail->RowViews()[0].Get(), first) << "the ensured slot's rates are a page of their own";
  detail->OnSelectedTap(0);
  detail->OnSelectedTap(1);
  Frames(10);
  EXPECT_EQ(first->Title()->GetText(), "kept") << "a reselected page is not rebuilt";
  detail->OnClickEscapeButton();
  Frames(20);
  GachaDetailDialog::Open(premium, GachaDetailDialog::SelectTabType::Rate);
  Frames(20);
  ASSERT_TRUE(detail->IsOpened());
  EXPECT_EQ(first->Title()->GetText(), "kept") << "the same offer keeps its pages";
  detail->OnClickEscapeButton();
  Frames(20);
  GachaDetailDialog::Open(other, GachaDetailDialog::SelectTabType::Rate);
  Frames(20);
  ASSERT_TRUE(detail->IsOpened());
  EXPECT_NE(first->Title()->GetText(), "kept") << "another offer builds its pages anew";
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}


// The top's run buttons through the confirmation: the amounts before and after by price kind,
// red where the draw would leave less, the lack form, the period and the legal notices.
class GachaConfirmRoadTest : public GachaPictureTest {
 protected:
  void SetUp() override {
    GachaPictureTest::SetUp();
    // Purchases allowed: the shipped constants without the reject switch.
    std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / "const.csv");
    std::string csv, line;
    while (std::getline(in, line))
      if (!line.starts_with("REJECT_PURCHASE_FLAG,")) csv += line + "\n";
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(csv));
    Tarsk::UIDB::Set({{"ShortMessageDialog", Engine::SceneTemplate::Load("UI/Dialogs/ShortMessageDialog")},
                      {"WebViewDialog", Engine::SceneTemplate::Load("periphery/WebViewDialog")}});
    Tarsk::UIController::Initialize();
    Tarsk::MngItemData::UpdateItemDataTable({});
  }
  static void SetGems(std::int64_t free, std::int64_t paid) {
    Tarsk::ProtocolData::Gem gem;
    gem.free = free;
    gem.charge = paid;
    gem.total = free + paid;
    Tarsk::MngCurrencyData::SetGemData(gem);
  }
  // Banner index of the offer with that lottery id.
  static int BannerOf(GachaScene* top, std::uint32_t lotteryId) {
    for (std::size_t i = 0; i < top->GachaDataList().size(); ++i)
      if (top->GachaDataList()[i]->MasterLotteryId() == lotteryId) return static_cast<int>(i);
    return -1;
  }
  GachaScene* OpenOffer(std::uint32_t lotteryId) {
    GachaScene* top = OpenTop();
    if (!top) return nullptr;
    const int index = BannerOf(top, lotteryId);
    if (index < 0) return nullptr;
    top->SelectBanner(index);
    Frames(40);
    return top->SelectGachaId() == lotteryId ? top : nullptr;
  }
  // Taps the page's run button of that price number (the buttons run from the highest number).
  static void TapPrice(GachaScene* top, std::uint32_t number) {
    std::vector<std::uint32_t> shown;
    for (const auto& price : top->SelectedGacha()->CurrentSet()->PriceList())
      if (price->Number() < GachaScene::MIN_IN_DIALOG_BUY_BUTTON_NUMBER) shown.push_back(price->Number());
    std::sort(shown.rbegin(), shown.rend());
    const auto at = static_cast<std::size_t>(std::find(shown.begin(), shown.end(), number) - shown.begin());
    ASSERT_LT(at, shown.size()) << number;
    top->PriceUI()->Buttons()[at]->Button()->SimulateClick();
  }
  // The shipped prices with the premium offer's (price id 1) replaced by `rows`, the offers
  // built again on them.
  static void RewritePremiumPrices(const std::string& rows) {
    std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / "lottery_price.csv");
    std::string csv, line;
    std::getline(in, line);
    csv = line + "\n";
    while (std::getline(in, line))
      if (!line.starts_with("1,")) csv += line + "\n";
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LotteryPriceMstTable>(csv + rows));
    Tarsk::MngLoginData::CreateWithMst();
  }
  static std::string Red(const std::string& text) { return Tarsk::TextMstTable::GetText("Common_RedText", text); }
  static std::string Gem(std::int64_t value) { return Tarsk::OverflowUtils::AdaptOverflowFormat_Gem(value, true); }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  void CloseConfirm(GachaScene* top) {
    top->ConfirmDialog()->CancelButton()->SimulateClick();
    Frames(30);
  }
};

TEST_P(GachaConfirmRoadTest, GemsAreSpentFreeFirstAndTurnRedOnlyWhenTheyFallShort) {
  struct Case {
    std::int64_t free, paid;
    std::string freeAfter, paidAfter;
    bool lack;
  };
  // The premium single draw costs 250 gems.
  const Case cases[] = {
      {250, 0, "0", "0", false},      // free gems exactly the price
      {100, 150, "0", "0", false},    // free and paid exactly the price
      {300, 500, "50", "500", false},
      {100, 149, "-1", "0", true},    // one short
      {249, 0, "-1", "0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.free) + "+" + std::to_string(c.paid));
    SetGems(c.free, c.paid);
    GachaScene* top = OpenOffer(1);
    ASSERT_NE(top, nullptr);
    TapPrice(top, 1);
    Frames(30);
    auto* confirm = top->ConfirmDialog();
    ASSERT_TRUE(confirm->IsOpened());
    EXPECT_TRUE(confirm->FreeHave()->activeSelf());
    EXPECT_TRUE(confirm->ChargeHave()->activeSelf());
    EXPECT_FALSE(confirm->TicketHave()->activeSelf());
    EXPECT_EQ(confirm->FreeBefore()->GetText(), Gem(c.free));
    EXPECT_EQ(confirm->ChargeBefore()->GetText(), Gem(c.paid));
    EXPECT_EQ(confirm->FreeAfter()->GetText(), c.lack ? Red(c.freeAfter) : c.freeAfter);
    EXPECT_EQ(confirm->ChargeAfter()->GetText(), c.lack ? Red(c.paidAfter) : c.paidAfter);
    EXPECT_EQ(Has(confirm->InfoText()->GetText(), Tarsk::TextMstTable::GetText("GachaConfirm_Buy")), c.lack);
    EXPECT_EQ(confirm->MeetButtonText()->GetText(),
              Tarsk::TextMstTable::GetText(c.lack ? "GachaConfirm_BuyButton" : "GachaConfirm_GachaButton"));
    // An unlimited offer has no period.
    EXPECT_FALSE(confirm->PeriodText()->sceneObject()->activeSelf());
    CloseConfirm(top);
    EXPECT_FALSE(confirm->IsOpened());
    Engine::Object::DestroyImmediate(top->sceneObject());
  }
}

// The legal notices open the shared web view, made once on first use.
TEST_P(GachaConfirmRoadTest, TheLegalNoticesOpenTheSharedWebViewOnTheirPages) {
  GachaScene* top = OpenOffer(1);
  ASSERT_NE(top, nullptr);
  TapPrice(top, 1);
  Frames(30);
  auto* confirm = top->ConfirmDialog();
  ASSERT_TRUE(confirm->IsOpened());
  ASSERT_TRUE(confirm->SpecialCommercialButton()->sceneObject()->activeSelf());
  ASSERT_TRUE(confirm->FundButton()->sceneObject()->activeSelf());
  Tarsk::WebViewDialog* web = confirm->WebView();
  ASSERT_NE(web, nullptr);
  EXPECT_FALSE(web->IsOpened());
  EXPECT_EQ(web->transform()->parent(), Tarsk::UIController::Instance()->MainCanvas()->transform());
  const auto pages = Tarsk::ShopUtils::GetCautionWebPages();
  ASSERT_EQ(pages.size(), 2u);
  confirm->SpecialCommercialButton()->SimulateClick();
  Frames(30);
  EXPECT_TRUE(web->IsOpened());
  EXPECT_EQ(web->Url(), pages[0].url);
  web->Close();
  Frames(30);
  CloseConfirm(top);
  // The next confirmation keeps the same web view.
  TapPrice(top, 1);
  Frames(30);
  EXPECT_EQ(confirm->WebView(), web);
  confirm->FundButton()->SimulateClick();
  Frames(30);
  EXPECT_EQ(web->Url(), pages[1].url);
}

TEST_P(GachaConfirmRoadTest, TicketsCountFromWhatIsHeldAndThePeriodIsTheEarlierEnd) {
  struct Case {
    const char* name;
    std::uint32_t lotteryId;
    std::int32_t held;
    // Expiry of the held stack relative to the offer's end (limited offer) or to now; none = 0.
    std::int64_t expireShift;
    bool hasExpire;
    enum { None, Ticket, Offer } period;
  };
  const Case cases[] = {
      {"no ticket, unlimited offer", 1, 0, 0, false, Case::None},
      {"no expiry, unlimited offer", 1, 2, 0, false, Case::None},
      {"expiring, unlimited offer", 1, 1, 3600, true, Case::Ticket},
      {"expiring a second before the offer ends", 3, 1, -1, true, Case::Ticket},
      {"expiring as the offer ends", 3, 1, 0, true, Case::Offer},
      {"expiring after the offer", 3, 1, 3600, true, Case::Offer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GachaScene* top = OpenOffer(c.lotteryId);
    ASSERT_NE(top, nullptr);
    const Tarsk::GachaInfoData* info = top->SelectedGacha()->Info();
    ASSERT_EQ(info->IsLimited(), c.lotteryId == 3);
    std::int64_t expire = 0;
    if (c.hasExpire) expire = (info->IsLimited() ? info->EndTime().UnixTime() : Fenlow::GameTime::Now().UnixTime()) + c.expireShift;
    if (c.held > 0) Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{41, 7, c.held, expire}});
    else Tarsk::MngItemData::UpdateItemDataTable({});
    // The page's buttons take the held stack when they are set up.
    top->Controller()->SelectGacha(top->SelectedGacha());
    Frames(5);
    auto* confirm = top->ConfirmDialog();
    if (c.held > 0) {
      TapPrice(top, 3);
    } else {
      // Without a ticket the run button is off; a server shortage opens the lack form.
      std::shared_ptr<Tarsk::IGachaPriceData> ticket;
      for (const auto& price : top->SelectedGacha()->CurrentSet()->PriceList())
        if (price->Number() == 3) ticket = price;
      ASSERT_TRUE(ticket);
      top->Controller()->OnFailedLoss.Call(top->SelectedGacha(), ticket);
    }
    Frames(30);
    ASSERT_TRUE(confirm->IsOpened());
    EXPECT_TRUE(confirm->TicketHave()->activeSelf());
    EXPECT_FALSE(confirm->FreeHave()->activeSelf());
    EXPECT_FALSE(confirm->ChargeHave()->activeSelf());
    EXPECT_FALSE(confirm->SpecialCommercialButton()->sceneObject()->activeSelf());
    EXPECT_EQ(confirm->TicketBefore()->GetText(), std::to_string(c.held));
    EXPECT_EQ(confirm->TicketAfter()->GetText(), Red(std::to_string(c.held - 1)));
    std::string period;
    if (c.period == Case::Ticket)
      period = Fenlow::GameTime::CreateLocal(expire).ToPattern(Fenlow::DateTimePattern::YMD_HMS) +
               Tarsk::TextMstTable::GetText("Common_Until");
    else if (c.period == Case::Offer)
      period = Tarsk::TextMstTable::GetText("Common_Period", info->StartTime().ToPattern(Fenlow::DateTimePattern::YMD_HM),
                                            info->EndTime().ToPattern(Fenlow::DateTimePattern::YMD_HM));
    EXPECT_EQ(confirm->PeriodText()->sceneObject()->activeSelf(), !period.empty());
    if (!period.empty()) EXPECT_EQ(confirm->PeriodText()->GetText(), Tarsk::TextMstTable::GetText("GachaConfirm_Period") + period);
    CloseConfirm(top);
    Engine::Object::DestroyImmediate(top->sceneObject());
  }
}

// A ticket stack that expires after the page took it: its run button refuses the draw with the
// expiry dialog and no confirmation, and the dialog's close sets the page up again.
TEST_P(GachaConfirmRoadTest, ATicketExpiredSinceThePageTookItIsReportedAndThePageIsSetUpAgain) {
  Tarsk::TextDialog::SetObject(
      Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate(Root())->GetComponent<Tarsk::TextDialogObject>());
  ASSERT_NE(Tarsk::TextDialog::Object(), nullptr);
  Tarsk::TextDialog::Object()->sceneObject()->SetActive(false);  // shown when it opens
  GachaScene* top = OpenOffer(1);
  ASSERT_NE(top, nullptr);
  const std::int64_t expire = Fenlow::GameTime::Now().UnixTime() + 60;
  Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{41, 7, 1, expire}});
  top->Controller()->SelectGacha(top->SelectedGacha());
  Frames(30);
  ASSERT_FALSE(top->PageAnimator()->IsPlaying());
  Fenlow::GameTime::SetBaseTime(expire + 1);
  TapPrice(top, 3);
  Frames(30);
  auto* dialog = Tarsk::TextDialog::Object();
  ASSERT_TRUE(dialog->IsOpened());
  ASSERT_NE(dialog->Row(), nullptr);
  EXPECT_EQ(dialog->Row()->Id(), "GachaTicketExpired");
  EXPECT_FALSE(top->ConfirmDialog()->IsOpened());
  EXPECT_FALSE(top->PageAnimator()->IsPlaying());
  dialog->AppendButton(0)->SimulateClick();
  Frames(2);
  EXPECT_TRUE(top->PageAnimator()->IsPlaying()) << "the page is set up again";
  Frames(30);
  EXPECT_FALSE(dialog->IsOpened());
  EXPECT_FALSE(top->ConfirmDialog()->IsOpened());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// Prices of the premium offer rewritten: paid-gem and point draws on the page, and a price
// list from number 5 with a gem, a paid-gem, a ticket and a zero price.
class GachaPriceKindsTest : public GachaConfirmRoadTest {
 protected:
  void SetUp() override {
    GachaConfirmRoadTest::SetUp();
    RewritePremiumPrices("1,1,CHARGE_GEM,1,100,0,0,0,0,1\n"
                         "1,2,POINT,1,500,0,0,0,0,1\n"
                         "1,4,NONE,1,0,0,1,0,0,1\n"
                         "1,5,GEM,10,2500,0,0,0,0,1\n"
                         "1,6,CHARGE_GEM,1,100,0,0,0,0,1\n"
                         "1,7,ITEM,1,2,0,0,7,0,1\n"
                         "1,8,GEM,3,0,0,0,0,0,1\n");
  }
};

TEST_P(GachaPriceKindsTest, PaidGemsAfterADrawAreRedEvenWhenEnoughAreHeld) {
  struct Case {
    std::int64_t paid;
    bool lack;
  };
  // 100 paid gems: exactly the price, one short, plenty.
  for (const Case& c : {Case{100, false}, Case{99, true}, Case{5000, false}}) {
    SCOPED_TRACE(c.paid);
    SetGems(3000, c.paid);
    GachaScene* top = OpenOffer(1);
    ASSERT_NE(top, nullptr);
    TapPrice(top, 1);
    Frames(30);
    auto* confirm = top->ConfirmDialog();
    ASSERT_TRUE(confirm->IsOpened());
    EXPECT_FALSE(confirm->FreeHave()->activeSelf());
    EXPECT_TRUE(confirm->ChargeHave()->activeSelf());
    EXPECT_EQ(confirm->ChargeBefore()->GetText(), Gem(c.paid));
    EXPECT_EQ(confirm->ChargeAfter()->GetText(), Red(Gem(c.paid - 100)));
    EXPECT_TRUE(Has(confirm->InfoText()->GetText(), Tarsk::TextMstTable::GetText("GachaConfirm_ChargeGem")));
    EXPECT_EQ(Has(confirm->InfoText()->GetText(), Tarsk::TextMstTable::GetText("GachaConfirm_Buy")), c.lack);
    EXPECT_EQ(confirm->MeetButtonText()->GetText(),
              Tarsk::TextMstTable::GetText(c.lack ? "GachaConfirm_BuyButton" : "GachaConfirm_GachaButton"));
    EXPECT_TRUE(confirm->FundButton()->sceneObject()->activeSelf());
    CloseConfirm(top);
    Engine::Object::DestroyImmediate(top->sceneObject());
  }
}

// A point price keeps the paid-gem block (only tickets hide it) and says nothing of gems.
TEST_P(GachaPriceKindsTest, APointPriceShowsThePaidGemBlockAndNoGemTexts) {
  SetGems(3000, 500);
  GachaScene* top = OpenOffer(1);
  ASSERT_NE(top, nullptr);
  auto* confirm = top->ConfirmDialog();
  std::shared_ptr<Tarsk::IGachaPriceData> point;
  for (const auto& price : top->SelectedGacha()->CurrentSet()->PriceList())
    if (price->Number() == 2) point = price;
  ASSERT_TRUE(point);
  ASSERT_EQ(point->ConsumeType(), Tarsk::CONSUME_TYPE::POINT);
  confirm->Open(top->SelectedGacha(), point, 0);
  Frames(30);
  EXPECT_TRUE(confirm->ChargeHave()->activeSelf());
  EXPECT_FALSE(confirm->FreeHave()->activeSelf());
  EXPECT_FALSE(confirm->TicketHave()->activeSelf());
  EXPECT_EQ(confirm->InfoText()->GetText(), "");
  EXPECT_FALSE(confirm->FundButton()->sceneObject()->activeSelf());
}

TEST_P(GachaPriceKindsTest, ThePriceListRowsRunWhatIsHeldAndShowTheirDrawCounts) {
  SetGems(2000, 100);
  // Two tickets in a stack without an own expiry: exactly the ticket row's price.
  Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{77, 7, 2, 0}});
  GachaScene* top = OpenOffer(1);
  ASSERT_NE(top, nullptr);
  ASSERT_TRUE(top->PriceListButton()->sceneObject()->activeSelf());
  std::vector<std::pair<std::uint32_t, std::uint64_t>> released;
  top->PriceListDialog()->OnReleased = [&](std::shared_ptr<Tarsk::IGachaPriceData> price, std::uint64_t itemId) {
    released.emplace_back(price->Number(), itemId);
  };
  top->PriceListButton()->SimulateClick();
  Frames(30);
  auto* list = top->PriceListDialog();
  ASSERT_TRUE(list->IsOpened());
  using Index = Lumeva::Scenes::Gacha::GachaBuyButtonListScrollItem::ButtonIndex;
  struct Row {
    std::uint32_t number;
    const char* count;
    bool enabled;
    Index sprite;
    std::uint64_t itemId;
  };
  // Gems 2,100 below 2,500; paid 100 exactly 100; tickets 2 exactly 2; a zero price.
  const Row rows[] = {
      {5, "10", false, Index::GEM_FREE, 0},
      {6, "1", true, Index::GEM_CHARGE, 0},
      {7, "1", true, Index::GEM_FREE, 77},
      {8, "3", true, Index::ZERO_PRICE, 0},
  };
  std::size_t shownRows = 0;
  for (const auto& row : list->Rows()) shownRows += row && row->sceneObject()->activeSelf() ? 1 : 0;
  ASSERT_EQ(shownRows, std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].number);
    auto* row = list->Rows()[i].Get();
    EXPECT_EQ(row->RunButtonText()->GetText(), rows[i].count);
    EXPECT_EQ(row->SpriteIndex(), rows[i].sprite);
    EXPECT_FALSE(row->ExpireRoot()->activeSelf());
    // The consumable's icon, its body alone.
    ASSERT_NE(row->Icon(), nullptr);
    ASSERT_NE(row->Icon()->Core(), nullptr);
    EXPECT_TRUE(row->Icon()->Core()->sceneObject()->activeSelf());
    EXPECT_NE(row->Icon()->Core()->BodyImage()->sprite(), nullptr);
    released.clear();
    row->RunButton()->SimulateClick();
    if (rows[i].enabled) {
      ASSERT_EQ(released.size(), 1u);
      EXPECT_EQ(released[0], std::make_pair(rows[i].number, rows[i].itemId));
    } else {
      EXPECT_TRUE(released.empty());
    }
  }
  // One gem short of the ten-draw, then exactly its price, once the list is set up again.
  SetGems(2399, 100);
  list->Reload();
  released.clear();
  list->Rows()[0]->RunButton()->SimulateClick();
  EXPECT_TRUE(released.empty());
  SetGems(2400, 100);
  list->Reload();
  list->Rows()[0]->RunButton()->SimulateClick();
  EXPECT_EQ(released.size(), 1u);
  // A stack with its own expiry shows it on the ticket row and is the one the row runs.
  const std::int64_t expire = Fenlow::GameTime::Now().UnixTime() + 86400;
  Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{78, 7, 2, expire}});
  list->Reload();
  auto* ticketRow = list->Rows()[2].Get();
  ASSERT_TRUE(ticketRow->ExpireRoot()->activeSelf());
  Tarsk::MngItemData::ItemDataPtr stack;
  ASSERT_TRUE(Tarsk::MngItemData::TryGetEnableItemData(7, stack) && stack);
  EXPECT_EQ(ticketRow->ExpireText()->GetText(), Tarsk::MngItemData::ToExpireDateString(*stack));
  released.clear();
  ticketRow->RunButton()->SimulateClick();
  ASSERT_EQ(released.size(), 1u);
  EXPECT_EQ(released[0].second, 78u);
}

// A list longer than the panel scrolls: only the view's few rows are built, they are bound to
// the first prices in order, and the last price comes into view, bound and pressable, once
// the list is scrolled to it.
TEST_P(GachaPriceKindsTest, ALongPriceListScrollsThroughAFewReboundRows) {
  SetGems(3000, 500);
  GachaScene* top = OpenOffer(1);
  ASSERT_NE(top, nullptr);
  Tarsk::GachaPriceList prices;
  for (const auto& price : top->SelectedGacha()->CurrentSet()->PriceList())
    if (price->Number() >= 5) prices.push_back(price);
  ASSERT_EQ(prices.size(), 4u);
  Tarsk::GachaPriceList longList;
  for (int i = 0; i < 3; ++i) longList.insert(longList.end(), prices.begin(), prices.end());
  auto* list = top->PriceListDialog();
  std::vector<std::uint32_t> released;
  list->OnReleased = [&](std::shared_ptr<Tarsk::IGachaPriceData> price, std::uint64_t) { released.push_back(price->Number()); };
  list->Open(longList);
  Frames(30);
  ASSERT_TRUE(list->IsOpened());
  ASSERT_NE(list->Scroll(), nullptr);
  EXPECT_EQ(list->Scroll()->DataCount(), 12);
  const auto rows = list->Rows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_LT(rows.size(), longList.size()) << "a row per visible place, not per price";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->Index(), static_cast<int>(i));
    EXPECT_EQ(rows[i]->RunButtonText()->GetText(), std::to_string(longList[i]->PlayCount())) << i;
  }
  list->Scroll()->ScrollItemToTail(11);
  Frames(10);
  const auto after = list->Rows();
  ASSERT_FALSE(after.empty());
  auto* last = after.back().Get();
  ASSERT_EQ(last->Index(), 11);
  EXPECT_EQ(last->SpriteIndex(), Lumeva::Scenes::Gacha::GachaBuyButtonListScrollItem::ButtonIndex::ZERO_PRICE);
  last->RunButton()->SimulateClick();
  EXPECT_EQ(released, std::vector<std::uint32_t>{8});
}

// The notice of the common exchange item shows the held record through its item node (icon,
// name, amount now) and the amount before.
TEST_P(GachaPriceKindsTest, TheExchangeItemNoticeShowsTheHeldRecordThroughItsItemNode) {
  GachaScene* top = OpenOffer(1);
  ASSERT_NE(top, nullptr);
  auto* notice = top->LotteryExchangeItemDialog();
  ASSERT_NE(notice, nullptr);
  ASSERT_NE(notice->ItemDataNode(), nullptr);
  const auto held = std::make_shared<const Tarsk::ItemData>(Tarsk::ProtocolData::Item{90, 7, 5, 0});
  notice->Open(held, 3);
  Frames(30);
  ASSERT_TRUE(notice->IsOpened());
  EXPECT_EQ(notice->ItemDataNode()->Data(), held);
  const auto text = [notice](const char* child) {
    auto* at = notice->ItemDataNode()->transform()->Find(child);
    auto* label = at ? at->GetComponent<Tarsk::TextMeshUI>() : nullptr;
    return label ? label->GetText() : std::string("(none)");
  };
  EXPECT_EQ(text("Name"), held->Name());
  EXPECT_EQ(text("After"), "5");
  EXPECT_EQ(notice->BeforeAmountText()->GetText(), "3");
  auto* icon = notice->ItemDataNode()->transform()->Find("Icon");
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(icon->GetComponent<Engine::Image>(), nullptr);
  EXPECT_NE(icon->GetComponent<Engine::Image>()->sprite(), nullptr);
}

// The page's run button of a price-list offer reaches the list's rows through the top: a
// released row goes through the client check to the confirmation.
TEST_P(GachaPriceKindsTest, AReleasedRowOpensTheConfirmationOverTheList) {
  SetGems(2000, 600);
  GachaScene* top = OpenOffer(1);
  ASSERT_NE(top, nullptr);
  top->PriceListButton()->SimulateClick();
  Frames(30);
  auto* list = top->PriceListDialog();
  ASSERT_TRUE(list->IsOpened());
  list->Rows()[0]->RunButton()->SimulateClick();
  Frames(30);
  auto* confirm = top->ConfirmDialog();
  ASSERT_TRUE(confirm->IsOpened());
  EXPECT_EQ(confirm->FreeAfter()->GetText(), "0");
  EXPECT_EQ(confirm->ChargeAfter()->GetText(), "100");
}

// The page's run buttons of the premium offer with its prices rewritten: a paid-gem single draw
// with a daily limit of one, the ten-draw with its ensured rarity and bonus items, a ticket
// draw of two tickets and a zero price; number 5 goes to the price list.
class GachaRunButtonTest : public GachaConfirmRoadTest {
 protected:
  void SetUp() override {
    GachaConfirmRoadTest::SetUp();
    RewritePremiumPrices("1,1,CHARGE_GEM,1,100,0,1,0,0,1\n"
                         "1,2,GEM,10,2500,0,0,0,1,1\n"
                         "1,3,ITEM,1,2,0,0,7,0,1\n"
                         "1,4,NONE,1,0,0,0,0,0,1\n"
                         "1,5,GEM,10,2500,0,0,0,0,1\n");
    SetGems(3000, 500);
  }
  static Lumeva::Scenes::Gacha::BuyButton* ButtonOf(GachaScene* top, std::uint32_t number) {
    // The page's buttons run from the highest number: 4, 3, 2, 1.
    const std::size_t at = 4 - number;
    return at < top->PriceUI()->Buttons().size() ? top->PriceUI()->Buttons()[at].Get() : nullptr;
  }
  static std::shared_ptr<Tarsk::IGachaPriceData> PriceOf(GachaScene* top, std::uint32_t number) {
    for (const auto& price : top->SelectedGacha()->CurrentSet()->PriceList())
      if (price->Number() == number) return price;
    return nullptr;
  }
};

TEST_P(GachaRunButtonTest, EachButtonShowsItsPriceKindItsLimitsAndItsHints) {
  Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{41, 7, 1, 0}});
  GachaScene* top = OpenOffer(1);
  ASSERT_NE(top, nullptr);
  const auto& buttons = top->PriceUI()->Buttons();
  ASSERT_EQ(buttons.size(), 5u) << "one pooled button per price of the set";
  EXPECT_FALSE(buttons[4]->sceneObject()->activeSelf()) << "number 5 has no page button";
  struct Case {
    std::uint32_t number;
    int textIdx;
    bool priceShown;
  };
  for (const Case& c : {Case{4, 2, false}, Case{3, 0, true}, Case{2, 0, true}, Case{1, 1, true}}) {
    SCOPED_TRACE(c.number);
    auto* button = ButtonOf(top, c.number);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->sceneObject()->activeSelf());
    EXPECT_EQ(button->CurrentTextIdx, c.textIdx);
    EXPECT_EQ(button->PriceText()->sceneObject()->activeSelf(), c.priceShown);
  }
  EXPECT_FALSE(ButtonOf(top, 4)->Icon()->sceneObject()->activeSelf()) << "a zero price shows no icon";

  // The paid single draw: its daily remainder in red on the wide plate.
  auto* paid = ButtonOf(top, 1);
  ASSERT_TRUE(paid->RemainingUI()->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(paid->RemainingUI()->sizeDelta().x, 178.0f);
  EXPECT_EQ(paid->RemainingText()->GetText(), Red(Tarsk::TextMstTable::GetText("GachaResult_RemainingDailyAny")));
  EXPECT_EQ(paid->RemainingCount()->GetText(), Red("1"));
  EXPECT_FALSE(paid->LimitedRoot()->activeSelf());

  // One ticket of two: greyed and off.
  auto* ticket = ButtonOf(top, 3);
  EXPECT_TRUE(ticket->IsGrayout());
  EXPECT_FALSE(ticket->Button()->enabled());

  // The ten-draw's balloon cycles between its ensured rarity (SR and up) and its bonus, one hint
  // per play of the balloon's cycle state.
  auto* balloon = ButtonOf(top, 2)->Popup();
  ASSERT_TRUE(balloon->sceneObject()->activeSelf());
  const std::vector<std::string> hints{Tarsk::TextMstTable::GetText("GachaTop_BuyButton_Balloon_ReritySR"),
                                       Tarsk::TextMstTable::GetText("GachaTop_BuyButton_Balloon_BonusItem")};
  ASSERT_EQ(balloon->Texts(), hints);
  EXPECT_EQ(balloon->AnimIndex(), 0);
  EXPECT_EQ(balloon->Animator()->CurrentStateInfo().StateName, "BalloonCycle");
  std::vector<std::string> seen{balloon->Label()->GetText()};
  for (int i = 0; i < 2; ++i) {
    Frames(160);
    seen.push_back(balloon->Label()->GetText());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{hints[0], hints[1], hints[0]}));

  // The paid draw's one hint (its daily limit) stays, its state held at the end.
  auto* single = paid->Popup();
  ASSERT_EQ(single->Texts().size(), 1u);
  EXPECT_EQ(single->AnimIndex(), 2);
  EXPECT_EQ(single->Animator()->CurrentStateInfo().StateName, "BalloonStay");
  EXPECT_EQ(single->Label()->GetText(), single->Texts().front());
  Engine::Object::DestroyImmediate(top->sceneObject());
}

// A used-up daily limit covers the button with its reason, and a tap does nothing.
TEST_P(GachaRunButtonTest, AUsedUpDailyLimitCoversTheButtonAndATapDoesNothing) {
  GachaScene* top = OpenOffer(1);
  ASSERT_NE(top, nullptr);
  PriceOf(top, 1)->SetExecuteCount(1, 1);
  top->Controller()->SelectGacha(top->SelectedGacha());
  Frames(5);
  auto* paid = ButtonOf(top, 1);
  ASSERT_TRUE(paid->LimitedRoot()->activeSelf());
  EXPECT_EQ(paid->LimitedText()->GetText(), Tarsk::TextMstTable::GetText("GachaTop_LimitOverDailyRepeat"));
  EXPECT_FALSE(paid->RemainingUI()->sceneObject()->activeSelf()) << "nothing remains";
  EXPECT_FALSE(paid->Popup()->sceneObject()->activeSelf()) << "its one limit is used up";
  paid->Button()->SimulateClick();
  Frames(30);
  EXPECT_FALSE(top->ConfirmDialog()->IsOpened());
  Engine::Object::DestroyImmediate(top->sceneObject());
}

// A step-up offer: the step plate on the button of price number 1 only; past its last step
// every button is covered with the step-up's end.
TEST_P(GachaRunButtonTest, AStepUpOfferShowsItsStepAndPastItsLastStepCoversItsButtons) {
  GachaScene* top = OpenOffer(2);
  ASSERT_NE(top, nullptr);
  auto* step = dynamic_cast<Tarsk::StepupGachaSetData*>(top->SelectedGacha()->CurrentSet());
  ASSERT_NE(step, nullptr);
  std::size_t shown = 0;
  for (const auto& button : top->PriceUI()->Buttons()) {
    if (!button->sceneObject()->activeSelf()) continue;
    ++shown;
    const bool first = button->StepPlate()->activeSelf();
    EXPECT_FALSE(button->LimitedRoot()->activeSelf());
    if (first)
      EXPECT_EQ(button->StepText()->GetText(),
                Tarsk::TextMstTable::GetText("Common_OwnedAndCostAmount", Tarsk::TextMstTable::GetText("Common_PinkText", step->StepNo()),
                                             step->MaxStepNo));
  }
  ASSERT_GT(shown, 0u);
  std::size_t plates = 0;
  for (const auto& button : top->PriceUI()->Buttons()) plates += button->StepPlate()->activeSelf() ? 1 : 0;
  EXPECT_EQ(plates, 1u) << "only price number 1 carries the plate";

  step->MaxStepNo = step->StepNo() - 1;
  top->Controller()->SelectGacha(top->SelectedGacha());
  Frames(5);
  for (const auto& button : top->PriceUI()->Buttons()) {
    if (!button->sceneObject()->activeSelf()) continue;
    EXPECT_TRUE(button->LimitedRoot()->activeSelf());
    EXPECT_EQ(button->LimitedText()->GetText(), Tarsk::TextMstTable::GetText("GachaTop_LimitStepup"));
  }
  Engine::Object::DestroyImmediate(top->sceneObject());
}

INSTANTIATE_TEST_SUITE_P(Screens, GachaRunButtonTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

// The consumption dialog: what the price takes before and after; execute reports after the
// close, close reports nothing, and a closed dialog's buttons do nothing.
TEST_P(GachaConfirmRoadTest, TheConsumptionDialogReportsItsExecuteAfterClosing) {
  SetGems(2800, 500);
  GachaScene* top = OpenOffer(1);
  ASSERT_NE(top, nullptr);
  auto* exec = top->GetComponentInChildren<Lumeva::Scenes::Gacha::GachaExecDialog>(true);
  ASSERT_NE(exec, nullptr);
  std::shared_ptr<Tarsk::IGachaPriceData> single;
  for (const auto& price : top->SelectedGacha()->CurrentSet()->PriceList())
    if (price->Number() == 1) single = price;
  ASSERT_TRUE(single);
  int reported = 0;
  bool openAtReport = true;
  exec->OnExec = [&](std::shared_ptr<Tarsk::IGachaData> gacha, std::shared_ptr<Tarsk::IGachaPriceData> price) {
    ++reported;
    openAtReport = exec->IsOpened();
    EXPECT_EQ(gacha, top->SelectedGacha());
    EXPECT_EQ(price, single);
  };
  exec->Open(top->SelectedGacha(), single);
  Frames(30);
  ASSERT_TRUE(exec->IsOpened());
  const auto row = Tarsk::DialogMstTable::Get("GachaExec");
  ASSERT_TRUE(row);
  EXPECT_EQ(exec->TitleText()->GetText(), row->Title());
  EXPECT_EQ(exec->MessageText()->GetText(),
            Fenlow::StringExtensions::AsFormat(row->Message(), Tarsk::GachaPriceDataExtensions::ToConsumeNameWithValue(*single),
                                               top->SelectedGacha()->Info()->Name()));
  EXPECT_EQ(exec->ConsumeName()->GetText(), Tarsk::GachaPriceDataExtensions::ToConsumeName(*single));
  EXPECT_EQ(exec->BeforeText()->GetText(), "3300");
  EXPECT_EQ(exec->AfterText()->GetText(), "3050");
  exec->CloseButton()->Button()->SimulateClick();
  Frames(30);
  EXPECT_FALSE(exec->IsOpened());
  EXPECT_EQ(reported, 0);
  exec->ExecButton()->Button()->SimulateClick();  // closed: no press
  Frames(30);
  EXPECT_EQ(reported, 0);
  exec->Open(top->SelectedGacha(), single);
  Frames(30);
  exec->ExecButton()->Button()->SimulateClick();
  Frames(30);
  EXPECT_FALSE(exec->IsOpened());
  EXPECT_EQ(reported, 1);
  EXPECT_FALSE(openAtReport);
}

INSTANTIATE_TEST_SUITE_P(Screens, GachaConfirmRoadTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, GachaPriceKindsTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

INSTANTIATE_TEST_SUITE_P(Screens, GachaTopRoadTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

// The footer's gacha button opens a screen only when its template is registered.
TEST(GachaRegistration, TheShippedScenesHoldTheGachaScreens) {
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  EXPECT_TRUE(Tarsk::SceneRegistry::HasScreen(Tarsk::SceneType::GachaScene));
  EXPECT_TRUE(Tarsk::SceneRegistry::HasScreen(Tarsk::SceneType::GachaPlayScene));
  EXPECT_TRUE(Tarsk::SceneRegistry::HasScreen(Tarsk::SceneType::GachaResultScene));
  EXPECT_TRUE(Tarsk::SceneRegistry::HasScreen(Tarsk::SceneType::GachaDetailDialogScene));
}

}  // namespace
