/*
 * Checks the refine dialog, the voice confirmation and the reward view on instances made from
 * their built templates. Each test drives its object through simulated clicks or direct calls,
 * lets frames run where a dialog has to open or close, and then reads the state back. The fixture
 * prepares the managers, master tables and pictures first, because the templates are instantiated
 * against them.
 */
#include "lumeva/story/StoryListParts.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/gacha/testing/GachaTesting.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::StoryListRefineDialog;
using Band = StoryListRefineDialog::NarrowDownBandType;
using Read = StoryListRefineDialog::NarrowDownReadType;

class StoryListPartsTest : public ::Testing::UiPictureTest {
 protected:
  // The base set-up comes first, then the managers and tables, so that everything is in place
  // before a test calls Make.
  void SetUp() override {
    UiPictureTest::SetUp();
    Tarsk::InputManager::Construct();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    ::Testing::Gacha::LoadShippedTables();
    for (const char* folder : {"UI/Story", "UI/Nodes", "UI/Menus", "UI/Mission"})
      ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
  }
  template <class T>
  T* Make(const char* path) {
    return Engine::SceneTemplate::Load(path)->Instantiate(Root())->GetComponent<T>();
  }
  // Runs 30 frames of 0.05 seconds, 1.5 seconds in all, to let a dialog finish opening or closing
  // before it is checked.
  void Settle() { Frames(30, 0.05); }
};

TEST_P(StoryListPartsTest, TheRefineDialogKeepsItsChangesByItsButtonAndPutsThemBackByEscape) {
  auto* dialog = Make<StoryListRefineDialog>("UI/Story/StoryListRefineDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->BandBoxes()->ToggleCount(), 4);
  ASSERT_EQ(dialog->ReadBoxes()->ToggleCount(), 2);
  EXPECT_EQ(dialog->BandNameTexts()[0]->GetText(), "Lumina");  // the group's name from its row
  EXPECT_FALSE(dialog->BandBoxes()->GetToggle(3)->sceneObject()->activeSelf());  // no group row: not shown
  // Set before Open, so it becomes both the toggles' first state and the snapshot that escape must
  // return to.
  dialog->NarrowDownBandTypes(Band::QUOVIK);
  dialog->Open();
  Settle();
  EXPECT_TRUE(dialog->BandBoxes()->GetToggle(0)->IsSelected());
  EXPECT_FALSE(dialog->BandBoxes()->GetToggle(1)->IsSelected());
  EXPECT_TRUE(Matches(Name("story_refine_dialog"), Drawn()));

  // Select all covers every toggle, the fourth's bit 8 too; escape puts the opening sets back.
  dialog->AllSelectButton()->SimulateClick();
  EXPECT_EQ(dialog->NarrowDownBandTypes(), Band::All);
  EXPECT_EQ(static_cast<int>(dialog->NarrowDownBandTypes()) & 8, 8);
  EXPECT_EQ(dialog->NarrowDownReadTypes(), Read::All);
  // From All, which is 3, tapping the second toggle takes away bit 2 and leaves 1, Readed.
  dialog->ReadBoxes()->GetToggle(1)->sceneObject()->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  EXPECT_EQ(dialog->NarrowDownReadTypes(), Read::Readed);
  dialog->OnClickEscapeButton();
  Settle();
  // Both sets go back to their values at opening, not to the state before the last tap: bands from
  // 15 to 1, read states from 1 to 0.
  EXPECT_EQ(dialog->NarrowDownBandTypes(), Band::QUOVIK);
  EXPECT_EQ(dialog->NarrowDownReadTypes(), Read::None);

  // The first button keeps the changes.
  dialog->Open();
  Settle();
  dialog->BandBoxes()->GetToggle(1)->sceneObject()->GetComponent<Tarsk::ButtonEvent>()->SimulateClick();
  // The first band's bit 1 was still set from the restored choice, so the tap adds bit 2 and makes
  // 3.
  EXPECT_EQ(static_cast<int>(dialog->NarrowDownBandTypes()), 1 | 2);
  dialog->AppendButton(0)->SimulateClick();
  Settle();
  EXPECT_TRUE(dialog->IsClosed());
  // Read again after closing, to show that the button's path does not restore the snapshot.
  EXPECT_EQ(static_cast<int>(dialog->NarrowDownBandTypes()), 1 | 2);
  dialog->ResetType();
  EXPECT_EQ(dialog->NarrowDownBandTypes(), Band::None);
  // Two openings and two closings must leave no input lock behind.
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

TEST_P(StoryListPartsTest, TheVoiceConfirmationClosesByEitherButtonAndItsEscapeCanBeTurnedOff) {
  struct Case {
    bool disableCancel;
    int button;  // -1: escape
    bool closes;
    Tarsk::DialogResultCode result;
  };
  // With the escape turned off, pressing it must leave the dialog open while button 1 still closes
  // it; with it on, button 0 and the escape both close. The result of the first case is not
  // compared, as that dialog stays open.
  for (const Case c : {Case{true, -1, false, Tarsk::DialogResultCode::Escape}, Case{true, 1, true, Tarsk::DialogResultCode::Append_1},
                       Case{false, 0, true, Tarsk::DialogResultCode::Append_0},
                       Case{false, -1, true, Tarsk::DialogResultCode::Escape}}) {
    SCOPED_TRACE(c.button);
    auto* dialog = Make<Tarsk::Scenes::StoryList::StoryVoiceConfirmDialog>("UI/Story/StoryVoiceConfirmDialog");
    ASSERT_NE(dialog, nullptr);
    // Setup picks the dialog's master row and has to come before Open.
    dialog->Setup("Story_VoiceConfirm");
    dialog->Open(c.disableCancel);
    Settle();
    if (c.button < 0) dialog->OnClickEscapeButton();
    else dialog->AppendButton(c.button)->SimulateClick();
    Settle();
    EXPECT_EQ(dialog->IsClosed(), c.closes);
    if (c.closes) {
      EXPECT_EQ(dialog->ResultCode(), c.result);
    } else {
      // The dialog that ignored the escape is closed by a button here, so that no case destroys
      // one that is still open.
      dialog->AppendButton(0)->SimulateClick();
      Settle();
    }
    // Each case builds its own dialog; the frame after Destroy lets the removal take effect before
    // the next one is made.
    Engine::Object::Destroy(dialog->sceneObject());
    Frames(1);
  }
}

// A reward row of the list.
struct Row final : Tarsk::IRewardMst {
  std::uint32_t Id() const override { return 1; }
  std::uint32_t Number() const override { return 0; }
  Tarsk::REWARD_TYPE Type() const override { return Tarsk::REWARD_TYPE::GEM; }
  Tarsk::GIVE_TYPE GiveType() const override { return {}; }
  std::uint32_t Value() const override { return 0; }
  std::int32_t Level() const override { return 0; }
  std::int32_t Amount() const override { return 50; }
  std::uint32_t MasterReleaseLabelId() const override { return 1; }
};

TEST_P(StoryListPartsTest, TheRewardViewShowsItsAmountAndEndsWithTheFilterOfTheGotState) {
  auto* view = Make<Lumeva::StoryListReward>("UI/Story/StoryListReward");
  ASSERT_NE(view, nullptr);
  const Row row;
  struct Case {
    bool isLock, isGet;
  };
  // One view serves all four cases in turn, so each SetReward must also undo what the case before
  // it showed.
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
    view->SetReward(row, c.isLock, c.isGet);
    EXPECT_EQ(view->IsGetShown(), c.isGet);
    EXPECT_EQ(view->IsFilterShown(), c.isGet);  // the filter ends showing the got state
  }
  // The amount 50 comes out through the text table's format, with the multiplication sign in
  // front.
  EXPECT_EQ(view->AmountText()->GetText(), "×50");
  view->SetLockActive(true);
  EXPECT_TRUE(view->IsFilterShown());
}

// One screen size is enough here, since a single test compares a picture and the others check
// state.
INSTANTIATE_TEST_SUITE_P(Wide, StoryListPartsTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

}  // namespace
