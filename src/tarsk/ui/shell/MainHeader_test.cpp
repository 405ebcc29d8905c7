// The header and its user status from the shipped main UI template: bindings to the game
// state, counters by scene type, the title scroll, enter and exit, the back button and the
// facade without a header.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Object.h"
#include "engine/render/Texture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/testing/ShellTest.h"

namespace {

using namespace Tarsk;
using Testing::ShellTest;

// A missing object or label gives a visible marker, so a wrong path fails the comparison with a
// readable text instead of crashing the test.
std::string TextOf(Engine::SceneObject* o) {
  auto* label = o != nullptr ? o->GetComponent<TextMeshUI>() : nullptr;
  return label != nullptr ? label->GetText() : "<missing>";
}

// Pictures answered only when the test says so; counts the loads by asset path.
struct HeaderHeldSprites : ISpriteSource {
  // Requests in the order they were made; tests answer single entries by index. Calling an entry
  // does not remove it, so a test clears the list before it uses AnswerAll for later requests.
  std::vector<std::pair<std::string, System::Action<Engine::Sprite*>>> pending;
  std::map<std::string, int> loads;
  void Load(const std::string& path, System::Action<Engine::Sprite*> onLoaded) override {
    ++loads[path];
    pending.emplace_back(path, std::move(onLoaded));
  }
  // The list is moved out before the callbacks run because a callback may ask for another picture,
  // as an item does when its mini icon is missing. That request lands in the emptied list and
  // waits for the next AnswerAll.
  void AnswerAll(Engine::Sprite* sprite) {
    auto all = std::move(pending);
    pending.clear();
    for (auto& [path, cb] : all) cb.Call(sprite);
  }
};

// The pictures the built client ships: a sprite, at once, for every asset path that has a file
// under the built content, named by its path; none for the others.
struct ShippedSprites : ISpriteSource {
  // Answers inside the call, so tests with this source can check the result right after the update
  // without running frames.
  void Load(const std::string& path, System::Action<Engine::Sprite*> onLoaded) override {
    if (!std::filesystem::exists(std::filesystem::path(LUMEVA_BUILT_CONTENT) / path)) {
      onLoaded.Call(nullptr);
      return;
    }
    auto* sprite = Engine::Sprite::Create(Engine::Texture2D::Create(4, 4), {0, 0, 4, 4});
    // The path as a name lets a test tell the wanted picture from a fallback.
    sprite->setName(path);
    onLoaded.Call(sprite);
  }
};

// Each call makes a separate sprite; the tests compare pointers, and the name is just a label.
Engine::Sprite* MakeSprite(const std::string& name) {
  auto* sprite = Engine::Sprite::Create(Engine::Texture2D::Create(4, 4), {0, 0, 4, 4});
  sprite->setName(name);
  return sprite;
}

// Fixture with a filled game state and a built header. Paths given to S start at the user status;
// parts outside it, such as the title, are looked up from the header.
class MainHeaderTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The state is filled before the UI is made, so that the header's first refresh already finds
    // the sample player.
    FillSampleState();
    MakeMainUI();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use header and
    // status without checking them.
    ASSERT_NE(header, nullptr);
    status = header->UserStatus();
    ASSERT_NE(status, nullptr);
  }
  Engine::SceneObject* S(const char* path) { return Find(status, path); }
  Engine::Image* IconOf(const char* counter) { return S((std::string(counter) + "/Icon").c_str())->GetComponent<Engine::Image>(); }
  Engine::Image* Emblem() { return S("UserInfoPanel/Emblem")->GetComponent<Engine::Image>(); }
  // Replaces the user with a sample one wearing the given title, then refreshes directly instead
  // of raising UserUpdated.
  void SetTitle(std::uint32_t titleId) {
    auto user = SampleUser();
    const std::uint32_t titles[] = {titleId, 0};
    user.SetTitleProtocolData(titles);
    state->user = user;
    status->UpdateUserStatus();
  }
  MainHeaderUserStatus* status = nullptr;
};

TEST_F(MainHeaderTest, TheUserStatusShowsThePlayerFromTheGameState) {
  MainHeader::Setup(false, "ホーム", true, true, "", false, false, SceneType::HomeScene);
  // The frames let start-up and the gauges settle before the values are read.
  Frames();
  // Rank 12 starts at 50 * 12 * 11 = 6600 experience; 6720 is 120 of the 1200 to rank 13.
  const std::pair<const char*, std::string> expected[] = {
      {"UserInfoPanel/Name/Label", "さくら"}, {"UserInfoPanel/Rank/Value", "12"}, {"Lp/Text", "128/150"},
      {"Stone/Text", "12,580"},             {"Coin/Text", "1,234,567"},       {"StoneFree/Text", "9,580"},
      {"StonePaid/Text", "3,000"},
  };
  // The three gem counters agree with each other: 9,580 free and 3,000 paid make the 12,580 of the
  // total.
  for (const auto& [path, text] : expected) EXPECT_EQ(TextOf(S(path)), text) << path;
  EXPECT_NEAR(S("Lp/Gauge")->GetComponent<Engine::Image>()->fillAmount(), 128.0f / 150.0f, 1e-6f);
  EXPECT_NEAR(S("UserInfoPanel/Exp")->GetComponent<Engine::Image>()->fillAmount(), 0.1f, 1e-4f);
  EXPECT_EQ(TextOf(Find(header, "TitleMask/Title")), "ホーム");
  EXPECT_TRUE(S("UserInfoPanel/Emblem")->activeSelf());
  EXPECT_EQ(status->CurrentTitleId(), 1u);
}

// The sample user with a name of its own is still in the state, so this shows that the tutorial
// flag wins over it.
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
  // The rows cover both sides of the cap of 999, a half-full gauge, an empty one and a missing
  // maximum. Each stamina differs from the one before it, because UpdateStamina rewrites the text
  // when that number changes.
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

// Writes values of its own into the label and the gauge; if they survive the polls, UpdateStamina
// has left the widgets alone.
TEST_F(MainHeaderTest, TheSameStaminaRewritesNeitherTextNorGauge) {
  status->UpdateStamina();
  S("Lp/Text")->GetComponent<TextMeshUI>()->SetText("untouched");
  S("Lp/Gauge")->GetComponent<Engine::Image>()->setFillAmount(0.25f);
  // Eight frames of 0.25 seconds make two seconds, long enough for the once-a-second poll to run.
  Frames(8, 0.25);
  EXPECT_EQ(TextOf(S("Lp/Text")), "untouched");
  EXPECT_FLOAT_EQ(S("Lp/Gauge")->GetComponent<Engine::Image>()->fillAmount(), 0.25f);
  // A change reaches the text within a second, without any event.
  state->stamina = 129;
  // One and a half seconds, so at least one poll falls into the span after the change.
  Frames(6, 0.25);
  EXPECT_EQ(TextOf(S("Lp/Text")), "129/150");
}

TEST_F(MainHeaderTest, UpdateEventsRefreshTheirAreas) {
  // Just the total and the paid amount are set. Their difference of 1,999,996,000 is past the
  // display limit too, so the total and the free counter both end in a plus.
  state->totalGem = 2000000000;
  state->chargeGem = 4000;
  state->coin = 42;
  // One event refreshes all three gem texts, since two handlers are subscribed to it.
  ShellEvents::GemUpdated().Invoke();
  ShellEvents::PointUpdated().Invoke();
  EXPECT_EQ(TextOf(S("Stone/Text")), "999,999,999+");
  EXPECT_EQ(TextOf(S("StoneFree/Text")), "999,999,999+");
  EXPECT_EQ(TextOf(S("StonePaid/Text")), "4,000");
  EXPECT_EQ(TextOf(S("Coin/Text")), "42");
  // No experience at all is still rank 1: by the formula 50 * rank * (rank - 1), rank 1 starts at
  // 0.
  state->user = SampleUser("ひかり", 0);
  ShellEvents::UserUpdated().Invoke();
  EXPECT_EQ(TextOf(S("UserInfoPanel/Name/Label")), "ひかり");
  EXPECT_EQ(TextOf(S("UserInfoPanel/Rank/Value")), "1");
}

// Id 99 has no item row, so its counter hides while the other keeps its place: {99, 1} leaves the
// first counter hidden and puts item 1 in the second. Item 4 exists but none is held, which shows
// 0 instead of hiding.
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
      // 8 held, 5 of them in an expired stack: the counter shows all 8.
      {{3, 2}, true, true, "8", "3"},
  };
  // Held before the loop, as the last row needs it; the other rows do not use item 3.
  held->Hold(3, 8, 5);
  for (const auto& c : cases) {
    status->SetItemAmount(c.ids);
    EXPECT_EQ(S("Item0")->activeSelf(), c.shown0);
    EXPECT_EQ(S("Item1")->activeSelf(), c.shown1);
    // A null amount marks a hidden counter, whose text is left unchecked because SetItem returns
    // before writing it.
    if (c.amount0) {
      EXPECT_EQ(TextOf(S("Item0/Amount")), c.amount0);
    }
    if (c.amount1) {
      EXPECT_EQ(TextOf(S("Item1/Amount")), c.amount1);
    }
  }
}

// Walks through both load stages with null answers. The counter itself stays visible with its
// amount; just the icon goes.
TEST_F(MainHeaderTest, AnItemWithoutMiniIconFallsBackToItsIconAndHidesTheIconWhenNoneLoads) {
  auto sprites = std::make_shared<HeaderHeldSprites>();
  SpriteLoader::SetSource(sprites);
  status->SetItemAmount({4});
  ASSERT_EQ(sprites->pending.size(), 1u);
  EXPECT_EQ(sprites->pending[0].first, "BundleObjects/MiniIcon/Textures/cmn_icon_item_star_crystal.png");
  // Answering the mini icon with null makes the counter ask for the ordinary icon, which is then
  // the one request left in the list.
  sprites->AnswerAll(nullptr);
  ASSERT_EQ(sprites->pending.size(), 1u);
  EXPECT_EQ(sprites->pending[0].first, "BundleObjects/Item/Textures/item_star_crystal.png");
  sprites->AnswerAll(nullptr);
  EXPECT_FALSE(S("Item0/Icon")->activeSelf());
  EXPECT_TRUE(S("Item0")->activeSelf());
  // No icon is on show, so the remembered id is 0 and a later call for item 4 would load again.
  EXPECT_EQ(status->Items()[0]->LastUpdateItemId(), 0u);
}

TEST_F(MainHeaderTest, AnItemShowsItsMiniIconOrElseItsIconAndLoadsItOnce) {
  auto sprites = std::make_shared<HeaderHeldSprites>();
  SpriteLoader::SetSource(sprites);
  // Item 8 has a mini icon; item 4 only its icon.
  status->SetItemAmount({8, 4});
  // Entries 0 and 1 are the mini icons of the two counters, in counter order. The fallback for the
  // second counter is added behind them as entry 2.
  ASSERT_EQ(sprites->pending.size(), 2u);
  Engine::Sprite* mini = MakeSprite("mini");
  sprites->pending[0].second.Call(mini);
  sprites->pending[1].second.Call(nullptr);
  ASSERT_EQ(sprites->pending.size(), 3u);
  EXPECT_EQ(sprites->pending[2].first, "BundleObjects/Item/Textures/item_star_crystal.png");
  Engine::Sprite* icon = MakeSprite("icon");
  sprites->pending[2].second.Call(icon);
  EXPECT_EQ(IconOf("Item0")->sprite(), mini);
  EXPECT_TRUE(S("Item0/Icon")->activeSelf());
  EXPECT_EQ(IconOf("Item1")->sprite(), icon);
  EXPECT_TRUE(S("Item1/Icon")->activeSelf());
  EXPECT_EQ(status->Items()[0]->LastUpdateItemId(), 8u);
  EXPECT_EQ(status->Items()[1]->LastUpdateItemId(), 4u);
  // The same items again: nothing loads.
  sprites->pending.clear();
  // Both ids are now remembered as on show, so the counters refresh their amounts without asking
  // the source.
  status->SetItemAmount({8, 4});
  EXPECT_TRUE(sprites->pending.empty());
}

// The held source keeps requests that the counter has given up and can still answer them, which is
// how a late answer is produced here.
TEST_F(MainHeaderTest, OnlyTheLatestItemsIconLandsAndAnItemShownAgainLoadsAgain) {
  auto sprites = std::make_shared<HeaderHeldSprites>();
  SpriteLoader::SetSource(sprites);
  // The answer for item 5 comes after item 4 was asked for: dropped.
  status->SetItemAmount({5});
  status->SetItemAmount({4});
  ASSERT_EQ(sprites->pending.size(), 2u);
  sprites->pending[0].second.Call(MakeSprite("item 5"));
  // Still 0: the dropped answer neither set the sprite nor recorded item 5.
  EXPECT_EQ(status->Items()[0]->LastUpdateItemId(), 0u);
  Engine::Sprite* crystal = MakeSprite("item 4");
  sprites->pending[1].second.Call(crystal);
  // The answered entries are still in the list and have to go, or AnswerAll below would answer
  // them a second time.
  sprites->pending.clear();
  EXPECT_EQ(IconOf("Item0")->sprite(), crystal);
  EXPECT_EQ(status->Items()[0]->LastUpdateItemId(), 4u);
  // Item 5 has no picture: the icon hides.
  status->SetItemAmount({5});
  // The first call answers the mini icon and the second the ordinary icon that was asked for in
  // between.
  sprites->AnswerAll(nullptr);
  sprites->AnswerAll(nullptr);
  EXPECT_FALSE(S("Item0/Icon")->activeSelf());
  // Back to item 4, whose icon is no longer on show: it loads again and shows.
  status->SetItemAmount({4});
  ASSERT_EQ(sprites->pending.size(), 1u);
  EXPECT_EQ(sprites->pending[0].first, "BundleObjects/MiniIcon/Textures/cmn_icon_item_star_crystal.png");
  // Answering with the same sprite as before shows that the icon object is activated again, and
  // not merely that the image holds a picture.
  sprites->AnswerAll(crystal);
  EXPECT_EQ(IconOf("Item0")->sprite(), crystal);
  EXPECT_TRUE(S("Item0/Icon")->activeSelf());
}

// The sample player wears title 1, so title 2 is a real change and starts a load.
TEST_F(MainHeaderTest, ATitleChangeLoadsTheNewEmblemOnceAndTitleZeroHidesIt) {
  auto sprites = std::make_shared<HeaderHeldSprites>();
  SpriteLoader::SetSource(sprites);
  SetTitle(2);
  // A second refresh before any answer; the count of 1 below shows that it did not ask again.
  status->UpdateUserStatus();
  EXPECT_EQ(sprites->loads["BundleObjects/Title/TitleImage/title_lumina_fan.png"], 1);
  sprites->AnswerAll(nullptr);
  // A title without its own image shows the plain plate.
  ASSERT_EQ(sprites->pending.size(), 1u);
  EXPECT_EQ(sprites->pending[0].first, "Tarsk/Textures/TitleImage/title_dummy.png");
  sprites->AnswerAll(nullptr);
  // Title 0 hides the emblem and asks for nothing, so the list stays empty after the earlier
  // failure.
  SetTitle(0);
  EXPECT_FALSE(S("UserInfoPanel/Emblem")->activeSelf());
  EXPECT_TRUE(sprites->pending.empty());
}

TEST_F(MainHeaderTest, EveryTitleShowsItsOwnImageAndALateAnswerForTheTitleBeforeIsDropped) {
  auto sprites = std::make_shared<HeaderHeldSprites>();
  SpriteLoader::SetSource(sprites);
  // Title 1 comes last because the sample player already wears it; at the head of the list it
  // would not be a change of title.
  const std::pair<std::uint32_t, const char*> titles[] = {
      {2, "title_lumina_fan"}, {3, "title_starlit_fan"}, {4, "title_winter_star"}, {5, "title_veteran"}, {1, "title_rookie"}};
  for (const auto& [id, sprite] : titles) {
    SetTitle(id);
    ASSERT_EQ(sprites->pending.size(), 1u) << id;
    EXPECT_EQ(sprites->pending[0].first, std::string("BundleObjects/Title/TitleImage/") + sprite + ".png");
    Engine::Sprite* image = MakeSprite(sprite);
    sprites->AnswerAll(image);
    EXPECT_EQ(Emblem()->sprite(), image) << id;
    EXPECT_TRUE(S("UserInfoPanel/Emblem")->activeSelf());
  }
  SetTitle(3);
  SetTitle(4);
  ASSERT_EQ(sprites->pending.size(), 2u);
  Engine::Sprite* winter = MakeSprite("winter");
  // The answers come in reverse order: title 4 lands first, then the late one for title 3 arrives
  // and must not replace it.
  sprites->pending[1].second.Call(winter);
  sprites->pending[0].second.Call(MakeSprite("starlit"));
  EXPECT_EQ(Emblem()->sprite(), winter);
}

// Runs against the files in the built content, so a missing picture for a title or an item fails
// here.
TEST_F(MainHeaderTest, TheShippedClientHasAPictureForEveryTitleAndItem) {
  SpriteLoader::SetSource(std::make_shared<ShippedSprites>());
  // Moves away from the sample player's title 1 first; otherwise setting title 1 would not be a
  // change and might not load from the new source.
  SetTitle(0);
  for (const std::uint32_t id : {1u, 2u, 3u, 4u, 5u}) {
    SetTitle(id);
    ASSERT_NE(Emblem()->sprite(), nullptr) << id;
    // The name is compared as well because the plain plate shown for a title without an image is
    // also a sprite and would pass the null check.
    EXPECT_EQ(Emblem()->sprite()->name(), "BundleObjects/Title/TitleImage/" + TitleMstTable::Get(id)->SpriteName() + ".png");
  }
  // An empty table would let the loop below pass without checking anything.
  ASSERT_GT(ItemMstTable::Items().Count(), 0);
  for (const auto& row : ItemMstTable::Items()) {
    status->SetItemAmount({row->Id()});
    EXPECT_TRUE(S("Item0/Icon")->activeSelf()) << row->Id();
    // The remembered id equals the item's id when a picture for it has landed, be it the mini icon
    // or the ordinary one.
    EXPECT_EQ(status->Items()[0]->LastUpdateItemId(), row->Id());
  }
}

// A null answer would normally start the ordinary icon's load. The list staying empty shows that
// the callback did nothing once the header was destroyed.
TEST_F(MainHeaderTest, ALoadAnsweredAfterTheHeaderIsGoneIsDropped) {
  auto sprites = std::make_shared<HeaderHeldSprites>();
  SpriteLoader::SetSource(sprites);
  status->SetItemAmount({1});
  ASSERT_EQ(sprites->pending.size(), 1u);
  Engine::Object::Destroy(header->sceneObject());
  // The frames let the destruction take effect before the answer comes.
  Frames();
  sprites->AnswerAll(nullptr);
  EXPECT_TRUE(sprites->pending.empty());
  EXPECT_EQ(MainHeader::Object(), nullptr);
}

// What should be visible on the right side for one scene type. The rows below fill the fields by
// position, so a new flag must go into every row at the same place.
struct LayoutCase {
  SceneType type;
  bool coin, lp, stone, free, paid, panel, menu;
};

class MainHeaderLayoutTest : public MainHeaderTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MainHeaderLayoutTest, TheRightSideFollowsTheSceneType) {
  const LayoutCase c = GetParam();
  // Item 1 is asked for in every row, so its counter must show whatever the scene type hides.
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

// HomeScene is the one row with the user panel. The two gacha rows show free and paid gems apart,
// while HomeScene and ShopScene show the single total.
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
  // The meaning of v depends on the type: for ITEM it is the item's id, and for POINT the value 1
  // brings up the coin counter while 2 brings up none.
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
  // All rows run on one header, so each also checks that the counters of the row before are hidden
  // again. The last POINT row follows one that showed coins.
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
  // With navigation on, the guide missing in the second half comes from the unknown title and not
  // from the service.
  services->navigationEnabled = true;
  MainHeader::SetupByTitleId(true, "GachaTop", true, true, false, false, SceneType::GachaScene);
  EXPECT_EQ(TextOf(Find(header, "TitleMask/Title")), "ガチャ");
  EXPECT_TRUE(Find(header, "TitleRoot")->activeSelf());
  EXPECT_TRUE(Find(header, "Guide")->activeSelf());
  // An unknown title id leaves the text empty and hides the title's root and mask along with the
  // guide.
  MainHeader::SetupByTitleId(true, "NoSuchTitle", true, true, false, false, SceneType::GachaScene);
  EXPECT_EQ(TextOf(Find(header, "TitleMask/Title")), "");
  EXPECT_FALSE(Find(header, "TitleRoot")->activeSelf());
  EXPECT_FALSE(Find(header, "TitleMask")->activeSelf());
  EXPECT_FALSE(Find(header, "Guide")->activeSelf());
}

TEST_F(MainHeaderTest, TheSongVariantShowsTheSongName) {
  // A level and a song name in place of the two flags select the song variant. The plain call
  // further down must hide the song name again.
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
  // The target is the mask width less the text width less 50, and at most 0. A mask 10 wider gives
  // 10 - 50 = -40, one 60 wider gives 0, and one 100 narrower gives -100 - 50 = -150.
  const std::pair<float, float> cases[] = {{w + 10.0f, -40.0f}, {w + 60.0f, 0.0f}, {w - 100.0f, -150.0f}};
  for (const auto& [maskWidth, target] : cases) {
    // The width must be set before Setup, which works out the target from it.
    mask->setSizeDelta({maskWidth, 80});
    MainHeader::Setup(true, title, true, true, "", false, false, SceneType::HomeScene);
    ASSERT_NE(header->MainTitleTween(), nullptr);
    EXPECT_NEAR(header->MainTitleTween()->To().x, target, 0.01f) << maskWidth;
    // The tween runs even for a target of 0, so it is the target that tells whether the title
    // moves.
    EXPECT_TRUE(header->MainTitleTween()->IsTweening());
  }
  // The pass replays after its pause.
  for (int i = 0; i < 40 && header->MainTitleTween()->IsTweening(); ++i) Frames(1, 0.25);
  EXPECT_FALSE(header->MainTitleTween()->IsTweening());
  Frames(3, 0.5);
  EXPECT_TRUE(header->MainTitleTween()->IsTweening());
}

// Adds a half-second slide to the header's tween, so that the tests can look at the header in the
// middle of entering and leaving.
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
    // The extra frame makes up for the fraction that the cast cuts off. Run(0.7f) covers at least
    // 0.7 seconds, which is past the 0.5 seconds of the slide.
    Frames(static_cast<int>(seconds * 10.0f) + 1, 0.1);
  }
  Fenlow::TweenAnchoredPosition* slide = nullptr;
};

// Enter calls back at the end of its tween and exit at the start. A call that finds the header
// already in the wanted state still calls back, so a caller waiting for it is not left hanging.
TEST_F(HeaderMotionTest, EnterAndExitCallBackAsTheirStatesSay) {
  int entered = 0, exited = 0;
  MainHeader::PlayEnter(true, [&] { ++entered; });
  // Still 0 because the slide has just begun; the header counts as staying once it has ended.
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
  // The callback has already run while the header is still active and sliding out.
  EXPECT_EQ(exited, 1);
  EXPECT_TRUE(header->sceneObject()->activeSelf());
  Run(0.7f);
  EXPECT_FALSE(header->sceneObject()->activeSelf());
  // Not staying: at once, nothing changes.
  MainHeader::PlayExit(true, [&] { ++exited; });
  EXPECT_EQ(exited, 2);
  EXPECT_FALSE(header->sceneObject()->activeSelf());
}

// The template makes the header active although it has not entered yet, so an exit in that state
// has to hide it without a slide to wait for.
TEST_F(HeaderMotionTest, AnExitBeforeAnyEntryHidesTheHeaderButNotOneWhileEntering) {
  ASSERT_TRUE(header->sceneObject()->activeSelf());  // as the template makes it
  int exited = 0;
  MainHeader::PlayExit(false, [&] { ++exited; });
  EXPECT_EQ(exited, 1);
  EXPECT_FALSE(header->sceneObject()->activeSelf());
  // An exit during the enter tween leaves the enter to finish.
  MainHeader::PlayEnter(true, nullptr);
  // Called with no frame in between, so the enter tween is still running when the exit arrives.
  MainHeader::PlayExit(false, [&] { ++exited; });
  EXPECT_TRUE(header->sceneObject()->activeSelf());
  Run(0.7f);
  EXPECT_TRUE(header->IsStay());
  EXPECT_TRUE(header->sceneObject()->activeSelf());
}

// A true result means that the key was taken, not that the action ran: while entering it is true
// and the count stays 0.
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
  // The action is counted after a few frames, as the click does not run it within TryBackButton
  // itself.
  Frames(2);
  EXPECT_EQ(backs, 1);
  InputManager::Construct();
  auto lock = InputManager::Lock();
  // While input is locked the result is false, so the key is not taken. The lock is released right
  // after, or the later checks would be refused too.
  EXPECT_FALSE(MainHeader::TryBackButton());
  InputManager::Unlock(lock);
  // An owner that is gone counts as no action: the click pops instead.
  Engine::Object::Destroy(owner);
  Frames();
  // The key is taken again although the owner is gone, and the count staying at 1 shows that its
  // action did not run.
  EXPECT_TRUE(MainHeader::TryBackButton());
  Frames(2);
  EXPECT_EQ(backs, 1);
  MainHeader::SetBackButtonActive(false);
  EXPECT_FALSE(MainHeader::TryBackButton());
}

// Calls the requests directly, as a click on the buttons would, to check what the header has
// installed in them.
TEST_F(MainHeaderTest, StatusRequestsRunTheHooksAndTheirScreens) {
  std::vector<std::string> hooks;
  MainHeader::SetOnOpenChargeStamina([&] { hooks.push_back("open"); });
  MainHeader::SetOnCloseChargeStamina([&] { hooks.push_back("close"); });
  MainHeader::PlayEnter(true, nullptr);
  Frames();
  status->RequestChargeStamina.Call();
  EXPECT_EQ(hooks, (std::vector<std::string>{"open"}));
  // The test service holds the screen's completion callback; calling it stands for closing the
  // screen, and the close hook runs then and not earlier.
  services->chargeStaminaDone.Call();
  EXPECT_EQ(hooks, (std::vector<std::string>{"open", "close"}));
  services->rejectPurchase = true;
  // Forgets the calls made so far, so that the empty list below speaks for the gem shop request
  // alone.
  services->calls.clear();
  status->RequestOpenGemShop.Call();
  EXPECT_TRUE(services->calls.empty());
}

TEST_F(MainHeaderTest, TheGemButtonsGreyOutAsAsked) {
  MainHeader::Setup(true, "T", true, true, "", true, false, SceneType::GachaScene);
  EXPECT_FALSE(status->IsGemButtonActiveAndEnabled() && S("Stone")->activeInHierarchy());
  EXPECT_TRUE(status->IsPaidGemButtonActiveAndEnabled());
  // The flags are stamina, gem and paid gem in that order; the third one disables the paid button
  // that was enabled a moment ago.
  MainHeader::SetGrayoutUserStatusButton(true, false, true);
  EXPECT_FALSE(status->IsPaidGemButtonActiveAndEnabled());
}

// Uses the base fixture directly and does not make the main UI, so the facade has no header to
// work on.
class NoHeaderTest : public ShellTest {};

TEST_F(NoHeaderTest, EveryFacadeOperationIsHarmlessWithoutAHeader) {
  int calls = 0;
  MainHeader::PlayEnter(true, [&] { ++calls; });
  MainHeader::PlayExit(true, [&] { ++calls; });
  // Enter and exit run their callbacks even without a header, so the flow waiting for them goes
  // on.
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
  // Still 2: the sub menu and present box hooks handed over above were not run.
  EXPECT_EQ(calls, 2);
}

// Call reports whether an action ran. It needs both a living owner and a callback, so each is left
// out in turn before the complete pair.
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
  // Of all the calls above just the one with the complete pair ran the action, and Clear kept it
  // from running again.
  EXPECT_EQ(n, 1);
}

}  // namespace
