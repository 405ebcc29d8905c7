/*
 * Drives the card detail screen through real scene switches and reads the result back from its
 * layout, tabs and memoria stage. The main fixture loads the content and the UI once per test,
 * opens the screen with a chosen input, waits until it has settled and then acts on it by taps,
 * page moves or tab calls. Card data, save data, templates and the scene stack are shared static
 * state, so a test that needs its own cards or tables puts them in place before it opens the
 * screen. Scene pointers belong to one opening and are fetched again after each switch. A second
 * fixture at the end compares drawn frames with named pictures.
 */
#include "lumeva/cards/carddetail/CardDetailScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/cards/carddetail/MemoriaController.h"
#include "lumeva/cards/memberlist/MemberListScene.h"
#include "lumeva/gacha/ExchangeSceneData.h"
#include "lumeva/gacha/GachaSceneData.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardGetMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/NewSkillMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/testing/CardArtSource.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"
#include "lumeva/cards/testing/CardScreenContent.h"
#include "lumeva/cards/testing/RecordedReveal.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::CardDetailScene;
using Lumeva::MemberListScene;
using Lumeva::MemberNavigation;
using Tarsk::SceneController;
using Tarsk::SceneType;

// The screens' content and a player with twenty sample cards, every third at its rarity's
// highest level.
void UseCardDetailContent() {
  // Both fixtures go through this function, so the behaviour tests and the picture test start from
  // the same content and the same player.
  Lumeva::CardTesting::UseCardScreenContent({LUMEVA_NODES_ART, LUMEVA_CARD_VISUALS, fs::path(LUMEVA_UI_BUILT) / "UI/Menus"});
}

// The scene type alone is not enough: it can already be on top while the switch is running or the
// entry still holds the input. The last condition lets tests use Instance() without a null check
// after a successful wait.
bool DetailSettled() {
  return SceneController::TopSceneType() == SceneType::CardDetailScene && !SceneController::IsSwitching() &&
         Tarsk::InputManager::LockCount() == 0 && CardDetailScene::Instance() != nullptr;
}
// The same four conditions for the member list, used both after opening it and after coming back
// to it from the detail screen.
bool ListSettled() {
  return SceneController::TopSceneType() == SceneType::MemberListScene && !SceneController::IsSwitching() &&
         Tarsk::InputManager::LockCount() == 0 && MemberListScene::Instance() != nullptr;
}

// Looks the card up by the player's unique id at the time of the call, so it has to come after any
// SetCardDataList that introduces the id.
Lumeva::CardPtr Owned(std::uint64_t uniqueId) { return Tarsk::MngCardData::GetCardDataByUniqueId(uniqueId); }
// Takes a master card id, not a unique id, and yields a card the player does not own. An
// evolveCount of 1 makes the sample an evolved one.
Lumeva::CardPtr Sample(std::uint32_t cardId, int evolveCount = 0) {
  return Lumeva::CardPtr(Tarsk::CardData::CreateSampleCard(cardId, evolveCount, false, 0));
}

// Adds the screen content, the UI controller and a log check to the manager fixture, plus helpers
// that open a screen and return null when it does not settle. Callers assert on that null before
// touching the scene.
class CardDetailTest : public Tarsk::ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    // The initialisation of a volatile variable has to be carried out, so this reference to the
    // layout group's code cannot be optimised away and the linker must resolve it.
    [[maybe_unused]] volatile auto keep = &Engine::HorizontalLayoutGroup::setSpacing;
    Engine::Screen::SetResolution(1920, 1080);
    UseCardDetailContent();
    // Read as binary so the bytes reach the parser unchanged. A file that cannot be opened gives
    // an empty string here and no error from the read itself.
    std::ifstream uidb(fs::path(LUMEVA_UI_CONTENT) / "templates" / "UIDB.asset", std::ios::binary);
    Tarsk::UIDB::Parse(std::string((std::istreambuf_iterator<char>(uidb)), {}), "UIDB");
    Tarsk::UIController::Initialize();
    // The tests replace scenes again and again, while the controller is made once per test. The
    // call goes to the root of its hierarchy, so the whole tree outlives those switches.
    Engine::Object::DontDestroyOnLoad(Tarsk::UIController::Instance()->sceneObject()->transform()->root()->sceneObject());
    // Installed as the last step, so messages logged during the set-up above do not count as
    // failures.
    Engine::Log::AddMainThreadHandler(handler);
  }
  void TearDown() override {
    // Taken off before the base class tears its managers down, so errors logged during that step
    // are not charged to the test.
    Engine::Log::RemoveMainThreadHandler(handler);
    MemberManagerTest::TearDown();
  }
  // Turns each logged error or exception into a test failure; warnings and plain messages pass.
  // ADD_FAILURE is not fatal, so the test runs on and can report more than one.
  Engine::Log::Handler handler = [](const std::string& message, const std::string&, Engine::LogType type) {
    if (type == Engine::LogType::Error || type == Engine::LogType::Exception) ADD_FAILURE() << message;
  };
  MemberListScene* OpenList() {
    // The input names the scene that a tapped card leads to; the list reports it again as its
    // Mode().
    SceneController::CleanPushSceneSingle(SceneType::MemberListScene, std::any(SceneType::CardDetailScene));
    if (!RunUntil(ListSettled)) return nullptr;
    Tick(3);
    return MemberListScene::Instance();
  }
  // A page move runs its animation with the input held: the new card is drawn at its notice.
  void Paged() { ASSERT_TRUE(RunUntil([] { return Tarsk::InputManager::LockCount() == 0; })); }
  // Opens the detail screen on top of the stamp screen, which stays below it on the stack. That
  // gives a plain back action a known place to land. A null return means that one of the two waits
  // ran out.
  CardDetailScene* OpenDetail(std::any input) {
    // From another screen each time, so every open is a fresh entry.
    SceneController::CleanPushSceneSingle(SceneType::StampScene);
    if (!RunUntil([] { return SceneController::TopSceneType() == SceneType::StampScene && !SceneController::IsSwitching(); })) return nullptr;
    SceneController::PushSceneAdditive(SceneType::CardDetailScene, std::move(input));
    if (!RunUntil(DetailSettled)) return nullptr;
    Tick(3);
    return CardDetailScene::Instance();
  }
};

// Follows the whole round trip: list, tap, paging by button and by flick, back. The list must then
// focus the card paged to last, not the one that was tapped.
TEST_F(CardDetailTest, ATapInTheMemberListOpensTheCardAndBackBringsTheLastPagedCardIntoView) {
  MemberListScene* list = OpenList();
  ASSERT_NE(list, nullptr);
  // A copy, because the list is needed for comparison after its scene has been left.
  const Lumeva::CardList shown = list->ShownCards();
  ASSERT_EQ(shown.size(), 20u);
  // Index 18 is the last but one of twenty. The first step forward lands on 19 and the second
  // wraps to 0; the step back then crosses the same edge in the other direction, to 19.
  list->OnClickCard(shown[18]);
  ASSERT_TRUE(RunUntil(DetailSettled));
  Tick(3);
  CardDetailScene* detail = CardDetailScene::Instance();
  EXPECT_EQ(detail->CurrentCard()->UniqueId(), shown[18]->UniqueId());
  EXPECT_EQ(detail->CurrentMemberList().Count(), 20);
  EXPECT_EQ(detail->PrevTargetSceneType(), SceneType::MemberListScene);
  EXPECT_TRUE(detail->Navigation()->sceneObject()->activeSelf());
  auto* layout = detail->Layout();
  EXPECT_EQ(layout->IconLayout()->CardInfo()->CardNameText()->GetText(), shown[18]->CardName());
  EXPECT_TRUE(layout->Pager()->NextButton()->sceneObject()->activeSelf());
  // Two pages on, past the end of the list: the first card.
  layout->Pager()->NextButton()->SimulateClick();
  Paged();
  layout->Pager()->NextButton()->SimulateClick();
  Paged();
  EXPECT_EQ(detail->CurrentCard()->UniqueId(), shown[0]->UniqueId());
  EXPECT_EQ(layout->IconLayout()->CardInfo()->CardNameText()->GetText(), shown[0]->CardName());
  layout->Pager()->PrevButton()->SimulateClick();
  Paged();
  EXPECT_EQ(detail->CurrentCard()->UniqueId(), shown[19]->UniqueId());
  // A flick to the left is the next card; a mostly vertical one nothing.
  layout->OnFlick({-300, 40});
  Paged();
  EXPECT_EQ(detail->CurrentCard()->UniqueId(), shown[0]->UniqueId());
  // The vertical part, 300, outweighs the horizontal 100, so no move starts. No lock is taken
  // either, and the wait that follows ends at once.
  layout->OnFlick({100, 300});
  Paged();
  EXPECT_EQ(detail->CurrentCard()->UniqueId(), shown[0]->UniqueId());

  detail->OnBack();
  ASSERT_TRUE(RunUntil(ListSettled));
  // The scene pointer is fetched again, because the list on screen after the return need not be
  // the object that was left.
  list = MemberListScene::Instance();
  EXPECT_EQ(list->Mode(), SceneType::CardDetailScene);
  // Asserted before the cast below: a negative index would turn into a huge unsigned one and read
  // far outside the list.
  ASSERT_GE(list->LastFocusIndex(), 0);
  EXPECT_EQ(list->ShownCards()[static_cast<std::size_t>(list->LastFocusIndex())]->UniqueId(), shown[0]->UniqueId());
}

TEST_F(CardDetailTest, GrowthTabsOpenTheirScreensForTheCard) {
  // The arguments go by position: the card, no list, six flags all on, the scene that back leads
  // to, and friend mode off. The same order holds for the other calls of this factory.
  auto open = [this] {
    return OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(Owned(102), std::nullopt, true, true, true, true, true,
                                                                                true, SceneType::MemberListScene, false));
  };
  CardDetailScene* detail = open();
  ASSERT_NE(detail, nullptr);
  for (const auto type : {MemberNavigation::ButtonType::Lesson, MemberNavigation::ButtonType::SkillLesson, MemberNavigation::ButtonType::Evolve}) {
    // The previous pass ended on a growth screen, so its detail pointer is no longer usable. Each
    // tab starts from a newly opened screen.
    detail = open();
    ASSERT_NE(detail, nullptr);
    // The expected scene comes from the navigation's own mapping, so this checks that a tab
    // arrives where the mapping says and not which scene that is. Just the first half of the pair
    // is used; the half made for a null card is ignored.
    const SceneType target = MemberNavigation::JumpTarget(type, nullptr, std::nullopt, SceneType::MemberListScene).first;
    detail->Navigation()->Handle(type);
    // The tab opens its growth screen for the card (the detail is left behind).
    EXPECT_TRUE(RunUntil([target] { return SceneController::TopSceneType() == target && !SceneController::IsSwitching(); }))
        << static_cast<int>(target);
  }
  // One card without a list: no pager.
  detail = open();
  ASSERT_NE(detail, nullptr);
  EXPECT_FALSE(detail->Layout()->Pager()->NextButton()->sceneObject()->activeSelf());
}

// Uses one mixed list in both modes, then a single card that is not owned, to separate what friend
// mode allows from what a lone card gets.
TEST_F(CardDetailTest, CardsNotOwnedArePagedOnlyInFriendModeAndCloseTheTabsAndTheEvolvedSide) {
  // The sample stands between two owned cards, so one move reaches it and a second leaves it
  // again. The second move is what shows whether the tab bar stays off.
  const Lumeva::CardList mixed{Owned(101), Sample(1005, 1), Owned(103)};
  // Not friend: only the owned ones.
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(
      mixed[0], mixed, true, true, true, true, true, true, SceneType::MemberListScene, false));
  ASSERT_NE(detail, nullptr);
  // Of the three cards passed in, the sample is dropped and 101 and 103 remain.
  EXPECT_EQ(detail->CurrentMemberList().Count(), 2);
  // Friend mode pages through all; the sample card turns the tab bar off for good.
  detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(mixed[0], mixed, true, true, true, true, true, true,
                                                                                SceneType::MemberListScene, true));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->CurrentMemberList().Count(), 3);
  EXPECT_TRUE(detail->Navigation()->sceneObject()->activeSelf());
  detail->Layout()->OnMove(true);
  Paged();
  EXPECT_TRUE(detail->CurrentCard()->IsSampleCard());
  EXPECT_FALSE(detail->Navigation()->sceneObject()->activeSelf());
  EXPECT_TRUE(detail->Layout()->IconLayout()->IsEvolveCard()) << "friend mode opens an evolved card on its evolved side";
  // Index 1 of the toggle is the evolved side. Friend mode leaves it open for a sample card; the
  // lone sample further down has it locked.
  EXPECT_FALSE(detail->Layout()->CardTypeToggle()->IsLocked(1));
  detail->Layout()->OnMove(true);
  Paged();
  // The move has reached owned card 103. Its own state would allow the tabs, so the two checks
  // after this one show that the sample before it decided the matter.
  EXPECT_FALSE(detail->CurrentCard()->IsSampleCard());
  EXPECT_FALSE(detail->Navigation()->sceneObject()->activeSelf());
  EXPECT_FALSE(detail->IsLevelEnabled());

  // A lone card the player does not own: normal side, evolved side locked, no favourite, a notice.
  detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputFriend(Sample(1005, 1), false));
  ASSERT_NE(detail, nullptr);
  auto* layout = detail->Layout();
  ASSERT_TRUE(layout->CurrentCard()->IsSampleCard()) << "shown alone, though outside friend mode";
  EXPECT_EQ(layout->CurrentMemberList().Count(), 1);
  EXPECT_FALSE(layout->Pager()->NextButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(detail->Navigation()->sceneObject()->activeSelf());
  EXPECT_FALSE(layout->IconLayout()->IsEvolveCard());
  EXPECT_TRUE(layout->CardTypeToggle()->IsLocked(1));
  // A locked side refuses the selection: index 1 is asked for, and the icon must stay on its
  // normal side.
  layout->CardTypeToggle()->SelectByIndex(1);
  EXPECT_FALSE(layout->IconLayout()->IsEvolveCard());
  EXPECT_FALSE(layout->FavoriteRoot()->activeSelf());
  EXPECT_TRUE(layout->NoticeObject()->activeSelf());
  EXPECT_FALSE(layout->IconLayout()->CardInfo()->KizunaRoot()->activeSelf());
  // Back with practice off pops this screen alone.
  detail->OnBack();
  EXPECT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::StampScene && !SceneController::IsSwitching(); }));
}

// Compares a card at its highest level with one still growing, because the experience line, the
// gauge and the remaining amount are shown differently for the two.
TEST_F(CardDetailTest, TheStatusShowsLevelExperienceParametersAndSkillsAndTheSidesSwap) {
  // Card 101 is at its highest level (every third card), 102 is not.
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputFriend(Owned(101), false));
  ASSERT_NE(detail, nullptr);
  auto* status = detail->Layout()->Status();
  const auto max = Owned(101);
  // The checks that follow rest on this property of the sample data, so a change in the data stops
  // the test here instead of giving misleading mismatches.
  ASSERT_TRUE(max->IsMaxLevel());
  // The level, its gauge, what the next level needs and the total come from the card nodes
  // below the panel's card node.
  ASSERT_NE(status->CardNode(), nullptr);
  auto* panel = status->transform();
  // A missing node or text component gives "(none)", so a wrong path shows up as a readable
  // mismatch instead of a null access.
  auto textAt = [panel](const char* path) {
    Engine::Transform* at = panel->Find(path);
    Tarsk::TextMeshUI* text = at != nullptr ? at->sceneObject()->GetComponent<Tarsk::TextMeshUI>() : nullptr;
    return text != nullptr ? text->GetText() : std::string("(none)");
  };
  // A fill amount runs from 0 to 1, so -1 cannot be mistaken for a real gauge when the node or its
  // image is missing.
  auto fillOf = [panel] {
    Engine::Transform* at = panel->Find("ExpGauge/Fill");
    Engine::Image* image = at != nullptr ? at->sceneObject()->GetComponent<Engine::Image>() : nullptr;
    return image != nullptr ? image->fillAmount() : -1.0f;
  };
  auto remainShown = [panel] {
    Engine::Transform* at = panel->Find("Remain");
    return at != nullptr && at->sceneObject()->activeSelf();
  };
  EXPECT_EQ(textAt("Level"), std::to_string(max->Level()));
  EXPECT_EQ(textAt("TotalExp/Value"), std::to_string(max->TotalExp()));
  // At the highest level there is no next level to count towards, so a fixed text replaces the
  // pair of numbers, the gauge is full and the remaining amount is hidden.
  EXPECT_EQ(status->ExpText()->GetText(), Tarsk::TextMstTable::GetText("Common_ExpMax"));
  EXPECT_FLOAT_EQ(fillOf(), 1.0f);
  EXPECT_FALSE(remainShown());
  EXPECT_EQ(status->ParamText(0)->GetText(), std::to_string(max->Hp()));
  EXPECT_EQ(status->ParamText(1)->GetText(), std::to_string(max->Smile()));
  EXPECT_EQ(status->ParamText(2)->GetText(), std::to_string(max->Pure()));
  EXPECT_EQ(status->ParamText(3)->GetText(), std::to_string(max->Cool()));
  EXPECT_EQ(status->SkillName()->GetText(), max->SkillName());

  detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputFriend(Owned(102), false));
  ASSERT_NE(detail, nullptr);
  const auto growing = Owned(102);
  ASSERT_FALSE(growing->IsMaxLevel());
  status = detail->Layout()->Status();
  // The second number is the cost of the whole level, not what is left of it. With 30 points
  // gained in the level and 70 to go, the text is built from 30 and 100.
  EXPECT_EQ(status->ExpText()->GetText(),
            Tarsk::TextMstTable::GetText("Common_OwnedAndCostAmount", growing->LocalExp(), growing->LocalExp() + growing->ExpToNextLevel()));
  ASSERT_NE(status->CardNode(), nullptr);
  panel = status->transform();
  EXPECT_EQ(textAt("Level"), std::to_string(growing->Level()));
  EXPECT_EQ(textAt("TotalExp/Value"), std::to_string(growing->TotalExp()));
  EXPECT_EQ(textAt("Remain/Value"), std::to_string(growing->ExpToNextLevel()));
  EXPECT_TRUE(remainShown());
  EXPECT_FLOAT_EQ(fillOf(), growing->LocalExpRate());
  EXPECT_EQ(status->CenterSkillName()->GetText(), growing->CenterSkillName());
  // The owned card, not evolved: normal side first; the evolved side shows the master card's highest evolution.
  auto* icon = detail->Layout()->IconLayout();
  EXPECT_FALSE(icon->IsEvolveCard());
  EXPECT_FALSE(icon->IsCanChange());
  EXPECT_EQ(icon->EvolveCardData()->EvolveCount(), growing->EvolvableCount());
  detail->Layout()->CardTypeToggle()->SelectByIndex(1);
  EXPECT_TRUE(icon->IsEvolveCard());
  EXPECT_EQ(icon->BigCard()->ShownCard(), icon->EvolveCardData());
}

// The mark is set and cleared through the button, and each time the button state, the effect and
// the stored data must agree.
TEST_F(CardDetailTest, TheFavouriteMarkIsKeptForTheMasterCard) {
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputFriend(Owned(104), false));
  ASSERT_NE(detail, nullptr);
  auto* layout = detail->Layout();
  EXPECT_FALSE(layout->IsFavoriteSelected());
  layout->FavoriteButton()->SimulateClick();
  EXPECT_TRUE(layout->IsFavoriteSelected());
  EXPECT_TRUE(layout->FavoriteEffect()->activeSelf());
  // The mark is stored under the master card id, not the unique id, so it applies to any copy of
  // the card the player has.
  EXPECT_TRUE(Tarsk::MngCardData::CheckFavoriteCardId(Owned(104)->CardId()));
  // Reads the saved data again, so the next check sees what was written to the save and not a
  // value left in memory.
  Tarsk::MngSaveData::ReloadSaveData();
  EXPECT_TRUE(Tarsk::MngCardData::CheckFavoriteCardId(Owned(104)->CardId())) << "saved";
  layout->FavoriteButton()->SimulateClick();
  EXPECT_FALSE(layout->IsFavoriteSelected());
  EXPECT_FALSE(layout->FavoriteEffect()->activeSelf());
  EXPECT_FALSE(Tarsk::MngCardData::CheckFavoriteCardId(Owned(104)->CardId()));
}

// With no evolution left, the training tab has nowhere to lead. It must show one message, set the
// selected tab back to the card detail and leave the scene stack alone.
TEST_F(CardDetailTest, AFullyEvolvedCardOpensOnItsEvolvedSideAndItsTrainingTabOnlySaysSo) {
  const std::int32_t evolvable = Sample(1002)->EvolvableCount();
  // With no possible evolution the card below would not exercise the evolved side at all, so the
  // test stops here in that case.
  ASSERT_GT(evolvable, 0);
  // Unique id 201 is a copy of master card 1002, the same master card the count above was read
  // from, so the two belong together.
  auto record = Tarsk::ManagerTesting::CardRecord(201, 1002, 60000);
  // The second value is the evolution count, narrowed to a byte for the record. Equal to the
  // evolvable count, it makes the card fully evolved, which the assertion below confirms.
  record.evolve = {Tarsk::ProtocolData::EvolveInfo{1, static_cast<std::uint8_t>(evolvable)}};
  Tarsk::MngCardData::SetCardDataList({record});
  const auto card = Owned(201);
  ASSERT_TRUE(card && card->IsMaxEvolved());
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(
      card, std::nullopt, true, true, true, true, true, true, SceneType::MemberListScene, false));
  ASSERT_NE(detail, nullptr);
  auto* icon = detail->Layout()->IconLayout();
  EXPECT_TRUE(icon->IsEvolveCard());
  EXPECT_TRUE(icon->IsCanChange());
  EXPECT_EQ(icon->EvolveCardData()->EvolveCount(), evolvable);
  EXPECT_EQ(detail->Layout()->CardTypeToggle()->SelectIndex(), 1);
  detail->Navigation()->Handle(MemberNavigation::ButtonType::Evolve);
  // Asserted before the first element is read, since indexing an empty vector is undefined.
  ASSERT_EQ(detail->ShownMessages().size(), 1u);
  EXPECT_EQ(detail->ShownMessages()[0], Tarsk::TextMstTable::GetText("Training_AwakenedMaxShortMessage"));
  EXPECT_EQ(detail->Navigation()->CurrentButtonType(), MemberNavigation::ButtonType::CardDetail);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::CardDetailScene);
}

// Leaving for another screen and popping it goes through the scene's saved state. The move before
// that makes the opened card (101) differ from the shown one (102), so a restore of the wrong one
// would be noticed.
TEST_F(CardDetailTest, ReturningRestoresTheListAndTheCardOnScreen) {
  const Lumeva::CardList list{Owned(101), Owned(102), Owned(103)};
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(
      list[0], list, true, true, true, true, true, true, SceneType::MemberListScene, false));
  ASSERT_NE(detail, nullptr);
  detail->Layout()->OnMove(true);
  Paged();
  SceneController::PushSceneAdditive(SceneType::StampScene);
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::StampScene && !SceneController::IsSwitching(); }));
  SceneController::PopScene();
  ASSERT_TRUE(RunUntil(DetailSettled));
  // After the pop the instance is read anew; the pointer from before the switch must not be used.
  detail = CardDetailScene::Instance();
  EXPECT_EQ(detail->CurrentCard()->UniqueId(), 102u);
  EXPECT_EQ(detail->CurrentMemberList().Count(), 3);
  EXPECT_EQ(detail->PrevTargetSceneType(), SceneType::MemberListScene);
  // The layout keeps a current card of its own, so the scene and what it draws are checked
  // separately.
  EXPECT_EQ(detail->Layout()->CurrentCard()->UniqueId(), 102u);
}

// A sample card is used because it brings up the notice. Switching to the profile and back then
// shows that the notice is hidden with the status tab and not lost.
TEST_F(CardDetailTest, TheProfileTabShowsTheCharacterAndKeepsTheNoticeToTheStatusTab) {
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputFriend(Sample(1002), false));
  ASSERT_NE(detail, nullptr);
  auto* layout = detail->Layout();
  EXPECT_TRUE(layout->NoticeObject()->activeSelf());
  EXPECT_TRUE(layout->Status()->sceneObject()->activeSelf());
  EXPECT_FALSE(layout->Profile()->sceneObject()->activeSelf());
  layout->DetailToggle()->SelectByIndex(1);
  EXPECT_FALSE(layout->Status()->sceneObject()->activeSelf());
  EXPECT_TRUE(layout->Profile()->sceneObject()->activeSelf());
  EXPECT_FALSE(layout->NoticeObject()->activeSelf()) << "the notice belongs to the status tab";
  const Tarsk::CharacterMst& chara = Sample(1002)->CharacterMst();
  EXPECT_EQ(layout->Profile()->BirthdayText()->GetText(), chara.Birsday());
  EXPECT_EQ(layout->Profile()->VoiceActorText()->GetText(), chara.VoiceActor());
  // The grade checks below need a character that has a grade, so a zero in the table ends the test
  // here.
  ASSERT_NE(chara.SchoolGrade(), 0u);
  EXPECT_TRUE(layout->Profile()->SchoolGradeObject()->activeSelf());
  EXPECT_EQ(layout->Profile()->SchoolGradeText()->GetText(), Tarsk::TextMstTable::GetText("Common_Grade", chara.SchoolGrade()));
  // The friendship line names the player's bond points with the character.
  EXPECT_EQ(layout->Profile()->FriendshipText()->GetText(),
            Tarsk::TextMstTable::GetText("Common_KizunaPoint", Tarsk::MngUserData::GetKizunaPoint(chara.Id())));
  // The wording that marks a text as not implemented must not appear in the line, in addition to
  // the exact match above.
  EXPECT_EQ(layout->Profile()->FriendshipText()->GetText().find("未実装"), std::string::npos);
  layout->DetailToggle()->SelectByIndex(0);
  EXPECT_TRUE(layout->NoticeObject()->activeSelf());
}

// A float has 24 significant bits, so 16777217, which is 2^24 + 1, would come out as 16777216. The
// expected text therefore fails if the points pass through a float anywhere on their way to the
// label.
TEST_F(CardDetailTest, BondPointsShowAsAWholeNumberHoweverLarge) {
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(
      Owned(102), std::nullopt, true, true, true, true, true, true, SceneType::MemberListScene, false));
  ASSERT_NE(detail, nullptr);
  const Lumeva::CardPtr card = Owned(102);
  Tarsk::ProtocolData::Character bond;
  bond.master_character_id = card->CharacterId();
  bond.exp = 16777217;  // one past what a float holds exactly
  Tarsk::MngUserData::UpdateCharacterProtocolData({bond});
  auto* info = detail->Layout()->IconLayout()->CardInfo();
  // The points were changed after the screen had drawn the card, so the info part is set up again
  // by hand to read the new value.
  info->Setup(card);
  EXPECT_EQ(info->KizunaText()->GetText(), "16777217");
}

// The name plate's group part takes the material of the card's group from the shipped table,
// the NONE entry's for a group the table does not list.
TEST_F(CardDetailTest, TheNamePlatesGroupPartIsTintedByTheCardsGroup) {
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(
      Owned(102), std::nullopt, true, true, true, true, true, true, SceneType::MemberListScene, false));
  ASSERT_NE(detail, nullptr);
  auto* info = detail->Layout()->IconLayout()->CardInfo();
  Lumeva::UI::GroupMaterialImage* parts = info->GroupPartsImage();
  ASSERT_NE(parts, nullptr) << "the plate has no group part";
  ASSERT_NE(parts->image(), nullptr);
  // Without a material the result is fully transparent black, which matches none of the expected
  // tints, so the comparison fails instead of reading through null.
  const auto tintOf = [&] {
    const Engine::Material* material = parts->image()->material();
    return material != nullptr ? material->color() : Engine::Color(0, 0, 0, 0);
  };
  // The shift binds tighter than the mask, so each channel is shifted down first and then cut to
  // eight bits. 0x4F6FFF gives 79, 111 and 255, that is about 0.310, 0.435 and 1.
  const auto hex = [](int v) { return Engine::Color((v >> 16 & 255) / 255.0f, (v >> 8 & 255) / 255.0f, (v & 255) / 255.0f, 1); };
  const Lumeva::CardPtr card = Owned(102);
  const int expected = card->BandCategory() == Tarsk::BAND_CATEGORY::PLOMRE ? 0x4F6FFF : 0xFF6FA8;
  // The choice above has two outcomes, so a card of a third group would be given the wrong
  // expected colour. This limits the card to the two groups it covers.
  ASSERT_TRUE(card->BandCategory() == Tarsk::BAND_CATEGORY::TRUV || card->BandCategory() == Tarsk::BAND_CATEGORY::PLOMRE);
  const auto expectTint = [&](int rgb) {
    const Engine::Color got = tintOf(), want = hex(rgb);
    // One step of an eight-bit channel is 1/255, about 0.0039. A tolerance of 0.001 absorbs float
    // rounding but still tells neighbouring colour values apart.
    EXPECT_NEAR(got.r, want.r, 1e-3f);
    EXPECT_NEAR(got.g, want.g, 1e-3f);
    EXPECT_NEAR(got.b, want.b, 1e-3f);
  };
  expectTint(expected);
  // This group has no entry of its own in the table, so setting it must give the grey of the NONE
  // entry and replace the tint the card had before.
  parts->SetMateial(Tarsk::BAND_CATEGORY::OSKREL);
  expectTint(0x9A9A9A);
}

// The memoria stage: one controller for every screen, made from the resources template and
// gone with the scene it lives in.
TEST_F(CardDetailTest, TheMemoriaStageIsSharedAndGoesWithItsScene) {
  // No stage exists before the first Create, so there is no texture yet. This also shows that none
  // is left over from an earlier test.
  EXPECT_EQ(Lumeva::MemoriaController::Texture(), nullptr);
  Lumeva::MemoriaController* first = Lumeva::MemoriaController::Create();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Lumeva::MemoriaController::Create(), first);
  ASSERT_NE(Lumeva::MemoriaController::Texture(), nullptr);
  std::vector<std::string> heard;
  first->OnMemoriaLoaded = [&heard](bool) { heard.push_back("first"); };
  // The stage keeps one listener and an assignment replaces it. Since Create returns the same
  // stage, the first listener falls silent, and "first" must not turn up in the record.
  Lumeva::MemoriaController::Create()->OnMemoriaLoaded = [&heard](bool flag) { heard.push_back(flag ? "second" : "second-failed"); };
  auto record = Tarsk::ManagerTesting::CardRecord(301, 1020, 60000);
  // The evolution count of 1 makes this an evolved card; together with its master row it counts as
  // an animation card, as the assertion below checks.
  record.evolve = {Tarsk::ProtocolData::EvolveInfo{1, 1}};
  Tarsk::MngCardData::SetCardDataList({record});
  const Lumeva::CardPtr moving = Owned(301);
  ASSERT_TRUE(moving && moving->IsAnimationCard());
  first->Setup(moving);
  first->Setup(moving);  // the same memoria again: reported at once, not placed twice
  // Compared with no frame run in between, so both reports have to arrive within Setup itself.
  // Each of the two calls makes one, and both go to the second listener with a successful result.
  EXPECT_EQ(heard, (std::vector<std::string>{"second", "second"}));
  EXPECT_EQ(first->CardMemoria()->IllustId(), "card_1020_evolved");
  EXPECT_TRUE(first->MemoriaCamera()->isActiveAndEnabled());
  // An evolved card whose master row is no animation card: the stage hides it and says nothing.
  auto still = Tarsk::ManagerTesting::CardRecord(302, 1019, 60000);
  still.evolve = {Tarsk::ProtocolData::EvolveInfo{1, 1}};
  Tarsk::MngCardData::SetCardDataList({record, still});
  first->Setup(Owned(302));
  // Still the two reports from before: a card without a memoria adds none, not even a failed one.
  EXPECT_EQ(heard.size(), 2u);
  // Destroys the whole tree the stage lives in, at once. The instance and the texture must be gone
  // right after, without waiting for a frame.
  Engine::Object::DestroyImmediate(first->sceneObject()->transform()->root()->sceneObject());
  EXPECT_EQ(Lumeva::MemoriaController::Instance(), nullptr);
  EXPECT_EQ(Lumeva::MemoriaController::Texture(), nullptr);
  // A new Create after that has to build a working stage with a texture again, so the static state
  // must not hold on to the destroyed one.
  Lumeva::MemoriaController* next = Lumeva::MemoriaController::Create();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(Lumeva::MemoriaController::Texture(), nullptr);
}

// Pages between an evolved animation card and a plain one in a single view, because the view is
// reused and has to swap the memoria and the still picture both ways.
TEST_F(CardDetailTest, AnAnimatedCardShowsItsMemoriaOnTheEvolvedSideAndTheStillPictureOnTheOther) {
  auto record = Tarsk::ManagerTesting::CardRecord(301, 1020, 60000);
  record.evolve = {Tarsk::ProtocolData::EvolveInfo{1, 1}};
  // 301 is evolved and animated, while 302 has no evolution and no memoria. Together they make a
  // list of two that can be paged round.
  Tarsk::MngCardData::SetCardDataList({record, Tarsk::ManagerTesting::CardRecord(302, 1019, 60000)});
  const Lumeva::CardList list{Owned(301), Owned(302)};
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(
      list[0], list, true, true, true, true, true, true, SceneType::MemberListScene, false));
  ASSERT_NE(detail, nullptr);
  ASSERT_NE(detail->Memoria(), nullptr);
  auto* big = detail->Layout()->IconLayout()->BigCard();
  // This node holds the still picture. It and the memoria object take turns: where one is shown
  // the other must be inactive.
  auto* visual = big->sceneObject()->transform()->Find("Core/Visual")->sceneObject();
  ASSERT_TRUE(detail->Layout()->IconLayout()->IsEvolveCard());
  EXPECT_TRUE(big->IsMemoriaShown());
  // The view shows the stage's shared texture itself, not a copy, which matters for the release
  // checked at the end.
  EXPECT_EQ(big->MemoriaObject()->texture(), Lumeva::MemoriaController::Texture());
  EXPECT_FALSE(visual->activeSelf());
  // The memoria's own card-type icon takes the table of the card's rarity.
  auto* typeIcon = big->MemoriaObject()->sceneObject()->transform()->Find("TypeIcon")->sceneObject()->GetComponent<Engine::Image>();
  ASSERT_NE(typeIcon->sprite(), nullptr);
  EXPECT_EQ(typeIcon->sprite()->name(), "UI/Cards/memoria_type_2_ur");
  detail->Layout()->CardTypeToggle()->SelectByIndex(0);
  EXPECT_FALSE(big->IsMemoriaShown());
  EXPECT_TRUE(visual->activeSelf());
  detail->Layout()->CardTypeToggle()->SelectByIndex(1);
  EXPECT_TRUE(big->IsMemoriaShown());
  // The next card has no memoria: its still picture, also on the evolved side.
  detail->Layout()->OnMove(true);
  Paged();
  Tick(3);
  EXPECT_FALSE(big->IsMemoriaShown());
  EXPECT_TRUE(visual->activeSelf());
  // A card view destroyed while it shows the memoria releases the texture's pixels; the stage
  // keeps the texture and draws them again.
  detail->Layout()->OnMove(true);
  Paged();
  Tick(3);
  // The list has two cards, so the second move wrapped from 302 back to 301 and the memoria is on
  // screen again.
  ASSERT_TRUE(big->IsMemoriaShown());
  Engine::RenderTexture* shared = Lumeva::MemoriaController::Texture();
  // The texture object and its pixel storage have separate lives. This confirms the storage exists
  // before the view goes, so that its absence afterwards means something.
  ASSERT_TRUE(shared->IsCreated());
  Engine::Object::DestroyImmediate(big->sceneObject());
  ASSERT_TRUE(Engine::IsAlive(shared));
  EXPECT_EQ(Lumeva::MemoriaController::Texture(), shared);
  EXPECT_FALSE(shared->IsCreated()) << "released with the view";
  // Rendering by hand shows that the camera still targets the same texture and that drawing brings
  // the released storage back.
  detail->Memoria()->MemoriaCamera()->Render();
  EXPECT_TRUE(shared->IsCreated()) << "the stage still draws into it";
}

// The card panel glows behind a card that grows beyond level 99, on the threshold: a maximum
// level of 100 glows, 99 does not.
TEST_F(CardDetailTest, TheCardPanelGlowsOnlyForACardThatGrowsBeyondLevel99) {
  for (const std::int32_t maxLevel : {99, 100}) {
    SCOPED_TRACE(maxLevel);
    Lumeva::CardTesting::UseMaxLevel(maxLevel);
    // Makes sure the changed limit has reached the card before the screen is opened. Otherwise the
    // 99 case could pass without having been tried.
    ASSERT_EQ(Owned(102)->MaxLevel(), maxLevel);
    CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputFriend(Owned(102), false));
    ASSERT_NE(detail, nullptr);
    Engine::SceneObject* glow = detail->Layout()->IconLayout()->CardEffect();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->activeSelf(), maxLevel > 99);
  }
}

// A large card view of a template with a grey-out and a group node (as other screens place
// it): the main group of the card's character reaches the node, and the view greys out only
// when it has both the grey-out and its overlay.
TEST_F(CardDetailTest, TheLargeCardViewGreysOutWithBothPartsAndHandsOnTheMainGroup) {
  // Builds the view from a small template instead of the full screen. With withGrayout the object
  // also gets a grey-out component, and "." points the view's field at that same object; without
  // it the field is left out. The overlay and the group node are named children in both forms, and
  // the overlay starts inactive.
  const auto view = [](bool withGrayout) {
    const std::string json = std::string(R"({"name":"Card","components":[)") + (withGrayout ? R"({"type":"Tarsk.GrayoutUI"},)" : "") +
                             R"({"type":"Lumeva.Scenes.CardDetail.BigCardIconLayout",)" + (withGrayout ? R"("m_Grayout":".",)" : "") +
                             R"("m_GrayoutImage":"Gray","m_GroupMstNode":"Group"}],
        "children":[{"name":"Gray","active":false},{"name":"Group","components":[{"type":"Tarsk.GroupMstNode"}]}]})";
    // Each form is parsed under a name of its own, so the two templates stay distinct.
    return Engine::SceneTemplate::Parse(json, withGrayout ? "BigCardWithGrayout" : "BigCardOverlayOnly")->Instantiate();
  };
  const Lumeva::CardPtr card = Owned(101);
  const auto chara = Tarsk::CharacterMstTable::Get(card->CharacterId());
  ASSERT_TRUE(chara);
  for (const bool withGrayout : {true, false}) {
    SCOPED_TRACE(withGrayout ? "grey-out and overlay" : "overlay only");
    Engine::SceneObject* root = view(withGrayout);
    auto* big = root->GetComponent<Lumeva::Scenes::CardDetail::BigCardIconLayout>();
    ASSERT_NE(big, nullptr);
    big->Setup(card);
    ASSERT_NE(big->GroupNode(), nullptr);
    // The node has to hold a group before its id is compared, since the next line reads through
    // it.
    ASSERT_TRUE(big->GroupNode()->Data());
    EXPECT_EQ(big->GroupNode()->Data()->Id(), chara->MasterGroupId());
    Engine::SceneObject* overlay = root->transform()->Find("Gray")->sceneObject();
    big->SetGrayout(true);
    // With the overlay alone SetGrayout(true) must change nothing, so the expected state is
    // exactly withGrayout.
    EXPECT_EQ(overlay->activeSelf(), withGrayout);
    // The component exists in one of the two forms, so it is looked up only there; in the other
    // the lookup would have nothing to return.
    if (withGrayout) EXPECT_TRUE(root->GetComponent<Tarsk::GrayoutUI>()->IsGrayout());
    big->SetGrayout(false);
    EXPECT_FALSE(overlay->activeSelf());
    if (withGrayout) EXPECT_FALSE(root->GetComponent<Tarsk::GrayoutUI>()->IsGrayout());
    // The view was instantiated outside the detail screen, so the test removes it itself before
    // the next form is built.
    Engine::Object::DestroyImmediate(root);
  }
}

// Takes the stage's template away and leaves the rest of the UI in place, then checks that an
// evolved animation card falls back to its picture.
TEST_F(CardDetailTest, WithoutAMemoriaStageTheCardKeepsItsStillPicture) {
  const auto folder = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT);
  // Wraps the normal folder source: the stage's path answers with nothing, and other paths are
  // passed on. The folder source is captured by value, so the wrapper stays usable after this
  // function's local is gone.
  Engine::SceneTemplate::SetSource([folder](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
    if (path == Lumeva::MemoriaController::kPrefabPath) return std::nullopt;
    return folder(path);
  });
  auto record = Tarsk::ManagerTesting::CardRecord(301, 1020, 60000);
  record.evolve = {Tarsk::ProtocolData::EvolveInfo{1, 1}};
  Tarsk::MngCardData::SetCardDataList({record});
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputFriend(Owned(301), false));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->Memoria(), nullptr);
  auto* big = detail->Layout()->IconLayout()->BigCard();
  // The card still opens on its evolved side, so the missing memoria is due to the stage and not
  // to the side shown.
  ASSERT_TRUE(detail->Layout()->IconLayout()->IsEvolveCard());
  EXPECT_FALSE(big->IsMemoriaShown());
  big->SetMemoriaObject(true);  // a late report changes nothing without a texture
  EXPECT_FALSE(big->IsMemoriaShown());
  EXPECT_TRUE(big->sceneObject()->transform()->Find("Core/Visual")->sceneObject()->activeSelf());
}

// A move has two moments: the scene's current card changes at once, while the name plate keeps the
// old card until the animation gives its notice. The test looks at both sides of that gap.
TEST_F(CardDetailTest, APageMoveHoldsTheInputUntilItsAnimationEndsAndDrawsTheCardAtItsNotice) {
  const Lumeva::CardList list{Owned(101), Owned(102), Owned(103)};
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputWithUseButton(
      list[0], list, true, true, true, true, true, true, SceneType::MemberListScene, false));
  ASSERT_NE(detail, nullptr);
  auto* layout = detail->Layout();
  ASSERT_NE(layout->PageMarker(), nullptr);
  EXPECT_TRUE(layout->PageMarker()->sceneObject()->activeSelf());
  // One marker per card in the list.
  ASSERT_EQ(layout->PageMarker()->PageMarkerList().size(), 3u);
  layout->OnMove(true);
  EXPECT_EQ(detail->CurrentCard()->UniqueId(), 102u) << "the screen hears of the move at once";
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0);
  // The plate still names 101 although the scene is already at 102.
  EXPECT_EQ(layout->IconLayout()->CardInfo()->CardNameText()->GetText(), list[0]->CardName());
  layout->OnMove(true);  // while moving: ignored
  Paged();
  EXPECT_EQ(layout->IconLayout()->CardInfo()->CardNameText()->GetText(), list[1]->CardName());
  // Had the second call been queued or carried out, the card would now be 103.
  EXPECT_EQ(detail->CurrentCard()->UniqueId(), 102u);
}

// Closing by tap takes two steps, while the back key takes one. In both cases the screen below
// must keep its place and its own back action.
TEST_F(CardDetailTest, TheEnlargedViewClosesInTwoTapsOrOneBackKeyAndKeepsTheScreensBackAction) {
  auto record = Tarsk::ManagerTesting::CardRecord(301, 1002, 60000);
  Tarsk::MngCardData::SetCardDataList({record});
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputFriend(Owned(301), false));
  ASSERT_NE(detail, nullptr);
  auto* layout = detail->Layout();
  auto* view = layout->Expansion();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->IsOpen());
  // On the evolved side an unevolved card shows its full-status sample.
  layout->CardTypeToggle()->SelectByIndex(1);
  layout->ExpansionButton()->SimulateClick();
  EXPECT_TRUE(view->IsOpen());
  EXPECT_TRUE(view->BigCard()->ShownCard()->IsSampleCard());
  // The enlarged card is a sample at the highest evolution count, not the player's unevolved card
  // 301.
  EXPECT_EQ(view->BigCard()->ShownCard()->EvolveCount(), Owned(301)->EvolvableCount());
  EXPECT_FALSE(view->CloseButton()->enabled()) << "not before it has opened";
  // Runs the opening animation to its end, as the button is enabled only then.
  Tick(30);
  ASSERT_TRUE(view->CloseButton()->enabled());
  view->CloseButton()->SimulateClick();
  EXPECT_TRUE(view->IsOpen());
  EXPECT_FALSE(view->FrameObjects()[0]->activeSelf()) << "the first tap hides the frame";
  view->CloseButton()->SimulateClick();
  // The second tap starts the closing and disables the button at once, which is why the third tap
  // below has no effect.
  EXPECT_FALSE(view->CloseButton()->enabled());
  view->CloseButton()->SimulateClick();  // closing: no more taps
  Tick(30);
  EXPECT_FALSE(view->IsOpen());
  // On the normal side the card itself; the back key closes in one step, frame and all.
  layout->CardTypeToggle()->SelectByIndex(0);
  // A tap on the card itself is the other way into the enlarged view, so this round covers it
  // instead of the button.
  layout->IconLayout()->OnClick.Call();
  EXPECT_EQ(view->BigCard()->ShownCard(), Owned(301));
  Tick(30);
  Tarsk::BackKeyManager::Object()->OnBackKey();
  Tick(30);
  EXPECT_FALSE(view->IsOpen());
  // The frame is on again once the view has closed, so the hiding from the first round does not
  // carry over to the next opening.
  EXPECT_TRUE(view->FrameObjects()[0]->activeSelf());
  // The view adds a back action while it is open and must take it off on closing; one left behind
  // would swallow the next back key.
  EXPECT_EQ(Tarsk::BackKeyManager::Object()->ActionCount(), 0u);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::CardDetailScene) << "the back key closed only the view";
}

// Beside the enlarged card its plate names the card: the character, the card's title in
// brackets, one star per rarity step and the normal illustration, loaded with the card's id at
// the opening; the first tap hides it with the frame.
TEST_F(CardDetailTest, TheEnlargedViewsPlateNamesTheCardAndGoesWithTheFrame) {
  auto record = Tarsk::ManagerTesting::CardRecord(301, 1002, 60000);
  Tarsk::MngCardData::SetCardDataList({record});
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputFriend(Owned(301), false));
  ASSERT_NE(detail, nullptr);
  auto* view = detail->Layout()->Expansion();
  ASSERT_NE(view->CardPlate(), nullptr);
  detail->Layout()->ExpansionButton()->SimulateClick();
  Tick(30);
  Engine::Transform* plate = view->CardPlate()->transform();
  const auto textOf = [plate](const char* name) { return plate->Find(name)->GetComponent<Tarsk::TextMeshUI>()->GetText(); };
  const auto card = Owned(301);
  EXPECT_EQ(textOf("CharaName"), card->CharacterMst().Name());
  EXPECT_EQ(textOf("CardTitle"), "[" + card->CardName() + "]");
  const int stars = static_cast<int>(card->Rarity());
  // A rarity of zero would light no star and make the loop below prove little.
  ASSERT_GT(stars, 0);
  // The plate has three star nodes, counted from 0, and node i is lit while i is below the rarity.
  // A rarity of 2 lights Star0 and Star1 and leaves Star2 off.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(plate->Find("Star" + std::to_string(i))->sceneObject()->activeSelf(), i < stars) << i;
  EXPECT_NE(plate->Find("Illust")->GetComponent<Engine::Image>()->sprite(), nullptr);
  ASSERT_TRUE(view->CloseButton()->enabled());
  view->CloseButton()->SimulateClick();
  EXPECT_FALSE(plate->sceneObject()->activeSelf()) << "the first tap hides the plate with the frame";
}

// The effect button has a different condition on each side: the normal side needs an installed
// replay, the evolved side an evolved card. Two copies of the same master card, one of them
// evolved, keep the rest equal.
TEST_F(CardDetailTest, TheEffectButtonNeedsAReplayOnTheNormalSideAndAnEvolvedCardOnTheOther) {
  using Replay = Lumeva::CardsTesting::RecordedReveal;
  auto evolved = Tarsk::ManagerTesting::CardRecord(302, 1002, 60000);
  evolved.evolve = {Tarsk::ProtocolData::EvolveInfo{1, 1}};
  Tarsk::MngCardData::SetCardDataList({Tarsk::ManagerTesting::CardRecord(301, 1002, 60000), evolved});
  // Without a replay the normal side has no button.
  CardDetailScene* detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputFriend(Owned(301), false));
  ASSERT_NE(detail, nullptr);
  EXPECT_FALSE(detail->Layout()->IsEffectButtonOn());
  auto replay = std::make_shared<Replay>();
  // Installed before the screen is opened again, since the earlier screen had already settled on
  // showing no button.
  Lumeva::CardRevealReplay::Install(replay);
  detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputFriend(Owned(301), false));
  ASSERT_NE(detail, nullptr);
  auto* layout = detail->Layout();
  EXPECT_TRUE(layout->IsEffectButtonOn());
  layout->CardTypeToggle()->SelectByIndex(1);
  EXPECT_FALSE(layout->IsEffectButtonOn()) << "an unevolved card has no training to replay";
  layout->CardTypeToggle()->SelectByIndex(0);
  // The replay holds the input until its movie starts and hides the pager and the card till it ends.
  layout->EffectButton()->SimulateClick();
  // The recorder keeps the unique id of each card it was asked to play, so this shows that one
  // replay started and for which card.
  ASSERT_EQ(replay->played, (std::vector<std::uint64_t>{301}));
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0);
  EXPECT_FALSE(layout->EffectButton()->enabled());
  // The recorder plays nothing by itself: calling movie stands for the start of the movie and done
  // for the end of the replay, so the test can look at the screen between the two.
  replay->movie.Call();
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_FALSE(layout->IconLayout()->sceneObject()->activeSelf());
  replay->done.Call();
  EXPECT_TRUE(layout->IconLayout()->sceneObject()->activeSelf());
  EXPECT_TRUE(layout->EffectButton()->enabled());
  EXPECT_FALSE(layout->EffectOverlay()->IsPlaying());
  // A replay that ends before its movie frees the input all the same.
  layout->EffectButton()->SimulateClick();
  // The movie callback is left out here, so the lock it would have released has to be given back
  // at the end instead. The count of 0 also rules out one lock too many or too few.
  replay->done.Call();
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // An evolved card: the evolved side replays the training's effect.
  detail = OpenDetail(Lumeva::CardDetailSceneInput::CreateMyInputFriend(Owned(302), false));
  ASSERT_NE(detail, nullptr);
  // An evolved card opens on its evolved side, so the button below is already the one for the
  // training effect.
  ASSERT_EQ(detail->Layout()->CardTypeToggle()->SelectIndex(), 1);
  EXPECT_TRUE(detail->Layout()->IsEffectButtonOn());
  detail->Layout()->EffectButton()->SimulateClick();
  EXPECT_TRUE(detail->Layout()->TrainingEffect()->IsPlaying());
  // The training's performance through the reveal's awakening mode, for the card as it is now
  // (one step up from its first evolution: the evolution's movies are prepared).
  ASSERT_EQ(replay->evolves.size(), 1u);
  const auto& evolve = *replay->evolves.front();
  EXPECT_EQ(evolve.card->UniqueId(), 302u);
  // The order matters: the performance is prepared and its movie set up before play, and hide must
  // not appear until the played callback has run.
  EXPECT_EQ(evolve.steps, (std::vector<std::string>{"prepare", "setup movie", "play"}));
  evolve.played.Call();
  EXPECT_FALSE(detail->Layout()->TrainingEffect()->IsPlaying());
  EXPECT_EQ(evolve.steps.back(), "hide");
  EXPECT_TRUE(detail->Layout()->IconLayout()->sceneObject()->activeSelf());
}

// The ways of card 1002: the first (index 1) waits for a later label, so the button shows the
// one of index 3. Card 1003 names the exchange, 1004 the story, 1005 has only a way without
// texts, 1006 none that is open.
void UseCardGetRows() {
  using Tarsk::MstTesting::WriteAndLoad;
  // A fatal assertion in a helper leaves just the helper, so a table that fails to load is
  // reported here while the calling test goes on. Label 1 stands for a way that is open, label 2
  // for one that is not yet.
  ASSERT_TRUE(WriteAndLoad<Tarsk::CardGetMstTable>(
      "master_card_id,index,get_category,value,master_release_label_id\n"
      "1002,3,GACHA,2,1\n"
      "1002,1,EVENT,7,2\n"
      "1003,1,EXCHANGE,1,1\n"
      "1004,1,STORY,2,1\n"
      "1005,1,LOGIN_BONUS,0,1\n"
      "1006,1,GACHA,2,2\n"));
  ASSERT_TRUE(WriteAndLoad<Tarsk::ExchangeMstTable>(Tarsk::SampleTesting::ReadSource("Mst/exchange")));
  ASSERT_TRUE(WriteAndLoad<Tarsk::StoryMstTable>(Tarsk::SampleTesting::ReadSource("Mst/story")));
}

// For each kind of source, checks the two texts on the button and then the scene a tap leads to,
// together with the input handed to that scene.
TEST_F(CardDetailTest, TheAcquisitionButtonNamesTheFirstOpenWayAndLeadsToItsSource) {
  UseCardGetRows();
  struct Case {
    std::uint32_t cardId;
    const char* label;
    const char* balloon;
    SceneType leadsTo;
    // A plain function pointer is enough, because the lambdas below capture nothing. Each one
    // judges the input of its own destination.
    bool (*input)(const std::any&);
  };
  const Case cases[] = {
      {1002, "ガチャ", "Winter Step-up Gachaで入手", SceneType::GachaScene,
       [](const std::any& in) {
         // The pointer form of any_cast gives null for another type instead of throwing, so a
         // wrong input fails the check normally. The id 2 is the value column of the open row for
         // card 1002.
         const auto* gacha = std::any_cast<Lumeva::GachaSceneData::MyInput>(&in);
         return gacha && gacha->GachaId == 2;
       }},
      {1003, "交換所", "Star Shard Exchangeで交換", SceneType::ExchangeItemListScene,
       [](const std::any& in) {
         // The exchange input carries a table entry, which is checked for null before its id is
         // compared with the row's value, 1.
         const auto* exchange = std::any_cast<Lumeva::ExchangeSceneData::MyInput>(&in);
         return exchange && exchange->ExchangeMst && exchange->ExchangeMst->Id() == 1;
       }},
      {1004, "ストーリー", "Chapter 2: Prism Paradeを読む", SceneType::StoryTopScene,
       [](const std::any& in) { return !in.has_value(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cardId);
    CardDetailScene* detail = OpenDetail(CardDetailScene::CreateInput(Sample(c.cardId), std::nullopt));
    ASSERT_NE(detail, nullptr);
    Lumeva::CardDetailCardGet* get = detail->CardGet();
    // Looks at the parents as well: the button could be active itself and still be hidden by an
    // inactive parent.
    ASSERT_TRUE(get->sceneObject()->activeInHierarchy());
    EXPECT_EQ(get->Label()->GetText(), c.label);
    EXPECT_EQ(get->Balloon()->GetText(), c.balloon);
    // The destinations' screens are not part of this program: each arrives as a screen without
    // its content, which the scene loader reports.
    Engine::Log::RemoveMainThreadHandler(handler);
    get->Button()->SimulateClick();
    // The result is kept and asserted two lines later, so the log handler is back in place even
    // when the wait fails and the assertion ends the test.
    const bool arrived = RunUntil([&] { return SceneController::TopSceneType() == c.leadsTo && !SceneController::IsSwitching(); });
    Engine::Log::AddMainThreadHandler(handler);
    ASSERT_TRUE(arrived);
    // The new scene is the last entry of the stack, and the input it was opened with is stored
    // there.
    EXPECT_TRUE(c.input(SceneController::Stack().back().InputData));
  }
}

// Having no open way and having a way without texts are different cases: the first hides the
// button, the second keeps it with both texts empty.
TEST_F(CardDetailTest, ACardWithoutAnOpenWayOrWithAWayWithoutTextsShowsTheButtonOnlyForTheLatter) {
  UseCardGetRows();
  CardDetailScene* detail = OpenDetail(CardDetailScene::CreateInput(Sample(1006), std::nullopt));
  ASSERT_NE(detail, nullptr);
  EXPECT_FALSE(detail->CardGet()->sceneObject()->activeSelf());
  // A way whose category has no texts still shows its button, empty.
  detail = OpenDetail(CardDetailScene::CreateInput(Sample(1005), std::nullopt));
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(detail->CardGet()->sceneObject()->activeSelf());
  EXPECT_EQ(detail->CardGet()->Label()->GetText(), "");
  EXPECT_EQ(detail->CardGet()->Balloon()->GetText(), "");
}

// Builds on the picture fixture instead of the manager one, so the content is loaded here again
// and the save data read afterwards. The log check of the other fixture does not apply to these
// tests.
class CardDetailPictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseCardDetailContent();
    Tarsk::MngSaveData::ReloadSaveData();
  }
};

TEST_P(CardDetailPictureTest, CardAndItsEvolvedSide) {
  SceneController::CleanPushSceneSingle(SceneType::MemberListScene, std::any(SceneType::CardDetailScene));
  // Waits at most 120 frames and reports nothing itself when the list does not settle; the checks
  // that follow have to notice it.
  for (int i = 0; i < 120 && !ListSettled(); ++i) Frames(1);
  MemberListScene* list = MemberListScene::Instance();
  ASSERT_NE(list, nullptr);
  list->OnClickCard(list->ShownCards()[8]);
  for (int i = 0; i < 120 && !DetailSettled(); ++i) Frames(1);
  Frames(4);
  CardDetailScene* detail = CardDetailScene::Instance();
  ASSERT_NE(detail, nullptr);
  EXPECT_TRUE(Matches(Name("card_detail"), Drawn()));
  // On to the animated card: its evolved side shows the memoria stage's picture.
  for (int i = 0; i < 20 && detail->CurrentCard()->UniqueId() != 120u; ++i) {
    // The outer loop allows twenty moves, a full round of the player's twenty cards, so it ends
    // even if card 120 is not in the list. Each move waits until the input is free again, because
    // a move made during the animation would be ignored.
    detail->Layout()->OnMove(true);
    for (int f = 0; f < 60 && Tarsk::InputManager::LockCount() > 0; ++f) Frames(1);
  }
  // The loop above can also end by running out of moves, so the card is confirmed before any
  // picture is taken of it.
  ASSERT_EQ(detail->CurrentCard()->UniqueId(), 120u);
  detail->Layout()->CardTypeToggle()->SelectByIndex(1);
  // The favourite is set before the next picture, so its mark is part of this picture and of the
  // ones after it.
  detail->Layout()->FavoriteButton()->SimulateClick();
  Frames(4);
  // Makes sure the memoria is really shown, so a difference in the picture is not simply the still
  // picture in its place.
  ASSERT_TRUE(detail->Layout()->IconLayout()->BigCard()->IsMemoriaShown());
  EXPECT_TRUE(Matches(Name("card_detail_evolved"), Drawn()));
  detail->Layout()->DetailToggle()->SelectByIndex(1);
  Frames(4);
  EXPECT_TRUE(Matches(Name("card_detail_profile"), Drawn()));
  // The enlarged view of that side, with its frame.
  detail->Layout()->ExpansionButton()->SimulateClick();
  // Long enough for the opening animation to end, so the picture does not catch the view halfway.
  Frames(30);
  EXPECT_TRUE(Matches(Name("card_detail_enlarged"), Drawn()));
}

// Runs the picture test once for each screen the picture support lists, with the screen's name in
// the test name.
INSTANTIATE_TEST_SUITE_P(Screens, CardDetailPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
