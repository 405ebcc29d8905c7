// The header and its user status from the shipped main UI template: bindings to the game
// state, counters by scene type, the title scroll, enter and exit, the back button and the
// facade without a header.
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/shell/testing/ShellTest.h"

namespace {

using namespace Tarsk;
using Testing::ShellTest;

std::string TextOf(Engine::SceneObject* o) {
  auto* label = o != nullptr ? o->GetComponent<TextMeshUI>() : nullptr;
  return label != nullptr ? label->GetText() : "<missing>";
}

// Sprites answered only when the test says so; counts the loads by name.
struct HeaderHeldSprites : IShellSprites {
  std::vector<std::pair<std::string, System::Action<Engine::Sprite*>>> pending;
  std::map<std::string, int> loads;
  void Load(ShellSpriteKind kind, const std::string& name, System::Action<Engine::Sprite*> onLoaded) override {
    ++loads[ResourceShellSprites::PathOf(kind, name)];
    pending.emplace_back(ResourceShellSprites::PathOf(kind, name), std::move(onLoaded));
  }
  void AnswerAll(Engine::Sprite* sprite) {
    auto all = std::move(pending);
    pending.clear();
    for (auto& [name, cb] : all) cb.Call(sprite);
  }
};

class MainHeaderTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    FillSampleState();
    MakeMainUI();
    ASSERT_NE(header, nullptr);
    status = header->UserStatus();
    ASSERT_NE(status, nullptr);
  }
  Engine::SceneObject* S(const char* path) { return Find(status, path); }
  MainHeaderUserStatus* status = nullptr;
};

TEST_F(MainHeaderTest, TheUserStatusShowsThePlayerFromTheGameState) {
  MainHeader::Setup(false, "ホーム", true, true, "", false, false, SceneType::HomeScene);
  Frames();
  // Rank 12 starts at 50 * 12 * 11 = 6600 experience; 6720 is 120 of the 1200 to rank 13.
  const std::pair<const char*, std::string> expected[] = {
      {"UserInfoPanel/Name/Label", "さくら"}, {"UserInfoPanel/Rank/Value", "12"}, {"Lp/Text", "128/150"},
      {"Stone/Text", "12,580"},             {"Coin/Text", "1,234,567"},       {"StoneFree/Text", "9,580"},
      {"StonePaid/Text", "3,000"},
  };
  for (const auto& [path, text] : expected) EXPECT_EQ(TextOf(S(path)), text) << path;
  EXPECT_NEAR(S("Lp/Gauge")->GetComponent<Engine::Image>()->fillAmount(), 128.0f / 150.0f, 1e-6f);
  EXPECT_NEAR(S("UserInfoPanel/Exp")->GetComponent<Engine::Image>()->fillAmount(), 0.1f, 1e-4f);
  EXPECT_EQ(TextOf(Find(header, "TitleMask/Title")), "ホーム");
  EXPECT_TRUE(S("UserInfoPanel/Emblem")->activeSelf());
  EXPECT_EQ(status->CurrentTitleId(), 1u);
}

TEST_F(MainHeaderTest, TheTutorialShowsTheDefaultName) {
  state->tutorial = true;
  status->UpdateUserStatus();
  EXPECT_EQ(TextOf(S("UserInfoPanel/Name/Label")), "Manager");
}

TEST_F(MainHeaderTest, StaminaAboveTheCapShowsTheCapWithAPlus) {
  struct Case {
    int stamina, max;
    const char* text;
    float fill;
  };
  const Case cases[] = {{1000, 150, "999+/150", 1.0f}, {999, 150, "999/150", 1.0f}, {75, 150, "75/150", 0.5f},
                        {0, 150, "0/150", 0.0f}, {5, 0, "5/0", 0.0f}};
  // The fill is the plain ratio; the image keeps it within 0..1.
  for (const auto& c : cases) {
    state->stamina = c.stamina;
    state->maxStamina = c.max;
    status->UpdateStamina();
    EXPECT_EQ(TextOf(S("Lp/Text")), c.text) << c.stamina << "/" << c.max;
    EXPECT_FLOAT_EQ(S("Lp/Gauge")->GetComponent<Engine::Image>()->fillAmount(), c.fill) << c.stamina << "/" << c.max;
  }
}

TEST_F(MainHeaderTest, TheSameStaminaRewritesNeitherTextNorGauge) {
  status->UpdateStamina();
  S("Lp/Text")->GetComponent<TextMeshUI>()->SetText("untouched");
  S("Lp/Gauge")->GetComponent<Engine::Image>()->setFillAmount(0.25f);
  Frames(8, 0.25);
  EXPECT_EQ(TextOf(S("Lp/Text")), "untouched");
  EXPECT_FLOAT_EQ(S("Lp/Gauge")->GetComponent<Engine::Image>()->fillAmount(), 0.25f);
  // A change reaches the text within a second, without any event.
  state->stamina = 129;
  Frames(6, 0.25);
  EXPECT_EQ(TextOf(S("Lp/Text")), "129/150");
}

TEST_F(MainHeaderTest, UpdateEventsRefreshTheirAreas) {
  state->totalGem = 2000000000;
  state->coin = 42;
  ShellEvents::GemUpdated().Invoke();
  ShellEvents::PointUpdated().Invoke();
  EXPECT_EQ(TextOf(S("Stone/Text")), "999,999,999+");
  EXPECT_EQ(TextOf(S("Coin/Text")), "42");
  state->user = SampleUser("ひかり", 0);
  ShellEvents::UserUpdated().Invoke();
  EXPECT_EQ(TextOf(S("UserInfoPanel/Name/Label")), "ひかり");
  EXPECT_EQ(TextOf(S("UserInfoPanel/Rank/Value")), "1");
}

TEST_F(MainHeaderTest, ItemCountersTakeEachIdOnceAndHideTheRest) {
  struct Case {
    std::vector<std::uint32_t> ids;
    bool shown0, shown1;
    const char *amount0, *amount1;
  };
  const Case cases[] = {
      {{1, 1, 2}, true, true, "12", "3"},
      {{2, 99}, true, false, "3", nullptr},
      {{99, 1}, false, true, nullptr, "12"},
      {{4}, true, false, "0", nullptr},
      {{}, false, false, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    status->SetItemAmount(c.ids);
    EXPECT_EQ(S("Item0")->activeSelf(), c.shown0);
    EXPECT_EQ(S("Item1")->activeSelf(), c.shown1);
    if (c.amount0) {
      EXPECT_EQ(TextOf(S("Item0/Amount")), c.amount0);
    }
    if (c.amount1) {
      EXPECT_EQ(TextOf(S("Item1/Amount")), c.amount1);
    }
  }
}

TEST_F(MainHeaderTest, AnItemWithoutMiniIconFallsBackToItsIconAndHidesTheIconWhenNoneLoads) {
  auto sprites = std::make_shared<HeaderHeldSprites>();
  ShellPorts::SetSprites(sprites);
  status->SetItemAmount({4});
  ASSERT_EQ(sprites->pending.size(), 1u);
  EXPECT_EQ(sprites->pending[0].first, "UI/Shell/MiniIcon/mini_item_4");
  sprites->AnswerAll(nullptr);
  ASSERT_EQ(sprites->pending.size(), 1u);
  EXPECT_EQ(sprites->pending[0].first, "UI/Shell/Item/" + ItemMstTable::Get(4)->SpriteName());
  sprites->AnswerAll(nullptr);
  EXPECT_FALSE(S("Item0/Icon")->activeSelf());
  EXPECT_TRUE(S("Item0")->activeSelf());
  EXPECT_EQ(status->Items()[0]->LastUpdateItemId(), 0u);
}

TEST_F(MainHeaderTest, ATitleChangeLoadsTheNewEmblemOnceAndTitleZeroHidesIt) {
  auto sprites = std::make_shared<HeaderHeldSprites>();
  ShellPorts::SetSprites(sprites);
  auto user = SampleUser();
  const std::uint32_t titles[] = {2, 0};
  user.SetTitleProtocolData(titles);
  state->user = user;
  status->UpdateUserStatus();
  status->UpdateUserStatus();
  EXPECT_EQ(sprites->loads["UI/Shell/Title/title_lumina_fan"], 1);
  sprites->AnswerAll(nullptr);
  const std::uint32_t none[] = {0, 0};
  user.SetTitleProtocolData(none);
  state->user = user;
  status->UpdateUserStatus();
  EXPECT_FALSE(S("UserInfoPanel/Emblem")->activeSelf());
  EXPECT_TRUE(sprites->pending.empty());
}

TEST_F(MainHeaderTest, ALoadAnsweredAfterTheHeaderIsGoneIsDropped) {
  auto sprites = std::make_shared<HeaderHeldSprites>();
  ShellPorts::SetSprites(sprites);
  status->SetItemAmount({1});
  ASSERT_EQ(sprites->pending.size(), 1u);
  Engine::Object::Destroy(header->sceneObject());
  Frames();
  sprites->AnswerAll(nullptr);
  EXPECT_TRUE(sprites->pending.empty());
  EXPECT_EQ(MainHeader::Object(), nullptr);
}

struct LayoutCase {
  SceneType type;
  bool coin, lp, stone, free, paid, panel, menu;
};

class MainHeaderLayoutTest : public MainHeaderTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MainHeaderLayoutTest, TheRightSideFollowsTheSceneType) {
  const LayoutCase c = GetParam();
  MainHeader::Setup(true, "Title", true, true, "", false, false, c.type, {1});
  EXPECT_EQ(S("Coin")->activeSelf(), c.coin);
  EXPECT_EQ(S("Lp")->activeSelf(), c.lp);
  EXPECT_EQ(S("Stone")->activeSelf(), c.stone);
  EXPECT_EQ(S("StoneFree")->activeSelf(), c.free);
  EXPECT_EQ(S("StonePaid")->activeSelf(), c.paid);
  EXPECT_EQ(S("UserInfoPanel")->activeSelf(), c.panel);
  EXPECT_EQ(Find(header, "Menu")->activeSelf(), c.menu);
  EXPECT_TRUE(S("Item0")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, MainHeaderLayoutTest,
    ::testing::Values(LayoutCase{SceneType::ExchangeItemListScene, false, true, false, false, false, false, false},
                      LayoutCase{SceneType::GachaResultScene, false, false, false, true, true, false, true},
                      LayoutCase{SceneType::GachaScene, false, true, false, true, true, false, true},
                      LayoutCase{SceneType::HomePresetScene, false, false, false, false, false, false, false},
                      LayoutCase{SceneType::HomeScene, true, true, true, false, false, true, true},
                      LayoutCase{SceneType::MusicSelectScene, false, true, false, false, false, false, true},
                      LayoutCase{SceneType::ShopScene, true, true, true, false, false, false, true}));

TEST_F(MainHeaderTest, TheConsumeLayoutShowsTheCountersOfThePayment) {
  struct Case {
    CONSUME_TYPE type;
    std::uint32_t v;
    bool coin, stone, free, paid, item;
  };
  const Case cases[] = {
      {CONSUME_TYPE::GEM, 0, false, true, false, false, false},   {CONSUME_TYPE::CHARGE_GEM, 0, false, false, true, true, false},
      {CONSUME_TYPE::ITEM, 2, false, false, false, false, true},  {CONSUME_TYPE::POINT, 1, true, false, false, false, false},
      {CONSUME_TYPE::POINT, 2, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    MainHeader::SetRightHeaderLayout(c.type, c.v, false, false);
    EXPECT_EQ(S("Coin")->activeSelf(), c.coin) << static_cast<int>(c.type) << " " << c.v;
    EXPECT_EQ(S("Stone")->activeSelf(), c.stone) << static_cast<int>(c.type);
    EXPECT_EQ(S("StoneFree")->activeSelf(), c.free) << static_cast<int>(c.type);
    EXPECT_EQ(S("StonePaid")->activeSelf(), c.paid) << static_cast<int>(c.type);
    EXPECT_FALSE(S("Lp")->activeSelf());
    EXPECT_EQ(S("Item0")->activeSelf(), c.item) << static_cast<int>(c.type);
  }
}

TEST_F(MainHeaderTest, SetupByTitleIdReadsTheSceneTitleRow) {
  services->navigationEnabled = true;
  MainHeader::SetupByTitleId(true, "GachaTop", true, true, false, false, SceneType::GachaScene);
  EXPECT_EQ(TextOf(Find(header, "TitleMask/Title")), "ガチャ");
  EXPECT_TRUE(Find(header, "TitleRoot")->activeSelf());
  EXPECT_TRUE(Find(header, "Guide")->activeSelf());
  MainHeader::SetupByTitleId(true, "NoSuchTitle", true, true, false, false, SceneType::GachaScene);
  EXPECT_EQ(TextOf(Find(header, "TitleMask/Title")), "");
  EXPECT_FALSE(Find(header, "TitleRoot")->activeSelf());
  EXPECT_FALSE(Find(header, "TitleMask")->activeSelf());
  EXPECT_FALSE(Find(header, "Guide")->activeSelf());
}

TEST_F(MainHeaderTest, TheSongVariantShowsTheSongName) {
  MainHeader::Setup(true, "楽曲選択", true, true, "", LIVE_LEVEL::EXPERT, "Starlight Parade", SceneType::MusicSelectScene, {2});
  EXPECT_TRUE(header->MusicNameObject()->activeSelf());
  // The layout comes last, with the item counters asked for.
  EXPECT_TRUE(S("Item0")->activeSelf());
  EXPECT_FALSE(S("Coin")->activeSelf());
  EXPECT_EQ(TextOf(Find(header, "MusicName/Label")), "Starlight Parade");
  MainHeader::Setup(true, "楽曲選択", true, true, "", false, false, SceneType::MusicSelectScene);
  EXPECT_FALSE(header->MusicNameObject()->activeSelf());
}

TEST_F(MainHeaderTest, TheTitleScrollsOnlyWhenTheMaskIsNotFiftyUnitsWider) {
  const std::string title = "とても長いタイトルのテキスト";
  const float w = header->MainTitle()->GetTextWidth(title);
  auto* mask = static_cast<Engine::RectTransform*>(Find(header, "TitleMask")->transform());
  const std::pair<float, float> cases[] = {{w + 10.0f, -40.0f}, {w + 60.0f, 0.0f}, {w - 100.0f, -150.0f}};
  for (const auto& [maskWidth, target] : cases) {
    mask->setSizeDelta({maskWidth, 80});
    MainHeader::Setup(true, title, true, true, "", false, false, SceneType::HomeScene);
    ASSERT_NE(header->MainTitleTween(), nullptr);
    EXPECT_NEAR(header->MainTitleTween()->To().x, target, 0.01f) << maskWidth;
    EXPECT_TRUE(header->MainTitleTween()->IsTweening());
  }
  // The pass replays after its pause.
  for (int i = 0; i < 40 && header->MainTitleTween()->IsTweening(); ++i) Frames(1, 0.25);
  EXPECT_FALSE(header->MainTitleTween()->IsTweening());
  Frames(3, 0.5);
  EXPECT_TRUE(header->MainTitleTween()->IsTweening());
}

class HeaderMotionTest : public MainHeaderTest {
 protected:
  void SetUp() override {
    MainHeaderTest::SetUp();
    // A slide of the whole header, so that enter and exit take time.
    slide = Find(header, "Bg")->AddComponent<Fenlow::TweenAnchoredPosition>();
    slide->setDurationBase(0.5f);
    header->Tween()->AddSlide(slide, MenuTween::TweenSlide::Side::Top);
  }
  void Run(float seconds) {
    Frames(static_cast<int>(seconds * 10.0f) + 1, 0.1);
  }
  Fenlow::TweenAnchoredPosition* slide = nullptr;
};

TEST_F(HeaderMotionTest, EnterAndExitCallBackAsTheirStatesSay) {
  int entered = 0, exited = 0;
  MainHeader::PlayEnter(true, [&] { ++entered; });
  EXPECT_EQ(entered, 0);
  EXPECT_FALSE(header->IsStay());
  Run(0.7f);
  EXPECT_EQ(entered, 1);
  EXPECT_TRUE(header->IsStay());
  // Staying: at once, nothing replayed.
  MainHeader::PlayEnter(true, [&] { ++entered; });
  EXPECT_EQ(entered, 2);
  EXPECT_FALSE(slide->IsTweening());
  // Exit calls back before its tween ends; the header goes only at the end.
  MainHeader::PlayExit(true, [&] { ++exited; });
  EXPECT_EQ(exited, 1);
  EXPECT_TRUE(header->sceneObject()->activeSelf());
  Run(0.7f);
  EXPECT_FALSE(header->sceneObject()->activeSelf());
  // Not staying: at once, nothing changes.
  MainHeader::PlayExit(true, [&] { ++exited; });
  EXPECT_EQ(exited, 2);
  EXPECT_FALSE(header->sceneObject()->activeSelf());
}

TEST_F(HeaderMotionTest, AnExitBeforeAnyEntryHidesTheHeaderButNotOneWhileEntering) {
  ASSERT_TRUE(header->sceneObject()->activeSelf());  // as the template makes it
  int exited = 0;
  MainHeader::PlayExit(false, [&] { ++exited; });
  EXPECT_EQ(exited, 1);
  EXPECT_FALSE(header->sceneObject()->activeSelf());
  // An exit during the enter tween leaves the enter to finish.
  MainHeader::PlayEnter(true, nullptr);
  MainHeader::PlayExit(false, [&] { ++exited; });
  EXPECT_TRUE(header->sceneObject()->activeSelf());
  Run(0.7f);
  EXPECT_TRUE(header->IsStay());
  EXPECT_TRUE(header->sceneObject()->activeSelf());
}

TEST_F(HeaderMotionTest, TheBackKeyIsSwallowedWhileEnteringAndRefusedWhileLocked) {
  int backs = 0;
  auto* owner = Engine::SceneObject::Create("Owner");
  MainHeader::Setup(true, "T", true, true, "", false, false, SceneType::ItemListScene);
  MainHeader::SetBackButtonAction(owner, [&] { ++backs; });
  MainHeader::PlayEnter(true, nullptr);
  EXPECT_TRUE(MainHeader::TryBackButton());
  EXPECT_EQ(backs, 0);
  Run(0.7f);
  EXPECT_TRUE(MainHeader::TryBackButton());
  Frames(2);
  EXPECT_EQ(backs, 1);
  InputManager::Construct();
  auto lock = InputManager::Lock();
  EXPECT_FALSE(MainHeader::TryBackButton());
  InputManager::Unlock(lock);
  // An owner that is gone counts as no action: the click pops instead.
  Engine::Object::Destroy(owner);
  Frames();
  EXPECT_TRUE(MainHeader::TryBackButton());
  Frames(2);
  EXPECT_EQ(backs, 1);
  MainHeader::SetBackButtonActive(false);
  EXPECT_FALSE(MainHeader::TryBackButton());
}

TEST_F(MainHeaderTest, StatusRequestsRunTheHooksAndTheirScreens) {
  std::vector<std::string> hooks;
  MainHeader::SetOnOpenChargeStamina([&] { hooks.push_back("open"); });
  MainHeader::SetOnCloseChargeStamina([&] { hooks.push_back("close"); });
  MainHeader::PlayEnter(true, nullptr);
  Frames();
  status->RequestChargeStamina.Call();
  EXPECT_EQ(hooks, (std::vector<std::string>{"open"}));
  services->chargeStaminaDone.Call();
  EXPECT_EQ(hooks, (std::vector<std::string>{"open", "close"}));
  services->rejectPurchase = true;
  services->calls.clear();
  status->RequestOpenGemShop.Call();
  EXPECT_TRUE(services->calls.empty());
}

TEST_F(MainHeaderTest, TheGemButtonsGreyOutAsAsked) {
  MainHeader::Setup(true, "T", true, true, "", true, false, SceneType::GachaScene);
  EXPECT_FALSE(status->IsGemButtonActiveAndEnabled() && S("Stone")->activeInHierarchy());
  EXPECT_TRUE(status->IsPaidGemButtonActiveAndEnabled());
  MainHeader::SetGrayoutUserStatusButton(true, false, true);
  EXPECT_FALSE(status->IsPaidGemButtonActiveAndEnabled());
}

class NoHeaderTest : public ShellTest {};

TEST_F(NoHeaderTest, EveryFacadeOperationIsHarmlessWithoutAHeader) {
  int calls = 0;
  MainHeader::PlayEnter(true, [&] { ++calls; });
  MainHeader::PlayExit(true, [&] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(MainHeader::TryBackButton());
  EXPECT_EQ(MainHeader::UserStatus(), nullptr);
  EXPECT_EQ(MainHeader::GetBackButton(), nullptr);
  EXPECT_EQ(MainHeader::GetSubMenuButton(), nullptr);
  EXPECT_FALSE(MainHeader::OnOpenSubMenu());
  EXPECT_FALSE(MainHeader::OnClosedAnnouncementWindow());
  MainHeader::SetupByTitleId(true, "Home", true, true, false, false, SceneType::HomeScene);
  MainHeader::Setup(true, "x", true, true, "", LIVE_LEVEL::HARD, "song", SceneType::HomeScene);
  MainHeader::SetRightHeaderLayout(CONSUME_TYPE::GEM, 0, true, false);
  MainHeader::SetOnOpenSubMenu([&] { ++calls; });
  MainHeader::SetOnUpdatePresentBoxBatch([&] { ++calls; });
  MainHeader::SetTitle("Home");
  MainHeader::SetGrayoutUserStatusButton(true, true, true);
  MainHeader::ResetUserStatusCanvasSortOrder();
  EXPECT_EQ(calls, 2);
}

TEST_F(NoHeaderTest, ABackCallbackWithoutOwnerOrCallbackIsAbsent) {
  MainHeaderObject::BackButtonCallback callback;
  EXPECT_FALSE(callback.Call());
  callback.Set(nullptr, [] {});
  EXPECT_FALSE(callback.Call());
  auto* owner = Engine::SceneObject::Create("Owner");
  callback.Set(owner, nullptr);
  EXPECT_FALSE(callback.Call());
  int n = 0;
  callback.Set(owner, [&] { ++n; });
  EXPECT_TRUE(callback.Call());
  callback.Clear();
  EXPECT_FALSE(callback.Call());
  EXPECT_EQ(n, 1);
}

}  // namespace
