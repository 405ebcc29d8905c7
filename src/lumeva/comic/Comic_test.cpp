/*
 * Tests the comic view and its dialog against the built art and the content tables, with a sprite
 * source that records what is asked for and can hold back its answers. The first test covers the
 * random choice, missing pictures and overlapping loads; the second covers paging, flicks and the
 * arrows. Expected ids and titles therefore depend on the content CSV files, except where a test
 * loads rows of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/comic/ComicDialog.h"
#include "lumeva/comic/testing/ComicTesting.h"
#include "lumeva/comic/view/ComicContent.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::ComicContent;
using Lumeva::Scenes::ComicListScene::ComicDialog;

class ComicTest : public ::Testing::UiPictureTest {
 protected:
  // The base is set up first. The tables and the sprite source must be ready before a test
  // instantiates the dialog, since its content reads both.
  void SetUp() override {
    UiPictureTest::SetUp();
    Tarsk::InputManager::Construct();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    ::Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Comic", "UI/Comic", ".png");
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(::Testing::Comic::ReadFile(fs::path(LUMEVA_CONTENT_MST) / "release_label.csv")));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ComicMstTable>(::Testing::Comic::ReadFile(fs::path(LUMEVA_CONTENT_MST) / "comic.csv")));
    sprites = std::make_shared<::Testing::Comic::BuiltSprites>();
    Tarsk::SpriteLoader::SetSource(sprites);
  }
  void TearDown() override {
    // The sprite source is static, so it is detached here to keep this test's sprites from serving
    // the next one.
    Tarsk::SpriteLoader::SetSource(nullptr);
    UiPictureTest::TearDown();
  }
  ComicDialog* MakeDialog() { return Engine::SceneTemplate::Load(ComicDialog::TEMPLATE)->Instantiate(Root())->GetComponent<ComicDialog>(); }
  std::shared_ptr<::Testing::Comic::BuiltSprites> sprites;
};

TEST_P(ComicTest, ARandomComicIsAReleasedOneAndAPictureThatFailsLeavesTheTitleAlone) {
  auto* view = MakeDialog()->Content();
  ASSERT_NE(view, nullptr);
  std::set<std::uint32_t> seen;
  int done = 0;
  // Id 0 asks for a random released comic. The draws differ from run to run, so the checks below
  // only demand that comic 6 is absent and at least three different ones turn up.
  for (int i = 0; i < 60; ++i) {
    view->Setup(System::Action<>([&] { ++done; }), 0);
    seen.insert(view->ComicId());
  }
  EXPECT_EQ(done, 60);
  EXPECT_EQ(seen.count(6), 0u);  // its release label is not open
  EXPECT_GE(seen.size(), 3u);
  // rfind with position 0 is a prefix test: it returns 0 only when the path starts with this text.
  EXPECT_EQ(sprites->asked.back().rfind("BundleObjects/Comic/Textures/comic_000", 0), 0u);

  // No such picture: the title shows, the picture object stays hidden.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ComicMstTable>(
      "id,master_group_id,number,name,image_name,master_release_label_id\n1,1,1,Lost Page,no_such_page,1\n2,1,2,Bad Name,../x,1\n"));
  // Neither image name leads to a picture, but the completion must still run: the 60 calls above
  // plus these two make the 62 expected below.
  for (std::uint32_t id : {1u, 2u}) {
    view->Setup(System::Action<>([&] { ++done; }), id);
    EXPECT_FALSE(view->IsPictureShown());
  }
  EXPECT_EQ(view->Title()->GetText(), "Bad Name");
  EXPECT_EQ(done, 62);

  // A picture still loading when another is asked for: its caller is told once, at once.
  sprites->hold = true;
  // The second request replaces the first, whose completion runs at once although no answer has
  // come. Answering whatever is held must then complete the second and leave the first at one
  // call.
  int first = 0, second = 0;
  view->Setup(System::Action<>([&] { ++first; }), 1);
  view->Setup(System::Action<>([&] { ++second; }), 1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  for (auto& answer : sprites->held) answer.Call(nullptr);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_P(ComicTest, TheDialogPagesThroughItsListWrappingAndFlicksOnlySideways) {
  auto* dialog = MakeDialog();
  ASSERT_NE(dialog, nullptr);
  const auto released = ComicContent::ReleasedComics();
  ASSERT_GE(released.size(), 3u);
  // Comic 1 is expected at the head of the released list; the wrap checks below rely on that.
  dialog->Setup(released, 1);
  dialog->Open();
  Frames(20, 0.05);
  EXPECT_TRUE(dialog->AreArrowsShown());
  EXPECT_EQ(dialog->Content()->Title()->GetText(), "Morning Run");
  EXPECT_TRUE(dialog->Content()->IsPictureShown());
  EXPECT_TRUE(Matches(Name("comic_dialog"), Drawn()));
  dialog->OnMove(false);  // back from the first: the last
  EXPECT_EQ(dialog->Content()->ComicId(), released.back()->Id());
  dialog->OnMove(true);  // on from the last: the first
  EXPECT_EQ(dialog->Content()->ComicId(), 1u);
  dialog->OnFlick({-200, 40});  // to the left: the next
  EXPECT_EQ(dialog->Content()->ComicId(), 2u);
  dialog->OnFlick({50, 300});  // mostly vertical: nothing
  EXPECT_EQ(dialog->Content()->ComicId(), 2u);
  // To the right goes back, from the second comic to the first.
  dialog->OnFlick({120, 0});
  EXPECT_EQ(dialog->Content()->ComicId(), 1u);

  // One comic: no arrows, and flicks do nothing.
  dialog->Setup({released[2]}, released[2]->Id());
  // Setup is used again on the same open dialog, so this also checks that arrows shown earlier are
  // hidden.
  EXPECT_FALSE(dialog->AreArrowsShown());
  dialog->OnFlick({-300, 0});
  EXPECT_EQ(dialog->Content()->ComicId(), released[2]->Id());
}

// A TEST_P suite runs only when instantiated; here it runs at a single screen size, which the
// picture comparison depends on.
INSTANTIATE_TEST_SUITE_P(Wide, ComicTest, ::testing::Values(::Testing::ScreenSize{"1920x1080", 1920, 1080}), ::Testing::UiPictureScreenName);

}  // namespace
