#pragma once
// TarskUtils: the shell's shared utilities: reset to the title and quit, period and
// calendar-boundary tests on the game clock, the session id, the one URL-joining rule, the
// main render layer and memory clean-up.

#include <cstdint>
#include <string>
#include <string_view>

#include "fenlow/time/GameTime.h"
#include "system/Delegate.h"
#include "tarsk/enums/DATE_LINE_TYPE.h"

namespace Tarsk {

class TarskUtils {
 public:
  static constexpr const char* MainLayerName = "Main";
  static constexpr const char* CoreSystemCameraTag = "CoreSystemCamera";

  // Goes back to the title through the reset scene (the client's boot installs the routine:
  // the loader's per-frame work restarts, the scene stack is cleared and the reset scene hands
  // on to the title; without one the call is logged as an error and nothing else happens).
  static void ResetApplication();
  static void SetResetApplicationRoutine(System::Action<> routine);
  static bool HasResetApplicationRoutine();
  // Ask in the system dialog first ("ReturnToTitleConfirm" / "ApplicationQuitConfirm").
  static void ResetApplicationWithConfirm();
  static void QuitApplication();
  static void SetFixScreen(bool isFixScreen);
  // Releases unused assets, then calls back once. The client manages its memory itself, so
  // there is no garbage collection to start here or on a worker thread.
  static void RefreshMemory(System::Action<> onCompleted);
  // Whether a file inside the application package ("jar:file://" paths) can be read; any
  // other path gives false at once. Calls back once.
  static void CheckExistsLocalData(const std::string& path, System::Action<bool> onResult);
  static void SetHideHomeButton(bool) {}
  static bool GetHideHomeButton() { return false; }

  static int MainLayerMask();
  static int MainCullingMask();

  // Bounds of 0 are open; both bounds inclusive.
  static bool IsInPeriod(const Fenlow::GameTime& targetTime, const Fenlow::GameTime& beginTime, const Fenlow::GameTime& endTime);
  static bool IsInPeriod(const Fenlow::GameTime& beginTime, const Fenlow::GameTime& endTime);
  // Relative to the player's start time (unix seconds, set from the login data).
  static bool IsInPeriodSinceStart(std::uint32_t beginTime, std::uint32_t endTime);
  static std::string ToPeriodTimeText(std::uint32_t startdashTime, std::uint32_t startdashExpireTime);
  static void SetUserStartTime(std::int64_t unixTime);
  static std::int64_t UserStartTime();

  static bool CrossesDays(const Fenlow::GameTime& prevGameTime, const Fenlow::GameTime& nextGameTime, DATE_LINE_TYPE dateLineType);
  static bool CrossesDays(const Fenlow::GameTime& prevGameTime, DATE_LINE_TYPE dateLineType);
  static bool CrossesDays(std::int64_t prevUnixTime, std::int64_t nextUnixTime, DATE_LINE_TYPE dateLineType);
  static bool CrossesDays(std::int64_t prevUnixTime, DATE_LINE_TYPE dateLineType);
  static bool CrossesWeeks(const Fenlow::GameTime& prevGameTime, const Fenlow::GameTime& nextGameTime, DATE_LINE_TYPE dateLineType);
  static bool CrossesWeeks(std::int64_t prevUnixTime, DATE_LINE_TYPE dateLineType);
  static bool CrossesMonths(const Fenlow::GameTime& prevGameTime, const Fenlow::GameTime& nextGameTime, DATE_LINE_TYPE dateLineType);
  static bool CrossesMonths(std::int64_t prevUnixTime, DATE_LINE_TYPE dateLineType);

  // The user id followed by the current game time in unix seconds.
  static std::string GenerateSid(std::uint64_t userId);
  // Exactly one '/' at the seam; nothing else changes.
  static std::string CombineUrl(std::string_view baseUrl, std::string_view appendUrl);
  static float CalcPercentToRate(float percent) { return percent == 0.0f ? 0.0f : percent / 100.0f; }
  static float ToSeconds(float milliseconds) { return milliseconds / 1000.0f; }
  static float ByteToMB(std::int64_t byteSize);
};

}  // namespace Tarsk
