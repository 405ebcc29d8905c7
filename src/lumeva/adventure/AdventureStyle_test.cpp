#include "lumeva/adventure/AdventureStyle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

using Tarsk::Scenes::Adventure::AdventureStyle;
using Mode = Tarsk::Scenes::Adventure::AdventureDefine::AdventureMode;

// A style with the scene's four requests recorded; the end work and the unload hold their
// completion until the test lets them go, so that the order of the steps shows.
class AdventureStyleTest : public ::Testing::EngineTest {
 protected:
  std::unique_ptr<AdventureStyle> Make(Mode mode, AdventureStyle::Done onComplete = nullptr) {
    auto style = AdventureStyle::Create(mode, std::move(onComplete));
    style->OnEndCommand = [this](AdventureStyle::Done next) {
      steps.push_back("end");
      pendingEnd = std::move(next);
    };
    style->RequestPopScene = [this] { steps.push_back("pop"); };
    style->RequestPopToFirstSceneSingle = [this](Tarsk::SceneType type, std::any) {
      steps.push_back("first:" + std::to_string(static_cast<int>(type)));
    };
    style->RequestUnloadScene = [this](AdventureStyle::Done next) {
      steps.push_back("unload");
      pendingUnload = std::move(next);
    };
    return style;
  }
  // Lets the held steps go on, in the order they were asked for.
  void Release() {
    std::exchange(pendingEnd, nullptr).Call();
    std::exchange(pendingUnload, nullptr).Call();
  }
  std::vector<std::string> steps;
  AdventureStyle::Done pendingEnd, pendingUnload;
};

struct ExitCase {
  Mode mode;
  std::vector<std::string> steps;
};

class AdventureStyleExitTest : public AdventureStyleTest, public ::testing::WithParamInterface<ExitCase> {};

// Each mode leaves through its own steps, one after the other: the end work and the unload are
// waited for, and the style's end comes after the last step.
TEST_P(AdventureStyleExitTest, EachModeLeavesThroughItsStepsInOrder) {
  auto style = Make(GetParam().mode);
  int ended = 0;
  style->Exit(AdventureStyle::Done([&] { ++ended; }));
  EXPECT_EQ(steps, std::vector<std::string>{"end"}) << "nothing goes on before the end work is done";
  EXPECT_EQ(ended, 0);
  std::exchange(pendingEnd, nullptr).Call();
  EXPECT_EQ(steps, GetParam().steps);
  EXPECT_EQ(ended, 0) << "the unload is waited for";
  std::exchange(pendingUnload, nullptr).Call();
  EXPECT_EQ(ended, 1);
}

const int kHome = static_cast<int>(Tarsk::SceneType::HomeScene);
INSTANTIATE_TEST_SUITE_P(Modes, AdventureStyleExitTest,
                         ::testing::Values(ExitCase{Mode::Normal, {"end", "pop", "unload"}},
                                           ExitCase{Mode::Talk, {"end", "pop", "unload"}},
                                           ExitCase{Mode::Result, {"end", "first:" + std::to_string(kHome), "unload"}},
                                           ExitCase{Mode::Notice, {"end", "pop", "unload"}},
                                           ExitCase{Mode::Episode, {"end", "pop", "unload"}},
                                           ExitCase{static_cast<Mode>(9), {"end", "pop", "unload"}},
                                           ExitCase{static_cast<Mode>(-1), {"end", "pop", "unload"}}));

TEST_F(AdventureStyleTest, TheResultModeEndsOnTheHomeScreenAsTheOnlyScene) {
  EXPECT_EQ(kHome, 46);
  auto style = Make(Mode::Result);
  style->Exit(nullptr);
  Release();
  EXPECT_EQ(steps, (std::vector<std::string>{"end", "first:46", "unload"}));
}

// The tutorial's own completion runs before the end work, and the tutorial style never pops.
TEST_F(AdventureStyleTest, TheTutorialIsToldFirstAndTheSceneIsOnlyUnloaded) {
  auto style = Make(Mode::Tutorial, AdventureStyle::Done([this] { steps.push_back("tutorial"); }));
  int ended = 0;
  style->Exit(AdventureStyle::Done([&] { ++ended; }));
  Release();
  EXPECT_EQ(steps, (std::vector<std::string>{"tutorial", "end", "unload"}));
  EXPECT_EQ(ended, 1);
  // Without the tutorial's completion the steps still run.
  steps.clear();
  auto bare = Make(Mode::Tutorial);
  bare->Exit(AdventureStyle::Done([&] { ++ended; }));
  Release();
  EXPECT_EQ(steps, (std::vector<std::string>{"end", "unload"}));
  EXPECT_EQ(ended, 2);
}

// Entering asks nothing of the scene; talk mode has no step and is done at once, as are the
// wipe and fade of the other modes on a screen without them.
TEST_F(AdventureStyleTest, EnteringAsksNothingOfTheSceneAndEndsOnce) {
  for (Mode mode : {Mode::Normal, Mode::Talk, Mode::Result, Mode::Tutorial, Mode::Notice, Mode::Episode}) {
    auto style = Make(mode);
    int entered = 0;
    style->Enter(AdventureStyle::Done([&] { ++entered; }));
    EXPECT_EQ(entered, 1) << static_cast<int>(mode);
  }
  EXPECT_TRUE(steps.empty());
}

// A style given up leaves its end work behind: the scene is not called back after Dispose.
TEST_F(AdventureStyleTest, ADisposedStyleNoLongerRunsTheScenesEndWork) {
  auto style = Make(Mode::Talk);
  style->Dispose();
  int ended = 0;
  style->Exit(AdventureStyle::Done([&] { ++ended; }));
  Release();
  EXPECT_EQ(steps, (std::vector<std::string>{"pop", "unload"}));
  EXPECT_EQ(ended, 1);
}

}  // namespace
