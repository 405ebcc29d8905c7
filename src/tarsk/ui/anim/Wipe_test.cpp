/*
 * Drives the static WipeSystem calls through whole wipes: PreparePlay brings a cover over the
 * screen and reports ready, Play takes it away and reports the end, and Clear resets both. The
 * tests step the engine with Frames and count callbacks, so a check made before the next Frames
 * call shows what happened inside the call itself. The cover template and the system are installed
 * separately, which lets a test run with neither, with a system alone or with both. The
 * parameterised tests at the end compare a half-finished wipe with stored pictures.
 */
#include "tarsk/ui/anim/WipeSystem.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/templates/SceneTemplate.h"
#include "tarsk/masterdata/Loader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "tarsk/mst/story/WipeTables.h"
#include "tarsk/ui/anim/WipePorts.h"
#include "tarsk/ui/anim/testing/AnimTestSupport.h"

namespace {

using Lumeva::WipeSystem;
namespace fs = std::filesystem;

// Content goes to a folder below the fixture's root, so the cover is absent until a test calls
// InstallCover. The system is likewise absent until MakeSystem.
class WipeTest : public Testing::AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    Testing::UseAnimTemplates();
    Tarsk::Loader::SetContentRoot(root / "content");
    Engine::Application::SetResourcesPath(LUMEVA_BUILT_CONTENT);  // the art; after the content root, which sets it too
    Frames(1);
  }
  // Puts the cover template where the controller looks for it. It may also run after MakeSystem: a
  // system that found no cover before picks the file up at its next preparation. Overwriting lets
  // it be called on a folder that already has the file.
  void InstallCover() {
    const fs::path target = root / "content" / Lumeva::WipeController::kWipeTemplatePath;
    fs::create_directories(target.parent_path());
    fs::copy_file(fs::path(LUMEVA_ANIM_TEMPLATES) / "Wipe_Comic.json", target, fs::copy_options::overwrite_existing);
  }
  // The frame after instantiation lets the wipe object start before Instance() is read.
  void MakeSystem() {
    Engine::SceneTemplate::Load("WipeSystem")->Instantiate();
    Frames(1);
    ASSERT_NE(WipeSystem::Instance(), nullptr);
  }
  // Runs frames until `n` reaches `value` (at most 120).
  void Until(const int& n, int value) {
    // The frame limit turns a callback that never comes into a failed check in the test instead of
    // an endless loop.
    for (int i = 0; i < 120 && n < value; ++i) Frames(1);
  }
};

// With nobody to show a cover, the callbacks must still run, in order and before the call returns,
// or a screen change waiting for them would hang. No frame is run here for that reason.
TEST_F(WipeTest, WithoutASystemEveryCallbackRunsAtOnce) {
  std::string order;
  WipeSystem::Play(5, [&] { order += "ready "; }, [&] { order += "ended"; });
  EXPECT_EQ(order, "ready ended");
  int n = 0;
  WipeSystem::PreparePlay(Count(n));
  WipeSystem::Play(Count(n));
  WipeSystem::Clear();
  // Two calls took a callback, PreparePlay and Play; Clear takes none.
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(WipeSystem::IsActive());
  EXPECT_EQ(WipeSystem::PrevWipeId(), 0u);
}

TEST_F(WipeTest, PrepareCoversThenPlayUncovers) {
  InstallCover();
  MakeSystem();
  EXPECT_EQ(WipeSystem::PrevWipeId(), 3u);
  int ready = 0, ended = 0;
  WipeSystem::PreparePlay(5, Count(ready));
  EXPECT_EQ(WipeSystem::PrevWipeId(), 5u);
  Until(ready, 1);
  ASSERT_EQ(ready, 1);
  EXPECT_TRUE(WipeSystem::IsReady());
  EXPECT_TRUE(WipeSystem::IsActive());
  // The cover now stays closed until Play. Ten idle frames show that ready is not reported again
  // while it waits.
  Frames(10);
  EXPECT_EQ(ready, 1);
  WipeSystem::Play(Count(ended));
  // Ready ends as soon as Play is called, while active lasts until the uncovering is over.
  EXPECT_FALSE(WipeSystem::IsReady());
  EXPECT_TRUE(WipeSystem::IsActive());
  Until(ended, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(WipeSystem::IsActive());
  // The finished cover is switched off but not destroyed, so the controller can still return it.
  EXPECT_FALSE(WipeSystem::Instance()->Controller()->CurrentWipeObject()->sceneObject()->activeSelf());
  // A preparation without an id records 0 at once, replacing the 5 of the earlier one.
  WipeSystem::PreparePlay(Count(ready));
  EXPECT_EQ(WipeSystem::PrevWipeId(), 0u);
}

// Two callers play one prepared wipe (a screen's entrance and the code that prepared it): the
// wipe runs once, to its end, and each caller hears of the end once.
TEST_F(WipeTest, APlayDuringTheWipeJoinsItAndEachCallerHearsTheEndOnce) {
  InstallCover();
  MakeSystem();
  int ready = 0, first = 0, second = 0;
  WipeSystem::PreparePlay(5, Count(ready));
  Until(ready, 1);
  ASSERT_EQ(ready, 1);
  WipeSystem::Play(Count(first));
  // Two frames put the second Play inside the running wipe, well before its end.
  Frames(2);
  WipeSystem::Play(Count(second));
  EXPECT_TRUE(WipeSystem::IsActive());
  Until(second, 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(WipeSystem::IsActive());
  // At 60 frames a second, 30 frames are the full 0.5 s of a wipe state, so a second run started
  // by the joined Play would show up as an extra count.
  Frames(30);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(WipeTest, SecondPreparationReplacesTheFirstCover) {
  InstallCover();
  MakeSystem();
  int first = 0, second = 0;
  WipeSystem::PreparePlay(1, Count(first));
  // Three frames are enough for the cover to load but far too few for its 0.5 s closing state, so
  // the first preparation is replaced before it can report ready.
  Frames(3);
  auto* firstCover = WipeSystem::Instance()->Controller()->CurrentWipeObject();
  ASSERT_NE(firstCover, nullptr);
  // The reference turns false when its object is destroyed, which a plain pointer could not show.
  Engine::Ref<Lumeva::WipeObject> firstRef = firstCover;
  WipeSystem::PreparePlay(2, Count(second));
  Until(second, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(first, 0) << "dropped with the first cover";
  EXPECT_FALSE(firstRef);
  int covers = 0;
  // Counts the covers below the controller: a first cover left behind would make this 2.
  for (auto* o : WipeSystem::Instance()->Controller()->sceneObject()->GetComponentsInChildren<Lumeva::WipeObject>(true))
    covers += o != nullptr;
  EXPECT_EQ(covers, 1);
}

// Without a cover file, a preparation still reports ready but leaves nothing active, so the Play
// after it ends within the call.
TEST_F(WipeTest, MissingCoverStillCallsBackAndClearResets) {
  MakeSystem();
  int ready = 0, ended = 0;
  WipeSystem::PreparePlay(4, Count(ready));
  Until(ready, 1);
  EXPECT_EQ(ready, 1);
  EXPECT_FALSE(WipeSystem::IsActive());
  WipeSystem::Play(Count(ended));
  EXPECT_EQ(ended, 1);

  InstallCover();
  WipeSystem::PreparePlay(4, Count(ready));
  // The count stands at 1 from the coverless preparation, so 2 means the real cover has closed.
  Until(ready, 2);
  WipeSystem::Clear();
  // Clear returns to 3, the id a new system starts with, not to the 4 just prepared.
  EXPECT_EQ(WipeSystem::PrevWipeId(), 3u);
  EXPECT_FALSE(WipeSystem::IsActive());
  WipeSystem::Play(Count(ended));
  EXPECT_EQ(ended, 2);
}

TEST_F(WipeTest, ScreenshotGoesToBeforeImagesThroughPrivateMaterials) {
  MakeSystem();
  auto* controller = WipeSystem::Instance()->Controller();
  int captured = 0;
  controller->CaptureScreenshot(Count(captured));
  EXPECT_EQ(captured, 0) << "taken at the end of the frame";
  Frames(1);
  ASSERT_EQ(captured, 1);
  Engine::Texture2D* shot = controller->BeforeScreenshot();
  ASSERT_NE(shot, nullptr);
  // rfind with position 0 can match only at the start, so this tests the name's prefix.
  EXPECT_EQ(shot->name().rfind("FrameBuffer_", 0), 0u);

  auto* object = Engine::SceneObject::CreateUI("Before");
  auto* image = object->AddComponent<Engine::Image>();
  Engine::Material* shared = Engine::Material::Create("shared");
  image->setMaterial(shared);
  auto* before = object->AddComponent<Lumeva::WipeBeforeImage>();
  ASSERT_NE(before->MaterialCopy(), nullptr);
  // The component works on its own copy of the material. Writing the screenshot into the shared
  // one would change every image that uses it, which the null texture checked on it below rules
  // out.
  EXPECT_NE(before->MaterialCopy(), shared);
  before->SetScreenshot(shot);
  EXPECT_EQ(before->MaterialCopy()->GetTexture(Lumeva::WipeImageBase::kScreenshotProperty), shot);
  EXPECT_EQ(shared->GetTexture(Lumeva::WipeImageBase::kScreenshotProperty), nullptr);
  // Destroys the component alone; the image stays alive and must no longer point at the copy.
  Engine::Object::DestroyImmediate(before);
  EXPECT_EQ(image->material(), nullptr);

  // The controller owns the screenshot: after Clear the reference is false, so the texture must
  // not be used beyond that.
  Engine::Ref<Engine::Texture2D> held = shot;
  WipeSystem::Clear();
  EXPECT_FALSE(held);
}

// The cover's comic panel goes to the comic setup installed at boot; the cover closes only
// once the comic has answered, and a cover replaced meanwhile drops its preparation.
TEST_F(WipeTest, TheCoverWaitsForItsComicPanelThroughThePort) {
  InstallCover();
  MakeSystem();
  std::vector<Engine::SceneObject*> panels;
  std::vector<System::Action<>> answers;
  // This setup stores the panel and its callback instead of answering, so the test decides when
  // each comic is done. Entry 0 belongs to the first cover, 1 to the second and 2 to the third.
  Lumeva::WipePorts::SetComicSetup(Lumeva::WipePorts::ComicSetup([&](Engine::SceneObject* panel, System::Action<> done) {
    panels.push_back(panel);
    answers.push_back(std::move(done));
  }));
  int ready = 0;
  WipeSystem::PreparePlay(2, Count(ready));
  for (int i = 0; i < 10 && panels.empty(); ++i) Frames(1);
  ASSERT_EQ(panels.size(), 1u);
  auto* cover = WipeSystem::Instance()->Controller()->CurrentWipeObject();
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(panels[0], cover->ComicContent());
  EXPECT_EQ(panels[0]->name(), "ComicPanel");
  // Forty frames are longer than the 30 of the closing state, so a cover that did not wait would
  // have reported ready by now.
  Frames(40);
  EXPECT_EQ(ready, 0) << "the cover waits for its comic";
  EXPECT_FALSE(WipeSystem::IsActive());
  answers[0].Call();
  Until(ready, 1);
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(WipeSystem::IsReady());

  // A cover whose comic is still loading when the next preparation replaces it.
  int dropped = 0, second = 0;
  WipeSystem::PreparePlay(3, Count(dropped));
  for (int i = 0; i < 10 && panels.size() < 2; ++i) Frames(1);
  ASSERT_EQ(panels.size(), 2u);
  WipeSystem::PreparePlay(4, Count(second));
  for (int i = 0; i < 10 && panels.size() < 3; ++i) Frames(1);
  ASSERT_EQ(panels.size(), 3u);
  // The replaced cover's comic answers late and first. That answer must neither revive its
  // preparation nor count for the cover that took its place, which has its own answer.
  answers[1].Call();
  answers[2].Call();
  Until(second, 1);
  EXPECT_EQ(second, 1);
  Frames(40);
  EXPECT_EQ(dropped, 0);
}

// After the service end every wipe call passes straight through, even with a system and a
// cover in place.
TEST_F(WipeTest, AfterTheServiceEndEveryCallPassesThrough) {
  InstallCover();
  MakeSystem();
  bool closed = true;
  // The source reads the local variable on each call, so changing it later puts the game back in
  // service without installing a new source.
  Lumeva::WipePorts::SetIsGameClosedSource(System::Func<bool>([&] { return closed; }));
  std::string order;
  WipeSystem::Play(5, [&] { order += "ready "; }, [&] { order += "ended"; });
  EXPECT_EQ(order, "ready ended");
  int n = 0;
  WipeSystem::PreparePlay(6, Count(n));
  EXPECT_EQ(n, 1);
  WipeSystem::Play(Count(n));
  EXPECT_EQ(n, 2);
  // Gives a cover that was wrongly requested time to load before the controller is checked for
  // one.
  Frames(3);
  EXPECT_EQ(WipeSystem::Instance()->Controller()->CurrentWipeObject(), nullptr) << "no cover was loaded";
  EXPECT_FALSE(WipeSystem::IsActive());
  EXPECT_EQ(WipeSystem::PrevWipeId(), 0u);
  // In service again, the wipe covers as before.
  closed = false;
  WipeSystem::PreparePlay(6, Count(n));
  // Still 2 right after the call: in service, ready waits for the cover again instead of coming at
  // once.
  EXPECT_EQ(n, 2);
  Until(n, 3);
  EXPECT_TRUE(WipeSystem::IsReady());
}

// The sound keys come from the wipe's row; a missing row or key leaves them empty.
TEST_F(WipeTest, TheRowGivesTheSoundKeys) {
  InstallCover();
  MakeSystem();
  int ready = 0;
  WipeSystem::PreparePlay(1, Count(ready));
  Until(ready, 1);
  auto* cover = WipeSystem::Instance()->Controller()->CurrentWipeObject();
  ASSERT_NE(cover, nullptr);
  const Tarsk::WipeMst row(1, "Wipe/Comic", "se_wipe_in", "se_wipe_out", 1);
  cover->Setup(&row);
  EXPECT_EQ(cover->SeKeyForReady(), "se_wipe_in");
  EXPECT_EQ(cover->SeKeyForWipe(), "se_wipe_out");
  const Tarsk::WipeMst noWipeKey(2, "Wipe/Comic", "se_wipe_in", "", 1);
  cover->Setup(&noWipeKey);
  // The row before gave "se_wipe_out", so the empty key also shows that Setup replaces old keys
  // and does not merely skip empty ones.
  EXPECT_EQ(cover->SeKeyForWipe(), "");
  cover->Setup(static_cast<const Tarsk::WipeMst*>(nullptr));
  EXPECT_EQ(cover->SeKeyForReady(), "");
}

// With a camera the screenshot is what that camera draws, its own target kept.
TEST_F(WipeTest, ACameraScreenshotIsWhatTheCameraDraws) {
  MakeSystem();
  auto* o = Engine::SceneObject::Create("ShotCamera");
  auto* camera = o->AddComponent<Engine::Camera>();
  // A solid blue clear colour needs no scene content: any pixel the camera draws is recognisable.
  camera->setClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->setBackgroundColor(Engine::Color(0, 0, 1, 1));
  // The camera's own target is 8 by 8, so a shot of screen size cannot have been read from it.
  Engine::RenderTexture* own = Engine::RenderTexture::Create(8, 8);
  camera->setTargetTexture(own);
  auto* controller = WipeSystem::Instance()->Controller();
  int captured = 0;
  controller->CaptureScreenshot(Count(captured), camera);
  Frames(1);
  ASSERT_EQ(captured, 1);
  Engine::Texture2D* shot = controller->BeforeScreenshot();
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->width(), Engine::Screen::width());
  EXPECT_EQ(shot->height(), Engine::Screen::height());
  const auto pixel = shot->GetPixel32(shot->width() / 2, shot->height() / 2);
  EXPECT_EQ(pixel.b, 255);
  EXPECT_EQ(pixel.r, 0);
  EXPECT_EQ(camera->targetTexture(), own);
}

// One picture case. The name is part of the stored picture's file name, and the size is the screen
// resolution to draw at.
struct WipeFrame {
  const char* name;
  int width, height;
  bool wiping;  // mid-"Wipe" instead of mid-"Ready"
};

class WipePictureTest : public WipeTest, public ::testing::WithParamInterface<WipeFrame> {};

// Stops the wipe in the middle of closing or opening and compares the drawn frame with its
// picture, at three aspect ratios.
TEST_P(WipePictureTest, CoverHalfwayLooksLikeComicPanels) {
  const auto frame = GetParam();
  Engine::Screen::SetResolution(frame.width, frame.height);
  InstallCover();
  Testing::MakeBackdrop();
  MakeSystem();
  int ready = 0;
  WipeSystem::PreparePlay(3, Count(ready));
  if (frame.wiping) {
    Until(ready, 1);
    WipeSystem::Play(nullptr);
  }
  // Loading takes a frame or two; then 0.25 s of the 0.5 s state.
  for (int i = 0; i < 5 && !WipeSystem::IsActive(); ++i) Frames(1);
  Frames(15);
  EXPECT_TRUE(WipeSystem::IsActive());
  // Direction and name make the picture's name, for example "wipe_out_4x3_1440x1080".
  EXPECT_TRUE(Testing::MatchesPicture(std::string("wipe_") + (frame.wiping ? "out_" : "in_") + frame.name, Testing::DrawnFrame()));
}

INSTANTIATE_TEST_SUITE_P(Screens, WipePictureTest,
                         ::testing::Values(WipeFrame{"1920x1080", 1920, 1080, false}, WipeFrame{"1920x1080", 1920, 1080, true},
                                           WipeFrame{"tall_2340x1080", 2340, 1080, false},
                                           WipeFrame{"tall_2340x1080", 2340, 1080, true},
                                           WipeFrame{"4x3_1440x1080", 1440, 1080, false},
                                           WipeFrame{"4x3_1440x1080", 1440, 1080, true}),
                         [](const auto& info) {
                           // Both directions share each size, so the prefix keeps the test names
                           // unique, as in "In1920x1080" and "Out1920x1080".
                           return std::string(info.param.wiping ? "Out" : "In") + std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
