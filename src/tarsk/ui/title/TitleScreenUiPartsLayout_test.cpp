/*
 * Checks the title layout against the shipped template, first by its state and then by pictures at
 * several screen sizes. The state tests instantiate the template in SetUp and run frames so that
 * Start has bound the buttons before a test presses them. Identity and service period come from
 * process-wide sources that each test replaces, so they must be put back afterwards or they would
 * leak into the next test.
 */
#include "tarsk/ui/title/TitleScreenUiPartsLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/consume/testing/PeripheryTemplates.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "tarsk/ui/webview/ClientIdentity.h"

namespace {

using namespace Tarsk;
using Period = TitleScreenUiPartsLayout::ServicePeriod;

// Supplies just the three texts the layout asks for; {0} is where the version or the player id is
// filled in.
bool LoadTitleTexts() {
  return MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nTitle_AppliVersion,Ver. {0},Ver. {0},1\n"
      "Title_UserId,ユーザーID：{0},User ID: {0},1\n"
      "Title_JasracGoogle,楽曲利用許諾：架空音楽権利協会,Music licence: Fictional Music Rights Society,1\n");
}

class TitleLayoutTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Texts and template source have to be in place before the template is loaded and its layout
    // starts.
    ASSERT_TRUE(LoadTitleTexts());
    Testing::UsePeripheryTemplates();
    root = Engine::SceneTemplate::Load("periphery/TitleScreenUiParts")->Instantiate(canvas->transform());
    layout = root->GetComponent<TitleScreenUiPartsLayout>();
    Frames();
  }
  // The sources are static and outlive the fixture, and those of the label test refer to its local
  // variables, so they are cleared here.
  void TearDown() override {
    ClientIdentity::SetSource(nullptr);
    TitleScreenUiPartsLayout::SetServicePeriodSource(nullptr);
    DialogTest::TearDown();
  }
  Engine::SceneObject* Child(const char* path) { return root->transform()->Find(path)->sceneObject(); }
  std::string Text(const char* path) { return Child(path)->GetComponent<TextMeshUI>()->GetText(); }

  Engine::SceneObject* root = nullptr;
  TitleScreenUiPartsLayout* layout = nullptr;
};

TEST_F(TitleLayoutTest, LabelsAndNoticeAreasFollowTheUserAndTheServicePeriod) {
  const struct {
    std::uint64_t userId;
    Period period;
    bool userShown, noticeShown;
  } cases[] = {{0, Period::Normal, false, true},
               {1234567890123ull, Period::Normal, true, true},
               {42, Period::Payback, true, false},
               {42, Period::EndPayback, true, false}};
  for (const auto& c : cases) {
    // Captures the case by reference, which is valid only while the cases array lives.
    ClientIdentity::SetSource([&c] {
      ClientIdentity identity;
      identity.UserId = c.userId;
      identity.ClientVersion = "2.4.0";
      return identity;
    });
    TitleScreenUiPartsLayout::SetServicePeriodSource([&c] { return c.period; });
    layout->SetUiParts();
    EXPECT_EQ(Text("Version"), "Ver. 2.4.0");
    EXPECT_EQ(Child("UserId")->activeSelf(), c.userShown) << c.userId;
    // For player 0 the layout hides the label without writing it, so its text is not compared.
    if (c.userShown) {
      EXPECT_EQ(Text("UserId"), "ユーザーID：" + std::to_string(c.userId));
    }
    // The notice text is written in every period; only the areas around it are switched.
    EXPECT_EQ(Text("Jasrac/Text"), "楽曲利用許諾：架空音楽権利協会");
    EXPECT_EQ(Child("Jasrac")->activeSelf(), c.noticeShown);
    EXPECT_EQ(Child("MiddlewareCredit")->activeSelf(), c.noticeShown);
  }
}

TEST_F(TitleLayoutTest, ButtonsCallTheActionSetAtPressTime) {
  int information = 0, album = 0, titles = 0;
  auto* infoButton = Child("Buttons/Information")->GetComponent<ButtonEvent>();
  // A press with no action set must pass harmlessly; it is also why the count ends at 1 after two
  // presses.
  infoButton->SimulateClick();
  layout->OnClickInformation = [&] { ++information; };
  layout->OnClickAlbum = [&] { ++album; };
  layout->OnClickTitleList = [&] { ++titles; };
  infoButton->SimulateClick();
  Child("Buttons/Album")->GetComponent<ButtonEvent>()->SimulateClick();
  Child("Buttons/TitleList")->GetComponent<ButtonEvent>()->SimulateClick();
  Child("Buttons/TitleList")->GetComponent<ButtonEvent>()->SimulateClick();
  EXPECT_EQ(information, 1);
  EXPECT_EQ(album, 1);
  EXPECT_EQ(titles, 2);
}

TEST_F(TitleLayoutTest, PromptAndOfflineAreaToggle) {
  // Already hidden by Start, before any call from the test.
  EXPECT_FALSE(Child("Offline")->activeSelf());
  layout->SetActiveOfflineButtonUI(true);
  layout->SetActiveTapToStartUI(false);
  EXPECT_TRUE(Child("Offline")->activeSelf());
  EXPECT_FALSE(Child("TapToStart")->activeSelf());
}

class TitlePictureTest : public Testing::UiPictureTest {};

TEST_P(TitlePictureTest, TitleLayout) {
  ASSERT_TRUE(LoadTitleTexts());
  Testing::UsePeripheryTemplates();
  // The test's backdrop beside the shipped templates.
  Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_PERIPHERY_CONTENT),
                                    testdata = Engine::SceneTemplate::FolderSource(LUMEVA_UI_TESTDATA)](const std::string& path) {
    // Only the backdrop comes from the test data. This source replaces the one set by
    // UsePeripheryTemplates, so it has to be installed after that call.
    return path == "TitleBackdrop" ? testdata(path) : content(path);
  });
  ClientIdentity::SetSource([] {
    ClientIdentity identity;
    identity.UserId = 582013947;
    identity.ClientVersion = "2.4.0";
    return identity;
  });
  // The backdrop covers the screen at its own aspect.
  auto* backdrop = Rt(Engine::SceneTemplate::Load("TitleBackdrop")->Instantiate(screen->transform())->transform());
  // Lets the canvas take its size before its rectangle is read.
  Frames();
  const Engine::Rect area = Rt(screen->transform())->rect();
  // The larger ratio leaves no edge bare: an 800 x 600 area gives max(0.417, 0.556), so the
  // backdrop becomes about 1067 x 600 and overhangs at the sides.
  const float cover = std::max(area.width / 1920.0f, area.height / 1080.0f);
  backdrop->setAnchorMin({0.5f, 0.5f});
  backdrop->setAnchorMax({0.5f, 0.5f});
  backdrop->setSizeDelta({1920.0f * cover, 1080.0f * cover});
  // Added after the backdrop under the same parent, so it is drawn on top of it.
  auto* o = Engine::SceneTemplate::Load("periphery/TitleScreenUiParts")->Instantiate(screen->transform());
  Frames();
  o->GetComponent<TitleScreenUiPartsLayout>()->SetUiParts();
  Frames(2);
  EXPECT_TRUE(Matches(Name("title_layout"), Drawn()));
  // This fixture has no TearDown of its own for the source. The comparison above uses EXPECT, so
  // the reset is reached after a mismatch too.
  ClientIdentity::SetSource(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, TitlePictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
