/*
 * Checks that window events reach components as pause, resume and focus calls, each pause and
 * resume once. The fixture opens a window on SDL's dummy driver and adds a probe that records the
 * calls in order; each test event is pushed into SDL's queue and pumped at once, so the record
 * follows the order of sending.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"

namespace {

using namespace Engine;

class PauseProbe : public Behaviour {
 public:
  std::vector<std::string> seen;

 protected:
  void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "unfocus"); }
};

// The window on SDL's display-less driver, its events pushed as the window system sends them.
class SdlWindowTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    window = SdlWindow::Open("test", 320, 240, error);
    ASSERT_NE(window, nullptr) << error;
    // Handles what opening the window queued before the probe exists, so that only events sent by
    // the test are recorded.
    window->PumpEvents();
    probe = SceneObject::Create("probe")->AddComponent<PauseProbe>();
  }
  void TearDown() override {
    window.reset();
    unsetenv("SDL_VIDEODRIVER");
    EngineTest::TearDown();
  }
  void Send(std::uint8_t event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
    window->PumpEvents();
  }

  std::unique_ptr<SdlWindow> window;
  PauseProbe* probe = nullptr;
};

TEST_F(SdlWindowTest, MinimizingPausesAndRestoringResumesOnceEach) {
  Send(SDL_WINDOWEVENT_RESTORED);  // a restore from a maximize: nothing was paused
  Send(SDL_WINDOWEVENT_MINIMIZED);
  // Already paused by the minimize, so hiding adds no second "pause"; likewise the SHOWN after
  // RESTORED adds no second "resume".
  Send(SDL_WINDOWEVENT_HIDDEN);
  Send(SDL_WINDOWEVENT_FOCUS_LOST);
  Send(SDL_WINDOWEVENT_RESTORED);
  Send(SDL_WINDOWEVENT_SHOWN);
  Send(SDL_WINDOWEVENT_HIDDEN);
  Send(SDL_WINDOWEVENT_SHOWN);
  EXPECT_EQ(probe->seen, (std::vector<std::string>{"pause", "unfocus", "resume", "pause", "resume"}));
}

}  // namespace
