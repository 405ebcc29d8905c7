/*
 * Drives the now-loading indicator and the loading screen frame by frame and checks their states,
 * counts and pictures. Plain tests cover the static counters and the choice of figure; the
 * fixtures build the real canvas or scene from the content folder and step it with Frames. The
 * counters, the installed sources and the scene registrations are static, so each fixture resets
 * them in TearDown before its base class cleans up. The time limits are written as frame counts
 * that fit 60 frames a second: 20 frames are about 0.33 seconds and 40 about 0.67.
 */
#include "lumeva/loading/LoadingProgressUI.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "engine/Renderers.h"
#include "engine/Screen.h"
#include "lumeva/loading/LoadingScene.h"
#include "engine/templates/SceneTemplate.h"
#include "system/Statics.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/story/ComicMstTable.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/network/LoadingManager.h"
#include "tarsk/network/TransportPorts.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Lumeva;
namespace fs = std::filesystem;

TEST(LoadingCounts, NeverBelowZeroAndClearedByInit) {
  using Tarsk::LoadingManager;
  LoadingManager::Init();
  // Had this Off taken the count to -1, the next On would only bring it back to 0 and IsLoadingOn
  // would still be false below.
  LoadingManager::Off();  // without a matching On
  EXPECT_FALSE(LoadingManager::IsLoadingOn());
  LoadingManager::On();
  EXPECT_TRUE(LoadingManager::IsLoadingOn());
  LoadingManager::On();
  LoadingManager::Off();
  EXPECT_TRUE(LoadingManager::IsLoadingOn());  // two On, one Off
  // The network's indicator requests are the same count.
  Tarsk::Network::LoadingIndicator::Off();
  EXPECT_FALSE(LoadingManager::IsLoadingOn());
  Tarsk::Network::LoadingIndicator::On();
  EXPECT_EQ(Tarsk::Network::LoadingIndicator::Count(), 1);
  LoadingManager::ProgressOff();
  EXPECT_FALSE(LoadingManager::IsProgressOn());
  LoadingManager::ProgressOn();
  EXPECT_TRUE(LoadingManager::IsProgressOn());
  LoadingManager::Init();
  EXPECT_FALSE(LoadingManager::IsLoadingOn());
  EXPECT_FALSE(LoadingManager::IsProgressOn());

  // Disable requests of the indicator.
  LoadingProgressUI::Init();
  // Removing requests that were never added leaves the count at 0. Then two adds and one removal
  // leave 1, so the indicator stays disabled.
  LoadingProgressUI::IsEnableLoading(true);
  LoadingProgressUI::IsEnableLoading(true);
  EXPECT_EQ(LoadingProgressUI::DisableCount(), 0);
  LoadingProgressUI::IsEnableLoading(false);
  LoadingProgressUI::IsEnableLoading(false);
  LoadingProgressUI::IsEnableLoading(true);
  EXPECT_FALSE(LoadingProgressUI::IsEnableLoading());
  // A request's time lifts one outstanding request and puts it back once, however often its
  // end is reported; with none outstanding it leaves none behind.
  {
    // Lifting takes the count from 1 to 0 while the request runs. The first call of the returned
    // action puts it back to 1, and the second must not make it 2.
    const auto ended = LoadingProgressUI::ShowWhileRequesting();
    EXPECT_TRUE(LoadingProgressUI::IsEnableLoading());
    ended.Call();
    ended.Call();
    EXPECT_EQ(LoadingProgressUI::DisableCount(), 1);
  }
  LoadingProgressUI::Init();
  EXPECT_TRUE(LoadingProgressUI::IsEnableLoading());
  // With the count at 0 there is nothing to lift, so the action must not add a request either; one
  // left behind would keep the indicator hidden for good.
  LoadingProgressUI::ShowWhileRequesting().Call();
  EXPECT_EQ(LoadingProgressUI::DisableCount(), 0);
}

// Puts the art and the templates in place. It has to run before LoadingProgressUI::Create, which
// builds the canvas from its template.
void UseLoadingContent() {
  Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Download", "UI/Download", ".png");
  Testing::CopyArt(LUMEVA_UI_ART, "UI/Art");
  Testing::UseTemplateFolder(LUMEVA_UI_BUILT);
}

// The indicator's canvas from its template, with the counts it reads.
class NowLoadingTest : public Testing::DialogTest {
 protected:
  // The counts are cleared before the canvas exists, so the controller does not begin with
  // requests of another test. The two frames let it start, because it makes its progress models
  // only then.
  void SetUp() override {
    DialogTest::SetUp();
    UseLoadingContent();
    Tarsk::LoadingManager::Init();
    LoadingProgressUI::Init();
    LoadingProgressUI::Create();
    Frames(2);
    ASSERT_NE(LoadingProgressUI::Instance(), nullptr);
    ui = LoadingProgressUI::Instance()->CurrentLoadingUI();
    ASSERT_NE(ui, nullptr);
  }
  void TearDown() override {
    System::Statics::ResetAll();
    DialogTest::TearDown();
  }
  // Reads the indicator's own active flag, which stays on through the out phase; Shown turns false
  // only when that phase has ended.
  bool Shown() const { return ui->sceneObject()->activeSelf(); }
  NowLoadingUI* ui = nullptr;
};

TEST_F(NowLoadingTest, ShowsOnlyAfterHalfASecondOfLoadingAndStaysOverShortPauses) {
  EXPECT_FALSE(Shown());
  // A burst shorter than half a second never shows it.
  Tarsk::LoadingManager::On();
  // 20 frames are about 0.33 seconds, under the limit of half a second. The 90 frames after the
  // Off would reveal an indicator that came up late.
  Frames(20);
  Tarsk::LoadingManager::Off();
  Frames(90);
  EXPECT_FALSE(Shown());
  // Longer loading shows it, in then loop.
  Tarsk::LoadingManager::On();
  // After 40 frames (0.67 seconds) the indicator has been up since about 0.5 seconds, and its in
  // phase of 0.25 seconds runs until about 0.75. So the state is still In here and Loop 20 frames
  // later.
  Frames(40);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::In);
  Frames(20);
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::Loop);
  // A pause of less than 0.8 seconds keeps it on screen.
  Tarsk::LoadingManager::Off();
  // 30 frames are 0.5 seconds, short of the 0.8 that would hide it. The next On has to cancel the
  // hide, so the state is still Loop 30 frames later, one second after the Off.
  Frames(30);
  Tarsk::LoadingManager::On();
  Frames(30);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::Loop);
  // Off for longer: out, then gone.
  Tarsk::LoadingManager::Off();
  // One second after the Off the out phase has begun at about 0.8 and ends near 1.05. The check
  // accepts both Out and hidden because the end is so close; 30 more frames settle it.
  Frames(60);
  EXPECT_TRUE(ui->State() == NowLoadingUI::AnimState::Out || !Shown());
  Frames(30);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::None);
}

// The manual model: a tutorial step's entry sets the bar's target (percent) and shows the
// indicator when the entry is enabled; a step without an entry hides it and aims at zero.
TEST_F(NowLoadingTest, TheManualModeFollowsTheTutorialStepsEntry) {
  // Three kinds of answer: step 3 has a bar at 60 percent and shows it, step 4 has a value but is
  // not enabled, and any other step has no entry.
  LoadingProgressUI::SetTutorialProgressSource([](int step) -> std::optional<LoadingProgressUI::TutorialProgress> {
    if (step == 3) return LoadingProgressUI::TutorialProgress{60, true};
    if (step == 4) return LoadingProgressUI::TutorialProgress{80, false};
    return std::nullopt;
  });
  LoadingProgressUI* self = LoadingProgressUI::Instance();
  LoadingProgressUI::SetMaualMode();
  ASSERT_EQ(self->CurrentMode(), LoadingProgressUI::ProgressMode::Manual);
  // The controller owns the model; this pointer is only borrowed to read its values.
  Loading::ILoadingProgress* manual = self->CurrentProgress();
  ASSERT_NE(manual, nullptr);
  LoadingProgressUI::SetTutorial(3);
  // The bar moves towards its target over time instead of jumping. After one second it must be
  // past 0.3 but not beyond 0.6, which is the entry's 60 percent as a fraction.
  Frames(60);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(manual->IsProgressEnable());
  EXPECT_GT(manual->Progress(), 0.3f);
  EXPECT_LE(manual->Progress(), 0.6f);
  LoadingProgressUI::SetTutorial(4);
  Frames(2);
  EXPECT_FALSE(manual->IsLoadingEnable());
  LoadingProgressUI::SetTutorial(9);
  EXPECT_FALSE(manual->IsLoadingEnable());
  // Taken right after the switch to step 9, before a frame has passed, so that the fall towards
  // zero can be measured. Step 4 had aimed at 0.8, so a bar that kept the old target would rise
  // instead.
  const float before = manual->Progress();
  Frames(10);
  EXPECT_LT(manual->Progress(), before) << "no entry aims at zero";
  // Back to the automatic model: nothing loads, so nothing shows.
  LoadingProgressUI::SetAutoMode();
  EXPECT_EQ(self->CurrentMode(), LoadingProgressUI::ProgressMode::Auto);
  // Two seconds cover both the delay before hiding and the out phase.
  Frames(120);
  EXPECT_FALSE(Shown());
}

// The first half calls SetDisp directly, with no frame between show and hide, so the hide surely
// falls into the in phase. The second half goes through the loading counts.
TEST_F(NowLoadingTest, AHideDuringTheInPhaseWaitsForTheLoopAndADisableRequestKeepsItHidden) {
  ui->SetDisp(true);
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::In);
  ui->SetDisp(false);
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::In);  // waits
  EXPECT_TRUE(Shown());
  // 20 frames (0.33 seconds) outlast the in phase of 0.25 seconds, so the waiting hide has taken
  // effect by now. Another 20 cover the out phase as well.
  Frames(20);
  EXPECT_TRUE(ui->State() == NowLoadingUI::AnimState::Out || ui->State() == NowLoadingUI::AnimState::None);
  Frames(20);
  EXPECT_FALSE(Shown());

  LoadingProgressUI::IsEnableLoading(false);
  Tarsk::LoadingManager::On();
  // 90 frames are well past the half second after which loading would show, so only the disable
  // request can be what hides the indicator here.
  Frames(90);
  EXPECT_FALSE(Shown());
  LoadingProgressUI::IsEnableLoading(true);
  // Three frames are far fewer than the half second of delay. They are enough only because that
  // delay ran out while the disable request was outstanding.
  Frames(3);
  EXPECT_TRUE(Shown());
  // The bar follows the loading manager's progress flag, held below 90% while it lasts.
  Tarsk::LoadingManager::ProgressOn();
  // Ten seconds give the fake bar time to climb, so the upper limit of 0.9 is really put to the
  // test, not just approached.
  Frames(600);
  auto* bar = LoadingProgressUI::Instance()->CurrentProgress();
  EXPECT_TRUE(bar->IsProgressEnable());
  EXPECT_LE(bar->Progress(), 0.9f);
  EXPECT_GT(bar->Progress(), 0.3f);
  // The portrait variant takes over when asked.
  LoadingProgressUI::IsEnablePortrait(true);
  EXPECT_NE(LoadingProgressUI::Instance()->CurrentLoadingUI(), ui);
  // The portrait choice is a static flag, not part of the canvas, so the test puts it back itself.
  LoadingProgressUI::IsEnablePortrait(false);
}

// The indicator made from its template with the template's text edited first.
class NowLoadingPhaseTest : public Testing::DialogTest {
 protected:
  void TearDown() override {
    System::Statics::ResetAll();
    DialogTest::TearDown();
  }
  // Returns the indicator built from the edited text, or null when no canvas came up, which the
  // callers check with ASSERT_NE. `edit` changes the template text in place before it is parsed.
  NowLoadingUI* Make(std::function<void(std::string&)> edit) {
    UseLoadingContent();
    auto folder = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT);
    // Set after UseLoadingContent, which chooses the template folder, and before Create, which
    // reads the template. Other templates and a failed read pass through unchanged.
    Engine::SceneTemplate::SetSource([folder, edit](const std::string& path) {
      auto bytes = folder(path);
      if (!bytes || path != LoadingProgressUI::kTemplate) return bytes;
      std::string text(bytes->begin(), bytes->end());
      edit(text);
      // The return type is spelled out because both returns of the lambda must have the same type,
      // and the other one returns the optional that the folder source gave.
      return std::optional<std::vector<std::uint8_t>>(std::vector<std::uint8_t>(text.begin(), text.end()));
    });
    Tarsk::LoadingManager::Init();
    LoadingProgressUI::Init();
    LoadingProgressUI::Create();
    Frames(2);
    if (!LoadingProgressUI::Instance()) return nullptr;
    // Driven by hand here, not by the loading counts.
    LoadingProgressUI::Instance()->setEnabled(false);
    return LoadingProgressUI::Instance()->CurrentLoadingUI();
  }
  // The search goes on behind the inserted text, so a replacement that contains `from` is not
  // replaced again. `from` must not be empty, since an empty string matches at every position.
  static void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
      text.replace(at, from.size(), to);
  }
};

TEST_F(NowLoadingPhaseTest, TheInAndOutPhasesLastAsLongAsTheirAnimatorStates) {
  // In and out made one second long.
  NowLoadingUI* ui = Make([](std::string& text) { ReplaceAll(text, "0.25", "1.0"); });
  ASSERT_NE(ui, nullptr);
  ui->SetDisp(true);
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::In);
  // 50 frames are about 0.83 seconds, inside the phase of one second; 15 more make 1.08 and end
  // it. The out phase is measured with the same two steps.
  Frames(50);
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::In);
  Frames(15);
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::Loop);
  // The state is already Loop, so this hide does not wait and the out phase begins within the
  // call.
  ui->SetDisp(false);
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::Out);
  Frames(50);
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::Out);
  EXPECT_TRUE(ui->sceneObject()->activeSelf());
  Frames(15);
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::None);
  EXPECT_FALSE(ui->sceneObject()->activeSelf());
}

TEST_F(NowLoadingPhaseTest, StatesWithoutAnEndNoticeEndTheirPhasesAtOnce) {
  // Every state loops, so none sends the end notice.
  NowLoadingUI* ui = Make([](std::string& text) { ReplaceAll(text, "\"m_Loop\": false", "\"m_Loop\": true"); });
  ASSERT_NE(ui, nullptr);
  ui->SetDisp(true);
  // No frame has passed since SetDisp. Without an end notice to wait for, the in phase ends inside
  // the call, and the out phase below does the same and hides the object at once.
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::Loop);
  EXPECT_TRUE(ui->sceneObject()->activeSelf());
  ui->SetDisp(false);
  EXPECT_EQ(ui->State(), NowLoadingUI::AnimState::None);
  EXPECT_FALSE(ui->sceneObject()->activeSelf());
}

// The figure is any character available by release label outside the OTHER category, main
// group or not; none without one.
TEST(NowLoadingFigure, PicksAnAvailableCharacterOfAnyCategoryButOther) {
  using Tarsk::MstTesting::WriteAndLoad;
  ASSERT_TRUE(WriteAndLoad<Tarsk::ReleaseLabelMstTable>("id,description,release_status,scope,opened_at,closed_at\n1,open,0,all,,\n"));
  // Character 5 fails by its category and 9 because label 99 is not in the label table, so only 6
  // is left.
  ASSERT_TRUE(WriteAndLoad<Tarsk::CharacterMstTable>("id,category,display_order,master_release_label_id\n"
                                                     "5,OTHER,0,1\n6,OSKREL,0,1\n9,KORVENDA,0,99\n"));
  // The choice is random; 20 draws make it unlikely that a wrong candidate slips through
  // unnoticed.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(NowLoadingUI::PickFigureCharacter(), 6u);
  ASSERT_TRUE(WriteAndLoad<Tarsk::CharacterMstTable>("id,category,display_order,master_release_label_id\n5,OTHER,0,1\n"));
  EXPECT_EQ(NowLoadingUI::PickFigureCharacter(), 0u);
  // This test has no fixture, so it clears the loaded tables itself.
  System::Statics::ResetAll();
}

// The loading screen without bundles to keep: the gauge runs full at once and home follows.
class LoadingSceneTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseLoadingContent();
    // LoadingScene::Load locks the input while the scene loads, so the input manager has to exist
    // first. The registered scene files are needed for the loading and home scenes.
    Tarsk::InputManager::Construct();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  }
  void TearDown() override {
    System::Statics::ResetAll();
    DialogTest::TearDown();
  }
};

// Follows the whole path: load the scene, warm up, keep nothing, fade out, release the screen, ask
// for the tutorial, save the flag and push home.
TEST_F(LoadingSceneTest, WithNothingToKeepTheGaugeFillsAndTheScreenLeadsHomeWithTheTutorialDone) {
  int tutorialAsked = 0;
  // Answering false means that no tutorial takes over, so the screen itself marks the tutorial as
  // done and goes home.
  LoadingScene::SetTutorialBegin([&] {
    ++tutorialAsked;
    return false;
  });
  int called = 0;
  LoadingScene::StartDataLoading([&] { ++called; });
  // Waits up to 120 frames but stops as soon as home is on top, so the length of the fade need not
  // be known exactly.
  for (int i = 0; i < 120 && Tarsk::SceneController::TopSceneType() != Tarsk::SceneType::HomeScene; ++i) Frames();
  EXPECT_EQ(called, 1);
  EXPECT_EQ(tutorialAsked, 1);
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), Tarsk::SceneType::HomeScene);
  EXPECT_EQ(LoadingScene::Instance(), nullptr);
  // Open added one disable request and Close took it back. A 1 here would leave the indicator
  // hidden on every later screen.
  EXPECT_EQ(LoadingProgressUI::DisableCount(), 0);
  EXPECT_TRUE(Tarsk::MngSaveData::UserSaveData().IsTutorialEnd());
  EXPECT_TRUE(Tarsk::ShaderLoader::IsWarmedUp());
  // Home can be on top while the switch still runs, so the input locks are counted only after it
  // has ended.
  for (int i = 0; i < 60 && Tarsk::SceneController::IsSwitching(); ++i) Frames();
  Frames(3);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The effects below the loading effect draw with the screen's canvas: its sorting order is
// added to every particle and sprite renderer there, inactive ones included.
TEST_F(LoadingSceneTest, TheEffectsRenderersTakeTheCanvasOrder) {
  // The canvas order is 900. The renderers start at 3, at no set value and at 2, one of them on an
  // inactive object, and should end at 903, 900 and 902.
  const auto* tree = Engine::SceneTemplate::Parse(R"({"name": "Loading", "rect": {}, "components": [
      {"type": "Canvas", "m_SortingOrder": 900}, {"type": "Lumeva.LoadingScene", "m_LoadingEffect": "Effect"}],
    "children": [{"name": "Effect", "children": [
      {"name": "Particles", "components": [{"type": "ParticleSystemRenderer", "m_SortingOrder": 3}]},
      {"name": "Hidden", "active": false, "components": [{"type": "ParticleSystemRenderer"}]},
      {"name": "Sprite", "components": [{"type": "SpriteRenderer", "m_SortingOrder": 2}]}]}]})", "loading_effect");
  auto* root = tree->Instantiate();
  ASSERT_NE(LoadingScene::Instance(), nullptr);
  // LoadingScene's Awake switches the whole tree off, so the search must include inactive objects.
  const auto particles = root->GetComponentsInChildren<Engine::ParticleSystemRenderer>(true);
  ASSERT_EQ(particles.size(), 2u);
  EXPECT_EQ(particles[0]->sortingOrder(), 903);
  EXPECT_EQ(particles[1]->sortingOrder(), 900);
  const auto sprites = root->GetComponentsInChildren<Engine::SpriteRenderer>(true);
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0]->sortingOrder(), 902);
}

TEST_F(LoadingSceneTest, TheTutorialTakingOverLeavesTheSceneStackAlone) {
  // Answering true hands over to the tutorial: OnNextScene returns after releasing the screen, so
  // no scene is pushed and the stack stays empty.
  LoadingScene::SetTutorialBegin([] { return true; });
  LoadingScene::StartDataLoading();
  for (int i = 0; i < 60; ++i) Frames();
  EXPECT_EQ(LoadingScene::Instance(), nullptr);
  EXPECT_NE(Tarsk::SceneController::TopSceneType(), Tarsk::SceneType::HomeScene);
  EXPECT_EQ(Tarsk::SceneController::SceneStackCount(), 0);
  EXPECT_EQ(LoadingProgressUI::DisableCount(), 0);
}

class NowLoadingPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseLoadingContent();
    Tarsk::LoadingManager::Init();
    LoadingProgressUI::Init();
    LoadingProgressUI::Create();
    Frames(2);
  }
  void TearDown() override {
    System::Statics::ResetAll();
    UiPictureTest::TearDown();
  }
};

TEST_P(NowLoadingPictureTest, IndicatorWithItsDownloadBar) {
  // Letters and thunder as laid out (they change every frame).
  for (auto* animation : LoadingProgressUI::Instance()->sceneObject()->GetComponentsInChildren<NowLoadingAnimation>(true))
    animation->setEnabled(false);
  Tarsk::LoadingManager::On();
  Tarsk::LoadingManager::ProgressOn();
  // 1.5 seconds cover the delay of half a second and the in phase, so the picture is taken in
  // Loop.
  Frames(90);
  auto* ui = LoadingProgressUI::Instance()->CurrentLoadingUI();
  ASSERT_EQ(ui->State(), NowLoadingUI::AnimState::Loop);
  // A fixed bar for the picture (the fake progress is random).
  LoadingProgressUI::Instance()->setEnabled(false);
  ui->SetProgress(0.62f);
  Frames(2);
  EXPECT_TRUE(Matches(Name("now_loading"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, NowLoadingPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

// The loading screen shows a released comic page before the shader warm-up.
class LoadingComicPictureTest : public Testing::UiPictureTest {
 protected:
  // Comic pictures from the built content, answered when the test lets them.
  class HeldSprites final : public Tarsk::ISpriteSource {
   public:
    void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
      // Sprites outside the comic folder are answered with null at once, so nothing else waits for
      // Answer.
      if (assetPath.rfind("BundleObjects/Comic/", 0) != 0) return onLoaded.Call(nullptr);
      held.emplace_back(assetPath, onLoaded);
    }
    void Answer() {
      // The list is emptied before the callbacks run. A callback that asks for another sprite then
      // adds to the new list and does not disturb this loop.
      for (auto& [path, answer] : std::exchange(held, {})) {
        // The extension is added only when the path lacks it, so "comic_0003" and "comic_0003.png"
        // both lead to the same file. A missing file is answered with null.
        fs::path file = fs::path(LUMEVA_UI_BUILT) / (path.ends_with(".png") ? path : path + ".png");
        auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
        answer.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())})
                            : nullptr);
      }
    }
    std::vector<std::pair<std::string, System::Action<Engine::Sprite*>>> held;
  };
  // Returns the whole file as text, or an empty string when it cannot be opened. Paths are
  // relative to the master data folder, which is why the scene file is reached with "../".
  static std::string Read(const char* name) {
    std::ifstream in(fs::path(LUMEVA_CONTENT_MST) / name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void SetUp() override {
    UiPictureTest::SetUp();
    UseLoadingContent();
    Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Comic", "UI/Comic", ".png");
    Tarsk::InputManager::Construct();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(Read("release_label.csv")));
    // One released comic, so the page shown is known.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ComicMstTable>(
        "id,master_group_id,number,name,image_name,master_release_label_id\n3,2,1,Star Watching,comic_0003,1\n4,2,2,Soon,comic_0004,4\n"));
    sprites = std::make_shared<HeldSprites>();
    Tarsk::SpriteLoader::SetSource(sprites);
    // The fixture's own screen object is switched off, so that it takes no part in the drawn
    // picture.
    screen->sceneObject()->SetActive(false);
  }
  void TearDown() override {
    Tarsk::SpriteLoader::SetSource(nullptr);
    System::Statics::ResetAll();
    UiPictureTest::TearDown();
  }
  std::shared_ptr<HeldSprites> sprites;
};

TEST_P(LoadingComicPictureTest, TheLoadingScreenShowsAReleasedComicPageWithItsTitle) {
  auto* root = Engine::SceneTemplate::Parse(Read("../ui/scenes/LoadingScene.json"), "LoadingScene.json")->Instantiate(nullptr);
  root->SetActive(true);
  Frames(1);
  // LoadingScene's Awake hides its own object, so the root is switched on once more after the
  // frame.
  root->SetActive(true);
  auto* comic = root->transform()->Find("Comic")->sceneObject()->GetComponent<ComicContent>();
  ASSERT_NE(comic, nullptr);
  int done = 0;
  // The comic is set up directly, without StartDataLoad, so neither the warm-up nor a scene change
  // interferes with the picture.
  comic->Setup(System::Action<>([&] { ++done; }), 0);
  ASSERT_EQ(sprites->held.size(), 1u);
  EXPECT_EQ(sprites->held[0].first, "BundleObjects/Comic/Textures/comic_0003.png");  // the one released comic
  // Completion has to wait for the picture: nothing is reported while the request is held, and
  // exactly one call follows the answer.
  EXPECT_EQ(done, 0);
  sprites->Answer();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(comic->Title()->GetText(), "Star Watching");
  EXPECT_TRUE(comic->IsPictureShown());
  Frames(2);
  EXPECT_TRUE(Matches(Name("loading_comic"), Drawn()));
  // The screen carries its table of files to prepare, empty as shipped.
  auto* screen = root->GetComponent<LoadingScene>();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->PreLoadTable(), nullptr);
  EXPECT_EQ(screen->PreLoadTable()->sceneObject(), root);
  EXPECT_TRUE(screen->PreLoadTable()->List().empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, LoadingComicPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
