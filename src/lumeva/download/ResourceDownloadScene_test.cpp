/*
 * Tests the download screen, the content download overlay, a single download task and the shipped
 * package. The scene tests run real scene switches against a test server whose faults are set per
 * file, and they wait by pumping frames, 60 to a second, until a condition holds. The overlay
 * tests build on the same fixture and add movies and release labels, while the task test replaces
 * the operation with a stub and needs no server. The input lock count and the indicator's disable
 * count are shared by all screens, so many tests end by checking that they are back at zero.
 */
#include "lumeva/download/ResourceDownloadScene.h"

#include <gtest/gtest.h>

#include "lumeva/download/DownloadContentsScene.h"
#include "lumeva/download/RuntimeDownload.h"
#include "lumeva/download/testing/DownloadTesting.h"
#include "lumeva/loading/LoadingScene.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/sound/MovieManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Lumeva;
using Testing::Download::DownloadFixture;
using Tarsk::SceneType;
using Parvelin::Testing::Fault;

// Gives null when no such scene is active, which the tests also use as the sign that the screen
// has gone.
ResourceDownloadScene* Scene() {
  auto* scene = Tarsk::SceneController::LatestActiveScene(SceneType::ResourceDownloadScene);
  return dynamic_cast<ResourceDownloadScene*>(scene);
}

class ResourceDownloadSceneTest : public DownloadFixture {
 protected:
  void SetUp() override {
    DownloadFixture::SetUp();
    StartLoader();
    // Counts the resets instead of restarting anything, so a test can tell both that a reset came
    // and that it came once.
    Tarsk::TarskUtils::SetResetApplicationRoutine([this] { ++resets; });
  }
  // Runs frames until the scene is on screen and downloading (or done).
  ResourceDownloadScene* Entered() {
    // An EXPECT is used because ASSERT needs a function returning void. The scene may therefore be
    // null, and callers check it.
    EXPECT_TRUE(Pump([] { return Scene() != nullptr && !Tarsk::SceneController::IsSwitching(); }));
    return Scene();
  }
  int resets = 0;
};

TEST_F(ResourceDownloadSceneTest, DownloadsEveryMissingFileWithProgressThenTheLoadingScreenLeadsHome) {
  // Fixes the starting point: two bundles are missing, which with one sound bank and one movie
  // makes the four tasks checked below.
  ASSERT_EQ(Tarsk::StorageManager::GetUncachedAssetBundleList({"Story"}).size(), 2u);
  ResourceDownloadScene::ProcessToLoadingScene({"Story"});
  auto* scene = Entered();
  ASSERT_NE(scene, nullptr);
  // Two bundles, the sound bank and the movie, in that order; the profile pictures are not
  // on the device, so the fallback screen is used.
  EXPECT_EQ(scene->DownloadTaskList().size(), 4u);
  EXPECT_FALSE(scene->IsNormalScreen());
  EXPECT_EQ(Tarsk::SceneController::SceneStackCount(), 1);
  auto* panel = scene->CurrentProgress();
  ASSERT_NE(panel, nullptr);
  std::vector<double> seen;
  bool suppressedWhileRunning = true;
  ASSERT_TRUE(Pump([&] {
    // Tested first, so that the panel is not read any more once its scene has gone.
    if (Scene() == nullptr) return true;
    // Looked at only during the run, because the indicator is still enabled before RunDownload has
    // started.
    if (Scene()->IsDownloading()) suppressedWhileRunning = suppressedWhileRunning && !LoadingProgressUI::IsEnableLoading();
    // Only changed values are kept. The sorted check then shows that progress never falls back,
    // and the size check that it did not arrive as a single value.
    if (seen.empty() || seen.back() != panel->MeanProgress()) seen.push_back(panel->MeanProgress());
    return panel->MeanProgress() >= Tarsk::ResourceDLProgress::BASIS_POINT;
  }));
  EXPECT_TRUE(suppressedWhileRunning);
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_GE(seen.size(), 2u);
  EXPECT_EQ(panel->FailedCount(), 0);
  EXPECT_TRUE(Tarsk::StorageManager::GetUncachedAssetBundleList({"Story"}).empty());
  EXPECT_TRUE(Tarsk::StorageManager::GetUncachedSoundList({"Story"}).empty());
  EXPECT_TRUE(Tarsk::StorageManager::GetUncachedMovieList({"Story"}).empty());
  // A second passes, then the loading screen keeps the core bundle and hands over to home.
  ASSERT_TRUE(Pump([] { return Tarsk::SceneController::TopSceneType() == SceneType::HomeScene && !Tarsk::SceneController::IsSwitching(); }));
  // The loading screen has to be gone by the time home is on top, not merely covered by it.
  EXPECT_EQ(LoadingScene::Instance(), nullptr);
  EXPECT_TRUE(LoadingProgressUI::IsEnableLoading());
  // Exactly zero: a higher count would leave the indicator off for later screens, although this
  // run is over.
  EXPECT_EQ(LoadingProgressUI::DisableCount(), 0);
  EXPECT_TRUE(Tarsk::MngSaveData::UserSaveData().IsTutorialEnd());
  EXPECT_TRUE(Tarsk::StorageManager::HasCachedAsset("Core/base.txt"));
  Frames(3);  // the switch lets go of its lock a frame after it ends
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(resets, 0);
}

TEST_F(ResourceDownloadSceneTest, AFailedDownloadReleasesTheIndicatorOnceAndARetryFetchesOnlyWhatIsMissing) {
  // One of the four files is there before the screen opens (how many more the failed run
  // fetched before its error cancelled the others depends on timing).
  bool cached = false;
  // With story1 fetched beforehand, at most three of the four files can be missing at the retry,
  // whatever the timing of the failed run.
  Tarsk::Loader::DownloadAB("story1", [&cached] { cached = true; });
  ASSERT_TRUE(Pump([&cached] { return cached; }));
  ASSERT_EQ(Tarsk::StorageManager::GetUncachedAssetBundleList({"Story"}).size(), 1u);
  // The fault is placed before the screen opens, since the run starts as soon as the scene is
  // entered.
  peer.SetFault("server", BundleUrlPath("story2"), Fault::NotFound);
  ResourceDownloadScene::ProcessToLoadingScene({"Story"});
  auto* scene = Entered();
  ASSERT_NE(scene, nullptr);
  // Both are needed: the flag is cleared first and the dialog opens afterwards, so the flag alone
  // could be seen too early.
  ASSERT_TRUE(Pump([&] { return !scene->IsDownloading() && systemDialog->IsOpened(); }));
  auto* panel = scene->CurrentProgress();
  // The pipeline's error route cancels the other running downloads too.
  EXPECT_GE(panel->FailedCount(), 1);
  EXPECT_LT(panel->MeanProgress(), Tarsk::ResourceDLProgress::BASIS_POINT);
  // The request is already given back while the dialog waits, not only after a successful retry.
  EXPECT_EQ(LoadingProgressUI::DisableCount(), 0);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), SceneType::ResourceDownloadScene);
  EXPECT_GE(CountLogs(Engine::LogType::Error), 1u);  // the pipeline's own report
  // The screen stays; nothing more happens until the player retries.
  Frames(120);
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), SceneType::ResourceDownloadScene);
  // The 120 frames are two seconds, twice the wait before Finish, so a screen that wrongly moved
  // on would have done so by now.
  EXPECT_EQ(scene->Runs(), 1);

  // The server must answer properly before the retry is pressed, or the second run would fail in
  // the same way.
  peer.ClearFaults();
  const int before = peer.TotalRequests();
  // Counted before the retry over all three kinds of file, because the new run starts shrinking
  // these lists.
  const auto missing = Tarsk::StorageManager::GetUncachedAssetBundleList({"Story"}).size() +
                       Tarsk::StorageManager::GetUncachedSoundList({"Story"}).size() +
                       Tarsk::StorageManager::GetUncachedMovieList({"Story"}).size();
  // Action 0 is the only one given to the error dialog; it closes the dialog, rebuilds the tasks
  // and runs again.
  systemDialog->CallAction(0);
  Frames(2);
  EXPECT_EQ(scene->Runs(), 2);
  EXPECT_EQ(scene->DownloadTaskList().size(), missing);  // only what is still missing
  EXPECT_LT(missing, 4u);
  // One and not two, as the failed run returned its request before the retry took another.
  EXPECT_EQ(LoadingProgressUI::DisableCount(), 1);
  ASSERT_TRUE(Pump([] { return Tarsk::SceneController::TopSceneType() == SceneType::HomeScene && !Tarsk::SceneController::IsSwitching(); }));
  // More requests than before show that the missing files were really fetched again and not just
  // counted as done.
  EXPECT_GT(peer.TotalRequests(), before);
  EXPECT_TRUE(Tarsk::StorageManager::GetUncachedAssetBundleList({"Story"}).empty());
  EXPECT_EQ(LoadingProgressUI::DisableCount(), 0);
  Frames(3);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
}

// With no tasks the panel completes at once, which leaves the one second wait as the only thing
// that holds the screen.
TEST_F(ResourceDownloadSceneTest, NothingMissingCompletesAtOnceAndMovesOnAfterOneSecond) {
  ResourceDownloadScene::ProcessToLoadingScene({"NoSuchLabel"});
  auto* scene = Entered();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->DownloadTaskList().empty());
  Frames(30);  // half a second: the first background change has come
  ASSERT_NE(scene->Background(), nullptr);
  // A category other than NONE shows that the interval has fired; its first call is due after 0.2
  // seconds.
  EXPECT_NE(scene->Background()->CurrentCategory(), Tarsk::BAND_CATEGORY::NONE);
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), SceneType::ResourceDownloadScene);
  // The limit of 240 frames is four seconds, which leaves room for the wait, the fade and the
  // loading screen.
  ASSERT_TRUE(Pump([] { return Tarsk::SceneController::TopSceneType() == SceneType::HomeScene; }, 240));
  EXPECT_EQ(LoadingProgressUI::DisableCount(), 0);
}

TEST_F(ResourceDownloadSceneTest, TheResetRoadAsksForTheRestartDialogAndResetsOnceItCloses) {
  ResourceDownloadScene::ProcessToReset({"NoSuchLabel"});
  ASSERT_NE(Entered(), nullptr);
  ASSERT_TRUE(Pump([&] { return textDialog->IsOpened(); }, 240));
  // An open dialog must not reset anything yet; the reset hangs on its closing.
  EXPECT_EQ(resets, 0);
  textDialog->CallAction(0);
  // The reset comes from the dialog's closed callback, so some frames are allowed for the dialog
  // to go away.
  ASSERT_TRUE(Pump([&] { return resets == 1; }, 120));
  EXPECT_EQ(LoadingProgressUI::DisableCount(), 0);
}

TEST_F(ResourceDownloadSceneTest, TheScreenFollowsWhetherEveryFoundProfilePictureIsOnTheDevice) {
  // Checked before anything is cached, so that the four paths below are known to come from
  // CacheProfiles.
  EXPECT_TRUE(ResourceDownloadScene::CachedProfilePaths().empty());
  LoadTwoMembers();
  CacheProfiles();
  // One path for each of the four ids, although only two members are loaded: the paths come from
  // the asset list and not from the member table.
  EXPECT_EQ(ResourceDownloadScene::CachedProfilePaths().size(), 4u);
  ResourceDownloadScene::ProcessToLoadingScene({"NoSuchLabel"});
  auto* scene = Entered();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(scene->IsNormalScreen());
  // The member carousel over every member of the main bands, which turns a page on its own.
  MemberProfileListParent* list = scene->MemberList();
  ASSERT_NE(list, nullptr);
  std::vector<std::uint32_t> ids;
  for (const auto& member : list->MemberList()) ids.push_back(member->Id());
  // The list holds the members in the order of their ids; the carousel's current member is checked
  // separately below.
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{1001, 2001}));
  ASSERT_NE(list->CurrentMember(), nullptr);
  EXPECT_EQ(list->CurrentMember()->Id(), 1001u);
  // Two seconds are enough for the first turn at 0.2 seconds and far too short for the next one,
  // 15 seconds later by default, so this sees exactly one turn.
  ASSERT_TRUE(Pump([list] { return list->CurrentMember() && list->CurrentMember()->Id() == 2001u; }, 120));
}

class DownloadContentsSceneTest : public ResourceDownloadSceneTest {
 protected:
  void SetUp() override {
    ResourceDownloadSceneTest::SetUp();
    Engine::SceneObject::Create("MovieManager")->AddComponent<Tarsk::MovieManager>();
    Frames(1);
    // Movie 12 is the plain one, 15 the split one, 20 is not released, 30 has no file.
    Tarsk::MovieManager::AddData(std::make_shared<Tarsk::MovieMstData_External>(12, "", "opening", false, kOpen));
    Tarsk::MovieManager::AddData(std::make_shared<Tarsk::MovieMstData_External>(15, "Movie/Story", "clip", false, kOpen));
    Tarsk::MovieManager::AddData(std::make_shared<Tarsk::MovieMstData_External>(20, "", "opening", false, kClosed));
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,always open,1,all,,\n2,not yet open,0,all,2099-01-01 00:00:00,\n"));
  }
  // These are the ids of the two rows written above: label 1 is open, while label 2 has status 0
  // and an opening time far ahead.
  static constexpr std::uint32_t kOpen = 1, kClosed = 2;
};

TEST_F(DownloadContentsSceneTest, AStoryPartsMoviesAreMeasuredOnceInTheOrderOfTheirIds) {
  using DownloadContents::ContentsMovie;
  // The split movie must really offer a primary part, or the third case below would not test what
  // it names.
  const auto* split = Tarsk::StorageManager::FindMovieData("Movie/Story/clip");
  ASSERT_NE(split, nullptr);
  ASSERT_TRUE(split->EnableSplit());
  const std::int64_t plainSize = Tarsk::StorageManager::FindMovieData("opening")->Usm().Size();
  struct Case {
    std::vector<std::uint32_t> ids;
    std::size_t released, toDownload;
    std::int64_t size;
    const char* why;
  };
  // In the last case id 0 stands for no movie and is skipped. Movie 15 adds only its primary part
  // and movie 12 its whole file, so two downloads remain and the size is the sum of those two
  // numbers.
  const Case cases[] = {
      {{0, 0}, 0, 0, 0, "no movie at all"},
      {{20, 30}, 0, 0, 0, "unreleased, or no movie row"},
      {{0, 15, 12}, 2, 2, split->UsmPrimaryPart().Size() + plainSize, "the split movie counts its primary part only"},
  };
  for (const auto& c : cases) {
    // Each case builds a new content, so nothing measured for one list of ids can reach the next.
    ContentsMovie contents(c.ids);
    EXPECT_EQ(contents.MovieMstDatas().size(), c.released) << c.why;
    EXPECT_EQ(contents.DownloadMovieMstDatas().size(), c.toDownload) << c.why;
    EXPECT_EQ(contents.IsDownloadRequired(), c.toDownload > 0) << c.why;
    EXPECT_EQ(contents.DownloadSize(), c.size) << c.why;
    EXPECT_EQ(contents.CreateDownloadList().size(), c.toDownload) << c.why;
  }
  // Gives the size check above its meaning: if both sizes were equal, the sum could not show which
  // of them was counted.
  EXPECT_LT(split->UsmPrimaryPart().Size(), split->Usm().Size());
  ContentsMovie both({0, 15, 12});
  ASSERT_EQ(both.DownloadParams().size(), 2u);
  // Id 15 was given before 12 and stays first, so the list is not sorted by number.
  EXPECT_EQ(both.DownloadParams()[0].Key, "Movie/Story/clip") << "in the order of the ids";
  EXPECT_EQ(both.DownloadParams()[1].Key, "opening");
  const auto list = both.CreateDownloadList();
  // The sizes must follow the same order as the keys, since list and parameters are matched by
  // position.
  EXPECT_EQ(list[0].Size, split->UsmPrimaryPart().Size());
  EXPECT_EQ(list[1].Size, plainSize);
  // The path ends in a separator of its own, and the key still has a single slash before the name.
  EXPECT_EQ(ContentsMovie::MovieKey(Tarsk::MovieMstData_External(9, "Movie\\Story\\", "clip")), "Movie/Story/clip")
      << "backslashes become slashes";

  // A megabyte is 1024 x 1024 bytes here: 1572864 / 1048576 = 1.5. Division by a million would
  // give about 1.57.
  struct Sized final : DownloadContents::ContentsBase {
    std::int64_t DownloadSize() override { return 1572864; }
    bool IsDownloadRequired() override { return true; }
    std::vector<DownloadContents::ContentInfo> CreateDownloadList() override { return {}; }
  };
  EXPECT_FLOAT_EQ(Sized().DownloadSizeToMB(), 1.5f);
}

TEST_F(DownloadContentsSceneTest, AContentsMoviesDownloadUnderTheLockAndTheContinuationRunsBeforeTheOverlayGoes) {
  auto contents = std::make_shared<DownloadContents::ContentsMovie>(std::vector<std::uint32_t>{12});
  EXPECT_TRUE(contents->IsDownloadRequired());
  EXPECT_GT(contents->DownloadSize(), 0);
  int downloaded = 0, failed = 0;
  bool overlayAtContinuation = false, lockedWhileRunning = true;
  // The continuation records whether the overlay still exists at that moment, because its later
  // absence alone would not show the order of the two.
  DownloadContentsScene::Open(contents, [&] {
    ++downloaded;
    overlayAtContinuation = DownloadContentsScene::Instance() != nullptr;
  }, [&] { ++failed; });
  ASSERT_TRUE(Pump([&] {
    // The lock is checked only between the overlay's appearance and the continuation; before and
    // after that it may rightly be free.
    if (downloaded == 0 && DownloadContentsScene::Instance()) lockedWhileRunning = lockedWhileRunning && Tarsk::InputManager::LockCount() > 0;
    return downloaded + failed > 0;
  }));
  // The overlay goes after the continuation, so a few frames pass before its absence and the
  // released lock are checked.
  Frames(3);
  EXPECT_EQ(downloaded, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(overlayAtContinuation);
  EXPECT_TRUE(lockedWhileRunning);
  EXPECT_EQ(DownloadContentsScene::Instance(), nullptr);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // The storage itself has to know the movie now, not only the content that downloaded it.
  EXPECT_FALSE(Tarsk::StorageManager::NeedsMovieCacheDownload("opening"));
  EXPECT_FALSE(DownloadContents::ContentsMovie({12}).IsDownloadRequired()) << "a new content sees the movie cached";
}

TEST_F(DownloadContentsSceneTest, AnEmptyContentCompletesAtOnceAndAFailureEndsOnceWithoutTheContinuation) {
  struct Empty final : DownloadContents::ContentsBase {
    std::int64_t DownloadSize() override { return 0; }
    bool IsDownloadRequired() override { return false; }
    std::vector<DownloadContents::ContentInfo> CreateDownloadList() override { return {}; }
  };
  int downloaded = 0, failed = 0;
  // Nothing is to be downloaded, yet the caller still gets its continuation, so it needs no
  // separate path for an empty content.
  DownloadContentsScene::Open(std::make_shared<Empty>(), [&] { ++downloaded; }, [&] { ++failed; });
  ASSERT_TRUE(Pump([&] { return downloaded + failed > 0; }, 60));
  Frames(3);
  EXPECT_EQ(downloaded, 1);
  EXPECT_EQ(DownloadContentsScene::Instance(), nullptr);
  // A loaded overlay is reused.
  DownloadContentsScene* first = nullptr;
  DownloadContentsScene::LoadScene([&] { first = DownloadContentsScene::Instance(); });
  ASSERT_TRUE(Pump([&] { return first != nullptr; }, 60));
  DownloadContentsScene* second = nullptr;
  DownloadContentsScene::LoadScene([&] { second = DownloadContentsScene::Instance(); });
  // No frame runs between the second call and this check, so a loaded overlay must be handed over
  // within the call itself.
  EXPECT_EQ(second, first);
  // Removes the reused overlay, so that the failing content below opens one of its own.
  DownloadContentsScene::Close();
  Frames(3);

  // A content whose one download cannot be done.
  struct Failing final : DownloadContents::ContentsBase {
    // Reports failure from the first look and never completion, so the task can end in only one
    // way.
    struct Op final : Tarsk::Scenes::ResourceDownload::IDownloadOperation {
      float Progress() const override { return 0; }
      bool IsCompleted() const override { return false; }
      bool IsFailed() const override { return true; }
      void Dispose() override {}
    };
    std::int64_t DownloadSize() override { return 1; }
    bool IsDownloadRequired() override { return true; }
    std::vector<DownloadContents::ContentInfo> CreateDownloadList() override {
      return {{std::make_shared<Tarsk::Scenes::ResourceDownload::RuntimeDownload>([] { return std::make_shared<Op>(); }), 1}};
    }
  };
  auto contents = std::make_shared<Failing>();
  // The callbacks below count into the same variables, so the results of the empty content are
  // cleared first.
  downloaded = failed = 0;
  DownloadContentsScene::Open(contents, [&] { ++downloaded; }, [&] { ++failed; });
  ASSERT_TRUE(Pump([&] { return downloaded + failed > 0; }));
  Frames(3);
  // The two callbacks exclude each other: a failure must not run the continuation, and it is
  // reported a single time.
  EXPECT_EQ(downloaded, 0);
  EXPECT_EQ(failed, 1);
  // The lock must be released on the failing road as well, or the player could not touch the
  // screen under the overlay.
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(DownloadContentsScene::Instance(), nullptr);
}

// Needs only running frames, with no server and no scene, because the operation is a stub.
class ResourceDownloadTaskTest : public Testing::ControlsTest {};

TEST_F(ResourceDownloadTaskTest, ATaskEndsOnceWhetherItsOperationCompletesFailsOrIsAbsent) {
  // The test moves these flags by hand and so decides in which frame the operation ends. The
  // disposed flag shows whether the task touched an operation that had already ended.
  struct Op final : Tarsk::Scenes::ResourceDownload::IDownloadOperation {
    float progress = 0;
    bool completed = false, failed = false, disposed = false;
    float Progress() const override { return progress; }
    bool IsCompleted() const override { return completed; }
    bool IsFailed() const override { return failed; }
    void Dispose() override { disposed = true; }
  };
  using Tarsk::Scenes::ResourceDownload::RuntimeDownload;
  // With absent set, the factory gives null instead of an operation, and the task has to count
  // that as a failure rather than wait for ever.
  struct Case {
    const char* name;
    bool absent, fail, expectFailed;
  };
  for (const Case c : {Case{"completes", false, false, false}, Case{"fails", false, true, true},
                       Case{"no operation", true, false, true}}) {
    SCOPED_TRACE(c.name);
    auto op = std::make_shared<Op>();
    int started = 0;
    // The factory is called by the task and not by the test, so started counts how often the task
    // asked for an operation.
    auto task = std::make_shared<RuntimeDownload>([&]() -> Tarsk::Scenes::ResourceDownload::DownloadOperationPtr {
      ++started;
      return c.absent ? nullptr : op;
    });
    int completed = 0;
    std::vector<float> progress;
    task->Download([&] { ++completed; }, [&](float p) { progress.push_back(p); });
    // This callback counts into the same variable. The final count of 1 thus shows that the second
    // call neither started anything nor reported an end.
    task->Download([&] { ++completed; }, nullptr);  // a task runs once
    op->progress = 0.25f;
    Frames(6);
    op->progress = 0.5f;
    if (c.fail) op->failed = true;
    else op->completed = true;
    Frames(12);
    // One start is expected in the case without an operation too: the factory is asked once, and
    // its null is not asked for again.
    EXPECT_EQ(started, 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(task->IsFailed(), c.expectFailed);
    EXPECT_FALSE(op->disposed);  // an ended operation is the pipeline's to dispose
    // The operation itself never reported more than 0.5, so the closing 1.0 must come from the
    // task when it completes. A failed or absent operation has no such final value to check.
    if (!c.absent && !c.fail) {
      ASSERT_FALSE(progress.empty());
      EXPECT_EQ(progress.back(), 1.0f);
    }
  }
  // Disposing a running task abandons its operation and calls nothing.
  auto op = std::make_shared<Op>();
  // The factory returns the very operation the test holds, so its flags can still be set and read
  // after the task has let go of it.
  auto task = std::make_shared<RuntimeDownload>([op] { return op; });
  int completed = 0;
  task->Download([&] { ++completed; }, nullptr);
  task->Dispose();
  // Set only after Dispose. A task that still watched its operation would see this in the
  // following frames and call the callback.
  op->completed = true;
  Frames(12);
  EXPECT_TRUE(op->disposed);
  EXPECT_EQ(completed, 0);
}

}  // namespace

namespace {

// The package the build ships, read with no server: it carries a profile picture under each
// of the four ids, all on the device, so the screen shows the member carousel; without the
// pictures it fell back to the band backgrounds on every visit.
class ShippedPackageTest : public ::Testing::EngineTest {
 protected:
  void TearDown() override {
    // This class does not use the download fixture, so it clears the loader's static state itself
    // before the engine goes down.
    System::Statics::ResetAll();
    ::Testing::EngineTest::TearDown();
  }
};

TEST_F(ShippedPackageTest, CarriesEveryMembersProfilePictureOnTheDevice) {
  // LUMEVA_PACKAGE comes from the build. The test reads the real package, so it fails when the
  // content lacks a picture, even if the code is unchanged.
  ASSERT_TRUE(Tarsk::LoaderTesting::BootPackage(LUMEVA_PACKAGE));
  const auto taken = ResourceDownloadScene::CachedProfilePaths();
  // Stricter than HasCachedProfiles, which is content with one picture. Equal sizes also make the
  // pairing by index below valid, because a skipped id would shift the later ones.
  ASSERT_EQ(taken.size(), ResourceDownloadScene::kProfileMemberIds.size());
  for (std::size_t i = 0; i < taken.size(); ++i) {
    // Paths come back in the order of the ids, so the path at each position must contain the id at
    // the same position.
    EXPECT_NE(taken[i].find(ResourceDownloadScene::kProfileMemberIds[i]), std::string::npos) << taken[i];
    EXPECT_TRUE(Tarsk::StorageManager::HasCachedAsset(taken[i])) << taken[i];
  }
}

}  // namespace
