#include "lumeva/cards/growth/training/TrainingScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Renderers.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/Screen.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "lumeva/cards/carddetail/CardDetailScene.h"
#include "lumeva/cards/memberlist/MemberListScene.h"
#include "lumeva/cards/growth/practice/PracticeScene.h"
#include "lumeva/reward/RewardDetailDialog.h"
#include "lumeva/cards/growth/testing/GrowthScreenContent.h"
#include "lumeva/cards/growth/training/TrainingSelectDialog.h"
#include "lumeva/cards/testing/RecordedReveal.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/data/managers/ManagerPorts.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/model/testing/MissionChallengeTesting.h"
#include "tarsk/data/save/MngSaveData.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/testing/GuideTesting.h"
#include "tarsk/masterdata/NavigationMstTable.h"
#include "UiPictures.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/story/SysVoiceTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/ui/dialog/UIController.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::TrainingScene;
using Tarsk::SceneController;
using Tarsk::SceneType;

Lumeva::CardPtr TrainingOwned(std::uint64_t uniqueId) { return Tarsk::MngCardData::GetCardDataByUniqueId(uniqueId); }

// Where a finger touches a control: the centre of its rectangle on the screen.
Engine::Vector2 TrainingScreenPoint(Engine::Component* c) {
  auto* rect = static_cast<Engine::RectTransform*>(c->transform());
  Engine::Vector3 corners[4];
  rect->GetWorldCorners(corners);
  return Engine::Canvas::Of(rect)->rootCanvas()->WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
}

bool TrainingSettled() {
  return SceneController::TopSceneType() == SceneType::TrainingScene && !SceneController::IsSwitching() && TrainingScene::Instance() != nullptr;
}

class TrainingSceneTest : public Tarsk::ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    [[maybe_unused]] volatile auto keep = &Engine::HorizontalLayoutGroup::setSpacing;
    Engine::Screen::SetResolution(1920, 1080);
    Lumeva::GrowthTesting::UseGrowthContent();
    std::ifstream uidb(fs::path(LUMEVA_UI_CONTENT) / "templates" / "UIDB.asset", std::ios::binary);
    Tarsk::UIDB::Parse(std::string((std::istreambuf_iterator<char>(uidb)), {}), "UIDB");
    Tarsk::UIController::Initialize();
    Engine::Object::DontDestroyOnLoad(Tarsk::UIController::Instance()->sceneObject()->transform()->root()->sceneObject());
    Engine::Log::AddMainThreadHandler(handler);
  }
  void TearDown() override {
    Engine::Log::RemoveMainThreadHandler(handler);
    MemberManagerTest::TearDown();
  }
  Engine::Log::Handler handler = [](const std::string& message, const std::string&, Engine::LogType type) {
    if (type == Engine::LogType::Error || type == Engine::LogType::Exception) ADD_FAILURE() << message;
  };
  TrainingScene* Open(const Lumeva::CardPtr& card, std::optional<Lumeva::CardList> list = std::nullopt) {
    SceneController::CleanPushSceneSingle(SceneType::StampScene);
    if (!RunUntil([] { return SceneController::TopSceneType() == SceneType::StampScene && !SceneController::IsSwitching(); })) return nullptr;
    SceneController::PushSceneAdditive(SceneType::TrainingScene,
                                       TrainingScene::CreateInput(SceneType::MemberListScene, card, list, SceneType::MemberListScene));
    if (!RunUntil([] { return TrainingSettled() && Tarsk::InputManager::LockCount() == 0; })) return nullptr;
    Tick(3);
    return TrainingScene::Instance();
  }
};

// Card 101 (R, master card 1001) is at its maximum level; its step needs 3 of Star Crystal or
// Moon Crystal and 5000 coins.
// The records the training panels share: the pair of one evolve step (before it as the card is,
// after it at the next step's maximum level and the card's highest skill level; for a card just
// evolved, one step lower and the card itself), and a candidate material with its chosen amount.
TEST_F(TrainingSceneTest, TheStepPairAndTheMaterialRecordsHoldWhatThePanelsShow) {
  using Lumeva::Scenes::Training::TrainingCardData;
  const auto card = TrainingOwned(101);
  ASSERT_NE(card, nullptr);
  ASSERT_FALSE(card->IsMaxEvolved());
  const auto pair = TrainingCardData::CreateFrom(*card);
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->CardUniqueId, 101u);
  const auto& from = pair->CardDataFrom;
  EXPECT_EQ(from->UniqueId(), 101u);
  EXPECT_EQ(from->CardId(), card->CardId());
  EXPECT_EQ(from->Level(), card->Level());
  EXPECT_EQ(from->EvolveCount(), card->EvolveCount());
  EXPECT_EQ(from->IsEvolved(), card->IsEvolved());
  EXPECT_EQ(from->SkillLevel(), card->SkillLevel());
  const auto& to = pair->CardDataTo;
  EXPECT_EQ(to->UniqueId(), 101u);
  EXPECT_EQ(to->CardId(), card->CardId());
  EXPECT_EQ(to->Level(), from->NextCardEvolveMst().MaxLevel());
  EXPECT_EQ(to->EvolveCount(), from->NextEvolveCount());
  EXPECT_TRUE(to->IsEvolved());
  EXPECT_EQ(to->SkillLevel(), Tarsk::CardData::CreateFullStatusSampleCard(card->CardId())->SkillLevel());
  EXPECT_EQ(pair->HavingSubNum(), card->SubAmount());
  // Just evolved: one step lower (never below 0), not evolved, the same level and skill level.
  struct Case {
    std::int32_t evolveCount, fromCount;
  };
  for (const Case c : {Case{1, 0}, Case{0, 0}}) {
    SCOPED_TRACE(c.evolveCount);
    const Lumeva::CardPtr evolved(Tarsk::CardData::CreateMultiPlaySampleCard(101, card->CardId(), card->Level(), c.evolveCount,
                                                                            c.evolveCount > 0, card->SkillLevel()));
    ASSERT_NE(evolved, nullptr);
    const auto back = TrainingCardData::CreateTo(evolved);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->CardDataTo, evolved);
    EXPECT_EQ(back->CardDataFrom->EvolveCount(), c.fromCount);
    EXPECT_FALSE(back->CardDataFrom->IsEvolved());
    EXPECT_EQ(back->CardDataFrom->Level(), card->Level());
    EXPECT_EQ(back->CardDataFrom->SkillLevel(), card->SkillLevel());
  }
  // A material: held or not, its chosen amount starts at 0 and a copy keeps all three.
  Lumeva::Training::TrainingItemData held(Tarsk::ItemMstTable::Get(4), Tarsk::MngItemData::GetItemData(4));
  EXPECT_EQ(held.ItemId(), 4u);
  EXPECT_EQ(held.ItemName(), Tarsk::ItemMstTable::Get(4)->Name());
  EXPECT_EQ(held.HaveNum(), 10);
  EXPECT_EQ(held.SelectNum(), 0);
  held.PlusNum();
  held.PlusNum();
  held.MinusNum();
  EXPECT_EQ(held.SelectNum(), 1);
  const Lumeva::Training::TrainingItemData copy(held);
  EXPECT_EQ(copy.ItemMst, held.ItemMst);
  EXPECT_EQ(copy.ItemData, held.ItemData);
  EXPECT_EQ(copy.SelectNum(), 1);
  held.SetSelectNum(3);
  EXPECT_EQ(copy.SelectNum(), 1);
  const Lumeva::Training::TrainingItemData none(Tarsk::ItemMstTable::Get(17), nullptr);
  EXPECT_EQ(none.HaveNum(), 0);
}

// A mission to evolve one owned card (master card 1001, owned as 101): its challenge pushes the
// training as the only screen, on that card alone.
TEST_F(TrainingSceneTest, ATargetCardMissionsChallengeOpensTheTrainingOnItsCard) {
  Tarsk::HeldAmounts::Set(std::make_shared<Tarsk::ManagerHeldAmounts>());
  const auto target = Tarsk::ModelTesting::RunMissionChallenge(Tarsk::MISSION_CONDITION_TYPE::CARD_EVOLVE_TARGET_COUNT, "[1001]");
  Tarsk::HeldAmounts::Set(nullptr);
  ASSERT_EQ(target.calls, std::vector<std::string>{"push " + std::to_string(static_cast<int>(SceneType::TrainingScene))});
  SceneController::CleanPushSceneSingle(SceneType::TrainingScene, target.input);
  ASSERT_TRUE(RunUntil([] { return TrainingSettled() && Tarsk::InputManager::LockCount() == 0; }));
  Tick(3);
  TrainingScene* scene = TrainingScene::Instance();
  ASSERT_NE(scene->CurrentCard(), nullptr) << "the screen opened without the mission's card";
  EXPECT_EQ(scene->CurrentCard()->UniqueId(), 101u);
  EXPECT_FALSE(scene->Pager()->IsVisible()) << "no card list to page through";
}

TEST_F(TrainingSceneTest, TheMaterialsAreChosenInTheSettingDialogAndTheEvolutionLeadsToLevelPractice) {
  TrainingScene* scene = Open(TrainingOwned(101));
  ASSERT_NE(scene, nullptr);
  auto& session = scene->Session();
  ASSERT_EQ(session.Requirements().size(), 1u);
  EXPECT_FALSE(session.Requirements()[0].IsFixed());
  EXPECT_FALSE(scene->EvolveButton()->enabled());
  // The way with a duplicate card is closed without duplicates; the item way is open.
  const auto methods = Lumeva::Training::EvolveMethods(session.Pair().get());
  EXPECT_FALSE(methods.cardEnabled);
  EXPECT_TRUE(methods.itemEnabled);
  EXPECT_EQ(scene->BalloonText()->GetText(), Tarsk::TextMstTable::GetText("Practice_ItemShortageAlert"));
  ASSERT_TRUE(scene->SelectBox(0)->activeSelf());
  EXPECT_EQ(scene->SelectBox(1), nullptr) << "one box for one requirement";

  // Escape keeps the earlier (empty) choice.
  scene->OpenSettingDialog(0);
  ASSERT_TRUE(RunUntil([&] { return scene->SettingRow(0) != nullptr; })) << "the list builds its rows";
  ASSERT_TRUE(scene->SettingRoot()->activeSelf());
  scene->SettingRow(0)->Plus()->SimulateClick();
  scene->CloseSetting(false);
  EXPECT_TRUE(session.Selected().empty());
  // One from each item, then the rest of the first; OK keeps it.
  scene->OpenSettingDialog(0);
  ASSERT_TRUE(RunUntil([&] { return scene->SettingRow(0) != nullptr; })) << "the list builds its rows";
  scene->SettingRow(1)->Plus()->SimulateClick();
  scene->SettingRow(0)->MaxUse()->SimulateClick();
  EXPECT_EQ(scene->Setting().Total(), 3);
  EXPECT_FALSE(scene->SettingRow(0)->Plus()->enabled());
  scene->CloseSetting(true);
  EXPECT_FALSE(scene->SettingRoot()->activeSelf());
  ASSERT_EQ(session.Selected().size(), 2u);
  EXPECT_TRUE(scene->EvolveButton()->enabled());
  EXPECT_FALSE(scene->Balloon()->activeSelf());

  auto reveal = std::make_shared<Lumeva::CardsTesting::RecordedReveal>();
  Lumeva::CardRevealReplay::Install(reveal);
  Answer("card_evolve", R"({"card":{"id":101,"master_card_id":1001,"exp":60000,"skill_exp":0,"evolve":[{"type":2,"count":1}],"episode":[],"created_date_time":0},"card_sub_list":[],"item_list":[],"point_list":[{"type":1,"amount":95000}],"gift_list":[],"clear_mission_ids":[]})");
  scene->SendCardEvolve();
  EXPECT_FALSE(scene->EvolveButton()->enabled()) << "one request at a time";
  ASSERT_TRUE(RunUntil([&] { return scene->Effect()->IsPlaying(); }));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0) << "the lock goes before the performance";
  EXPECT_EQ(scene->Effect()->EffectIndex(), 0);
  EXPECT_TRUE(scene->Effect()->FirstEvolve());
  EXPECT_FALSE(scene->Effect()->ValidMovie()) << "no evolved voice: no white flash";
  // The reveal of the evolved card: the first evolution's movies, then its awakening.
  ASSERT_EQ(reveal->evolves.size(), 1u);
  EXPECT_EQ(reveal->evolves[0]->card->EvolveCount(), 1);
  EXPECT_EQ(reveal->evolves[0]->steps, (std::vector<std::string>{"prepare", "setup movie", "play"}));
  reveal->evolves[0]->played.Call();
  ASSERT_TRUE(RunUntil([&] { return scene->ResultRoot()->activeSelf(); }));
  EXPECT_EQ(scene->ResultBeforeText()->GetText(), "30");
  EXPECT_EQ(scene->ResultAfterText()->GetText(), "40");
  scene->CloseResult();
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::PracticeScene && !SceneController::IsSwitching(); }));
  ASSERT_NE(Lumeva::PracticeSceneBase::Instance(), nullptr);
  EXPECT_EQ(Lumeva::PracticeSceneBase::Instance()->CurrentCard()->UniqueId(), 101u);
}

// The coins on the threshold: one short of the step's price keeps the button off and says why,
// exactly the price turns it on.
// A tap on the card before or after the step opens that card's detail over the training screen
// (the card alone, without practice tabs); its back button returns to the training.
TEST_F(TrainingSceneTest, ATapOnEitherCardOpensItsDetailOverTheTraining) {
  for (const bool after : {false, true}) {
    SCOPED_TRACE(after);
    TrainingScene* scene = Open(TrainingOwned(101));
    ASSERT_NE(scene, nullptr);
    const auto pair = scene->Session().Pair();
    ASSERT_NE(pair, nullptr);
    Tarsk::ButtonEvent* button = after ? scene->AfterCardButton() : scene->BeforeCardButton();
    ASSERT_NE(button, nullptr);
    button->SimulateClick();
    ASSERT_TRUE(RunUntil([] {
      return SceneController::TopSceneType() == SceneType::CardDetailScene && !SceneController::IsSwitching() &&
             Lumeva::CardDetailScene::Instance() && Tarsk::InputManager::LockCount() == 0;
    }));
    auto* detail = Lumeva::CardDetailScene::Instance();
    const auto& shown = after ? pair->CardDataTo : pair->CardDataFrom;
    ASSERT_NE(detail->CurrentCard(), nullptr);
    EXPECT_EQ(detail->CurrentCard()->CardId(), shown->CardId());
    EXPECT_EQ(detail->CurrentCard()->EvolveCount(), shown->EvolveCount());
    EXPECT_FALSE(detail->IsLevelEnabled());
    EXPECT_EQ(detail->CurrentMemberList().Count(), 1);
    detail->OnBack();
    ASSERT_TRUE(RunUntil([] { return TrainingSettled() && Tarsk::InputManager::LockCount() == 0; }));
    EXPECT_EQ(TrainingScene::Instance()->Session().Card()->UniqueId(), 101u);
  }
}

// A tap on the icon of a fixed material shows the item's detail under the heading of what is held.
TEST_F(TrainingSceneTest, ATapOnAFixedMaterialsIconShowsTheItemHeld) {
  // Card 112 (UR, master card 1012) at its maximum level: Star or Moon Crystal, and the group's
  // ribbon (item 5) alone once the other ribbon has no condition row.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EvolveItemConditionMstTable>(
      "master_item_id,number,type,value_list,master_release_label_id\n4,1,NONE,[],1\n5,1,BAND_CATEGORY,[1/2],1\n17,1,NONE,[],1\n"));
  Tarsk::MngCardData::SetCardDataList({Tarsk::ManagerTesting::CardRecord(112, 1012, 131140)});
  for (const char* art : {"UI/Reward", "UI/Periphery"}) ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / art, art, ".png");
  TrainingScene* scene = Open(TrainingOwned(112));
  ASSERT_NE(scene, nullptr);
  ASSERT_NE(scene->FixRow(0), nullptr);
  ASSERT_TRUE(scene->FixRow(0)->sceneObject()->activeSelf());
  ASSERT_NE(scene->FixIconButton(0), nullptr);
  scene->FixIconButton(0)->SimulateClick();
  ASSERT_TRUE(RunUntil([] {
    auto* dialog = Lumeva::RewardDetailDialog::Instance();
    return dialog && dialog->IsOpened() && Tarsk::InputManager::LockCount() == 0;
  }));
  using Type = Lumeva::RewardDetailDialog::RewardTextType;
  EXPECT_EQ(Lumeva::RewardDetailDialog::Instance()->NumTitleText()->GetText(),
            Tarsk::TextMstTable::GetText(Lumeva::RewardDetailDialog::TextIdOf(Type::Possession)));
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::TrainingScene);
}

// The text on a material icon ("×amount").
std::string TrainingIconAmount(Lumeva::Scenes::Training::NeedMaterialIcon* icon) {
  Engine::Transform* t = icon && icon->Icon() ? icon->Icon()->transform()->Find("Amount/Text") : nullptr;
  auto* text = t ? t->sceneObject()->GetComponent<Tarsk::TextMeshUI>() : nullptr;
  return text ? text->GetText() : std::string("(none)");
}

// Extra evolve materials: two of the third sub kind, and three more main ones.
void TrainingExtraItems() {
  using Tarsk::MstTesting::WriteAndLoad;
  std::string items = Tarsk::SampleTesting::ReadSource("Mst/item");
  if (!items.empty() && items.back() != '\n') items += '\n';
  const char* rows[][2] = {{"901", "Test Charm,CARD_EVOLVE,CARD_EVOLVE_SUB_3"}, {"902", "Test Bell,CARD_EVOLVE,CARD_EVOLVE_SUB_3"},
                           {"903", "Test Gem A,CARD_EVOLVE,CARD_EVOLVE"},        {"904", "Test Gem B,CARD_EVOLVE,CARD_EVOLVE"},
                           {"905", "Test Gem C,CARD_EVOLVE,CARD_EVOLVE"}};
  for (const auto& r : rows)
    items += std::string(r[0]) + "," + r[1] + ",0,1,0,Material.,Use it in training.,Tests.,0,item_star_crystal,ENHANCEMENT,60,,NONE,1\n";
  ASSERT_TRUE(WriteAndLoad<Tarsk::ItemMstTable>(items));
  ASSERT_TRUE(WriteAndLoad<Tarsk::EvolveItemAmountMstTable>(
      "rarity,evolve_count,effect_type,amount,master_release_label_id\nR,1,CARD_EVOLVE,3,1\nUR,1,CARD_EVOLVE,10,1\n"
      "UR,1,CARD_EVOLVE_SUB_1,3,1\nUR,1,CARD_EVOLVE_SUB_2,3,1\nUR,1,CARD_EVOLVE_SUB_3,12,1\n"));
  // Ten of each gem held; none of the charm or the bell.
  std::vector<Tarsk::ProtocolData::Item> held;
  for (const std::uint32_t id : {903u, 904u, 905u}) {
    Tarsk::ProtocolData::Item item;
    item.id = 7000 + id;
    item.master_item_id = id;
    item.amount = 10;
    held.push_back(item);
  }
  Tarsk::MngItemData::UpdateItemDataTable(held);
}

// Whether the setting list's row stands wholly inside the list's view.
bool TrainingInView(Lumeva::Training::TrainingSettingItemScroll* list, Lumeva::Training::TrainingSettingItem* row) {
  if (!list || !row) return false;
  Engine::Vector3 view[4], cell[4];
  static_cast<Engine::RectTransform*>(list->transform()->Find("View"))->GetWorldCorners(view);
  static_cast<Engine::RectTransform*>(row->transform())->GetWorldCorners(cell);
  return cell[0].y >= view[0].y - 0.5f && cell[1].y <= view[1].y + 0.5f;
}

// The panel: a row per fixed material with the item's icon and the amount needed on it, the
// amount held in red when short; a box per selectable requirement with an icon per chosen item
// (each showing that item's detail). Rows and boxes are made as many as needed and, for a card
// with fewer, hidden and kept.
TEST_F(TrainingSceneTest, TheMaterialPanelShowsEachItemsIconAndAsManyRowsAndBoxesAsTheStepNeeds) {
  TrainingExtraItems();
  for (const char* art : {"UI/Reward", "UI/Periphery"}) ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / art, art, ".png");
  const std::string head = "master_item_id,number,type,value_list,master_release_label_id\n";
  struct Case {
    const char* what;
    const char* conditions;
    std::vector<std::uint32_t> fixed;
    std::size_t boxes;
  };
  const Case cases[] = {
      {"three fixed rows", "4,1,NONE,[],1\n17,1,NONE,[],1\n5,1,NONE,[],1\n6,1,NONE,[],1\n901,1,NONE,[],1\n", {5, 6, 901}, 1},
      {"four boxes", "4,1,NONE,[],1\n17,1,NONE,[],1\n5,1,NONE,[],1\n18,1,NONE,[],1\n6,1,NONE,[],1\n19,1,NONE,[],1\n901,1,NONE,[],1\n902,1,NONE,[],1\n",
       {}, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EvolveItemConditionMstTable>(head + c.conditions));
    Tarsk::MngCardData::SetCardDataList({Tarsk::ManagerTesting::CardRecord(112, 1012, 131140), Tarsk::ManagerTesting::CardRecord(101, 1001, 60000)});
    const Lumeva::CardList list{TrainingOwned(112), TrainingOwned(101)};
    TrainingScene* scene = Open(list[0], list);
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->CurrentMemberList().Count(), 2);
    EXPECT_EQ(scene->ItemLayout()->FixRoot()->activeSelf(), !c.fixed.empty());
    for (std::size_t k = 0; k < c.fixed.size(); ++k) {
      SCOPED_TRACE(k);
      auto* row = scene->FixRow(k);
      ASSERT_NE(row, nullptr);
      EXPECT_TRUE(row->sceneObject()->activeSelf());
      EXPECT_EQ(row->UseMasterItemId(), c.fixed[k]);
      EXPECT_EQ(row->NeedItem()->ItemId(), c.fixed[k]);
      const bool charm = c.fixed[k] == 901;  // 12 needed, none held
      EXPECT_EQ(TrainingIconAmount(row->NeedItem()), std::string("<size=20>×</size>") + (charm ? "12" : "3"));
      EXPECT_EQ(row->NameText()->GetText(), Tarsk::ItemMstTable::Get(c.fixed[k])->Name());
      EXPECT_EQ(row->IsEnough(), !charm);
      EXPECT_EQ(row->HaveNumText()->GetText(), charm ? Tarsk::TextMstTable::GetText("Common_RedText", "0") : "10");
    }
    for (std::size_t k = 0; k < c.boxes; ++k) {
      SCOPED_TRACE(k);
      ASSERT_NE(scene->SelectItem(k), nullptr);
      EXPECT_TRUE(scene->SelectBox(k)->activeSelf());
      EXPECT_TRUE(scene->SelectItem(k)->NoSetting()->activeSelf());
      EXPECT_FALSE(scene->SelectItem(k)->IconParent()->activeSelf());
      EXPECT_EQ(scene->SelectBoxAmount(k)->GetText(), Tarsk::TextMstTable::GetText("Common_RedText", "0"));
    }
    if (c.fixed.empty()) continue;

    // Three Star Crystals and two Moon Crystals chosen: their icons in the box.
    scene->SelectButton(0)->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return scene->SettingRow(1) != nullptr; }));
    for (int i = 0; i < 3; ++i) scene->SettingRow(0)->Plus()->SimulateClick();
    for (int i = 0; i < 2; ++i) scene->SettingRow(1)->Plus()->SimulateClick();
    scene->SettingOkButton()->SimulateClick();
    auto* box = scene->SelectItem(0);
    EXPECT_FALSE(box->NoSetting()->activeSelf());
    ASSERT_TRUE(box->IconParent()->activeSelf());
    ASSERT_EQ(box->Icons().size(), 2u);
    const std::pair<std::uint32_t, const char*> chosen[] = {{4, "3"}, {17, "2"}};
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_TRUE(box->Icons()[k]->sceneObject()->activeSelf());
      EXPECT_EQ(box->Icons()[k]->ItemId(), chosen[k].first);
      EXPECT_EQ(TrainingIconAmount(box->Icons()[k].Get()), std::string("<size=20>×</size>") + chosen[k].second);
    }
    box->Icons()[1]->IconButton()->SimulateClick();
    ASSERT_TRUE(RunUntil([] {
      auto* dialog = Lumeva::RewardDetailDialog::Instance();
      return dialog && dialog->IsOpened() && Tarsk::InputManager::LockCount() == 0;
    }));
    auto* dialog = Lumeva::RewardDetailDialog::Instance();
    EXPECT_EQ(dialog->NumTitleText()->GetText(),
              Tarsk::TextMstTable::GetText(Lumeva::RewardDetailDialog::TextIdOf(Lumeva::RewardDetailDialog::RewardTextType::Possession)));
    bool named = false;
    for (auto* text : dialog->sceneObject()->GetComponentsInChildren<Tarsk::TextMeshUI>(false))
      named |= text->GetText() == Tarsk::ItemMstTable::Get(17)->Name();
    EXPECT_TRUE(named) << "the detail of the icon tapped";
    dialog->Close();
    ASSERT_TRUE(RunUntil([] { return !Lumeva::RewardDetailDialog::Instance()->IsOpened() && Tarsk::InputManager::LockCount() == 0; }));

    // The next card (an R card: one box, no fixed row): the rows are hidden, not removed.
    scene->OnMove(true);
    ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
    ASSERT_EQ(scene->CurrentCard()->UniqueId(), 101u);
    EXPECT_FALSE(scene->ItemLayout()->FixRoot()->activeSelf());
    ASSERT_EQ(scene->ItemLayout()->Rows().size(), 3u);
    for (const auto& row : scene->ItemLayout()->Rows()) EXPECT_FALSE(row->sceneObject()->activeSelf());
    EXPECT_TRUE(scene->SelectBox(0)->activeSelf());
    EXPECT_TRUE(scene->SelectItem(0)->NoSetting()->activeSelf());
    for (const auto& icon : scene->SelectItem(0)->Icons()) EXPECT_FALSE(icon->sceneObject()->activeSelf());
  }
}

// More candidates than the setting list's view holds: the list scrolls to every one, and it
// opens again at its top.
TEST_F(TrainingSceneTest, TheSettingListScrollsToEveryCandidateAndOpensAtItsTop) {
  TrainingExtraItems();
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EvolveItemConditionMstTable>(
      "master_item_id,number,type,value_list,master_release_label_id\n4,1,NONE,[],1\n17,1,NONE,[],1\n903,1,NONE,[],1\n904,1,NONE,[],1\n"
      "905,1,NONE,[],1\n"));
  TrainingScene* scene = Open(TrainingOwned(101));  // an R card: 3 of any of five
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->Session().Requirements().size(), 1u);
  ASSERT_EQ(scene->Session().Requirements()[0].Items.size(), 5u);
  Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  Engine::Screen::SetDpi(300);
  scene->SelectButton(0)->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return scene->SettingRow(0) != nullptr; }));
  Tick(20);
  EXPECT_FALSE(TrainingInView(scene->SettingScroll(), scene->SettingRow(4))) << "the last candidate is out of view";
  // A finger drags the list up.
  Engine::Vector2 p = TrainingScreenPoint(scene->SettingScroll());
  Engine::Input::queue().PushTouchDown(1, p);
  Tick(1);
  for (int i = 0; i < 12; ++i) {
    p = p + Engine::Vector2{0, 30};
    Engine::Input::queue().PushTouchMove(1, p);
    Tick(1);
  }
  Engine::Input::queue().PushTouchUp(1, p);
  ASSERT_TRUE(RunUntil([&] { return TrainingInView(scene->SettingScroll(), scene->SettingRow(4)) && !scene->SettingScroll()->IsScrolling(); }));
  Tick(30);
  auto* last = scene->SettingRow(4);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->NameText()->GetText(), "Test Gem C");
  last->Plus()->SimulateClick();
  EXPECT_EQ(scene->Setting().Items()[4].SelectNum(), 1);
  EXPECT_LT(scene->SettingScroll()->VerticalNormalizedPosition(), 0.5f);
  scene->SettingOkButton()->SimulateClick();
  // Opened again: at the top once the list stands.
  scene->SelectButton(0)->SimulateClick();
  Tick(30);
  EXPECT_NEAR(scene->SettingScroll()->VerticalNormalizedPosition(), 1.0f, 0.01f);
  ASSERT_NE(scene->SettingRow(0), nullptr);
  EXPECT_EQ(scene->SettingRow(0)->NameText()->GetText(), Tarsk::ItemMstTable::Get(4)->Name());
  EXPECT_TRUE(TrainingInView(scene->SettingScroll(), scene->SettingRow(0)));
  EXPECT_FALSE(TrainingInView(scene->SettingScroll(), scene->SettingRow(4)));
}

// The evolve method select dialog (no shipped screen opens it): the card before and after the
// step with their stars, the item way open when an item of the step fits the card, the card way
// only with a duplicate; its card row and empty message. Without a pair it stays closed.
TEST_F(TrainingSceneTest, TheEvolveMethodDialogOpensTheCardWayOnlyWithADuplicate) {
  using Lumeva::Scenes::Training::TrainingSelectDialog;
  std::ifstream file(fs::path(LUMEVA_UI_CONTENT) / "growth" / "TrainingSelectDialog.json");
  Engine::SceneTemplate* dialogTemplate =
      Engine::SceneTemplate::Parse(std::string((std::istreambuf_iterator<char>(file)), {}), "TrainingSelectDialog");
  ASSERT_NE(dialogTemplate, nullptr);
  for (const std::int32_t duplicates : {0, 1}) {
    SCOPED_TRACE(duplicates);
    Tarsk::MngCardData::SetCardDataList({Tarsk::ManagerTesting::CardRecord(112, 1012, 131140)});
    Tarsk::ProtocolData::CardSub sub;
    sub.master_card_id = 1012;
    sub.amount = duplicates;
    Tarsk::MngCardData::SetCardSubDataList({sub});
    TrainingScene* scene = Open(TrainingOwned(112));  // the screen is only the dialog's host here
    ASSERT_NE(scene, nullptr);
    const auto pair = scene->Session().Pair();
    ASSERT_NE(pair, nullptr);
    ASSERT_EQ(pair->HavingSubNum(), duplicates);
    auto* dialog = dialogTemplate->Instantiate(scene->transform())->GetComponent<TrainingSelectDialog>();
    ASSERT_NE(dialog, nullptr);
    std::vector<Tarsk::EVOLVE_TYPE> ways;
    dialog->OnClickTrainingButton = [&](Tarsk::EVOLVE_TYPE way) { ways.push_back(way); };
    int itemTaps = 0;
    dialog->OnRewardIconClick = [&](Tarsk::MstPtr<Tarsk::ItemMst> item) { itemTaps += item ? 100 : 1; };
    dialog->Open(pair.get());
    ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened() && Tarsk::InputManager::LockCount() == 0; }));

    // The cards, their stars (a UR card before its first step and after it).
    ASSERT_NE(dialog->BeforeChara(), nullptr);
    ASSERT_NE(dialog->AfterChara(), nullptr);
    EXPECT_TRUE(dialog->BeforeChara()->CurrentVisibility().Equals(Tarsk::CardIcon::Visibility::NoRarityStar));
    ASSERT_NE(dialog->UseCardIcon(), nullptr);
    ASSERT_EQ(dialog->BeforeRarityStars().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      Engine::Image* before = dialog->BeforeRarityStars()[i].Get();
      Engine::Image* after = dialog->AfterRarityStars()[i].Get();
      EXPECT_TRUE(before->sceneObject()->activeSelf());
      EXPECT_EQ(before->sprite(), dialog->NormalRaritySprite());
      EXPECT_FLOAT_EQ(before->color().a, 0.5f);
      EXPECT_TRUE(after->sceneObject()->activeSelf());
      EXPECT_EQ(after->sprite(), i == 0 ? dialog->EvolveRaritySprite(0) : dialog->NormalRaritySprite());
      EXPECT_FLOAT_EQ(after->color().a, i == 0 ? 1.0f : 0.5f);
    }
    ASSERT_NE(dialog->NormalRaritySprite(), nullptr);
    EXPECT_NE(dialog->EvolveRaritySprite(0), dialog->NormalRaritySprite());

    // The ways: items always here (an item of the step fits the card), the card only with a duplicate.
    EXPECT_TRUE(dialog->UseItemButton()->enabled());
    EXPECT_FALSE(dialog->GrayoutItem()->IsGrayout());
    EXPECT_EQ(dialog->UseCardButton()->enabled(), duplicates > 0);
    EXPECT_EQ(dialog->GrayoutCard()->IsGrayout(), duplicates == 0);
    EXPECT_EQ(TrainingIconAmount(dialog->UseItemIcon()),
              "<size=20>×</size>" + Tarsk::TextMstTable::GetText("Common_OwnedAndCostAmount", Tarsk::MngCurrencyData::CoinAmount(), 0));
    dialog->UseItemButton()->SimulateClick();
    if (duplicates > 0) dialog->UseCardButton()->SimulateClick();
    std::vector<Tarsk::EVOLVE_TYPE> expected{Tarsk::EVOLVE_TYPE::ITEM};
    if (duplicates > 0) expected.push_back(Tarsk::EVOLVE_TYPE::CARD);
    EXPECT_EQ(ways, expected);
    dialog->UseItemIcon()->IconButton()->SimulateClick();
    EXPECT_EQ(itemTaps, 1) << "the coins' icon: no item row";

    // The card way's row: the card at its first step, one used, the duplicates held.
    Engine::Transform* cell = dialog->transform()->Find("Panel/Card/List/View/Content/Cell");
    ASSERT_NE(cell, nullptr);
    auto* row = cell->sceneObject()->GetComponent<Lumeva::Scenes::Training::TrainingCharaScrollItem>();
    ASSERT_NE(row, nullptr);
    row->SetUpCard(*pair);
    EXPECT_EQ(row->EvolveType(), Tarsk::EVOLVE_TYPE::CARD);
    EXPECT_NE(row->NeedChara(), nullptr);
    EXPECT_EQ(row->IsEnough(), duplicates > 0);
    EXPECT_EQ(row->UseNumText()->GetText(), "1");
    EXPECT_EQ(row->NameText()->GetText(), pair->CardDataFrom->CardName());
    EXPECT_EQ(row->HaveNumText()->GetText(), duplicates > 0 ? "1" : Tarsk::TextMstTable::GetText("Common_RedText", "0"));
    // Its empty message.
    auto* empty = dialog->transform()->Find("Panel/Card/Empty")->sceneObject()->GetComponent<Lumeva::Scenes::Training::TrainingTextLayout>();
    ASSERT_NE(empty, nullptr);
    for (const bool shown : {true, false}) {
      empty->ActiveEmptyText(shown);
      EXPECT_EQ(empty->EmptyTextObject()->activeSelf(), shown);
      EXPECT_EQ(empty->EmptyText()->GetText(), Tarsk::TextMstTable::GetText("Training_EmptyChara"));
    }
    dialog->Close();
    ASSERT_TRUE(RunUntil([&] { return dialog->IsClosed() && Tarsk::InputManager::LockCount() == 0; }));
  }
  // No pair: the dialog stays closed with both ways off and greyed.
  auto* dialog = dialogTemplate->Instantiate(TrainingScene::Instance()->transform())->GetComponent<TrainingSelectDialog>();
  Tick(2);
  dialog->Open(nullptr);
  Tick(10);
  EXPECT_FALSE(dialog->IsOpened());
  EXPECT_FALSE(dialog->UseItemButton()->enabled());
  EXPECT_FALSE(dialog->UseCardButton()->enabled());
  EXPECT_TRUE(dialog->GrayoutItem()->IsGrayout());
  EXPECT_TRUE(dialog->GrayoutCard()->IsGrayout());
}

TEST_F(TrainingSceneTest, TheEvolveButtonNeedsThePriceInCoins) {
  const std::int32_t price = TrainingOwned(101)->EvolvePrice();
  ASSERT_GT(price, 0);
  for (const std::int32_t coins : {price - 1, price}) {
    SCOPED_TRACE(coins);
    Tarsk::MngCurrencyData::SetPointDatas({Tarsk::ProtocolData::Point{static_cast<std::int32_t>(Tarsk::POINT_TYPE::COIN), coins}});
    ASSERT_EQ(Tarsk::MngCurrencyData::CoinAmount(), coins);
    TrainingScene* scene = Open(TrainingOwned(101));
    ASSERT_NE(scene, nullptr);
    scene->OpenSettingDialog(0);
    ASSERT_TRUE(RunUntil([&] { return scene->SettingRow(0) != nullptr; })) << "the list builds its rows";
    scene->SettingRow(0)->MaxUse()->SimulateClick();
    scene->CloseSetting(true);
    ASSERT_EQ(scene->Setting().Total(), 3);
    const bool enough = coins >= price;
    EXPECT_EQ(scene->EvolveButton()->enabled(), enough);
    EXPECT_EQ(scene->Balloon()->activeSelf(), !enough);
    if (!enough) EXPECT_EQ(scene->BalloonText()->GetText(), Tarsk::TextMstTable::GetText("Practice_ItemShortageAlert"));
  }
}

// The training guide is offered on the first entry only, after the screen is usable.
TEST_F(TrainingSceneTest, TheTrainingGuideIsOfferedOnce) {
  ASSERT_TRUE(Lumeva::GuideTesting::UseSampleGuides(LUMEVA_UI_BUILT));
  auto& seen = Tarsk::MngSaveData::NavigationSaveData().NavigationIdHash();
  seen.clear();
  ASSERT_NE(Open(TrainingOwned(101)), nullptr);
  ASSERT_TRUE(RunUntil(&Lumeva::GuideTesting::GuideOpen));
  Tarsk::Navigation::Instance()->Dialog()->Close();
  ASSERT_TRUE(RunUntil([&] { return seen.count("SubTutorial_Training") == 1 && Tarsk::InputManager::LockCount() == 0; }));
}

TEST_F(TrainingSceneTest, ARefusedEvolutionLeavesTheScreenUsableAndAResetAndEscapeKeepTheChoice) {
  TrainingScene* scene = Open(TrainingOwned(101));
  ASSERT_NE(scene, nullptr);
  scene->OpenSettingDialog(0);
  ASSERT_TRUE(RunUntil([&] { return scene->SettingRow(0) != nullptr; })) << "the list builds its rows";
  scene->SettingRow(0)->MaxUse()->SimulateClick();
  scene->CloseSetting(true);
  scene->OpenSettingDialog(0);
  ASSERT_TRUE(RunUntil([&] { return scene->SettingRow(0) != nullptr; })) << "the list builds its rows";
  scene->ResetSetting();
  EXPECT_EQ(scene->Setting().Total(), 0);
  EXPECT_TRUE(scene->SettingRoot()->activeSelf()) << "reset keeps the dialog open";
  scene->CloseSetting(false);
  EXPECT_EQ(scene->Session().Selected().size(), 1u);
  EXPECT_TRUE(scene->EvolveButton()->enabled());

  Answer("card_evolve", "{}", kDialogCode);
  scene->SendCardEvolve();
  ASSERT_TRUE(RunUntil([&] { return !scene->Session().IsLocked(); }));
  Tick(3);
  EXPECT_FALSE(scene->Effect()->IsPlaying());
  EXPECT_FALSE(scene->ResultRoot()->activeSelf());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // The choice is rebuilt from the items held; the group is open again.
  EXPECT_TRUE(scene->Session().Selected().empty());
  EXPECT_FALSE(scene->EvolveButton()->enabled());
}

// A finger held on plus (or minus) repeats it until it is lifted; one tap the other way after
// that stands (no repeat runs on after the release to undo it).
TEST_F(TrainingSceneTest, LiftingTheFingerEndsTheSettingsRepeat) {
  struct Case {
    const char* what;
    bool plus;      // the button held; the tap is on the other
    int start;      // the row's amount before the press
    int held, tapped;
  };
  for (const Case c : {Case{"plus held", true, 0, 3, 2}, Case{"minus held", false, 3, 0, 1}}) {
    SCOPED_TRACE(c.what);
    TrainingScene* scene = Open(TrainingOwned(101));  // Star or Moon Crystal, 3 needed
    ASSERT_NE(scene, nullptr);
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    Engine::Screen::SetDpi(300);
    scene->SelectButton(0)->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return scene->SettingRow(0) != nullptr; })) << "the list builds its rows";
    ASSERT_TRUE(scene->SettingRoot()->activeSelf());
    Tick(2);
    auto* row = scene->SettingRow(0);
    ASSERT_NE(row, nullptr);
    if (c.start > 0) row->MaxUse()->SimulateClick();
    ASSERT_EQ(scene->Setting().Items()[0].SelectNum(), c.start);
    const Engine::Vector2 held = TrainingScreenPoint(c.plus ? row->Plus() : row->Minus());
    Engine::Input::queue().PushTouchDown(1, held);
    Tick(90);  // past the long press and several repeat steps
    EXPECT_EQ(scene->Setting().Items()[0].SelectNum(), c.held);
    Engine::Input::queue().PushTouchUp(1, held);
    Tick(2);
    const Engine::Vector2 tap = TrainingScreenPoint(c.plus ? row->Minus() : row->Plus());
    Engine::Input::queue().PushTouchDown(2, tap);
    Tick(2);
    Engine::Input::queue().PushTouchUp(2, tap);
    Tick(60);
    EXPECT_EQ(scene->Setting().Items()[0].SelectNum(), c.tapped);
    scene->SettingCloseButton()->SimulateClick();
  }
}

// The setting's way out decides the choice: its close button escapes (the earlier choice stays)
// also after a reset; the back key after a reset takes the all-zero choice, without a reset it
// escapes as well.
TEST_F(TrainingSceneTest, TheBackKeyAfterAResetTakesTheEmptyChoice) {
  struct Case {
    const char* name;
    bool reset;
    bool backKey;
    std::size_t selectedAfter;
  };
  for (const Case c : {Case{"close after reset", true, false, 1u}, Case{"back key", false, true, 1u},
                       Case{"back key after reset", true, true, 0u}}) {
    SCOPED_TRACE(c.name);
    TrainingScene* scene = Open(TrainingOwned(101));
    ASSERT_NE(scene, nullptr);
    scene->SelectButton(0)->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return scene->SettingRow(0) != nullptr; })) << "the list builds its rows";
    ASSERT_TRUE(scene->SettingRoot()->activeSelf());
    scene->SettingRow(0)->MaxUse()->SimulateClick();
    scene->SettingOkButton()->SimulateClick();
    ASSERT_EQ(scene->Session().Selected().size(), 1u);
    ASSERT_TRUE(scene->EvolveButton()->enabled());
    scene->SelectButton(0)->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return scene->SettingRow(0) != nullptr; })) << "the list builds its rows";
    ASSERT_TRUE(scene->SettingRoot()->activeSelf());
    if (c.reset) scene->SettingResetButton()->SimulateClick();
    if (c.backKey)
      Tarsk::BackKeyManager::Object()->OnBackKey();
    else
      scene->SettingCloseButton()->SimulateClick();
    Tick(2);
    EXPECT_FALSE(scene->SettingRoot()->activeSelf());
    EXPECT_EQ(SceneController::TopSceneType(), SceneType::TrainingScene) << "the back key only closes the setting";
    EXPECT_EQ(Tarsk::BackKeyManager::Object()->ActionCount(), 0u) << "the setting's back action goes with it";
    EXPECT_EQ(scene->Session().Selected().size(), c.selectedAfter);
    EXPECT_EQ(scene->EvolveButton()->enabled(), c.selectedAfter > 0);
  }
}

TEST_F(TrainingSceneTest, ACardBelowItsMaximumLevelPagesOnlyAmongCardsBelowTheirsAndSaysWhy) {
  const Lumeva::CardList list{TrainingOwned(101), TrainingOwned(102), TrainingOwned(103), TrainingOwned(104)};
  TrainingScene* scene = Open(list[1], list);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->CurrentMemberList().Count(), 2) << "101 and 104 are at their maximum level";
  EXPECT_EQ(scene->BalloonText()->GetText(), Tarsk::TextMstTable::GetText("Training_LevelLack"));
  EXPECT_FALSE(scene->EvolveButton()->enabled());
  scene->OnMove(true);
  EXPECT_EQ(scene->CurrentCard()->UniqueId(), 103u);
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  scene->OnMove(true);
  EXPECT_EQ(scene->CurrentCard()->UniqueId(), 102u);
}

TEST_F(TrainingSceneTest, AFullyEvolvedCardStaysInItsPagingListAndCannotBeSent) {
  auto record = Tarsk::ManagerTesting::CardRecord(101, 1001, 60000);
  record.evolve.push_back({2, 1});
  Tarsk::MngCardData::SetCardDataList({record, Tarsk::ManagerTesting::CardRecord(104, 1004, 60000)});
  const Lumeva::CardList list{TrainingOwned(101), TrainingOwned(104)};
  ASSERT_TRUE(list[0]->IsMaxEvolved());
  TrainingScene* scene = Open(list[0], list);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->CurrentMemberList().Count(), 2);
  ASSERT_NE(scene->CurrentMemberList().GetCurrent(), nullptr);
  EXPECT_EQ(scene->CurrentMemberList().GetCurrent()->UniqueId(), 101u);
  EXPECT_FALSE(scene->EvolveButton()->enabled());
  EXPECT_TRUE(scene->Session().Requirements().empty());
}

// A card with its evolved spoken line: the screen goes white before the reveal. At a first
// evolution the evolution's movies are prepared and the white lifts as the movie starts; at a
// later one no movie starts and the white lifts when the reveal ends. The completion runs once;
// no card completes at once.
TEST_F(TrainingSceneTest, ACardWithAnEvolvedVoiceFlashesWhiteUntilItsMovieStartsOrItsRevealEnds) {
  auto reveal = std::make_shared<Lumeva::CardsTesting::RecordedReveal>();
  reveal->evolvedVoice = true;
  Lumeva::CardRevealReplay::Install(reveal);
  TrainingScene* scene = Open(TrainingOwned(101));
  ASSERT_NE(scene, nullptr);
  // The screen-wide fade, over the screen.
  std::ifstream fadeFile(fs::path(LUMEVA_UI_CONTENT) / "anim" / "Fade.json");
  Engine::SceneTemplate::Parse(std::string((std::istreambuf_iterator<char>(fadeFile)), {}), "Fade")->Instantiate();
  Tick(1);
  ASSERT_NE(Tarsk::Fade::Instance(), nullptr);
  struct Case {
    const char* what;
    int evolveCount;
    std::vector<std::string> steps;
  };
  for (const Case& c : {Case{"the first evolution", 1, {"prepare", "setup movie", "play"}}, Case{"a later one", 2, {"setup", "play"}}}) {
    SCOPED_TRACE(c.what);
    auto record = Tarsk::ManagerTesting::CardRecord(101, 1001, 60000);
    record.evolve.push_back({2, static_cast<std::uint8_t>(c.evolveCount)});
    Tarsk::MngCardData::SetCardDataList({record});
    int done = 0;
    scene->Effect()->Open(TrainingOwned(101), [&] { ++done; });
    EXPECT_TRUE(scene->Effect()->ValidMovie());
    Tick(40);
    EXPECT_TRUE(Tarsk::Fade::IsShown()) << "the flash to white";
    ASSERT_FALSE(reveal->evolves.empty());
    auto& evolve = *reveal->evolves.back();
    EXPECT_EQ(evolve.steps, c.steps);
    if (c.evolveCount == 1) {
      evolve.onPlayMovie.Call();
      Tick(40);
      EXPECT_FALSE(Tarsk::Fade::IsShown()) << "the movie lifts the white";
      evolve.onEndMovie.Call();
      evolve.onEndMovie.Call();
    }
    EXPECT_EQ(done, 0);
    evolve.played.Call();
    Tick(40);
    EXPECT_FALSE(Tarsk::Fade::IsShown());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(evolve.steps.back(), "hide");
    EXPECT_FALSE(scene->Effect()->IsPlaying());
  }
  bool none = false;
  scene->Effect()->Open(nullptr, [&] { none = true; });
  EXPECT_TRUE(none);
}

// The items that may meet a selectable requirement are offered in the order of the condition
// table, whatever the item table's order.
TEST_F(TrainingSceneTest, TheSelectableItemsComeInTheOrderOfTheConditionTable) {
  struct Case {
    const char* conditions;
    std::vector<std::uint32_t> ids;
  };
  const std::string head = "master_item_id,number,type,value_list,master_release_label_id\n";
  for (const Case& c : {Case{"4,1,NONE,[],1\n17,1,NONE,[],1\n", {4, 17}}, Case{"17,1,NONE,[],1\n4,1,NONE,[],1\n", {17, 4}},
                        Case{"17,1,RARITY,[3],1\n4,1,NONE,[],1\n", {4}}}) {
    SCOPED_TRACE(c.conditions);
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EvolveItemConditionMstTable>(head + c.conditions));
    TrainingScene* scene = Open(TrainingOwned(101));  // an R card: Star or Moon Crystal
    ASSERT_NE(scene, nullptr);
    const auto& reqs = scene->Session().Requirements();
    ASSERT_EQ(reqs.size(), 1u);
    std::vector<std::uint32_t> ids;
    for (const auto& item : reqs[0].Items) ids.push_back(item.ItemId());
    EXPECT_EQ(ids, c.ids);
    if (c.ids.size() < 2) continue;
    // The setting dialog lists them in the same order.
    scene->SelectButton(0)->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return scene->SettingRow(0) != nullptr; })) << "the list builds its rows";
    ASSERT_TRUE(scene->SettingRoot()->activeSelf());
    for (std::size_t i = 0; i < c.ids.size(); ++i)
      EXPECT_EQ(scene->SettingRow(i)->NameText()->GetText(), Tarsk::ItemMstTable::Get(c.ids[i])->Name());
    scene->SettingCloseButton()->SimulateClick();
  }
}

// An animated card's memoria: on the card after the step always, on the card before it only
// when that one has evolved already (the step leads past the first evolution).
TEST_F(TrainingSceneTest, TheMemoriaShowsOnTheCardBeforeTheStepOnlyWhenItHasEvolvedAlready) {
  struct Case {
    std::int32_t evolveCount;
    bool before;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.evolveCount);
    // Card 1020 (UR, three steps) has a memoria.
    auto record = Tarsk::ManagerTesting::CardRecord(301, 1020, 131140);
    if (c.evolveCount > 0) record.evolve = {Tarsk::ProtocolData::EvolveInfo{1, static_cast<std::uint8_t>(c.evolveCount)}};
    Tarsk::MngCardData::SetCardDataList({record});
    ASSERT_EQ(TrainingOwned(301)->EvolveCount(), c.evolveCount);
    TrainingScene* scene = Open(TrainingOwned(301));
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(Lumeva::MemoriaController::Instance(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return scene->AfterCard()->IsMemoriaShown(); }));
    Tick(3);
    EXPECT_EQ(scene->BeforeCard()->IsMemoriaShown(), c.before);
  }
}

// The back button: to the member list in training mode with the card now shown when the player
// came from it; otherwise (the return target not on the stack) back to the screen below.
TEST_F(TrainingSceneTest, BackLeadsToTheMemberListWithTheCardOrPopsTheScreen) {
  Lumeva::GrowthTesting::StartMainUI();
  ASSERT_TRUE(RunUntil([] { return Lumeva::MainUIScene::IsInit(); }));
  const auto settled = [this](SceneType type) { return RunUntil([type] { return Lumeva::GrowthTesting::GrowthSettled(type); }); };
  // From the member list in training mode, paged on to another card.
  SceneController::CleanPushSceneSingle(SceneType::MemberListScene, std::any(SceneType::TrainingScene));
  ASSERT_TRUE(settled(SceneType::MemberListScene));
  Tick(3);
  Lumeva::MemberListScene* list = Lumeva::MemberListScene::Instance();
  ASSERT_NE(list, nullptr);
  list->OnClickCard(TrainingOwned(101));
  ASSERT_TRUE(settled(SceneType::TrainingScene));
  TrainingScene* scene = TrainingScene::Instance();
  ASSERT_GT(scene->CurrentMemberList().Count(), 1);
  scene->OnMove(true);
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  const std::uint64_t paged = scene->CurrentCard()->UniqueId();
  ASSERT_NE(paged, 101u);
  ASSERT_TRUE(Lumeva::GrowthTesting::PressHeaderBack());
  ASSERT_TRUE(settled(SceneType::MemberListScene));
  list = Lumeva::MemberListScene::Instance();
  EXPECT_EQ(list->Mode(), SceneType::TrainingScene);
  ASSERT_GE(list->LastFocusIndex(), 0);
  EXPECT_EQ(list->ShownCards()[static_cast<std::size_t>(list->LastFocusIndex())]->UniqueId(), paged);
  // Over another screen, with the member list as the return target that is not on the stack.
  ASSERT_NE(Open(TrainingOwned(101)), nullptr);
  ASSERT_TRUE(Lumeva::GrowthTesting::PressHeaderBack());
  EXPECT_TRUE(settled(SceneType::StampScene));
}

// With the result of an evolution shown, the device's back key and the header's back button
// close it as its button does: on to level practice with the evolved card, not back to the
// member list the training came from.
TEST_F(TrainingSceneTest, BackWithTheResultShownGoesOnToLevelPractice) {
  Lumeva::GrowthTesting::StartMainUI();
  ASSERT_TRUE(RunUntil([] { return Lumeva::MainUIScene::IsInit(); }));
  const auto settled = [this](SceneType type) { return RunUntil([type] { return Lumeva::GrowthTesting::GrowthSettled(type); }); };
  for (const bool backKey : {true, false}) {
    SCOPED_TRACE(backKey ? "back key" : "header back");
    Tarsk::MngCardData::SetCardDataList({Tarsk::ManagerTesting::CardRecord(101, 1001, 60000)});
    SceneController::CleanPushSceneSingle(SceneType::MemberListScene, std::any(SceneType::TrainingScene));
    ASSERT_TRUE(settled(SceneType::MemberListScene));
    Tick(3);
    Lumeva::MemberListScene::Instance()->OnClickCard(TrainingOwned(101));
    ASSERT_TRUE(settled(SceneType::TrainingScene));
    TrainingScene* scene = TrainingScene::Instance();
    scene->SelectButton(0)->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return scene->SettingRow(0) != nullptr; })) << "the list builds its rows";
    scene->SettingRow(0)->MaxUse()->SimulateClick();
    scene->SettingOkButton()->SimulateClick();
    ASSERT_TRUE(scene->EvolveButton()->enabled());
    auto reveal = std::make_shared<Lumeva::CardsTesting::RecordedReveal>();
    Lumeva::CardRevealReplay::Install(reveal);
    Answer("card_evolve", R"({"card":{"id":101,"master_card_id":1001,"exp":60000,"skill_exp":0,"evolve":[{"type":2,"count":1}],"episode":[],"created_date_time":0},"card_sub_list":[],"item_list":[],"point_list":[{"type":1,"amount":95000}],"gift_list":[],"clear_mission_ids":[]})");
    scene->SendCardEvolve();
    ASSERT_TRUE(RunUntil([&] { return reveal->evolves.size() == 1; }));
    reveal->evolves[0]->played.Call();
    ASSERT_TRUE(RunUntil([&] { return scene->ResultRoot()->activeSelf() && Tarsk::InputManager::LockCount() == 0; }));
    if (backKey) {
      Engine::Input::queue().PushKey(Engine::KeyCode::Escape, true);
      Tick(1);
      Engine::Input::queue().PushKey(Engine::KeyCode::Escape, false);
      Tick(1);
    } else {
      ASSERT_TRUE(Lumeva::GrowthTesting::PressHeaderBack());
    }
    ASSERT_TRUE(settled(SceneType::PracticeScene)) << static_cast<int>(SceneController::TopSceneType());
    ASSERT_NE(Lumeva::PracticeSceneBase::Instance(), nullptr);
    EXPECT_EQ(Lumeva::PracticeSceneBase::Instance()->CurrentCard()->UniqueId(), 101u);
    EXPECT_TRUE(Lumeva::PracticeSceneBase::Instance()->CurrentCard()->IsEvolved());
  }
}

// A finger flicked across a card of the pair: sideways it pages (to the left the next card),
// the pair going out and the next one coming in with the input held until it stands; up or
// down it changes nothing, and no flick opens the card's detail.
TEST_F(TrainingSceneTest, AFingerFlickedAcrossTheCardsPagesThem) {
  const Lumeva::CardList list{TrainingOwned(101), TrainingOwned(104), TrainingOwned(107)};
  TrainingScene* scene = Open(list[0], list);
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->CurrentMemberList().Count(), 3) << "three cards at their maximum level";
  ASSERT_EQ(scene->FlickAreas().size(), 2u) << "the cards before and after the step";
  // Real fingers: an event system and a screen of 300 dots per inch.
  Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
  Engine::Screen::SetDpi(300);
  const auto name = [&] { return scene->CardInfo()->CardNameText()->GetText(); };
  struct Case {
    std::size_t area;
    Engine::Vector2 step;
    std::uint64_t shown;
    const char* state;  // the main animator's state on the way, none: no paging
  };
  const Case cases[] = {{0, {-60, 5}, 104, "ToNext"},  {1, {-60, -10}, 107, "ToNext"}, {1, {60, 0}, 104, "ToPrevious"},
                        {0, {10, 60}, 104, nullptr}, {1, {-5, -60}, 104, nullptr},    {0, {60, 0}, 101, "ToPrevious"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.step.x) + "," + std::to_string(k.step.y) + " on area " + std::to_string(k.area));
    const std::string before = name();
    Engine::Vector2 p = TrainingScreenPoint(scene->FlickAreas()[k.area].Get());
    Engine::Input::queue().PushTouchDown(1, p);
    Tick(1);
    for (int i = 0; i < 4; ++i) {
      p = p + k.step;
      Engine::Input::queue().PushTouchMove(1, p);
      Tick(1);
    }
    Engine::Input::queue().PushTouchUp(1, p);
    Tick(2);
    EXPECT_EQ(scene->CurrentCard()->UniqueId(), k.shown);
    if (k.state) {
      EXPECT_EQ(scene->MainAnimator()->animator()->GetCurrentAnimatorStateInfo(0).name, k.state);
      EXPECT_EQ(Tarsk::InputManager::LockCount(), 1) << "held while the cards move";
      EXPECT_EQ(name(), before) << "the card leaving is still the one shown";
      ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
      EXPECT_EQ(name(), scene->CurrentCard()->CardName());
      EXPECT_EQ(scene->Session().Card()->UniqueId(), k.shown);
    }
    Tick(30);
    EXPECT_EQ(SceneController::TopSceneType(), SceneType::TrainingScene) << "a flick is no tap";
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  }
}

// The screen's entry: the panel slides in from the right and out again when the screen is left;
// from outside the card screens the tab bar rises into place and the cards stand still, from
// another card screen the bar stands where it was and the cards arrive by the main animator.
// The pager plays its entry when there is more than one card.
TEST_F(TrainingSceneTest, TheEntryDependsOnWhereThePlayerComesFrom) {
  const Lumeva::CardList list{TrainingOwned(101), TrainingOwned(104)};
  struct Seen {
    float panelMaxX = -1e9f, barMinY = 1e9f, barMinAlpha = 2.0f;
    bool arrived = false;
  };
  const auto watch = [](TrainingScene* scene, Seen& seen) {
    auto* panel = static_cast<Engine::RectTransform*>(scene->transform()->Find("Panel"));
    auto* bar = static_cast<Engine::RectTransform*>(scene->Navigation()->transform());
    seen.panelMaxX = std::max(seen.panelMaxX, panel->anchoredPosition().x);
    seen.barMinY = std::min(seen.barMinY, bar->anchoredPosition().y);
    seen.barMinAlpha = std::min(seen.barMinAlpha, bar->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha());
    seen.arrived |= scene->MainAnimator()->animator()->GetCurrentAnimatorStateInfo(0).name == "Arrive";
  };
  // From outside the card screens, with a list: the pager's entry plays.
  SceneController::CleanPushSceneSingle(SceneType::StampScene);
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::StampScene && !SceneController::IsSwitching(); }));
  SceneController::PushSceneAdditive(SceneType::TrainingScene,
                                     TrainingScene::CreateInput(SceneType::MemberListScene, list[0], list, SceneType::MemberListScene));
  Seen outside;
  ASSERT_TRUE(RunUntil([&] {
    if (auto* s = TrainingScene::Instance(); s && SceneController::TopSceneType() == SceneType::TrainingScene) watch(s, outside);
    return TrainingSettled() && Tarsk::InputManager::LockCount() == 0;
  }));
  Tick(30);
  TrainingScene* scene = TrainingScene::Instance();
  ASSERT_NE(scene->MenuTween(), nullptr);
  const float panelX = static_cast<Engine::RectTransform*>(scene->transform()->Find("Panel"))->anchoredPosition().x;
  const float barY = static_cast<Engine::RectTransform*>(scene->Navigation()->transform())->anchoredPosition().y;
  EXPECT_GT(outside.panelMaxX, panelX + 500.0f) << "the panel comes in from the right";
  EXPECT_LT(outside.barMinY, barY - 50.0f) << "the tab bar rises into place";
  EXPECT_LT(outside.barMinAlpha, 0.5f);
  EXPECT_FALSE(outside.arrived) << "the cards stand still";
  EXPECT_EQ(scene->Pager()->LastState(), Lumeva::MemberCardPager::AnimeState::Loop);
  EXPECT_FLOAT_EQ(scene->Navigation()->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);

  // To level practice by its tab: this panel slides out; back again by the practice's evolve
  // tab, alone (no list, no pager): the cards arrive, the tab bar stays where it is.
  Engine::Ref<Engine::RectTransform> leaving(static_cast<Engine::RectTransform*>(scene->transform()->Find("Panel")));
  float leftTo = panelX;
  scene->Navigation()->Handle(Lumeva::MemberNavigation::ButtonType::Lesson);
  ASSERT_TRUE(RunUntil([&] {
    if (leaving) leftTo = std::max(leftTo, leaving->anchoredPosition().x);
    return SceneController::TopSceneType() == SceneType::PracticeScene && !SceneController::IsSwitching() && Tarsk::InputManager::LockCount() == 0;
  }));
  EXPECT_GT(leftTo, panelX + 500.0f) << "the panel leaves to the right";
  Tick(3);
  SceneController::PushSceneSingle(SceneType::TrainingScene,
                                   TrainingScene::CreateInput(SceneType::PracticeScene, list[1], std::nullopt, SceneType::MemberListScene));
  Seen between;
  ASSERT_TRUE(RunUntil([&] {
    if (auto* s = TrainingScene::Instance(); s && SceneController::TopSceneType() == SceneType::TrainingScene) watch(s, between);
    return TrainingSettled() && Tarsk::InputManager::LockCount() == 0;
  }));
  scene = TrainingScene::Instance();
  EXPECT_TRUE(between.arrived) << "the cards arrive by the main animator";
  EXPECT_FLOAT_EQ(between.barMinY, barY) << "the tab bar stands still between the card screens";
  EXPECT_FLOAT_EQ(between.barMinAlpha, 1.0f);
  EXPECT_GE(scene->SideAnimator()->CurrentNormalizedTime(), 1.0f);
  EXPECT_GT(between.panelMaxX, panelX + 500.0f);
  EXPECT_EQ(scene->Pager()->LastState(), Lumeva::MemberCardPager::AnimeState::Hide) << "one card: no pager";
}

class TrainingPictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Lumeva::GrowthTesting::UseGrowthContent();
    Tarsk::MngSaveData::ReloadSaveData();
  }
  TrainingScene* Open(std::uint64_t card) {
    SceneController::CleanPushSceneSingle(SceneType::StampScene);
    for (int i = 0; i < 120 && !(SceneController::TopSceneType() == SceneType::StampScene && !SceneController::IsSwitching()); ++i) Frames(1);
    SceneController::CleanPushSceneSingle(SceneType::TrainingScene,
                                          TrainingScene::CreateInput(SceneType::MemberListScene, TrainingOwned(card), std::nullopt));
    for (int i = 0; i < 120 && !TrainingSettled(); ++i) Frames(1);
    Frames(4);
    return TrainingScene::Instance();
  }
};

TEST_P(TrainingPictureTest, TrainingBeforeAndAfter) {
  // Card 112 (UR, master card 1012) at its maximum level: Star or Moon Crystal and a Group Ribbon.
  auto record = Tarsk::ManagerTesting::CardRecord(112, 1012, 131140);
  Tarsk::MngCardData::SetCardDataList({record});
  TrainingScene* scene = Open(112);
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(Matches(Name("training_before"), Drawn()));
  scene->OpenSettingDialog(0);
  for (int i = 0; i < 30 && !scene->SettingRow(0); ++i) Frames(1);
  ASSERT_NE(scene->SettingRow(0), nullptr);
  scene->SettingRow(0)->MaxUse()->SimulateClick();
  Frames(2);
  EXPECT_TRUE(Matches(Name("training_setting"), Drawn()));
  scene->CloseSetting(true);
  record.evolve.push_back({2, 1});
  Tarsk::MngCardData::SetCardDataList({record});
  scene->OpenResult(TrainingOwned(112));
  Frames(2);
  EXPECT_TRUE(Matches(Name("training_after"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, TrainingPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
