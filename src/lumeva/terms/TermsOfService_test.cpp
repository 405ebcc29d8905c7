/*
 * Drives the terms scenes through simulated clicks and frames, with a scripted port in place of
 * the real web view. The behaviour tests open a scene through its static Open, wait until its
 * dialog is up, and then check the fixture's agreed and declined counters, the saved version and
 * the addresses loaded. The picture tests draw the agreement and the viewer and compare them with
 * stored images. Both fixtures load the dialogs and terms content before setting the port, and
 * undo the port and address root before the base teardown.
 */
#include "lumeva/terms/TermsOfService.h"

#include <gtest/gtest.h>

#include <memory>

#include "lumeva/boot/LumevaGameUtil.h"
#include "lumeva/title/testing/TitleTesting.h"
#include "tarsk/data/save/OptionSaveData.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "tarsk/ui/webview/testing/ScriptedWebViewPort.h"

namespace {

using namespace Lumeva;
using Tarsk::Data::SaveData::OptionSaveData;
using PAGE_TYPE = TermsOfServiceDialog::PAGE_TYPE;

// The assertion fails the test but returns only from this helper, so the caller's next lines still
// run.
void StoreVersion(int version) {
  OptionSaveData option = OptionSaveData::Load();
  option.TermsOfServiceVersion(version);
  ASSERT_TRUE(option.Save());
}

// The terms scenes from the content, everything else from the built content.
void UseTermsContent() {
  Testing::UseTitleContent();
  // Needed before a terms scene opens, since loading one takes an input lock.
  Tarsk::InputManager::Construct();
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UrlMstTable>(Testing::ReadShipped("url.csv")));
  // A fixed root makes the full page addresses predictable, so tests can compare them exactly.
  Tarsk::UrlMstTable::SetApiRootSource([] { return std::string("https://api.game.example/"); });
}

// The counters start at 0 in every test, because the test framework builds a new fixture object
// for each.
class TermsTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    ASSERT_TRUE(Testing::LoadShippedDialogs());
    UseTermsContent();
    port = std::make_shared<Testing::ScriptedWebViewPort>();
    WebView::WebViewWrapper::SetPort(port);
  }
  void TearDown() override {
    // The port and the address root are set through static calls, so they are put back here rather
    // than left for the next test.
    WebView::WebViewWrapper::SetPort(nullptr);
    Tarsk::UrlMstTable::SetApiRootSource(nullptr);
    DialogTest::TearDown();
  }
  // Steps at most 120 times and stops early once the condition holds. The final call checks again,
  // so a condition met by the last step still counts.
  template <class F>
  bool RunUntil(F done) {
    for (int i = 0; i < 120 && !done(); ++i) Frames();
    return done();
  }
  // Null until the micro scene has loaded, so AgreementOpen can be polled from the first frame.
  TermsOfServiceAgreeDialogUI* Agreement() {
    return TermsOfServiceAgreeScene::Instance() ? TermsOfServiceAgreeScene::Instance()->Dialog() : nullptr;
  }
  bool AgreementOpen() { return Agreement() != nullptr && Agreement()->IsOpened(); }
  void OpenAgreement() {
    TermsOfServiceAgreeScene::Open([this] { ++agreed; }, [this] { ++declined; });
    ASSERT_TRUE(RunUntil([&] { return AgreementOpen(); }));
  }

  std::shared_ptr<Testing::ScriptedWebViewPort> port;
  int agreed = 0, declined = 0;
};

TEST_F(TermsTest, AnAgreedVersionAnswersAtOnceWithoutAScene) {
  StoreVersion(TermsOfServiceAgreeScene::TermsOfServiceVersion);
  TermsOfServiceAgreeScene::Open([this] { ++agreed; }, [this] { ++declined; });
  EXPECT_EQ(agreed, 1);
  EXPECT_EQ(declined, 0);
  // Gives a wrongly started load time to show up before the instance is checked.
  Frames(5);
  EXPECT_EQ(TermsOfServiceAgreeScene::Instance(), nullptr);
}

TEST_F(TermsTest, AgreeingStoresTheVersionAndLaterAsksAnswerAtOnce) {
  OpenAgreement();
  Agreement()->AgreeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return agreed == 1; }));
  EXPECT_EQ(declined, 0);
  // The version is saved after the agreed callback but in the same closing handler, so it is
  // already stored when the wait above ends.
  EXPECT_EQ(OptionSaveData::Load().TermsOfServiceVersion(), 1);
  TermsOfServiceAgreeScene::Open([this] { ++agreed; }, [this] { ++declined; });
  // No frames run in between: the second ask must answer inside the call.
  EXPECT_EQ(agreed, 2);
}

TEST_F(TermsTest, DecliningOrTheEscapeReportsNoAgreementOnceAndStoresNothing) {
  OpenAgreement();
  Agreement()->NoAgreeButton()->SimulateClick();
  Frames(10);
  // Exactly 1 after ten frames shows that the closing reported once and did not repeat.
  EXPECT_EQ(declined, 1);
  // The back key closes it like any other closing: the preset answer is no agreement.
  OpenAgreement();
  TermsOfServiceAgreeDialogUI* first = Agreement();
  first->OnClickEscapeButton();
  Frames(10);
  EXPECT_EQ(declined, 2);
  EXPECT_EQ(agreed, 0);
  EXPECT_EQ(Agreement(), first);  // the micro scene is reused
  // Two refusals leave the stored version at 0, so the next Open would ask again.
  EXPECT_EQ(OptionSaveData::Load().TermsOfServiceVersion(), 0);
}

TEST_F(TermsTest, TheTermsButtonShowsThePagesAndThenAsksAgainWithTheSameCallback) {
  OpenAgreement();
  Agreement()->TermsButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return TermsOfServiceScene::Instance() && TermsOfServiceScene::Instance()->Dialog()->IsOpened(); }));
  EXPECT_FALSE(AgreementOpen());
  // Neither counter goes down, so a sum of 0 means that neither callback has run during the
  // detour.
  EXPECT_EQ(agreed + declined, 0);
  Frames(2);
  TermsOfServiceDialog* viewer = TermsOfServiceScene::Instance()->Dialog();
  EXPECT_EQ(viewer->Url(), "https://api.game.example/legal/terms/?pf=2");
  ASSERT_FALSE(port->Views.empty());

  // The credits tab while open loads its page and title.
  viewer->Tab()->GetTab(3)->Button()->SimulateClick();
  EXPECT_EQ(viewer->TabIndex(), 3);
  EXPECT_EQ(viewer->Url(), "https://api.game.example/legal/credit");
  // Checks the request that reached the port, not just the address the dialog holds.
  EXPECT_EQ(port->AllLoads().back().Url, "https://api.game.example/legal/credit");
  EXPECT_EQ(viewer->Header() == nullptr, true);

  // Closing the viewer is what brings the question back, still unanswered.
  viewer->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([&] { return AgreementOpen(); }));
  EXPECT_EQ(agreed + declined, 0);
  Agreement()->AgreeButton()->SimulateClick();
  Frames(10);
  EXPECT_EQ(agreed, 1);
  EXPECT_EQ(declined, 0);
}

TEST_F(TermsTest, AfterTheServiceEndTheViewerShowsTheServiceEndTerms) {
  // Makes the game count as not playable, which sends Show to its service-end branch.
  LumevaGameUtil::SetIsServerNotFound(true);
  int closed = 0;
  TermsOfServiceScene::Open([&] { ++closed; }, PAGE_TYPE::Terms);
  ASSERT_TRUE(RunUntil([&] { return TermsOfServiceScene::Instance() && TermsOfServiceScene::Instance()->ServiceEndDialog()->IsOpened(); }));
  Frames(2);
  TermsOfServiceEndDialog* end = TermsOfServiceScene::Instance()->ServiceEndDialog();
  // The web page dialog must stay hidden while the service-end one is up.
  EXPECT_FALSE(TermsOfServiceScene::Instance()->Dialog()->sceneObject()->activeSelf());
  EXPECT_EQ(end->TabBar()->SelectedIndex(), 0);
  EXPECT_EQ(end->TitleText(), Tarsk::DialogMstTable::Get("GameClose_Information_Terms")->Title());
  end->EscapeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  // The service-end terms need no web page, so no view may have been created.
  EXPECT_TRUE(port->Views.empty());
}

// Repeats the set-up of the behaviour fixture, because this one derives from the picture test base
// instead.
class TermsPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    ASSERT_TRUE(Testing::LoadShippedDialogs());
    UseTermsContent();
    port = std::make_shared<Testing::ScriptedWebViewPort>();
    WebView::WebViewWrapper::SetPort(port);
  }
  void TearDown() override {
    WebView::WebViewWrapper::SetPort(nullptr);
    Tarsk::UrlMstTable::SetApiRootSource(nullptr);
    UiPictureTest::TearDown();
  }
  std::shared_ptr<Testing::ScriptedWebViewPort> port;
};

TEST_P(TermsPictureTest, Agreement) {
  // Null callbacks are enough here, as the dialog is drawn but never answered.
  TermsOfServiceAgreeScene::Open(nullptr, nullptr);
  Frames(12);
  ASSERT_NE(TermsOfServiceAgreeScene::Instance(), nullptr);
  EXPECT_TRUE(Matches(Name("terms_agree"), Drawn()));
}

TEST_P(TermsPictureTest, Viewer) {
  TermsOfServiceScene::Open(nullptr, PAGE_TYPE::Terms);
  Frames(12);
  ASSERT_NE(TermsOfServiceScene::Instance(), nullptr);
  EXPECT_TRUE(Matches(Name("terms_viewer"), Drawn()));
}

// The TEST_P bodies above run only through this line, once for each screen in the list.
INSTANTIATE_TEST_SUITE_P(Screens, TermsPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
