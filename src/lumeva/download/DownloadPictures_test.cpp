// Pictures of the download road: the download screen (fallback backgrounds and member pages)
// part way through four downloads, the loading screen half way, and the content download
// overlay, at 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080.
#include <gtest/gtest.h>

#include "engine/Screen.h"
#include "lumeva/download/DownloadContentsScene.h"
#include "lumeva/download/ResourceDownloadScene.h"
#include "lumeva/download/testing/DownloadTesting.h"
#include "lumeva/loading/LoadingProgressUI.h"
#include "lumeva/loading/LoadingScene.h"

namespace {

using namespace Lumeva;
using Tarsk::SceneType;

// Whether a card of the carousel still waits for its profile picture.
bool AnyCardLoading(MemberProfileListParent& list) {
  // One waiting cell is enough for true. A list without cells gives false, so the caller also
  // checks that the carousel has a current member.
  for (auto* cell : list.GetComponentsInChildren<MemberProfileListElement>(false))
    if (cell->IsLoading()) return true;
  return false;
}

// Keeps the progress callback and drops the completion callback, so a job never reports its end
// and the test sets its progress by hand. An empty progress means that Download has not been
// called yet.
struct HeldJob final : Tarsk::Scenes::ResourceDownload::IResourceDownload {
  void Download(System::Action<>, System::Action<float> onProgressUpdate) override { progress = std::move(onProgressUpdate); }
  System::Action<float> progress;
};

// Every picture is taken once per screen size. The size also goes into the picture's name, so each
// size is compared with its own reference.
class DownloadPictureTest : public Testing::Download::DownloadFixture, public ::testing::WithParamInterface<Testing::ScreenSize> {
 protected:
  void SetUp() override {
    DownloadFixture::SetUp();
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
    NowLoadingAnimation::UseSeed(7);  // the indicators' letters the same in every run
  }
  void TearDown() override {
    // The seed is static state, so it is cleared here and does not carry over into later tests.
    NowLoadingAnimation::UseSeed(std::nullopt);
    DownloadFixture::TearDown();
  }
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }
  static ::testing::AssertionResult Matches(const std::string& name, Engine::Texture2D* actual) {
    return ::Testing::ExpectPictureMatches(*actual, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name);
  }
  // Four held downloads on the panel: done, half, a quarter, not started.
  void HoldFourDownloads(Tarsk::ResourceDLProgress* panel) {
    // The panel takes a list of the base type, so the fixture keeps its own typed pointers in jobs
    // to reach the callbacks afterwards.
    std::vector<Tarsk::ResourceDLProgress::Job> list;
    for (int i = 0; i < 4; ++i) {
      jobs.push_back(std::make_shared<HeldJob>());
      list.push_back(jobs.back());
    }
    panel->SetData(list);
    // The jobs receive their progress callbacks through this call. The loop below relies on all
    // four having been started, which fits the panel's limit of 20 at a time.
    panel->StartDownload(nullptr);
    const float progress[] = {1.0f, 0.5f, 0.25f, 0.0f};
    for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i]->progress.Call(progress[i]);
  }
  // The download screen entered, its background or first page change done, four downloads held.
  void ShowDownloadScreen() {
    // The label matches nothing, so the screen's own run ends at once and its one second wait
    // before moving on begins. The frames below must stay within that second.
    ResourceDownloadScene::ProcessToLoadingScene({"NoSuchLabel"});
    ASSERT_TRUE(Pump([] {
      return Tarsk::SceneController::TopSceneType() == SceneType::ResourceDownloadScene && !Tarsk::SceneController::IsSwitching();
    }));
    auto* scene = dynamic_cast<ResourceDownloadScene*>(Tarsk::SceneController::LatestActiveScene(SceneType::ResourceDownloadScene));
    ASSERT_NE(scene, nullptr);
    // At 60 frames a second this is about 0.27 seconds, just past the first background or page
    // change at 0.2 seconds.
    Frames(16);
    HoldFourDownloads(scene->CurrentProgress());
    Frames(3);
  }
  std::vector<std::shared_ptr<HeldJob>> jobs;
};

TEST_P(DownloadPictureTest, DownloadScreenWithChangingBackgrounds) {
  ShowDownloadScreen();
  EXPECT_TRUE(Matches(Name("download_fallback"), Testing::DrawnFrame()));
}

TEST_P(DownloadPictureTest, DownloadScreenWithMemberPages) {
  // The members and their pictures must be there before the screen opens, because Setup picks the
  // carousel or the fallback only once.
  LoadTwoMembers();
  CacheProfiles();
  // One download that never ends keeps the screen while the carousel turns its first page.
  peer.SetFault("server", BundleUrlPath("core"), Parvelin::Testing::Fault::Stall);
  ResourceDownloadScene::ProcessToLoadingScene({"Core"});
  ASSERT_TRUE(Pump([] {
    return Tarsk::SceneController::TopSceneType() == SceneType::ResourceDownloadScene && !Tarsk::SceneController::IsSwitching();
  }));
  auto* scene = dynamic_cast<ResourceDownloadScene*>(Tarsk::SceneController::LatestActiveScene(SceneType::ResourceDownloadScene));
  ASSERT_NE(scene, nullptr);
  MemberProfileListParent* list = scene->MemberList();
  ASSERT_NE(list, nullptr);
  // The picture is taken only when the page has turned to the second member, the scroll rests and
  // no card is loading. Any of these still under way would make the drawn frame depend on timing.
  ASSERT_TRUE(Pump([list] {
    return list->CurrentMember() && list->CurrentMember()->Id() == 2001u && !list->Scroll()->IsScroll() && !AnyCardLoading(*list);
  }, 240));
  Frames(3);
  EXPECT_EQ(Tarsk::SceneController::TopSceneType(), SceneType::ResourceDownloadScene);
  EXPECT_TRUE(Matches(Name("download_members"), Testing::DrawnFrame()));
}

TEST_P(DownloadPictureTest, LoadingScreenHalfWay) {
  // The fault is set before loading starts. One of the two loads then completes and the stalled
  // one holds the screen at 1 of 2.
  peer.SetFault("server", BundleUrlPath("scene"), Parvelin::Testing::Fault::Stall);
  LoadingScene::StartDataLoading();
  ASSERT_TRUE(Pump([] { return LoadingScene::Instance() && LoadingScene::Instance()->CompleteCount() == 1; }));
  EXPECT_EQ(LoadingScene::Instance()->LoadCount(), 2);
  Frames(3);
  EXPECT_TRUE(Matches(Name("loading_screen"), Testing::DrawnFrame()));
}

TEST_P(DownloadPictureTest, ContentDownloadOverlay) {
  // The overlay is drawn over this screen, so the picture shows both.
  ShowDownloadScreen();
  // A content with a single held job of size 1, so the job's own progress is the whole progress of
  // the content.
  struct Held final : DownloadContents::ContentsBase {
    std::shared_ptr<HeldJob> job = std::make_shared<HeldJob>();
    std::int64_t DownloadSize() override { return 1; }
    bool IsDownloadRequired() override { return true; }
    std::vector<DownloadContents::ContentInfo> CreateDownloadList() override { return {{job, 1}}; }
  };
  auto contents = std::make_shared<Held>();
  DownloadContentsScene::Open(contents, nullptr);
  // The callback is filled in once the overlay has started the job. Calling it earlier would call
  // an empty action.
  ASSERT_TRUE(Pump([&] { return static_cast<bool>(contents->job->progress); }, 60));
  contents->job->progress.Call(0.6f);
  Frames(3);
  EXPECT_TRUE(Matches(Name("download_contents"), Testing::DrawnFrame()));
}

INSTANTIATE_TEST_SUITE_P(Screens, DownloadPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
