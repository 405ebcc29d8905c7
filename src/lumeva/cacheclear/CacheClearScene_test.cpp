/*
 * Plays the cache clearing flow with simulated clicks and frames, while the application reset and
 * the download clearing are replaced by counters. The replaced clearing keeps its completion
 * action for the test to invoke, which holds the flow in the clearing dialog as long as the test
 * wants. A parameterised picture test draws the confirmation and compares it with a stored
 * picture.
 */
#include "lumeva/cacheclear/CacheClearScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Application.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/StoryEventSaveData.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Lumeva;
namespace fs = std::filesystem;

// Sets up what both fixtures need: the pictures, the registered scenes, the input manager that
// Open locks, and the six texts of the three dialogs. The quoted confirmation text contains a line
// break, so that table row spans two lines.
void UseCacheClearContent() {
  Testing::CopyArt(fs::path(LUMEVA_UI_BUILT) / "UI/Periphery", "UI/Periphery", ".png");
  Testing::CopyArt(LUMEVA_UI_ART, "UI/Art", ".png");
  Tarsk::InputManager::Construct();
  Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nCacheClear_ConfirmTitle,キャッシュクリア,Clear Cache,1\n"
      "CacheClear_ConfirmMassage,\"ダウンロードしたデータを削除します。\nよろしいですか？\",Delete?,1\n"
      "CacheClear_ClearingTitle,キャッシュクリア中,Clearing,1\nCacheClear_ClearingMassage,削除しています。,Clearing.,1\n"
      "CacheClear_ResultTitle,キャッシュクリア完了,Cleared,1\nCacheClear_ResultMassage,削除しました。,Done.,1\n"));
}

class CacheClearTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    UseCacheClearContent();
    Tarsk::TarskUtils::SetResetApplicationRoutine([this] { ++resets; });
    CacheClearScene::SetClearDownloads([this](System::Action<> done) {
      ++clears;
      // Recorded at the moment the clearing starts; finding the picture gone later would not prove
      // that the album went first.
      albumGoneAtClear = !fs::exists(albumPicture);
      // Not called here, so the clearing counts as unfinished until the test invokes it.
      pendingClear = done;
    });
    albumPicture = Engine::Application::persistentDataPath() / "Album" / "card" / "1001.png";
    fs::create_directories(albumPicture.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // test body runs. Its content is not a real picture; only its existence is checked.
    std::ofstream(albumPicture) << "png";
  }
  template <class F>
  bool RunUntil(F done) {
    // The condition is tested before each step, at most 120 times, and once more for the result,
    // so a timeout gives false instead of an endless wait.
    for (int i = 0; i < 120 && !done(); ++i) Frames();
    return done();
  }
  void OpenFlow() {
    CacheClearScene::Open([this] { ++ended; });
    // The instance is tested first because it is null until the scene has loaded.
    ASSERT_TRUE(RunUntil([] { return CacheClearScene::Instance() && CacheClearScene::Instance()->ConfirmDialog()->IsOpened(); }));
    Frames(2);
  }
  fs::path albumPicture;
  int resets = 0, clears = 0, ended = 0;
  bool albumGoneAtClear = false;
  System::Action<> pendingClear;
};

TEST_F(CacheClearTest, RefusingDeletesNothingAndEndsOnce) {
  OpenFlow();
  // Escape closes the dialog with a result other than Ok, which takes the refusal branch.
  CacheClearScene::Instance()->ConfirmDialog()->EscapeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return ended == 1; }));
  EXPECT_EQ(clears, 0);
  EXPECT_EQ(resets, 0);
  EXPECT_TRUE(fs::exists(albumPicture));
  // A second opening reuses the loaded scene.
  CacheClearScene* first = CacheClearScene::Instance();
  CacheClearScene::Open([this] { ++ended; });
  // Checked before another frame runs: with an instance present, Open goes straight to its dialog
  // without loading.
  EXPECT_EQ(CacheClearScene::Instance(), first);
  ASSERT_TRUE(RunUntil([&] { return first->ConfirmDialog()->IsOpened(); }));
}

TEST_F(CacheClearTest, ConfirmingDeletesTheAlbumFirstThenTheDownloadsAndEndsInTheReset) {
  auto& movies = Tarsk::MngSaveData::MovieSaveData();
  // Saved as well as registered, so that both the copy in memory and the one in the file have
  // entries to lose.
  movies.RegisterMovieViewHistory("story_1", 1).RegisterMovieViewHistory("story_2", 2).Save();
  OpenFlow();
  CacheClearScene* scene = CacheClearScene::Instance();
  scene->ConfirmDialog()->AppendButton(0)->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return clears == 1; }));
  EXPECT_TRUE(albumGoneAtClear);
  // The album's folders are there again, empty, one per kind of picture.
  const auto album = albumPicture.parent_path().parent_path();
  for (const char* kind : {"GroupThumbnail", "CardThumbnail", "Card"}) {
    EXPECT_TRUE(fs::is_directory(album / kind)) << kind;
    EXPECT_TRUE(fs::is_empty(album / kind)) << kind;
  }
  EXPECT_TRUE(scene->ClearingDialog()->IsOpened());
  Frames(30);  // the clearing may take many frames
  EXPECT_TRUE(scene->ClearingDialog()->IsOpened());
  // The history survives until the clearing dialog closes, so both entries are still there.
  EXPECT_EQ(Tarsk::MngSaveData::MovieSaveData().MovieViewHistory().size(), 2u);
  // Closes the clearing dialog, whose closed handler clears the history and opens the result
  // dialog.
  pendingClear.Invoke();
  ASSERT_TRUE(RunUntil([&] { return scene->ResultDialog()->IsOpened(); }));
  // The history of the deleted movies goes with them, also in the file.
  EXPECT_TRUE(Tarsk::MngSaveData::MovieSaveData().MovieViewHistory().empty());
  EXPECT_TRUE(Tarsk::Data::SaveData::MovieSaveData::Load().MovieViewHistory().empty());
  // The flow has not ended yet: the end callback waits for the result dialog to be closed.
  EXPECT_EQ(ended, 0);
  Frames(2);
  scene->ResultDialog()->EscapeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return ended == 1; }));
  EXPECT_EQ(resets, 1);
}

class CacheClearPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    UseCacheClearContent();
  }
};

TEST_P(CacheClearPictureTest, Confirmation) {
  // Nothing waits for the end of the flow here, as the confirmation is left unanswered.
  CacheClearScene::Open(nullptr);
  Frames(12);
  ASSERT_NE(CacheClearScene::Instance(), nullptr);
  EXPECT_TRUE(Matches(Name("cache_clear_scene"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, CacheClearPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
