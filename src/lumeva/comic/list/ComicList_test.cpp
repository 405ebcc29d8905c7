// The comic list screen from its shipped template and the sample comics: the grid under the
// side tab at the three screen shapes, the tabs a group earns, paging a tab's comics in the
// dialog its thumbnails open.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Renderers.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/comic/list/ComicListScene.h"
#include "lumeva/comic/testing/ComicTesting.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::ComicListScene;
using Lumeva::Scenes::ComicListScene::ComicListItem;
using Tarsk::BAND_CATEGORY;

// Runs each test at the screen size given as its parameter. SetUp prepares everything the scene
// reads, from the managers to the tables and the picture source, but opens no scene, so a test can
// still swap a table before it calls Open.
class ComicListTest : public ::Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    Tarsk::InputManager::Construct();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    for (const char* folder : {"UI/Comic", "UI/Menus"}) ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / folder, folder, ".png");
    // One source over two folders: a path such as "scenes/ComicListScene" is read from the content
    // folder, and any other path from the built one. Both folder sources are captured by value, so
    // they live as long as the lambda does.
    Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      return path.starts_with("scenes/") ? content(path) : built(path);
    });
    const fs::path mst(LUMEVA_CONTENT_MST);
    // A failed load ends SetUp at once, and gtest then skips the test body, so no test runs on
    // half the tables.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(::Testing::Comic::ReadFile(mst / "release_label.csv")));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(::Testing::Comic::ReadFile(mst / "text.csv")));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::GroupMstTable>(::Testing::Comic::ReadFile(mst / "group.csv")));
    // The shipped comics without the event one, whose label opens and closes with the calendar.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ComicMstTable>(
        "id,master_group_id,number,name,image_name,master_release_label_id\n"
        "1,1,1,Morning Run,comic_0001,1\n2,1,2,Piano Lesson,comic_0002,1\n3,2,1,Star Watching,comic_0003,1\n"
        "4,2,2,Costume Trouble,comic_0004,1\n6,2,3,Coming Soon,comic_0006,4\n"));
    // With `hold` left false this source answers inside Load itself, with null for a picture that
    // has no file.
    Tarsk::SpriteLoader::SetSource(std::make_shared<::Testing::Comic::BuiltSprites>());
    screen->sceneObject()->SetActive(false);
  }
  void TearDown() override {
    // The source was set through a static call, so it would otherwise stay in place after this
    // test.
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  // Takes the scene through load, enter and post-enter in that order, with frames in between for
  // the callbacks to arrive. Gives null when the template's root carries no ComicListScene, which
  // is why callers check the result first.
  ComicListScene* Open() {
    auto* root = Engine::SceneTemplate::Load("scenes/ComicListScene")->Instantiate(nullptr);
    auto* scene = root->GetComponent<ComicListScene>();
    if (!scene) return nullptr;
    scene->SetSceneDataForward(1, scene->SceneType(), {});
    bool loaded = false, entered = false;
    scene->LoadScene(true, [&loaded] { loaded = true; });
    scene->EnterScene(true, [&entered] { entered = true; });
    Frames(30, 0.05);
    bool posted = false;
    scene->PostEnterScene(true, [&posted] { posted = true; });
    Frames(30, 0.05);
    // EXPECT and not ASSERT: gtest's ASSERT macros return without a value, which a function
    // returning a pointer can't do.
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(entered);
    EXPECT_TRUE(posted);
    return scene;
  }
  // Looks an item up by its position in the current list, not by comic id: on a tab holding comics
  // 3 and 4, index 1 is comic 4. Gives null when no item has that index or the item is of another
  // type.
  static ComicListItem* Thumbnail(Lumeva::Scenes::ComicListScene::ComicListController* list, int index) {
    ComicListItem* found = nullptr;
    list->Scroll()->ForEachScrollItem([&](Tarsk::ScrollItemBase* base) {
      if (base->Index() == index) found = dynamic_cast<ComicListItem*>(base);
    });
    return found;
  }
};

TEST_P(ComicListTest, TheReleasedComicsStandUnderTheTabsOfTheirGroups) {
  auto* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto* list = scene->Controller();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->NowTab(), BAND_CATEGORY::NONE);
  // The released sample comics belong to groups 1 and 2, so two tabs follow the leading NONE that
  // stands for "all".
  EXPECT_EQ(list->TabGroups(), (std::vector<BAND_CATEGORY>{BAND_CATEGORY::NONE, BAND_CATEGORY::TRUV, BAND_CATEGORY::PLOMRE}));
  ASSERT_EQ(list->Tabs().size(), 3u);
  EXPECT_EQ(list->Tabs()[0].MenuText, Tarsk::TextMstTable::GetText("Common_AllSelect"));
  // A group's tab carries a logo path and an empty text, while the "all" tab before it is labelled
  // by text.
  EXPECT_EQ(list->Tabs()[1].MenuSpritePath, "BundleObjects/UnitLogo/unit_1");
  EXPECT_TRUE(list->Tabs()[1].MenuText.empty());
  // Five rows were loaded; comic 6 has label 4 where the others have label 1, which leaves four.
  ASSERT_EQ(list->Comics().size(), 4u) << "the unreleased one is left out";
  auto* first = Thumbnail(list, 0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ComicId(), 1u);
  EXPECT_NE(first->Thumbnail()->sprite(), nullptr);
  EXPECT_TRUE(Matches(Name("comic_list"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, ComicListTest, ::Testing::UiPictureScreens(), ::Testing::UiPictureScreenName);

// Adds nothing to the fixture but a second suite name. gtest instantiates parameters by suite, so
// these tests can run at one screen size while the picture test above runs at all of them.
class ComicListRulesTest : public ComicListTest {};

TEST_P(ComicListRulesTest, ATabShowsItsGroupsComicsAndAThumbnailPagesThemInOneDialog) {
  auto* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto* list = scene->Controller();
  // Indexes TabGroups, here NONE, TRUV, PLOMRE, so 2 is PLOMRE with comics 3 and 4.
  list->nextTab(2);
  Frames(5);
  EXPECT_EQ(list->NowTab(), BAND_CATEGORY::PLOMRE);
  ASSERT_EQ(list->Comics().size(), 2u);
  EXPECT_EQ(list->Comics()[0]->Id(), 3u);
  // A tap on the second thumbnail: the dialog on the tab's comics, at that comic.
  auto* second = Thumbnail(list, 1);
  ASSERT_NE(second, nullptr);
  second->Button()->SimulateClick();
  Frames(20, 0.05);
  auto* dialog = list->Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->Content()->ComicId(), 4u);
  EXPECT_TRUE(dialog->AreArrowsShown());
  dialog->OnMove(true);
  EXPECT_EQ(dialog->Content()->ComicId(), 3u) << "on from the tab's last: its first";
  // Reopened on another comic: the same dialog.
  list->OpenComicDialog(3);
  EXPECT_EQ(list->Dialog(), dialog);
  // A tab past the end is "all"; the same tab again changes nothing.
  list->nextTab(9);
  EXPECT_EQ(list->NowTab(), BAND_CATEGORY::NONE);
  EXPECT_EQ(list->Comics().size(), 4u);
  // Index 0 is NONE, which the call with 9 has already made current.
  list->nextTab(0);
  EXPECT_EQ(list->Comics().size(), 4u);
}

TEST_P(ComicListRulesTest, OnlyGroupsWithAReleasedComicGetATabAndOtherIsAText) {
  // Replaces the table from SetUp, and has to come before Open so that the scene is built from
  // these rows. Group 9999 ends up under OTHER; comic 2 has label 4 and is not released, so group
  // 2 earns no tab.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ComicMstTable>(
      "id,master_group_id,number,name,image_name,master_release_label_id\n"
      "1,9999,1,Backstage,comic_0001,1\n2,2,1,Later,comic_0002,4\n"));
  auto* scene = Open();
  ASSERT_NE(scene, nullptr);
  auto* list = scene->Controller();
  EXPECT_EQ(list->TabGroups(), (std::vector<BAND_CATEGORY>{BAND_CATEGORY::NONE, BAND_CATEGORY::OTHER}));
  ASSERT_EQ(list->Tabs().size(), 2u);
  EXPECT_EQ(list->Tabs()[1].MenuText, Tarsk::TextMstTable::GetText("Common_GroupOther"));
  EXPECT_TRUE(list->Tabs()[1].MenuSpritePath.empty());
  // One comic: the dialog has no arrows.
  list->OpenComicDialog(1);
  ASSERT_NE(list->Dialog(), nullptr);
  EXPECT_FALSE(list->Dialog()->AreArrowsShown());
}

// The tab column and the list wait at their entry poses until the wipe is done, then slide
// and fade in; a new tab's list rises into place while the tab column stays.
TEST_P(ComicListRulesTest, TheColumnAndTheListEnterAfterTheWipeAndANewTabsListRises) {
  // Open isn't used here because it runs PostEnterScene itself, and the held entry poses could no
  // longer be seen.
  auto* root = Engine::SceneTemplate::Load("scenes/ComicListScene")->Instantiate(nullptr);
  auto* scene = root->GetComponent<ComicListScene>();
  ASSERT_NE(scene, nullptr);
  scene->SetSceneDataForward(1, scene->SceneType(), {});
  scene->LoadScene(true, nullptr);
  scene->EnterScene(true, nullptr);
  auto* side = static_cast<Engine::RectTransform*>(root->transform()->Find("Side"));
  auto* contents = static_cast<Engine::RectTransform*>(root->transform()->Find("Contents"));
  ASSERT_TRUE(side && contents);
  // Needs a CanvasGroup on the object itself, as the result is used without a check.
  auto alpha = [](Engine::RectTransform* t) { return t->sceneObject()->GetComponent<Engine::CanvasGroup>()->alpha(); };
  // Thirty frames pass before the checks, so they prove that the poses are held and not just that
  // they are set at the start.
  Frames(30, 0.05);
  EXPECT_FLOAT_EQ(alpha(side), 0.0f) << "held at the start of its entry";
  EXPECT_FLOAT_EQ(side->anchoredPosition().x, -960.0f);
  EXPECT_FLOAT_EQ(alpha(contents), 0.0f);
  scene->PostEnterScene(true, nullptr);
  // Four frames stop the slide part way: x must lie strictly between the entry pose at -960 and
  // the resting place at -730.
  Frames(4, 0.05);
  EXPECT_GT(side->anchoredPosition().x, -960.0f);
  EXPECT_LT(side->anchoredPosition().x, -730.0f);
  Frames(20, 0.05);
  EXPECT_FLOAT_EQ(alpha(side), 1.0f);
  EXPECT_FLOAT_EQ(side->anchoredPosition().x, -730.0f);
  EXPECT_FLOAT_EQ(alpha(contents), 1.0f);
  EXPECT_FLOAT_EQ(contents->anchoredPosition().x, 190.0f);
  EXPECT_FLOAT_EQ(contents->anchoredPosition().y, -70.0f);

  scene->Controller()->nextTab(1);
  // Two frames catch the list on its way, still partly faded and below its resting y of -70. Ten
  // more must bring it back to exactly that pose.
  Frames(2, 0.05);
  EXPECT_LT(alpha(contents), 1.0f);
  EXPECT_LT(contents->anchoredPosition().y, -70.0f);
  EXPECT_FLOAT_EQ(alpha(side), 1.0f) << "the tab column does not move";
  Frames(10, 0.05);
  EXPECT_FLOAT_EQ(alpha(contents), 1.0f);
  EXPECT_FLOAT_EQ(contents->anchoredPosition().y, -70.0f);
  EXPECT_FLOAT_EQ(side->anchoredPosition().x, -730.0f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ComicListRulesTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         ::Testing::UiPictureScreenName);

}  // namespace
