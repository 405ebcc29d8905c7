/*
 * Drives the navigation overlay through its public calls and checks what a player would see:
 * spotlights, balloons, guide pages, talks, the sub-tutorial and the record of guides already
 * shown. Small tables written at set-up supply the guides, and a file-backed sprite source
 * supplies their pictures. The overlay loads over several frames, so a test first asks for
 * something, then runs frames until the instance or dialog is there, and only then acts on it.
 * Many tests end by checking that the input lock count is back at 0 or that the target is back
 * under its parent. Picture tests at the end compare drawn screens instead of state.
 */
#include "lumeva/tutorial/Navigation.h"
#include "engine/Scenes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <cstdio>
#include <sstream>
#include <utility>

#include "engine/Log.h"

#include "engine/text/Text.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/TextDialog.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/tutorial/TutorialScreenSteps.h"
#include "lumeva/tutorial/TutorialStory.h"
#include "lumeva/tutorial/NavigationId.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/title/testing/TitleTesting.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Tarsk;
namespace fs = std::filesystem;

// Pictures from the built sample pages, by the asset path's file name.
class PageSprites final : public ISpriteSource {
 public:
  // Answers before it returns, and a missing file gives a null sprite rather than no answer, so a
  // page waiting for its picture is not left hanging. The path is recorded first, which makes
  // failed requests visible in asked too.
  void Load(const std::string& assetPath, System::Action<Engine::Sprite*> onLoaded) override {
    asked.push_back(assetPath);
    const auto file = fs::path(LUMEVA_UI_BUILT) / assetPath;
    auto* texture = fs::exists(file) ? Engine::Texture2D::Load(file) : nullptr;
    onLoaded.Call(texture ? Engine::Sprite::Create(texture, {0, 0, static_cast<float>(texture->width()),
                                                              static_cast<float>(texture->height())})
                          : nullptr);
  }
  // Paths in the order of the requests; the paging test reads the front one to check how a sprite
  // name becomes an asset path.
  std::vector<std::string> asked;
};

// Shared by both fixtures. It has to return void, because the ASSERT macros leave a function with
// a plain return.
void UseNavigationContent() {
  // Link the registrations of the engine components the overlay's template names.
  [[maybe_unused]] volatile auto keep1 = &Engine::HorizontalLayoutGroup::setSpacing;
  [[maybe_unused]] volatile auto keep2 = &Engine::RectMask2D::canvasRect;
  Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Tutorial", "UI/Tutorial", ".png");
  Testing::CopyArt(LUMEVA_UI_ART, "UI/Art", ".png");
  InputManager::Construct();
  BackKeyManager::Construct();
  SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(Testing::ReadShipped("text.csv")));
  // Guide_NoPages has a row here but none in the page table below, which gives the case of a known
  // guide with nothing to show. Guide_Talk is the one row with a scenario id other than 0.
  ASSERT_TRUE(MstTesting::WriteAndLoad<NavigationMstTable>(
      "id,master_scenario_id,dialog_title,master_release_label_id\n"
      "Guide_Three,0,ガチャについて,1\nGuide_One,0,ホームについて,1\nGuide_Item,0,アイテム,1\nGuide_NoPages,0,空,1\n"
      "Guide_Talk,10701,特訓について,1\n"));
  // The second row of Guide_Three has an empty message between its commas, so the guide mixes both
  // picture sizes. Row order is page order.
  ASSERT_TRUE(MstTesting::WriteAndLoad<NavigationDialogPageMstTable>(
      "master_navigation_id,sprite_name,message,master_release_label_id\n"
      "Guide_Three,guide_gacha_01,ガチャでメンバーをスカウトできます。,1\n"
      "Guide_Three,guide_live_01,,1\n"
      "Guide_Three,guide_cycle_01,ライブでメンバーと一緒に成長しよう。,1\n"
      "Guide_One,guide_chat_01,メンバーとチャットで話せます。,1\n"
      "Guide_Item,guide_gacha_01,アイテム,1\n"
      "Guide_Talk,guide_chat_01,特訓,1\n"));
  // Guide_Item asks for one of item 900, and no test here grants that item, so its condition stays
  // unmet.
  ASSERT_TRUE(MstTesting::WriteAndLoad<NavigationConditionMstTable>(
      "master_navigation_id,condition_type,condition_value,condition_number,master_release_label_id\n"
      "Guide_Item,HAS_ITEM,900,1,1\n"));
}

// Fixture for the behaviour tests: real overlay content, freshly loaded save data and a text
// dialog for the skip question.
class NavigationTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Warnings and errors go to stderr so they appear beside the test's output; they do not fail
    // the test.
    Engine::Log::AddMainThreadHandler(Engine::Log::Handler([](const std::string& m, const std::string&, Engine::LogType type) {
      if (type != Engine::LogType::Log) std::cerr << "LOG " << m << "\n";
    }));
    UseNavigationContent();
    MngSaveData::ReloadSaveData();
    sprites = std::make_shared<PageSprites>();
    // Set before a test can load the overlay, so that its first picture request already reaches
    // this source.
    SpriteLoader::SetSource(sprites);
    // The shared dialog draws on a canvas of its own, below the overlay's, as on the main UI.
    auto* text = MakeDialog<TextDialogObject>("TextDialog");
    auto* own = text->sceneObject()->AddComponent<Engine::Canvas>();
    // Without the override the canvas would follow its parent's order and the number on the next
    // line would have no effect. The skip test reads 1100 back after the dialog has closed.
    own->setOverrideSorting(true);
    own->setSortingOrder(1100);
    text->sceneObject()->AddComponent<Engine::GraphicRaycaster>();
    TextDialog::SetObject(text);
    ASSERT_TRUE(MstTesting::WriteAndLoad<DialogMstTable>(Testing::ReadShipped("dialog.csv")));
  }
  void TearDown() override {
    // The loader is shared beyond one test, so this test's source is taken out before the rest is
    // torn down.
    SpriteLoader::SetSource(nullptr);
    DialogTest::TearDown();
  }
  template <class F>
  bool RunUntil(F done) {
    // Checks before each step and gives up after 240 steps, so a hang becomes a failed assertion.
    // The condition is asked once more at the end: one that comes true on the last step still
    // counts, and it must be free of side effects.
    for (int i = 0; i < 240 && !done(); ++i) Frames();
    return done();
  }
  // A screen panel with two buttons carrying labels, and one more button outside it.
  Engine::RectTransform* MakePanel() {
    auto* panel = Place("Panel", canvas->transform(), {200, 200, 600, 300});
    for (int i = 0; i < 2; ++i) {
      // The second button starts at 220 + 290 = 510, which leaves a gap of 30 after the first
      // one's end at 220 + 260 = 480. Both carry the same object name, so tests tell them apart by
      // their index in buttons.
      auto* b = MakeImage("Button", panel->transform(), {220.0f + 290.0f * static_cast<float>(i), 220, 260, 100});
      buttons.push_back(b->sceneObject()->AddComponent<ButtonEvent>());
      auto* label = Place("Label", b->transform(), {220.0f + 290.0f * static_cast<float>(i), 220, 260, 100});
      // A blue that is neither the spotlight's white nor the dark grey set afterwards, so either
      // change of colour shows up.
      label->AddComponent<Engine::Text>()->setColor(Engine::Color(0.2f, 0.4f, 0.8f, 1));
    }
    return static_cast<Engine::RectTransform*>(panel->transform());
  }
  std::shared_ptr<PageSprites> sprites;
  std::vector<ButtonEvent*> buttons;
};

TEST_F(NavigationTest, ASpotlightWaitsForTheFirstButtonAndPutsItsTargetBack) {
  auto* panel = MakePanel();
  auto* home = panel->parent();
  // Parent and sibling index are noted before the spotlight moves the panel, as both must be
  // restored for it to draw at its old depth again.
  const int sibling = panel->GetSiblingIndex();
  int clicks = 0;
  buttons[0]->SetOnClick([&] { ++clicks; });
  // With true the labels inside turn white while they are lit; the tests that are not about label
  // colour pass false.
  Navigation::FocusButtonsInRect(panel, true);
  ASSERT_TRUE(RunUntil([] { return Navigation::Instance() != nullptr; }));
  Frames(30);
  auto* overlay = Navigation::Instance();
  // The target is not copied: the panel itself hangs under the overlay while it is lit.
  EXPECT_EQ(panel->parent(), overlay->FocusRoot());
  EXPECT_TRUE(overlay->IsRootShown());
  EXPECT_FALSE(overlay->IsInputLocked());  // the mask keeps other taps away, the targets take theirs
  auto* label = panel->Find("Button/Label")->sceneObject()->GetComponent<Engine::Text>();
  EXPECT_EQ(label->color(), Engine::Color(1, 1, 1, 1));
  // A balloon does not interrupt it.
  Navigation::FocusBalloon(panel, Navigation::BalloonAnchor::LEFT, "ここをタップ");
  Frames();
  EXPECT_FALSE(overlay->Balloon()->sceneObject()->activeSelf());

  // The handler counting clicks sits on the other button, so this shows that either button ends
  // the spotlight, and clicks is still 0 afterwards.
  buttons[1]->SimulateClick();
  EXPECT_TRUE(overlay->IsInputLocked());  // fading out
  ASSERT_TRUE(RunUntil([&] { return !overlay->IsSequenceRunning(); }));
  EXPECT_EQ(panel->parent(), home);
  EXPECT_EQ(panel->GetSiblingIndex(), sibling);
  EXPECT_FALSE(overlay->IsRootShown());
  EXPECT_FALSE(overlay->IsInputLocked());
  // The overlay's own flag can be clear while a lock taken elsewhere remains, so the global count
  // is checked as well.
  EXPECT_EQ(InputManager::LockCount(), 0);
  // The labels come back in the fixed dark grey, not their earlier colour.
  EXPECT_EQ(label->color(), Engine::Color(0x49 / 255.0f, 0x49 / 255.0f, 0x49 / 255.0f, 1));
  // The other button's click is its own again and continues nothing.
  buttons[0]->SimulateClick();
  // One click in total: the spotlight's end added none, and the button's own handler survived
  // being wrapped.
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(overlay->IsSequenceRunning());
}

// The home's music spotlight of the tutorial leaves the footer button's label in its own
// colour (the gacha's spotlight is the one that whitens its label).
TEST_F(NavigationTest, TheTutorialsMusicSpotlightOnTheFooterKeepsTheLabelsColour) {
  Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Shell", "UI/Shell");
  const auto bytes = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT)("shell/MainUI");
  ASSERT_TRUE(bytes.has_value());
  auto* ui = Engine::SceneTemplate::Parse(std::string(bytes->begin(), bytes->end()), "shell/MainUI")->Instantiate(canvas->transform());
  // The true includes inactive objects, so the footer is found even if the template starts with it
  // switched off.
  auto* footer = ui->GetComponentInChildren<MainFooterObject>(true);
  ASSERT_NE(footer, nullptr);
  footer->Initialize();
  Frames(2);
  auto* music = MainFooter::GetMusicSelectButton();
  ASSERT_NE(music, nullptr);
  const Engine::Color blue(0.2f, 0.4f, 0.8f, 1);
  auto labels = music->sceneObject()->GetComponentsInChildren<Engine::Text>(true);
  ASSERT_FALSE(labels.empty());
  for (auto* label : labels) label->setColor(blue);
  // Home chooses its step from the local progress, so this has to be set before the call below.
  TutorialController::Agent().DebugUpdateLocalProgress(LOCAL_TUTORIAL_PROGRESS::LIVE_HOME);
  EXPECT_TRUE(TutorialScreenSteps::Home(nullptr));
  // The overlay's existence is not enough here: the button is lit only once it hangs under the
  // focus root.
  ASSERT_TRUE(RunUntil([&] { return Navigation::Instance() && music->transform()->parent() == Navigation::Instance()->FocusRoot(); }));
  Frames(30);
  for (auto* label : labels) EXPECT_EQ(label->color(), blue);
  // The controller is shared, so progress left at LIVE_HOME would carry over into whatever runs
  // next.
  TutorialController::Agent().DebugUpdateLocalProgress(LOCAL_TUTORIAL_PROGRESS::NONE);
  Navigation::Clear();
}

// Each round asks for the side on which the balloon has no room, so it has to be pushed back onto
// the screen.
TEST_F(NavigationTest, ABalloonAtAButtonNearAnEdgeStaysOnTheScreen) {
  // A balloon that sits left of its button (RIGHT) at a button by the left edge, and one that
  // sits right of it (LEFT) at a button by the right edge.
  for (const auto& [x, anchor] : {std::pair{10.0f, Navigation::BalloonAnchor::RIGHT}, std::pair{690.0f, Navigation::BalloonAnchor::LEFT}}) {
    auto* button = Place("Edge", canvas->transform(), {x, 500, 100, 80});
    Navigation::FocusBalloon(static_cast<Engine::RectTransform*>(button->transform()), anchor, "ここをタップ");
    // The overlay remains after the first round, so the wait also asks for an active balloon.
    ASSERT_TRUE(RunUntil([] { return Navigation::Instance() != nullptr && Navigation::Instance()->Balloon() != nullptr &&
                                     Navigation::Instance()->Balloon()->sceneObject()->activeInHierarchy(); }));
    auto* balloon = static_cast<Engine::RectTransform*>(Navigation::Instance()->Balloon()->transform());
    auto* layer = static_cast<Engine::RectTransform*>(balloon->parent());
    Engine::Vector3 box[4], screen[4];
    balloon->GetWorldCorners(box);
    layer->GetWorldCorners(screen);
    // Corner 0 gives the left edge and corner 2 the right one; half a unit is allowed for
    // rounding.
    EXPECT_GE(box[0].x, screen[0].x - 0.5f) << x;
    EXPECT_LE(box[2].x, screen[2].x + 0.5f) << x;
    // Still beside its button: the balloon reaches over it.
    Engine::Vector3 target[4];
    static_cast<Engine::RectTransform*>(button->transform())->GetWorldCorners(target);
    // Together the two checks say that the horizontal ranges overlap. A balloon moved to some free
    // place elsewhere on the screen would pass the edge checks but fail one of these.
    EXPECT_LT(box[0].x, target[2].x) << x;
    EXPECT_GT(box[2].x, target[0].x) << x;
    // Takes the balloon down so that the second round cannot be satisfied by the first round's
    // one.
    Navigation::Clear();
    Frames();
  }
}

// Covers a target whose old parent no longer exists when it is due to be put back.
TEST_F(NavigationTest, ATargetWhoseScreenClosedDuringTheFadeOutGoesWithItsScreen) {
  auto* screen = Place("Screen", canvas->transform(), {0, 0, 1920, 1080});
  auto* panel = MakePanel();
  panel->SetParent(screen->transform(), true);
  // A Ref turns false once its object is destroyed, while the raw panel pointer would dangle; the
  // check at the end needs the former.
  Engine::Ref<Engine::RectTransform> target(panel);
  Navigation::FocusButtonsInRect(panel, false);
  ASSERT_TRUE(RunUntil([] { return Navigation::Instance() != nullptr; }));
  Frames(30);
  auto* overlay = Navigation::Instance();
  ASSERT_EQ(panel->parent(), overlay->FocusRoot());
  // The tap changes the scene: the screen goes while the mask fades out.
  buttons[0]->SimulateClick();
  // The panel hangs under the overlay at this moment, so destroying the screen does not take it
  // along. The overlay itself has to remove it when the fade ends.
  Engine::Object::DestroyImmediate(screen);
  ASSERT_TRUE(RunUntil([&] { return !overlay->IsSequenceRunning(); }));
  // Destruction may wait for the end of a frame, so two more frames pass before the target is
  // expected to be gone.
  Frames(2);
  EXPECT_FALSE(target);
  EXPECT_EQ(overlay->FocusRoot()->childCount(), 0);
  EXPECT_EQ(InputManager::LockCount(), 0);
}

// With no button inside there is nothing to click, so neither time nor the back key ends the
// sequence; the caller has to.
TEST_F(NavigationTest, ASpotlightWithoutButtonsWaitsUntilClearAndTheBackKeyFindsNothing) {
  auto* empty = static_cast<Engine::RectTransform*>(Place("Empty", canvas->transform(), {100, 100, 200, 200})->transform());
  Navigation::FocusButtonsInRect(empty, false);
  ASSERT_TRUE(RunUntil([] { return Navigation::Instance() != nullptr; }));
  Frames(60);
  auto* overlay = Navigation::Instance();
  EXPECT_TRUE(overlay->IsSequenceRunning());
  BackKeyManager::Object()->OnBackKey();
  Frames(30);
  EXPECT_TRUE(overlay->IsSequenceRunning());
  // No frames run between this call and the checks: Clear stops the sequence, returns the target,
  // hides the root and releases input before it comes back.
  Navigation::Clear();
  EXPECT_FALSE(overlay->IsSequenceRunning());
  EXPECT_EQ(empty->parent(), canvas->transform());
  EXPECT_FALSE(overlay->IsRootShown());
  EXPECT_EQ(InputManager::LockCount(), 0);
}

TEST_F(NavigationTest, TheBackKeyClicksEverySpotlightedButton) {
  auto* panel = MakePanel();
  int first = 0, second = 0;
  buttons[0]->SetOnClick([&] { ++first; });
  buttons[1]->SetOnClick([&] { ++second; });
  Navigation::FocusButtonsInRect(panel, false);
  // Waits for the lock to go, since a press during the opening would test the lock and not the
  // spotlight.
  ASSERT_TRUE(RunUntil([] { return Navigation::Instance() && !Navigation::Instance()->IsInputLocked(); }));
  Frames(30);
  // The first click already starts the end of the spotlight, yet the second button's handler must
  // still run from the same press.
  BackKeyManager::Object()->OnBackKey();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  ASSERT_TRUE(RunUntil([] { return !Navigation::Instance()->IsSequenceRunning(); }));
  EXPECT_EQ(panel->parent(), canvas->transform());
  // The back key's action went with the spotlight.
  BackKeyManager::Object()->OnBackKey();
  // Still one click each, 1 + 1 = 2: a back key action left behind would have raised the sum.
  EXPECT_EQ(first + second, 2);
}

// A button's own one-time handler set before the spotlight still runs with the continuation.
TEST_F(NavigationTest, ASpotlightKeepsAButtonsOwnOneTimeHandler) {
  auto* panel = MakePanel();
  int once = 0;
  // A one-time handler is easy to lose when the spotlight adds its own continuation to the same
  // button.
  buttons[0]->SetOnClickOnce([&] { ++once; });
  Navigation::FocusButtonsInRect(panel, false);
  ASSERT_TRUE(RunUntil([] { return Navigation::Instance() && !Navigation::Instance()->IsInputLocked(); }));
  Frames(30);
  buttons[0]->SimulateClick();
  EXPECT_EQ(once, 1);
  ASSERT_TRUE(RunUntil([] { return !Navigation::Instance()->IsSequenceRunning(); }));
  EXPECT_EQ(panel->parent(), canvas->transform());
  buttons[0]->SimulateClick();
  // The handler was used up by the click in the spotlight and must not come back when the button
  // is restored.
  EXPECT_EQ(once, 1);
}

TEST_F(NavigationTest, TheGuideDialogTurnsPagesByButtonsAndFlicksWithinItsEnds) {
  int closed = 0;
  Navigation::OpenNavigationDialog("Guide_Three", [&] { ++closed; });
  ASSERT_TRUE(RunUntil([] { return Navigation::Instance() && Navigation::Instance()->Dialog()->IsOpened(); }));
  Frames(3);
  auto* dialog = Navigation::Instance()->Dialog();
  // Three page rows give indexes 0 to 2.
  EXPECT_EQ(dialog->MaxPageIndex(), 2);
  EXPECT_FALSE(dialog->IsLeftArrowShown());
  EXPECT_TRUE(dialog->IsRightArrowShown());
  EXPECT_EQ(dialog->ButtonText()->GetText(), "次へ");
  // The table holds the bare name guide_gacha_01; the folder and the .png ending are added on the
  // way to the loader.
  EXPECT_EQ(sprites->asked.front(), "BundleObjects/Navigation/guide_gacha_01.png");
  // The page without text takes the large picture size, the others the normal one.
  const auto& items = dialog->Scroll()->Items();
  ASSERT_EQ(items.size(), 3u);
  auto size = [&](int i) { return static_cast<Engine::RectTransform*>(items[i]->Image()->transform())->sizeDelta(); };
  // These sizes are not the defaults in NavigationDialogs.h, 1200 by 640 and 1000 by 480, so the
  // expected numbers have to follow the overlay's content when it changes.
  EXPECT_EQ(size(1), (Engine::Vector2{1000, 500}));
  EXPECT_EQ(size(0), (Engine::Vector2{1000, 440}));

  dialog->OnFlick(-300, 40);  // to the left: forward
  Frames(30);
  EXPECT_EQ(dialog->NowPageIndex(), 1);
  EXPECT_TRUE(dialog->IsLeftArrowShown());
  // Checked through the next click: from page 1 the button leads to 2. Had this flick counted as a
  // step back, the button would have led only to 1.
  dialog->OnFlick(20, 300);  // more vertical than horizontal: nothing
  dialog->CenterButton()->SimulateClick();
  Frames(30);
  EXPECT_EQ(dialog->NowPageIndex(), 2);
  EXPECT_EQ(dialog->ButtonText()->GetText(), "閉じる");
  EXPECT_FALSE(dialog->IsRightArrowShown());
  // The last page neither wraps to the first nor closes on a flick; closing is left to the button.
  dialog->OnFlick(-300, 0);  // beyond the last page: nothing
  Frames(30);
  EXPECT_EQ(dialog->NowPageIndex(), 2);
  EXPECT_EQ(InputManager::LockCount(), 0);
  // The same button that turned the page before now closes, because the index equals the last one.
  dialog->CenterButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  EXPECT_FALSE(Navigation::Instance()->IsRootShown());
}

TEST_F(NavigationTest, AOnePageGuideHasNoArrowsAndClosesFromItsButton) {
  int closed = 0;
  Navigation::OpenNavigationDialog("Guide_One", [&] { ++closed; });
  ASSERT_TRUE(RunUntil([] { return Navigation::Instance() && Navigation::Instance()->Dialog()->IsOpened(); }));
  auto* dialog = Navigation::Instance()->Dialog();
  EXPECT_FALSE(dialog->IsLeftArrowShown());
  EXPECT_FALSE(dialog->IsRightArrowShown());
  EXPECT_EQ(dialog->ButtonText()->GetText(), "閉じる");
  Frames(2);
  dialog->CenterButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  // A guide without pages calls back at once and counts as having no guide button.
  Navigation::OpenNavigationDialog("Guide_NoPages", [&] { ++closed; });
  // No frame runs between the call and this check, so the callback came from inside the call: 1
  // from the first guide and 1 from this one.
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(Navigation::IsEnableNavigation("Guide_NoPages"));
  EXPECT_TRUE(Navigation::IsEnableNavigation("Guide_One"));
}

// The guide's talks, ended by the test.
class HeldTalks final : public ITutorialStory {
 public:
  // Scenes and additive parts finish at once, so only a talk can hold a test up.
  void PlayScene(const std::string&, TutorialStoryKind, Action onComplete) override { onComplete.Call(); }
  void PlayAdditive(const std::string&, Action onEnd) override { onEnd.Call(); }
  void ReleaseAdditive() override {}
  // Keeps the callback instead of calling it, which lets a test look at the overlay while the talk
  // is still on. There is room for one talk: a second would replace the first one's callback.
  void PlayTalk(std::uint32_t scenarioId, Action onEnd) override {
    talks.push_back(scenarioId);
    pending = std::move(onEnd);
  }
  std::vector<std::uint32_t> talks;
  Action pending;
};

// A guide with a scenario plays its talk first; its pages open once the talk has ended.
TEST_F(NavigationTest, AGuidesTalkPlaysBeforeItsPages) {
  auto story = std::make_shared<HeldTalks>();
  TutorialStory::Set(story);
  int done = 0;
  ASSERT_TRUE(Navigation::PlayNavigation("Guide_Talk", [&] { ++done; }));
  Frames(10);
  // The id comes from the guide's row in the table written at set-up, and the talk must be asked
  // for exactly once.
  EXPECT_EQ(story->talks, std::vector<std::uint32_t>{10701});
  EXPECT_FALSE(Navigation::Instance() && Navigation::Instance()->Dialog()->IsOpened());
  // pending is emptied before the call, so a talk started from inside the callback could store its
  // own without being overwritten.
  std::exchange(story->pending, nullptr).Call();
  ASSERT_TRUE(RunUntil([] { return Navigation::Instance() && Navigation::Instance()->Dialog()->IsOpened(); }));
  Frames(2);
  Navigation::Instance()->Dialog()->CenterButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return done == 1; }));
  EXPECT_EQ(MngSaveData::NavigationSaveData().NavigationIdHash().count("Guide_Talk"), 1u);
  EXPECT_EQ(InputManager::LockCount(), 0);
  // The story is set globally, so it is taken out again before the test ends.
  TutorialStory::Set(nullptr);
}

// The shipped training guide has a talk, and the story scripts hold it.
TEST(NavigationContent, TheShippedTrainingGuidesTalkHasAScript) {
  // A plain TEST without the fixture: it reads the shipped table in place of the small one, and
  // needs no overlay.
  ASSERT_TRUE(MstTesting::WriteAndLoad<NavigationMstTable>(Testing::ReadShipped("navigation.csv")));
  const auto row = NavigationMstTable::Get(NavigationId::SubTutorial_Training);
  ASSERT_TRUE(row);
  ASSERT_NE(row->MasterScenarioId(), 0u);
  char name[16];
  // Pads to eight digits, so 10701 becomes 00010701.csv. The largest 32-bit id has ten digits, and
  // with the ending and the final zero that makes 15 characters, which fits the 16.
  std::snprintf(name, sizeof name, "%08u.csv", static_cast<unsigned>(row->MasterScenarioId()));
  EXPECT_TRUE(fs::exists(fs::path(LUMEVA_CONTENT_DIR) / "adventure/Scenario/MainStory" / name)) << name;
}

TEST_F(NavigationTest, AOnceOnlyGuideIsRememberedOnlyAfterItsDialogClosed) {
  int done = 0;
  // Its condition (one of item 900) is not met: skipped and not remembered.
  EXPECT_FALSE(Navigation::PlayNavigation("Guide_Item", [&] { ++done; }));
  // The callback runs for a skipped guide too, so a caller can put its next step there whether or
  // not a guide is shown.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(MngSaveData::NavigationSaveData().NavigationIdHash().count("Guide_Item"), 0u);
  EXPECT_FALSE(Navigation::PlayNavigation("Guide_Unknown", [&] { ++done; }));
  EXPECT_EQ(done, 2);

  EXPECT_TRUE(Navigation::PlayNavigation("Guide_One", [&] { ++done; }));
  ASSERT_TRUE(RunUntil([] { return Navigation::Instance() && Navigation::Instance()->Dialog()->IsOpened(); }));
  // The dialog is open but the id is not yet recorded, so a guide cut off here would be shown
  // again.
  EXPECT_EQ(MngSaveData::NavigationSaveData().NavigationIdHash().count("Guide_One"), 0u);
  Frames(2);
  Navigation::Instance()->Dialog()->CenterButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return done == 3; }));
  // Loads a separate copy of the save data, which proves that the id was written out and not just
  // kept in memory.
  EXPECT_EQ(Data::SaveData::NavigationSaveData::Load().NavigationIdHash().count("Guide_One"), 1u);
  EXPECT_FALSE(Navigation::PlayNavigation("Guide_One", [&] { ++done; }));
  // The four calls are the unmet condition, the unknown id, the guide shown and its repeat; each
  // one answered once.
  EXPECT_EQ(done, 4);
}

// Two callers asking for the overlay in one frame share its one load: each is answered once,
// with the overlay there, and the second overlay a second load would make never appears.
TEST_F(NavigationTest, TwoCallersAskingForTheOverlayAtOnceShareItsLoad) {
  // With an overlay already there no load would start and the test would prove nothing.
  ASSERT_EQ(Navigation::Instance(), nullptr);
  std::vector<Navigation*> seen;
  for (int i = 0; i < 2; ++i) Navigation::LoadScene([&] { seen.push_back(Navigation::Instance()); });
  ASSERT_TRUE(RunUntil([&] { return seen.size() == 2; }));
  // Extra frames give a late second answer or a second overlay time to appear before the counts
  // are taken.
  Frames(3);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_NE(seen[0], nullptr);
  EXPECT_EQ(seen[0], seen[1]);
  int overlays = 0;
  // The kept scene is added by hand, because the loop that follows covers just the scenes the
  // manager lists by index.
  std::vector<Engine::Scene> scenes{Engine::SceneManager::KeptScene()};
  for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) scenes.push_back(Engine::SceneManager::GetSceneAt(i));
  for (const auto& scene : scenes)
    for (auto* root : scene.GetRootGameObjects())
      overlays += static_cast<int>(root->GetComponentsInChildren<Navigation>(true).size());
  EXPECT_EQ(overlays, 1);
}

TEST_F(NavigationTest, DecliningTheSkipKeepsTheSubTutorialOpen) {
  // Starts as true, so the false expected at the end can only come from the callback.
  bool skipped = true;
  int closed = 0;
  Navigation::OpenSubtutorialDialog("チャットを始めよう", [&](bool s) { skipped = s, ++closed; }, true);
  ASSERT_TRUE(RunUntil([] { return Navigation::Instance() && Navigation::Instance()->SubDialog()->IsOpen(); }));
  Frames(2);
  auto* sub = Navigation::Instance()->SubDialog();
  sub->SkipButton()->SimulateClick();
  // The skip button does not close the sub-tutorial directly; it first asks through the shared
  // text dialog.
  ASSERT_TRUE(RunUntil([] { return TextDialog::Object()->IsOpened(); }));
  Frames(2);
  // Escape is the declining answer, so afterwards the sub-tutorial must still be open and
  // unskipped.
  TextDialog::Object()->EscapeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([] { return TextDialog::Object()->IsClosed(); }));
  Frames(5);
  EXPECT_TRUE(sub->IsOpen());
  EXPECT_FALSE(sub->IsSkiped);
  EXPECT_EQ(TextDialog::Object()->GetComponent<Engine::Canvas>()->sortingOrder(), 1100) << "lifted above the overlay only while open";
  // The back key closes it without a skip.
  BackKeyManager::Object()->OnBackKey();
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  EXPECT_FALSE(skipped);
}

// Fixture for the drawn comparisons, with the same tables and sprites but without the save data
// reload and text dialog of the other one.
class NavigationPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseNavigationContent();
    sprites = std::make_shared<PageSprites>();
    SpriteLoader::SetSource(sprites);
  }
  void TearDown() override {
    SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  std::shared_ptr<PageSprites> sprites;
};

TEST_P(NavigationPictureTest, GuideDialog) {
  Navigation::OpenNavigationDialog("Guide_Three", nullptr);
  // At most 60 steps, and the loop may run out without a dialog, which is why the instance is
  // checked before drawing.
  for (int i = 0; i < 60 && !(Navigation::Instance() && Navigation::Instance()->Dialog()->IsOpened()); ++i) Frames();
  Frames(12);
  ASSERT_NE(Navigation::Instance(), nullptr);
  EXPECT_TRUE(Matches(Name("navigation_guide"), Drawn()));
}

TEST_P(NavigationPictureTest, SpotlightAndSubTutorial) {
  auto* panel = Testing::StretchedUI("Target", screen->transform());
  auto* prt = static_cast<Engine::RectTransform*>(panel->transform());
  // Both anchors sit at the centre, so the size delta below is the full size, 400 by 130, and does
  // not vary with the screen.
  prt->setAnchorMin({0.5f, 0.5f});
  prt->setAnchorMax({0.5f, 0.5f});
  prt->setSizeDelta({400, 130});
  prt->setAnchoredPosition({0, -120});
  // A null sprite leaves a plain coloured rectangle, which keeps the reference picture independent
  // of any art.
  panel->AddComponent<Engine::Image>()->setSprite(nullptr);
  panel->GetComponent<Engine::Image>()->setColor(Engine::Color(1.0f, 0.45f, 0.66f, 1));
  panel->AddComponent<ButtonEvent>();
  Navigation::FocusButtonsInRect(prt, false);
  for (int i = 0; i < 60 && !Navigation::Instance(); ++i) Frames();
  // The picture is taken after the mask has had time to settle, as a frame from the middle of a
  // fade would not match.
  Frames(30);
  EXPECT_TRUE(Matches(Name("navigation_spotlight"), Drawn()));
}

// Runs each TEST_P above once per screen in the list, with the screen's name as part of the test
// name.
INSTANTIATE_TEST_SUITE_P(Screens, NavigationPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
