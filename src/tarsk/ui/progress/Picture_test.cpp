// Pictures of the resource-download panel from its template and art, part way through four
// downloads, drawn by the software rasterizer at 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tarsk/ui/consume/testing/PeripheryTemplates.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "tarsk/ui/progress/ResourceDLProgress.h"

namespace {

using namespace Tarsk;

// Keeps the progress callback and drops the completion one, so the job never ends and the panel
// stays part way however many frames run.
struct HeldJob final : Scenes::ResourceDownload::IResourceDownload {
  void Download(System::Action<>, System::Action<float> onProgressUpdate) override { progress = std::move(onProgressUpdate); }
  System::Action<float> progress;
};

class ProgressPictureTest : public Testing::UiPictureTest {};

TEST_P(ProgressPictureTest, DownloadPartWay) {
  Testing::UsePeripheryTemplates();
  auto* panel = Engine::SceneTemplate::Load("periphery/ResourceDLProgress")
                    ->Instantiate(screen->transform())
                    ->GetComponent<ResourceDLProgress>();
  // Lets the panel start, and so measure its gauge and the icon's base position, before data
  // arrives.
  Frames();
  std::vector<std::shared_ptr<HeldJob>> jobs;
  std::vector<ResourceDLProgress::Job> list;
  for (int i = 0; i < 4; ++i) {
    jobs.push_back(std::make_shared<HeldJob>());
    list.push_back(jobs.back());
  }
  panel->SetData(list);
  panel->StartDownload(nullptr);
  // The basis points are 10000, 5000, 0 and 0, a mean of 3750: the number reads 37.50 and the icon
  // stands at 0.375 of the gauge. The first job is full but not completed.
  const float progress[] = {1.0f, 0.5f, 0.0f, 0.0f};
  for (std::size_t i = 0; i < jobs.size(); ++i) jobs[i]->progress.Call(progress[i]);
  // Reports just store values; the panel's next update draws them.
  Frames(2);
  EXPECT_TRUE(Matches(Name("download_progress"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, ProgressPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
