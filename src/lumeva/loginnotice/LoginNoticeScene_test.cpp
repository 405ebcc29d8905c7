// The login notice screen from its templates and art: a picture of the welcome notice's
// production at the three screen shapes, the rows played in order with the home screen pushed
// once at the end, the two-stage skip of an animation, the birthday notice's story played over
// the screen, and rows that cannot play ending at once.
#include "lumeva/loginnotice/LoginNoticeScene.h"

#include <gtest/gtest.h>

#include <functional>

#include <filesystem>

#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/adventure/AdventureScene.h"
#include "lumeva/adventure/testing/AdventureContent.h"
#include "skeletal/SkeletonGraphic.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::LoginNoticeScene;

class LoginNoticeSceneTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Fenlow::GameTime::SetBaseTime(1797768000);
    Tarsk::SampleTesting::LoadEveryShippedTable();
    // The sequence rows keep those whose release label is open when they load: after the labels.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NoticeGeneralSequenceMstTable>(
        Tarsk::SampleTesting::ReadSource("Mst/notice_general_sequence")));
    // The art, and the productions with their skeletons, atlases and parts sheets.
    for (const char* folder : {"UI/LoginNotice", "UI/LoginBonus", "Tarsk/LoginNoticeScene/Prefabs"})
      Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder);
    const auto built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT);
    const auto sources = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT);
    Engine::SceneTemplate::SetSource([built, sources](const std::string& path) {
      auto found = built(path);
      return found ? found : sources(path);
    });
  }
  void TearDown() override {
    if (scene) Engine::Object::DestroyImmediate(scene->sceneObject());
    UiPictureTest::TearDown();
  }
  template <class Pred>
  bool RunUntil(Pred done, int frames = 900) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
  // `prepare` runs on the scene before it is entered.
  void Open(std::any input, const std::function<void(LoginNoticeScene*)>& prepare = nullptr) {
    auto* root = Engine::SceneTemplate::Load("scenes/LoginNoticeScene")->Instantiate(nullptr);
    scene = root->GetComponent<LoginNoticeScene>();
    ASSERT_NE(scene, nullptr);
    if (prepare) prepare(scene);
    scene->SetSceneDataForward(1, Tarsk::SceneType::HomeScene, std::move(input));
    scene->RequestCleanPushSceneSingle = Tarsk::SceneBase::TypeRequest([this](Tarsk::SceneType type, std::any) { pushed.push_back(type); });
    scene->RequestPopScene = System::Action<>([this] { ++popped; });
    bool entered = false;
    scene->PostEnterScene(true, System::Action<>([&entered] { entered = true; }));
    EXPECT_TRUE(entered);
  }
  static bool Shown(Tarsk::ButtonEvent* button) { return button && button->sceneObject()->activeInHierarchy(); }
  Engine::Transform* Playing() const {
    for (auto* parent : {scene->SkeletonParent(), scene->AnimationParent()})
      if (parent->childCount() > 0) return parent->GetChild(0);
    return nullptr;
  }
  // Sequence rows of a notice 90 made here.
  static void Rows(const std::string& rows) {
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::NoticeGeneralSequenceMstTable>(
        "master_notice_general_id,order,type,value,master_bgm_id,end_transition,skippable_flag,master_release_label_id\n" + rows));
  }

  LoginNoticeScene* scene = nullptr;
  std::vector<Tarsk::SceneType> pushed;
  int popped = 0;
};

TEST_P(LoginNoticeSceneTest, TheWelcomeNotice) {
  Open(LoginNoticeScene::CreateNormalInput(1));
  ASSERT_TRUE(RunUntil([this] { return Playing() != nullptr; }));
  Frames(100);  // the parts have come in around the ribbon
  EXPECT_EQ(Playing()->name(), "NoticeWelcome");  // row 1 of order 1: the skeletal animation
  EXPECT_TRUE(Shown(scene->SkipPrepareButton()));
  EXPECT_TRUE(Matches(Name("login_notice_welcome"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, LoginNoticeSceneTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

class LoginNoticeSequenceTest : public LoginNoticeSceneTest {};

TEST_P(LoginNoticeSequenceTest, TheRowsPlayInOrderThenTheHomeScreenIsPushedOnce) {
  Open(LoginNoticeScene::CreateNormalInput(1));
  std::vector<std::string> played;
  ASSERT_TRUE(RunUntil([&] {
    if (auto* p = Playing(); p && (played.empty() || played.back() != p->name())) played.push_back(p->name());
    return !pushed.empty();
  }));
  EXPECT_EQ(played, (std::vector<std::string>{"NoticeWelcome", "NoticeWelcomeLogo"}));
  Frames(30);
  EXPECT_EQ(pushed, std::vector<Tarsk::SceneType>{Tarsk::SceneType::HomeScene});
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The skeletal production plays its animation once on track 0 of its skeleton and its step
// ends when the track completes (2.5 s); a skeletal row whose template has no skeleton ends at once.
TEST_P(LoginNoticeSequenceTest, ASkeletalStepLastsUntilItsTrackCompletes) {
  Open(LoginNoticeScene::CreateNormalInput(1));
  ASSERT_TRUE(RunUntil([this] { return Playing() != nullptr; }));
  auto* graphic = Playing()->sceneObject()->GetComponentInChildren<Skeletal::SkeletonGraphic>(true);
  ASSERT_NE(graphic, nullptr);
  const Skeletal::TrackEntry* entry = graphic->animationState()->GetCurrent(0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->animation().name, "start");
  EXPECT_FALSE(entry->loop());
  int frames = 0;
  while (Playing() && Playing()->name() == "NoticeWelcome" && frames < 600) Frames(1), ++frames;
  EXPECT_GE(frames, 140);  // 2.5 s at 60 frames a second, less the frames already run
  EXPECT_LT(frames, 300);

  Engine::Object::DestroyImmediate(scene->sceneObject());
  scene = nullptr;
  pushed.clear();
  Rows("90,1,SKELETON,NoticeWelcomeLogo,0,NONE,0,1\n");
  Open(LoginNoticeScene::CreateNormalInput(90));
  ASSERT_TRUE(RunUntil([this] { return !pushed.empty(); }, 120));
}

// A production stands at its parent's origin, unturned and at its own size, and every object
// of it is drawn on its parent's layer.
TEST_P(LoginNoticeSequenceTest, AProductionTakesItsParentsPlaceAndLayer) {
  Rows("90,1,SKELETON,NoticeWelcome,0,NONE,0,1\n");
  const int layer = 7;
  Open(LoginNoticeScene::CreateNormalInput(90), [](LoginNoticeScene* s) { s->SkeletonParent()->sceneObject()->setLayer(layer); });
  ASSERT_TRUE(RunUntil([this] { return Playing() != nullptr; }));
  Engine::Transform* production = Playing();
  EXPECT_EQ(production->parent(), scene->SkeletonParent());
  const auto position = production->localPosition();
  EXPECT_FLOAT_EQ(position.x, 0);
  EXPECT_FLOAT_EQ(position.y, 0);
  const auto rotation = production->localRotation();
  EXPECT_FLOAT_EQ(rotation.w, 1);
  const auto scale = production->localScale();
  EXPECT_FLOAT_EQ(scale.x, 1);
  EXPECT_FLOAT_EQ(scale.y, 1);
  for (Engine::Transform* t : production->sceneObject()->GetComponentsInChildren<Engine::Transform>(true))
    EXPECT_EQ(t->sceneObject()->layer(), layer) << t->name();
}

TEST_P(LoginNoticeSequenceTest, ASkippedAnimationHoldsItsLastFrameUntilOneMoreTap) {
  Rows("90,1,ANIMATION,NoticeBirthday,0,NONE,1,1\n");
  Open(LoginNoticeScene::CreateNormalInput(90));
  ASSERT_TRUE(RunUntil([this] { return Shown(scene->SkipPrepareButton()); }));
  scene->SkipPrepareButton()->SimulateClick();
  EXPECT_TRUE(Shown(scene->SkipButton()));
  scene->SkipButton()->SimulateClick();
  Frames(200);  // longer than the animation: it does not end the step by itself any more
  EXPECT_TRUE(pushed.empty());
  ASSERT_TRUE(Shown(scene->SkipPrepareButton()));
  scene->SkipPrepareButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([this] { return !pushed.empty(); }));
  EXPECT_EQ(pushed.size(), 1u);
}

TEST_P(LoginNoticeSequenceTest, RowsThatCannotPlayEndAtOnceAndAReplayPopsTheScreen) {
  Rows("90,1,ANIMATION,Missing,0,NONE,0,1\n90,2,ANIMATION,../../etc,0,NONE,0,1\n90,3,MOVIE,not-a-number,0,NONE,0,1\n");
  Open(LoginNoticeScene::CreateReplayInput(90));
  ASSERT_TRUE(RunUntil([this] { return popped > 0; }, 60));
  EXPECT_TRUE(pushed.empty());
  EXPECT_EQ(LoginNoticeScene::PrefabPath("../../etc"), "");
}

TEST_P(LoginNoticeSequenceTest, ANoticeWithoutRowsGoesStraightHome) {
  Open(LoginNoticeScene::CreateNormalInput(12345));
  EXPECT_EQ(pushed, std::vector<Tarsk::SceneType>{Tarsk::SceneType::HomeScene});
  pushed.clear();
  scene->SetSceneDataForward(1, Tarsk::SceneType::HomeScene, std::any());
  scene->RollbackScene(System::Action<>());
  EXPECT_EQ(pushed, std::vector<Tarsk::SceneType>{Tarsk::SceneType::HomeScene});
}

// The birthday notice: its animation, then its story over the notice screen, with the fade
// layer of the client.
class LoginNoticeStoryTest : public LoginNoticeSequenceTest {
 protected:
  void SetUp() override {
    LoginNoticeSequenceTest::SetUp();
    ::Testing::UseAdventureContent(LUMEVA_UI_BUILT, LUMEVA_CONTENT_DIR);
    Engine::SceneTemplate::Load("anim/Fade")->Instantiate(nullptr);
  }
  bool Talk(const std::string& words) {
    return RunUntil([&] { return ::Testing::StoryTalkHolding(words); }, 1200);
  }
  static void TapStory() { Lumeva::AdventureScene::Current()->StageView()->TapArea()->SimulateClick(); }
};

// The story is loaded as a micro scene and set up, entered and post-entered forward, one level
// above the notice screen with the notice input of the row's scenario, drawn over the screen;
// the enter lock goes when it plays. Its pop request ends the step instead of popping a screen:
// the row's fade to white over the story, the story's exit hooks, its unloading, then the home
// screen.
TEST_P(LoginNoticeStoryTest, TheBirthdayStoryPlaysOverTheScreenAndItsEndFadesToWhite) {
  Open(LoginNoticeScene::CreateNormalInput(2));
  ASSERT_TRUE(RunUntil([this] { return Playing() != nullptr; }));
  EXPECT_EQ(Playing()->name(), "NoticeBirthday");
  ASSERT_TRUE(Talk("お誕生日おめでとう"));
  auto* story = Lumeva::AdventureScene::Current();
  ASSERT_NE(story, nullptr);
  EXPECT_EQ(Playing(), nullptr) << "the animation before it has ended";
  EXPECT_EQ(story->Depth(), scene->Depth() + 1);
  const auto* input = std::any_cast<Lumeva::AdventureScene::MyInput>(&story->InputData());
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->ScenarioId, "notice_birthday_101");
  EXPECT_EQ(input->Mode, Lumeva::AdventureScene::AdventureMode::Notice);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_FALSE(Tarsk::Fade::IsShown()) << "the story faded the screen in";
  EXPECT_GT(story->sceneObject()->GetComponent<Engine::Canvas>()->sortingOrder(),
            scene->sceneObject()->GetComponent<Engine::Canvas>()->sortingOrder());
  Frames(2);
  EXPECT_TRUE(Matches(Name("login_notice_story"), Drawn())) << "the story over the notice screen";
  for (auto* skip : {scene->SkipPrepareButton(), scene->SkipButton(), scene->MovieSkipButton()}) EXPECT_FALSE(Shown(skip));
  for (const char* words : {"覚えててくれた", "曲をひとつ", "ステージを走って"}) {
    TapStory();
    ASSERT_TRUE(Talk(words)) << words;
  }
  TapStory();
  ASSERT_TRUE(RunUntil([] { return Tarsk::Fade::IsShown() && Tarsk::Fade::Alpha() > 0.5f; }, 1200));
  EXPECT_NE(Lumeva::AdventureScene::Current(), nullptr) << "the story stays on screen while it fades to white";
  EXPECT_TRUE(pushed.empty());
  ASSERT_TRUE(RunUntil([this] { return !pushed.empty(); }, 1200));
  EXPECT_EQ(pushed, std::vector<Tarsk::SceneType>{Tarsk::SceneType::HomeScene});
  EXPECT_EQ(popped, 0) << "the story's pop request left the notice screen where it was";
  EXPECT_TRUE(Tarsk::Fade::IsShown());
  EXPECT_FLOAT_EQ(Tarsk::Fade::Alpha(), 1.0f);
  const Engine::Color cover = Tarsk::Fade::Instance()->sceneObject()->GetComponentInChildren<Engine::CanvasRenderer>(true)->GetColor();
  EXPECT_FLOAT_EQ(cover.r, 1.0f);
  EXPECT_FLOAT_EQ(cover.g, 1.0f);
  EXPECT_FLOAT_EQ(cover.b, 1.0f);
  Frames(10);
  EXPECT_EQ(Lumeva::AdventureScene::Current(), nullptr) << "the story left and was unloaded";
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Wide, LoginNoticeStoryTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         Testing::UiPictureScreenName);

INSTANTIATE_TEST_SUITE_P(Wide, LoginNoticeSequenceTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         Testing::UiPictureScreenName);

}  // namespace
