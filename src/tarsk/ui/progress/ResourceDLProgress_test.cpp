/*
 * Runs the panel on a canvas with jobs that do nothing by themselves: the tests hold their
 * callbacks and call them in a chosen order. Since callbacks just record, the tests step frames
 * between a report and the label, icon or next start they expect. The later tests bind a recording
 * indicator, or renderers under an effect object, to check what the panel passes on to them.
 */
#include "tarsk/ui/progress/ResourceDLProgress.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Renderers.h"
#include "engine/text/Text.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Tarsk;
using Scenes::ResourceDownload::IResourceDownload;

// A download that reports what the test tells it to.
struct ScriptedJob final : IResourceDownload {
  void Download(System::Action<> onCompleted, System::Action<float> onProgressUpdate) override {
    // Counts calls, so a job started twice shows up as well as one that never started.
    ++starts;
    complete = std::move(onCompleted);
    progress = std::move(onProgressUpdate);
  }
  int starts = 0;
  System::Action<> complete;
  System::Action<float> progress;
};

// A loading indicator that records what the panel asks of it.
class RecordingIndicator final : public Engine::Behaviour, public INowLoadingView {
 public:
  void SetDisp(bool isDisp) override { shown.push_back(isDisp); }
  void SetProgress(float value) override { progress = value; }
  std::vector<bool> shown;
  // Starts outside 0..1, so a reported 0 can be told from no report.
  float progress = -1;
};

class ResourceDLProgressTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    auto* root = Place("Progress", canvas->transform(), {0, 0, 1000, 200});
    auto* gauge = Place("Gauge", root->transform(), {100, 100, 800, 20});
    auto* icon = Place("Icon", root->transform(), {60, 80, 80, 80});
    auto* number = Place("Number", root->transform(), {400, 20, 200, 60});
    number->AddComponent<Engine::Text>();
    label = number->AddComponent<TextMeshUI>();
    iconRt = Rt(icon->transform());
    panel = root->AddComponent<ResourceDLProgress>();
    panel->Bind(Rt(icon->transform()), Rt(gauge->transform()), label);
    // The panel must have started before the icon's position is read as the base that later
    // offsets are measured from.
    Frames();
    iconStart = iconRt->anchoredPosition().x;
  }
  std::vector<std::shared_ptr<ScriptedJob>> Jobs(int n) {
    std::vector<std::shared_ptr<ScriptedJob>> jobs;
    std::vector<ResourceDLProgress::Job> list;
    for (int i = 0; i < n; ++i) {
      jobs.push_back(std::make_shared<ScriptedJob>());
      list.push_back(jobs.back());
    }
    // The panel shares ownership of the jobs with the returned list, so the tests can still call
    // their callbacks after the panel has let go of them.
    panel->SetData(list);
    return jobs;
  }
  static int Started(const std::vector<std::shared_ptr<ScriptedJob>>& jobs) {
    int n = 0;
    for (const auto& j : jobs) n += j->starts;
    return n;
  }

  ResourceDLProgress* panel = nullptr;
  TextMeshUI* label = nullptr;
  Engine::RectTransform* iconRt = nullptr;
  float iconStart = 0;
};

TEST_F(ResourceDLProgressTest, AtMostTwentyRunAndTheNextStartsOnTheFrameAfterACompletion) {
  auto jobs = Jobs(25);
  int completed = 0;
  panel->StartDownload([&] { ++completed; });
  EXPECT_EQ(Started(jobs), 20);
  Frames(3);
  EXPECT_EQ(Started(jobs), 20);
  // Frees a slot without starting anything; the frame below runs the update that takes job 20, the
  // first one still queued.
  jobs[4]->complete.Call();
  EXPECT_EQ(Started(jobs), 20);
  Frames();
  EXPECT_EQ(Started(jobs), 21);
  EXPECT_EQ(jobs[20]->starts, 1);
  for (int i = 0; i < 25; ++i) {
    if (i == 4) continue;
    // An empty callback marks a job not started yet. Completing jobs 0 to 3 with a frame after
    // each starts 21 to 24, so these have callbacks by the time the loop reaches them.
    if (jobs[static_cast<std::size_t>(i)]->complete) jobs[static_cast<std::size_t>(i)]->complete.Call();
    Frames();
  }
  for (auto& j : jobs) {
    // Completes the jobs a second time, after the run has ended; neither the start counts nor the
    // single final callback may change.
    if (j->starts == 1 && j->complete) j->complete.Call();
  }
  Frames(2);
  for (const auto& j : jobs) EXPECT_EQ(j->starts, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(label->GetText(), "100.00");
}

TEST_F(ResourceDLProgressTest, ProgressNeverGoesBackAndLateOrRepeatedReportsChangeNothing) {
  auto jobs = Jobs(2);
  int completed = 0;
  panel->StartDownload([&] { ++completed; });
  jobs[0]->progress.Call(0.8f);
  // A lower report loses to the stored one: the entry stays at 8000.
  jobs[0]->progress.Call(0.5f);
  EXPECT_EQ(panel->ProgressList()[0], 8000);
  jobs[0]->complete.Call();
  jobs[0]->complete.Call();
  jobs[0]->progress.Call(0.1f);
  EXPECT_EQ(panel->ProgressList()[0], 10000);
  // One job is left: had the repeated completion counted, the running count would be 0.
  EXPECT_EQ(panel->RunningCount(), 1);
  // Clamped to full, yet the job keeps its slot until its own completion arrives.
  jobs[1]->progress.Call(1.7f);
  EXPECT_EQ(panel->ProgressList()[1], 10000);
  jobs[1]->complete.Call();
  Frames();
  EXPECT_EQ(completed, 1);
}

struct DisplayCase {
  std::vector<float> progress;  // negative: completed
  const char* text;
  float iconFraction;
};

// One completed job and one at half give (10000 + 5000) / 2 = 7500, shown as 75.00 with the icon
// 600 along the 800 wide gauge. One job of three at 0.3333 gives about 1111, shown as 11.11.
TEST_F(ResourceDLProgressTest, DisplayShowsTheMeanWithTwoDecimals) {
  const DisplayCase cases[] = {
      {{-1, 0.5f}, "75.00", 0.75f},
      {{0.3333f, 0, 0}, "11.11", 0.1111f},
      {{0.25f}, "25.00", 0.25f},
      {{-1, -1, -1}, "100.00", 1.0f},
  };
  for (const auto& c : cases) {
    auto jobs = Jobs(static_cast<int>(c.progress.size()));
    panel->StartDownload(nullptr);
    for (std::size_t i = 0; i < c.progress.size(); ++i) {
      if (c.progress[i] < 0) jobs[i]->complete.Call();
      else jobs[i]->progress.Call(c.progress[i]);
    }
    Frames();
    EXPECT_EQ(label->GetText(), c.text);
    EXPECT_NEAR(iconRt->anchoredPosition().x - iconStart, c.iconFraction * 800.0f, 0.5f) << c.text;
    // Ends the run before the next case replaces the job list; jobs completed above ignore the
    // second call.
    for (auto& j : jobs) {
      if (j->complete) j->complete.Call();
    }
    Frames();
  }
}

TEST_F(ResourceDLProgressTest, EmptyListCompletesAtOnceAndShowsZero) {
  Jobs(0);
  int completed = 0;
  panel->StartDownload([&] { ++completed; });
  // Checked before any frame runs: with nothing queued or running, StartDownload itself finishes
  // the run.
  EXPECT_EQ(completed, 1);
  Frames(2);
  EXPECT_EQ(completed, 1);
  // The mean of no jobs is defined as 0, so an empty run ends at 0.00 and not at 100.00.
  EXPECT_EQ(label->GetText(), "0.00");
}

TEST_F(ResourceDLProgressTest, JobsReportingAfterThePanelIsDestroyedAreIgnored) {
  auto jobs = Jobs(3);
  int completed = 0;
  panel->StartDownload([&] { ++completed; });
  Engine::Object::Destroy(panel->sceneObject());
  // Lets the destruction take effect before the held callbacks are called.
  Frames();
  for (auto& j : jobs) {
    j->progress.Call(0.5f);
    j->complete.Call();
  }
  Frames();
  EXPECT_EQ(completed, 0);
}

TEST_F(ResourceDLProgressTest, SetDataShowsTheIndicatorAndItFollowsTheMeanProgress) {
  auto* indicator = Place("NowLoading", canvas->transform(), {0, 300, 400, 100})->AddComponent<RecordingIndicator>();
  panel->BindLoading(indicator, nullptr, nullptr);
  EXPECT_TRUE(indicator->shown.empty());
  auto jobs = Jobs(2);
  EXPECT_EQ(indicator->shown, std::vector<bool>{true});
  // SetData redraws too, so the indicator is set to 0 before any download starts.
  EXPECT_FLOAT_EQ(indicator->progress, 0.0f);
  panel->StartDownload(nullptr);
  jobs[0]->complete.Call();
  jobs[1]->progress.Call(0.5f);
  Frames();
  EXPECT_FLOAT_EQ(indicator->progress, 0.75f);
  jobs[1]->complete.Call();
  Frames();
  EXPECT_FLOAT_EQ(indicator->progress, 1.0f);
  // Still a single entry: the panel shows the indicator and leaves hiding it to others, even when
  // the run is complete.
  EXPECT_EQ(indicator->shown, std::vector<bool>{true});
}

// With the canvas of order 40 bound, the renderers go from 3 and 5 to 43 and 45. With none bound,
// the panel's own canvas at 7 gives 10 and 12.
TEST_F(ResourceDLProgressTest, EffectRenderersUnderThePanelDrawAtItsCanvasOrder) {
  auto* effectCanvas = MakeCanvas("EffectCanvas", 40);
  for (Engine::Canvas* bound : {effectCanvas, static_cast<Engine::Canvas*>(nullptr)}) {
    // Set before the frame that starts the panel, because the order is read once, at start.
    canvas->setSortingOrder(7);
    auto* root = Place("Panel", canvas->transform(), {0, 0, 100, 100});
    auto* effect = Place("Effect", root->transform(), {0, 0, 10, 10});
    auto* sprite = Place("Spark", effect->transform(), {0, 0, 10, 10})->AddComponent<Engine::SpriteRenderer>();
    sprite->setSortingOrder(3);
    auto* hidden = Place("Dust", effect->transform(), {0, 0, 10, 10});
    auto* particles = hidden->AddComponent<Engine::ParticleSystemRenderer>();
    particles->setSortingOrder(5);
    // Inactive while the panel starts, to check that the order reaches hidden renderers as well.
    hidden->SetActive(false);
    auto* outside = Place("Outside", root->transform(), {0, 0, 10, 10})->AddComponent<Engine::SpriteRenderer>();
    auto* other = root->AddComponent<ResourceDLProgress>();
    other->BindLoading(nullptr, bound, effect);
    Frames();
    const int order = bound ? 40 : 7;  // unbound: the canvas the panel is on
    EXPECT_EQ(sprite->sortingOrder(), 3 + order);
    EXPECT_EQ(particles->sortingOrder(), 5 + order);
    // A sibling of the effect object, so its order must stay untouched.
    EXPECT_EQ(outside->sortingOrder(), 0);
    Frames();
    EXPECT_EQ(sprite->sortingOrder(), 3 + order) << "added once, at start";
  }
}

}  // namespace
