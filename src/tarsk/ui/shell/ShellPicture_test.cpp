// Pictures of the shell from its template and art, drawn by the software rasterizer at
// 1920 x 1080 (with side insets), 1440 x 1080 (4:3) and 2340 x 1080 (19.5:9, with a notch and
// a home bar): the home screen's header and footer with the gacha balloon, the gacha
// screen's header, and the sub-menu over them.
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/shell/testing/ShellTest.h"

namespace {

using namespace Tarsk;

struct ScreenSize {
  const char* name;
  int width, height;
  Engine::Rect safeArea;
};

class ShellPictureTest : public Testing::ShellTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InputManager::Construct();
    const ScreenSize size = GetParam();
    screen = MakeScreen(size.width, size.height);
    Engine::Screen::SetSafeArea(size.safeArea);
    // A home screen behind: a sky, a stage floor and three members.
    auto* bg = Testing::AddBackground(screen->transform(), Engine::Color(0.98f, 0.86f, 0.92f, 1));
    auto* floor = Engine::SceneObject::CreateUI("Floor");
    floor->transform()->SetParent(bg->transform(), false);
    auto* floorRt = Rt(floor->transform());
    floorRt->setAnchorMin({0, 0});
    floorRt->setAnchorMax({1, 0.35f});
    floorRt->setSizeDelta({0, 0});
    floor->AddComponent<Engine::Image>()->setColor(Engine::Color(0.80f, 0.72f, 0.93f, 1));
    for (int i = 0; i < 3; ++i) {
      auto* member = Engine::SceneObject::CreateUI("Member");
      member->transform()->SetParent(bg->transform(), false);
      Rt(member->transform())->setSizeDelta({300, 620});
      Rt(member->transform())->setAnchoredPosition({-400.0f + 400.0f * static_cast<float>(i), -60});
      member->AddComponent<Engine::Image>()->setColor(
          Engine::Color(0.62f + 0.12f * static_cast<float>(i), 0.58f, 0.88f - 0.1f * static_cast<float>(i), 1));
    }
    auto* safe = Testing::StretchedUI("SafeArea", screen->transform());
    safe->AddComponent<SafeArea>();
    // The player's title image from the built bundle pictures; the shell's art stays where it is.
    const std::string resources = Engine::Application::resourcesPath();
    Loader::Construct();
    Loader::SetContentRoot(LUMEVA_BUILT_CONTENT);
    Engine::Application::SetResourcesPath(resources);
    FillSampleState();
    state->gachas = {1};
    state->runnable = {1};
    const std::int64_t start = Fenlow::GameTime::NowUnixTime() - 3 * 3600 - 25 * 60;
    OfferStatePort::SetStartTimeSource([start] { return start; });
    MakeMainUI(safe->transform());
    // The home screen shows the player panel where other screens have their title.
    MainHeader::Setup(false, "", true, true, "", false, false, SceneType::HomeScene);
    MainHeader::PlayEnter(true, nullptr);
    MainFooter::PlayEnter(true, SceneType::HomeScene, nullptr);
    state->unreadStory = true;
    state->shopBadge = true;
    MainFooter::UpdateBadge();
    MainFooter::OpenGachaInformationBalloon();
    Frames(30);
  }
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }
  Engine::Canvas* screen = nullptr;
};

TEST_P(ShellPictureTest, HomeHeaderAndFooterWithTheGachaBalloon) {
  ASSERT_TRUE(footer->GachaBalloon()->IsShow());
  EXPECT_TRUE(MatchesPicture(Name("shell_home")));
}

TEST_P(ShellPictureTest, GachaHeaderWithBackButtonAndGems) {
  MainFooter::CloseGachaInformationBalloon(nullptr);
  MainHeader::SetupByTitleId(true, "GachaTop", true, true, false, false, SceneType::GachaScene, {1});
  MainFooter::PlayEnter(true, SceneType::GachaScene, nullptr);
  Frames(30);
  EXPECT_TRUE(MatchesPicture(Name("shell_gacha")));
}

TEST_P(ShellPictureTest, SubMenuOverTheShell) {
  MainFooter::CloseGachaInformationBalloon(nullptr);
  MainHeader::GetSubMenuButton()->SimulateClick();
  Frames(30);
  ASSERT_TRUE(subMenu->IsOpened());
  EXPECT_TRUE(MatchesPicture(Name("shell_submenu")));
}

INSTANTIATE_TEST_SUITE_P(Screens, ShellPictureTest,
                         ::testing::Values(ScreenSize{"1920x1080", 1920, 1080, {88, 0, 1744, 1080}},
                                           ScreenSize{"4x3_1440x1080", 1440, 1080, {0, 0, 1440, 1080}},
                                           ScreenSize{"tall_2340x1080", 2340, 1080, {132, 63, 2076, 1017}}),
                         [](const auto& info) { return Testing::ScreenShapeName(info.param.name); });

}  // namespace
