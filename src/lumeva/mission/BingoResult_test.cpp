// The rules under the beginner missions: which cells and lines a batch clears, what each
// opening receives, how an owned card of an auto-sale set is announced (its product held in
// range), the bingo view's empty positions, paging and taps, and the reward index.
#include "lumeva/mission/BingoResultDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "engine/templates/TemplateData.h"

#include "lumeva/mission/BeginnerMissionScene.h"
#include "lumeva/mission/MissionRewardIndex.h"
#include "lumeva/mission/testing/MissionTesting.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/system/InputManager.h"

namespace {

using Lumeva::BeginnerMissionScene;
using Lumeva::Bingo::BingoAnimation;
using Lumeva::Bingo::BingoResultDialog;
using S = Tarsk::MISSION_STATUS;
using Testing::Mission::Record;

std::vector<Tarsk::BingoProgress> Sheet1(std::initializer_list<std::uint32_t> cleared) {
  std::vector<Tarsk::BingoProgress> pairs;
  for (std::uint32_t n = 1; n <= 9; ++n) pairs.emplace_back(n, 0);
  for (const auto n : cleared) pairs[n - 1].second = n == 9 ? 5 : 1;  // cell 9 needs five lives
  return pairs;
}

std::shared_ptr<Tarsk::BeginnerMissionBingoData> Bingo(std::initializer_list<std::uint32_t> cleared) {
  auto bingo = std::make_shared<Tarsk::BeginnerMissionBingoData>(1);
  const auto pairs = Sheet1(cleared);
  bingo->SetProgress(pairs);
  return bingo;
}

class BingoRulesTest : public Testing::Mission::GamePeerTest {
 protected:
  void SetUp() override {
    GamePeerTest::SetUp();
    ASSERT_TRUE(Testing::Mission::LoadBeginnerTables());
    Tarsk::MngMissionData::Init();
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    ManagerTest::TearDown();
  }
  // The bingo view from its template, under a root of its own.
  BingoResultDialog* MakeView() {
    Testing::Mission::UseMissionArt();
    ::Testing::UseTemplateFolder(LUMEVA_UI_CONTENT);
    auto* root = Engine::SceneTemplate::Load("mission/BeginnerMissionDialog")->Instantiate(nullptr);
    return root ? root->GetComponent<BingoResultDialog>() : nullptr;
  }
};

TEST_F(BingoRulesTest, ClearingTheCentreCompletesItsLinesInTableOrder) {
  const auto before = Bingo({1, 2, 3, 4, 6, 9});
  const auto after = Bingo({1, 2, 3, 4, 5, 6, 9});
  EXPECT_EQ(BingoResultDialog::CreateClearNumberDict(*before, *after), (BingoResultDialog::ClearNumberDict{{1, {5}}}));
  EXPECT_EQ(BingoResultDialog::CreateClearNumberList(*before, *after), (std::vector<std::uint32_t>{5}));
  // (4,5,6) is line 1 of the table and (1,5,9) line 6; (2,5,8) and (3,5,7) stay open.
  EXPECT_EQ(BingoAnimation::NewLines(*before->InProcessSheetData, *after->InProcessSheetData), (std::vector<std::size_t>{1, 6}));
  EXPECT_EQ(before->InProcessSheetData->InProcessEventBingoRewardNumber, 3);
  EXPECT_EQ(after->InProcessSheetData->CountBingo(), 4);
  // Nothing moved: no cell.
  EXPECT_TRUE(BingoResultDialog::CreateClearNumberDict(*before, *Bingo({1, 2, 3, 4, 6, 9})).empty());
}

TEST_F(BingoRulesTest, AnOpeningReceivesWaitingMissionsUpToTheSheetInProgressAfterwards) {
  using Tarsk::ProtocolData::Mission;
  std::vector<Mission> missions;
  // Sheet 1: 409 has 5 of 5 and waits; sheet 2: 411 waits though sheet 1 is not finished.
  missions.push_back(Record(409, S::CLEAR, 5));
  missions.push_back(Record(411, S::CLEAR, 2));
  missions.push_back(Record(401, S::RECEIVED, 1));
  Tarsk::MngMissionData::UpdateMissionDataList(missions);
  const auto plan = BeginnerMissionScene::MakePlan();
  ASSERT_TRUE(plan.has_value());
  EXPECT_EQ(plan->ReceiveIds, (std::vector<std::uint32_t>{409}));
  const auto& before = plan->Before->InProcessSheetData->BingoCellDataList();
  const auto& after = plan->After->InProcessSheetData->BingoCellDataList();
  EXPECT_EQ(before[8]->CurrentProgress, 4) << "one step short before";
  EXPECT_EQ(after[8]->CurrentProgress, 5);
  EXPECT_TRUE(before[0]->IsCleared());
  EXPECT_EQ(plan->After->InProcessSheetLevel, 1u);
  ASSERT_TRUE(plan->AutoSaleRewardIds.has_value());
  EXPECT_TRUE(plan->AutoSaleRewardIds->empty()) << "the player owns no card";

  // Nothing waiting: nothing to receive and no auto-sale list.
  missions = {Record(401, S::RECEIVED, 1), Record(409, S::RECEIVED, 5), Record(411, S::PROGRESS, 0)};
  Tarsk::MngMissionData::UpdateMissionDataList(missions);
  const auto idle = BeginnerMissionScene::MakePlan();
  ASSERT_TRUE(idle.has_value());
  EXPECT_TRUE(idle->ReceiveIds.empty());
  EXPECT_FALSE(idle->AutoSaleRewardIds.has_value());
}

TEST_F(BingoRulesTest, AnOwnedCardOfAnAutoSaleSetIsAnnouncedAsItsExchangeItemsHeldInRange) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BeginnerMissionRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n"
      "500,1,CARD,GIFT,1011,1,2,1\n"
      "501,1,CARD,GIFT,1011,1,2000000000,1\n"
      "502,1,CARD,GIFT,1012,1,1,1\n"));
  Tarsk::ProtocolData::Card card;
  card.id = 77;
  card.master_card_id = 1011;  // an SR: three of item 4 each
  Tarsk::MngCardData::SetCardDataList({card});
  ASSERT_NE(Tarsk::MngCardData::GetCardDataById(1011), nullptr);
  const std::optional<std::vector<std::uint32_t>> autoSale = std::vector<std::uint32_t>{500, 501, 502};
  const auto rows = Tarsk::BeginnerMissionRewardMstTable::Items();
  const auto sold = BingoResultDialog::GetRewardData(rows[0].get(), autoSale);
  ASSERT_TRUE(sold.has_value());
  EXPECT_EQ(sold->RewardType, Tarsk::REWARD_TYPE::ITEM);
  EXPECT_EQ(sold->RewardValue, 4u);
  EXPECT_EQ(sold->RewardAmount, 6);
  // 3 x 2,000,000,000 does not fit 32 bits: the amount stays at the largest one.
  const auto huge = BingoResultDialog::GetRewardData(rows[1].get(), autoSale);
  ASSERT_TRUE(huge.has_value());
  EXPECT_EQ(huge->RewardAmount, std::numeric_limits<std::int32_t>::max());
  // A card the player does not own, or a set not listed, stays the card.
  EXPECT_EQ(BingoResultDialog::GetRewardData(rows[2].get(), autoSale)->RewardType, Tarsk::REWARD_TYPE::CARD);
  EXPECT_EQ(BingoResultDialog::GetRewardData(rows[0].get(), std::nullopt)->RewardType, Tarsk::REWARD_TYPE::CARD);
  EXPECT_FALSE(BingoResultDialog::GetRewardData(nullptr, autoSale).has_value());
}

TEST_F(BingoRulesTest, ASheetWithFewerCellsThanTheViewLeavesTheRestEmptyAndUntappable) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BeginnerMissionMstTable>(
      "id,level,number,master_mission_id,master_release_label_id\n"
      "1,1,1,401,1\n1,1,2,402,1\n1,1,3,403,1\n1,1,4,404,1\n1,1,5,405,1\n1,1,6,406,1\n1,1,7,407,1\n"));
  auto* view = MakeView();
  ASSERT_NE(view, nullptr);
  auto bingo = std::make_shared<Tarsk::BeginnerMissionBingoData>(1);
  ASSERT_TRUE(view->Dialog()->Initialized(Lumeva::Bingo::BINGO_TYPE::BEGINNER_MISSION, bingo));
  const auto& cells = view->Dialog()->BingoItemList();
  ASSERT_EQ(cells.size(), 9u);
  EXPECT_EQ(cells[6]->CellNumber, 7u);
  EXPECT_TRUE(cells[6]->HasTapAction());
  for (const std::size_t i : {7u, 8u}) {
    EXPECT_EQ(cells[i]->CellNumber, 0u) << i;
    EXPECT_FALSE(cells[i]->HasTapAction()) << i;
  }
  EXPECT_FALSE(view->Dialog()->Initialized(Lumeva::Bingo::BINGO_TYPE::BEGINNER_MISSION, nullptr));
}

TEST_F(BingoRulesTest, PagingStaysWithinTheSheetsAndOnlyTheSheetInProgressOpensTheDetail) {
  Tarsk::MngMissionData::UpdateMissionDataList({Record(401, S::RECEIVED, 1), Record(402, S::PROGRESS, 0), Record(411, S::PROGRESS, 0)});
  auto* view = MakeView();
  ASSERT_NE(view, nullptr);
  auto* dialog = view->Dialog();
  const auto plan = BeginnerMissionScene::MakePlan();
  ASSERT_TRUE(dialog->Initialized(Lumeva::Bingo::BINGO_TYPE::BEGINNER_MISSION, plan->After));
  dialog->sceneObject()->SetActive(true);
  dialog->Open();
  ASSERT_TRUE(RunUntil([&] { return dialog->IsOpened(); }));
  // A cleared cell of the sheet in progress has no tap; an open one opens the detail.
  EXPECT_FALSE(dialog->BingoItemList()[0]->HasTapAction());
  dialog->BingoItemList()[1]->CellButton()->SimulateClick();
  EXPECT_TRUE(dialog->DetailDialog()->IsOpened() || RunUntil([&] { return dialog->DetailDialog()->IsOpened(); }));
  dialog->DetailDialog()->Close();
  ASSERT_TRUE(RunUntil([&] { return !dialog->DetailDialog()->IsOpened(); }));
  // Paging past either end stays on the first or last sheet; the page lock goes every time.
  for (const int step : {-1, +1, +1, +1}) {
    step < 0 ? dialog->PrevSheet() : dialog->NextSheet();
    ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  }
  EXPECT_EQ(dialog->SelectSheetLevelPage(), 2);
  EXPECT_TRUE(dialog->IsNotStartedShown());
  // A cell of a sheet not started is tappable but its mission is not playable from here.
  dialog->BingoItemList()[0]->CellButton()->SimulateClick();
  Tick(5);
  EXPECT_FALSE(dialog->DetailDialog()->IsOpened());
  auto* balloon = dialog->BingoSheetScroll()->Item<Lumeva::Bingo::BingoSheetScrollItem>(1);
  ASSERT_NE(balloon, nullptr);
  EXPECT_TRUE(balloon->IsBalloonShown());
  EXPECT_EQ(balloon->BalloonText(), Tarsk::TextMstTable::GetText("BeginnerMission_BingoPlayableBalloonTips", 1));
}

TEST_F(BingoRulesTest, CellsOfCompletedLinesRestInTheBingoLookAndTheLinesAreDrawn) {
  auto* view = MakeView();
  ASSERT_NE(view, nullptr);
  auto* dialog = view->Dialog();
  dialog->sceneObject()->SetActive(true);
  // The state each cell's animator plays.
  const auto looks = [&] {
    std::vector<bool> bingo;
    for (const auto& cell : dialog->BingoItemList()) {
      const auto* player = cell->ClearCellAnimator();
      bingo.push_back(player && player->animator()->GetCurrentAnimatorStateInfo(0).IsName("ClearBingo"));
    }
    return bingo;
  };
  struct Case {
    std::shared_ptr<Tarsk::BeginnerMissionBingoData> bingo;
    std::vector<bool> bingoLook;
    std::vector<bool> lines;  // in the order of the line table
  };
  const Case cases[] = {
      {Bingo({1, 2, 3, 4, 5, 6, 7, 8, 9}), std::vector<bool>(9, true), std::vector<bool>(8, true)},
      // Without 9: every line through it stays open, the other cells all lie on a line.
      {Bingo({1, 2, 3, 4, 5, 6, 7, 8}), {true, true, true, true, true, true, true, true, false},
       {true, true, false, true, true, false, false, true}},
      {Bingo({1, 5, 9}), {true, false, false, false, true, false, false, false, true}, {false, false, false, false, false, false, true, false}},
      {Bingo({1, 2}), std::vector<bool>(9, false), std::vector<bool>(8, false)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(dialog->Initialized(Lumeva::Bingo::BINGO_TYPE::BEGINNER_MISSION, c.bingo));
    dialog->ChangeSheet(1);  // a full sheet 1 hands the play to sheet 2: look back at it
    ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
    Tick(4);
    EXPECT_EQ(looks(), c.bingoLook);
    std::vector<bool> drawn;
    for (const auto& line : dialog->LineImages()) drawn.push_back(line->sceneObject()->activeSelf());
    EXPECT_EQ(drawn, c.lines);
  }
}

// A cell and a reward item play their looks on their animators: clearing pops the stamp in
// (ClearIn) and a resting look puts it back at full size.
TEST_F(BingoRulesTest, CellsAndRewardsPlayTheirLooksOnTheirAnimators) {
  auto* view = MakeView();
  ASSERT_NE(view, nullptr);
  auto* dialog = view->Dialog();
  dialog->sceneObject()->SetActive(true);
  ASSERT_TRUE(dialog->Initialized(Lumeva::Bingo::BINGO_TYPE::BEGINNER_MISSION, Bingo({1, 2, 3, 5})));
  Tick(4);
  const auto state = [](const Tarsk::AnimatorPlayerLite* player) {
    return player && player->animator() ? player->animator()->GetCurrentAnimatorStateInfo(0).name : std::string("none");
  };
  auto* cell = dialog->BingoItemList()[0].Get();
  EXPECT_EQ(state(cell->ClearCellAnimator()), "ClearBingo");
  EXPECT_EQ(state(dialog->BingoItemList()[4]->ClearCellAnimator()), "ClearNone");
  auto* line = dialog->BingoRewardScroll()->Item<Lumeva::Bingo::BingoScrollItem>(0);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(state(line->Reward()->ClearAnimator()), "ClearNone");  // the first line is obtained
  struct Case {
    const char* name;
    std::function<void()> play;
    const Tarsk::AnimatorPlayerLite* player;
    Engine::Transform* stamp;
    std::function<void()> rest;
    const char* restState;
  };
  const Case cases[] = {
      {"cell", [&] { cell->PlayClearCellAnimation(); }, cell->ClearCellAnimator(), cell->transform()->Find("Clear"),
       [&] { cell->StopCellAnimation(); }, "Empty"},
      {"line reward", [&] { line->PlayClearAnimation(); }, line->Reward()->ClearAnimator(),
       line->Reward()->transform()->Find("Obtained/Stamp"), [&] { line->Reward()->PlayNoneAnimation(); }, "ClearNone"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.stamp, nullptr);
    c.play();
    Tick(2);
    EXPECT_EQ(state(c.player), "ClearIn");
    EXPECT_GT(c.stamp->localScale().x, 1.2f);
    // Cut short, the resting look puts the stamp back at once.
    c.rest();
    Tick(1);
    EXPECT_EQ(state(c.player), c.restState);
    EXPECT_FLOAT_EQ(c.stamp->localScale().x, 1.0f);
    c.play();
    Tick(30);
    EXPECT_FLOAT_EQ(c.stamp->localScale().x, 1.0f);
  }
}

// The line-count and completion displays play their state "In" to its end, then hide and
// complete once; an inactive board completes at once.
TEST_F(BingoRulesTest, TheDisplaysPlayTheirInStateToItsEndThenHide) {
  auto* view = MakeView();
  ASSERT_NE(view, nullptr);
  view->Dialog()->sceneObject()->SetActive(true);
  auto* animation = view->Animation();
  ASSERT_NE(animation, nullptr);
  struct Case {
    const char* name;
    Fenlow::FenlowBehaviour* display;
    Engine::Animator* animator;
    std::function<void(System::Action<>)> play;
  };
  const Case cases[] = {
      {"line count", animation->LineDisplay(), animation->LineDisplay()->Animator(),
       [&](System::Action<> done) { animation->LineDisplay()->Play(std::move(done)); }},
      {"completion", animation->CompleteDisplay(), animation->CompleteDisplay()->Animator(),
       [&](System::Action<> done) { animation->CompleteDisplay()->Play(std::move(done)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.animator, nullptr);
    int done = 0;
    c.play(System::Action<>([&done] { ++done; }));
    Tick(1);
    EXPECT_TRUE(c.display->sceneObject()->activeSelf());
    EXPECT_TRUE(c.animator->GetCurrentAnimatorStateInfo(0).IsName("In"));
    EXPECT_GT(c.display->transform()->localScale().x, 1.0f) << "the banner pops in";
    int ticks = 0;
    while (done == 0 && ticks < 600) {
      EXPECT_LT(c.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "completed only at the state's end";
      Tick(1);
      ++ticks;
    }
    EXPECT_EQ(done, 1);
    EXPECT_GE(c.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_FALSE(c.display->sceneObject()->activeSelf());
    Tick(10);
    EXPECT_EQ(done, 1);
    // On a hidden board the display cannot play: it completes at once.
    c.display->transform()->parent()->sceneObject()->SetActive(false);
    c.play(System::Action<>([&done] { ++done; }));
    EXPECT_EQ(done, 2);
    c.display->transform()->parent()->sceneObject()->SetActive(true);
    c.display->sceneObject()->SetActive(false);
  }
}

// A selector entry for a sheet beyond its frame sprites (three here) is left as it was.
TEST_F(BingoRulesTest, ASheetEntryBeyondItsFrameSpritesIsNotSetUp) {
  auto* view = MakeView();
  ASSERT_NE(view, nullptr);
  auto* dialog = view->Dialog();
  dialog->sceneObject()->SetActive(true);
  ASSERT_TRUE(dialog->Initialized(Lumeva::Bingo::BINGO_TYPE::BEGINNER_MISSION, Bingo({1, 2})));
  auto* entry = dialog->BingoSheetScroll()->Item<Lumeva::Bingo::BingoSheetScrollItem>(0);
  ASSERT_NE(entry, nullptr);
  ASSERT_FALSE(entry->IsBalloonShown());  // sheet 1, in progress
  entry->Setup(4, true, false, false, nullptr);
  EXPECT_FALSE(entry->IsBalloonShown());
  entry->Setup(3, true, false, false, nullptr);
  EXPECT_TRUE(entry->IsBalloonShown());
}

// Each sheet takes its look from the view's settings by its index; a sheet beyond the settings
// is drawn in opaque white without a frame image (not in the look of the last entry).
TEST_F(BingoRulesTest, ASheetTakesTheLookOfItsEntryAndOneBeyondTheEntriesIsWhite) {
  auto* view = MakeView();
  ASSERT_NE(view, nullptr);
  auto* dialog = view->Dialog();
  dialog->sceneObject()->SetActive(true);
  const auto* setting = view->sceneObject()->GetComponentInChildren<Lumeva::EventBingoSetting>(true);
  ASSERT_NE(setting, nullptr);
  struct Case {
    std::size_t index;
    const char* line;  // the bingo-line colour, as the template writes it
    const char* sheet;
    bool frame;
  };
  const Case cases[] = {
      {0, "#FF6FA8E6", "#FF8CBC59", true},
      {2, "#F5A623E6", "#F5B94A59", true},
      {3, "#FFFFFFFF", "#FFFFFFFF", false},
      {20, "#FFFFFFFF", "#FFFFFFFF", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(setting->GetBingoLineColor(c.index), *Engine::TemplateJson::ParseHexColor(c.line));
    EXPECT_EQ(setting->GetSheetColor(c.index), *Engine::TemplateJson::ParseHexColor(c.sheet));
    EXPECT_EQ(setting->GetRewardCellFrameImage(c.index) != nullptr, c.frame);
    const auto info = setting->GetSheetInfo(c.index);
    EXPECT_EQ(info.m_BingoLineColor, setting->GetBingoLineColor(c.index));
    EXPECT_EQ(info.m_FontColor, setting->GetRewardCellFontColor(c.index));
  }
  // The drawn lines of the shown sheet wear its line colour.
  ASSERT_TRUE(dialog->Initialized(Lumeva::Bingo::BINGO_TYPE::BEGINNER_MISSION, Bingo({1, 2})));
  ASSERT_FALSE(dialog->LineImages().empty());
  for (const auto& line : dialog->LineImages()) EXPECT_EQ(line->color(), setting->GetBingoLineColor(0));
}

TEST_F(BingoRulesTest, TheRewardIndexFollowsTheTableAcrossReloads) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MissionRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n"
      "7,1,GEM,GIFT,0,0,10,1\n8,1,ITEM,GIFT,2,0,1,1\n7,2,ITEM,GIFT,1,0,3,1\n"));
  auto rows = Lumeva::MissionRewardIndex::Rows(7);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->Number(), 1u);
  EXPECT_EQ(rows[1]->Number(), 2u);
  EXPECT_TRUE(Lumeva::MissionRewardIndex::Rows(9).empty());
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MissionRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n"
      "7,1,CARD,GIFT,1011,1,1,1\n9,1,GEM,GIFT,0,0,5,1\n"));
  rows = Lumeva::MissionRewardIndex::Rows(7);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]->Type(), Tarsk::REWARD_TYPE::CARD);
  EXPECT_EQ(Lumeva::MissionRewardIndex::First(9)->Amount(), 5);
}

}  // namespace
