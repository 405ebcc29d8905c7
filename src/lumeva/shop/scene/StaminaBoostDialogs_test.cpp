// The stamina boost dialogs over the shipped boost rows: the slider's steps are the rows, the
// buttons move between them and OK hands the step over; the lack window's numbers and its
// recovery button; and pictures of both.

#include <gtest/gtest.h>

#include "lumeva/shop/scene/StaminaBoostDialogs.h"
#include "lumeva/shop/scene/StaminaChargeScene.h"
#include "lumeva/shop/scene/testing/ShopTesting.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace {

using Lumeva::LPBoostDialog;
using Lumeva::StaminaBoostLackWindow;

// Shared by the dialog tests and, through a subclass, by the picture tests. Dialogs are placed
// from the shop's own scene templates, so the tests depend on node names and references in those
// templates as well as on the code.
class StaminaBoostTest : public Testing::Shop::ShopPeerTest {
 protected:
  // The recovery test leaves the charge overlay open, so it is destroyed here, before the base
  // teardown, and is not carried into the next test.
  void TearDown() override {
    Lumeva::StaminaChargeScene::Destroy();
    ShopPeerTest::TearDown();
  }
  // Returns null when the template does not load, so each caller asserts on the result before
  // using it. The root is left inactive; opening the dialog is up to the test.
  template <class D>
  D* Place(const char* name) {
    auto* tmpl = Engine::SceneTemplate::Load(std::string("shop/") + name);
    if (!tmpl) return nullptr;
    auto* root = tmpl->Instantiate(Tarsk::UIController::Instance()->MainCanvas()->transform());
    root->SetActive(false);
    return root->GetComponent<D>();
  }
};

TEST_F(StaminaBoostTest, TheSliderStopsAtTheBoostRowsAndOkHandsTheStepOver) {
  auto* dialog = Place<LPBoostDialog>("LPBoostDialog");
  ASSERT_NE(dialog, nullptr);
  int chosen = 0;
  dialog->OnOKButton = System::Action<std::int32_t>([&](std::int32_t value) { chosen = value; });
  // Setup comes before Open so that the dialog appears with its step already chosen. Three steps
  // at 10 stamina each give the cost of 30 expected below.
  dialog->Setup(LPBoostDialog::UseStaminaType::LP, false, 3);
  dialog->Open();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsOpened(); }));
  EXPECT_EQ(dialog->Steps(), (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(dialog->Value(), 3);
  EXPECT_EQ(dialog->Shown().cost, 30);
  EXPECT_EQ(dialog->Shown().rewardMultiplier, 3);
  // The first call goes from 3 to 4; the second has no row to go to and must leave the value at 4
  // rather than wrap or run past the end.
  dialog->Step(+1);
  dialog->Step(+1);
  EXPECT_EQ(dialog->Value(), 4) << "held at the highest step";
  dialog->ToEnd(false);
  EXPECT_EQ(dialog->Value(), 1);
  // Setup works on a dialog that is already open and replaces the step left by the buttons. Step 2
  // would cost 20 on an ordinary live, so a cost of 10 shows that the campaign flag was used.
  dialog->Setup(LPBoostDialog::UseStaminaType::LP, true, 2);
  EXPECT_EQ(dialog->Shown().cost, 10) << "a campaign live pays the campaign cost";
  // OK must pass the step held at the moment of the click, 2 here, not the 3 of the first Setup.
  dialog->OkButton()->SimulateClick();
  EXPECT_EQ(chosen, 2);
}

// The event running and the live choose one of the four looks, shown alone and driven by its own
// buttons: an icon-collection event's own live is paid in event icons, every other live in LP.
TEST_F(StaminaBoostTest, TheEventAndTheLiveChooseTheLookAndWhatTheBoostIsPaidIn) {
  using Type = LPBoostDialog::ContentsType;
  using Stamina = LPBoostDialog::UseStaminaType;
  // One pairing of event and live with the look it must give. The cost is counted in what the
  // boost is paid in, LP or event icons, and the costs of other steps are derived from it.
  struct Case {
    const char* what;
    std::uint32_t eventId;  // 0: no event
    std::uint32_t liveId;
    Type type;
    Stamina stamina;
    std::int32_t costOfStep2;
  };
  // Live 3001 appears under two events on purpose: with event 4 it is still paid in LP, with event
  // 3 it is paid in icons. So neither the live nor the event decides the payment alone.
  const Case cases[] = {
      {"no event", 0, 11, Type::Normal, Stamina::LP, 20},
      {"a star event", 1, 11, Type::Normal, Stamina::LP, 20},
      {"a solo-point event", 4, 11, Type::SimpleEvent, Stamina::LP, 20},
      {"a multi-ranking event", 2, 11, Type::SimpleEvent, Stamina::LP, 20},
      {"a solo-point event with another event's live", 4, 3001, Type::SimpleEvent, Stamina::LP, 20},
      {"an icon-collection event with a normal live", 3, 11, Type::EventNormalSong, Stamina::LP, 20},
      {"an icon-collection event with its own live", 3, 3001, Type::EventEventSong, Stamina::EventIcon, 2},
  };
  auto* dialog = Place<LPBoostDialog>("LPBoostDialog");
  ASSERT_NE(dialog, nullptr);
  // The dialog is opened once and initialized again for each case, so every case after the first
  // also checks that the look and step of the case before are gone.
  dialog->Open();
  ASSERT_TRUE(RunUntil([dialog] { return dialog->IsOpened(); }));
  // New Year's Eve 2026, while the collection event's lives are open.
  Fenlow::GameTime::SetBaseTime(1'798'718'400);
  // A failing ASSERT returns from the test at once; the destructor still puts the clock back then,
  // which a plain call at the end would not.
  const struct ClockReset {
    ~ClockReset() { Fenlow::GameTime::SetBaseTime(Tarsk::ManagerTesting::kNow); }
  } clockReset;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Tarsk::LiveData live(Tarsk::LiveMstTable::Get(c.liveId));
    // Guards the table of cases itself: if the live rows changed kind, the expectations below
    // would no longer mean what their names say.
    ASSERT_EQ(live.IsEventLive(), c.liveId == 3001);
    std::optional<Tarsk::EventData> event;
    if (c.eventId != 0) event.emplace(Tarsk::EventMstTable::Get(c.eventId));
    // The event is passed in rather than looked up, so the result does not hang on which event the
    // clock makes current. A null pointer stands for no event.
    dialog->Initialize(live, event ? &*event : nullptr, 2, false);
    EXPECT_EQ(dialog->ShownContentsType(), c.type);
    EXPECT_EQ(dialog->StaminaType(), c.stamina);
    // The event is read only when icons are expected, and that case has an event id, so the
    // optional is filled whenever it is dereferenced.
    EXPECT_EQ(dialog->HeldStamina(), c.stamina == Stamina::EventIcon ? event->EventStaminaAmount() : Tarsk::MngStaminaData::Stamina());
    for (Type t : {Type::Normal, Type::SimpleEvent, Type::EventNormalSong, Type::EventEventSong}) {
      ASSERT_NE(dialog->ContentsOf(t).rootObject, nullptr);
      EXPECT_EQ(dialog->ContentsOf(t).rootObject->activeSelf(), t == c.type);
    }
    const auto& shown = dialog->ContentsOf(c.type);
    EXPECT_EQ(shown.useStaminaValueText->GetText(), Tarsk::TextMstTable::GetText("LpBoost_ValueColor", c.costOfStep2));
    EXPECT_EQ(shown.getRewardValueText->GetText(), Tarsk::TextMstTable::GetText("LpBoost_Multiplier", 2));
    // The click goes through the button of the look shown, which proves that this look's own
    // buttons are wired and not just those of the normal one.
    shown.plusButton->SimulateClick();
    EXPECT_EQ(dialog->Value(), 3);
    // Half the cost of step 2 is the cost of one step: 20 / 2 * 3 = 30 for LP and 2 / 2 * 3 = 3
    // for icons. The costs in the table must stay even for the division to be exact.
    EXPECT_EQ(dialog->Shown().cost, c.costOfStep2 / 2 * 3);
    EXPECT_EQ(shown.useStaminaValueText->GetText(), Tarsk::TextMstTable::GetText("LpBoost_ValueColor", c.costOfStep2 / 2 * 3));
    shown.maxButton->SimulateClick();
    EXPECT_EQ(dialog->Value(), 4);
    // The slider's position counts from zero while the steps count from one, so step 4, the last
    // of four, reads 3.
    EXPECT_EQ(shown.slider->value(), 3.0f) << "the slider follows on the look shown";
    shown.minButton->SimulateClick();
    EXPECT_EQ(dialog->Value(), 1);
  }
  // The multipliers of events show only on the looks of events.
  EXPECT_EQ(dialog->ContentsOf(Type::Normal).getEventPointText, nullptr);
  EXPECT_NE(dialog->ContentsOf(Type::SimpleEvent).getEventPointText, nullptr);
  EXPECT_NE(dialog->ContentsOf(Type::EventNormalSong).getEventItemText, nullptr);
  EXPECT_NE(dialog->ContentsOf(Type::EventEventSong).getEventPointText, nullptr);
}

TEST_F(StaminaBoostTest, TheRoomCountDownShowsOnlyInTimerMode) {
  auto* dialog = Place<LPBoostDialog>("LPBoostDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->TimerArea(), nullptr);
  ASSERT_NE(dialog->CountText(), nullptr);
  const auto live = Tarsk::MngLiveData::GetLiveData(11);
  ASSERT_NE(live, nullptr);
  dialog->Initialize(*live, nullptr, 1, true);
  EXPECT_TRUE(dialog->TimerArea()->activeSelf());
  // Outside a room the room's time reads 0: shown, and nothing counts.
  EXPECT_EQ(dialog->CountText()->GetText(), "0");
  ASSERT_NE(dialog->RoomTimer().Timer(), nullptr);
  EXPECT_EQ(dialog->RoomTimer().Timer()->TimeRemaining(), 0);
  // Initializing the same dialog without timer mode must undo the first call: the area is hidden
  // and the timer itself is dropped, so a reused dialog keeps no old countdown.
  dialog->Initialize(*live, nullptr, 1, false);
  EXPECT_FALSE(dialog->TimerArea()->activeSelf());
  EXPECT_EQ(dialog->RoomTimer().Timer(), nullptr);
}

TEST_F(StaminaBoostTest, TheLackWindowShowsWhatTheLiveTakesAndOpensTheRecovery) {
  auto* window = Place<StaminaBoostLackWindow>("StaminaBoostLackWindow");
  ASSERT_NE(window, nullptr);
  // With no stamina held, the live can take nothing whatever the setting is: the smaller of 1 and
  // 0 is 0, which selects the text for no boost.
  Tarsk::MngStaminaData::UpdateStaminaProtocolData({0, Tarsk::ManagerTesting::kNow});
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 9;  // beyond the table: the first row
  int cancels = 0, nexts = 0;
  window->OnCancel = System::Action<>([&] { ++cancels; });
  window->OnNextScene = System::Action<>([&] { ++nexts; });
  window->OpenDialog(Tarsk::SceneType::MusicSelectScene);
  ASSERT_TRUE(RunUntil([window] { return window->IsOpened(); }));
  EXPECT_EQ(window->Lack().setting, 1);
  EXPECT_EQ(window->Lack().usedText, Tarsk::TextMstTable::GetText("LiveSelect_NoneStaminaBoost"));
  EXPECT_TRUE(window->Lack().hasRecoveryItem) << "ten stamina drinks";
  // Going to the recovery overlay counts as leaving the window by cancel: OnCancel runs once and
  // OnNextScene does not, so the live is not started behind the overlay.
  window->ItemUseButton()->SimulateClick();
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(nexts, 0);
  // The overlay may not exist yet in the first frames, so the instance is tested before its dialog
  // is asked for.
  ASSERT_TRUE(RunUntil([] {
    return Lumeva::StaminaChargeScene::Instance() && Lumeva::StaminaChargeScene::Instance()->SelectItemDialog()->IsOpened();
  }));
  ASSERT_TRUE(Idle());
  // The selected boost is static and outlives the test, so it is set to 1 for the tests that
  // follow.
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
}

// The window as each opener sees it: its title, labels and button texts, the stamina the live
// takes against the setting, which buttons it offers, and every way out.
TEST_F(StaminaBoostTest, TheLackWindowFillsItsLabelsAndEachWayOutCallsItsOwnAction) {
  using Tarsk::TextMstTable;
  struct Case {
    Tarsk::SceneType scene;
    std::int32_t stamina;
    bool withItems;
    const char* leave;  // "enter", "cancel", "close" or "escape"
  };
  // The order matters: the last case uses up the items and nothing gives them back, so a case that
  // needs items has to stand before it.
  const Case cases[] = {
      {Tarsk::SceneType::MusicSelectScene, 20, true, "enter"},
      {Tarsk::SceneType::DeckConfirmScene, 0, true, "close"},
      {Tarsk::SceneType::MusicSelectScene, 20, true, "escape"},
      {Tarsk::SceneType::MusicSelectScene, 1, false, "cancel"},  // the items are gone from here on
  };
  // The setting is a zero-based index into the boost rows, so 2 selects the third row, the one
  // read through Items()[2] below.
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.leave) + " at " + std::to_string(c.stamina));
    auto* window = Place<StaminaBoostLackWindow>("StaminaBoostLackWindow");
    ASSERT_NE(window, nullptr);
    Tarsk::MngStaminaData::UpdateStaminaProtocolData({c.stamina, Tarsk::ManagerTesting::kNow});
    if (!c.withItems) {
      // Every stack used up.
      std::vector<Tarsk::ProtocolData::Item> spent;
      // Each stack is sent back with amount 0 instead of being left out. The list is gathered
      // first so that the item table is not updated while it is being walked.
      for (const auto& item : Tarsk::MngItemData::ItemDataList()) spent.push_back({item->UniqueId(), item->ItemId(), 0, 0});
      Tarsk::MngItemData::UpdateItemDataTable(spent);
    }
    int cancels = 0, nexts = 0;
    window->OnCancel = System::Action<>([&] { ++cancels; });
    window->OnNextScene = System::Action<>([&] { ++nexts; });
    window->OpenDialog(c.scene);
    ASSERT_TRUE(RunUntil([window] { return window->IsOpened(); }));
    // The paths are node names inside the window's template; renaming or moving a node there means
    // changing them here too.
    const auto text = [window](const char* path) {
      return window->transform()->Find(std::string("LackPanel/") + path)->GetComponent<Tarsk::TextMeshUI>()->GetText();
    };
    // Looks at the whole chain of parents: a node that is active itself still counts as hidden
    // when the group around it is switched off.
    const auto shown = [window](const char* path) { return window->transform()->Find(std::string("LackPanel/") + path)->sceneObject()->activeInHierarchy(); };
    EXPECT_EQ(text("LackTitle"), TextMstTable::GetText("LiveSelect_Title"));
    EXPECT_EQ(text("LackSetting/LackSettingLabel"), TextMstTable::GetText("LiveSelect_SettingStaminaNum"));
    EXPECT_EQ(text("LackHave/LackHaveLabel"), TextMstTable::GetText("LiveSelect_HasStaminaNum"));
    // Both button groups must have their labels in every case, though only one group is shown at a
    // time.
    EXPECT_EQ(text("LackLiveSelectButtons/LackCancel/Label"), TextMstTable::GetText("Button_Cancel"));
    EXPECT_EQ(text("LackDeckConfirmButtons/LackClose/Label"), TextMstTable::GetText("Button_Close"));
    EXPECT_EQ(text("LackItem/LackItemNone"), TextMstTable::GetText("LiveSelect_NoItem"));
    // The third boost row's value is the setting; the live takes it or what is held.
    const std::int32_t setting = Tarsk::LiveBoostMstTable::Items()[2]->Value();
    EXPECT_EQ(window->SettingStaminaValue(), setting);
    EXPECT_EQ(window->StaminaValue(), c.stamina);
    EXPECT_EQ(text("LackSetting/LackSettingValue"), std::to_string(setting));
    EXPECT_EQ(text("LackHave/LackHaveValue"), std::to_string(c.stamina));
    // The live takes no more than is held. With a setting of 3, for example, 20 held gives 3, 1
    // held gives 1, and 0 held gives the text for no boost instead of a number.
    const std::int32_t used = std::min(setting, c.stamina);
    EXPECT_EQ(text("LackUse"), used == 0 ? TextMstTable::GetText("LiveSelect_NoneStaminaBoost")
                                         : TextMstTable::GetText("LiveSelect_UseStaminaBoost", used));
    EXPECT_EQ(window->ItemUseButton()->enabled(), c.withItems);
    EXPECT_EQ(shown("LackItem/LackItemNone"), !c.withItems);
    EXPECT_FALSE(shown("LackMedal/LackMedalNone"));
    // The opener decides the button group: the music selection can go on or cancel, the deck
    // confirmation can only close. The note is left empty for the latter.
    const bool musicSelect = c.scene == Tarsk::SceneType::MusicSelectScene;
    EXPECT_EQ(shown("LackLiveSelectButtons"), musicSelect);
    EXPECT_EQ(shown("LackDeckConfirmButtons"), !musicSelect);
    EXPECT_TRUE(shown("LackSetting"));
    EXPECT_TRUE(shown("LackHave"));
    EXPECT_EQ(text("LackNote"), musicSelect ? TextMstTable::GetText("LiveSelect_Note") : std::string());
    const std::string leave = c.leave;
    if (leave == "enter") window->EnterButton()->SimulateClick();
    if (leave == "cancel") window->CancelButton()->SimulateClick();
    if (leave == "close") window->CloseButton()->SimulateClick();
    if (leave == "escape") window->OnClickEscapeButton();
    // The counts are read only after the window has closed, so an action called a second time
    // during closing would be noticed.
    ASSERT_TRUE(RunUntil([window] { return window->IsClosed(); }));
    EXPECT_EQ(nexts, leave == "enter" ? 1 : 0);
    EXPECT_EQ(cancels, leave == "enter" ? 0 : 1);
    // The actions capture this round's local counters by reference, so a window that kept them
    // could later write to variables that no longer exist.
    EXPECT_FALSE(window->OnCancel) << "cleared once closed";
    EXPECT_FALSE(window->OnNextScene);
    // Each round places its own window, so the old one is removed at once instead of piling up
    // under the canvas.
    Engine::Object::DestroyImmediate(window->sceneObject());
  }
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
}

// Runs the same drawing once for each screen size and compares it with a stored picture of that
// size.
class StaminaBoostPictureTest : public StaminaBoostTest, public ::testing::WithParamInterface<::Testing::ScreenSize> {
 protected:
  // The size is set after the base setup and before any dialog is placed, so the dialogs are laid
  // out for the screen under test.
  void SetUp() override {
    StaminaBoostTest::SetUp();
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
  }
  // Joins the subject and the screen's name with an underscore; the stored pictures must be named
  // the same way.
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }
  static ::testing::AssertionResult Matches(const std::string& name) {
    Engine::Texture2D* drawn = ::Testing::DrawnFrame();
    return ::Testing::ExpectPictureMatches(*drawn, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name);
  }
  // Runs a fixed number of rounds instead of waiting for a condition, so each picture is taken at
  // the same point of the opening motion.
  void Settle() {
    for (int i = 0; i < 30; ++i) {
      Frames(1);
      Tick(1);
    }
  }
};

TEST_P(StaminaBoostPictureTest, BoostAndLackWindow) {
  auto* dialog = Place<LPBoostDialog>("LPBoostDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->Setup(LPBoostDialog::UseStaminaType::LP, false, 3);
  dialog->Open();
  Settle();
  EXPECT_TRUE(Matches(Name("stamina_boost")));
  // The boost dialog is closed and given time to go, otherwise it would still be in the second
  // picture.
  dialog->Close();
  Settle();
  auto* window = Place<StaminaBoostLackWindow>("StaminaBoostLackWindow");
  ASSERT_NE(window, nullptr);
  Tarsk::MngStaminaData::UpdateStaminaProtocolData({20, Tarsk::ManagerTesting::kNow});
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 2;
  window->OpenDialog(Tarsk::SceneType::MusicSelectScene);
  Settle();
  EXPECT_TRUE(Matches(Name("stamina_boost_lack")));
  Tarsk::StaminaUtils::Settings::SelectStaminaBoost = 1;
}

INSTANTIATE_TEST_SUITE_P(Screens, StaminaBoostPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
