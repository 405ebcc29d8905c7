// Sharing: the worker pool, the text share answered at once, a screenshot share that waits for
// its picture, the time-out that reports Failed and frees the worker, the stale picture
// deleted first, and the desktop form keeping the picture in its folder.
#include "lumeva/profile/ShareManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/SceneObject.h"

namespace {

using Lumeva::ShareManager;

// The platform sheet as a script: what it was handed, and whether it takes the share.
class ScriptedShareSheet final : public Lumeva::IShareSheet {
 public:
  bool Share(const std::string& text, const std::string&, const std::filesystem::path& imagePath) override {
    // The hand-over is recorded before the answer, so a refused share still leaves its text and
    // picture path here for a test to check.
    texts.push_back(text);
    images.push_back(imagePath);
    return takes;
  }
  std::vector<std::string> texts;
  std::vector<std::filesystem::path> images;
  bool takes = true;
};

// Each test gets a fresh scripted sheet and one manager. Callbacks from Record() append to results
// in the order they arrive, so a test can check both how many results came and which.
class ShareManagerTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    sheet = std::make_shared<ScriptedShareSheet>();
    ShareManager::SetSheet(sheet);
    manager = Engine::SceneObject::Create("ShareManager")->AddComponent<ShareManager>();
  }
  void TearDown() override {
    // The sheet is held statically by ShareManager, so it is taken out here or it would outlive
    // the test that installed it.
    ShareManager::SetSheet(nullptr);
    // A test that destroys the manager itself sets this pointer to null, which keeps the object
    // from being destroyed twice.
    if (manager) Engine::Object::DestroyImmediate(manager->sceneObject());
    EngineTest::TearDown();
  }
  static void WritePicture() {
    // An ofstream does not create missing folders, so the parent is made first. The temporary
    // stream closes at the end of its statement, so the file is complete on return.
    std::filesystem::create_directories(Lumeva::ShareSendWorkerObject::imagePath().parent_path());
    std::ofstream(Lumeva::ShareSendWorkerObject::imagePath()) << "png";
  }
  std::shared_ptr<ScriptedShareSheet> sheet;
  ShareManager* manager = nullptr;
  std::vector<ShareManager::RESULT> results;
  ShareManager::ResultCallback Record() {
    return ShareManager::ResultCallback([this](ShareManager::RESULT r) { results.push_back(r); });
  }
};

TEST_F(ShareManagerTest, ATextShareReportsCompleteAtOnceAndReusesItsWorker) {
  ShareManager::Send("hello", false, Record());
  // No frame has run since Send, so the result must have come within the call itself.
  ASSERT_EQ(results, (std::vector<ShareManager::RESULT>{ShareManager::RESULT::Complete}));
  EXPECT_EQ(sheet->texts, (std::vector<std::string>{"hello"}));
  EXPECT_TRUE(sheet->images[0].empty());
  ShareManager::Send("again", false, Record());
  // The first share had already reported and freed its worker, so the second finds it idle and the
  // pool stays at one.
  ASSERT_EQ(manager->Workers().size(), 1u);
  EXPECT_EQ(manager->Workers()[0]->sceneObject()->name(), "ShareSendWorkerObject0000");
  sheet->takes = false;
  ShareManager::Send("refused", false, Record());
  EXPECT_EQ(results.back(), ShareManager::RESULT::Failed);
}

TEST_F(ShareManagerTest, AScreenshotShareWaitsForItsPictureAndASecondShareTakesANewWorker) {
  WritePicture();  // stale, from an earlier share
  ShareManager::SendWithScreenShot("with picture", nullptr, 1920, 1080, Record());
  EXPECT_FALSE(std::filesystem::exists(Lumeva::ShareSendWorkerObject::imagePath())) << "the stale picture goes first";
  // The first worker is still waiting for its picture, so this share cannot use it and the pool
  // grows to two.
  ShareManager::SendWithScreenShot("second", nullptr, 1920, 1080, Record());
  ASSERT_EQ(manager->Workers().size(), 2u);
  EXPECT_EQ(manager->Workers()[1]->sceneObject()->name(), "ShareSendWorkerObject0001");
  Frames(3);
  EXPECT_TRUE(results.empty());
  WritePicture();
  // Both workers wait for the same path, so the one file written above brings both results within
  // a single frame.
  Frames(1);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0], ShareManager::RESULT::Complete);
  EXPECT_EQ(sheet->images[0], Lumeva::ShareSendWorkerObject::imagePath());
  EXPECT_FALSE(manager->Workers()[0]->IsBusy());
}

TEST_F(ShareManagerTest, NoPictureAfterFiveSecondsReportsFailedOnceAndFreesTheWorker) {
  ShareManager::SendWithScreenShot("never captured", nullptr, 1920, 1080, Record());
  // At sixty frames a second these 240 frames are four seconds, short of the time-out; the 62
  // below make 302, just past five seconds.
  Frames(60 * 4);
  EXPECT_TRUE(results.empty());
  Frames(62);
  ASSERT_EQ(results, (std::vector<ShareManager::RESULT>{ShareManager::RESULT::Failed}));
  EXPECT_FALSE(manager->Workers()[0]->IsBusy());
  EXPECT_TRUE(sheet->texts.empty());
  // Two more seconds would bring out a second report from a worker that had not gone idle.
  Frames(120);
  EXPECT_EQ(results.size(), 1u);
}

TEST_F(ShareManagerTest, WithoutAManagerOrASheetTheShareReportsFailed) {
  ShareManager::SetSheet(nullptr);
  ShareManager::Send("no sheet", false, Record());
  Engine::Object::DestroyImmediate(manager->sceneObject());
  manager = nullptr;
  ShareManager::Send("no manager", false, Record());
  EXPECT_EQ(results, (std::vector<ShareManager::RESULT>{ShareManager::RESULT::Failed, ShareManager::RESULT::Failed}));
}

TEST_F(ShareManagerTest, TheDesktopFormKeepsThePictureInItsFolderAndLogs) {
  Lumeva::DesktopShareSheet desktop(root / "Pictures");
  WritePicture();
  ASSERT_TRUE(desktop.Share("look", "", Lumeva::ShareSendWorkerObject::imagePath()));
  ASSERT_FALSE(desktop.LastSaved().empty());
  EXPECT_EQ(desktop.LastSaved().parent_path(), root / "Pictures");
  EXPECT_TRUE(std::filesystem::exists(desktop.LastSaved()));
  EXPECT_GE(CountLogs(Engine::LogType::Log), 1u);
}

}  // namespace
