// The login-bonus screen from its templates, art and the shipped tables: pictures of the kinds of
// board (the looping daily bonus, a bonus that ends, an event's bonus with its extra and period, a
// birthday bonus with its character) at the three screen shapes, the calendar's special board, and
// the order in which a board's production plays: stamps of the days before today, today's and the
// next day's states, the last day's reset of a looping bonus, two boards one after the other, a
// special board among normal ones; the board manager's slots and the special board's days.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "engine/ui/Canvas.h"
#include "lumeva/loginbonus/LoginBonusItem.h"
#include "lumeva/loginbonus/LoginBonusRows.h"
#include "lumeva/loginbonus/LoginBonusScene.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/LoginBonusMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardSettingMstTable.h"
#include "tarsk/enums/LOGIN_BONUS_TYPE.h"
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

// The end of the winter festival's and of the countdown calendar's periods, in the game's calendar.
constexpr const char* kEventPeriod = "2/1 08:59 まで";
constexpr const char* kCalendarSeason = "1/5 21:00 まで";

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
    for (const char* folder : {"UI/LoginBonus", "UI/Nodes", "UI/Periphery", "UI/Live", "UI/Gacha"})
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
    Tap()->SimulateClick();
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
  EXPECT_EQ(Board(0)->DayNumberText()->GetText(), kEventPeriod);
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
  scene->SkipButton()->SimulateClick();  // a skip while waiting for the tap does nothing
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

// Every cell of every board kind draws its day in the digit sprites: one shown digit per place,
// each the picture of its digit.
TEST_P(LoginBonusProductionTest, EveryCellDrawsItsDayInDigitSprites) {
  Open({Bonus(1, 3), Bonus(2, 2), Bonus(3, 2, {{1, 20}}), Bonus(4, 1)});
  const auto& boards = scene->TaskCreator()->Boards();
  ASSERT_EQ(boards.size(), 4u);
  for (std::size_t b = 0; b < boards.size(); ++b) {
    const auto& cells = boards[b]->Items();
    ASSERT_FALSE(cells.empty()) << "board " << b;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::string day = std::to_string(i + 1);
      auto* number = cells[i]->DayNumber();
      ASSERT_NE(number, nullptr) << "board " << b << " day " << day;
      EXPECT_EQ(number->DigitCount(), static_cast<int>(day.size()));
      std::string drawn;
      for (const auto& digit : number->NumberList()) {
        if (!digit || !digit->sceneObject()->activeSelf()) continue;
        ASSERT_NE(digit->sprite(), nullptr) << "board " << b << " day " << day;
        drawn.insert(drawn.begin(), digit->sprite()->name().back());
      }
      EXPECT_EQ(drawn, day) << "board " << b;
      EXPECT_EQ(number->NumberList().front()->sprite()->name(), "UI/LoginBonus/login_bonus_num_" + day.substr(day.size() - 1));
    }
  }
}

TEST_P(LoginBonusProductionTest, ASkipFinishesTheDayStatesAndStopsAtTheTap) {
  Open({Bonus(1, 2)});
  Frames(1);
  scene->SkipButton()->SimulateClick();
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

// A bonus the client cannot show (no row, a board that does not load) is left out with a
// warning: an error would bring up the error dialog and reset the game on the way home.
TEST_P(LoginBonusProductionTest, ABonusWithoutARowOrBoardIsLeftOutAndTheSceneStillEnds) {
  std::ifstream file(fs::path(LUMEVA_CONTENT_MST) / "login_bonus.csv");
  std::stringstream rows;
  rows << file.rdbuf() << "98,Broken Bonus,NORMAL,0,0,1,NoSuchBoard,login_bonus_board_normal,0,1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LoginBonusMstTable>(rows.str()));
  Open({Bonus(999, 1), Bonus(98, 1)});
  EXPECT_TRUE(scene->TaskCreator()->Boards().empty());
  ASSERT_TRUE(RunUntil([this] { return ended > 0; }));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
  EXPECT_EQ(CountLogs(Engine::LogType::Warning), 2u) << "each bonus left out is told of";
}

// A board saved moved, scaled or turned still sits square at its parent's origin.
TEST_P(LoginBonusProductionTest, ABoardIsPlacedAtItsParentsOriginUnscaledAndUnturned) {
  const std::string tilted = R"({"name": "Tilted", "transform": {"position": [30, -40, 5], "scale": [2, 2, 1], "rotation": [0, 0, 30]}})";
  Engine::SceneTemplate::SetSource([tilted](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
    if (path != "BundleObjects/LoginBonus/prefabs/Tilted") return std::nullopt;
    return std::vector<std::uint8_t>(tilted.begin(), tilted.end());
  });
  Engine::SceneObject* object = nullptr;
  Lumeva::LoginBonusRows::LoadBoardObject(screen->transform(), *Tarsk::LoginBonusMstTable::Get(1), "BundleObjects/LoginBonus/prefabs/Tilted",
                                  System::Action<Engine::SceneObject*>([&object](Engine::SceneObject* board) { object = board; }));
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->transform()->parent(), screen->transform());
  EXPECT_EQ(object->transform()->localPosition(), Engine::Vector3(0, 0, 0));
  EXPECT_EQ(object->transform()->localScale(), Engine::Vector3(1, 1, 1));
  EXPECT_EQ(object->transform()->localRotation(), Engine::Quaternion::identity());
}

// A card reward's day shows the card's icon with its frame and background by type and rarity,
// its rarity mark and no level, the parts scaled to the day's icon.
TEST_P(LoginBonusProductionTest, ACardRewardsDayShowsTheCardIconWithItsFrameAndRarity) {
  Open({Bonus(1, 1)});
  UntilTap();
  auto* item = Board(0)->sceneObject()->GetComponentInChildren<Lumeva::LoginBonusItem>();
  ASSERT_NE(item, nullptr);
  std::shared_ptr<const Tarsk::CardData> card = Tarsk::CardData::CreateSampleCard(1002, 0, false, 0);
  ASSERT_NE(card, nullptr);
  item->SetItemIcon(nullptr, card);
  Frames(2);
  Lumeva::UI::CharaImageIcon* icon = item->CardIcon();
  ASSERT_NE(icon, nullptr);
  auto part = [icon](const char* path) { return icon->transform()->Find(path); };
  auto sprite = [&](const char* path) -> std::string {
    Engine::Transform* t = part(path);
    if (t == nullptr || !t->sceneObject()->activeInHierarchy()) return "(hidden)";
    auto* s = t->sceneObject()->GetComponent<Engine::Image>()->sprite();
    return s != nullptr ? s->name() : "(none)";
  };
  EXPECT_EQ(sprite("IconFrame"), Lumeva::UI::CharacterIconPath::FrameImageName(*card));
  EXPECT_EQ(sprite("IconBg"), Lumeva::UI::CharacterIconPath::BackgroundImageName(*card));
  EXPECT_NE(sprite("Parts/Rarity"), "(none)");
  EXPECT_NE(sprite("Parts/Rarity"), "(hidden)");
  EXPECT_EQ(sprite("Parts/LevelBg"), "(hidden)");
  const Engine::Rect r = static_cast<Engine::RectTransform*>(icon->transform())->rect();
  EXPECT_FLOAT_EQ(part("Parts")->localScale().x, r.width / Lumeva::UI::CharaImageIcon::DEFAULT_SIZE);
}

TEST_P(LoginBonusProductionTest, ANameThatIsNotAPlainFileNameNeverBecomesAPath) {
  auto row = std::make_shared<Tarsk::LoginBonusMst>(*Tarsk::LoginBonusMstTable::Get(1));
  EXPECT_EQ(LoginBonusController::BoardPath(*row), "BundleObjects/LoginBonus/prefabs/LoginBonusNormal.prefab");
  EXPECT_EQ(LoginBonusController::BoardPath(*Tarsk::LoginBonusMstTable::Get(4)),
            "BundleObjects/LoginBonus/prefabs/BirthdayLoginBonus/LoginBonusBirthday.prefab");
}

TEST_P(LoginBonusProductionTest, TheCalendarOnASpecialBoardOnItsThirdDay) {
  Open({Bonus(5, 3)});
  UntilTap();
  EXPECT_TRUE(scene->TaskCreator()->Boards().empty());  // no normal board
  auto* manager = scene->TaskCreator()->BoardManager();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->sceneObject()->activeInHierarchy());
  auto* board = manager->Board1();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(manager->CurrentBoard(), board);
  EXPECT_EQ(board->SeasonText()->GetText(), kCalendarSeason);
  const auto& cells = board->ItemHandles();
  ASSERT_EQ(cells.size(), 7u);
  EXPECT_EQ(board->TodayItem(), cells[2].item.Get());
  for (std::size_t i = 0; i < cells.size(); ++i) {
    EXPECT_EQ(cells[i].daysCount->GetText(), Tarsk::TextMstTable::GetText("LoginBouns_Days", static_cast<int>(i + 1)));
    // The days before today are received; today's stamp comes with its "Today".
    EXPECT_EQ(cells[i].item->transform()->Find("Stamp")->sceneObject()->activeSelf(), i <= 2) << i;
  }
  EXPECT_EQ(cells[0].daysCount->GetText(), "1日目");
  // The arrows sort above the board; the last cell of each row leads on to none.
  EXPECT_EQ(cells[0].arrow->sceneObject()->GetComponent<Engine::Canvas>()->sortingOrder(), manager->FrontBoardLayer() + 65);
  EXPECT_EQ(cells[3].arrow.Get(), nullptr);
}

TEST_P(LoginBonusProductionTest, ASpecialBoardPlaysInItsPlaceAmongTheNormalBoards) {
  Open({Bonus(1, 1), Bonus(5, 1), Bonus(2, 1)});
  ASSERT_EQ(scene->TaskCreator()->Boards().size(), 2u);
  auto* manager = scene->TaskCreator()->BoardManager();
  UntilTap();
  EXPECT_TRUE(Board(0)->sceneObject()->activeSelf());
  EXPECT_FALSE(manager->sceneObject()->activeSelf());
  EXPECT_EQ(manager->Board1(), nullptr);  // made when its production begins
  TapToGoOn();
  UntilTap();
  EXPECT_FALSE(Board(0)->sceneObject()->activeSelf());
  EXPECT_TRUE(manager->sceneObject()->activeSelf());
  ASSERT_NE(manager->Board1(), nullptr);
  EXPECT_EQ(manager->Board1()->OrderLayer(), manager->FrontBoardLayer());
  TapToGoOn();
  UntilTap();
  EXPECT_FALSE(manager->sceneObject()->activeSelf());
  EXPECT_TRUE(Board(1)->sceneObject()->activeSelf());
  TapToGoOn();
  ASSERT_TRUE(RunUntil([this] { return ended > 0; }));
  EXPECT_EQ(ended, 1);
}

TEST_P(LoginBonusProductionTest, ASkipFinishesTodayOnTheSpecialBoardAndStopsAtTheTap) {
  Open({Bonus(5, 4)});
  // The board is loaded by its first step; skip once it stands and today's state plays.
  ASSERT_TRUE(RunUntil([this] { return scene->TaskCreator()->BoardManager()->CurrentBoard() != nullptr; }));
  auto* today = scene->TaskCreator()->BoardManager()->CurrentBoard()->TodayItem();
  ASSERT_NE(today, nullptr);
  EXPECT_FALSE(WaitsForTap());
  scene->SkipButton()->SimulateClick();
  Frames(1);
  EXPECT_TRUE(WaitsForTap());
}

TEST_P(LoginBonusProductionTest, TheBoardManagersSlots) {
  Open({});
  auto* manager = scene->TaskCreator()->BoardManager();
  const auto calendar = Tarsk::LoginBonusMstTable::Get(5);
  std::vector<Lumeva::SpecialLoginBonusBoard*> made;
  const auto create = [&](const Tarsk::MstPtr<Tarsk::LoginBonusMst>& row, Lumeva::LoginBonusBoardManager::Board slot) {
    bool answered = false;
    manager->CreateBoard(row, slot, System::Action<Lumeva::SpecialLoginBonusBoard*>([&](Lumeva::SpecialLoginBonusBoard* b) {
      made.push_back(b);
      answered = true;
    }));
    ASSERT_TRUE(RunUntil([&answered] { return answered; }));
  };
  using Slot = Lumeva::LoginBonusBoardManager::Board;
  // Never for a NORMAL bonus or without a row.
  create(Tarsk::LoginBonusMstTable::Get(1), Slot::ONE);
  create(nullptr, Slot::ONE);
  EXPECT_EQ(made[0], nullptr);
  EXPECT_EQ(made[1], nullptr);
  create(calendar, Slot::ONE);
  create(calendar, Slot::TWO);
  ASSERT_NE(made[2], nullptr);
  ASSERT_NE(made[3], nullptr);
  EXPECT_EQ(manager->Board1(), made[2]);
  EXPECT_EQ(manager->Board2(), made[3]);
  EXPECT_EQ(manager->CurrentBoard(), made[3]);
  EXPECT_EQ(made[2]->OrderLayer(), 720);
  EXPECT_EQ(made[3]->OrderLayer(), 710);
  EXPECT_EQ(made[3]->SeasonText()->sceneObject()->GetComponent<Engine::Canvas>()->sortingOrder(), 711);  // above its board
  // The back board comes to the front; the front one goes.
  Engine::Ref<Lumeva::SpecialLoginBonusBoard> front(made[2]);
  manager->PushBoard();
  Frames(1);
  EXPECT_FALSE(front);
  EXPECT_EQ(manager->Board1(), made[3]);
  EXPECT_EQ(manager->Board2(), nullptr);
  EXPECT_EQ(made[3]->OrderLayer(), 720);
  EXPECT_EQ(made[3]->transform()->parent()->sceneObject()->name(), "Front");
  // With an empty back slot the front board goes and both slots stay empty.
  manager->PushBoard();
  Frames(1);
  EXPECT_EQ(manager->Board1(), nullptr);
  EXPECT_EQ(manager->Board2(), nullptr);
}

TEST_P(LoginBonusProductionTest, SampleDaysStandInOnlyWhenAskedForAndTheBonusHasFewerRows) {
  struct Case {
    bool sample;
    int total;
    std::size_t days;
    std::uint32_t firstRewardSet;
  };
  for (const Case& c : {Case{false, 10, 7, 41}, Case{true, 10, 10, Lumeva::SpecialLoginBonusBoard::SampleRewardId},
                        Case{true, 7, 7, 41}, Case{true, 0, 7, 41}}) {
    const auto days = Lumeva::SpecialLoginBonusBoard::Days(5, c.sample, c.total);
    ASSERT_EQ(days.size(), c.days) << c.sample << " " << c.total;
    EXPECT_EQ(days.front()->MasterLoginBonusRewardId(), c.firstRewardSet);
    EXPECT_EQ(days.back()->DayCount(), static_cast<int>(c.days));
  }
  EXPECT_TRUE(Lumeva::LoginBonusRows::FirstReward(Lumeva::SpecialLoginBonusBoard::SampleRewardId));
}

TEST_P(LoginBonusProductionTest, ASpecialBoardWithMoreCellsThanDaysLeavesTheRestAsTheTemplateHasThem) {
  Open({});
  const auto calendar = Tarsk::LoginBonusMstTable::Get(5);
  // The calendar's page for a bonus of two days.
  auto shortBonus = std::make_shared<Tarsk::LoginBonusMst>(3u, "short", Tarsk::LOGIN_BONUS_TYPE::CALENDAR, 0u, 0u, 0, calendar->PrefabName(),
                                                           calendar->BoardSpriteName(), 0u, 12u);
  Lumeva::SpecialLoginBonusBoard* board = nullptr;
  bool done = false;
  Lumeva::LoginBonusBoardManager::CreateBoard(scene->TaskCreator()->BoardManager()->transform(), shortBonus,
                                              System::Action<Lumeva::SpecialLoginBonusBoard*>([&](Lumeva::SpecialLoginBonusBoard* b) {
                                                board = b;
                                                done = true;
                                              }));
  ASSERT_TRUE(RunUntil([&done] { return done; }));
  ASSERT_NE(board, nullptr);
  const std::string untouched = board->ItemHandles()[6].daysCount->GetText();
  bool filled = false;
  board->Setup(shortBonus, 1, false, 0, System::Action<>([&filled] { filled = true; }));
  ASSERT_TRUE(RunUntil([&filled] { return filled; }));
  EXPECT_EQ(board->ItemHandles()[0].daysCount->GetText(), "1日目");
  EXPECT_EQ(board->ItemHandles()[6].daysCount->GetText(), untouched);
  EXPECT_EQ(board->TodayItem(), board->ItemHandles()[0].item.Get());
}

INSTANTIATE_TEST_SUITE_P(Wide, LoginBonusProductionTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}), Testing::UiPictureScreenName);

}  // namespace
