/*
 * Keeps all engine time in one shared state and derives every reading from a replaceable clock.
 * The frame loop calls BeginFrame once per frame to measure, clamp and scale the elapsed time, and
 * puts BeginFixedStep and EndFixedStep around each fixed step. Between those two calls the
 * ordinary delta and time readings switch to the fixed-step values, so the same caller code works
 * in both phases. Real time since start-up bypasses the frames and asks the clock directly.
 */
#include "engine/Time.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Engine {

double SystemClock::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double SystemClock::WallUtcSeconds() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

struct TimeState {
  std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
  // Members initialise in declaration order, so clock must stay declared above this one.
  double startUp = clock->Now();
  bool started = false;
  double frameStart = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float smoothDeltaTime = 0.0f;
  // Ring of the latest scaled frame times: recentNext is the slot written next, recentCount how
  // many slots hold a frame.
  std::array<float, 8> recent{};
  int recentCount = 0;
  int recentNext = 0;
  float fixedDeltaTime = 0.02f;
  float fixedTime = 0.0f;
  float fixedUnscaledTime = 0.0f;
  float time = 0.0f;
  float unscaledTime = 0.0f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;
  std::int64_t frameCount = 0;
  int targetFrameRate = -1;
  bool inFixed = false;

  static TimeState& Get() {
    static TimeState state;
    return state;
  }
};

namespace {
System::StaticReset s_timeReset([] {
  auto& s = TimeState::Get();
  // The copy keeps the installed clock alive while the state is replaced by defaults; a reset thus
  // clears the times and settings but not the choice of clock.
  auto clock = s.clock;
  s = TimeState{};
  s.clock = clock;
  s.startUp = clock->Now();
});
}  // namespace

float Time::deltaTime() { return TimeState::Get().inFixed ? TimeState::Get().fixedDeltaTime : TimeState::Get().deltaTime; }
float Time::unscaledDeltaTime() {
  auto& s = TimeState::Get();
  return s.inFixed ? fixedUnscaledDeltaTime() : s.unscaledDeltaTime;
}
float Time::smoothDeltaTime() { return TimeState::Get().smoothDeltaTime; }
float Time::fixedDeltaTime() { return TimeState::Get().fixedDeltaTime; }
void Time::setFixedDeltaTime(float seconds) {
  // Written as a negated comparison so that NaN is rejected too.
  if (!(seconds > 0.0f)) throw System::ArgumentOutOfRangeException("fixedDeltaTime must be positive");
  TimeState::Get().fixedDeltaTime = seconds;
}
float Time::fixedTime() { return TimeState::Get().fixedTime; }
float Time::fixedUnscaledTime() { return TimeState::Get().fixedUnscaledTime; }
float Time::fixedUnscaledDeltaTime() {
  auto& s = TimeState::Get();
  // The real time one step stands for: a 0.02 s step at a scale of 0.5 covers 0.04 s. A scale of
  // zero yields 0 instead of a division by zero.
  return s.timeScale > 0.0f ? s.fixedDeltaTime / s.timeScale : 0.0f;
}
float Time::time() { return TimeState::Get().inFixed ? TimeState::Get().fixedTime : TimeState::Get().time; }
float Time::unscaledTime() { return TimeState::Get().unscaledTime; }
float Time::timeScale() { return TimeState::Get().timeScale; }
void Time::setTimeScale(float scale) {
  if (!(scale >= 0.0f)) throw System::ArgumentOutOfRangeException("timeScale must be zero or positive");
  TimeState::Get().timeScale = scale;
}
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeSinceStartupAsDouble()); }
double Time::realtimeSinceStartupAsDouble() {
  auto& s = TimeState::Get();
  return s.clock->Now() - s.startUp;
}
std::int64_t Time::frameCount() { return TimeState::Get().frameCount; }
int Time::targetFrameRate() { return TimeState::Get().targetFrameRate; }
void Time::setTargetFrameRate(int fps) { TimeState::Get().targetFrameRate = fps <= 0 ? -1 : fps; }
float Time::maximumDeltaTime() { return TimeState::Get().maximumDeltaTime; }
void Time::setMaximumDeltaTime(float seconds) {
  if (!(seconds > 0.0f)) throw System::ArgumentOutOfRangeException("maximumDeltaTime must be positive");
  TimeState::Get().maximumDeltaTime = seconds;
}
bool Time::inFixedTimeStep() { return TimeState::Get().inFixed; }

IClock& Time::Clock() { return *TimeState::Get().clock; }

void Time::SetClock(std::shared_ptr<IClock> clock) {
  if (!clock) throw System::ArgumentNullException("clock");
  auto& s = TimeState::Get();
  // Installing a clock starts over completely: time scale, fixed step, frame count and the other
  // settings return to their defaults.
  s = TimeState{};
  s.clock = std::move(clock);
  // Clocks may count from different origins, so the start must be taken from the new one.
  s.startUp = s.clock->Now();
}

void Time::BeginFrame() {
  auto& s = TimeState::Get();
  const double now = s.clock->Now();
  if (!s.started) {
    s.started = true;
    s.unscaledDeltaTime = 0.0f;
  } else {
    // The clamp limits the unscaled time as well. Since frameStart then moves to now, the excess
    // is dropped and not made up later: a 5 s frame at the default limit adds a third of a second.
    s.unscaledDeltaTime = static_cast<float>(std::min<double>(now - s.frameStart, s.maximumDeltaTime));
  }
  s.frameStart = now;
  s.deltaTime = s.unscaledDeltaTime * s.timeScale;
  s.recent[static_cast<std::size_t>(s.recentNext)] = s.deltaTime;
  s.recentNext = (s.recentNext + 1) % static_cast<int>(s.recent.size());
  s.recentCount = std::min<int>(s.recentCount + 1, static_cast<int>(s.recent.size()));
  float sum = 0.0f;
  // Slots fill from 0, so the first recentCount entries are the valid ones even before the ring is
  // full. Frames of 0 and 0.05 s average to 0.025 s; from the eighth frame on all slots count.
  for (int i = 0; i < s.recentCount; ++i) sum += s.recent[static_cast<std::size_t>(i)];
  s.smoothDeltaTime = sum / static_cast<float>(s.recentCount);
  s.time += s.deltaTime;
  s.unscaledTime += s.unscaledDeltaTime;
  ++s.frameCount;
}

void Time::BeginFixedStep(float fixedTime) {
  auto& s = TimeState::Get();
  s.inFixed = true;
  s.fixedTime = fixedTime;
  // The caller passes only the scaled time, so the unscaled one is summed here at the time scale
  // in force for each step.
  s.fixedUnscaledTime += fixedUnscaledDeltaTime();
}

void Time::EndFixedStep() { TimeState::Get().inFixed = false; }

}  // namespace Engine
