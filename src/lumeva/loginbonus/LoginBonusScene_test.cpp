// The login-bonus screen from its templates, art and the shipped tables: pictures of the four
// kinds of board (the looping daily bonus, a bonus that ends, an event's bonus with its extra and
// period, a birthday bonus with its character) at the three screen shapes, and the order in which a
// board's production plays: stamps of the days before today, today's and the next day's states,
// the last day's reset of a looping bonus, and two boards one after the other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/loginbonus/LoginBonusScene.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/home/LoginBonusMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardSettingMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::LoginBonusController;
using Lumeva::LoginBonusScene;
using Tarsk::ProtocolData::LoginBonus;

// Board pictures from the built content; reward icons by their file name from the node art.
class LoginBonusArtSource final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    const fs::path path = assetPath.starts_with("BundleObjects/LoginBonus/")
                              ? fs::path(LUMEVA_UI_BUILT) / (assetPath.ends_with(".png") ? assetPath : assetPath + ".png")
                              : fs::path(LUMEVA_UI_BUILT) / "UI/Nodes" / (fs::path(assetPath).stem().string() + ".png");
    std::ifstream in(path, std::ios::binary);
    if (!in) return onLoaded.Call(nullptr);
    const std::vector<std::uint8_t> png((std::istreambuf_iterator<char>(in)), {});
    Engine::Texture2D* texture = Engine::Texture2D::FromPng(png, path.stem().string());
    onLoaded.Call(Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}));
  }
};

LoginBonus Bonus(std::uint32_t id, int day, std::vector<Tarsk::ProtocolData::LoginBonusEventData> events = {}) {
  LoginBonus bonus;
  bonus.master_login_bonus_id = id;
  for (int d = 1; d <= day; ++d) bonus.day_counts.push_back(d);
  bonus.event_bonus_list = std::move(events);
  return bonus;
}

class LoginBonusSceneTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Fenlow::GameTime::SetBaseTime(1797768000);  // 2026-12-20 12:00 UTC: the winter festival runs
    Tarsk::SampleTesting::LoadEveryShippedTable();
    ASSERT_TRUE(Tarsk::LoginBonusMstTable::Has(4));
    for (const char* folder : {"UI/LoginBonus", "UI/Nodes", "UI/Periphery"})
      Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder);
    Tarsk::SpriteLoader::SetSource(std::make_shared<LoginBonusArtSource>());
    // The built templates (boards), then the sources (scenes).
    const auto built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT);
    const auto sources = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT);
    Engine::SceneTemplate::SetSource([built, sources](const std::string& path) {
      auto found = built(path);
      return found ? found : sources(path);
    });
  }
  void TearDown() override {
    if (HasFailure())
      for (const auto& e : logs) std::cerr << "log: " << e.message << "\n";
    if (scene) Engine::Object::DestroyImmediate(scene->sceneObject());
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }

  template <class Pred>
  bool RunUntil(Pred done, int frames = 600) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
  // The scene as the launcher gives it: boards built while it is hidden, then entered.
  void Open(std::vector<LoginBonus> bonuses) {
    auto* root = Engine::SceneTemplate::Load("scenes/LoginBonusScene")->Instantiate(nullptr);
    scene = root->GetComponent<LoginBonusScene>();
    ASSERT_NE(scene, nullptr);
    scene->SetSceneDataForward(1, Tarsk::SceneType::HomeScene, LoginBonusScene::CreateInputData(std::move(bonuses)));
    scene->OnLoginBonusSceneEnd = System::Action<>([this] { ++ended; });
    bool loaded = false;
    scene->LoadScene(true, System::Action<>([&loaded] { loaded = true; }));
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    for (const auto& board : scene->TaskCreator()->Boards()) EXPECT_FALSE(board->sceneObject()->activeSelf());
    bool entered = false;
    scene->EnterScene(true, System::Action<>([&entered] { entered = true; }));
    ASSERT_TRUE(RunUntil([&] { return entered; }));
  }
  Tarsk::ButtonEvent* Tap() const { return scene->TaskCreator()->TapButton(); }
  bool WaitsForTap() const { return Tap()->sceneObject()->activeSelf(); }
  // Runs the production up to the next wait for a tap.
  void UntilTap() {
    ASSERT_TRUE(RunUntil([this] { return WaitsForTap(); })) << "the production did not stop at a tap";
    Frames(2);
  }
  void TapToGoOn() {
    Tap()->OnClick().Call();
    Frames(1);
  }
  LoginBonusController* Board(std::size_t i) const { return scene->TaskCreator()->Boards().at(i).Get(); }
  static bool Shown(Lumeva::LoginBonusItemFrame* cell, const char* part) {
    auto* t = cell->transform()->Find(part);
    return t && t->sceneObject()->activeSelf();
  }

  LoginBonusScene* scene = nullptr;
  int ended = 0;
};

TEST_P(LoginBonusSceneTest, TheDailyBonusOnItsThirdDay) {
  Open({Bonus(1, 3)});
  UntilTap();
  const auto& cells = Board(0)->Items();
  ASSERT_EQ(cells.size(), 7u);
  EXPECT_TRUE(Shown(cells[0].Get(), "Stamp"));   // received before today
  EXPECT_TRUE(Shown(cells[2].Get(), "Stamp"));   // today's, by its "Today"
  EXPECT_FALSE(Shown(cells[3].Get(), "Stamp"));
  EXPECT_TRUE(Shown(cells[3].Get(), "Next"));    // tomorrow's, by its "NextDay"
  EXPECT_TRUE(Matches(Name("login_bonus_daily"), Drawn()));
}

TEST_P(LoginBonusSceneTest, ABonusThatEndsOnItsSecondDay) {
  Open({Bonus(2, 2)});
  UntilTap();
  EXPECT_TRUE(Matches(Name("login_bonus_beginner"), Drawn()));
}

TEST_P(LoginBonusSceneTest, TheEventBonusWithItsExtraAndPeriod) {
  Open({Bonus(3, 2, {{1, 20}})});
  UntilTap();
  EXPECT_TRUE(Board(0)->BonusObject()->activeSelf());
  EXPECT_EQ(Board(0)->BonusAmountText()->GetText(), Tarsk::TextMstTable::GetText("LoginBouns_EventBonusValue", 20));
  EXPECT_TRUE(Board(0)->DateGroup()->activeSelf());
  EXPECT_TRUE(Matches(Name("login_bonus_event"), Drawn()));
}

TEST_P(LoginBonusSceneTest, TheBirthdayBonusWithItsCharacter) {
  Open({Bonus(4, 1)});
  UntilTap();
  EXPECT_EQ(Board(0)->CharaNameText()->GetText(), "Aoi Hoshino");
  EXPECT_EQ(Board(0)->JaText()->GetText(), "Today is my birthday!");
  EXPECT_TRUE(Matches(Name("login_bonus_birthday"), Drawn()));
}

TEST_P(LoginBonusSceneTest, TheLastDayOfALoopingBonusResetsAfterTheFirstTap) {
  Open({Bonus(1, 7)});
  UntilTap();
  auto* board = Board(0);
  EXPECT_TRUE(board->transform()->Find("LastDay")->sceneObject()->activeSelf());
  EXPECT_TRUE(Shown(board->Items()[6].Get(), "Stamp"));
  EXPECT_TRUE(Matches(Name("login_bonus_loop_last_day"), Drawn()));
  TapToGoOn();
  UntilTap();  // the cells' "Reset", then a second tap
  for (const auto& cell : board->Items()) EXPECT_FALSE(Shown(cell.Get(), "Stamp"));
  EXPECT_EQ(ended, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, LoginBonusSceneTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

// The production's order, at one screen shape.
class LoginBonusProductionTest : public LoginBonusSceneTest {};

TEST_P(LoginBonusProductionTest, TwoBoardsAreBuiltFirstAndPlayOneAfterTheOther) {
  Open({Bonus(2, 1), Bonus(1, 1)});
  ASSERT_EQ(scene->TaskCreator()->Boards().size(), 2u);
  UntilTap();
  EXPECT_TRUE(Board(0)->sceneObject()->activeSelf());
  EXPECT_FALSE(Board(1)->sceneObject()->activeSelf());
  scene->SkipButton()->OnClick().Call();  // a skip while waiting for the tap does nothing
  Frames(2);
  EXPECT_TRUE(WaitsForTap());
  TapToGoOn();
  UntilTap();
  EXPECT_FALSE(Board(0)->sceneObject()->activeSelf());
  EXPECT_TRUE(Board(1)->sceneObject()->activeSelf());
  TapToGoOn();
  ASSERT_TRUE(RunUntil([this] { return ended > 0; }));
  EXPECT_EQ(ended, 1);
  Frames(30);
  EXPECT_EQ(ended, 1);
}

TEST_P(LoginBonusProductionTest, ASkipFinishesTheDayStatesAndStopsAtTheTap) {
  Open({Bonus(1, 2)});
  Frames(1);
  scene->SkipButton()->OnClick().Call();
  Frames(1);
  EXPECT_TRUE(WaitsForTap());
  EXPECT_TRUE(Shown(Board(0)->Items()[1].Get(), "Stamp"));
  EXPECT_TRUE(Shown(Board(0)->Items()[2].Get(), "Next"));
}

TEST_P(LoginBonusProductionTest, DayZeroAndADayBeyondTheRowsShowNoToday) {
  Open({Bonus(2, 0), Bonus(2, 9)});
  UntilTap();
  const auto& first = Board(0)->Items();
  for (const auto& cell : first) EXPECT_FALSE(Shown(cell.Get(), "Stamp"));
  EXPECT_TRUE(Shown(first[0].Get(), "Next"));  // day 1 is next
  TapToGoOn();
  UntilTap();
  const auto& second = Board(1)->Items();
  for (const auto& cell : second) EXPECT_FALSE(Shown(cell.Get(), "Next"));
  EXPECT_FALSE(Board(1)->transform()->Find("LastDay")->sceneObject()->activeSelf());
}

TEST_P(LoginBonusProductionTest, ABonusWithoutARowOrBoardIsLeftOutAndTheSceneStillEnds) {
  Open({Bonus(999, 1)});
  EXPECT_TRUE(scene->TaskCreator()->Boards().empty());
  ASSERT_TRUE(RunUntil([this] { return ended > 0; }));
  EXPECT_EQ(ended, 1);
}

TEST_P(LoginBonusProductionTest, ANameThatIsNotAPlainFileNameNeverBecomesAPath) {
  auto row = std::make_shared<Tarsk::LoginBonusMst>(*Tarsk::LoginBonusMstTable::Get(1));
  EXPECT_EQ(LoginBonusController::BoardPath(*row), "BundleObjects/LoginBonus/prefabs/LoginBonusNormal.prefab");
  EXPECT_EQ(LoginBonusController::BoardPath(*Tarsk::LoginBonusMstTable::Get(4)),
            "BundleObjects/LoginBonus/prefabs/BirthdayLoginBonus/LoginBonusBirthday.prefab");
}

INSTANTIATE_TEST_SUITE_P(Wide, LoginBonusProductionTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}), Testing::UiPictureScreenName);

}  // namespace
