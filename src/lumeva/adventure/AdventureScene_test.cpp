#include "lumeva/adventure/AdventureScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Screen.h"
#include "engine/Lifecycle.h"
#include "engine/Time.h"
#include "engine/audio/AudioEngine.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/text/Text.h"
#include "fenlow/text/Utf16.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/adventure/AdventureEffects.h"
#include "lumeva/adventure/AdventureMenuController.h"
#include "lumeva/adventure/AdventureOverlays.h"
#include "lumeva/adventure/AdventureUIManager.h"
#include "lumeva/adventure/testing/AdventureContent.h"
#include "lumeva/adventure/testing/SampleVoices.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/tutorial/TutorialSceneInputs.h"
#include "lumeva/tutorial/TutorialStory.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/DialogButtonMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/mst/story/MovieTables.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/sound/SoundLoader.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/sound/MoviePlayer.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::AdventureScene;
using Lumeva::AdventureStageView;
using Lumeva::AdvCharacterHandler;
using Tarsk::ADV_SCENARIO_TYPE;
using Tarsk::SceneController;
using Tarsk::SceneType;
using Mode = AdventureScene::AdventureMode;
using CommandList = AdventureScene::CommandList;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The story screen's content, and the sample texts and constants.
void UseAdventureContent() {
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  Tarsk::InputManager::Construct();
  ::Testing::UseAdventureContent(LUMEVA_UI_BUILT, LUMEVA_CONTENT_DIR);
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(Tarsk::SampleTesting::ReadSource("Mst/release_label")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(Tarsk::SampleTesting::ReadSource("Mst/text")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>(Tarsk::SampleTesting::ReadSource("Mst/const")));
}

std::string Message(AdventureScene* scene) { return ::Testing::StoryMessage(scene); }

class AdventureSceneTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseAdventureContent();
  }
  // Runs frames of `step` seconds until the stage shows a talk holding `words`, typed out in
  // full.
  ::testing::AssertionResult TalkHolding(const std::string& words, int frames = 600, double step = 0.25) {
    for (int i = 0; i < frames; ++i) {
      if (::Testing::StoryTalkHolding(words)) return ::testing::AssertionSuccess();
      Frames(1, step);
    }
    auto* scene = AdventureScene::Current();
    std::string seen;
    for (const auto& e : logs) seen += "\n  " + e.message;
    return ::testing::AssertionFailure() << "logs:" << seen << "\nno talk holding \"" << words << "\"; shown: \"" << (scene ? Message(scene) : "") << "\"";
  }
  void Tap() { AdventureScene::Current()->StageView()->TapArea()->SimulateClick(); }
  // A skeletal story runs in steps of a second (a frame may take that long): each frame in
  // which a shown model moved fills its block's texture again.
  static constexpr double kSkeletonStep = 1.0;
  static constexpr int kSkeletonFrames = 20;
  static void UseSkeletonSteps() { Engine::Time::setMaximumDeltaTime(static_cast<float>(kSkeletonStep)); }
  using PartsType = Tarsk::PartsType;
  // The name of the animation playing on the model's track of `parts`.
  static std::string Track(AdvCharacterHandler* h, PartsType parts) {
    auto* entry = h->Model()->Skeleton()->animationState()->GetCurrent(static_cast<int>(parts));
    return entry == nullptr ? "" : entry->animation().name;
  }
  static bool Greyed(Tarsk::ButtonEvent* button) {
    auto* grey = button->sceneObject()->GetComponent<Tarsk::GrayoutUI>();
    return grey && grey->IsGrayout();
  }
  static Tarsk::Scenes::Adventure::AdventureMenuController* Menu() {
    return AdventureScene::Current()->UiManager()->MenuController();
  }
  // Opens the menu's list (when closed) and taps one of its buttons.
  static void Press(Tarsk::ButtonEvent* (Tarsk::Scenes::Adventure::AdventureMenu::*button)() const) {
    auto* menu = Menu()->Menu();
    if (!menu->IsOpen()) menu->MenuButton()->SimulateClick();
    (menu->*button)()->SimulateClick();
  }
};

TEST_P(AdventureSceneTest, TheSampleStoryPlaysItsTalkBackgroundsAndStillToItsEnd) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  EXPECT_FALSE(Lumeva::LoadingProgressUI::IsEnableLoading());  // no loading indicator over the story
  Frames(2);
  EXPECT_TRUE(Matches(Name("adventure_talk"), Drawn()));
  Tap();
  ASSERT_TRUE(TalkHolding("新しい曲"));
  Tap();
  ASSERT_TRUE(TalkHolding("混ぜて"));
  Tap();
  ASSERT_TRUE(TalkHolding("青い空"));
  Tap();
  ASSERT_TRUE(TalkHolding("夕焼け"));
  Tap();
  // The continued line keeps the one before it on screen.
  ASSERT_TRUE(TalkHolding("明日も"));
  EXPECT_NE(Message(AdventureScene::Current()).find("夕焼け"), std::string::npos);
  Tap();
  ASSERT_TRUE(TalkHolding("光の真ん中"));
  Frames(2);
  EXPECT_TRUE(Matches(Name("adventure_still"), Drawn()));
  auto* commands = AdventureScene::Current()->Commands();
  Tap();
  for (int i = 0; i < 200 && commands->IsPlay(); ++i) Frames(1, 0.25);
  EXPECT_FALSE(commands->IsPlay());
  EXPECT_TRUE(Lumeva::LoadingProgressUI::IsEnableLoading());
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

// The backlog after three lines: the speakers with their icons, the newest line at the bottom.
TEST_P(AdventureSceneTest, TheLogListsTheLinesSoFarWithTheirSpeakersAndHaltsTheStoryWhileOpen) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  Tap();
  ASSERT_TRUE(TalkHolding("新しい曲"));
  Tap();
  ASSERT_TRUE(TalkHolding("混ぜて"));
  // The menu's list, open.
  Menu()->Menu()->MenuButton()->SimulateClick();
  Frames(10, 0.05);
  EXPECT_TRUE(Matches(Name("adventure_menu"), Drawn()));
  Menu()->Menu()->MenuButton()->SimulateClick();
  auto* ui = AdventureScene::Current()->UiManager();
  ASSERT_EQ(ui->LogList().size(), 3u);  // the line on screen is in the log too
  Press(&Tarsk::Scenes::Adventure::AdventureMenu::AutoButton);
  auto* window = Menu()->LogWindow();
  Press(&Tarsk::Scenes::Adventure::AdventureMenu::LogButton);  // greyed while auto plays: nothing opens
  EXPECT_FALSE(window->IsOpened());
  Menu()->Menu()->DeactiveAutoButton()->SimulateClick();
  Menu()->ToggleAuto();
  Menu()->OpenLog();
  EXPECT_FALSE(Menu()->IsAuto());  // parked while the log is open
  EXPECT_TRUE(ui->IsOpenLogWindow());
  for (int i = 0; i < 30 && (!window->IsOpened() || Tarsk::InputManager::LockCount() > 0); ++i) Frames(1, 0.25);
  ASSERT_TRUE(window->IsOpened());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  auto* scroll = window->LogScroll();
  auto* first = scroll->ItemOf(0);
  ASSERT_TRUE(first && scroll->ItemOf(2));
  EXPECT_EQ(first->SpeakerName()->TextMesh()->text(), "アオイ");
  EXPECT_NE(first->Message()->TextMesh()->text().find("ねえリン"), std::string::npos);
  EXPECT_TRUE(first->CharacterIcon()->sceneObject()->activeSelf());
  EXPECT_TRUE(first->BalloonTail()->sceneObject()->activeSelf());
  EXPECT_EQ(window->IconCache()->RequestCount(), 3u);  // one load per speaker
  Frames(2);
  EXPECT_TRUE(Matches(Name("adventure_log"), Drawn()));
  const int line = AdventureScene::Current()->Commands()->CurrentLineNum();
  Frames(8, 0.25);
  EXPECT_EQ(AdventureScene::Current()->Commands()->CurrentLineNum(), line);  // halted
  window->OnClickEscapeButton();
  for (int i = 0; i < 20 && window->IsOpened(); ++i) Frames(1, 0.25);
  EXPECT_FALSE(window->IsOpened());
  EXPECT_FALSE(ui->IsOpenLogWindow());
  EXPECT_TRUE(Menu()->IsAuto());  // back as it was
  ASSERT_TRUE(TalkHolding("青い空", 120));
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

// Characters in a costume with a skeletal model: drawn in their blocks as skeletons through the
// blocks' cameras, the speaker's mouth talking, a face and its motion played.
TEST_P(AdventureSceneTest, SkeletalCharactersTalkAndChangeFacesInTheirBlocks) {
  UseSkeletonSteps();
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10103u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("いよいよ", kSkeletonFrames, kSkeletonStep));
  auto* view = AdventureScene::Current()->StageView();
  AdvCharacterHandler* rin = view->Handler(102);
  AdvCharacterHandler* aoi = view->Handler(101);
  ASSERT_TRUE(rin && aoi);
  EXPECT_EQ(view->Handler(103), nullptr);  // not in this story
  ASSERT_TRUE(view->UsesSkeleton(0));
  EXPECT_FALSE(view->Block(0).Image->isActiveAndEnabled());  // no standing picture for the uniform
  EXPECT_EQ(Track(rin, PartsType::MOUTH), "anime_00_talk");
  EXPECT_EQ(Track(rin, PartsType::MOTION), "anime_00_wait");
  Tap();
  ASSERT_TRUE(TalkHolding("最高のステージ", kSkeletonFrames, kSkeletonStep));
  ASSERT_TRUE(view->UsesSkeleton(1));
  EXPECT_EQ(aoi->CurrentFace(), Tarsk::FaceType::SMILE);
  EXPECT_EQ(aoi->Model()->Skeleton()->skeleton()->skin()->name, "02_smile");
  EXPECT_EQ(Track(aoi, PartsType::MOUTH), "anime_00_talk");
  EXPECT_FALSE(rin->Model()->Skeleton()->animationState()->GetCurrent(2)->loop());  // her line ended: her mouth stopped
  // Each shown model is drawn by its block's camera into the block's texture (the size the
  // blocks' 720 x 1080 picture rectangle is shown at: narrower screens show it smaller), which
  // its display image shows in the block; empty blocks' cameras are off.
  const double shown = std::min(1.0, GetParam().width / 1920.0);
  for (const auto& [blockNo, handler] : {std::pair<int, AdvCharacterHandler*>{0, rin}, {1, aoi}}) {
    Lumeva::CharacterRenderTexture* camera = view->BlockCamera(blockNo);
    ASSERT_TRUE(camera && camera->RenderTexture());
    EXPECT_TRUE(camera->sceneObject()->activeSelf());
    EXPECT_EQ(camera->RenderTarget(), handler->DisplayImage());
    EXPECT_EQ(handler->RenderCamera(), camera);
    EXPECT_EQ(handler->DisplayImage()->texture(), camera->RenderTexture());
    EXPECT_EQ(handler->DisplayImage()->transform()->parent(), view->Block(blockNo).Image->transform());
    EXPECT_EQ(camera->RenderTexture()->width(), std::lround(720 * shown));
    EXPECT_EQ(camera->RenderTexture()->height(), std::lround(1080 * shown));
    EXPECT_GT(camera->RenderCount(), 0);
  }
  EXPECT_FALSE(view->BlockCamera(2)->sceneObject()->activeSelf());
  EXPECT_EQ(view->BlockCamera(2)->RenderTarget(), nullptr);
  Frames(1, kSkeletonStep);
  EXPECT_EQ(Track(aoi, PartsType::MOTION), "anime_00_wait");  // the smile's motion played once
  EXPECT_TRUE(Matches(Name("adventure_skeleton"), Drawn()));
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Screens, AdventureSceneTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

class AdventureSceneFlowTest : public AdventureSceneTest {
 protected:
  // Backgrounds: a change holds the line for the settings' view time (divided by the quick
  // speed when `quick`); the current background scales and moves; a reset hides it but keeps
  // it current; its scale stays with it.
  void BackgroundHoldsScalesAndMoves(bool quick);
};

TEST_P(AdventureSceneFlowTest, AScenarioWithoutAScriptEndsOnceAndTheTutorialPlaysThroughTheScene) {
  // No script and no commands: the tutorial's callback runs once, and nothing plays.
  int completed = 0;
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene,
                                        AdventureScene::CreateInput("99999", Mode::Tutorial, ADV_SCENARIO_TYPE::TUTORIAL,
                                                                    [&] { ++completed; }));
  Frames(12, 0.25);
  EXPECT_EQ(completed, 1);

  // The tutorial's story plays the sample tutorial script over the screen.
  AdventureScene::InstallTutorialStory();
  ASSERT_TRUE(Tarsk::TutorialStory::IsInstalled());
  int ended = 0;
  Tarsk::TutorialStory::Get().PlayAdditive("10101", [&] { ++ended; });
  ASSERT_TRUE(TalkHolding("はじめまして"));
  ASSERT_NE(AdventureScene::AdditiveInstance(), nullptr);
  Tap();
  ASSERT_TRUE(TalkHolding("名前"));
  Tap();
  for (int i = 0; i < 100 && ended == 0; ++i) Frames(1, 0.25);
  EXPECT_EQ(ended, 1);
  Tarsk::TutorialStory::Get().ReleaseAdditive();
  Frames(3);
  EXPECT_EQ(AdventureScene::AdditiveInstance(), nullptr);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// A tutorial story that asks the player's name: the name-input screen comes over the story,
// which waits; when the name is decided the screen goes away and the story, back on top where
// it stood, fades in from white and only then ends.
TEST_P(AdventureSceneFlowTest, ATutorialStoryAsksTheNameAndEndsAfterTheWhiteFadeIn) {
  std::ifstream fadeFile(fs::path(LUMEVA_UI_CONTENT) / "anim" / "Fade.json");
  Engine::Object::DontDestroyOnLoad(
      Engine::SceneTemplate::Parse(std::string(std::istreambuf_iterator<char>(fadeFile), {}), "Fade")->Instantiate());
  using Tarsk::Scenes::Adventure::CommandType;
  using Tarsk::Scenes::Adventure::NormalCommandData;
  using P = std::vector<Tarsk::Scenes::Adventure::CommandParam>;
  auto line = [](int n, CommandType type, P params) { return std::make_shared<const NormalCommandData>(n, type, std::move(params)); };
  CommandList script{line(1, CommandType::Talk, P{std::string("アオイ"), std::string("101"), std::string("あなたの名前を教えてね。")}),
                     line(2, CommandType::TalkHide, P{}), line(3, CommandType::TutorialNameInput, P{})};
  int ended = 0;
  SceneController::CleanPushSceneSingle(
      SceneType::AdventureScene, AdventureScene::CreateInput(0u, Mode::Tutorial, ADV_SCENARIO_TYPE::TUTORIAL, [&] { ++ended; }, script));
  ASSERT_TRUE(TalkHolding("名前"));
  Tap();
  Tarsk::SceneBase* nameInput = nullptr;
  for (int i = 0; i < 100 && nameInput == nullptr; ++i) {
    Frames(1, 0.25);
    nameInput = SceneController::LatestActiveScene(SceneType::TitleNameInputScene);
  }
  ASSERT_NE(nameInput, nullptr) << "the name-input screen is pushed";
  ASSERT_EQ(SceneController::TopSceneType(), SceneType::TitleNameInputScene);
  Frames(8, 0.25);
  EXPECT_EQ(ended, 0) << "the story waits for the name";
  const auto* named = std::any_cast<Tarsk::NameInputInput>(&nameInput->InputData());
  ASSERT_TRUE(named && named->OnInputComplete);
  // The name was decided: the screen is white, as the name input leaves it.
  Tarsk::Fade::FadeOutImmediate(Tarsk::Fade::FadeColor::White, nullptr);
  const auto report = named->OnInputComplete;
  report.Call();
  Frames(1, 0.02);
  EXPECT_EQ(ended, 0) << "the story waits for the fade-in";
  for (int i = 0; i < 100 && ended == 0; ++i) Frames(1, 0.05);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::AdventureScene) << "the story came back on top";
  EXPECT_EQ(Tarsk::Fade::Alpha(), 0.0f);
  EXPECT_FALSE(Tarsk::Fade::IsShown());
  // The one error is this test's: the name-input screen's own component is not linked into it.
  for (const auto& e : logs)
    if (e.type == Engine::LogType::Error) EXPECT_NE(e.message.find("Lumeva.TitleNameInputScene"), std::string::npos) << e.message;
}

// A guide's talk plays over the screen as a talk with the navigation's scene data, ends once
// through its exit hooks and lets go of the scene.
TEST_P(AdventureSceneFlowTest, AGuidesTalkPlaysAsATalkOverTheScreenAndIsLetGoAtItsEnd) {
  AdventureScene::InstallTutorialStory();
  int ended = 0;
  Tarsk::TutorialStory::Get().PlayTalk(10701, [&] { ++ended; });
  ASSERT_TRUE(TalkHolding("特訓では"));
  auto* scene = AdventureScene::AdditiveInstance();
  ASSERT_NE(scene, nullptr);
  const auto* input = std::any_cast<AdventureScene::MyInput>(&scene->InputData());
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->Mode, Mode::Talk);
  EXPECT_EQ(input->Type, ADV_SCENARIO_TYPE::MAIN);
  EXPECT_EQ(input->ScenarioId, "00010701");
  EXPECT_EQ(scene->InputSceneType(), SceneType::NavigationScene);
  EXPECT_EQ(scene->Depth(), 100);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);  // the talk takes its taps
  Tap();
  ASSERT_TRUE(TalkHolding("素材を選んだら"));
  Tap();
  for (int i = 0; i < 100 && ended == 0; ++i) Frames(1, 0.25);
  EXPECT_EQ(ended, 1);
  Frames(3);
  EXPECT_EQ(AdventureScene::AdditiveInstance(), nullptr);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_TRUE(SceneController::IsSceneStackEmpty());
  Frames(10, 0.25);
  EXPECT_EQ(ended, 1);
}

TEST_P(AdventureSceneFlowTest, SkeletalCharactersCloseTheirEyesMorphAndResetTheMorph) {
  UseSkeletonSteps();
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10103u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("いよいよ", kSkeletonFrames, kSkeletonStep));
  Tap();
  ASSERT_TRUE(TalkHolding("最高のステージ", kSkeletonFrames, kSkeletonStep));
  auto* view = AdventureScene::Current()->StageView();
  AdvCharacterHandler* rin = view->Handler(102);
  AdvCharacterHandler* aoi = view->Handler(101);
  ASSERT_TRUE(rin && aoi);
  Tap();
  ASSERT_TRUE(TalkHolding("こわいな", kSkeletonFrames, kSkeletonStep));
  EXPECT_EQ(Track(rin, PartsType::EYES), "anime_00_eyeclose");
  EXPECT_EQ(rin->Model()->Skeleton()->skeleton()->skin()->name, "04_sad");
  Tap();
  ASSERT_TRUE(TalkHolding("大丈夫", kSkeletonFrames, kSkeletonStep));
  Frames(1, kSkeletonStep);
  EXPECT_NEAR(aoi->Model()->Base()->localScale().x, 1.1f, 1e-4);
  Tap();
  ASSERT_TRUE(TalkHolding("ありがとう", kSkeletonFrames, kSkeletonStep));
  Frames(1, kSkeletonStep);
  EXPECT_NEAR(aoi->Model()->Base()->localScale().x, 1.0f, 1e-4);
  EXPECT_EQ(aoi->Model()->Base()->anchoredPosition(), Engine::Vector2(0, 0));
  EXPECT_EQ(rin->CurrentFace(), Tarsk::FaceType::SMILE);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

TEST_P(AdventureSceneFlowTest, AutoPlayAdvancesTheTalkAfterTheSettingsTextTime) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  auto* view = AdventureScene::Current()->StageView();
  Press(&Tarsk::Scenes::Adventure::AdventureMenu::AutoButton);
  EXPECT_TRUE(view->IsAuto());
  EXPECT_FALSE(Menu()->Menu()->IsOpen());  // switching auto on closes the list
  Frames(30, 0.05);  // 1.5 s of the 2 s
  EXPECT_NE(Message(AdventureScene::Current()).find("ねえリン"), std::string::npos);
  ASSERT_TRUE(TalkHolding("新しい曲", 80));  // the next line is typed out first
  // The stop overlay takes the next tap: auto off again, and the talk waits for a tap.
  Menu()->Menu()->DeactiveAutoButton()->SimulateClick();
  EXPECT_FALSE(view->IsAuto());
  Frames(20, 0.25);
  EXPECT_NE(Message(AdventureScene::Current()).find("新しい曲"), std::string::npos);
}

TEST_P(AdventureSceneFlowTest, TheTalkIsTypedOutATapShowsItWholeAndOnlyTheNextTapAdvances) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  auto* view = AdventureScene::Current()->StageView();
  Frames(10, 0.05);
  EXPECT_TRUE(view->IsNextMarkShown());  // after the message delay
  Tap();
  auto* label = view->MessageText()->TextMesh();
  for (int i = 0; i < 20 && !view->IsTyping(); ++i) Frames(1, 0.05);
  ASSERT_TRUE(view->IsTyping());
  Frames(3, 0.05);
  EXPECT_GT(label->maxVisibleCharacters(), 0);
  EXPECT_LT(label->maxVisibleCharacters(), static_cast<int>(Fenlow::Utf16::Length(label->text())));
  EXPECT_FALSE(view->IsNextMarkShown());
  // The tap during the typing shows the whole line and stays on it.
  Tap();
  Frames(1, 0.05);
  EXPECT_FALSE(view->IsTyping());
  EXPECT_GE(label->maxVisibleCharacters(), static_cast<int>(Fenlow::Utf16::Length(label->text())));
  EXPECT_NE(Message(AdventureScene::Current()).find("新しい曲"), std::string::npos);
  Frames(10, 0.05);
  EXPECT_TRUE(view->IsNextMarkShown());
  Tap();
  ASSERT_TRUE(TalkHolding("混ぜて"));

  // Quick play shows each line at once and turns it after the quick text time, with no mark;
  // a tap does not turn it.
  AdventureScene::Current()->sceneObject()->GetComponent<Tarsk::Scenes::Adventure::AdventureUIManager>()->OnQuick(true);
  Tap();
  EXPECT_TRUE(view->IsTalking());
  EXPECT_NE(Message(AdventureScene::Current()).find("混ぜて"), std::string::npos);
  for (int i = 0; i < 60 && !(view->IsTalking() && Message(AdventureScene::Current()).find("青い空") != std::string::npos); ++i) Frames(1, 0.02);
  ASSERT_NE(Message(AdventureScene::Current()).find("青い空"), std::string::npos);
  Frames(2, 0.02);
  EXPECT_FALSE(view->IsTyping());
  EXPECT_FALSE(view->IsNextMarkShown());
  ASSERT_TRUE(TalkHolding("夕焼け", 120));
  AdventureScene::Current()->sceneObject()->GetComponent<Tarsk::Scenes::Adventure::AdventureUIManager>()->OnQuick(false);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

// The automatic run-through plays on by itself in auto and quick play at once.
TEST_P(AdventureSceneFlowTest, TheAgingRunTurnsOnAutoAndQuickAndPlaysTheStoryOnByItself) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  AdventureScene::Current()->Commands()->ProcessAging();
  EXPECT_TRUE(Menu()->IsAuto());
  EXPECT_TRUE(Menu()->IsQuick());
  EXPECT_TRUE(AdventureScene::Current()->UiManager()->IsQuick());
  EXPECT_TRUE(AdventureScene::Current()->StageView()->IsQuick());
  ASSERT_TRUE(TalkHolding("新しい曲", 40, 0.1));
}

// The episode opens with its title card over the black, with the transition sound and the menu
// away while it plays, then the place caption over the stage; each is put away at its end.
TEST_P(AdventureSceneFlowTest, TheTitleCardAndThePlaceCaptionPlayTheirLooksAndGoAwayAtTheirEnds) {
  std::vector<std::string> sounds;
  Tarsk::UiSound::SetPlayer([&sounds](const std::string& key) { sounds.push_back(key); });
  struct Restore {
    ~Restore() { Tarsk::UiSound::SetPlayer(nullptr); }
  } restore;
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  Engine::Ref<Lumeva::AdventureTitle> title;
  for (int i = 0; i < 200 && !(title && title->sceneObject()->activeSelf()); ++i) {
    Frames(1, 0.05);
    if (auto* scene = AdventureScene::Current()) title = scene->StageView()->TitleController()->Object();
  }
  ASSERT_TRUE(title && title->sceneObject()->activeSelf());
  EXPECT_EQ(title->TitleName()->TextMesh()->text(), "はじまりの屋上");
  EXPECT_EQ(title->TitleNumber()->TextMesh()->text(), "第1話");
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), Lumeva::AdventureTitle::TRANSITION_SE), 1);
  EXPECT_FALSE(AdventureScene::Current()->UiManager()->IsMenuActive());  // the menu waits for the title
  auto* view = AdventureScene::Current()->StageView();
  Engine::Ref<Lumeva::AdventureLocation> location(view->LocationController()->Object());
  ASSERT_TRUE(location);
  EXPECT_FALSE(location->sceneObject()->activeSelf());
  Frames(10, 0.05);
  EXPECT_TRUE(title->sceneObject()->activeSelf()) << "the look runs for two seconds";
  for (int i = 0; i < 200 && !location->sceneObject()->activeSelf(); ++i) Frames(1, 0.05);
  ASSERT_TRUE(location->sceneObject()->activeSelf());
  EXPECT_FALSE(title->sceneObject()->activeSelf());
  EXPECT_TRUE(AdventureScene::Current()->UiManager()->IsMenuActive());
  EXPECT_EQ(location->LocationName()->TextMesh()->text(), "星見ヶ丘学園 屋上");
  ASSERT_TRUE(TalkHolding("ねえリン"));
  EXPECT_FALSE(location->sceneObject()->activeSelf());
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

// Over the home screen the talk stands on its panel, which fades in at the start and out at the end.
TEST_P(AdventureSceneFlowTest, ATalkOverTheHomeScreenFadesItsPanelInAndOut) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Talk, ADV_SCENARIO_TYPE::MAIN));
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureFadeUI> panel;
  for (int i = 0; i < 40 && !(panel && panel->sceneObject()->activeSelf()); ++i) {
    Frames(1, 0.05);
    if (auto* scene = AdventureScene::Current()) panel = scene->StageView()->TalkPanel();
  }
  ASSERT_TRUE(panel && panel->sceneObject()->activeSelf());
  ASSERT_TRUE(TalkHolding("ねえリン"));
  ASSERT_NE(AdventureScene::Current()->StageView()->Letterbox(), nullptr);
  EXPECT_FALSE(AdventureScene::Current()->StageView()->Letterbox()->activeSelf()) << "no letterbox over the home";
  EXPECT_FALSE(panel->IsFading());
  EXPECT_NEAR(panel->CurrentAlpha(), panel->DefaultAlpha(), 1e-4);
  int ended = 0;
  AdventureScene::Current()->UiManager()->EndAdventureMode(System::Action<>([&ended] { ++ended; }));
  EXPECT_TRUE(panel->IsFading());
  EXPECT_EQ(ended, 0);  // the panel fades first
  for (int i = 0; i < 40 && ended == 0; ++i) Frames(1, 0.05);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(panel->sceneObject()->activeSelf());
}

TEST_P(AdventureSceneFlowTest, CharactersFadeInChangeFacesMoveAndLeaveTheStage) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  auto* view = AdventureScene::Current()->StageView();
  const auto& aoi = view->Block(0);
  const auto& rin = view->Block(1);
  EXPECT_EQ(aoi.CharaId, 101u);
  EXPECT_EQ(rin.CharaId, 102u);
  EXPECT_EQ(aoi.Face, Tarsk::FaceType::SMILE);
  EXPECT_EQ(rin.Face, Tarsk::FaceType::NORMAL);
  ASSERT_TRUE(aoi.Image && aoi.Image->sprite());
  EXPECT_NE(aoi.Image->sprite(), rin.Image->sprite());
  EXPECT_FLOAT_EQ(aoi.Image->color().a, 1.0f);  // faded in
  Tap();
  ASSERT_TRUE(TalkHolding("新しい曲"));
  EXPECT_EQ(rin.Face, Tarsk::FaceType::SMILE);
  Tap();
  ASSERT_TRUE(TalkHolding("混ぜて"));
  Frames(20, 0.05);
  EXPECT_EQ(view->Block(2).CharaId, 103u);
  EXPECT_FLOAT_EQ(aoi.Image->rectTransform()->anchoredPosition().x, -640.0f);
  EXPECT_FLOAT_EQ(rin.Image->rectTransform()->anchoredPosition().x, 640.0f);
  EXPECT_FLOAT_EQ(view->Block(2).Image->rectTransform()->anchoredPosition().x, 0.0f);
  Tap();
  ASSERT_TRUE(TalkHolding("青い空"));
  Tap();
  ASSERT_TRUE(TalkHolding("夕焼け"));
  // The evening: two have faded out and left their blocks; the one left stands in the centre.
  EXPECT_EQ(rin.CharaId, 0u);
  EXPECT_EQ(view->Block(2).CharaId, 0u);
  EXPECT_FALSE(rin.Image->sceneObject()->activeSelf());
  EXPECT_EQ(aoi.CharaId, 101u);
  EXPECT_EQ(aoi.Face, Tarsk::FaceType::NORMAL);
  EXPECT_FLOAT_EQ(aoi.Image->rectTransform()->anchoredPosition().x, 0.0f);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

TEST_P(AdventureSceneFlowTest, EveryCharacterOperationCompletesOnceAlsoWhenAShowReplacesAShow) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  auto* view = AdventureScene::Current()->StageView();
  auto stage = view->Stage();
  using Tarsk::Scenes::Adventure::ShowCharacterArgs;
  using Tarsk::Scenes::Adventure::AdventureDefine::CHARACTER_PRODUCTION_TYPE;
  using Tarsk::Scenes::Adventure::AdventureDefine::POSITION_ID;
  std::vector<int> done(6, 0);
  auto count = [&](int i) { return System::Action<>([&done, i] { ++done[static_cast<std::size_t>(i)]; }); };
  // Two shows for block 0 in one line: the second replaces the first while it fades.
  stage->ShowCharacter({0, 103, "casual", POSITION_ID::CENTER, CHARACTER_PRODUCTION_TYPE::FADE_IN_2, 0}, count(0));
  stage->ShowCharacter({0, 102, "casual", POSITION_ID::LEFT_1, CHARACTER_PRODUCTION_TYPE::FADE_IN_2, 0}, count(1));
  // Outside the blocks, and an empty block: done at once.
  stage->ShowCharacter({0, 101, "casual", POSITION_ID::CENTER, CHARACTER_PRODUCTION_TYPE::NONE, 5}, count(2));
  stage->MoveCharacter({0, 4, POSITION_ID::CENTER, Tarsk::Scenes::Adventure::AdventureDefine::MOVE_SPEED_ID::FAST}, count(3));
  Frames(40, 0.05);
  stage->ResetCharacterAll(count(4));
  Frames(20, 0.05);
  stage->ResetCharacterAll(count(5));
  EXPECT_EQ(done, std::vector<int>(6, 1));
  for (int i = 0; i < AdventureStageView::CHARACTER_BLOCKS; ++i) EXPECT_EQ(view->Block(i).CharaId, 0u) << i;
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

// A character that moves onto a block another one stands on leaves its own block first; a face
// asked of the target block meanwhile is the incoming character's, not the leaving one's.
TEST_P(AdventureSceneFlowTest, AFaceForABlockBeingTakenOverGoesToTheIncomingCharacter) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  auto* view = AdventureScene::Current()->StageView();
  auto stage = view->Stage();
  ASSERT_EQ(view->Block(0).CharaId, 101u);
  ASSERT_EQ(view->Block(1).CharaId, 102u);
  using Tarsk::Scenes::Adventure::AdventureDefine::CHARACTER_PRODUCTION_TYPE;
  using Tarsk::Scenes::Adventure::AdventureDefine::POSITION_ID;
  int shown = 0, faced = 0;
  stage->ShowCharacter({0, 101, "casual", POSITION_ID::RIGHT_1, CHARACTER_PRODUCTION_TYPE::FADE_IN_1, 1},
                       System::Action<>([&shown] { ++shown; }));
  stage->PlayCharacterFacial({0, 1, Tarsk::FaceType::SAD}, System::Action<>([&faced] { ++faced; }));
  EXPECT_EQ(faced, 1);
  EXPECT_EQ(view->Block(1).CharaId, 102u) << "the block's character leaves after the first block is free";
  EXPECT_NE(view->Block(1).Face, Tarsk::FaceType::SAD);
  for (int i = 0; i < 60 && shown == 0; ++i) Frames(1, 0.05);
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(view->Block(0).CharaId, 0u);
  EXPECT_EQ(view->Block(1).CharaId, 101u);
  EXPECT_EQ(view->Block(1).Face, Tarsk::FaceType::SAD);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

// A character's overlay: BLACK shows it as a silhouette, another value keeps the block's colour
// as it was, NONE brings its own colours back.
TEST_P(AdventureSceneFlowTest, TheOverlayBlackensTheCharacterAndAnOtherValueKeepsItsColour) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  auto* view = AdventureScene::Current()->StageView();
  ASSERT_NE(view->Letterbox(), nullptr);
  EXPECT_TRUE(view->Letterbox()->activeSelf()) << "a story of its own shows the letterbox";
  auto stage = view->Stage();
  ASSERT_EQ(view->Block(0).CharaId, 101u);
  using Tarsk::Scenes::Adventure::AdventureDefine::CHARACTER_OVERLAY_TYPE;
  using Tarsk::Scenes::Adventure::AdventureDefine::CHARACTER_PRODUCTION_TYPE;
  using Tarsk::Scenes::Adventure::AdventureDefine::POSITION_ID;
  struct Case {
    CHARACTER_OVERLAY_TYPE overlay;
    float rgb;
  } cases[] = {{CHARACTER_OVERLAY_TYPE::BLACK, 0.0f}, {static_cast<CHARACTER_OVERLAY_TYPE>(7), 0.0f}, {CHARACTER_OVERLAY_TYPE::NONE, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.overlay));
    int shown = 0;
    stage->ShowCharacter({0, 101, "casual", POSITION_ID::CENTER, CHARACTER_PRODUCTION_TYPE::NONE, 0, c.overlay},
                         System::Action<>([&shown] { ++shown; }));
    for (int i = 0; i < 60 && shown == 0; ++i) Frames(1, 0.05);
    ASSERT_EQ(shown, 1);
    const Engine::Color colour = view->Block(0).Image->color();
    EXPECT_FLOAT_EQ(colour.r, c.rgb);
    EXPECT_FLOAT_EQ(colour.g, c.rgb);
    EXPECT_FLOAT_EQ(colour.b, c.rgb);
  }
}

TEST_P(AdventureSceneFlowTest, TheSkipButtonAsksAndOnlyAnOkEndsTheStory) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogButtonMstTable>(Tarsk::SampleTesting::ReadSource("Mst/dialog_button")));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(Tarsk::SampleTesting::ReadSource("Mst/dialog")));
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  // The system dialog on a canvas of the story's scene (the switch to it unloaded the one before).
  canvas = MakeCanvas("Dialogs", 40);
  auto* system = MakeDialog<Tarsk::SystemDialogObject>("SystemDialog");
  system->InitializeSystemDialog();
  Engine::Ref<Tarsk::Scenes::Adventure::CommandManager> commands(AdventureScene::Current()->Commands());
  auto answer = [&](int slot) {
    if (Menu()->IsAuto()) commands->OnClickEscapeButton();  // the back key: the skip button is greyed in auto
    else Press(&Tarsk::Scenes::Adventure::AdventureMenu::SkipButton);
    Frames(4);
    ASSERT_TRUE(system->IsOpened());
    system->CallAction(slot);
    Frames(4);
  };
  Menu()->ToggleAuto();
  answer(0);  // cancel: the story goes on, in auto as before
  EXPECT_TRUE(Menu()->IsAuto());
  Menu()->ToggleAuto();
  ASSERT_TRUE(commands);
  EXPECT_TRUE(commands->IsPlay());
  EXPECT_TRUE(AdventureScene::Current()->StageView()->IsTalking());
  answer(1);
  for (int i = 0; i < 100 && commands && commands->IsPlay(); ++i) Frames(1, 0.25);
  EXPECT_TRUE(!commands || !commands->IsPlay());
}

TEST_P(AdventureSceneFlowTest, AStoryPartOfMoviesPlaysItsDirectCommandsToTheEnd) {
  // A part without a scenario: one ShowMovie record per movie; a movie that cannot be played
  // ends its command, so the part still ends.
  using Tarsk::Scenes::Adventure::CommandType;
  using Tarsk::Scenes::Adventure::NormalCommandData;
  CommandList movies{std::make_shared<const NormalCommandData>(1, CommandType::ShowMovie,
                                                               std::vector<Tarsk::Scenes::Adventure::CommandParam>{std::int64_t{31}}),
                     std::make_shared<const NormalCommandData>(2, CommandType::ShowMovie,
                                                               std::vector<Tarsk::Scenes::Adventure::CommandParam>{std::int64_t{32}})};
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene,
                                        AdventureScene::CreateInput(0u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN, nullptr, movies));
  Engine::Ref<Tarsk::Scenes::Adventure::CommandManager> commands;
  for (int i = 0; i < 100 && !commands; ++i) {
    Frames(1, 0.05);
    if (AdventureScene::Current()) commands = AdventureScene::Current()->Commands();
  }
  ASSERT_TRUE(commands);
  bool played = false;
  for (int i = 0; i < 200 && commands && (!played || commands->IsPlay()); ++i) {
    Frames(1, 0.05);
    played = played || (commands && commands->IsPlay());
  }
  EXPECT_TRUE(played);
  EXPECT_TRUE(!commands || !commands->IsPlay());
  std::vector<std::string> movieLogs;
  for (const auto& e : logs)
    if (e.message.find("adventure: movie") != std::string::npos) movieLogs.push_back(e.message);
  EXPECT_EQ(movieLogs, (std::vector<std::string>{"adventure: movie 31 cannot be played", "adventure: movie 32 cannot be played"}));
}

void AdventureSceneFlowTest::BackgroundHoldsScalesAndMoves(bool quick) {
  using Tarsk::Scenes::Adventure::CommandType;
  using Tarsk::Scenes::Adventure::NormalCommandData;
  using P = std::vector<Tarsk::Scenes::Adventure::CommandParam>;
  auto line = [](int n, CommandType type, P params) { return std::make_shared<const NormalCommandData>(n, type, std::move(params)); };
  CommandList script{line(0, CommandType::Wait, P{std::string("300")}),  // time to choose the speed
                     line(1, CommandType::ShowBackground, P{std::string("rooftop_day")}),
                     line(2, CommandType::ScaleBackground, P{std::string("150"), std::string("500")}),
                     line(3, CommandType::MoveBackground, P{std::string("120"), std::string("-40"), std::string("400")}),
                     line(4, CommandType::Wait, P{std::string("300")}),
                     line(5, CommandType::ShowBackground, P{std::string("RESET")}),
                     line(5, CommandType::ScaleBackground, P{std::string("200"), std::string("0")}),
                     line(6, CommandType::Wait, P{std::string("300")}),
                     line(7, CommandType::ShowBackground, P{std::string("street_evening")}),
                     line(8, CommandType::Wait, P{std::string("300")}),
                     line(9, CommandType::ShowBackground, P{std::string("rooftop_day")}),
                     line(10, CommandType::Wait, P{std::string("100000")})};
  {
    SceneController::CleanPushSceneSingle(SceneType::AdventureScene,
                                          AdventureScene::CreateInput(0u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN, nullptr, script));
    Engine::Ref<Tarsk::Scenes::Adventure::CommandManager> commands;
    for (int i = 0; i < 200 && !(commands && commands->IsPlay()); ++i) {
      Frames(1, 0.02);
      commands = AdventureScene::Current() ? AdventureScene::Current()->Commands() : nullptr;
    }
    ASSERT_TRUE(commands);
    ASSERT_EQ(commands->CurrentLineNum(), 0);
    const auto settings = Tarsk::AdventureSettings::Parse(ReadFile(fs::path(LUMEVA_CONTENT_DIR) / "settings/AdventureSettings.asset"));
    ASSERT_TRUE(settings);
    const float speed = quick ? settings->quickSpeed : 1.0f;
    if (quick) {
      ASSERT_GT(speed, 1.2f);
      AdventureScene::Current()->UiManager()->OnQuick(true);  // what the menu's quick button asks
    }
    for (int i = 0; i < 100 && commands->CurrentLineNum() < 1; ++i) Frames(1, 0.02);
    ASSERT_EQ(commands->CurrentLineNum(), 1);
    auto* bg = AdventureScene::Current()->StageView()->Background();
    const float viewTime = settings->bgViewTime / speed;
    ASSERT_GT(viewTime, 0.2f);
    auto runTo = [&](int lineNum, double seconds) {
      double waited = 0;
      while (commands->CurrentLineNum() < lineNum && waited < seconds) {
        Frames(1, 0.02);
        waited += 0.02;
      }
      return waited;
    };
    // The first line waits the view time before the scale starts.
    const double shown = runTo(2, 5);
    EXPECT_EQ(commands->CurrentLineNum(), 2);
    EXPECT_GE(shown, viewTime - 0.1);
    EXPECT_LE(shown, viewTime + 0.2);
    EXPECT_TRUE(bg->enabled());
    ASSERT_NE(bg->sprite(), nullptr);
    Frames(5, 0.05);  // a quarter second into the half-second scale
    EXPECT_GT(bg->rectTransform()->localScale().x, 1.05f);
    EXPECT_LT(bg->rectTransform()->localScale().x, 1.5f);
    runTo(3, 2);
    EXPECT_FLOAT_EQ(bg->rectTransform()->localScale().x, 1.5f);
    runTo(4, 2);
    EXPECT_EQ(bg->rectTransform()->anchoredPosition(), Engine::Vector2(120, -40));
    EXPECT_FLOAT_EQ(bg->rectTransform()->localScale().x, 1.5f);
    // The reset hides it and puts it back in place; the scale after it acts on it hidden.
    runTo(6, 2);
    EXPECT_FALSE(bg->enabled());
    EXPECT_EQ(bg->rectTransform()->anchoredPosition(), Engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(bg->rectTransform()->localScale().x, 2.0f);
    // Another background has its own scale; the first shows again at the scale it kept.
    runTo(8, 5);
    EXPECT_TRUE(bg->enabled());
    EXPECT_FLOAT_EQ(bg->rectTransform()->localScale().x, 1.0f);
    runTo(10, 5);
    EXPECT_EQ(commands->CurrentLineNum(), 10);
    EXPECT_FLOAT_EQ(bg->rectTransform()->localScale().x, 2.0f);
  }
}

// A background or still whose picture does not load is shown with the template's picture (the
// stage's dark violet), not black, and the story goes on.
TEST_P(AdventureSceneFlowTest, APictureThatDoesNotLoadShowsTheTemplatesPicture) {
  using Tarsk::Scenes::Adventure::CommandType;
  using Tarsk::Scenes::Adventure::NormalCommandData;
  using P = std::vector<Tarsk::Scenes::Adventure::CommandParam>;
  auto line = [](int n, CommandType type, P params) { return std::make_shared<const NormalCommandData>(n, type, std::move(params)); };
  CommandList script{line(1, CommandType::ShowBackground, P{std::string("rooftop_day")}),
                     line(2, CommandType::ShowBackground, P{std::string("no_such_place")}),
                     line(3, CommandType::ShowStill, P{std::string("no_such_still")}),
                     line(4, CommandType::Talk, P{std::string("アオイ"), std::string("101"), std::string("見えないね。")})};
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(0u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN, nullptr, script));
  ASSERT_TRUE(TalkHolding("見えないね"));
  auto* view = AdventureScene::Current()->StageView();
  const Engine::Color violet{18.0f / 255, 10.0f / 255, 34.0f / 255, 1};
  for (Engine::Image* picture : {view->Background(), view->Still()}) {
    SCOPED_TRACE(picture->sceneObject()->name());
    EXPECT_TRUE(picture->isActiveAndEnabled());
    EXPECT_EQ(picture->sprite(), nullptr);
    EXPECT_NEAR(picture->color().r, violet.r, 0.01f);
    EXPECT_NEAR(picture->color().g, violet.g, 0.01f);
    EXPECT_NEAR(picture->color().b, violet.b, 0.01f);
  }
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

TEST_P(AdventureSceneFlowTest, TheBackgroundHoldsItsViewTimeScalesMovesAndKeepsItsScaleOverAReset) {
  BackgroundHoldsScalesAndMoves(false);
}

// The quick speed divides every hold, the background's view time among them, by its factor.
TEST_P(AdventureSceneFlowTest, AtTheQuickSpeedTheBackgroundHoldsItsViewTimeDividedByTheSpeed) {
  BackgroundHoldsScalesAndMoves(true);
}

TEST_P(AdventureSceneFlowTest, TheMenuShowsItsStateGreysWhatCannotBeUsedAndHidesTheUi) {
  using Tarsk::Scenes::Adventure::AdventureMenu;
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  auto* menu = Menu()->Menu();
  ASSERT_TRUE(Menu()->IsMenuActive());
  const int plays = menu->ListPlays();
  menu->OpenList();
  menu->OpenList();
  EXPECT_EQ(menu->ListPlays(), plays + 1);  // a second open plays nothing
  menu->CloseList();
  menu->CloseList();
  EXPECT_EQ(menu->ListPlays(), plays + 2);
  EXPECT_FALSE(menu->DeactiveAutoButton()->sceneObject()->activeSelf());

  Press(&AdventureMenu::QuickButton);
  EXPECT_TRUE(AdventureScene::Current()->UiManager()->IsQuick());
  EXPECT_FLOAT_EQ(AdventureScene::Current()->UiManager()->TimeScale(), AdventureScene::Current()->UiManager()->Settings()->quickSpeed);
  menu->OpenList();
  for (auto* greyed : {menu->AutoButton(), menu->SkipButton(), menu->DeactiveButton(), menu->LogButton()})
    EXPECT_TRUE(Greyed(greyed));
  EXPECT_FALSE(Greyed(menu->QuickButton()));
  EXPECT_TRUE(menu->DeactiveAutoButton()->sceneObject()->activeSelf());
  menu->QuickButton()->SimulateClick();  // quick off again
  EXPECT_FLOAT_EQ(AdventureScene::Current()->UiManager()->TimeScale(), 1.0f);
  EXPECT_FALSE(menu->DeactiveAutoButton()->sceneObject()->activeSelf());

  // Hide: every button goes, the text window with them; only the show-UI button stands.
  Press(&AdventureMenu::DeactiveButton);
  EXPECT_FALSE(menu->ButtonRoot()->activeSelf());
  EXPECT_TRUE(menu->ActiveButton()->sceneObject()->activeSelf());
  Frames(10, 0.05);  // the window's close
  EXPECT_FALSE(AdventureScene::Current()->StageView()->MessageText()->sceneObject()->activeInHierarchy());
  menu->ActiveButton()->SimulateClick();
  EXPECT_TRUE(menu->ButtonRoot()->activeSelf());
  EXPECT_FALSE(menu->ActiveButton()->sceneObject()->activeSelf());
  Frames(10, 0.05);
  EXPECT_TRUE(AdventureScene::Current()->StageView()->MessageText()->sceneObject()->activeInHierarchy());
}

TEST_P(AdventureSceneFlowTest, ALongLogOpensAtItsNewestLineAndOneVoiceReplaysAtATime) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  Tarsk::Scenes::Adventure::AdventureLogList lines;
  for (int i = 0; i < 50; ++i) {
    Tarsk::Scenes::Adventure::AdventureLogData line;
    line.CharacterId = i % 2 == 0 ? 101u : 0u;  // narration has no icon
    line.Speaker = i % 2 == 0 ? "アオイ" : "";
    line.Text = "line " + std::to_string(i);
    line.VoiceId = i % 3 == 0 ? 9000u + static_cast<std::uint32_t>(i) : 0u;
    lines.push_back(line);
  }
  auto* window = Menu()->LogWindow();
  window->Open(Tarsk::Scenes::Adventure::AdventureLogProvider([&]() -> const Tarsk::Scenes::Adventure::AdventureLogList* { return &lines; }));
  for (int i = 0; i < 30 && (!window->IsOpened() || Tarsk::InputManager::LockCount() > 0); ++i) Frames(1, 0.25);
  ASSERT_TRUE(window->IsOpened());
  Frames(2);
  auto* scroll = window->LogScroll();
  auto* last = scroll->ItemOf(49);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Message()->TextMesh()->text(), "line 49");
  EXPECT_EQ(scroll->ItemOf(0), nullptr);  // the top of the log is out of view
  EXPECT_FALSE(last->CharacterIcon()->sceneObject()->activeSelf());
  EXPECT_FALSE(last->BalloonTail()->sceneObject()->activeSelf());
  // 49 has no voice: the no-voice look, and a tap does nothing.
  auto* silent = last->PlayVoice()->sceneObject()->GetComponent<Lumeva::AdvVoiceButton>();
  EXPECT_FALSE(silent->IsValidVoiceId());
  last->PlayVoice()->SimulateClick();
  EXPECT_EQ(scroll->PrevVoiceId(), 0u);
  // 48 and 45 have voices: the second replay stops the first. 45 stands above the view: the
  // finger drags the log down by a line, holds, and lets go.
  const Engine::Vector2 from = ScreenMiddle(scroll);
  const float line = ScreenMiddle(scroll->ItemOf(48)).y - ScreenMiddle(scroll->ItemOf(49)).y;
  Step({::Testing::TouchDown(from.x, from.y)});
  for (int i = 1; i <= 30; ++i) Step({::Testing::TouchMove(from.x, from.y - line * static_cast<float>(i) / 30.0f)});
  for (int i = 0; i < 10; ++i) Step({::Testing::TouchMove(from.x, from.y - line)});
  Step({::Testing::TouchUp(from.x, from.y - line)});
  Frames(30);
  auto* a = scroll->ItemOf(48);
  auto* b = scroll->ItemOf(45);
  ASSERT_TRUE(a && b);
  auto* voiceA = a->PlayVoice()->sceneObject()->GetComponent<Lumeva::AdvVoiceButton>();
  auto* voiceB = b->PlayVoice()->sceneObject()->GetComponent<Lumeva::AdvVoiceButton>();
  a->PlayVoice()->SimulateClick();
  EXPECT_EQ(scroll->PrevVoiceId(), 9048u);
  b->PlayVoice()->SimulateClick();
  EXPECT_EQ(scroll->PrevVoiceId(), 9045u);
  EXPECT_FALSE(voiceA->IsPlayingLook());
  window->Close();
  for (int i = 0; i < 20 && window->IsOpened(); ++i) Frames(1, 0.25);
  EXPECT_EQ(scroll->PrevVoiceId(), 0u);  // closing stops the replay
  EXPECT_FALSE(voiceB->IsPlayingLook());
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// The sample story voices through the sound manager on a headless output.
class AdventureSceneVoiceTest : public AdventureSceneTest {
 protected:
  void SetUp() override {
    AdventureSceneTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(voices.Start([this] { Frames(1); }));
  }
  void TearDown() override {
    voices.Stop();
    AdventureSceneTest::TearDown();
  }
  // Frames with 50 ms of sound rendered in each.
  void Play(int frames) {
    for (int i = 0; i < frames; ++i) {
      voices.Render();
      Frames(1, 0.05);
    }
  }
  Tarsk::Scenes::Adventure::Testing::SampleVoices voices;
};

TEST_P(AdventureSceneVoiceTest, AVoicedLinePlaysItsVoiceToItsEndAndATapOverItStopsIt) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10102u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("みんなの声"));
  auto* view = AdventureScene::Current()->StageView();
  EXPECT_TRUE(Tarsk::SoundManager::IsInitialize());
  EXPECT_EQ(view->PlayingVoiceId(), 1010201u);
  EXPECT_TRUE(Tarsk::SoundManager::IsPlayingVoice());
  // The line's voice ends by itself (the talk's end waits for it).
  for (int i = 0; i < 100 && view->IsPlayingVoice(); ++i) Play(1);
  EXPECT_FALSE(view->IsPlayingVoice());
  Tap();
  ASSERT_TRUE(TalkHolding("せーのっ"));
  EXPECT_EQ(view->PlayingVoiceId(), 1010202u);
  Tap();  // advanced over the voice: it stops when the window has closed
  Play(6);
  EXPECT_FALSE(view->IsPlayingVoice());
  EXPECT_FALSE(Tarsk::SoundManager::IsPlayingVoice());
  ASSERT_TRUE(TalkHolding("ひとつの音"));
  EXPECT_EQ(view->PlayingVoiceId(), 0u);
}

// The first part of the main story: its music plays from its title on and stops at its end; the
// footsteps start with the first line's talk, and the second line's sound waits for the end of
// that line's talk.
TEST_P(AdventureSceneVoiceTest, TheStorysMusicAndSoundsPlayAtTheirLinesBeforeOrAfterTheTalk) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10101u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  const auto slot = [](int index) { return AdventureScene::Current()->UiManager()->SeSlot(index).PlaybackHandle.SoundId().Id; };
  const auto bgm = [] {
    const auto playing = Tarsk::SoundManager::GetPlayingBgmList();
    return playing.empty() ? 0u : playing.back().SoundId.Id;
  };
  ASSERT_TRUE(TalkHolding("十日目"));
  EXPECT_EQ(bgm(), 218u);
  EXPECT_EQ(slot(0), 194u) << "a sound before the talk starts with it";
  Tap();
  auto* view = AdventureScene::Current()->StageView();
  for (int i = 0; i < 100 && !view->IsTyping(); ++i) Play(1);
  ASSERT_TRUE(view->IsTyping());
  EXPECT_EQ(slot(1), 0u) << "a sound after the talk waits for the end of its typing";
  ASSERT_TRUE(TalkHolding("えらいえらい"));
  for (int i = 0; i < 40 && slot(1) == 0; ++i) Play(1);
  EXPECT_EQ(slot(1), 195u);
  Tap();
  auto* commands = AdventureScene::Current()->Commands();
  for (int i = 0; i < 200 && commands->IsPlay(); ++i) Play(1);
  EXPECT_FALSE(commands->IsPlay());
  EXPECT_FALSE(Tarsk::SoundManager::IsPlayingBgm());
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(Voice, AdventureSceneVoiceTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

TEST_P(AdventureSceneFlowTest, TheBokehBlursTheDrawnStageAtItsSecondLevel) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10001u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  ASSERT_TRUE(TalkHolding("ねえリン"));
  Frames(2);
  Engine::Texture2D* drawn = Drawn();
  Tarsk::Scenes::Adventure::AdventureBokehEffect bokeh;
  bokeh.SetStageMaterials();
  bokeh.Init();
  bokeh.ChangeLevel(Tarsk::Scenes::Adventure::BOKEH_LEVEL::LEVEL_2);
  bokeh.SetBlurRadius(2.5f);
  auto* target = Engine::RenderTexture::Create(drawn->width(), drawn->height());
  bokeh.Apply(*drawn, *target);
  EXPECT_TRUE(Matches(Name("adventure_bokeh"), target->ToTexture2D()));
  bokeh.Dispose();
}

// The night-sky part blurs the evening street behind Rin with the bokeh filter while she speaks:
// the shipped filter template carries the bokeh image, the filter line turns it on, the stage
// behind the characters comes out soft (far less detail along a row of the background), and
// the reset line takes it off again.
TEST_P(AdventureSceneFlowTest, TheNightSkyPartBlursTheStreetBehindRinWithTheBokeh) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10301u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  // The detail of a row of the background right of Rin: the summed squared steps between
  // neighbours (a blur spreads each edge over many small steps).
  const auto detail = [] {
    Engine::Texture2D* frame = Drawn();
    const int y = frame->height() * 3 / 5;
    float sum = 0;
    for (int x = frame->width() * 3 / 5; x + 1 < frame->width() * 19 / 20; ++x) {
      const Engine::Color a = frame->GetPixel(x, y), b = frame->GetPixel(x + 1, y);
      sum += (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
    }
    return sum;
  };
  ASSERT_TRUE(TalkHolding("星がひとつ"));
  Frames(2);
  const float sharp = detail();
  auto* view = AdventureScene::Current()->StageView();
  using Tarsk::Scenes::Adventure::AdventureDefine::SCREEN_FILTER_TYPE;
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureScreenFilter> filter(view->FilterController()->Find(SCREEN_FILTER_TYPE::BACK, "FilterBokeh"));
  ASSERT_TRUE(filter) << "the part's filter template is loaded";
  auto* bokeh = filter->sceneObject()->GetComponentInChildren<Tarsk::Scenes::Adventure::AdventureBokehImage>(true);
  ASSERT_NE(bokeh, nullptr) << "the shipped filter template carries the bokeh image";
  EXPECT_EQ(bokeh->Effect().Level(), Tarsk::Scenes::Adventure::BOKEH_LEVEL::LEVEL_2);
  EXPECT_FALSE(filter->IsFiltering);
  Tap();
  ASSERT_TRUE(TalkHolding("きれい"));
  Frames(6, 0.25);
  ASSERT_TRUE(filter->IsFiltering);
  ASSERT_NE(bokeh->Blurred(), nullptr) << "the stage behind the filter was taken and blurred";
  EXPECT_EQ(bokeh->sceneObject()->GetComponent<Engine::RawImage>()->texture(), bokeh->Blurred());
  Frames(2);
  EXPECT_LT(detail(), sharp * 0.5f) << "sharp " << sharp;
  EXPECT_TRUE(Matches(Name("adventure_bokeh_filter"), Drawn()));
  Tap();
  for (int i = 0; i < 20 && filter && filter->IsFiltering; ++i) Frames(1, 0.25);
  EXPECT_FALSE(filter && filter->IsFiltering);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

TEST_P(AdventureSceneFlowTest, TheEffectsPartPlaysItsTelopFilterFlashAndShakesAndEachEndsOnce) {
  SceneController::CleanPushSceneSingle(SceneType::AdventureScene, AdventureScene::CreateInput(10102u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN));
  // The telop shows its text while its animation runs, over the stage coming out of black.
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureTelop> telop;
  for (int i = 0; i < 200 && !(telop && telop->sceneObject()->activeSelf()); ++i) {
    Frames(1, 0.05);
    if (auto* scene = AdventureScene::Current()) telop = scene->StageView()->TelopController()->Find("TelopTime");
  }
  ASSERT_TRUE(telop && telop->sceneObject()->activeSelf());
  EXPECT_EQ(telop->Text()->TextMesh()->text(), "放課後 16:30");
  Frames(16, 0.05);
  EXPECT_TRUE(Matches(Name("adventure_telop"), Drawn()));
  ASSERT_TRUE(TalkHolding("みんなの声"));
  EXPECT_FALSE(telop->sceneObject()->activeSelf());  // put away at its end
  auto* view = AdventureScene::Current()->StageView();
  using Tarsk::Scenes::Adventure::AdventureDefine::SCREEN_FILTER_TYPE;
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureScreenFilter> vignette(view->FilterController()->Find(SCREEN_FILTER_TYPE::FRONT, "FilterVignette"));
  ASSERT_TRUE(vignette);
  EXPECT_TRUE(vignette->IsFiltering);
  Tap();
  ASSERT_TRUE(TalkHolding("せーのっ"));
  Frames(12, 0.05);
  EXPECT_FALSE(view->Block(1).Shake.IsRunning());  // the character's shake has ended
  Tap();
  ASSERT_TRUE(TalkHolding("ひとつの音"));
  Frames(12, 0.05);
  EXPECT_FALSE(view->ScreenController()->IsShaking());
  EXPECT_FALSE(view->IsTalkWindowShaking());
  EXPECT_EQ(view->Background()->rectTransform()->anchoredPosition().x, 0.0f);
  EXPECT_TRUE(vignette->IsFiltering);  // on across the lines until taken off
  // The background behind the characters smeared sideways by the one-direction blur filter.
  Engine::Ref<Tarsk::Scenes::Adventure::AdventureScreenFilter> rush(view->FilterController()->Find(SCREEN_FILTER_TYPE::BACK, "FilterBlurSide"));
  ASSERT_TRUE(rush);
  EXPECT_TRUE(rush->IsFiltering);
  EXPECT_TRUE(Matches(Name("adventure_blur_filter"), Drawn()));
  auto* commands = AdventureScene::Current()->Commands();
  Tap();
  for (int i = 0; i < 20 && ((vignette && vignette->IsFiltering) || (rush && rush->IsFiltering)); ++i) Frames(1, 0.25);
  EXPECT_FALSE(vignette && vignette->IsFiltering);
  EXPECT_FALSE(rush && rush->IsFiltering);
  for (int i = 0; i < 200 && commands->IsPlay(); ++i) Frames(1, 0.25);
  EXPECT_FALSE(commands->IsPlay());
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

// A story part of one playable movie, with the system dialog that asks before a skip.
class AdventureSceneMovieTest : public AdventureSceneTest {
 protected:
  static constexpr std::uint32_t kMovieId = 41;
  void SetUp() override {
    AdventureSceneTest::SetUp();
    Engine::Audio::AudioEngine::Initialize({});
    const auto movies = root / "movies";
    std::filesystem::create_directories(movies / "Movie" / "Story");
    std::filesystem::copy_file(std::filesystem::path(LUMEVA_MOVIE_CONTENT) / "sample.webm", movies / "Movie" / "Story" / "part_1.webm");
    Tarsk::MovieManager::SetRoot(movies);
    // Kept over the switch to the story's scene, as the boot's managers are.
    auto* manager = Engine::SceneObject::Create("MovieManager");
    manager->AddComponent<Tarsk::MovieManager>();
    Engine::Object::DontDestroyOnLoad(manager);
    Frames(1);
    Tarsk::MovieManager::AddData(std::make_shared<Tarsk::MovieMstData_External>(kMovieId, "Movie/Story/", "part_1", true));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogButtonMstTable>(Tarsk::SampleTesting::ReadSource("Mst/dialog_button")));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(Tarsk::SampleTesting::ReadSource("Mst/dialog")));
  }
  void TearDown() override {
    Tarsk::MovieManager::SetRoot({});
    AdventureSceneTest::TearDown();
    Engine::Audio::AudioEngine::Finalize();
  }
  // Starts the part and runs frames until its movie plays.
  ::testing::AssertionResult MoviePlaying(std::uint32_t movieId = kMovieId) {
    using Tarsk::Scenes::Adventure::CommandType;
    using Tarsk::Scenes::Adventure::NormalCommandData;
    CommandList movie{std::make_shared<const NormalCommandData>(
        1, CommandType::ShowMovie, std::vector<Tarsk::Scenes::Adventure::CommandParam>{std::int64_t{movieId}})};
    SceneController::CleanPushSceneSingle(SceneType::AdventureScene,
                                          AdventureScene::CreateInput(0u, Mode::Normal, ADV_SCENARIO_TYPE::MAIN, nullptr, movie));
    for (int i = 0; i < 200; ++i) {
      Frames(1, 0.02);
      auto* scene = AdventureScene::Current();
      if (scene && scene->StageView()->IsPlayingMovie() && Player() && Player()->IsPlaying()) {
        commands = scene->Commands();
        canvas = MakeCanvas("Dialogs", 40);
        system = MakeDialog<Tarsk::SystemDialogObject>("SystemDialog");
        system->InitializeSystemDialog();
        return ::testing::AssertionSuccess();
      }
    }
    std::string seen;
    for (const auto& e : logs) seen += "\n  " + e.message;
    std::string path;
    const auto mst = Tarsk::MovieManager::GetMstData(movieId);
    return ::testing::AssertionFailure() << "the movie did not start; row " << (mst != nullptr) << " file "
                                         << (mst && Tarsk::MovieManager::TryGetMovieFilePath(mst.get(), path)) << path << "; logs:" << seen;
  }
  static AdventureStageView* View() { return AdventureScene::Current()->StageView(); }
  static Tarsk::MoviePlayer* Player() { return AdventureScene::Current()->StageView()->MoviePlayer(); }
  Engine::Ref<Tarsk::Scenes::Adventure::CommandManager> commands;
  Engine::Ref<Tarsk::SystemDialogObject> system;
};

TEST_P(AdventureSceneMovieTest, TheSkipQuestionHoldsTheMovieStillAndOnlyAnOkEndsIt) {
  ASSERT_TRUE(MoviePlaying());
  struct Case {
    const char* name;
    bool pausedBefore;
    int button;  // 0 cancel, 1 OK
    bool pausedAfter;
    bool ended;
  };
  for (const Case c : {Case{"cancel over a playing movie", false, 0, false, false},
                       Case{"cancel over a paused movie", true, 0, true, false},
                       Case{"ok", false, 1, false, true}}) {
    SCOPED_TRACE(c.name);
    if (c.pausedBefore) Player()->Pause();
    commands->OnClickEscapeButton();  // the back key: the menu is hidden during a movie
    Frames(4, 0.02);
    ASSERT_TRUE(system->IsOpened());
    EXPECT_EQ(system->MessageText(), "ムービーをスキップしますか？");
    EXPECT_TRUE(Player()->IsPause());  // still while asked
    View()->AskMovieSkip();            // a second ask while the first is open asks nothing more
    system->CallAction(c.button);
    EXPECT_EQ(View()->IsPlayingMovie(), !c.ended);
    if (c.ended) break;
    Frames(4, 0.02);
    EXPECT_FALSE(system->IsOpened());
    EXPECT_EQ(Player()->IsPause(), c.pausedAfter);
    if (c.pausedAfter) Player()->Resume();
  }
  for (int i = 0; i < 100 && commands && commands->IsPlay(); ++i) Frames(1, 0.05);
  EXPECT_TRUE(!commands || !commands->IsPlay());  // the skipped movie ended its command and the part
}

TEST_P(AdventureSceneMovieTest, GoingToTheBackgroundDuringAMovieStopsItAndAsksToSkip) {
  ASSERT_TRUE(MoviePlaying());
  Engine::Lifecycle::SendPause(true);
  Frames(4, 0.02);
  ASSERT_TRUE(system->IsOpened());
  EXPECT_TRUE(Player()->IsPause());
  Engine::Lifecycle::SendPause(false);
  EXPECT_TRUE(Player()->IsPause());  // back in the foreground the question still waits
  system->CallAction(0);
  Frames(4, 0.02);
  EXPECT_TRUE(View()->IsPlayingMovie());
  EXPECT_FALSE(Player()->IsPause());
}

// The movie's button bar: a tap on the movie fades it in, it hides itself after its delay, a
// tap while it shows only restarts that delay, and a tap while it fades does nothing.
TEST_P(AdventureSceneMovieTest, ATapShowsTheButtonBarThatHidesItselfAfterTwoSeconds) {
  ASSERT_TRUE(MoviePlaying());
  Player()->Pause();  // the sample movie is short: held still, it outlasts the bar's times
  auto* movies = View()->MovieController();
  auto* tween = movies->ButtonTween();
  ASSERT_NE(tween, nullptr);
  auto alpha = [&] { return tween->CanvasGroup()->alpha(); };
  EXPECT_FALSE(movies->IsShowButton());
  EXPECT_EQ(alpha(), 0.0f);
  movies->SkipButton()->SimulateClick();  // hidden buttons take no tap
  EXPECT_FALSE(movies->IsAskingSkip());

  movies->AreaButton()->SimulateClick();
  EXPECT_TRUE(movies->IsShowButton());
  Frames(1, 0.05);
  movies->AreaButton()->SimulateClick();  // while it fades in: nothing
  Frames(6, 0.05);
  EXPECT_EQ(alpha(), 1.0f);
  EXPECT_TRUE(movies->PlayAndPauseButton()->isActiveAndEnabled());
  Frames(30, 0.05);  // 1.5 s of the 2 s
  movies->AreaButton()->SimulateClick();  // shown: the 2 s start again
  Frames(30, 0.05);
  EXPECT_TRUE(movies->IsShowButton());
  EXPECT_EQ(alpha(), 1.0f);
  Frames(20, 0.05);  // past 2 s after the last tap: it fades out
  Frames(10, 0.05);
  EXPECT_FALSE(movies->IsShowButton());
  EXPECT_EQ(alpha(), 0.0f);
  EXPECT_FALSE(movies->PlayAndPauseButton()->isActiveAndEnabled());

  // The hide button takes it away at once.
  movies->AreaButton()->SimulateClick();
  Frames(6, 0.05);
  movies->DeactiveButton()->SimulateClick();
  Frames(6, 0.05);
  EXPECT_FALSE(movies->IsShowButton());
  EXPECT_EQ(alpha(), 0.0f);
  EXPECT_TRUE(View()->IsPlayingMovie());
}

TEST_P(AdventureSceneMovieTest, PlayPauseHoldsTheMovieAndTheBarAndSeeksStepTenSeconds) {
  ASSERT_TRUE(MoviePlaying());
  auto* movies = View()->MovieController();
  EXPECT_EQ(movies->SkipSeekFrame(), static_cast<int>(Player()->FrameRate * 10.0f));
  EXPECT_GT(movies->SkipSeekFrame(), 0);
  movies->AreaButton()->SimulateClick();
  Frames(8, 0.05);
  ASSERT_TRUE(movies->PlayAndPauseButton()->isActiveAndEnabled());

  movies->PlayAndPauseButton()->SimulateClick();
  EXPECT_TRUE(Player()->IsPause());
  EXPECT_TRUE(movies->IsPausedByButton());
  EXPECT_TRUE(movies->PlayIcon()->activeSelf());
  EXPECT_FALSE(movies->PauseIcon()->activeSelf());
  Frames(60, 0.05);  // 3 s: the paused bar stays
  EXPECT_TRUE(movies->IsShowButton());
  EXPECT_TRUE(Player()->IsPause());

  movies->PlayAndPauseButton()->SimulateClick();
  EXPECT_FALSE(Player()->IsPause());
  EXPECT_FALSE(movies->IsPausedByButton());
  EXPECT_TRUE(movies->PauseIcon()->activeSelf());
  EXPECT_FALSE(movies->PlayIcon()->activeSelf());
  Frames(50, 0.05);  // the bar's hide goes on again
  EXPECT_FALSE(movies->IsShowButton());

  // Seeks while paused (the movie is shorter than a step): forward reaches its last frame, back
  // its first, and the movie stays paused and playing.
  movies->AreaButton()->SimulateClick();
  Frames(8, 0.05);
  movies->PlayAndPauseButton()->SimulateClick();
  ASSERT_TRUE(Player()->IsPause());
  const auto last = static_cast<std::int64_t>(Player()->TotalFrames) - 1;
  ASSERT_LT(last, movies->SkipSeekFrame());
  movies->NextStepButton()->SimulateClick();
  Frames(4, 0.02);
  EXPECT_EQ(Player()->PlayedFrameNo(), last);
  movies->PrevStepButton()->SimulateClick();
  Frames(4, 0.02);
  EXPECT_EQ(Player()->PlayedFrameNo(), 1);
  EXPECT_TRUE(Player()->IsPause());
  EXPECT_TRUE(View()->IsPlayingMovie());

  // The bar's skip asks; an OK ends the movie and hides the layer.
  movies->SkipButton()->SimulateClick();
  Frames(4, 0.02);
  ASSERT_TRUE(system->IsOpened());
  system->CallAction(1);
  EXPECT_FALSE(View()->IsPlayingMovie());
  EXPECT_FALSE(movies->AreaButton()->sceneObject()->activeSelf());
  EXPECT_FALSE(movies->IsShowButton());
}

// The story part of the second group's music video plays the movie its row names from the
// shipped movies, with its sound, and ends the part at the movie's end.
TEST_P(AdventureSceneMovieTest, TheOverturePartPlaysItsShippedMusicVideoToItsEnd) {
  Tarsk::MovieManager::SetRoot(LUMEVA_MOVIE_CONTENT);
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::MovieMstTable>(ReadFile(fs::path(LUMEVA_CONTENT_MST) / "movie.csv")));
  Tarsk::MovieManager::AddLocalMstData();
  const auto parts = ReadFile(fs::path(LUMEVA_CONTENT_MST) / "story_part.csv");
  ASSERT_NE(parts.find("302,3,2,Part 2: Overture,302,0,0,[102],"), std::string::npos) << "the part plays movie 102 alone";
  ASSERT_TRUE(MoviePlaying(102));
  EXPECT_EQ(View()->MovieController()->SkipSeekFrame(), 100) << "ten seconds of its ten frames a second";
  View()->MovieController()->AreaButton()->SimulateClick();
  Frames(6, 0.1);
  EXPECT_TRUE(View()->MovieController()->IsShowButton()) << "a tap shows the button bar";
  // The picture follows the heard time: every frame mixes its 50 ms of the movie's sound.
  auto& sound = *Engine::Audio::AudioEngine::Instance();
  std::vector<float> mixed(static_cast<std::size_t>(sound.SampleRate() / 20) * 2);
  for (int i = 0; i < 400 && commands->IsPlay(); ++i) {
    sound.Render(mixed.data(), sound.SampleRate() / 20);
    Frames(1, 0.05);
  }
  EXPECT_FALSE(commands->IsPlay()) << "the part ends with its movie";
  for (const auto& e : logs) EXPECT_EQ(e.message.find("cannot be played"), std::string::npos) << e.message;
}

INSTANTIATE_TEST_SUITE_P(Movie, AdventureSceneMovieTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

INSTANTIATE_TEST_SUITE_P(Flow, AdventureSceneFlowTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

}  // namespace
