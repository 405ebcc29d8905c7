// The exchange top from its shipped template during the winter event of the sample tables: the
// event exchange first (once, for its event's offers), the lantern exchange only while a lantern
// is held, then the Star Shard and seal exchanges (the seal exchange first during the tutorial); a row opens the item list of its exchange. Pictures at
// 1920 x 1080, 19.5:9 and 4:3.
#include "ScratchFolder.h"
#include "lumeva/exchange/ExchangeTopScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Renderers.h"
#include "engine/render/Texture.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/gacha/ExchangeSceneData.h"
#include "lumeva/gacha/testing/GachaTesting.h"
#include "lumeva/tutorial/TutorialController.h"
#include "tarsk/data/managers/MngExchangeItemData.h"
#include "lumeva/exchange/ExchangeItemList.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/sound/testing/OneBgmSoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;

class ExchangeTopSprites final : public Tarsk::ISpriteSource {
 public:
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    fs::path file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    if (file.extension() != ".png") file += ".png";
    if (!fs::exists(file)) file = fs::path(LUMEVA_NODES_ART) / (file.stem().string() + ".png");
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()),
                                                              static_cast<float>(texture->height())})
                          : nullptr);
  }
};

class ExchangeTopTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Tarsk::InputManager::Construct();
    Fenlow::GameTime::SetBaseTime(1798459200);
    ::Testing::Gacha::LoadShippedTables();
    for (const char* folder : {"UI/Exchange", "UI/Nodes", "UI/Art"})
      ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      return path.starts_with("scenes/") || path.starts_with("nodes/") ? content(path) : built(path);
    });
    Tarsk::SpriteLoader::SetSource(std::make_shared<ExchangeTopSprites>());
    Tarsk::MngExchangeItemData::CreateWithMst();
    screen->sceneObject()->SetActive(false);
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  Lumeva::ExchangeTopScene* Open(std::int32_t lanterns) {
    Tarsk::MngItemData::UpdateItemDataTable({Tarsk::ProtocolData::Item{1, 8, 120, 0}, Tarsk::ProtocolData::Item{2, 11, lanterns, 0}});
    auto* root = Engine::SceneTemplate::Load("scenes/ExchangeTopScene")->Instantiate(nullptr);
    auto* top = root->GetComponent<Lumeva::ExchangeTopScene>();
    if (!top) return nullptr;
    top->LoadScene(true, nullptr);
    Frames(5);
    return top;
  }
  // The screen entered: the rows' entries (0.1 s, then 0.07 s a row, each 0.3 s long) have run.
  Lumeva::ExchangeTopScene* Enter(std::int32_t lanterns) {
    auto* top = Open(lanterns);
    if (top) top->PostEnterScene(true, nullptr);
    Frames(60);
    return top;
  }
  // How far row `i` has come in: its plate's alpha.
  static float Shown(const Lumeva::ExchangeTopScene& top, std::size_t i) {
    return top.Rows()[i]->AnimatorPlayer()->GetComponent<Engine::CanvasGroup>()->alpha();
  }
  static std::vector<std::uint32_t> Ids(const Lumeva::ExchangeTopScene& top) {
    std::vector<std::uint32_t> ids;
    for (const auto& row : top.DataList()) ids.push_back(row->Id());
    return ids;
  }
};

TEST_P(ExchangeTopTest, TheExchangesOfTheWinterEventWithALanternHeld) {
  auto* top = Enter(1);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(Ids(*top), (std::vector<std::uint32_t>{2, 3, 1, 5}));
  ASSERT_GE(top->Rows().size(), 4u);
  EXPECT_EQ(top->Rows()[0]->ExchangeName()->GetText(), "Winter Star Festival Exchange");
  EXPECT_TRUE(top->Rows()[0]->ExpireTimeRect()->activeSelf()) << "the event's label closes";
  EXPECT_FALSE(top->Rows()[2]->ExpireTimeRect()->activeSelf());
  EXPECT_TRUE(Matches(Name("exchange_top"), Drawn()));
}

class ExchangeTopRoadTest : public ExchangeTopTest {};

// Without a lantern the flagged lantern exchange is left out; tapping a row pushes the item list
// with that exchange as its input.
TEST_P(ExchangeTopRoadTest, AFlaggedExchangeNeedsItsItemAndARowOpensItsList) {
  auto* top = Enter(0);  // a row is tapped once it has come in
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(Ids(*top), (std::vector<std::uint32_t>{2, 1, 5}));
  std::optional<Tarsk::SceneType> pushed;
  std::uint32_t exchangeId = 0;
  top->RequestPushSceneAdditive = [&](Tarsk::SceneType type, std::any data) {
    pushed = type;
    if (const auto* input = std::any_cast<Lumeva::ExchangeSceneData::MyInput>(&data)) exchangeId = input->ExchangeMst->Id();
  };
  top->Rows()[1]->Button()->SimulateClick();
  EXPECT_EQ(pushed, Tarsk::SceneType::ExchangeItemListScene);
  EXPECT_EQ(exchangeId, 1u);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// More exchanges than the screen holds: the list keeps a row per visible place, binds them to the
// first exchanges in order, and the last exchange comes into view bound to its row (its currency
// shown through the row's node) and opens its own list once the list is scrolled to it.
TEST_P(ExchangeTopRoadTest, ALongListBindsAFewRowsAsItScrolls) {
  std::ifstream in(std::filesystem::path(LUMEVA_CONTENT_MST) / "exchange.csv", std::ios::binary);
  std::ostringstream csv;
  csv << in.rdbuf();
  for (int i = 1; i <= 8; ++i)
    csv << 10 + i << ",ITEM,ITEM,8,exchange_banner_star_shard,Shard Stall " << i << ",MAIN," << 50 - i << ",0,1\n";
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ExchangeMstTable>(csv.str()));
  auto* top = Enter(1);
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->DataList().size(), 12u);
  const auto rows = top->Rows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_LT(rows.size(), top->DataList().size()) << "a row per visible place, not per exchange";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i]->Index(), static_cast<int>(i));
    EXPECT_EQ(rows[i]->ExchangeName()->GetText(), top->DataList()[i]->Name()) << i;
  }
  top->Scroll()->ScrollItemToTail(11);
  Frames(10);
  auto* last = top->Rows().back();
  ASSERT_EQ(last->Index(), 11);
  EXPECT_EQ(last->ExchangeName()->GetText(), "Shard Stall 8");
  ASSERT_NE(last->PointNode(), nullptr);
  const auto& shown = last->PointNode()->Data();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->ConsumeType(), Tarsk::CONSUME_TYPE::ITEM);
  EXPECT_EQ(shown->Value(), 8u);
  auto* amount = last->PointNode()->transform()->Find("Value");
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->GetComponent<Tarsk::TextMeshUI>()->GetText(), "120") << "the Star Shards held";
  std::uint32_t exchangeId = 0;
  top->RequestPushSceneAdditive = [&](Tarsk::SceneType, std::any data) {
    if (const auto* input = std::any_cast<Lumeva::ExchangeSceneData::MyInput>(&data)) exchangeId = input->ExchangeMst->Id();
  };
  last->Button()->SimulateClick();
  EXPECT_EQ(exchangeId, 18u);
}

// While the first-run tutorial runs the seal exchange, whose list holds the tutorial's item,
// stands first; the others keep their order.
TEST_P(ExchangeTopRoadTest, TheTutorialPutsTheSealExchangeFirst) {
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::LIVE_PLAY);
  auto* top = Open(1);
  Tarsk::TutorialController::Agent().DebugUpdateLocalProgress(Tarsk::LOCAL_TUTORIAL_PROGRESS::NONE);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(Ids(*top), (std::vector<std::uint32_t>{5, 2, 3, 1}));
  EXPECT_EQ(top->Rows()[0]->ExchangeName()->GetText(), "シール交換所");
}

// The rows wait unseen until the screen enters, then come in one after another, 0.07 s apart
// from 0.1 s on. Rows set up once the entry has passed stand at once; after the screen is left
// they wait for the next entry again.
TEST_P(ExchangeTopRoadTest, TheRowsComeInOneAfterAnotherOncePerEntry) {
  auto* top = Open(1);
  ASSERT_NE(top, nullptr);
  ASSERT_EQ(top->DataList().size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(Shown(*top, i), 0.0f) << i;
  int entered = 0;
  top->PostEnterScene(true, [&] { ++entered; });
  std::vector<int> started(3, -1);
  for (int frame = 1; frame <= 60; ++frame) {
    Frames(1);
    for (std::size_t i = 0; i < 3; ++i)
      if (started[i] < 0 && Shown(*top, i) > 0.0f) started[i] = frame;
  }
  // A frame is 1/60 s; the first moving frame follows a row's start by up to three.
  EXPECT_GE(started[0] / 60.0f, 0.1f);
  EXPECT_LE(started[0] / 60.0f, 0.1f + 3 / 60.0f);
  for (std::size_t i = 1; i < 3; ++i) EXPECT_NEAR((started[i] - started[i - 1]) / 60.0f, 0.07f, 1.5f / 60.0f) << i;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Shown(*top, i), 1.0f) << i;
    EXPECT_EQ(top->Rows()[i]->AnimatorPlayer()->transform()->localPosition().y, 0.0f) << "at its place";
  }
  EXPECT_EQ(entered, 1);
  // The reload is done once its list stands (a frame later); its rows are drawn the frame after.
  const auto reload = [&] {
    bool reloaded = false;
    top->ReloadScene(false, [&] { reloaded = true; });
    for (int i = 0; i < 10 && !reloaded; ++i) Frames(1);
    Frames(1);
    return reloaded;
  };
  ASSERT_TRUE(reload());
  EXPECT_EQ(Shown(*top, 0), 1.0f) << "set up after the entry: at once";
  top->ExitScene(true, nullptr);
  ASSERT_TRUE(reload());
  EXPECT_EQ(Shown(*top, 0), 0.0f) << "waits for the next entry";
}

// The top's entry plays the exchange's background movie (movie 13 by its key) behind the list
// and goes on once the movie has started.
TEST_P(ExchangeTopRoadTest, TheEntryPlaysTheExchangeBackgroundMovie) {
  Engine::SceneTemplate::Load("scenes/CommonBgMovieScene")->Instantiate(nullptr);
  ASSERT_NE(Lumeva::CommonBgMovieScene::Instance(), nullptr);
  auto* top = Open(1);
  ASSERT_NE(top, nullptr);
  int entered = 0;
  top->EnterScene(true, [&] { ++entered; });
  for (int i = 0; i < 120 && entered == 0; ++i) Frames(1);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(Lumeva::CommonBgMovieScene::GetPrevMovieId(), 13u);
  Lumeva::CommonBgMovieScene::Destroy();
  Frames(1);
}

// The menu waits at the start of its entry until the screen enters, comes in with the header
// (the first of the two to end passes the entry, once), and the screen's exit ends with the
// menu's.
TEST_P(ExchangeTopRoadTest, TheMenuEntersWithTheHeaderAndTheExitWaitsForIt) {
  auto* top = Open(1);
  ASSERT_NE(top, nullptr);
  auto* menu = top->GetComponent<Tarsk::MenuTween>();
  ASSERT_NE(menu, nullptr) << "the template's menu tween";
  auto* group = ::Testing::Gacha::AddFadingMenuItem(menu, 0.5f);
  // The template's menu: the list, which comes in from below and fades in.
  auto* list = static_cast<Engine::RectTransform*>(top->transform()->Find("List"));
  ASSERT_NE(list, nullptr);
  const Engine::Vector2 placed{0, -40};  // its place in the template (already prepared away here)
  auto* listGroup = list->sceneObject()->GetComponent<Engine::CanvasGroup>();
  ASSERT_NE(listGroup, nullptr);
  top->ReloadScene(true, nullptr);
  Frames(1);
  EXPECT_EQ(group->alpha(), 0.0f) << "waits for the entry";
  EXPECT_EQ(listGroup->alpha(), 0.0f);
  EXPECT_LT(list->anchoredPosition().y, placed.y) << "below its place";
  int entered = 0;
  top->PostEnterScene(true, [&] { ++entered; });
  Frames(60);
  EXPECT_EQ(entered, 1) << "the header's end passed the entry; the menu's found nothing left";
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(listGroup->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(list->anchoredPosition().x, placed.x);
  EXPECT_FLOAT_EQ(list->anchoredPosition().y, placed.y) << "where the screen draws it";
  int exited = 0;
  top->ExitScene(true, [&] { ++exited; });
  EXPECT_EQ(exited, 0) << "the menu is still leaving";
  Frames(60);
  EXPECT_EQ(exited, 1);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_FLOAT_EQ(listGroup->alpha(), 0.0f);
  EXPECT_GT(list->anchoredPosition().y, placed.y) << "left upwards, going on";
}

// A sound manager over the home BGM of the sample tables (the key HomeScene_Bgm_Truv names
// sound 5, a looped 2 s cue).
class ExchangeSoundTest : public ExchangeTopTest {
 protected:
  void SetUp() override {
    ExchangeTopTest::SetUp();
    sound.Install(::Testing::ScratchFolder("lumeva-exchange-banks"), Tarsk::Sound::SoundId(5, 0));
  }
  void TearDown() override {
    sound.Uninstall();
    ExchangeTopTest::TearDown();
  }
  bool Within(int frames, const std::function<bool()>& done) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
  Tarsk::SoundTesting::OneBgmSoundManager sound;
};

// Both exchange screens bring the home BGM on entry (coming from the gacha, its music stops) and
// go on at once, without waiting for it.
TEST_P(ExchangeSoundTest, BothScreensPlayTheHomeBgmOnEntry) {
  auto* top = Open(1);
  ASSERT_NE(top, nullptr);
  auto* list = Engine::SceneObject::Create("List")->AddComponent<Lumeva::ExchangeItemListScene>();
  for (Tarsk::SceneBase* scene : std::initializer_list<Tarsk::SceneBase*>{top, list}) {
    Tarsk::SoundManager::StopBgm();
    ASSERT_TRUE(Within(120, [&] { return !sound.Plays(); }));
    int entered = 0;
    scene->EnterScene(true, [&] { ++entered; });
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(Within(120, [&] { return sound.Plays(); })) << (scene == top ? "top" : "list");
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ExchangeSoundTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, ExchangeTopTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);
INSTANTIATE_TEST_SUITE_P(Screens, ExchangeTopRoadTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

}  // namespace
