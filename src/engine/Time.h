#pragma once
// Engine time: frame times, time scale, fixed step, frame count and real time since
// start-up. Every reading comes from an injectable clock, so tests run frames
// deterministically at any rate without sleeping (see ManualClock).

#include <cstdint>
#include <memory>

namespace Engine {

// Source of real time. Now() is monotonic seconds; WallUtcSeconds() the device's UTC
// calendar clock (unix seconds), used only to seed the game clock before any server time.
class IClock {
 public:
  virtual ~IClock() = default;
  virtual double Now() const = 0;
  virtual double WallUtcSeconds() const = 0;
};

// The device clocks (steady clock and system clock).
class SystemClock final : public IClock {
 public:
  double Now() const override;
  double WallUtcSeconds() const override;
};

// A clock that moves only when told: Advance(seconds), SetWallUtc(unixSeconds).
class ManualClock final : public IClock {
 public:
  double Now() const override { return m_Now; }
  double WallUtcSeconds() const override { return m_WallStart + m_Now; }
  void Advance(double seconds) { m_Now += seconds; }
  void SetWallUtc(double unixSeconds) { m_WallStart = unixSeconds - m_Now; }

 private:
  double m_Now = 0.0;
  double m_WallStart = 1'700'000'000.0;
};

class Time {
 public:
  // Scaled time of the last frame (0 while timeScale is 0), its unscaled value, and the
  // smoothed value (an average over recent frames).
  static float deltaTime();
  static float unscaledDeltaTime();
  static float smoothDeltaTime();
  // Fixed step length (scaled while stepping) and the time of the current fixed step.
  static float fixedDeltaTime();
  static void setFixedDeltaTime(float seconds);
  static float fixedTime();
  static float fixedUnscaledTime();
  static float fixedUnscaledDeltaTime();
  // Scaled and unscaled time since the first frame began.
  static float time();
  static float unscaledTime();
  static float timeScale();
  static void setTimeScale(float scale);  // negative values are an argument error
  // Real time since start-up: read from the clock at every call.
  static float realtimeSinceStartup();
  static double realtimeSinceStartupAsDouble();
  static std::int64_t frameCount();
  // Target frame rate; -1 means the platform default. Read by the frame loop's pacing.
  static int targetFrameRate();
  static void setTargetFrameRate(int fps);
  // Longest frame time the engine accepts; longer frames are clamped.
  static float maximumDeltaTime();
  static void setMaximumDeltaTime(float seconds);

  static bool inFixedTimeStep();

  // The clock in use. Tests install a ManualClock; the default is SystemClock.
  static IClock& Clock();
  static void SetClock(std::shared_ptr<IClock> clock);

  // Frame loop bookkeeping (called by Engine::Player).
  static void BeginFrame();
  static void BeginFixedStep(float fixedTime);
  static void EndFixedStep();

 private:
  friend struct TimeState;
};

}  // namespace Engine
