// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "engine/Player.h"

#include <chrono>
#include <thread>

#include "engine/EngineCoroutines.h"
#include "engine/Lifecycle.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "system/Event.h"
#include "system/Statics.h"

namespace Engine {

namespace {
// Everything here is dropped by a static reset, which assigns a fresh State: hooks, quit flag,
// focus and fixed time go together.
struct State {
  bool quit = false;
  bool focused = true;
  double fixedAccumulator = 0.0;
  float fixedTime = 0.0f;
  System::Event<> render;
  System::Event<> frameStart;
};
State& S() {
  static State state;
  return state;
}
System::StaticReset s_playerReset([] { S() = State{}; });
// Lives outside State so that the reset above leaves it in place.
void (*s_canvasStep)() = nullptr;
}  // namespace

void Player::Frame() {
  auto& s = S();
  Time::BeginFrame();
  Lifecycle::Guard([&] { s.frameStart.Call(); });
  SceneManager::ProcessPending();
  Lifecycle::RunStarts();

  s.fixedAccumulator += Time::deltaTime();
  const float step = Time::fixedDeltaTime();
  // Runs as many whole steps as the frame time covers and carries the rest over. With a step of
  // 0.02 and a frame of 0.05, two steps run and about 0.01 waits for the next frame; a short frame
  // may run none.
  while (s.fixedAccumulator >= step) {
    s.fixedAccumulator -= step;
    s.fixedTime += step;
    Time::BeginFixedStep(s.fixedTime);
    Lifecycle::RunFixedUpdate();
    EngineCoroutines::Resume(EngineCoroutines::Phase::FixedUpdate);
    Time::EndFixedStep();
  }

  Lifecycle::RunUpdate();
  EngineCoroutines::Resume(EngineCoroutines::Phase::Update);
  Lifecycle::RunLateUpdate();
  Object::ProcessPendingDestroys();
  if (s_canvasStep != nullptr) Lifecycle::Guard([] { s_canvasStep(); });
  Lifecycle::Guard([&] { s.render.Call(); });
  EngineCoroutines::Resume(EngineCoroutines::Phase::EndOfFrame);
}

void Player::Frames(int count, double deltaSeconds) {
  // Null with any other clock, in which case deltaSeconds has no effect.
  auto* manual = dynamic_cast<ManualClock*>(&Time::Clock());
  for (int i = 0; i < count; ++i) {
    if (manual != nullptr) manual->Advance(deltaSeconds);
    Frame();
  }
}

std::int64_t Player::Run(std::int64_t maxFrames) {
  std::int64_t frames = 0;
  // Quit is tested between frames, so a frame that calls Quit() still finishes, and a request made
  // before Run gives zero frames.
  while (!S().quit && (maxFrames <= 0 || frames < maxFrames)) {
    const double start = Time::Clock().Now();
    Frame();
    ++frames;
    const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : 60;
    // A manual clock moves only when told to, so it is advanced by one frame's length in place of
    // sleeping.
    if (dynamic_cast<ManualClock*>(&Time::Clock()) != nullptr) {
      static_cast<ManualClock&>(Time::Clock()).Advance(1.0 / fps);
      continue;
    }
    // Sleeps only for what the frame left of its share: at 60 fps a 5 ms frame leaves about 11.7
    // ms. A frame that overran starts the next at once.
    const double left = 1.0 / fps - (Time::Clock().Now() - start);
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }
  // Reaching maxFrames alone sends no quit.
  if (S().quit) Lifecycle::SendQuit();
  return frames;
}

void Player::Quit() { S().quit = true; }
bool Player::QuitRequested() { return S().quit; }

void Player::SetFocus(bool hasFocus) {
  // Set before the callbacks go out, so isFocused() already gives the new value inside them.
  S().focused = hasFocus;
  Lifecycle::SendFocus(hasFocus);
}
void Player::SetPause(bool paused) { Lifecycle::SendPause(paused); }
bool Player::isFocused() { return S().focused; }

void Player::AddRenderHook(System::Action<> hook) { S().render += std::move(hook); }
void Player::SetCanvasStep(void (*step)()) { s_canvasStep = step; }
void Player::AddFrameStartHook(System::Action<> hook) { S().frameStart += std::move(hook); }

}  // namespace Engine
