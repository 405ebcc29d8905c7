/*
 * Drives the member list through SceneController as the game does and checks what its accessors
 * report. The main fixture loads twenty sample cards and the dialogs, pushes the list with an
 * input, and runs frames until the switch has ended and input is unlocked; only then do the tests
 * click, rebuild or switch modes. The tests share static managers (cards, save data, events, the
 * scene stack), so what a test stores must be set before the list that reads it is opened. A
 * second, parameterised fixture compares drawn screens with stored pictures.
 */
#include "lumeva/cards/memberlist/MemberListScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/managers/MngCardData.h"
#include "tarsk/data/managers/MngDeckData.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/testing/MemberManagerTest.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/NewSkillMstTable.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/testing/WipeTesting.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"
#include "tarsk/ui/nodes/testing/CardArtSource.h"
#include "lumeva/cards/testing/CardScreenContent.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::MemberListScene;
using Lumeva::MemberSortController;
using Lumeva::Scenes::MemberList::MemberListItem;
using Tarsk::SceneController;
using Tarsk::SceneType;

// The screen's content and a player with all twenty sample cards: every third one at its
// rarity's highest level, cards 101 to 109 in the first deck.
void UseMemberContent() {
  // The card content has to come first: the deck refers to cards 101 to 109 by their unique ids,
  // not by the card ids in the thousands that the view marks use.
  Lumeva::CardTesting::UseCardScreenContent({LUMEVA_NODES_ART, fs::path(LUMEVA_UI_BUILT) / "UI/Menus"});
  Tarsk::ProtocolData::Deck deck;
  deck.slot = 1;
  deck.main_card_ids = {101, 102, 103, 104, 105, 106, 107, 108, 109};
  Tarsk::MngDeckData::SetDeckDatas({deck});
}

// The top scene alone is not enough, as it can already be the list while the switch still runs or
// input is locked. The instance is tested as well, so a caller may use Instance() once this holds.
bool Settled() {
  return SceneController::TopSceneType() == SceneType::MemberListScene && !SceneController::IsSwitching() &&
         Tarsk::InputManager::LockCount() == 0 && MemberListScene::Instance() != nullptr;
}

// Reduces a list to its ids in shown order, so that comparing two results compares the order as
// well as the content, and the copy survives a rebuild of the list.
std::vector<std::uint64_t> UniqueIds(const Lumeva::CardList& list) {
  std::vector<std::uint64_t> ids;
  for (const auto& c : list) ids.push_back(c->UniqueId());
  return ids;
}

// Player, dialogs and log check for the behaviour tests. An error or exception logged while a test
// runs fails it, even where its own expectations hold.
class MemberListTest : public Tarsk::ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    // Storing the member's address in a volatile makes the test binary refer to the layout group's
    // code, a reference the optimiser may not drop.
    [[maybe_unused]] volatile auto keep = &Engine::HorizontalLayoutGroup::setSpacing;
    Engine::Screen::SetResolution(1920, 1080);
    UseMemberContent();
    // The shipped dialog list, for the short message.
    std::ifstream uidb(fs::path(LUMEVA_UI_CONTENT) / "templates" / "UIDB.asset", std::ios::binary);
    Tarsk::UIDB::Parse(std::string((std::istreambuf_iterator<char>(uidb)), {}), "UIDB");
    Tarsk::UIController::Initialize();
    // The dialogs outlive the screen's single load.
    Engine::Object::DontDestroyOnLoad(Tarsk::UIController::Instance()->sceneObject()->transform()->root()->sceneObject());
    // Added last, so messages logged by the preparation above fail nothing. TearDown removes it
    // first, which keeps the base class's clean-up out of the check too.
    Engine::Log::AddMainThreadHandler(handler);
  }
  void TearDown() override {
    Engine::Log::RemoveMainThreadHandler(handler);
    MemberManagerTest::TearDown();
  }
  // Kept as a member because adding and removing must name the same handler. Warnings and plain
  // messages pass; errors and exceptions become test failures carrying their own text.
  Engine::Log::Handler handler = [](const std::string& message, const std::string&, Engine::LogType type) {
    if (type == Engine::LogType::Error || type == Engine::LogType::Exception) ADD_FAILURE() << message;
  };
  // Pushes the list and runs frames until it has settled, then three more. On a timeout it reports
  // each part of Settled(), so the log tells which one held it up, and returns null; callers
  // therefore assert the result before using it. The input is either a bare mode, as in the
  // default, or one built by the scene's CreateMyInput functions.
  MemberListScene* Open(std::any input = std::any(SceneType::CardDetailScene)) {
    SceneController::CleanPushSceneSingle(SceneType::MemberListScene, std::move(input));
    if (!RunUntil(Settled)) {
      ADD_FAILURE() << "top " << static_cast<int>(SceneController::TopSceneType()) << " switching " << SceneController::IsSwitching()
                    << " locks " << Tarsk::InputManager::LockCount() << " instance " << (MemberListScene::Instance() != nullptr);
      return nullptr;
    }
    Tick(3);
    return MemberListScene::Instance();
  }
  // Opened afresh from another screen.
  MemberListScene* Reopen(std::any input) {
    // Another scene has to be on top first: pushing the list while it is shown makes it take the
    // input in place instead of loading anew. A timeout here returns null without a message,
    // leaving the report to the caller's assertion.
    SceneController::CleanPushSceneSingle(SceneType::StampScene);
    if (!RunUntil([] { return SceneController::TopSceneType() == SceneType::StampScene && !SceneController::IsSwitching(); })) return nullptr;
    return Open(std::move(input));
  }
};

// Counts the cards in two modes: the detail mode shows the whole collection, the training mode a
// subset with the ready cards at the front.
TEST_F(MemberListTest, FromTheFooterItListsEveryCardAndTheTrainingModeOnlyTrainableOnes) {
  MemberListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Mode(), SceneType::CardDetailScene);
  EXPECT_EQ(scene->Navigation()->CurrentSceneType(), SceneType::CardDetailScene);
  // Looks at each toggle, so a second marker left on would fail as surely as a missing one.
  for (const auto& entry : scene->Navigation()->Toggles())
    EXPECT_EQ(entry.selectObj->activeSelf(), entry.buttonType == Lumeva::MemberListNavigation::ButtonType::CardDetail);
  EXPECT_EQ(scene->ShownCards().size(), 20u);
  // A new record: unlock order (rarity is not offered by name first), descending.
  EXPECT_FALSE(scene->IsAscendingOrder());
  ASSERT_GT(scene->Scroll()->DataCount(), 0);

  // Calls the bar's handler directly, as a click on that toggle would. The change of mode may take
  // several frames, hence the wait before the list is read.
  scene->Navigation()->Handle(Lumeva::MemberListNavigation::ButtonType::Evolve);
  ASSERT_TRUE(RunUntil(Settled));
  EXPECT_EQ(scene->Mode(), SceneType::TrainingScene);
  bool readyPart = true;
  std::size_t expected = 0;
  // The expected number is counted from the player's cards by the same two conditions, so it
  // follows the sample content. The conditional binds last: a card adds 1 only if it is both not
  // fully evolved and trainable.
  for (const auto& card : Tarsk::MngCardData::CardDataList()) expected += !card->IsMaxEvolved() && card->IsTrainable() ? 1 : 0;
  EXPECT_EQ(scene->ShownCards().size(), expected);
  // readyPart turns false at the first card that is not ready and stays so. For ready, ready, not
  // ready, ready the fourth card fails, since a ready card then follows one that is not.
  for (const auto& card : scene->ShownCards()) {
    EXPECT_FALSE(card->IsMaxEvolved());
    if (!card->IsReadyTraining()) readyPart = false;
    EXPECT_TRUE(readyPart || !card->IsReadyTraining()) << "ready cards come first";
  }
  // Switching back to the mode shown does nothing.
  const auto before = UniqueIds(scene->ShownCards());
  // The bar returns early when the mode is the current one, so no change is announced and there is
  // nothing to wait for.
  scene->Navigation()->Handle(Lumeva::MemberListNavigation::ButtonType::Evolve);
  EXPECT_EQ(UniqueIds(scene->ShownCards()), before);
}

// A tap records one card as viewed and switches off the marking of the whole list on leaving. It
// also stores the card as the focus for the next build.
TEST_F(MemberListTest, ATapMarksOnlyThatCardAndOpensItsScreen) {
  MemberListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  // Held by its own pointer, because the reference from ShownCards() leads into a list that later
  // builds replace.
  const auto card = scene->ShownCards()[3];
  scene->OnClickCard(card);
  EXPECT_TRUE(Tarsk::MngCardData::CheckViewCardId(card->CardId()));
  EXPECT_FALSE(Tarsk::MngCardData::CheckViewCardId(scene->ShownCards()[4]->CardId()));
  EXPECT_FALSE(scene->IsAllViewSave());
  // The tapped card is the focus of the next build.
  scene->SetCharaList(false);
  EXPECT_EQ(scene->LastFocusIndex(), 3);
  // A focus serves one build only: the first rebuild finds the card at place 3 and uses it up, so
  // the second has none and reports -1.
  scene->SetCharaList(false);
  EXPECT_EQ(scene->LastFocusIndex(), -1);
}

// Without a tap the whole shown list counts as seen once the player leaves, so its cards lose
// their unviewed state together.
TEST_F(MemberListTest, LeavingWithoutATapMarksEveryShownCardAsViewed) {
  MemberListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  // One card is enough as a sample here: it proves that the marks tested below come from leaving,
  // not from the content or from opening the list.
  EXPECT_FALSE(Tarsk::MngCardData::CheckViewCardId(1005));
  SceneController::PushSceneAdditive(SceneType::StampScene);
  ASSERT_TRUE(RunUntil([] { return SceneController::TopSceneType() == SceneType::StampScene && !SceneController::IsSwitching(); }));
  // Going through the player's whole collection is right only because no filter is set, so shown
  // and owned cards are the same twenty.
  for (const auto& card : Tarsk::MngCardData::CardDataList()) EXPECT_TRUE(Tarsk::MngCardData::CheckViewCardId(card->CardId()));
  // Entered again with a card to bring into view, in another mode.
  scene = Open(MemberListScene::CreateMyInputWithCardData(SceneType::PracticeScene, Tarsk::MngCardData::GetCardDataByUniqueId(103)));
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->Mode(), SceneType::PracticeScene);
  // Asserted rather than expected, since -1 turned into an unsigned index would read far outside
  // the list on the next line.
  ASSERT_GE(scene->LastFocusIndex(), 0);
  EXPECT_EQ(scene->ShownCards()[static_cast<std::size_t>(scene->LastFocusIndex())]->UniqueId(), 103u);
}

// Both settings must reach the save data as well as the screen: the direction in the sort record,
// the icon size in the dialog record.
TEST_F(MemberListTest, TheDirectionAndTheIconSizeAreKept) {
  MemberListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  const auto descending = UniqueIds(scene->ShownCards());
  // The click turns the menu's own flag and then calls the screen, which has to store the
  // direction and rebuild. The checks below read all of these without running a frame, so the work
  // must be done within the click.
  scene->SortMenu()->DirectionButton()->SimulateClick();
  EXPECT_TRUE(scene->IsAscendingOrder());
  EXPECT_TRUE(Tarsk::MngSaveData::OptionSaveData().MemberSort().IsAscendingOrder());
  auto ascending = UniqueIds(scene->ShownCards());
  std::reverse(ascending.begin(), ascending.end());
  EXPECT_EQ(ascending, descending);  // unlock order: the unique ids, turned round
  EXPECT_EQ(scene->SortMenu()->DirectionText()->GetText(), Tarsk::TextMstTable::GetText("Common_OrderBy"));

  // A new record starts with small icons. This is checked first so that the later move to the
  // large scroll is known to come from the dialog.
  EXPECT_EQ(scene->Scroll(), scene->SmallScroll());
  EXPECT_EQ(scene->SizeChange()->SizeText()->GetText(), Tarsk::TextMstTable::GetText("MemberList_Small"));
  scene->SizeChange()->ChangeButton()->SimulateClick();
  auto* dialog = scene->SizeChangeDialog();
  ASSERT_NE(dialog, nullptr);
  Tick(3);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->SelectIndex(), 0);
  // Choosing the radio entry is only a selection; the size is stored and the scroll exchanged when
  // the dialog's first button confirms it.
  dialog->Radio()->SelectToggle(1);
  dialog->AppendButton(0)->SimulateClick();
  Tick(3);
  EXPECT_EQ(Tarsk::MngSaveData::DialogSaveData().MemberListThumbnailSizeIndex(), 1u);
  EXPECT_EQ(scene->Scroll(), scene->LargeScroll());
  // The two scrolls are separate objects in the same screen, so the one not in use has to be
  // switched off or both grids would show.
  EXPECT_FALSE(scene->SmallScroll()->sceneObject()->activeSelf());
  EXPECT_EQ(scene->SizeChange()->SizeText()->GetText(), Tarsk::TextMstTable::GetText("MemberList_Big"));
}

// Runs the same selection twice, first closed without confirming and then confirmed, to tell apart
// the dialog's working selection and the saved one.
TEST_F(MemberListTest, CancellingTheFilterLeavesListAndRecordAsTheyWere) {
  MemberListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  MemberSortController* controller = scene->SortController();
  ASSERT_NE(controller->Dialog(), nullptr);
  // List and record are both copied before the dialog opens, so the later comparison is with the
  // old state and not with the live one.
  const auto shown = UniqueIds(scene->ShownCards());
  const std::string stored = Tarsk::MngSaveData::OptionSaveData().MemberSort().SelectRarityTypes();
  scene->SortMenu()->FilterButton()->SimulateClick();
  Tick(3);
  ASSERT_TRUE(controller->Dialog()->IsOpened());
  controller->Dialog()->Row(Tarsk::MemberSortDialog::FilterType::RARITY)->SelectToggle(0);  // UR only
  // The controller takes the toggle at once, before any confirmation. Closing therefore has to put
  // the old selection back, not merely skip the save.
  EXPECT_TRUE(controller->RaritySelection()[0]);
  controller->Dialog()->Close();  // not by its button
  Tick(3);
  EXPECT_FALSE(controller->RaritySelection()[0]);
  EXPECT_EQ(UniqueIds(scene->ShownCards()), shown);
  EXPECT_EQ(Tarsk::MngSaveData::OptionSaveData().MemberSort().SelectRarityTypes(), stored);
  // Confirmed: saved and applied.
  scene->SortMenu()->FilterButton()->SimulateClick();
  Tick(3);
  controller->Dialog()->Row(Tarsk::MemberSortDialog::FilterType::RARITY)->SelectToggle(0);
  controller->Dialog()->AppendButton(0)->SimulateClick();
  Tick(3);
  for (const auto& card : scene->ShownCards()) EXPECT_EQ(card->Rarity(), Tarsk::RARITY::UR);
  // The loop above would pass on an empty list too; the fixed count shows that the filter left its
  // five cards.
  EXPECT_EQ(scene->ShownCards().size(), 5u);
  EXPECT_EQ(Tarsk::MngSaveData::OptionSaveData().MemberSort().SelectRarityTypes(), "UR:True,SR:False,R:False");
  EXPECT_TRUE(scene->SortMenu()->FilterMark()->activeSelf());
}

// Entering forward, the items start their paused entry one after another, 0.03 s per data
// index: item 10 a third of a second after item 0. Every item has finished once the screen
// has settled.
TEST_F(MemberListTest, ItemsEnterOneAfterAnotherByTheirPlaceInTheList) {
  // Pushed by hand instead of through Open(), which would return only after the entries to be
  // timed had already run.
  SceneController::CleanPushSceneSingle(SceneType::MemberListScene, std::any(SceneType::CardDetailScene));
  std::map<int, int> started;  // data index -> the frame its entry ran from
  // Samples frame by frame for 180 frames, three seconds at sixty a second. Until the scene and
  // its scroll exist there is nothing to read and the frame just passes.
  for (int frame = 0; frame < 180; ++frame) {
    if (MemberListScene* scene = MemberListScene::Instance(); scene && scene->Scroll())
      scene->Scroll()->ForEachScrollItem([&](MemberListItem* item) {
        const Tarsk::AnimatorPlayerLite* entry = item->EntryAnimator();
        // A waiting item already has its entry state set but stands at speed 0, so a speed above 0
        // marks the real start. emplace keeps the first frame seen for an index, and later frames
        // of the same entry change nothing.
        if (entry && item->Index() >= 0 && entry->IsSamePlayingStateIndex(0) && entry->animator()->speed() > 0.0f)
          started.emplace(item->Index(), frame);
      });
    Tick();
  }
  ASSERT_TRUE(RunUntil(Settled));
  ASSERT_TRUE(started.contains(0));
  ASSERT_TRUE(started.contains(10));
  // Ten places at 0.03 s make 0.3 s, or 18 frames. One frame of tolerance covers a start that
  // falls on either side of a frame boundary.
  EXPECT_NEAR(started[10] - started[0], 18, 1);  // 0.3 s at sixty frames a second
  EXPECT_LT(started[1], started[10]);
  MemberListScene::Instance()->Scroll()->ForEachScrollItem([](MemberListItem* item) {
    if (item->Index() >= 0) EXPECT_FALSE(item->EntryAnimator()->IsPlaying()) << item->Index();
  });
}

// During an event whose bonuses the list shows, a card with a bonus carries the mark of the
// event's type and no other; the cards without one carry none.
TEST_F(MemberListTest, DuringAnEventCardsWithABonusCarryTheMarkOfItsType) {
  // Sets up one event of the icon collection type and a bonus for card 1004 alone, so exactly one
  // mark is expected in the whole list.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventMstTable>("id,name,type,master_release_label_id\n1,Icons,ICON_COLLECTION,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::EventCardBonusMstTable>(
      "master_event_id,target_id,point_bonus_ratio_list,event_ticket_bonus_amount_list\n1,1004,[1000],[]\n"));
  // The event data is built from the tables just loaded, so this has to follow both of them and
  // come before the list opens.
  Tarsk::MngEventData::CreateWithMst();
  ASSERT_NE(Tarsk::MngEventData::FindInSessionEventData(), nullptr);
  MemberListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  int marks = 0, items = 0;
  scene->Scroll()->ForEachScrollItem([&](MemberListItem* item) {
    // Items that hold no place in the list or no card are left out, so the count below is of cards
    // really shown.
    if (item->Index() < 0 || !item->ShownCard()) return;
    ++items;
    EXPECT_EQ(item->BonusIcons().size(), 3u);
    for (const auto& bonus : item->BonusIcons()) {
      // Both halves matter: the right card must not show another type's mark, and another card
      // must not show the right type's.
      const bool expected = bonus.eventType == Tarsk::EVENT_TYPE::ICON_COLLECTION && item->ShownCard()->CardId() == 1004;
      EXPECT_EQ(bonus.image->activeSelf(), expected) << item->ShownCard()->CardId() << " " << static_cast<int>(bonus.eventType);
      marks += bonus.image->activeSelf() ? 1 : 0;
    }
  });
  // All twenty cards have an item at this resolution with small icons, so none goes unchecked by
  // being scrolled out of view.
  EXPECT_EQ(items, 20);
  EXPECT_EQ(marks, 1);
  // Clears the event again, since the manager is static and would hold it beyond this test.
  Tarsk::MngEventData::Init();
}

// Another mode chosen from the deck menu while the list is shown pushes the list again behind
// the menu's wipe: the list takes the mode in place, as its own mode bar does, and the wipe
// opens again.
TEST_F(MemberListTest, AModeChosenFromTheDeckMenuOnTheListSwitchesTheListToIt) {
  MemberListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->Mode(), SceneType::CardDetailScene);
  ::Testing::InstallWipe(LUMEVA_UI_CONTENT, LUMEVA_UI_BUILT);
  Tick();
  // Captured by reference in both callbacks, so it has to live until the wait below has seen them
  // run.
  bool done = false;
  Lumeva::WipeSystem::PreparePlay([&done] {
    SceneController::CleanPushSceneSingle(SceneType::MemberListScene, std::any(SceneType::TrainingScene), [&done] { done = true; });
  });
  // Settled() is already true before the push begins, so done is needed to know that it has
  // happened. The two wipe conditions then wait until the screen is uncovered.
  ASSERT_TRUE(RunUntil([&done] { return done && Settled() && !Lumeva::WipeSystem::IsReady() && !Lumeva::WipeSystem::IsActive(); }));
  // The same object shows that the list was not loaded anew but took the new mode where it stood.
  EXPECT_EQ(MemberListScene::Instance(), scene);
  EXPECT_EQ(scene->Mode(), SceneType::TrainingScene);
  EXPECT_EQ(scene->Navigation()->CurrentSceneType(), SceneType::TrainingScene);
  for (const auto& card : scene->ShownCards()) EXPECT_TRUE(!card->IsMaxEvolved() && card->IsTrainable());
}

// A list entered with a card to bring into view starts at the card's row, on both sides of a
// row's start: with c columns the cards at places 2c - 1, 2c and 2c + 1 start at rows 1, 2
// and 2 (with four columns places 7, 8 and 9).
TEST_F(MemberListTest, TheListStartsAtTheRowOfTheCardToBringIntoView) {
  // A narrower screen and large icons give few columns, so twenty cards fill enough rows for the
  // start row to be tested.
  Engine::Screen::SetResolution(1440, 1080);
  Tarsk::MngSaveData::DialogSaveData().MemberListThumbnailSizeIndex(1);  // large icons
  MemberListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  ASSERT_EQ(scene->Scroll(), scene->LargeScroll());
  const int c = scene->Scroll()->GridCount();
  ASSERT_GT(c, 1);
  // A copy of the card pointers, because each Reopen below leaves this scene and its own list
  // behind.
  const Lumeva::CardList shown = scene->ShownCards();
  // The farthest place used is 2c + 1, which must exist: with four columns that is place 9, so ten
  // cards are needed.
  ASSERT_GT(static_cast<int>(shown.size()), 2 * c + 1);
  for (const auto& [place, row] : {std::pair{2 * c - 1, 1}, std::pair{2 * c, 2}, std::pair{2 * c + 1, 2}}) {
    SCOPED_TRACE(place);
    scene = Reopen(MemberListScene::CreateMyInputWithCardData(SceneType::CardDetailScene, shown[static_cast<std::size_t>(place)]));
    ASSERT_NE(scene, nullptr);
    // The place is checked before the row, so a wrong row can be told apart from a card that was
    // not found.
    EXPECT_EQ(scene->LastFocusIndex(), place);
    EXPECT_EQ(scene->Scroll()->StartRow(), row);
  }
}

// A list without cards says so, in the training mode with the training's own text.
TEST_F(MemberListTest, AListWithoutCardsShowsTheEmptyTextOfItsMode) {
  // Emptied before the list opens, and both modes then run on the same empty collection.
  Tarsk::MngCardData::Init();  // no cards
  for (const auto& [mode, textId] : {std::pair{SceneType::CardDetailScene, "MemberList_EmptyText"},
                                     std::pair{SceneType::TrainingScene, "Training_EmptyChara"}}) {
    SCOPED_TRACE(textId);
    MemberListScene* scene = Reopen(MemberListScene::CreateMyInput(mode));
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->Mode(), mode);
    EXPECT_TRUE(scene->ShownCards().empty());
    Tarsk::TextMeshUI* empty = scene->Scroll()->EmptyDataText();
    ASSERT_NE(empty, nullptr);
    // Asks for activity in the hierarchy, because a text that is active itself still stays hidden
    // under an inactive parent.
    EXPECT_TRUE(empty->sceneObject()->activeInHierarchy());
    EXPECT_EQ(empty->GetText(), Tarsk::TextMstTable::GetText(textId));
  }
}

// The number under a card: thousands separators only for the attribute sorts, the event bonus
// through its text, and for the unlock order the day the card came (or, for a card not owned,
// that it has not joined).
TEST_F(MemberListTest, TheNumberUnderACardFollowsTheSortType) {
  using SortType = MemberSortController::SortType;
  const auto owned = Tarsk::MngCardData::GetCardDataByUniqueId(101);
  ASSERT_NE(owned, nullptr);
  // A sample card made outside the player's collection and owned by this pointer; it stands for
  // the card that has not joined.
  const Lumeva::CardPtr sample(Tarsk::CardData::CreateSampleCard(1001, 0, false, 0));
  // The same number goes into each case, so only the sort type and the card decide the text. 12345
  // has five digits, enough for a separator to show; the unlock cases do not show it at all.
  const struct Case {
    SortType type;
    bool isSample;
    std::string expected;
  } cases[] = {{SortType::Smile, false, "12,345"},
               {SortType::Pure, false, "12,345"},
               {SortType::Cool, false, "12,345"},
               {SortType::Level, false, "12345"},
               {SortType::Hp, false, "12345"},
               {SortType::Kizuna, false, "12345"},
               {SortType::SkillLevel, false, "12345"},
               {SortType::EventPt, false, Tarsk::TextMstTable::GetText("CardIcon_EventBonusParam", 12345)},
               {SortType::Unlock, false, owned->GetTime()},
               {SortType::Unlock, true, Tarsk::TextMstTable::GetText("CardIcon_UnlockNotJoin")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(MemberListItem::GetParamText(c.isSample ? *sample : *owned, 12345, c.type), c.expected);
  }
  // Two empty texts would compare equal in the last case above, so this makes sure that the table
  // really holds the wording.
  EXPECT_NE(Tarsk::TextMstTable::GetText("CardIcon_UnlockNotJoin"), "");
}

// Pictures of the list, its filter dialog and its size dialog.
class MemberListPictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseMemberContent();
    Tarsk::MngSaveData::ReloadSaveData();
  }
  // Waits at most 120 frames and reports nothing itself: a missing scene fails the caller's
  // assertion, an unfinished one the comparison of pictures.
  MemberListScene* Open() {
    SceneController::CleanPushSceneSingle(SceneType::MemberListScene, std::any(SceneType::CardDetailScene));
    for (int i = 0; i < 120 && !Settled(); ++i) Frames(1);
    Frames(3);
    return MemberListScene::Instance();
  }
};

// One pass through the screen in which each picture builds on the state before it, so the order of
// the steps is part of the stored result.
TEST_P(MemberListPictureTest, ListFilterAndSize) {
  // Marked as viewed before the list is built, so that the first picture already draws this card
  // in that state.
  Tarsk::MngCardData::SaveViewCardId(1002);
  MemberListScene* scene = Open();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(Matches(Name("member_list"), Drawn()));
  scene->SortMenu()->FilterButton()->SimulateClick();
  Frames(4);
  EXPECT_TRUE(Matches(Name("member_list_filter"), Drawn()));
  // Closed without confirming, so the filter stays as it was and the next pictures show the full
  // list. The same dialog object then opens for the sort type.
  scene->SortController()->Dialog()->Close();
  Frames(4);
  scene->SortMenu()->CategoryButton()->SimulateClick();
  Frames(4);
  EXPECT_TRUE(Matches(Name("member_list_sort"), Drawn()));
  scene->SortController()->Dialog()->Close();
  Frames(4);
  scene->SizeChange()->ChangeButton()->SimulateClick();
  Frames(4);
  EXPECT_TRUE(Matches(Name("member_list_size"), Drawn()));
  scene->SizeChangeDialog()->Radio()->SelectToggle(1);
  // Confirms the large icons, which exchanges the scroll; the frames after it let the dialog go
  // and the new grid appear before the last picture.
  scene->SizeChangeDialog()->AppendButton(0)->SimulateClick();
  Frames(6);
  EXPECT_TRUE(Matches(Name("member_list_large"), Drawn()));
}

// Runs the test once for each screen of the shared picture set, with the screen's name in the name
// of the test.
INSTANTIATE_TEST_SUITE_P(Screens, MemberListPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
