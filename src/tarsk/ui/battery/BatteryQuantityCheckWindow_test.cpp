/*
 * Opens the real window template over a one-row dialog table, works the check box and closes the
 * window, then compares what reached the option store. The fixture installs a store that records
 * into a vector.
 */
#include "tarsk/ui/battery/BatteryQuantityCheckWindow.h"

#include <gtest/gtest.h>

#include <vector>

#include "fenlow/time/GameTime.h"
#include "tarsk/ui/consume/testing/PeripheryTemplates.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Tarsk;

bool LoadBatteryRow() {
  return MstTesting::WriteAndLoad<DialogMstTable>(
      "id,title,message,button_id,master_release_label_id\n"
      "Live_BatteryQuantityCheck,バッテリー残量の確認,\"バッテリー残量が少なくなっています。\n"
      "ライブ中に端末が停止するおそれがあります。\",[CancelButton/OkButton],1\n");
}

class BatteryWindowTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    ASSERT_TRUE(LoadBatteryRow());
    Testing::UsePeripheryTemplates();
    BatteryQuantityCheckWindow::SetOptionStore([this](std::int64_t v) { stored.push_back(v); });
    Fenlow::GameTime::SetBaseTime(1767225600);
    window = Engine::SceneTemplate::Load("periphery/BatteryQuantityCheckWindow")
                 ->Instantiate(screen->transform())
                 ->GetComponent<BatteryQuantityCheckWindow>();
  }
  // The store captures this fixture and is static, so it must be removed before the fixture goes
  // away.
  void TearDown() override {
    BatteryQuantityCheckWindow::SetOptionStore(nullptr);
    UiPictureTest::TearDown();
  }
  ToggleButton* Box() { return window->transform()->Find("Panel/CheckBox")->sceneObject()->GetComponent<ToggleButton>(); }
  ButtonEvent* BoxButton() { return window->transform()->Find("Panel/CheckBox")->sceneObject()->GetComponent<ButtonEvent>(); }

  BatteryQuantityCheckWindow* window = nullptr;
  std::vector<std::int64_t> stored;
};

TEST_P(BatteryWindowTest, TickedBoxStoresTheClockAndUntickedStoresZero) {
  const struct {
    int clicks;
    bool viaOk;
    // The box starts ticked, so an even number of clicks leaves it ticked: one click stores 0, two
    // store the clock. Both ways of closing are covered, because the store is called on closing
    // and not by a button.
    bool ticked;
  } cases[] = {{0, true, true}, {1, true, false}, {2, false, true}, {1, false, false}};
  for (const auto& c : cases) {
    // The window is reused, so each round also proves that opening ticks the box again.
    stored.clear();
    window->SetAppendButtonAction(0, [this] { window->Close(); });
    window->Open();
    Frames(4);
    ASSERT_TRUE(window->IsOpened());
    EXPECT_TRUE(Box()->IsSelected());
    EXPECT_EQ(window->TitleLabel()->GetText(), "バッテリー残量の確認");
    for (int i = 0; i < c.clicks; ++i) BoxButton()->SimulateClick();
    EXPECT_EQ(Box()->IsSelected(), c.ticked);
    if (c.viaOk) window->AppendButton(0)->SimulateClick();
    else shell->OnBackKey();
    Frames(4);
    EXPECT_TRUE(window->IsClosed());
    // Comparing whole vectors also requires exactly one store call per closing. The clock is read
    // again here, so it must still give the same second.
    EXPECT_EQ(stored, std::vector<std::int64_t>{c.ticked ? Fenlow::GameTime::NowUnixTime() : 0}) << c.clicks;
  }
}

TEST_P(BatteryWindowTest, Picture) {
  window->Open();
  Frames(4);
  EXPECT_TRUE(Matches(Name("battery_check"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, BatteryWindowTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
