/*
 * Runs the title dialogs from their shipped templates and checks what they show and which actions
 * their buttons run. The behaviour tests instantiate a template, call Open, step frames so that
 * opening and closing can finish, and read back texts and states after simulated clicks. The
 * picture tests open the same dialogs with fixed values and compare the drawn result with a named
 * picture on each screen of a shared set. The mapping from tab to dialog id is tested alone,
 * without a scene.
 */
#include "lumeva/title/ServiceEndDialogs.h"

#include <gtest/gtest.h>

#include "lumeva/title/testing/TitleTesting.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Lumeva;
using Tab = TermsOfServiceEndDialog::Tab;

class ServiceEndDialogTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The screen the shipped dialogs are laid out for: their buttons are pressed where they stand.
    Engine::Screen::SetResolution(1920, 1080);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a failed load is reported
    // here and not as a null template in Load.
    ASSERT_TRUE(Testing::LoadShippedDialogs());
    Testing::UseTitleContent();
  }
  template <class T>
  T* Load(const char* path) {
    auto* o = Engine::SceneTemplate::Load(path)->Instantiate(canvas->transform());
    // Gives null when the root object carries no T, so the tests assert the result before using
    // it.
    return o->GetComponent<T>();
  }
};

TEST_F(ServiceEndDialogTest, AnnouncementShowsItsRowOrNothingAndRunsTheLatestActions) {
  auto* dialog = Load<ServiceEndDialog>("UI/Title/ServiceEndDialog");
  ASSERT_NE(dialog, nullptr);
  int firstOk = 0, secondOk = 0, ask = 0, info = 0;
  dialog->OnClickOk = [&] { ++firstOk; };
  // No row has this id: both texts must be blank, yet the dialog must open all the same.
  dialog->Open("NoSuchDialog");
  Frames(3);
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->TitleText(), "");
  EXPECT_EQ(dialog->DescText(), "");

  dialog->OnClickOk = [&] { ++secondOk; };
  dialog->OnClickAsk = [&] { ++ask; };
  dialog->OnClickInfo = [&] { ++info; };
  // Opened again while still open. The counters tell a replaced handler from an added one: firstOk
  // must stay 0 while secondOk reaches 1.
  dialog->Open("GameClose_Announce");
  EXPECT_EQ(dialog->TitleText(), Tarsk::DialogMstTable::Get("GameClose_Announce")->Title());
  dialog->OkButton()->SimulateClick();
  dialog->AskButton()->SimulateClick();
  dialog->InfoButton()->SimulateClick();
  EXPECT_EQ(firstOk, 0);
  EXPECT_EQ(secondOk, 1);
  EXPECT_EQ(ask, 1);
  EXPECT_EQ(info, 1);
  // It never closes by itself.
  Frames(3);
  EXPECT_TRUE(dialog->IsOpened());

  // The click on the disabled button must leave secondOk at 1. Enabling it without another Open
  // must bring the count to 2, so the handler has to survive the disabling.
  dialog->SetEnableOkButton(false);
  dialog->OkButton()->SimulateClick();
  EXPECT_EQ(secondOk, 1);
  dialog->SetEnableOkButton(true);
  dialog->OkButton()->SimulateClick();
  EXPECT_EQ(secondOk, 2);
}

TEST_F(ServiceEndDialogTest, PartsAreFoundByName) {
  auto* dialog = Load<ServiceEndStartDialog>("UI/Title/ServiceEndStartDialog");
  ASSERT_NE(dialog, nullptr);
  auto* copy = dialog->CopyButton();
  auto* ok = dialog->OkButton();
  // The pointers were taken before this search by name, which must arrive at the same objects.
  dialog->SetSerializeField();
  EXPECT_EQ(dialog->CopyButton(), copy);
  EXPECT_EQ(dialog->OkButton(), ok);
  // Three different values on purpose: if the parent names were ignored, the three fields would
  // share the first "Text" label and the code would read "2", the text set last.
  dialog->Open("1", "CODE", "2");
  EXPECT_EQ(dialog->PaybackCodeText(), "CODE");
}

TEST_F(ServiceEndDialogTest, RefundDialogOpenedTwiceShowsTheNewTextsAndCopiesOncePerClick) {
  auto* dialog = Load<ServiceEndStartDialog>("UI/Title/ServiceEndStartDialog");
  ASSERT_NE(dialog, nullptr);
  int firstCopy = 0, secondCopy = 0;
  dialog->OnClickCopy = [&] { ++firstCopy; };
  dialog->Open("111", "AAAA-BBBB", "10");
  Frames(3);
  dialog->OnClickCopy = [&] { ++secondCopy; };
  // Every value differs from the first opening, so a label left unchanged would show up below.
  dialog->Open("582013947", "K7Q2-M9XD-4RTZ", "1200");
  EXPECT_EQ(dialog->UserIdText(), "582013947");
  EXPECT_EQ(dialog->PaybackCodeText(), "K7Q2-M9XD-4RTZ");
  EXPECT_EQ(dialog->PaidGemText(), "1200");
  EXPECT_EQ(dialog->TitleText(), Tarsk::DialogMstTable::Get(ServiceEndStartDialog::kDialogId)->Title());
  dialog->CopyButton()->SimulateClick();
  EXPECT_EQ(firstCopy, 0);
  EXPECT_EQ(secondCopy, 1);
}

TEST_F(ServiceEndDialogTest, TermsOpenOnTheAskedTabAtTheTopAndFollowTheTabs) {
  auto* dialog = Load<TermsOfServiceEndDialog>("UI/Title/TermsOfServiceEndDialog");
  ASSERT_NE(dialog, nullptr);
  // Lets the dialog wake and bind its tab bar before Open.
  Frames();
  dialog->Open(Tab::PrivacyPolicy);
  // Straight after Open the body is still hidden. DoOnOpened shows it within the four frames
  // stepped below.
  EXPECT_FALSE(dialog->IsDescShown());
  EXPECT_EQ(dialog->TabBar()->SelectedIndex(), 1);
  EXPECT_EQ(dialog->TitleText(), Tarsk::DialogMstTable::Get("GameClose_Information_PrivacyPolicy")->Title());
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(dialog->IsDescShown());
  auto* content = dialog->Scroll()->content();
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);

  // Scrolled down on the long terms text, a tab change goes back to the top.
  dialog->TabBar()->GetTab(0)->Button()->SimulateClick();
  Frames(2);
  dialog->Scroll()->setVerticalNormalizedPosition(0);
  // Proves that the view really left the top. Without this, the return to 0 checked below would
  // hold even if the tab change did not scroll.
  EXPECT_GT(content->anchoredPosition().y, 1.0f);
  dialog->TabBar()->GetTab(2)->Button()->SimulateClick();
  EXPECT_EQ(dialog->TitleText(), Tarsk::DialogMstTable::Get("GameClose_Information_Rights")->Title());
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.5f);
  // Opening again on the tab already selected still shows its text.
  dialog->OnSelected(0);
  dialog->Open(Tab::Right);
  EXPECT_EQ(dialog->TitleText(), Tarsk::DialogMstTable::Get("GameClose_Information_Rights")->Title());

  dialog->EscapeButton()->SimulateClick();
  Frames(4);
  EXPECT_TRUE(dialog->IsClosed());
}

TEST(TermsOfServiceEndTabs, DialogIds) {
  EXPECT_EQ(TermsOfServiceEndDialog::ConvertTabToDialogId(Tab::Terms), "GameClose_Information_Terms");
  EXPECT_EQ(TermsOfServiceEndDialog::ConvertTabToDialogId(Tab::PrivacyPolicy), "GameClose_Information_PrivacyPolicy");
  EXPECT_EQ(TermsOfServiceEndDialog::ConvertTabToDialogId(Tab::Right), "GameClose_Information_Rights");
  // 3 lies just past Right = 2. The enum has int as its fixed underlying type, so the cast is
  // valid and the switch falls through to the empty id.
  EXPECT_EQ(TermsOfServiceEndDialog::ConvertTabToDialogId(static_cast<Tab>(3)), "");
}

class ServiceEndPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    ASSERT_TRUE(Testing::LoadShippedDialogs());
    Testing::UseTitleContent();
  }
  template <class T>
  T* Load(const char* path) {
    return Engine::SceneTemplate::Load(path)->Instantiate(Root())->GetComponent<T>();
  }
};

TEST_P(ServiceEndPictureTest, Announcement) {
  auto* dialog = Load<ServiceEndDialog>("UI/Title/ServiceEndDialog");
  dialog->Open("GameClose_Announce");
  // The opening must be over before the picture is taken, or it would show a state in between.
  Frames(4);
  EXPECT_TRUE(Matches(Name("service_end_announce"), Drawn()));
}

TEST_P(ServiceEndPictureTest, Refund) {
  auto* dialog = Load<ServiceEndStartDialog>("UI/Title/ServiceEndStartDialog");
  dialog->Open("582013947", "K7Q2-M9XD-4RTZ", "1200");
  Frames(4);
  EXPECT_TRUE(Matches(Name("service_end_refund"), Drawn()));
}

TEST_P(ServiceEndPictureTest, Terms) {
  auto* dialog = Load<TermsOfServiceEndDialog>("UI/Title/TermsOfServiceEndDialog");
  Frames();
  dialog->Open(Tab::Terms);
  Frames(4);
  EXPECT_TRUE(Matches(Name("service_end_terms"), Drawn()));
}

// Runs each TEST_P of this fixture once per screen. A parameterised suite has no tests to run
// until it is instantiated.
INSTANTIATE_TEST_SUITE_P(Screens, ServiceEndPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace

namespace {

// The start scene's two caution pictures (the start scene shows one by the closing date).
class CautionPictureTest : public Testing::UiPictureTest {};

TEST_P(CautionPictureTest, ClosedCaution) {
  Testing::UseTitleContent();
  auto* caution = Engine::SceneTemplate::Load("UI/Title/StartupCaution")->Instantiate(screen->transform());
  // No start scene runs here to choose a caution, so the test switches this one on itself.
  caution->transform()->Find("ClosedCaution")->sceneObject()->SetActive(true);
  Frames(2);
  EXPECT_TRUE(Matches(Name("closed_caution"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, CautionPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
