// The card dialog's texts, note and icon; the Bluetooth notice's row, check box and save on
// close; the message row of a dialog's message list.
#include "tarsk/ui/dialog/SimpleCardDialog.h"

#include <gtest/gtest.h>

#include "tarsk/data/model/CardData.h"
#include "tarsk/ui/dialog/DialogMessageScrollItem.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using namespace Tarsk;

// Stands in for the card icon and notes which card it was asked to load. It keeps addresses, not
// copies, so a test's card must outlive its checks. Completion is reported at once, inside Load.
class RecordingIcon final : public Engine::Behaviour, public ICardIconView {
 public:
  void Load(const CardData& card, System::Action<> onComplete) override {
    loaded.push_back(&card);
    onComplete.Call();
  }
  std::vector<const CardData*> loaded;
};

// One note text and whether its label should be visible after Open.
struct NoteCase {
  const char* note;
  bool shown;
};

// Builds the dialog by hand with all four labels and the recording icon. The parameter serves only
// the TEST_P below; the TEST_F tests on this fixture must not call GetParam.
class SimpleCardDialogTest : public Testing::DialogTest, public ::testing::WithParamInterface<NoteCase> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    auto* root = Place("CardDialog", canvas->transform(), {0, 0, 800, 600});
    root->SetActive(false);
    dialog = root->AddComponent<SimpleCardDialog>();
    auto* title = Label("Title", root->transform(), {0, 500, 800, 60});
    auto* message = Label("Message", root->transform(), {0, 300, 800, 100});
    auto* note = Label("Note", root->transform(), {0, 200, 800, 60});
    auto* button = Label("Button", root->transform(), {0, 100, 200, 60});
    icon = Place("Icon", root->transform(), {0, 0, 100, 100})->AddComponent<RecordingIcon>();
    dialog->Bind(title, message, note, button, icon);
  }
  SimpleCardDialog* dialog = nullptr;
  RecordingIcon* icon = nullptr;
};

TEST_P(SimpleCardDialogTest, SetsTheTextsShowsTheNoteOnlyWhenNotBlankAndOpens) {
  const CardData card;
  dialog->Open("加入", "メンバーに加わりました", GetParam().note, "OK", &card);
  EXPECT_EQ(dialog->TitleText()->GetText(), "加入");
  EXPECT_EQ(dialog->MessageText()->GetText(), "メンバーに加わりました");
  EXPECT_EQ(dialog->ButtonText()->GetText(), "OK");
  EXPECT_EQ(dialog->NoteText()->sceneObject()->activeSelf(), GetParam().shown);
  // Exactly one load, and of the caller's own card object.
  ASSERT_EQ(icon->loaded.size(), 1u);
  EXPECT_EQ(icon->loaded[0], &card);
  Frames(2);
  EXPECT_TRUE(dialog->IsOpened());
}

// An empty note and one of only spaces, tabs and line breaks both count as blank; the third has
// visible text and is shown.
INSTANTIATE_TEST_SUITE_P(Notes, SimpleCardDialogTest,
                         ::testing::Values(NoteCase{"", false}, NoteCase{" \t\n", false}, NoteCase{"※ 練習に使えます", true}));

TEST_F(SimpleCardDialogTest, WithoutACardTheIconIsLeftAlone) {
  dialog->Open("加入", "", "", "OK", nullptr);
  EXPECT_TRUE(icon->loaded.empty());
}

// The back key presses the escape button: a hidden or disabled one keeps the dialog open, a
// greyed-out one still closes it.
TEST_F(SimpleCardDialogTest, BackKeyFollowsTheEscapeButtonsStateNotItsGrey) {
  auto* escape = MakeImage("Close", dialog->transform(), {700, 500, 80, 80})->sceneObject()->AddComponent<ButtonEvent>();
  dialog->SetEscapeButton(escape);
  struct Case {
    const char* name;
    // Pointer to the setter that a case applies, so one loop body can test three different
    // switches.
    void (DialogBase::*set)(bool);
    bool value;
    bool closes;
  };
  for (const Case& c : {Case{"hidden", &DialogBase::SetEscapeButtonActive, false, false},
                        Case{"disabled", &DialogBase::SetEscapeButtonEnable, false, false},
                        Case{"grey", &DialogBase::SetEscapeButtonGrayout, true, true}}) {
    // Puts all three switches back before each case. Otherwise the button hidden by the first case
    // would still be hidden in the second, which would then pass without testing the disabled
    // state.
    dialog->SetEscapeButtonActive(true);
    dialog->SetEscapeButtonEnable(true);
    dialog->SetEscapeButtonGrayout(false);
    dialog->Open("加入", "", "", "OK", nullptr);
    Frames(3);
    ASSERT_TRUE(dialog->IsOpened()) << c.name;
    (dialog->*c.set)(c.value);
    // The setter was applied while the dialog was already open, so the key press must go by the
    // button's present state.
    shell->OnBackKey();
    Frames();
    EXPECT_EQ(dialog->IsClosed(), c.closes) << c.name;
    // The hidden and disabled cases leave the dialog open, so it is closed by hand here to let the
    // next case start from a closed one.
    if (!dialog->IsClosed()) {
      dialog->Close();
      Frames();
    }
    ASSERT_TRUE(dialog->IsClosed()) << c.name;
  }
}

// A Bluetooth dialog with a real button behind its check box and a saver that counts its calls.
class BluetoothDialogTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    dialog = MakeDialog<BluetoothNotificationDialog>("Bluetooth");
    auto* boxObject = MakeImage("CheckBox", dialog->transform(), {100, 180, 60, 60})->sceneObject();
    // Starts hidden, so that a visible box after opening proves that the dialog itself turned it
    // on.
    boxObject->SetActive(false);
    auto* button = boxObject->AddComponent<ButtonEvent>();
    box = boxObject->AddComponent<ToggleButton>();
    box->SetButton(button);
    dialog->SetCheckBox(box);
    // The saver is shared by all dialogs of this class and this one captures the fixture, so each
    // test installs its own.
    BluetoothNotificationDialog::SetOptionSaver([this] { ++saves; });
  }
  // Clicks through the button rather than calling the toggle directly, so the handler set on
  // opening is tested as well.
  void Tap() {
    box->Button()->SimulateClick();
    Frames();
  }
  BluetoothNotificationDialog* dialog = nullptr;
  ToggleButton* box = nullptr;
  int saves = 0;
};

TEST_F(BluetoothDialogTest, OpensFromItsRowWithTheBoxSelectedTogglesAndSavesOnClose) {
  OpenAndSettle(dialog);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->TitleLabel()->GetText(), "Bluetooth接続の確認");
  EXPECT_EQ(dialog->ShownSlotCount(), 1);
  EXPECT_TRUE(box->sceneObject()->activeSelf());
  EXPECT_TRUE(box->IsSelected());
  // The box opens selected, so the first tap clears it and the second selects it again.
  Tap();
  EXPECT_FALSE(box->IsSelected());
  Tap();
  EXPECT_TRUE(box->IsSelected());
  // Two toggles have not saved anything; the save comes once, after the close.
  EXPECT_EQ(saves, 0);
  dialog->Close();
  Frames(2);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(saves, 1);
}

TEST_F(BluetoothDialogTest, WithoutASaverClosingStillCloses) {
  // Removes the counter installed by SetUp, so `saves` staying 0 shows that closing called
  // nothing.
  BluetoothNotificationDialog::SetOptionSaver(nullptr);
  OpenAndSettle(dialog);
  dialog->Close();
  Frames(2);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(saves, 0);
}

class MessageItemTest : public Testing::DialogTest {};

TEST_F(MessageItemTest, SetTextMeasuresTheLabelAndAMissingLabelGivesZero) {
  auto* o = Place("Row", canvas->transform(), {0, 0, 600, 80});
  auto* item = o->AddComponent<DialogMessageScrollItem>();
  // No label is set yet, so there is nothing to measure and the height is 0.
  EXPECT_EQ(item->SetText("なし"), 0.0f);
  item->SetMessageText(Label("Text", o->transform(), {0, 0, 600, 80}));
  const float one = item->SetText("一行");
  const float three = item->SetText("一行目\n二行目\n三行目");
  EXPECT_GT(one, 0.0f);
  // Compares heights by ratio, so the test does not depend on the font's size; 2.5 instead of 3
  // leaves room for spacing that does not grow with each line.
  EXPECT_GT(three, 2.5f * one);
  EXPECT_EQ(item->MessageText()->GetText(), "一行目\n二行目\n三行目");
  item->SetAlignment(Engine::TextAlignmentOptions::Left);
  EXPECT_EQ(item->MessageText()->GetComponent<Engine::Text>()->alignment(), Engine::TextAlignmentOptions::Left);
}

}  // namespace
