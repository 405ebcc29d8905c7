// The help overlay from its micro scene: loaded once and kept, its dialog opened again without
// a second load, the caller told once when it closes, and its picture at 1920 x 1080.
#include "lumeva/help/HelpScene.h"

#include <gtest/gtest.h>

#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/consume/testing/PeripheryTemplates.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using Lumeva::HelpScene;

class HelpSceneTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nHelp_DialogTitle,ヘルプ,Help,1\n"));
    Testing::UsePeripheryTemplates();
    Tarsk::InputManager::Construct();
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  }
  template <class F>
  bool RunUntil(F done) {
    for (int i = 0; i < 240 && !done(); ++i) Frames();
    return done();
  }
};

TEST_P(HelpSceneTest, TheOverlayLoadsOnceAndTellsItsCallerOnceWhenTheDialogCloses) {
  int closed = 0;
  HelpScene::Open([&] { ++closed; });
  ASSERT_TRUE(RunUntil([] { return HelpScene::Instance() != nullptr && HelpScene::Instance()->Dialog()->IsOpened(); }));
  auto* scene = HelpScene::Instance();
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  for (int i = 0; i < 5; ++i) EXPECT_NE(scene->Dialog()->HelpButton(i), nullptr) << i;
  Frames(20);
  EXPECT_TRUE(Matches(Name("help_scene"), Drawn()));

  scene->Dialog()->Close();
  ASSERT_TRUE(RunUntil([&] { return closed == 1; }));
  Frames(10);
  EXPECT_EQ(closed, 1);
  // Opened again: the same overlay, nothing loaded, the new caller told when it closes.
  HelpScene::Open([&] { closed += 10; });
  EXPECT_EQ(HelpScene::Instance(), scene);
  ASSERT_TRUE(RunUntil([&] { return scene->Dialog()->IsOpened(); }));
  scene->Dialog()->Close();
  ASSERT_TRUE(RunUntil([&] { return closed == 11; }));
}

// A micro scene that holds no overlay: the caller is told at once, nothing stays locked, and a
// later opening tries again.
TEST_P(HelpSceneTest, AnOverlaySceneWithoutTheOverlayTellsItsCallerAtOnce) {
  Engine::SceneManager::RegisterScene(Tarsk::SceneName::GetSceneName(Tarsk::SceneType::HelpScene),
                                      [](Engine::Scene) { Engine::SceneObject::CreateUI("NoOverlay"); });
  int closed = 0;
  HelpScene::Open([&] { ++closed; });
  ASSERT_TRUE(RunUntil([&] { return closed > 0; }));
  Frames(10);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(HelpScene::Instance(), nullptr);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  HelpScene::Open([&] { ++closed; });
  ASSERT_TRUE(RunUntil([&] { return closed > 1; }));
  EXPECT_EQ(closed, 2);
}

// A second overlay made while one is kept removes itself; the kept one stays the overlay.
TEST_P(HelpSceneTest, ASecondOverlayRemovesItself) {
  HelpScene::Open(nullptr);
  ASSERT_TRUE(RunUntil([] { return HelpScene::Instance() != nullptr; }));
  auto* kept = HelpScene::Instance();
  auto* second = Engine::SceneObject::CreateUI("SecondOverlay");
  Engine::Ref<Engine::SceneObject> watch(second);
  second->AddComponent<HelpScene>();
  Frames(2);
  EXPECT_FALSE(watch) << "the second overlay is destroyed";
  EXPECT_EQ(HelpScene::Instance(), kept);
}

INSTANTIATE_TEST_SUITE_P(Screens, HelpSceneTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         Testing::UiPictureScreenName);

}  // namespace
