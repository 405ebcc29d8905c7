// The member book on the scene stack: the list opens on the first group, a member opens the
// page on that member, and popping the page brings the list back on the member's group.
#include "lumeva/book/BookScenes.h"

#include <gtest/gtest.h>

#include "lumeva/cards/testing/CardScreenContent.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/dialog/UIController.h"

namespace {

using Tarsk::SceneController;
using Tarsk::SceneType;

class BookScenesTest : public Tarsk::ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    [[maybe_unused]] volatile auto keep = &Engine::HorizontalLayoutGroup::setSpacing;
    Engine::Screen::SetResolution(1920, 1080);
    Lumeva::CardTesting::UseCardScreenContent({LUMEVA_NODES_ART});
    ::Testing::CopyArt(std::filesystem::path(LUMEVA_UI_BUILT) / "UI/Book", "UI/Book", ".png");
    Lumeva::MemberIllustrateCharaTopScene::ClearCharacterNode();
  }
  void TearDown() override {
    Lumeva::MemberIllustrateCharaTopScene::ClearCharacterNode();
    Tarsk::SpriteLoader::SetSource(nullptr);
    MemberManagerTest::TearDown();
  }
  bool Top(SceneType type) {
    return RunUntil([type] { return SceneController::TopSceneType() == type && !SceneController::IsSwitching() && Tarsk::InputManager::LockCount() == 0; });
  }
};

TEST_F(BookScenesTest, AMemberOpensHerPageAndTheListComesBackOnHerGroup) {
  SceneController::CleanPushSceneSingle(SceneType::MemberIllustrateListScene);
  ASSERT_TRUE(Top(SceneType::MemberIllustrateListScene));
  auto* list = Lumeva::MemberIllustrateListScene::Instance();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->Controller(), nullptr);
  EXPECT_EQ(list->Controller()->SelectCategory(), Tarsk::BAND_CATEGORY::TRUV);
  list->OnNextScene(Tarsk::CharacterMstTable::Get(203));
  ASSERT_TRUE(Top(SceneType::MemberIllustrateCharaTopScene));
  auto* page = Lumeva::MemberIllustrateCharaTopScene::Instance();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->Controller(), nullptr);
  EXPECT_EQ(page->Controller()->Shown()->Id(), 203u);
  EXPECT_TRUE(RunUntil([page] { return page->Controller()->ContentsAlpha() == 1.0f; })) << "the contents come in after the wipe";
  page->Controller()->OnNext();
  ASSERT_TRUE(RunUntil([page] { return page->Controller()->Shown()->Id() == 204u && Tarsk::InputManager::LockCount() == 0; }))
      << "the next member, and the input free again";
  // A screen over the page and back: the member last shown, on the card album tab.
  page->Controller()->MenuSwitch(false);
  page->PushSceneAdditive(SceneType::MemberIllustrateListScene);
  ASSERT_TRUE(Top(SceneType::MemberIllustrateListScene));
  Lumeva::MemberIllustrateListScene::Instance()->PopScene();
  ASSERT_TRUE(Top(SceneType::MemberIllustrateCharaTopScene));
  page = Lumeva::MemberIllustrateCharaTopScene::Instance();
  EXPECT_EQ(page->Controller()->Shown()->Id(), 204u);
  EXPECT_TRUE(page->Controller()->IsAlbum());
  EXPECT_TRUE(RunUntil([page] { return page->Controller()->ContentsAlpha() == 1.0f; }));
  page->PopScene();
  ASSERT_TRUE(Top(SceneType::MemberIllustrateListScene));
  EXPECT_EQ(Lumeva::MemberIllustrateListScene::Instance()->Controller()->SelectCategory(), Tarsk::BAND_CATEGORY::PLOMRE);
}

}  // namespace
