// Skip and scene-end clips on the timeline player, frame by frame on the manual clock:
// looping until a tap, the jump on a tap, taps before the clip, and scene-end reports.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/decor/TimelineClips.h"

namespace {

using namespace Tarsk;

// Skip clip on [1, 3) jumping to 5; scene-end clip "HomeScene" on [5, 6).
class TimelineClipsTest : public Testing::ControlsTest {
 protected:
  void Build(bool loop) {
    auto* root = Engine::SceneObject::Create("Staging");
    director = root->AddComponent<Engine::PlayableDirector>();
    director->setPlayOnAwake(false);
    button = Engine::SceneObject::Create("Skip")->AddComponent<ButtonEvent>();
    data = root->AddComponent<TimeLineData>();
    data->setDirector(director);
    data->setSkipButton(button);
    data->setOnSceneEnd([this](std::string name) { ends.push_back(std::move(name)); });
    director->SetReferenceValue("data", data);

    timeline = Engine::TimelineAsset::Create("Staging");
    auto skip = std::make_shared<SkipAsset>();
    skip->m_timeLineData.exposedName = "data";
    skip->m_nextFrame = 5.0;
    skip->m_isLoopEnable = loop;
    timeline->AddClip(timeline->AddTrack("Skip"), 1.0, 2.0, skip);
    auto end = std::make_shared<SceneEndCheckAsset>();
    end->m_timeLineData.exposedName = "data";
    end->m_nextSceneName = "HomeScene";
    timeline->AddClip(timeline->AddTrack("End"), 5.0, 1.0, end);
    director->Play(timeline);
    Frames();  // TimeLineData starts
  }
  void Quarters(int n) { Frames(n, 0.25); }
  void Tap() { button->OnClick().Call(); }

  Engine::PlayableDirector* director = nullptr;
  ButtonEvent* button = nullptr;
  TimeLineData* data = nullptr;
  Engine::TimelineAsset* timeline = nullptr;
  std::vector<std::string> ends;
};

struct ClipCase {
  const char* name;
  bool loop;
  int tapAtQuarter;  // -1: no tap
  bool reachesEnd;   // the scene end is reported within 12 s
};
class ClipCaseTest : public TimelineClipsTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipCaseTest, ReportsTheSceneEndOnlyPastTheSkip) {
  const auto& c = GetParam();
  Build(c.loop);
  double maxTime = 0;
  for (int q = 0; q < 48; ++q) {
    if (q == c.tapAtQuarter) Tap();
    Quarters(1);
    if (ends.empty()) maxTime = std::max(maxTime, director->time());
  }
  if (c.reachesEnd) {
    EXPECT_EQ(ends, std::vector<std::string>{"HomeScene"});
  } else {
    EXPECT_TRUE(ends.empty());
    EXPECT_LT(maxTime, 3.25);  // never beyond the looping stretch
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipCaseTest,
                         ::testing::Values(ClipCase{"LoopsWithoutATap", true, -1, false},
                                           ClipCase{"TapWhileLooping", true, 10, true},
                                           ClipCase{"TapLateInTheLoop", true, 30, true},
                                           ClipCase{"TapBeforeTheClipDoesNotCount", true, 1, false},
                                           ClipCase{"PlaysOnceWithoutLoop", false, -1, true},
                                           ClipCase{"TapWithoutLoop", false, 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimelineClipsTest, ATapJumpsToTheNextFrameInTheNextFrame) {
  Build(true);
  Quarters(6);  // 1.5 s, inside the skip clip
  ASSERT_NEAR(director->time(), 1.5, 1e-9);
  Tap();
  EXPECT_TRUE(data->SkipActive());
  Quarters(1);
  EXPECT_FALSE(data->SkipActive());
  EXPECT_NEAR(director->time(), 5.0, 1e-9);
  Quarters(1);
  EXPECT_NEAR(director->time(), 5.25, 1e-9);
  EXPECT_TRUE(ends.empty());
}

TEST_F(TimelineClipsTest, ALoopingClipReplaysItsStretch) {
  Build(true);
  std::vector<double> times;
  for (int q = 0; q < 20; ++q) {
    Quarters(1);
    times.push_back(director->time());
  }
  // 1 .. 3 over and over: the time never passes the clip's end and comes back down.
  int wraps = 0;
  for (std::size_t i = 1; i < times.size(); ++i) wraps += times[i] < times[i - 1] ? 1 : 0;
  EXPECT_GE(wraps, 2);
  for (double t : times) EXPECT_LT(t, 3.25);
}

TEST_F(TimelineClipsTest, ASceneEndClipLeftBeforeItPlayedReportsNothing) {
  Build(false);
  director->setTime(4.75);
  Quarters(2);  // enters the scene-end clip at 5.0
  director->setTime(0.5);  // back before its start: it pauses at local time 0
  Quarters(1);
  EXPECT_TRUE(ends.empty());
}

TEST_F(TimelineClipsTest, DestroyedDataClearsItsHandlersAndTheClipsCarryOn) {
  Build(true);
  Quarters(6);
  Engine::Object::DestroyImmediate(data->sceneObject()->GetComponent<TimeLineData>());
  EXPECT_FALSE(static_cast<bool>(button->OnClick()));
  Quarters(8);  // no data: no loop back, no jump, no report
  EXPECT_TRUE(ends.empty());
  EXPECT_GT(director->time(), 3.0);
}

// The two kinds as a timeline file holds them: the data by its exposed name, the clip's values.
TEST(TimelineClipKinds, FilesNameTheSkipAndSceneEndClipsWithTheirFields) {
  struct Fields final : Engine::PlayableAssetFields {
    double Number(const std::string& name, double fallback) const override { return name == "m_nextFrame" ? 4.5 : fallback; }
    bool Flag(const std::string& name, bool fallback) const override { return name == "m_isLoopEnable" ? true : fallback; }
    std::string Text(const std::string& name, const std::string& fallback) const override {
      return name == "m_timeLineData" ? "data" : name == "m_nextSceneName" ? "LiveScene" : fallback;
    }
  } fields;
  auto skip = std::dynamic_pointer_cast<SkipAsset>(Engine::PlayableAssetTypes::Read("Tarsk.SkipAsset", fields));
  ASSERT_NE(skip, nullptr);
  EXPECT_EQ(skip->m_timeLineData.exposedName, "data");
  EXPECT_DOUBLE_EQ(skip->m_nextFrame, 4.5);
  EXPECT_TRUE(skip->m_isLoopEnable);
  auto end = std::dynamic_pointer_cast<SceneEndCheckAsset>(Engine::PlayableAssetTypes::Read("Tarsk.SceneEndCheckAsset", fields));
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->m_timeLineData.exposedName, "data");
  EXPECT_EQ(end->m_nextSceneName, "LiveScene");
}

}  // namespace
