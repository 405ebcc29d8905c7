// The member book on the scene stack: the list opens on the first group, a member opens the
// page on that member, and popping the page brings the list back on the member's group.
#include "lumeva/book/BookScenes.h"

#include <gtest/gtest.h>

#include "lumeva/cards/testing/CardScreenContent.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/dialog/UIController.h"
#include "lumeva/book/testing/HeldSignSource.h"
#include "tarsk/ui/nodes/testing/CardArtSource.h"

namespace {

using Tarsk::SceneController;
using Tarsk::SceneType;

// Fixture for both book scenes: SetUp supplies member data, a 1920x1080 screen and the built book
// art. The ring position is cleared before and after each test, because it is static and
// MemberIllustrateCharaTopRing::Open keeps an existing one; a leftover would open the page on
// another test's member.
class BookScenesTest : public Tarsk::ManagerTesting::MemberManagerTest {
 protected:
  void SetUp() override {
    MemberManagerTest::SetUp();
    // The volatile store cannot be dropped by the optimiser, so the test binary keeps a reference
    // to setSpacing.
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
  // The scene type alone is not enough: the wanted scene can be on top while the switch or an
  // entry animation still runs. Waiting for zero input locks as well means the next step acts on a
  // screen that takes input.
  bool Top(SceneType type) {
    return RunUntil([type] { return SceneController::TopSceneType() == type && !SceneController::IsSwitching() && Tarsk::InputManager::LockCount() == 0; });
  }
};

// The page's opening holds the scene stack until the member's tabs are filled and every one
// of her pictures has reported; a picture not found still ends it.
TEST_F(BookScenesTest, ThePageOpensOnceTheMembersTabsAndPicturesAreSet) {
  SceneController::CleanPushSceneSingle(SceneType::MemberIllustrateListScene);
  ASSERT_TRUE(Top(SceneType::MemberIllustrateListScene));
  // The wrapper goes around the ordinary art source and is set only after the list has opened, so
  // the list's own pictures are not held back.
  auto held = std::make_shared<Lumeva::BookTesting::HeldSignSource>(std::make_shared<::Testing::CardArtSource>(std::vector<std::filesystem::path>{LUMEVA_NODES_ART}));
  Tarsk::SpriteLoader::SetSource(held);
  Lumeva::MemberIllustrateListScene::Instance()->OnNextScene(Tarsk::CharacterMstTable::Get(203));
  ASSERT_TRUE(RunUntil([&] { return !held->held.empty(); })) << "the page asks for her signature";
  auto* page = Lumeva::MemberIllustrateCharaTopScene::Instance();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->Controller()->Shown()->Id(), 203u) << "her tabs are filled";
  // Many frames pass on purpose: a page that merely loaded slowly would be through by now, while
  // one waiting for the report must still be switching.
  Tick(120);
  EXPECT_TRUE(SceneController::IsSwitching()) << "the scene stack waits for her signature";
  EXPECT_TRUE(Tarsk::InputManager::Locks());
  held->AnswerAll();
  ASSERT_TRUE(Top(SceneType::MemberIllustrateCharaTopScene)) << "opened once the picture reported, though none was found";
  EXPECT_EQ(page->Controller()->Shown()->Id(), 203u);
}

TEST_F(BookScenesTest, AMemberOpensHerPageAndTheListComesBackOnHerGroup) {
  SceneController::CleanPushSceneSingle(SceneType::MemberIllustrateListScene);
  // On the way in the strip comes down from above and the arrows fade in.
  float stripMaxY = -1e9f, arrowsMin = 1.0f;
  // The extremes are sampled inside the wait, since the strip's height and the arrows' alpha
  // during the entry cannot be read afterwards. The instance and its controller are tested because
  // neither has to exist in the first frames.
  ASSERT_TRUE(RunUntil([&] {
    if (auto* l = Lumeva::MemberIllustrateListScene::Instance(); l && l->Controller()) {
      stripMaxY = std::max(stripMaxY, static_cast<Engine::RectTransform*>(l->Controller()->transform()->Find("Strip"))->anchoredPosition().y);
      arrowsMin = std::min(arrowsMin, l->Controller()->ArrowsAlpha());
    }
    return SceneController::TopSceneType() == SceneType::MemberIllustrateListScene && !SceneController::IsSwitching() &&
           Tarsk::InputManager::LockCount() == 0;
  }));
  auto* list = Lumeva::MemberIllustrateListScene::Instance();
  ASSERT_NE(list, nullptr);
  ASSERT_NE(list->Controller(), nullptr);
  ASSERT_NE(list->MenuTween(), nullptr) << "the contents' menu tween";
  Tick(30);
  auto* strip = static_cast<Engine::RectTransform*>(list->Controller()->transform()->Find("Strip"));
  // With the strip at rest at 330, some frame must have shown it above 630.
  EXPECT_GT(stripMaxY, strip->anchoredPosition().y + 300.0f) << "the strip comes down into place";
  EXPECT_LT(arrowsMin, 0.5f) << "the arrows fade in";
  EXPECT_FLOAT_EQ(list->Controller()->ArrowsAlpha(), 1.0f);
  EXPECT_FLOAT_EQ(strip->anchoredPosition().y, 330.0f);
  EXPECT_EQ(list->Controller()->SelectCategory(), Tarsk::BAND_CATEGORY::TRUV);
  list->OnNextScene(Tarsk::CharacterMstTable::Get(203));
  // The member block comes in from the left.
  float memberMinX = 1e9f;
  // The same sampling for the page: the member block rests at -520, so its smallest x must have
  // been below -820.
  ASSERT_TRUE(RunUntil([&] {
    if (auto* p = Lumeva::MemberIllustrateCharaTopScene::Instance(); p && p->Controller())
      memberMinX = std::min(memberMinX, static_cast<Engine::RectTransform*>(p->Controller()->transform()->Find("Member"))->anchoredPosition().x);
    return SceneController::TopSceneType() == SceneType::MemberIllustrateCharaTopScene && !SceneController::IsSwitching() &&
           Tarsk::InputManager::LockCount() == 0;
  }));
  auto* page = Lumeva::MemberIllustrateCharaTopScene::Instance();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->Controller(), nullptr);
  ASSERT_NE(page->MenuTween(), nullptr);
  Tick(30);
  auto* member = static_cast<Engine::RectTransform*>(page->Controller()->transform()->Find("Member"));
  EXPECT_LT(memberMinX, member->anchoredPosition().x - 300.0f);
  EXPECT_FLOAT_EQ(member->anchoredPosition().x, -520.0f) << "at its place";
  EXPECT_EQ(page->Controller()->Shown()->Id(), 203u);
  EXPECT_TRUE(RunUntil([page] { return page->Controller()->ContentsAlpha() == 1.0f; })) << "the contents come in after the wipe";
  // The ring moves from 203 to 204. The lock count is part of the wait because Change holds a lock
  // until the new member's profile loads have reported.
  page->Controller()->OnNext();
  ASSERT_TRUE(RunUntil([page] { return page->Controller()->Shown()->Id() == 204u && Tarsk::InputManager::LockCount() == 0; }))
      << "the next member, and the input free again";
  // A screen over the page and back: the member last shown, on the card album tab.
  page->Controller()->MenuSwitch(false);
  page->PushSceneAdditive(SceneType::MemberIllustrateListScene);
  ASSERT_TRUE(Top(SceneType::MemberIllustrateListScene));
  // The list pushed on top opened no page, so the ring position is untouched and still stands on
  // 204.
  Lumeva::MemberIllustrateListScene::Instance()->PopScene();
  ASSERT_TRUE(Top(SceneType::MemberIllustrateCharaTopScene));
  // Instance is read again since the page may have been rebuilt while covered, which would leave
  // the old pointer stale.
  page = Lumeva::MemberIllustrateCharaTopScene::Instance();
  EXPECT_EQ(page->Controller()->Shown()->Id(), 204u);
  // The profile tab was chosen before the page was covered; Initialize switches to the album, so
  // that choice does not come back.
  EXPECT_TRUE(page->Controller()->IsAlbum());
  EXPECT_TRUE(RunUntil([page] { return page->Controller()->ContentsAlpha() == 1.0f; }));
  page->PopScene();
  ASSERT_TRUE(Top(SceneType::MemberIllustrateListScene));
  // The list started on TRUV and the test tapped no group, so PLOMRE comes from opening member
  // 203.
  EXPECT_EQ(Lumeva::MemberIllustrateListScene::Instance()->Controller()->SelectCategory(), Tarsk::BAND_CATEGORY::PLOMRE);
}

}  // namespace
