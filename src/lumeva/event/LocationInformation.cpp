/*
 * Keeps one location service for the whole program, polls it for a position and sends the two
 * campaign requests. StartGetLocation starts the service and hands a Fix to Step, which puts
 * itself on a one-second timer until it can report a result; the service is then stopped. The Fix
 * is the state shared between the steps and the caller's handle, so cancelling it ends the chain.
 * Step fetches the service anew each time, so no reference to it is held across a wait.
 */
#include "lumeva/event/LocationInformation.h"

#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "system/Statics.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/records/recv/RecvLocationGetR.h"

namespace Lumeva::LocationInformation {

namespace {

std::shared_ptr<ILocationService>& LocationServiceSlot() {
  static std::shared_ptr<ILocationService> service;
  // The reset empties the slot; the next Service() call then fills it with a new desktop form.
  static System::StaticReset reset([] { service = nullptr; });
  return service;
}

}  // namespace

void DesktopLocationService::Start() {
  // The stated position is not put into the log.
  if (m_Position) m_Running = true;
  else Engine::Log::Message("location: the desktop has no location service");
}

ILocationService& LocationPort::Service() {
  auto& slot = LocationServiceSlot();
  // This fallback has no position, so a fix taken from it ends as Invalid. A desktop form with a
  // position has to come in through Install.
  if (!slot) slot = std::make_shared<DesktopLocationService>();
  return *slot;
}

void LocationPort::Install(std::shared_ptr<ILocationService> service) { LocationServiceSlot() = std::move(service); }

// Tells whether the slot holds a service, which is also the case once Service() has made the
// fallback.
bool LocationPort::IsInstalled() { return LocationServiceSlot() != nullptr; }

using Manager = LocationInformationManager;

Manager::FixHandle Manager::StartLocationService(System::Action<LocationResult, Position> onComplete) {
  auto fix = std::make_shared<Fix>();
  ILocationService& service = LocationPort::Service();
  fix->m_EnabledAtStart = service.IsEnabledByUser();
  fix->m_RestartPending = !fix->m_EnabledAtStart;
  service.Start();
  fix->m_Remaining = TIME_OUT_SECONDS;
  // The first look is taken before this returns: with a service already running, onComplete is
  // called before the caller has the handle.
  Step(fix, onComplete);
  return fix;
}

void Manager::Step(const FixHandle& fix, const System::Action<LocationResult, Position>& onComplete) {
  if (fix->m_Cancelled) return;
  ILocationService& service = LocationPort::Service();
  const auto finish = [&](LocationResult result, Position position) {
    fix->m_Done = true;
    onComplete.Call(result, position);
  };
  const LocationServiceStatus status = service.Status();
  if ((status == LocationServiceStatus::Initializing || status == LocationServiceStatus::Stopped) && fix->m_Remaining > 0) {
    // If location use was off at the start and gets allowed during the wait, the service is
    // started once more. The time already spent still counts: allowed after 5 s, m_Remaining is 15
    // and is not reset.
    if (fix->m_RestartPending && service.IsEnabledByUser() && status == LocationServiceStatus::Stopped) {
      service.Start();
      fix->m_RestartPending = false;
    }
    // Use that was on at the start and is now off ends the fix at once; use that was off from the
    // start is waited for until the time runs out.
    if (!fix->m_EnabledAtStart || service.IsEnabledByUser()) {
      // The timer outlives this call, so it keeps its own copies of the handle and the callback.
      FixHandle held = fix;
      Fenlow::CoroutineManager::CallWaitForSeconds(1.0f, System::Action<>([held, onComplete] {
                                                     --held->m_Remaining;
                                                     Step(held, onComplete);
                                                   }));
      return;
    }
    return finish(LocationResult::Invalid, {0.0f, 0.0f});
  }
  if (fix->m_Remaining <= 0)
    return finish(service.IsEnabledByUser() ? LocationResult::Timeout : LocationResult::Invalid, {0.0f, 0.0f});
  if (status == LocationServiceStatus::Failed) return finish(LocationResult::Failed, {0.0f, 0.0f});
  const auto [lat, lng] = service.LastFix();
  finish(LocationResult::Success, {lat, lng});
}

Manager::FixHandle Manager::StartGetLocation(System::Action<Position> onSuccess, System::Action<LocationResult> onFailed) {
  return StartLocationService(System::Action<LocationResult, Position>([onSuccess, onFailed](LocationResult result, Position position) {
    if (result == LocationResult::Success) onSuccess.Call(position);
    else onFailed.Call(result);
    // A cancelled fix never gets here, so whoever cancels it must also stop the service.
    StopGetLocation();
  }));
}

void Manager::StopGetLocation() { LocationPort::Service().Stop(); }

void MngLocationData::SendGetLocation(System::Action<const std::vector<std::uint32_t>&> onSuccess, System::Action<Tarsk::RESULT_CODE> onFailure) {
  Tarsk::Protocol::send_location_get(System::Action<const Tarsk::RecvLocationGetR&>([onSuccess](const Tarsk::RecvLocationGetR& answer) {
                                       const auto* data = answer.data ? &*answer.data : nullptr;
                                       // The list is passed by reference and may be a temporary,
                                       // so a receiver that needs it later must copy it.
                                       onSuccess.Call(data && data->master_location_ids ? *data->master_location_ids
                                                                                        : std::vector<std::uint32_t>{});
                                     }),
                                     std::move(onFailure));
}

void MngLocationData::SendReceiveLocation(float lat, float lng, std::uint32_t locationId,
                                          System::Action<const Tarsk::RecvLocationReceiveRData&> onSuccess,
                                          System::Action<Tarsk::RESULT_CODE> onFailure) {
  Tarsk::Protocol::send_location_receive(lat, lng, locationId,
                                         System::Action<const Tarsk::RecvLocationReceiveR&>([onSuccess](const Tarsk::RecvLocationReceiveR& answer) {
                                           onSuccess.Call(answer.data ? *answer.data : Tarsk::RecvLocationReceiveRData{});
                                         }),
                                         std::move(onFailure));
}

}  // namespace Lumeva::LocationInformation
