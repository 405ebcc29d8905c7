/*
 * Drives the loading card through its static operations while its pictures are held back until a
 * case answers them, so lock, fill and completion can be checked one at a time. A queueing sprite
 * source stands behind both fixtures, which install it with the managers and sample tables and
 * release the card before taking it away again. The logic cases step frames and count completions;
 * the picture cases show the card and compare what is drawn. Logic cases that need the card's
 * scene call Register themselves, and the picture fixture does so in SetUp.
 */
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "lumeva/live/loading/LiveLoadingSceneMusicDetail.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tarsk/masterdata/SampleTablesTesting.h"
#include "engine/Scenes.h"
#include "engine/platform/Timeline.h"
#include "engine/text/Text.h"
#include "engine/render/Texture.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::LiveLoadingScene;
using Tarsk::LIVE_LEVEL;
using Tarsk::LIVE_TYPE;

// Pictures by asset path, answered when the test says so: from the built sample pictures, or
// none when there is no such file.
struct PictureSource final : Tarsk::ISpriteSource {
  struct Request {
    std::string path;
    System::Action<Engine::Sprite*> onLoaded;
  };
  std::vector<Request> requests;
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    // The callback is not run here, so a load stays pending until AnswerAll.
    requests.push_back({assetPath, std::move(onLoaded)});
  }
  void AnswerAll() {
    // The queue is moved out first because a callback may start another load. That request then
    // lands in the emptied list and waits for the next AnswerAll instead of changing the vector
    // being walked.
    auto pending = std::move(requests);
    requests.clear();
    for (auto& r : pending) {
      const fs::path file = fs::path(LUMEVA_UI_BUILT) / r.path;
      // Stays null when the file is missing or its texture does not load. The callback still runs,
      // so a fill that counts its pictures can end without them.
      Engine::Sprite* sprite = nullptr;
      if (fs::exists(file))
        if (Engine::Texture2D* t = Engine::Texture2D::Load(file))
          sprite = Engine::Sprite::Create(t, {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())});
      r.onLoaded.Call(sprite);
    }
  }
  // Keeps the order of the requests, which the first case compares exactly: logo, then jacket.
  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const auto& r : requests) paths.push_back(r.path);
    return paths;
  }
};

// The card's content: its art and template, the sample live, music and group rows.
void UseLoadingContent(std::shared_ptr<PictureSource>& source) {
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/LiveLoading", "UI/LiveLoading", ".png");
  ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/LiveLoading", "UI/LiveLoading", ".json");  // its staging's timeline
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  Tarsk::InputManager::Construct();
  // A failed ASSERT returns only from this helper, which is why it is void and hands the source
  // out by reference. The failure is fatal and falls within SetUp, so googletest skips the test
  // body but still runs TearDown, with the source unset.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(Tarsk::SampleTesting::ReadSource("Mst/release_label")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::LiveMstTable>(Tarsk::SampleTesting::ReadSource("Mst/live")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(Tarsk::SampleTesting::ReadSource("Mst/music")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(Tarsk::SampleTesting::ReadSource("Mst/group")));
  source = std::make_shared<PictureSource>();
  Tarsk::SpriteLoader::SetSource(source);
}

// Reads the live table at the time of the call, so the table must be loaded first. Two calls give
// separate objects for the same row.
std::shared_ptr<const Tarsk::LiveData> Live(std::uint32_t liveId) {
  return std::make_shared<Tarsk::LiveData>(Tarsk::LiveMstTable::Get(liveId));
}

class LiveLoadingSceneTest : public ::Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseLoadingContent(source);
  }
  void TearDown() override {
    // Does nothing without a card, so cases that released it or had none need no teardown of their
    // own. The source is removed only after two more frames, when the card is gone.
    LiveLoadingScene::Release();
    Frames(2);
    Tarsk::SpriteLoader::SetSource(nullptr);
    DialogTest::TearDown();
  }
  void Register() { Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes"); }
  // Frames until `done` holds (at most `limit`).
  bool FramesUntil(const std::function<bool()>& done, int limit = 120) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame and one met by the final frame still counts.
    for (int i = 0; i < limit && !done(); ++i) Frames(1);
    return done();
  }
  std::shared_ptr<PictureSource> source;
};

TEST_F(LiveLoadingSceneTest, LoadFillsTheCardAndReleasesItsLockOnceBothPicturesArrived) {
  Register();
  int completed = 0;
  LiveLoadingScene::Load(LIVE_TYPE::FREE, Live(11), LIVE_LEVEL::NORMAL, System::Action<>([&] { ++completed; }));
  // The lock is taken inside Load itself, before a frame has run, because there is no card yet and
  // its scene must be loaded.
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);
  ASSERT_TRUE(FramesUntil([&] { return source->requests.size() == 2; }));
  LiveLoadingScene* card = LiveLoadingScene::Instance();
  ASSERT_NE(card, nullptr);
  EXPECT_FALSE(card->sceneObject()->activeSelf());  // shown only by Open
  EXPECT_EQ(source->Paths(), (std::vector<std::string>{"BundleObjects/UnitLogo/unit_1.png", "BundleObjects/Music/Jacket/jacket_0001.png"}));
  // The lock covers the loading of the scene, not of the pictures: it is free here while both
  // requests are unanswered and the completion has not run.
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(card->Title()->GetText(), "First Light");
  // The detail text is the song's data node on the card's info plate.
  const auto* detail = card->transform()->Find("Card/InfoPlate/Info");
  ASSERT_NE(detail, nullptr);
  auto* node = detail->sceneObject()->GetComponent<Lumeva::Scenes::LiveLoading::DataNode::LiveLoadingSceneMusicDetail>();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(card->MusicDetail(), node);
  ASSERT_FALSE(Live(11)->DetailInfo().empty());
  EXPECT_EQ(node->TextMesh()->GetText(), Live(11)->DetailInfo());
  EXPECT_EQ(completed, 0);
  source->AnswerAll();
  // The completion runs inside the answer to the last picture, so no frame is needed before this
  // check.
  EXPECT_EQ(completed, 1);
  EXPECT_NE(card->JacketImage()->sprite(), nullptr);
  // The live objects show, the rehearsal ones do not.
  EXPECT_FALSE(card->RehearsalBackGround()->sceneObject()->activeSelf());

  // A second Load while the card exists fills it directly and takes no lock.
  LiveLoadingScene::Load(LIVE_TYPE::REHEARSAL, Live(11), LIVE_LEVEL::NORMAL, System::Action<>([&] { ++completed; }));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_TRUE(card->RehearsalBackGround()->sceneObject()->activeSelf());
  // AnswerAll emptied the list, so these three all belong to the second fill. The rehearsal
  // background is the extra one.
  EXPECT_EQ(source->requests.size(), 3u);  // rehearsal background, logo, jacket
  source->AnswerAll();
  EXPECT_EQ(completed, 2);
  // Further frames would reveal a completion that runs a second time.
  Frames(3);
  EXPECT_EQ(completed, 2);
}

TEST_F(LiveLoadingSceneTest, WaitEndsAfterTheDisplayTimeOrOnTheFrameAfterASkip) {
  Register();
  LiveLoadingScene::Load(LIVE_TYPE::FREE, Live(11), LIVE_LEVEL::NORMAL, nullptr);
  ASSERT_TRUE(FramesUntil([] { return LiveLoadingScene::Instance() != nullptr; }));
  source->AnswerAll();
  LiveLoadingScene::Open();
  EXPECT_TRUE(LiveLoadingScene::Instance()->sceneObject()->activeSelf());
  int prepared = 0, waited = 0;
  LiveLoadingScene::PlayPrepare(System::Action<>([&] { ++prepared; }));
  EXPECT_EQ(prepared, 1);  // at once, without waiting for the sound
  LiveLoadingScene::Wait(System::Action<>([&] { ++waited; }));
  // Three frames fall short of the display time, so only the skip below can end the wait.
  Frames(3);
  EXPECT_EQ(waited, 0);
  LiveLoadingScene::Instance()->Skip();
  EXPECT_TRUE(LiveLoadingScene::Instance()->IsMovieEnd());
  EXPECT_FALSE(LiveLoadingScene::Instance()->IsPlayingPrepareSe());
  // Wait looks at the card once a frame, so the skip is noticed on a later frame and not inside
  // Skip.
  Frames(2);
  EXPECT_EQ(waited, 1);
  LiveLoadingScene::Instance()->Skip();  // a second tap changes nothing
  Frames(2);
  EXPECT_EQ(waited, 1);
  LiveLoadingScene::Close();
  EXPECT_FALSE(LiveLoadingScene::Instance()->sceneObject()->activeSelf());
  LiveLoadingScene::Release();
  EXPECT_EQ(LiveLoadingScene::Instance(), nullptr);
  Frames(2);
}

// The card's staging waits on its timeline's looping stretch until the player taps the card;
// a tap before the stretch has begun does not count; after a tap the timeline jumps to its
// end, whose scene-end clip lets the card go on to the live, as the skip button does. Each time
// the card is shown the staging plays from its start.
TEST_F(LiveLoadingSceneTest, ATapOnTheCardEndsItsStagingWhichThenGoesOnToTheLive) {
  Register();
  LiveLoadingScene::Load(LIVE_TYPE::FREE, Live(11), LIVE_LEVEL::NORMAL, nullptr);
  ASSERT_TRUE(FramesUntil([] { return LiveLoadingScene::Instance() != nullptr; }));
  source->AnswerAll();
  LiveLoadingScene* card = LiveLoadingScene::Instance();
  Tarsk::TimeLineData* timeline = card->TimeLine();
  ASSERT_NE(timeline, nullptr);
  Engine::PlayableDirector* director = timeline->Director();
  ASSERT_NE(director, nullptr);
  ASSERT_NE(director->playableAsset(), nullptr);
  EXPECT_EQ(director->state(), Engine::PlayState::Stopped);  // until the card is shown
  auto* tapArea = card->transform()->Find("TapArea")->sceneObject()->GetComponent<Tarsk::ButtonEvent>();
  ASSERT_NE(tapArea, nullptr);
  auto waited = std::make_shared<int>(0);  // the wait may outlive a failed case
  LiveLoadingScene::Open();
  LiveLoadingScene::Wait(System::Action<>([waited] { ++*waited; }));
  // Three steps of 0.05 bring the timeline to about 0.15, before the looping stretch that starts
  // at 0.5. The six steps after the tap reach about 0.45, still before it, so the tap must have
  // had no effect.
  Frames(3, 0.05);
  EXPECT_EQ(director->state(), Engine::PlayState::Playing);
  tapArea->SimulateClick();  // the card is still coming in
  Frames(6, 0.05);
  EXPECT_FALSE(card->IsMovieEnd());
  // Without a tap the card waits on its stretch, past the stretch's end.
  Frames(50, 0.05);
  EXPECT_FALSE(card->IsMovieEnd());
  EXPECT_GE(director->time(), 0.5);
  EXPECT_LT(director->time(), 2.5);
  tapArea->SimulateClick();
  ASSERT_TRUE(FramesUntil([&] { return card->IsMovieEnd(); }, 12));
  EXPECT_FALSE(card->IsPlayingPrepareSe());
  // The card's end and the wait's completion can fall on different frames, since the wait only
  // polls; a few frames are allowed between them.
  ASSERT_TRUE(FramesUntil([&] { return *waited > 0; }, 3));
  EXPECT_EQ(*waited, 1);
  // Shown again, the staging starts over.
  LiveLoadingScene::Close();
  // Close stops the director, so the Open below has to start it again and from 0, not from where
  // the tap left it.
  EXPECT_EQ(director->state(), Engine::PlayState::Stopped);
  LiveLoadingScene::Open();
  EXPECT_EQ(director->state(), Engine::PlayState::Playing);
  EXPECT_DOUBLE_EQ(director->time(), 0.0);
}

TEST_F(LiveLoadingSceneTest, WaitWithoutPrepareEndsOnceTheDisplayTimeHasPassed) {
  Register();
  LiveLoadingScene::Load(LIVE_TYPE::FREE, Live(11), LIVE_LEVEL::NORMAL, nullptr);
  ASSERT_TRUE(FramesUntil([] { return LiveLoadingScene::Instance() != nullptr; }));
  int waited = 0;
  LiveLoadingScene::Wait(System::Action<>([&] { ++waited; }));
  // Ten steps of 0.1 make one second, below the default 4.5.
  Frames(10, 0.1);
  EXPECT_EQ(waited, 0);
  // The limit is raised from 120 because about 3.5 seconds remain, which at 60 frames a second
  // would take 210 frames.
  ASSERT_TRUE(FramesUntil([&] { return waited > 0; }, 400));
  // Running out of time sets the same flag as a skip, so a caller cannot tell the two apart by it.
  EXPECT_TRUE(LiveLoadingScene::Instance()->IsMovieEnd());
  EXPECT_EQ(waited, 1);
}

TEST_F(LiveLoadingSceneTest, ACardReleasedBeforeItsPicturesArriveStillEndsItsLoadOnce) {
  Register();
  int completed = 0, waited = 0;
  LiveLoadingScene::Load(LIVE_TYPE::FREE, Live(11), LIVE_LEVEL::NORMAL, System::Action<>([&] { ++completed; }));
  // Both requests are out and unanswered, which puts the release between the scene's loading and
  // the pictures' arrival, where a load could end twice or not at all.
  ASSERT_TRUE(FramesUntil([&] { return source->requests.size() == 2; }));
  LiveLoadingScene::Wait(System::Action<>([&] { ++waited; }));
  LiveLoadingScene::Release();
  Frames(3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(waited, 1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // The source still holds both callbacks after the card is gone, so answering them must neither
  // touch the card nor complete the load again.
  source->AnswerAll();  // late answers reach nobody
  EXPECT_EQ(completed, 1);
}

TEST_F(LiveLoadingSceneTest, ACardThatCannotBeLoadedEndsTheLoadAtOnceWithTheLockReleased) {
  // The scene has no card in it.
  Engine::SceneManager::RegisterScene(Tarsk::SceneName::GetSceneName(Tarsk::SceneType::LiveLoadingScene),
                                      [](Engine::Scene) { Engine::SceneObject::Create("Empty"); });
  // Comes after the empty scene is registered under the card's name. The case depends on that
  // scene staying in force, so the two registrations must keep this order.
  Register();
  int completed = 0;
  LiveLoadingScene::Load(LIVE_TYPE::FREE, Live(11), LIVE_LEVEL::NORMAL, System::Action<>([&] { ++completed; }));
  ASSERT_TRUE(FramesUntil([&] { return completed > 0; }));
  Frames(3);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(LiveLoadingScene::Instance(), nullptr);
  // Without a card there is nothing to fill, so no picture is asked for.
  EXPECT_TRUE(source->requests.empty());
}

TEST_F(LiveLoadingSceneTest, EveryOperationWorksWithoutACard) {
  int calls = 0;
  System::Action<> count([&] { ++calls; });
  LiveLoadingScene::Open();
  LiveLoadingScene::PlayPrepare(count);
  LiveLoadingScene::Wait(count);
  LiveLoadingScene::Close();
  LiveLoadingScene::Release();
  // Only PlayPrepare and Wait take a completion, hence two. Both ran within their calls, as no
  // frame is stepped here.
  EXPECT_EQ(calls, 2);
}

TEST_F(LiveLoadingSceneTest, SoloAndOtherGroupsShowTheLogoOfTheirCategorysGroup) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(
      "id,name,category,image_color,recommend_list_text_color,sort_priority,recommended_deck_view,is_category_judge,"
      "music_select_sort_view,home_bgm_sound_key,master_release_label_id\n"
      "2,Starlit,PLOMRE,4F6FFF,2A3AB2,2,1,1,1,,1\n50,ソロ,PLOMRE,FFFFFF,FFFFFF,3,0,1,0,,1\n"
      "51,その他,PLOMRE,FFFFFF,FFFFFF,4,0,1,0,,1\n52,Duo,PLOMRE,FFFFFF,FFFFFF,5,0,1,0,,1\n"));
  struct Case {
    std::uint32_t group, logo;
  };
  // Groups 50 and 51 share the category of group 2 and show its logo. Group 52 has that category
  // too but keeps its own, so the category alone does not decide. Group 77 has no row and comes
  // back unchanged.
  for (const Case c : {Case{50, 2}, Case{51, 2}, Case{52, 52}, Case{2, 2}, Case{77, 77}})
    EXPECT_EQ(LiveLoadingScene::LogoGroupId(c.group), c.logo) << c.group;
}

TEST_F(LiveLoadingSceneTest, TheGroupCategoryColoursTheBackgroundLayersAndAnUnknownOneKeepsThem) {
  Register();
  LiveLoadingScene::Load(LIVE_TYPE::FREE, Live(11), LIVE_LEVEL::NORMAL, nullptr);
  ASSERT_TRUE(FramesUntil([] { return LiveLoadingScene::Instance() != nullptr; }));
  LiveLoadingScene* card = LiveLoadingScene::Instance();
  // A reference into the card's own colour list, valid only while the card exists.
  const auto& truv = card->BgColorSet().front();
  ASSERT_EQ(truv.category, Tarsk::BAND_CATEGORY::TRUV);
  // Layers are counted from 0, so layer 1 carries bg2.
  EXPECT_EQ(card->BgLayer(1)->color(), truv.bg2);
  // A category without colours leaves the layers as they are.
  const Engine::Color before = card->BgLayer(0)->color();
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MusicMstTable>(
      "id,name,short_name,kana,artist,detail_info,dictionary_reference,dictionary_comment,band_category,master_group_id,"
      "jacket_image_name,master_bgm_id,preview_master_bgm_id,locked,obtain_type,is_ac_level_music,release_date_time,"
      "master_release_label_id\n1,Other Song,Other,a,b,c,d,e,OTHER,9999,jacket_0001,101,201,0,NONE,0,2026-01-01 03:00:00,1\n"));
  // Setup refills the existing card in place, with a live built after the table was replaced so
  // that the song's new category is the one read.
  card->Setup(LIVE_TYPE::FREE, Live(11), LIVE_LEVEL::NORMAL, nullptr);
  EXPECT_EQ(card->BgLayer(0)->color(), before);
}

TEST_F(LiveLoadingSceneTest, MusicDetailNodeShowsTheRowsDetailTextAndCompletesAtOnce) {
  using Lumeva::Scenes::LiveLoading::DataNode::LiveLoadingSceneMusicDetail;
  auto* o = Engine::SceneObject::CreateUI("Detail");
  // The text component goes on the same object as the node and before it, as the node writes its
  // text there.
  auto* text = o->AddComponent<Engine::Text>();
  auto* node = o->AddComponent<LiveLoadingSceneMusicDetail>();
  int calls = 0;
  auto* receiver = static_cast<Fenlow::IDataReceiverNode<Tarsk::MstPtr<Tarsk::MusicMst>>*>(node);
  receiver->OnReceive(Tarsk::MusicMstTable::Get(2), [&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(text->text(), Tarsk::MusicMstTable::Get(2)->DetailInfo());
  // A null row after a real one checks that the old text is cleared, and that the completion still
  // runs.
  receiver->OnReceive(nullptr, [&calls] { ++calls; });
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(text->text(), "");
}

// Pictures of the card for a live and for a rehearsal.
class LiveLoadingPictureTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseLoadingContent(source);
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  }
  void TearDown() override {
    LiveLoadingScene::Release();
    Frames(2);
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  void Show(LIVE_TYPE type, std::uint32_t liveId) {
    LiveLoadingScene::Load(type, Live(liveId), LIVE_LEVEL::NORMAL, nullptr);
    // A rehearsal asks for its background as well, so three requests are awaited instead of two.
    // After 60 frames the helper goes on without failing, and a missing picture then shows only in
    // the comparison.
    for (int i = 0; i < 60 && source->requests.size() < (type == LIVE_TYPE::REHEARSAL ? 3u : 2u); ++i) Frames(1);
    // Answered before Open, so the card is already filled when it is first shown.
    source->AnswerAll();
    LiveLoadingScene::Open();
    // The staging starts with Open, so the number of frames stepped here decides which moment of
    // it is drawn; changing it can change the pictures.
    Frames(2);
  }
  std::shared_ptr<PictureSource> source;
};

TEST_P(LiveLoadingPictureTest, LiveCard) {
  Show(LIVE_TYPE::FREE, 11);
  EXPECT_TRUE(Matches(Name("live_loading"), Drawn()));
}

TEST_P(LiveLoadingPictureTest, RehearsalCard) {
  Show(LIVE_TYPE::REHEARSAL, 11);
  EXPECT_TRUE(Matches(Name("live_loading_rehearsal"), Drawn()));
}

// Runs both picture cases once for every screen that UiPictureScreens supplies.
INSTANTIATE_TEST_SUITE_P(Screens, LiveLoadingPictureTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

}  // namespace
