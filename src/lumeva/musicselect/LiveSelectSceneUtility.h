#pragma once
// How other screens open the music selection for a live: the pre-live checks, then an input
// lock and a transition wipe, and when the wipe is ready the lock goes and the music select
// screen is pushed with its input record. Free lives use wipe 3, event lives wipe 2. Nothing
// outlives a call but what its continuation captured.

#include <cstdint>
#include <memory>

#include "system/Delegate.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/SceneType.h"

namespace Tarsk {

// The window shown when the stamina is short with the healthy-boost option on: its enter
// button goes on with OnNextScene, every other way out calls OnCancel.
class IStaminaLackWindow {
 public:
  virtual ~IStaminaLackWindow() = default;
  virtual void SetOnNextScene(System::Action<> action) = 0;
  virtual void SetOnCancel(System::Action<> action) = 0;
  virtual void OpenDialog(SceneType scene) = 0;
};

class LiveSelectSceneUtility {
 public:
  using Action = System::Action<>;
  static constexpr const char* kEventNotInSessionDialogId = "Event_ErrorNotSession";

  // The battery window is never shown: the step goes on at once.
  static bool IsShowBatteryWindow() { return false; }
  static void BatteryCheckStep(Action onComplete) { onComplete.Call(); }
  // The LP of the boost row at the selected position (the first row when there is none there)
  // against the current stamina; passes whenever the healthy-boost option is off.
  static bool IsStaminaCheck();
  // Goes on when the check passes or no window is given; else the window decides.
  static void StaminaCheckStep(IStaminaLackWindow* window, Action onComplete);
  static void LiveCheckStep(IStaminaLackWindow* window, Action onComplete) { StaminaCheckStep(window, std::move(onComplete)); }

  // The music select screen for a free live, after the stamina check (history kept).
  static void SelectFreeLive(IStaminaLackWindow* window, std::uint32_t liveId, LIVE_LEVEL level, bool isResetRefine);
  // The same without checks, the scene history cleared first.
  static void SelectFreeLiveNoCheck(std::uint32_t liveId, LIVE_LEVEL level, bool isResetRefine);
  // The music select screen for the event's live while the event is in session (history kept);
  // otherwise the not-in-session dialog, no lock and no push.
  static void SelectEventLive(const std::shared_ptr<EventData>& eventData, LIVE_LEVEL level, bool isResetRefine);
  static void SelectEventLiveNoCheck(const std::shared_ptr<EventData>& eventData, LIVE_LEVEL level, bool isResetRefine);
  // The music select screen over the current one (added, no lock and no wipe) for the event in
  // session, with no live focused; otherwise the not-in-session dialog. No screen opens it.
  static void SelectTeacherLive(const std::shared_ptr<EventData>& eventData, LIVE_LEVEL level, bool isResetRefine);

  // Whether multi lives are locked by the function locks (a missing row counts as locked). No
  // screen asks.
  static bool IsMultiLocked();
};

}  // namespace Tarsk
