/*
 * Collects application-wide helpers: reset and quit behind a confirm dialog, time windows, day,
 * week and month boundaries, and small URL, size and file checks. Dialogs, quitting and asset
 * release go through whichever shell port is installed at the time of the call. The shared state
 * is the reset routine and the user's start time; both have to be set before the functions that
 * rely on them give meaningful results. The boundary overloads convert their arguments and end in
 * one implementation per unit.
 */
#include "tarsk/system/TarskUtils.h"

#include "engine/Enumerator.h"
#include "engine/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/DeviceScreen.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/text/Format.h"
#include "fenlow/text/UrlText.h"
#include "system/Statics.h"
#include "tarsk/enums/Constants.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/screen/MainLayer.h"
#include "tarsk/system/ShellPorts.h"

namespace Tarsk {

namespace {
System::Action<> ms_ResetRoutine;
std::int64_t ms_UserStartTime = 0;
System::StaticReset resetTarskUtils([] {
  ms_ResetRoutine = nullptr;
  ms_UserStartTime = 0;
});

// Every type other than ZERO uses the login hour.
int BoundaryHour(DATE_LINE_TYPE type) {
  return type == DATE_LINE_TYPE::ZERO ? LOCAL_DATE_LINE::ZERO_HOUR : LOCAL_DATE_LINE::LOGIN_HOUR;
}

void OpenConfirm(const char* dialogId, System::Action<> onConfirm) {
  // When the port opens no dialog, as the default port does, only a warning is logged and
  // onConfirm is not run.
  if (!ShellPorts::Get().OpenConfirmDialog(dialogId, std::move(onConfirm)))
    Engine::Log::Warning(std::string("No system dialog to ask: ") + dialogId);
}
}  // namespace

void TarskUtils::ResetApplication() {
  if (!ms_ResetRoutine) {
    Engine::Log::Error("ResetApplication: no reset routine installed");
    return;
  }
  // Runs a copy, so the routine may replace or clear the installed one while it executes.
  auto routine = ms_ResetRoutine;
  routine.Invoke();
}

void TarskUtils::SetResetApplicationRoutine(System::Action<> routine) { ms_ResetRoutine = std::move(routine); }

bool TarskUtils::HasResetApplicationRoutine() { return static_cast<bool>(ms_ResetRoutine); }

void TarskUtils::ResetApplicationWithConfirm() {
  // The port is looked up again after confirmation, so the one installed at that moment closes the
  // dialog.
  OpenConfirm("ReturnToTitleConfirm", [] {
    ResetApplication();
    ShellPorts::Get().CloseConfirmDialog();
  });
}

void TarskUtils::QuitApplication() {
  OpenConfirm("ApplicationQuitConfirm", [] { ShellPorts::Get().Quit(); });
}

void TarskUtils::SetFixScreen(bool isFixScreen) {
  using Engine::DeviceScreen;
  if (isFixScreen) {
    // Fixing leaves one landscape side allowed: the left if it is current, otherwise the right.
    const bool left = DeviceScreen::orientation() == Engine::ScreenOrientation::LandscapeLeft;
    DeviceScreen::setAutorotateToLandscapeLeft(left);
    DeviceScreen::setAutorotateToLandscapeRight(!left);
  } else {
    DeviceScreen::setAutorotateToLandscapeLeft(true);
    DeviceScreen::setAutorotateToLandscapeRight(true);
  }
}

void TarskUtils::RefreshMemory(System::Action<> onCompleted) {
  ShellPorts::Get().UnloadUnusedAssets([onCompleted] { onCompleted.Call(); });
}

int TarskUtils::MainLayerMask() { return MainLayer::Layer(); }

int TarskUtils::MainCullingMask() { return MainLayer::CullingMask(); }

bool TarskUtils::IsInPeriod(const Fenlow::GameTime& target, const Fenlow::GameTime& begin, const Fenlow::GameTime& end) {
  const auto b = begin.UnixTime();
  const auto e = end.UnixTime();
  const auto t = target.UnixTime();
  // A zero bound is open. With begin 0 and end 100, time 100 is inside and 101 is not; with begin
  // 100 and end 0, everything from 100 on is inside. Two zeros accept any time.
  if (b == 0 && e == 0) return true;
  if (b == 0) return t <= e;
  if (e == 0) return t >= b;
  return target.IsWithIn(begin, end);
}

bool TarskUtils::IsInPeriod(const Fenlow::GameTime& begin, const Fenlow::GameTime& end) {
  return IsInPeriod(Fenlow::GameTime::Now(), begin, end);
}

bool TarskUtils::IsInPeriodSinceStart(std::uint32_t beginTime, std::uint32_t endTime) {
  // Here two zeros mean that there is no period, the opposite of IsInPeriod.
  if (beginTime == 0 && endTime == 0) return false;
  // The arguments are seconds after the user's start: start 1000 with 60 and 120 gives the window
  // 1060 to 1120.
  const auto begin = Fenlow::GameTime::CreateLocal(ms_UserStartTime + beginTime);
  const auto end = Fenlow::GameTime::CreateLocal(ms_UserStartTime + endTime);
  return IsInPeriod(Fenlow::GameTime::Now(), begin, end);
}

std::string TarskUtils::ToPeriodTimeText(std::uint32_t startdashTime, std::uint32_t startdashExpireTime) {
  const std::int64_t elapsed = Fenlow::GameTime::NowUnixTime() - ms_UserStartTime;
  const std::uint32_t limit = startdashTime + startdashExpireTime;
  // Stops at zero, so an expired period reads "00:00". With times 3600 and 7200 the limit is
  // 10800; after 3540 seconds 7260 remain, shown as "02:01". Hours are not wrapped into days, and
  // leftover seconds are dropped.
  const std::int64_t left = elapsed < static_cast<std::int64_t>(limit) ? static_cast<std::int64_t>(limit) - elapsed : 0;
  return Fenlow::StringExtensions::AsFormat("{0:D2}", left / 3600) + ":" +
         Fenlow::StringExtensions::AsFormat("{0:D2}", (left / 60) % 60);
}

void TarskUtils::SetUserStartTime(std::int64_t unixTime) { ms_UserStartTime = unixTime; }

std::int64_t TarskUtils::UserStartTime() { return ms_UserStartTime; }

bool TarskUtils::CrossesDays(const Fenlow::GameTime& prev, const Fenlow::GameTime& next, DATE_LINE_TYPE type) {
  // A time that runs backwards crosses nothing.
  if (next.UnixTime() < prev.UnixTime()) return false;
  const int h = BoundaryHour(type);
  // Moving both times back by the boundary hour lets a calendar comparison do the work. If the
  // hour were 4, 03:59 would become 23:59 of the day before and 04:00 would become 00:00, so the
  // two fall on different days.
  return !prev.ToLocal().AddHours(-h).IsSameDay(next.ToLocal().AddHours(-h));
}

bool TarskUtils::CrossesDays(const Fenlow::GameTime& prev, DATE_LINE_TYPE type) {
  return CrossesDays(prev, Fenlow::GameTime::NowUtc(), type);
}

bool TarskUtils::CrossesDays(std::int64_t prev, std::int64_t next, DATE_LINE_TYPE type) {
  return CrossesDays(Fenlow::GameTime::CreateUtc(prev), Fenlow::GameTime::CreateUtc(next), type);
}

bool TarskUtils::CrossesDays(std::int64_t prev, DATE_LINE_TYPE type) {
  return CrossesDays(Fenlow::GameTime::CreateUtc(prev), Fenlow::GameTime::NowUtc(), type);
}

bool TarskUtils::CrossesWeeks(const Fenlow::GameTime& prev, const Fenlow::GameTime& next, DATE_LINE_TYPE type) {
  if (next.UnixTime() < prev.UnixTime()) return false;
  const int h = BoundaryHour(type);
  const int d = LOCAL_DATE_LINE::FIRST_WEEK_DAY;
  // Both times move back by the same days and hours, so the week changes that much later than in
  // IsSameWeek's own reckoning.
  return !prev.ToLocal().AddDays(-d).AddHours(-h).IsSameWeek(next.ToLocal().AddDays(-d).AddHours(-h));
}

bool TarskUtils::CrossesWeeks(std::int64_t prev, DATE_LINE_TYPE type) {
  return CrossesWeeks(Fenlow::GameTime::CreateLocal(prev), Fenlow::GameTime::NowLocal(), type);
}

bool TarskUtils::CrossesMonths(const Fenlow::GameTime& prev, const Fenlow::GameTime& next, DATE_LINE_TYPE type) {
  if (next.UnixTime() < prev.UnixTime()) return false;
  const int h = BoundaryHour(type);
  const int d = 1 - LOCAL_DATE_LINE::FIRST_MONTH_DAY;
  return !prev.ToLocal().AddDays(-d).AddHours(-h).IsSameMonth(next.ToLocal().AddDays(-d).AddHours(-h));
}

bool TarskUtils::CrossesMonths(std::int64_t prev, DATE_LINE_TYPE type) {
  return CrossesMonths(Fenlow::GameTime::CreateLocal(prev), Fenlow::GameTime::NowLocal(), type);
}

std::string TarskUtils::GenerateSid(std::uint64_t userId) {
  return std::to_string(userId) + std::to_string(Fenlow::GameTime::NowUnixTime());
}

std::string TarskUtils::CombineUrl(std::string_view baseUrl, std::string_view appendUrl) {
  return Fenlow::UrlText::Combine(baseUrl, appendUrl);
}

namespace {
// Takes its parameters by value, because they must live in the coroutine's frame across
// suspensions; references could dangle once the caller returns.
Engine::Coroutine CheckExistsCoroutine(std::string path, System::Action<bool> onResult) {
  bool exists = false;
  // Declared outside the try block so that the handler can dispose a request that was created but
  // failed to send.
  std::shared_ptr<Engine::WebRequest> request;
  try {
    request = Engine::WebRequest::Get(path);
    request->SendWebRequest();
  } catch (const std::exception& e) {
    Engine::Log::Warning(path);
    Engine::Log::Warning(e.what());
    if (request) request->Dispose();
    onResult.Call(false);
    co_return;
  }
  while (!request->isDone()) co_yield nullptr;
  if (request->isHttpError() || request->isNetworkError())
    Engine::Log::Warning(request->error());
  else
    exists = true;
  // Disposed only after error() has been read and before the callback runs. Each path through the
  // coroutine calls onResult once.
  request->Dispose();
  onResult.Call(exists);
}
}  // namespace

void TarskUtils::CheckExistsLocalData(const std::string& path, System::Action<bool> onResult) {
  // Only paths inside a package archive are requested. For others the callback gets false without
  // a lookup, before this function returns.
  if (path.find("jar:file://") == std::string::npos) {
    onResult.Call(false);
    return;
  }
  Fenlow::CoroutineManager::Process(CheckExistsCoroutine(path, std::move(onResult)));
}

float TarskUtils::ByteToMB(std::int64_t byteSize) {
  // A missing or non-positive constant divides by the binary megabyte instead of by zero.
  float bytesPerMB = ConstMstTable::GetFloat(ConstId::ONE_MEGA_BYTE_TO_BYTE, 0.0f);
  // Written as a negated comparison so that NaN takes the fallback too; 3145728 bytes then give
  // 3.0.
  if (!(bytesPerMB > 0.0f)) bytesPerMB = 1024.0f * 1024.0f;
  return static_cast<float>(byteSize) / bytesPerMB;
}

}  // namespace Tarsk
