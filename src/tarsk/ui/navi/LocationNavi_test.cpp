/*
 * Checks the balloon's start state, its setters and its rule for overlapping requests on a scene
 * parsed from JSON. Set-up loads two small master tables and a service that records opened guides;
 * Make then builds the balloon, gives the animator its two states and activates it. The transition
 * test advances frames to let an animation finish and reads the order of the completions from a
 * list.
 */
#include "tarsk/ui/navi/LocationNavi.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/templates/SceneTemplate.h"
#include "engine/text/Text.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/NavigationMstTable.h"
#include "tarsk/masterdata/SceneTitleMstTable.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/shell/ShellPorts.h"

namespace {

using Lumeva::LocationNavi;

class RecordingServices final : public Tarsk::IShellServices {
 public:
  // Copies the view into a string, since the viewed text need not outlive the call.
  void OpenNavigationDialog(std::string_view id) override { opened.emplace_back(id); }
  std::vector<std::string> opened;
};

class LocationNaviTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    Tarsk::ShellPorts::SetServices(services);
    using Tarsk::MstTesting::WriteAndLoad;
    // Serial has a guide id and Album an empty one, so both outcomes for the button are covered.
    ASSERT_TRUE(WriteAndLoad<Tarsk::SceneTitleMstTable>(
        "id,main_title,main_master_navigation_id,master_release_label_id\nSerial,シリアルコード,Navi_Serial,1\n"
        "Album,アルバム,,1\n"));
    // Navi_Gacha belongs to no scene title; it is there for SetNavigation to switch to.
    ASSERT_TRUE(WriteAndLoad<Tarsk::NavigationMstTable>("id,master_scenario_id,dialog_title,master_release_label_id\n"
                                                        "Navi_Serial,1,シリアルコードについて,1\nNavi_Gacha,2,ガチャについて,1\n"));
  }
  void TearDown() override {
    // The service is static state and is taken out so that later tests do not record into it.
    Tarsk::ShellPorts::SetServices(nullptr);
    ControlsTest::TearDown();
  }
  // The place's name with the guide button beside it.
  LocationNavi* Make(const std::string& sceneTitleId) {
    // The root starts inactive, which leaves time to set the controller below before Start plays
    // the Close state.
    const std::string json = R"({"name": "Navi", "rect": {}, "active": false, "components": [{"type": "Animator"}, {"type": "Lumeva.LocationNavi", "m_Animator": ".",
      "m_Location": "Location", "m_Navigation": "Guide", "m_SceneTitleId": ")" + sceneTitleId + R"("}],
      "children": [{"name": "Location", "rect": {"sizeDelta": [330, 70], "anchoredPosition": [-60, 0]},
          "components": [{"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]},
        {"name": "Guide", "rect": {"sizeDelta": [84, 84], "anchoredPosition": [180, 0]},
          "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"}]}]})";
    auto* o = Engine::SceneTemplate::Parse(json, "Navi.json")->Instantiate(canvas->transform());
    auto* animator = o->GetComponent<Engine::Animator>();
    auto controller = std::make_shared<Engine::AnimatorController>();
    // Each state lasts half a second, so a transition takes several frames and the busy phase can
    // be observed.
    controller->AddState(0, "Close", 0.5f);
    controller->AddState(0, "Open", 0.5f);
    animator->setController(controller);
    auto* navi = o->GetComponent<LocationNavi>();
    o->SetActive(true);
    Frames();
    return navi;
  }
  // Reads the Text component that shares the object with TextMeshUI, so the check covers what
  // reached the underlying text.
  static std::string Location(LocationNavi* n) { return n->transform()->Find("Location")->sceneObject()->GetComponent<Engine::Text>()->text(); }

  std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
};

TEST_F(LocationNaviTest, StartsClosedWithTheTitleAndGuideOfThePlace) {
  const struct {
    const char* sceneTitleId;
    const char* location;
    bool guide;
  } cases[] = {{"Serial", "シリアルコード", true}, {"Album", "アルバム", false}, {"Missing", "", false}};
  // Missing has no title row: Start then sets an empty text and hides the guide.
  for (const auto& c : cases) {
    LocationNavi* n = Make(c.sceneTitleId);
    EXPECT_EQ(Location(n), c.location) << c.sceneTitleId;
    EXPECT_EQ(n->NavigationButton()->sceneObject()->activeSelf(), c.guide) << c.sceneTitleId;
    EXPECT_FALSE(n->IsOpen());
    EXPECT_TRUE(n->GetComponent<Engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Close"));
  }
  LocationNavi* n = Make("Serial");
  n->NavigationButton()->SimulateClick();
  EXPECT_EQ(services->opened, std::vector<std::string>{"Navi_Serial"});
}

TEST_F(LocationNaviTest, NavigationAndTextSetters) {
  LocationNavi* n = Make("Album");
  n->SetNavigation("Navi_Gacha");
  EXPECT_TRUE(n->NavigationButton()->sceneObject()->activeSelf());
  n->NavigationButton()->SimulateClick();
  EXPECT_EQ(services->opened, std::vector<std::string>{"Navi_Gacha"});
  // Navi_None is not in the navigation table, so the button disappears.
  n->SetNavigation("Navi_None");
  EXPECT_FALSE(n->NavigationButton()->sceneObject()->activeSelf());
  n->SetLocationTextFromSceneTitleId("Serial");
  EXPECT_EQ(Location(n), "シリアルコード");
  n->SetLocationTextFromSceneTitleId("Missing");
  EXPECT_EQ(Location(n), "");
  n->SetLocationText("ホーム");
  EXPECT_EQ(Location(n), "ホーム");
}

TEST_F(LocationNaviTest, RequestsThatDoNotFitCompleteAtOnce) {
  LocationNavi* n = Make("Serial");
  std::vector<std::string> done;
  n->Close([&] { done.push_back("close while closed"); });
  EXPECT_EQ(done, std::vector<std::string>{"close while closed"});
  n->Open([&] { done.push_back("open"); });
  EXPECT_TRUE(n->IsBusy());
  n->Open([&] { done.push_back("open while opening"); });
  n->Close([&] { done.push_back("close while opening"); });
  // Refused requests complete inside their own call: one before opening and two during it make
  // three, while the accepted open is still pending.
  EXPECT_EQ(done.size(), 3u);
  // Forty frames outlast the half-second state.
  Frames(40);
  EXPECT_FALSE(n->IsBusy());
  EXPECT_TRUE(n->IsOpen());
  EXPECT_EQ(done.back(), "open");
  EXPECT_EQ(std::count(done.begin(), done.end(), "open"), 1);
  n->Open([&] { done.push_back("open while open"); });
  EXPECT_EQ(done.back(), "open while open");
  n->Close([&] { done.push_back("close"); });
  // The open flag already falls when closing begins, not when its animation ends.
  EXPECT_FALSE(n->IsOpen());
  Frames(40);
  EXPECT_EQ(done.back(), "close");
  EXPECT_FALSE(n->IsBusy());
}

}  // namespace
