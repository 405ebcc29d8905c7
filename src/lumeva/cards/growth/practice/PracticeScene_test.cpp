#include "lumeva/cards/growth/practice/PracticeScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Renderers.h"
#include "engine/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "lumeva/cards/carddetail/CardDetailScene.h"
#include "lumeva/cards/growth/testing/GrowthScreenContent.h"
#include "lumeva/cards/growth/training/TrainingScene.h"
#include "lumeva/cards/testing/CardScreenContent.h"
#include "lumeva/cards/memberlist/MemberListScene.h"
#include "lumeva/notice/ChatNotice.h"
#include "tarsk/data/managers/ManagerPorts.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "tarsk/data/model/testing/MissionChallengeTesting.h"
#include "tarsk/ui/input/InputGesture.h"
#include "tarsk/data/save/MngSaveData.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/testing/GuideTesting.h"
#include "tarsk/masterdata/NavigationMstTable.h"
#include "UiPictures.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/dialog/UIController.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::PracticeSceneBase;
using Tarsk::SceneController;
using Tarsk::SceneType;

Lumeva::CardPtr PracticeOwned(std::uint64_t uniqueId) { return Tarsk::MngCardData::GetCardDataByUniqueId(uniqueId); }

bool PracticeSettled(SceneType type) {
  return SceneController::TopSceneType() == type && !SceneController::IsSwitching() && PracticeSceneBase::Instance() != nullptr;
}

// The answer of a reinforcement that brings card 102 (master card 1002) to `exp`.
std::string PracticeAnswer(std::int32_t exp, std::int32_t skillExp) {
  return R"({"card":{"id":102,"master_card_id":1002,"exp":)" + std::to_string(exp) + R"(,"skill_exp":)" + std::to_string(skillExp) +
         R"(,"evolve":[],"episode":[],"created_date_time":0},"item_list":[],"point_list":[{"type":1,"amount":90000}],"clear_mission_ids":[]})";
}

class PracticeSceneTest : public Tarsk::ManagerTesting::MemberManagerTest {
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
  PracticeSceneBase* Open(SceneType type, const Lumeva::CardPtr& card, std::optional<Lumeva::CardList> list = std::nullopt) {
    SceneController::CleanPushSceneSingle(SceneType::StampScene);
    if (!RunUntil([] { return SceneController::TopSceneType() == SceneType::StampScene && !SceneController::IsSwitching(); })) return nullptr;
    SceneController::PushSceneAdditive(type, Lumeva::PracticeSceneInput::CreateInput(card, list, SceneType::MemberListScene));
    if (!RunUntil([type] { return PracticeSettled(type) && Tarsk::InputManager::LockCount() == 0; })) return nullptr;
    Tick(3);
    return PracticeSceneBase::Instance();
  }
  // The main UI over the screens, loaded as the home screen loads it.
  bool WithMainUI() {
    Lumeva::GrowthTesting::StartMainUI();
    return RunUntil([] { return Lumeva::MainUIScene::IsInit(); });
  }
  // The member list in the mode of a growth screen, settled.
  Lumeva::MemberListScene* OpenMemberList(SceneType mode) {
    SceneController::CleanPushSceneSingle(SceneType::MemberListScene, std::any(mode));
    if (!RunUntil([] {
          return SceneController::TopSceneType() == SceneType::MemberListScene && !SceneController::IsSwitching() &&
                 Tarsk::InputManager::LockCount() == 0 && Lumeva::MemberListScene::Instance() != nullptr;
        }))
      return nullptr;
    Tick(3);
    return Lumeva::MemberListScene::Instance();
  }
  // The card detail of `card` over a plain screen, opened as the member list opens it.
  bool OpenCardDetail(const Lumeva::CardPtr& card) {
    SceneController::CleanPushSceneSingle(SceneType::StampScene);
    if (!RunUntil([] { return SceneController::TopSceneType() == SceneType::StampScene && !SceneController::IsSwitching(); })) return false;
    SceneController::PushSceneAdditive(SceneType::CardDetailScene,
                                       Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(
                                           card, std::nullopt, true, true, true, true, true, true, SceneType::MemberListScene, false));
    return RunUntil([] {
      return SceneController::TopSceneType() == SceneType::CardDetailScene && !SceneController::IsSwitching() &&
             Lumeva::CardDetailScene::Instance() && Tarsk::InputManager::LockCount() == 0;
    });
  }
};

TEST_F(PracticeSceneTest, LevelPracticeListsTheHeldItemsAndGrowsTheCardWithTheAnswer) {
  PracticeSceneBase* scene = Open(SceneType::PracticeScene, PracticeOwned(102));
  ASSERT_NE(scene, nullptr);
  auto& session = scene->Session();
  // Lesson Note (for SMILE cards), Lesson Memo, Lesson Book, Master Lesson Score; the card is PURE.
  ASSERT_EQ(session.Items().size(), 4u);
  EXPECT_EQ(session.Items()[0].itemId, 9u);
  EXPECT_EQ(session.Items()[0].value, 400) << "the extra value for another type";
  EXPECT_TRUE(scene->Row(0)->sceneObject()->activeSelf());
  EXPECT_FALSE(scene->DecideButton()->enabled());
  scene->Row(1)->Plus()->SimulateClick();
  scene->Row(1)->Plus()->SimulateClick();
  EXPECT_EQ(session.Counts()[1], 2);
  EXPECT_EQ(scene->Row(1)->CountText()->GetText(), "2");
  EXPECT_EQ(scene->Row(1)->LeftText()->GetText(), "8");
  EXPECT_TRUE(scene->Row(1)->Frame()->activeSelf());
  EXPECT_TRUE(scene->DecideButton()->enabled());
  scene->Row(1)->MinUse()->SimulateClick();
  EXPECT_EQ(session.Counts()[1], 0);

  scene->RecommendButton()->SimulateClick();
  EXPECT_TRUE(session.Panel().isMaxLevel);
  const std::int64_t target = session.Target();
  EXPECT_TRUE(scene->MaxObject()->activeSelf()) << "the choice reaches the maximum level";
  Answer("card_reinforce", PracticeAnswer(static_cast<std::int32_t>(target), 0));
  scene->SendReinforce();
  EXPECT_TRUE(session.IsAnimation());
  // Sent, the panel shows its gain display, where the count shows what is still missing.
  EXPECT_FALSE(scene->MaxObject()->activeSelf());
  EXPECT_TRUE(scene->GainRoot()->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return !session.IsAnimation(); }));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(scene->CurrentCard()->TotalExp(), target);
  EXPECT_EQ(scene->LevelText()->GetText(), std::to_string(scene->CurrentCard()->MaxLevel()));
  for (const auto count : session.Counts()) EXPECT_EQ(count, 0);
  EXPECT_FALSE(scene->ResetButton()->enabled()) << "at its maximum level";
  EXPECT_TRUE(scene->Balloon()->activeSelf());
  EXPECT_EQ(scene->BalloonText()->GetText(), Tarsk::TextMstTable::GetText("Practice_LevelMaxAlert"));
}

// A mission to level up one owned card (master card 1002, owned as 102): its challenge pushes
// the level practice as the only screen, on that card alone; a card the player does not own
// leads to the member list instead.
TEST_F(PracticeSceneTest, ATargetCardMissionsChallengeOpensThePracticeOnItsCard) {
  Tarsk::HeldAmounts::Set(std::make_shared<Tarsk::ManagerHeldAmounts>());
  const auto target = Tarsk::ModelTesting::RunMissionChallenge(Tarsk::MISSION_CONDITION_TYPE::TARGET_CARD_LEVEL, "[1002]");
  const auto notOwned = Tarsk::ModelTesting::RunMissionChallenge(Tarsk::MISSION_CONDITION_TYPE::TARGET_CARD_LEVEL, "[1999]");
  Tarsk::HeldAmounts::Set(nullptr);
  ASSERT_EQ(target.calls, std::vector<std::string>{"push " + std::to_string(static_cast<int>(SceneType::PracticeScene))});
  EXPECT_EQ(notOwned.calls, std::vector<std::string>{"push " + std::to_string(static_cast<int>(SceneType::MemberListScene))});
  SceneController::CleanPushSceneSingle(SceneType::PracticeScene, target.input);
  ASSERT_TRUE(RunUntil([] { return PracticeSettled(SceneType::PracticeScene) && Tarsk::InputManager::LockCount() == 0; }));
  Tick(3);
  PracticeSceneBase* scene = PracticeSceneBase::Instance();
  ASSERT_NE(scene->CurrentCard(), nullptr) << "the screen opened without the mission's card";
  EXPECT_EQ(scene->CurrentCard()->UniqueId(), 102u);
  EXPECT_FALSE(scene->Pager()->IsVisible()) << "no card list to page through";
  EXPECT_FALSE(scene->Session().Items().empty());
}

TEST_F(PracticeSceneTest, ARefusedReinforcementFreesTheScreenAndRebuildsTheList) {
  PracticeSceneBase* scene = Open(SceneType::SkillPracticeScene, PracticeOwned(102));
  ASSERT_NE(scene, nullptr);
  auto& session = scene->Session();
  ASSERT_FALSE(session.Items().empty());
  scene->Row(0)->Plus()->SimulateClick();
  Answer("card_skill_reinforce", "{}", kDialogCode);
  scene->SendReinforce();
  ASSERT_TRUE(RunUntil([&] { return !session.IsAnimation(); }));
  Tick(3);
  EXPECT_FALSE(session.IsLocked());
  for (const auto count : session.Counts()) EXPECT_EQ(count, 0);
  // The screen takes input again: a count can be chosen and paging is not ignored.
  scene->Row(0)->Plus()->SimulateClick();
  EXPECT_EQ(session.Counts()[0], 1);
}

TEST_F(PracticeSceneTest, ALongPressRepeatsUntilTheReleaseAndTheLimitsHold) {
  PracticeSceneBase* scene = Open(SceneType::PracticeScene, PracticeOwned(102));
  ASSERT_NE(scene, nullptr);
  auto& session = scene->Session();
  auto* row = scene->Row(1);
  row->OnPlusLongTap.Call();
  row->OnPlusLongTap.Call();  // a second long press does not add a second repeat
  scene->Repeat().Tick(0.35f);
  EXPECT_EQ(session.Counts()[1], 3);
  row->OnRelease.Call();
  scene->Repeat().Tick(1.0f);
  EXPECT_EQ(session.Counts()[1], 3);
  // Up to the held amount, not beyond.
  row->OnPlusLongTap.Call();
  scene->Repeat().Tick(5.0f);
  EXPECT_EQ(session.Counts()[1], 10);
  row->OnRelease.Call();
  row->OnMinusLongTap.Call();
  scene->Repeat().Tick(5.0f);
  EXPECT_EQ(session.Counts()[1], 0);
  scene->StopCoroutines();
  EXPECT_FALSE(scene->Repeat().IsRunning());
}

TEST_F(PracticeSceneTest, PagingGoesRoundTheOwnedCardsAndIsIgnoredDuringTheCount) {
  const Lumeva::CardList list{PracticeOwned(101), PracticeOwned(102), PracticeOwned(103)};
  PracticeSceneBase* scene = Open(SceneType::PracticeScene, list[2], list);
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->Pager()->IsVisible());
  scene->OnMove(true);
  EXPECT_EQ(scene->CurrentCard()->UniqueId(), 101u);
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  scene->OnFlick({200, -40});
  EXPECT_EQ(scene->CurrentCard()->UniqueId(), 103u);
  ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  scene->Row(0)->Plus()->SimulateClick();
  Answer("card_reinforce", R"({"card":{"id":103,"master_card_id":1003,"exp":400,"skill_exp":0,"evolve":[],"episode":[],"created_date_time":0}})");
  scene->SendReinforce();
  scene->OnMove(true);
  EXPECT_EQ(scene->CurrentCard()->UniqueId(), 103u);
  scene->OnBack();  // only skips the count
  ASSERT_TRUE(RunUntil([&] { return !scene->Session().IsAnimation(); }));
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::PracticeScene);
}

TEST_F(PracticeSceneTest, TheTabBarJumpsBetweenTheGrowthScreensForTheSameCard) {
  PracticeSceneBase* scene = Open(SceneType::PracticeScene, PracticeOwned(101));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Navigation()->CurrentButtonType(), Lumeva::MemberNavigation::ButtonType::Lesson);
  scene->Navigation()->Handle(Lumeva::MemberNavigation::ButtonType::SkillLesson);
  ASSERT_TRUE(RunUntil([] { return PracticeSettled(SceneType::SkillPracticeScene) && Tarsk::InputManager::LockCount() == 0; }));
  scene = PracticeSceneBase::Instance();
  EXPECT_EQ(scene->CurrentCard()->UniqueId(), 101u);
  EXPECT_EQ(scene->Navigation()->CurrentButtonType(), Lumeva::MemberNavigation::ButtonType::SkillLesson);
  scene->Navigation()->Handle(Lumeva::MemberNavigation::ButtonType::Evolve);
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::TrainingScene && !SceneController::IsSwitching(); }));
}

// The card panel of the practice screens: the card's name plate, and the glow of a card that
// grows beyond level 99, reached as a player goes, from the card detail's lesson tab and from
// the member list in practice mode.
TEST_F(PracticeSceneTest, TheCardPanelGlowsOnlyForACardThatGrowsBeyondLevel99) {
  const auto tab = [](Lumeva::MemberNavigation* navigation, Lumeva::MemberNavigation::ButtonType type) -> Tarsk::ButtonEvent* {
    for (const auto& toggle : navigation->Toggles())
      if (toggle.buttonType == type) return toggle.toggle.Get();
    return nullptr;
  };
  for (const std::int32_t maxLevel : {99, 100}) {
    SCOPED_TRACE(maxLevel);
    ASSERT_NO_FATAL_FAILURE(Lumeva::CardTesting::UseMaxLevel(maxLevel));
    ASSERT_EQ(PracticeOwned(102)->MaxLevel(), maxLevel);

    ASSERT_TRUE(OpenCardDetail(PracticeOwned(102)));
    Tarsk::ButtonEvent* lesson = tab(Lumeva::CardDetailScene::Instance()->Navigation(), Lumeva::MemberNavigation::ButtonType::Lesson);
    ASSERT_NE(lesson, nullptr);
    lesson->SimulateClick();
    ASSERT_TRUE(RunUntil([] { return PracticeSettled(SceneType::PracticeScene) && Tarsk::InputManager::LockCount() == 0; }));
    Tick(3);
    PracticeSceneBase* scene = PracticeSceneBase::Instance();
    ASSERT_EQ(scene->CurrentCard()->UniqueId(), 102u);
    ASSERT_NE(scene->IconLayout()->CardEffect(), nullptr);
    EXPECT_EQ(scene->IconLayout()->CardEffect()->activeSelf(), maxLevel > 99);
    EXPECT_EQ(scene->IconLayout()->CardInfo()->CardNameText()->GetText(), scene->CurrentCard()->CardName());
    EXPECT_EQ(scene->IconLayout()->CardInfo()->CharaNameText()->GetText(), scene->CurrentCard()->CharacterMst().Name());
  }
  // The member list in practice mode opens the practice of the tapped card, glowing as well.
  SceneController::CleanPushSceneSingle(SceneType::MemberListScene, std::any(SceneType::PracticeScene));
  ASSERT_TRUE(RunUntil([] {
    return SceneController::TopSceneType() == SceneType::MemberListScene && !SceneController::IsSwitching() &&
           Tarsk::InputManager::LockCount() == 0 && Lumeva::MemberListScene::Instance() != nullptr;
  }));
  Tick(3);
  Lumeva::MemberListScene::Instance()->OnClickCard(PracticeOwned(102));
  ASSERT_TRUE(RunUntil([] { return PracticeSettled(SceneType::PracticeScene) && Tarsk::InputManager::LockCount() == 0; }));
  Tick(3);
  PracticeSceneBase* scene = PracticeSceneBase::Instance();
  EXPECT_EQ(scene->CurrentCard()->UniqueId(), 102u);
  EXPECT_TRUE(scene->IconLayout()->CardEffect()->activeSelf());
  // Paged to a card of another level curve, which stops below level 100: no glow.
  for (int i = 0; i < 20 && (scene->CurrentCard()->MaxLevel() > 99 || scene->CurrentCard()->UniqueId() == 102u); ++i) {
    scene->Pager()->NextButton()->SimulateClick();
    ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  }
  ASSERT_LE(scene->CurrentCard()->MaxLevel(), 99);
  EXPECT_EQ(scene->IconLayout()->CardInfo()->CardNameText()->GetText(), scene->CurrentCard()->CardName());
  EXPECT_FALSE(scene->IconLayout()->CardEffect()->activeSelf());
}

// The result panel shows the count after the answer: the level before, the level reached so
// far against the maximum and the experience inside it; the level-up mark comes with the first
// level reached; a tap skips the rest and the panel goes when the count has ended.
TEST_F(PracticeSceneTest, TheResultPanelCountsTheGainUpAndATapSkipsIt) {
  ASSERT_TRUE(WithMainUI());
  PracticeSceneBase* scene = Open(SceneType::PracticeScene, PracticeOwned(102));
  ASSERT_NE(scene, nullptr);
  auto& session = scene->Session();
  auto* result = scene->ResultLayout();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(result->sceneObject()->activeSelf());
  const auto card = scene->CurrentCard();
  const std::int32_t before = card->Level();
  const std::int64_t own = card->TotalExp();
  scene->Row(2)->Plus()->SimulateClick();  // Lesson Book: several levels at once, below the maximum
  const auto panel = session.Panel();
  ASSERT_TRUE(panel.isLevelUp);
  ASSERT_FALSE(panel.isMaxLevel);
  Answer("card_reinforce", PracticeAnswer(static_cast<std::int32_t>(own + session.Exp()), 0));
  scene->SendReinforce();
  ASSERT_TRUE(RunUntil([&] { return result->sceneObject()->activeSelf(); }));
  EXPECT_EQ(result->PrevLevelText()->GetText(), std::to_string(before));
  EXPECT_EQ(result->LevelText()->GetText(), std::to_string(before));
  EXPECT_EQ(result->LevelUpText()->GetText(), std::to_string(card->MaxLevel()));
  EXPECT_FALSE(result->LevelUpObject()->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return result->LevelUpObject()->activeSelf(); }));
  EXPECT_EQ(result->PrevLevelText()->GetText(), std::to_string(before));
  EXPECT_EQ(result->LevelText()->GetText(), std::to_string(before + 1));
  EXPECT_TRUE(session.IsAnimation());
  // The tap of the background ends the count at once; the screen shows the level reached.
  Tarsk::ButtonEvent* bg = Lumeva::GrowthTesting::MainUIBgButton();
  ASSERT_NE(bg, nullptr);
  ASSERT_TRUE(bg->sceneObject()->activeInHierarchy());
  bg->SimulateClick();
  Tick(1);
  EXPECT_FALSE(session.IsAnimation());
  EXPECT_FALSE(result->sceneObject()->activeSelf());
  EXPECT_EQ(scene->LevelText()->GetText(), std::to_string(panel.level));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// Each screen counts a gauge segment in the time its screen object sets (the shipped templates
// set the level screen's 0.5 s and the skill screen's 1.0 s).
TEST_F(PracticeSceneTest, TheGaugeSegmentTimeComesFromTheScreenObject) {
  const auto templateTime = [](const char* file) {
    std::ifstream in(fs::path(LUMEVA_UI_CONTENT) / "scenes" / file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const auto at = text.find("\"m_expFullGaugeTime\":");
    return at == std::string::npos ? -1.0f : std::stof(text.substr(at + 21));
  };
  const struct {
    SceneType type;
    const char* file;
  } screens[] = {{SceneType::PracticeScene, "PracticeScene.json"}, {SceneType::SkillPracticeScene, "SkillPracticeScene.json"}};
  for (const auto& screen : screens) {
    PracticeSceneBase* scene = Open(screen.type, PracticeOwned(102));
    ASSERT_NE(scene, nullptr) << screen.file;
    EXPECT_GT(templateTime(screen.file), 0.0f) << screen.file;
    EXPECT_FLOAT_EQ(scene->Session().FullGaugeTime(), templateTime(screen.file)) << screen.file;
  }
}

// Coins short: the balloon says so and the decide button stays off although experience is
// chosen; the recommendation finds nothing it can pay and says so, every count left at 0.
TEST_F(PracticeSceneTest, TooFewCoinsKeepTheDecideButtonOffAndTheRecommendationEmpty) {
  Tarsk::MngCurrencyData::SetPointDatas({{static_cast<std::int32_t>(Tarsk::POINT_TYPE::COIN), 20}});  // below every price
  PracticeSceneBase* scene = Open(SceneType::PracticeScene, PracticeOwned(102));
  ASSERT_NE(scene, nullptr);
  auto& session = scene->Session();
  EXPECT_FALSE(scene->Balloon()->activeSelf()) << "nothing chosen: no alert";
  scene->Row(1)->Plus()->SimulateClick();
  ASSERT_GT(session.Exp(), 0);
  EXPECT_TRUE(scene->Balloon()->activeSelf());
  EXPECT_EQ(scene->BalloonText()->GetText(), Tarsk::TextMstTable::GetText("Practice_ItemShortageAlert"));
  EXPECT_FALSE(scene->DecideButton()->enabled());
  scene->RecommendButton()->SimulateClick();
  ASSERT_FALSE(scene->ShownMessages().empty());
  EXPECT_EQ(scene->ShownMessages().back(), Tarsk::TextMstTable::GetText("Practice_CantUseItem"));
  for (const auto count : session.Counts()) EXPECT_EQ(count, 0);
  EXPECT_FALSE(scene->Balloon()->activeSelf());
}

// The coin line: the coins a choice costs against the coins owned, the owned amount red only
// below the cost; on the cost itself the choice can be decided and no balloon warns.
TEST_F(PracticeSceneTest, TheCoinLineIsRedOnlyBelowTheCostAndTheDecideButtonFollows) {
  const auto coins = [](std::int32_t amount) {
    return Tarsk::TextMstTable::GetText("Practice_Gold", Tarsk::OverflowUtils::AdaptOverflowFormat_Coin(amount, true));
  };
  for (const std::int32_t owned : {29, 30, 31}) {
    SCOPED_TRACE(owned);
    Tarsk::MngCurrencyData::SetPointDatas({{static_cast<std::int32_t>(Tarsk::POINT_TYPE::COIN), owned}});
    PracticeSceneBase* scene = Open(SceneType::PracticeScene, PracticeOwned(102));
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->Session().Items()[1].price, 30) << "Lesson Memo";
    scene->Row(1)->Plus()->SimulateClick();
    ASSERT_EQ(scene->Session().Coins(), 30);
    const bool short_ = owned < 30;
    const std::string shown = short_ ? Tarsk::TextMstTable::GetText("Common_RedText", coins(owned)) : coins(owned);
    EXPECT_EQ(scene->CoinText()->GetText(), Tarsk::TextMstTable::GetText("Common_OwnedAndCostAmount", coins(30), shown));
    EXPECT_EQ(scene->DecideButton()->enabled(), !short_);
    EXPECT_EQ(scene->Balloon()->activeSelf(), short_);
  }
}

// A card whose skill is at its last level: reset and recommend are off, the balloon says so, plus
// changes nothing and the skill panel shows the maximum.
TEST_F(PracticeSceneTest, ASkillAtItsLastLevelTakesNoMorePractice) {
  auto record = Tarsk::ManagerTesting::CardRecord(102, 1002);
  record.skill_exp = 10000000;
  Tarsk::MngCardData::SetCardDataList({record});
  ASSERT_TRUE(PracticeOwned(102)->SkillIsMaxLevel());
  PracticeSceneBase* scene = Open(SceneType::SkillPracticeScene, PracticeOwned(102));
  ASSERT_NE(scene, nullptr);
  auto& session = scene->Session();
  ASSERT_FALSE(session.Items().empty());
  for (auto* button : {scene->ResetButton(), scene->RecommendButton()}) EXPECT_FALSE(button->enabled());
  EXPECT_TRUE(scene->Balloon()->activeSelf());
  EXPECT_EQ(scene->BalloonText()->GetText(), Tarsk::TextMstTable::GetText("Practice_LevelMaxAlert"));
  ASSERT_NE(scene->Row(0), nullptr);
  scene->Row(0)->Plus()->SimulateClick();
  EXPECT_EQ(session.Counts()[0], 0);
  EXPECT_FALSE(scene->DecideButton()->enabled());
  EXPECT_TRUE(scene->MaxObject()->activeSelf());
  EXPECT_FALSE(scene->GainRoot()->activeSelf());
}

// Without practice items the list hides, the empty text shows, and reset and recommend are off.
TEST_F(PracticeSceneTest, WithoutPracticeItemsTheListIsEmptyAndItsButtonsAreOff) {
  Lumeva::GrowthTesting::HoldEveryGrowthItem(0);
  PracticeSceneBase* scene = Open(SceneType::PracticeScene, PracticeOwned(102));
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->Session().Items().empty());
  EXPECT_FALSE(scene->ItemList()->sceneObject()->activeSelf());
  EXPECT_EQ(scene->Row(0), nullptr);
  EXPECT_TRUE(scene->EmptyObject()->activeSelf());
  for (auto* button : {scene->ResetButton(), scene->RecommendButton(), scene->DecideButton()}) EXPECT_FALSE(button->enabled());
}

// The flick areas on the card page like the pager: a flick at least as horizontal as vertical
// pages (to the left: the next card), a steeper one does nothing.
TEST_F(PracticeSceneTest, AFlickOnTheCardPagesTheOwnedCards) {
  const Lumeva::CardList list{PracticeOwned(101), PracticeOwned(102), PracticeOwned(103)};
  PracticeSceneBase* scene = Open(SceneType::PracticeScene, list[1], list);
  ASSERT_NE(scene, nullptr);
  const auto rects = scene->sceneObject()->GetComponentsInChildren<Tarsk::InputGestureRect>(true);
  ASSERT_FALSE(rects.empty());
  struct Case {
    Engine::Vector2 delta;
    std::uint64_t shown;
    const char* why;
  };
  for (const Case& c : {Case{{-300, 40}, 103, "to the left: the next card"}, Case{{-80, 80}, 101, "a tie counts as horizontal: next, round"},
                        Case{{300, -20}, 103, "to the right: the previous card, round"}, Case{{40, 300}, 103, "steeper: no paging"}}) {
    ASSERT_TRUE(static_cast<bool>(rects[0]->FlickAction)) << "the flick area is not wired";
    rects[0]->FlickAction.Call(c.delta);
    EXPECT_EQ(scene->CurrentCard()->UniqueId(), c.shown) << c.why;
    ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
  }
}

// Paging by the pager's buttons: the card animator carries the shown card out and the next one
// in, the screen taking the new card half-way; until the animation has ended the input is held
// and a further page is not taken. Played out, the card stands where the screen draws it.
TEST_F(PracticeSceneTest, PagingCarriesTheCardOutAndTheNextOneInBeforeTheNextPage) {
  const Lumeva::CardList list{PracticeOwned(101), PracticeOwned(102), PracticeOwned(103)};
  for (const SceneType type : {SceneType::PracticeScene, SceneType::SkillPracticeScene}) {
    SCOPED_TRACE(static_cast<int>(type));
    PracticeSceneBase* scene = Open(type, list[1], list);
    ASSERT_NE(scene, nullptr);
    Tarsk::AnimatorPlayerLite* animator = scene->CardAnimator();
    ASSERT_NE(animator, nullptr);
    auto* card = scene->IconLayout()->transform()->Find("Card");
    ASSERT_NE(card, nullptr);
    auto* rect = static_cast<Engine::RectTransform*>(card);
    const float placed = rect->anchoredPosition().x;
    const auto name = [&] { return scene->IconLayout()->CardInfo()->CardNameText()->GetText(); };
    struct Case {
      bool next;
      std::uint64_t shown;
      const char* state;
      float side;
    };
    for (const Case& c : {Case{true, 103, "ToNext", -1.0f}, Case{false, 102, "ToPrevious", 1.0f}}) {
      SCOPED_TRACE(c.state);
      const std::string before = name();
      (c.next ? scene->Pager()->NextButton() : scene->Pager()->PrevButton())->SimulateClick();
      EXPECT_EQ(scene->CurrentCard()->UniqueId(), c.shown);
      EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);
      Tick(4);
      // On its way out: the card shown before, moving to the side it leaves by and fading.
      EXPECT_EQ(animator->animator()->GetCurrentAnimatorStateInfo(0).name, c.state);
      EXPECT_EQ(name(), before);
      EXPECT_GT((rect->anchoredPosition().x - placed) * c.side, 0.0f);
      EXPECT_LT(card->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
      scene->OnMove(!c.next);  // not taken while the card moves
      EXPECT_EQ(scene->CurrentCard()->UniqueId(), c.shown);
      ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
      EXPECT_EQ(name(), scene->CurrentCard()->CardName());
      EXPECT_NE(name(), before);
      EXPECT_GE(animator->CurrentNormalizedTime(), 1.0f);
      EXPECT_FLOAT_EQ(rect->anchoredPosition().x, placed);
      EXPECT_FLOAT_EQ(card->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
    }
  }
}

// Between the card screens the card arrives by the card animator: from the card detail's lesson
// tab the practice screen fades its card in.
TEST_F(PracticeSceneTest, FromTheCardDetailTheCardArrivesByTheCardAnimator) {
  ASSERT_TRUE(OpenCardDetail(PracticeOwned(102)));
  Lumeva::CardDetailScene::Instance()->Navigation()->Handle(Lumeva::MemberNavigation::ButtonType::Lesson);
  float alpha = -1.0f;
  ASSERT_TRUE(RunUntil([&] {
    auto* scene = PracticeSceneBase::Instance();
    if (!scene || !scene->CardAnimator() || !scene->CardAnimator()->animator()) return false;
    if (scene->CardAnimator()->animator()->GetCurrentAnimatorStateInfo(0).name != "Arrive") return false;
    alpha = scene->IconLayout()->transform()->Find("Card")->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha();
    return true;
  }));
  EXPECT_LT(alpha, 1.0f);
  ASSERT_TRUE(RunUntil([] { return PracticeSettled(SceneType::PracticeScene) && Tarsk::InputManager::LockCount() == 0; }));
  Tick(30);
  PracticeSceneBase* scene = PracticeSceneBase::Instance();
  EXPECT_GE(scene->CardAnimator()->CurrentNormalizedTime(), 1.0f);
  EXPECT_FLOAT_EQ(scene->IconLayout()->transform()->Find("Card")->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
}

// Level practice: a tap on a chat notice during the gauge count skips the count, as the
// background does. Skill practice registers no tap action: its count runs on.
TEST_F(PracticeSceneTest, AChatNoticeTapDuringTheCountSkipsItOnLevelPracticeOnly) {
  struct Case {
    SceneType type;
    std::size_t row;  // several levels at once: a count of several segments
    const char* answer;
    bool skips;
  };
  for (const Case& c : {Case{SceneType::PracticeScene, 2, "card_reinforce", true}, Case{SceneType::SkillPracticeScene, 1, "card_skill_reinforce", false}}) {
    SCOPED_TRACE(c.answer);
    Tarsk::Notice::ChatNoticeChannel::SetExternalTapAction(nullptr);
    PracticeSceneBase* scene = Open(c.type, PracticeOwned(102));
    ASSERT_NE(scene, nullptr);
    auto& session = scene->Session();
    const bool level = c.type == SceneType::PracticeScene;
    const std::int64_t own = level ? scene->CurrentCard()->TotalExp() : scene->CurrentCard()->SkillTotalExp();
    for (int i = 0; i < 3; ++i) scene->Row(c.row)->Plus()->SimulateClick();
    ASSERT_TRUE(session.Panel().isLevelUp);
    const auto gained = static_cast<std::int32_t>(own + session.Exp());
    Answer(c.answer, level ? PracticeAnswer(gained, 0) : PracticeAnswer(scene->CurrentCard()->TotalExp(), gained));
    scene->SendReinforce();
    ASSERT_TRUE(RunUntil([&] { return !session.IsLocked(); }));
    ASSERT_TRUE(session.IsAnimation());
    auto tap = Tarsk::Notice::ChatNoticeChannel::TakeExternalTapAction();
    ASSERT_EQ(static_cast<bool>(tap), c.skips);
    if (c.skips) tap.Call();
    Tick(1);
    EXPECT_EQ(session.IsAnimation(), !c.skips);
    ASSERT_TRUE(RunUntil([&] { return !session.IsAnimation(); }));
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  }
}

// More held practice items than the list shows at once: the list makes a few rows and binds
// them to the items scrolled into view, so the last item can be chosen like the first; each
// row shows its own item's icon and name.
TEST_F(PracticeSceneTest, TheItemListScrollsToEveryHeldItem) {
  std::string items = Tarsk::SampleTesting::ReadSource("Mst/item");
  if (items.back() != '\n') items += '\n';
  for (std::uint32_t id = 30; id < 34; ++id)
    items += std::to_string(id) + ",Lesson Sheet " + std::to_string(id) +
             ",CARD_REINFORCE,OBTAIN_CARD_EXP,0,10,0,Gives 10 experience.,Level practice.,Lives.,5,item_lesson_memo,ENHANCEMENT,40,,NONE,1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ItemMstTable>(items));
  std::vector<Tarsk::ProtocolData::Item> held;
  for (std::uint32_t id = 30; id < 34; ++id) {
    Tarsk::ProtocolData::Item item;
    item.id = 950 + id;
    item.master_item_id = id;
    item.amount = 3;
    held.push_back(item);
  }
  Tarsk::MngItemData::UpdateItemDataTable(held);
  PracticeSceneBase* scene = Open(SceneType::PracticeScene, PracticeOwned(102));
  ASSERT_NE(scene, nullptr);
  auto& session = scene->Session();
  ASSERT_EQ(session.Items().size(), 8u);
  auto* list = scene->ItemList();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->DataCount(), 8);
  EXPECT_LT(list->ItemCount(), 8) << "a few rows for all the items";
  ASSERT_NE(scene->Row(0), nullptr);
  EXPECT_EQ(scene->Row(0)->TicketItemId(), session.Items()[0].itemId);
  EXPECT_EQ(scene->Row(7), nullptr) << "the last item lies below the view";
  list->SetVerticalNormalizedPosition(0.0f);  // scrolled to the end
  ASSERT_TRUE(RunUntil([&] { return scene->Row(7) != nullptr; }));
  auto* last = scene->Row(7);
  EXPECT_EQ(last->TicketItemId(), session.Items()[7].itemId);
  EXPECT_EQ(last->NameText()->GetText(), session.Items()[7].item->Name());
  last->Plus()->SimulateClick();
  last->Plus()->SimulateClick();
  EXPECT_EQ(session.Counts()[7], 2);
  EXPECT_EQ(last->CountText()->GetText(), "2");
  EXPECT_EQ(last->LeftText()->GetText(), "1");
  EXPECT_TRUE(last->Frame()->activeSelf());
  // The icon is the item's own, not the row template's picture.
  ASSERT_NE(last->Icon(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return !last->Icon()->Core()->IsLoading(); }));
  const Engine::Transform* templateBody = list->transform()->Find("View/Content/Cell/Icon/Body");
  ASSERT_NE(templateBody, nullptr);
  const Engine::Sprite* sprite = last->Icon()->Core()->BodyImage()->sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_NE(sprite, templateBody->sceneObject()->GetComponent<Engine::Image>()->sprite());
}

// The result panel's texts: what is missing to the next level, or the maximum with a full gauge.
TEST_F(PracticeSceneTest, TheResultPanelReadsTheMaximumAtTheMaximumLevel) {
  PracticeSceneBase* scene = Open(SceneType::PracticeScene, PracticeOwned(102));
  ASSERT_NE(scene, nullptr);
  auto* result = scene->ResultLayout();
  ASSERT_NE(result, nullptr);
  struct Case {
    std::int32_t after, add, span;
    std::string exp;
    float gauge;
  };
  const std::string max = Tarsk::TextMstTable::GetText("Practice_Max");
  for (const Case& c : {Case{39, 30, 120, "90", 0.25f}, Case{40, 0, 130, max, 1.0f}, Case{39, 0, 0, "0", 0.0f}}) {
    SCOPED_TRACE(c.after);
    result->Setup(12, c.after, 40, 5000, c.add, c.span, true, false);
    EXPECT_EQ(result->PrevLevelText()->GetText(), "12");
    EXPECT_EQ(result->LevelText()->GetText(), std::to_string(c.after));
    EXPECT_EQ(result->LevelUpText()->GetText(), "40");
    EXPECT_EQ(result->GetExpText()->GetText(), Tarsk::TextMstTable::GetText("Common_OwnedAndCostAmount", c.add, c.span));
    EXPECT_EQ(result->ExpText()->GetText(), c.exp);
    EXPECT_FLOAT_EQ(result->Gauge()->Rate(), c.gauge);
  }
}

// Each growth screen offers its guide once: the first entry plays it through (the guide is
// marked as seen), the entry does not wait for it.
TEST_F(PracticeSceneTest, EachGrowthScreenOffersItsGuideOnlyOnce) {
  ASSERT_TRUE(Lumeva::GuideTesting::UseSampleGuides(LUMEVA_UI_BUILT));
  auto& seen = Tarsk::MngSaveData::NavigationSaveData().NavigationIdHash();
  seen.clear();
  const auto guideOpen = &Lumeva::GuideTesting::GuideOpen;
  struct Case {
    SceneType type;
    const char* guide;
  };
  for (const Case c : {Case{SceneType::PracticeScene, "SubTutorial_Practice"}, Case{SceneType::SkillPracticeScene, "SubTutorial_SkillPractice"}}) {
    ASSERT_NE(Open(c.type, PracticeOwned(101)), nullptr) << c.guide;
    // The guide's pages over the entered screen; seen once the player closes them.
    ASSERT_TRUE(RunUntil(guideOpen)) << c.guide;
    EXPECT_EQ(seen.count(c.guide), 0u);
    Tarsk::Navigation::Instance()->Dialog()->Close();
    ASSERT_TRUE(RunUntil([&] { return seen.count(c.guide) == 1 && Tarsk::InputManager::LockCount() == 0; })) << c.guide;
  }
  EXPECT_EQ(seen, (std::set<std::string>{"SubTutorial_Practice", "SubTutorial_SkillPractice"}));
  // Entered again, the screen offers nothing more and is usable at once.
  ASSERT_NE(Open(SceneType::PracticeScene, PracticeOwned(101)), nullptr);
  Tick(30);
  EXPECT_FALSE(guideOpen());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(seen.size(), 2u);
}

// The held practice items of the screen's kind, the card's own first (its type for level
// practice, its character for skill practice) even with a higher id, then by ascending id; an
// item for another type or character is worth its extra value.
TEST_F(PracticeSceneTest, TheCardsOwnItemsComeFirstAndOthersAreWorthTheirExtraValue) {
  // A lesson sheet for PURE cards (type 2), with an id above every other practice item.
  std::string items = Tarsk::SampleTesting::ReadSource("Mst/item");
  if (items.back() != '\n') items += '\n';
  items += "30,Pure Lesson Sheet,CARD_REINFORCE,OBTAIN_CARD_EXP,2,800,200,Gives 800 experience to a PURE card.,Level practice.,Lives.,50,"
           "item_lesson_note,ENHANCEMENT,44,,NONE,1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ItemMstTable>(items));
  Lumeva::GrowthTesting::HoldEveryGrowthItem(10);
  Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{990, 30, 4}});
  struct Case {
    SceneType type;
    std::uint64_t card;  // 101: a SMILE card of character 101; 102: a PURE card of character 102
    std::vector<std::uint32_t> ids;
    std::vector<std::int64_t> values;
    std::vector<bool> otherChara;
  };
  const Case cases[] = {
      {SceneType::PracticeScene, 102, {30, 9, 12, 13, 14}, {800, 400, 150, 3000, 10000}, {false, false, false, false, false}},
      {SceneType::PracticeScene, 101, {9, 12, 13, 14, 30}, {600, 150, 3000, 10000, 200}, {false, false, false, false, false}},
      {SceneType::SkillPracticeScene, 101, {16, 10, 15}, {300, 100, 20}, {false, false, false}},
      {SceneType::SkillPracticeScene, 102, {10, 15, 16}, {100, 20, 100}, {false, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " for card " + std::to_string(c.card));
    PracticeSceneBase* scene = Open(c.type, PracticeOwned(c.card));
    ASSERT_NE(scene, nullptr);
    const auto& listed = scene->Session().Items();
    std::vector<std::uint32_t> ids;
    std::vector<std::int64_t> values;
    std::vector<bool> other;
    for (const auto& item : listed) {
      ids.push_back(item.itemId);
      values.push_back(item.value);
      other.push_back(item.otherChara);
    }
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(values, c.values);
    EXPECT_EQ(other, c.otherChara);
    // The first row of the list shows the first item.
    ASSERT_NE(scene->Row(0), nullptr);
    EXPECT_EQ(scene->Row(0)->TicketItemId(), c.ids.front());
  }
}

// Two stacks of one practice item (10 and 5 held) are one item to the player: one row holding
// 15, and the request names the item once with the whole count chosen.
TEST_F(PracticeSceneTest, TwoStacksOfOneItemMakeOneRowAndOneMaterial) {
  struct Case {
    SceneType type;
    std::uint32_t itemId;  // held 10 in stack 9xx by the content
    const char* route;
    std::size_t rows;
  };
  for (const Case& c : {Case{SceneType::PracticeScene, 12, "card_reinforce", 4}, Case{SceneType::SkillPracticeScene, 10, "card_skill_reinforce", 3}}) {
    SCOPED_TRACE(c.route);
    Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{980 + c.itemId, c.itemId, 5}});
    PracticeSceneBase* scene = Open(c.type, PracticeOwned(102));
    ASSERT_NE(scene, nullptr);
    auto& session = scene->Session();
    std::vector<std::uint32_t> ids;
    for (const auto& item : session.Items()) ids.push_back(item.itemId);
    ASSERT_EQ(ids.size(), c.rows);
    ASSERT_EQ(std::count(ids.begin(), ids.end(), c.itemId), 1) << "one row for both stacks";
    const auto row = static_cast<std::size_t>(std::find(ids.begin(), ids.end(), c.itemId) - ids.begin());
    EXPECT_EQ(session.Items()[row].held, 15);
    ASSERT_NE(scene->Row(row), nullptr);
    for (int i = 0; i < 3; ++i) scene->Row(row)->Plus()->SimulateClick();
    EXPECT_EQ(scene->Row(row)->LeftText()->GetText(), "12");
    const auto card = PracticeOwned(102);
    const std::int32_t gain = static_cast<std::int32_t>(3 * session.Items()[row].value);
    const bool level = c.type == SceneType::PracticeScene;
    Answer(c.route, PracticeAnswer(card->TotalExp() + (level ? gain : 0), card->SkillTotalExp() + (level ? 0 : gain)));
    scene->SendReinforce();
    ASSERT_TRUE(RunUntil([&] { return !session.IsAnimation(); }));
    EXPECT_EQ(LastBody(c.route), R"({"id":102,"material_item_list":[{"master_item_id":)" + std::to_string(c.itemId) + R"(,"amount":3}]})");
  }
}

// While the gauge counts, the main UI's background button lies over the screen and a tap on it
// skips the count; the button goes with the count, also when the server refuses the request.
TEST_F(PracticeSceneTest, TheBackgroundButtonSkipsTheCountAndGoesWithIt) {
  ASSERT_TRUE(WithMainUI());
  Tarsk::ButtonEvent* bg = Lumeva::GrowthTesting::MainUIBgButton();
  ASSERT_NE(bg, nullptr);
  struct Case {
    SceneType type;
    std::size_t row;  // several levels at once: a count of several segments
    const char* call;
    bool refused;
  };
  for (const Case& c : {Case{SceneType::PracticeScene, 2, "card_reinforce", false}, Case{SceneType::SkillPracticeScene, 1, "card_skill_reinforce", false},
                        Case{SceneType::PracticeScene, 2, "card_reinforce", true}}) {
    SCOPED_TRACE(std::string(c.call) + (c.refused ? " refused" : ""));
    PracticeSceneBase* scene = Open(c.type, PracticeOwned(102));
    ASSERT_NE(scene, nullptr);
    auto& session = scene->Session();
    EXPECT_FALSE(bg->sceneObject()->activeSelf()) << "no count, no background button";
    const bool level = c.type == SceneType::PracticeScene;
    const std::int64_t own = level ? scene->CurrentCard()->TotalExp() : scene->CurrentCard()->SkillTotalExp();
    ASSERT_NE(scene->Row(c.row), nullptr);
    for (int i = 0; i < 3; ++i) scene->Row(c.row)->Plus()->SimulateClick();
    ASSERT_TRUE(session.Panel().isLevelUp);
    const auto gained = static_cast<std::int32_t>(own + session.Exp());
    if (c.refused)
      Answer(c.call, "{}", kDialogCode);
    else
      Answer(c.call, level ? PracticeAnswer(gained, 0) : PracticeAnswer(scene->CurrentCard()->TotalExp(), gained));
    scene->SendReinforce();
    EXPECT_TRUE(bg->sceneObject()->activeSelf());
    if (c.refused) {
      ASSERT_TRUE(RunUntil([&] { return !session.IsAnimation(); }));
    } else {
      ASSERT_TRUE(RunUntil([&] { return !session.IsLocked(); }));
      ASSERT_TRUE(session.IsAnimation());
      Tick(2);
      ASSERT_TRUE(session.IsAnimation()) << "the count takes several segments";
      bg->SimulateClick();
      Tick(1);
      EXPECT_FALSE(session.IsAnimation());
    }
    EXPECT_FALSE(bg->sceneObject()->activeSelf());
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  }
}

// The back button: to the member list (the screen's mode, with the card now shown) when the
// player came from it; from level practice opened by the training screen past the training when
// the card is now fully evolved; otherwise back to the screen below.
TEST_F(PracticeSceneTest, BackLeadsToTheMemberListWithTheCardOrPastTheTraining) {
  ASSERT_TRUE(WithMainUI());
  const auto settled = [this](SceneType type) { return RunUntil([type] { return Lumeva::GrowthTesting::GrowthSettled(type); }); };
  for (const SceneType type : {SceneType::PracticeScene, SceneType::SkillPracticeScene}) {
    SCOPED_TRACE(static_cast<int>(type));
    Lumeva::MemberListScene* list = OpenMemberList(type);
    ASSERT_NE(list, nullptr);
    const Lumeva::CardList shown = list->ShownCards();
    ASSERT_GE(shown.size(), 3u);
    list->OnClickCard(shown[1]);
    ASSERT_TRUE(settled(type));
    PracticeSceneBase* scene = PracticeSceneBase::Instance();
    scene->Pager()->NextButton()->SimulateClick();
    ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; }));
    ASSERT_EQ(scene->CurrentCard()->UniqueId(), shown[2]->UniqueId());
    ASSERT_TRUE(Lumeva::GrowthTesting::PressHeaderBack());
    ASSERT_TRUE(settled(SceneType::MemberListScene));
    list = Lumeva::MemberListScene::Instance();
    EXPECT_EQ(list->Mode(), type);
    ASSERT_GE(list->LastFocusIndex(), 0);
    EXPECT_EQ(list->ShownCards()[static_cast<std::size_t>(list->LastFocusIndex())]->UniqueId(), shown[2]->UniqueId());
  }
  // Opened from the training screen's tabs, the member list not on the stack.
  struct Case {
    SceneType type;
    bool maxEvolved;
    SceneType after;
  };
  for (const Case& c : {Case{SceneType::PracticeScene, true, SceneType::StampScene}, Case{SceneType::PracticeScene, false, SceneType::TrainingScene},
                        Case{SceneType::SkillPracticeScene, true, SceneType::TrainingScene}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.maxEvolved ? " fully evolved" : ""));
    auto record = Tarsk::ManagerTesting::CardRecord(101, 1001, 60000);
    if (c.maxEvolved) record.evolve.push_back({2, 1});
    Tarsk::MngCardData::SetCardDataList({record});
    ASSERT_EQ(PracticeOwned(101)->IsMaxEvolved(), c.maxEvolved);
    SceneController::CleanPushSceneSingle(SceneType::StampScene);
    ASSERT_TRUE(settled(SceneType::StampScene));
    SceneController::PushSceneAdditive(SceneType::TrainingScene, Lumeva::TrainingScene::CreateInput(SceneType::MemberListScene, PracticeOwned(101),
                                                                                                 std::nullopt, SceneType::MemberListScene));
    ASSERT_TRUE(settled(SceneType::TrainingScene));
    Tick(3);
    const auto tab = c.type == SceneType::PracticeScene ? Lumeva::MemberNavigation::ButtonType::Lesson : Lumeva::MemberNavigation::ButtonType::SkillLesson;
    Tarsk::ButtonEvent* button = nullptr;
    for (const auto& toggle : Lumeva::TrainingScene::Instance()->Navigation()->Toggles())
      if (toggle.buttonType == tab) button = toggle.toggle.Get();
    ASSERT_NE(button, nullptr);
    button->SimulateClick();
    ASSERT_TRUE(settled(c.type));
    ASSERT_TRUE(Lumeva::GrowthTesting::PressHeaderBack());
    EXPECT_TRUE(settled(c.after)) << static_cast<int>(SceneController::TopSceneType());
  }
}

// The screen's entry and exit: the panel slides in from the right and fades in (and back out
// when the screen is left); the tab bar rises into place from outside the card screens, and
// stands where it is when the player comes from another card screen, where it stood as well.
TEST_F(PracticeSceneTest, ThePanelSlidesInAndOutAndTheTabBarRisesOnlyFromOutsideTheCardScreens) {
  struct Seen {
    float panelMaxX = -1e9f, panelMinAlpha = 2.0f, barMinY = 1e9f, barMinAlpha = 2.0f;
  };
  const auto watch = [](PracticeSceneBase* scene, Seen& seen) {
    auto* panel = static_cast<Engine::RectTransform*>(scene->transform()->Find("Panel"));
    auto* bar = static_cast<Engine::RectTransform*>(scene->Navigation()->transform());
    seen.panelMaxX = std::max(seen.panelMaxX, panel->anchoredPosition().x);
    if (auto* group = panel->sceneObject()->GetComponent<Engine::CanvasGroup>()) seen.panelMinAlpha = std::min(seen.panelMinAlpha, group->alpha());
    seen.barMinY = std::min(seen.barMinY, bar->anchoredPosition().y);
    seen.barMinAlpha = std::min(seen.barMinAlpha, bar->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha());
  };
  const auto rest = [](PracticeSceneBase* scene) {
    return std::pair{static_cast<Engine::RectTransform*>(scene->transform()->Find("Panel"))->anchoredPosition().x,
                     static_cast<Engine::RectTransform*>(scene->Navigation()->transform())->anchoredPosition().y};
  };
  for (const SceneType type : {SceneType::PracticeScene, SceneType::SkillPracticeScene}) {
    SCOPED_TRACE(static_cast<int>(type));
    const auto tabOf = [](SceneType t) {
      return t == SceneType::PracticeScene ? Lumeva::MemberNavigation::ButtonType::Lesson : Lumeva::MemberNavigation::ButtonType::SkillLesson;
    };
    // From outside the card screens.
    SceneController::CleanPushSceneSingle(SceneType::StampScene);
    ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::StampScene && !SceneController::IsSwitching(); }));
    SceneController::PushSceneAdditive(type, Lumeva::PracticeSceneInput::CreateInput(PracticeOwned(102), std::nullopt, SceneType::MemberListScene));
    Seen outside;
    ASSERT_TRUE(RunUntil([&] {
      if (auto* scene = PracticeSceneBase::Instance(); scene && SceneController::TopSceneType() == type) watch(scene, outside);
      return PracticeSettled(type) && Tarsk::InputManager::LockCount() == 0;
    }));
    Tick(30);
    PracticeSceneBase* scene = PracticeSceneBase::Instance();
    ASSERT_NE(scene->MenuTween(), nullptr);
    ASSERT_NE(scene->SideAnimator(), nullptr);
    const auto [panelX, barY] = rest(scene);
    EXPECT_GT(outside.panelMaxX, panelX + 500.0f) << "the panel comes in from the right";
    EXPECT_LT(outside.panelMinAlpha, 0.5f);
    EXPECT_LT(outside.barMinY, barY - 50.0f) << "the tab bar rises into place";
    EXPECT_LT(outside.barMinAlpha, 0.5f);
    EXPECT_FLOAT_EQ(scene->Navigation()->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(scene->transform()->Find("Panel")->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(), 1.0f);

    // To the other practice screen by its tab: this panel slides out, that one in; the tab bar
    // stays where it is.
    const SceneType other = type == SceneType::PracticeScene ? SceneType::SkillPracticeScene : SceneType::PracticeScene;
    Engine::Ref<Engine::RectTransform> leaving(static_cast<Engine::RectTransform*>(scene->transform()->Find("Panel")));
    float leftTo = panelX;
    Seen between;
    scene->Navigation()->Handle(tabOf(other));
    ASSERT_TRUE(RunUntil([&] {
      if (leaving) leftTo = std::max(leftTo, leaving->anchoredPosition().x);
      if (auto* next = PracticeSceneBase::Instance(); next && next != scene && SceneController::TopSceneType() == other) watch(next, between);
      return PracticeSettled(other) && PracticeSceneBase::Instance() != scene && Tarsk::InputManager::LockCount() == 0;
    }));
    EXPECT_GT(leftTo, panelX + 500.0f) << "the panel leaves to the right";
    EXPECT_GT(between.panelMaxX, panelX + 500.0f) << "the next panel comes in from the right";
    EXPECT_FLOAT_EQ(between.barMinY, barY) << "the tab bar stands still between the card screens";
    EXPECT_FLOAT_EQ(between.barMinAlpha, 1.0f);
    EXPECT_GE(PracticeSceneBase::Instance()->SideAnimator()->CurrentNormalizedTime(), 1.0f);
  }
}

class PracticePictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Lumeva::GrowthTesting::UseGrowthContent();
    Tarsk::MngSaveData::ReloadSaveData();
  }
  PracticeSceneBase* Open(SceneType type, std::uint64_t card) {
    // From another screen each time, so every open is a fresh entry.
    SceneController::CleanPushSceneSingle(SceneType::StampScene);
    for (int i = 0; i < 120 && !(SceneController::TopSceneType() == SceneType::StampScene && !SceneController::IsSwitching()); ++i) Frames(1);
    SceneController::CleanPushSceneSingle(type, Lumeva::PracticeSceneInput::CreateInput(PracticeOwned(card), std::nullopt));
    for (int i = 0; i < 120 && !PracticeSettled(type); ++i) Frames(1);
    Frames(4);
    return PracticeSceneBase::Instance();
  }
  // The card as the answer of a reinforcement leaves it.
  static void Grow(std::uint64_t id, std::uint32_t cardId, std::int32_t exp, std::int32_t skillExp) {
    auto record = Tarsk::ManagerTesting::CardRecord(id, cardId, exp);
    record.skill_exp = skillExp;
    Tarsk::MngCardData::SetCardDataList({record});
  }
};

TEST_P(PracticePictureTest, LevelPracticeBeforeAndAfter) {
  PracticeSceneBase* scene = Open(SceneType::PracticeScene, 102);
  ASSERT_NE(scene, nullptr);
  scene->Row(2)->Plus()->SimulateClick();
  scene->Row(1)->Plus()->SimulateClick();
  scene->Row(1)->Plus()->SimulateClick();
  Frames(2);
  EXPECT_TRUE(Matches(Name("practice_before"), Drawn()));
  Grow(102, 1002, 3300, 0);
  scene = Open(SceneType::PracticeScene, 102);
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(Matches(Name("practice_after"), Drawn()));
}

TEST_P(PracticePictureTest, SkillPracticeBeforeAndAfter) {
  PracticeSceneBase* scene = Open(SceneType::SkillPracticeScene, 101);
  ASSERT_NE(scene, nullptr);
  scene->Row(0)->Plus()->SimulateClick();
  scene->Row(1)->Plus()->SimulateClick();
  Frames(2);
  EXPECT_TRUE(Matches(Name("skill_practice_before"), Drawn()));
  Grow(101, 1001, 0, 60);
  scene = Open(SceneType::SkillPracticeScene, 101);
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(Matches(Name("skill_practice_after"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, PracticePictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
