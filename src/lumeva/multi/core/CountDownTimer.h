#pragma once
// CountDownTimer: a count-down in whole seconds driven by its owner once a frame, ticking every
// `UpdateInterval` seconds with the seconds left (rounded up) and telling its end once. In a
// multiplayer room the master client is the room's clock: its screens publish their count as
// the room's time and everyone shows the room's time (MultiCountDown); the other clients and
// every dialog follow that time and never publish it (MultiDialogCountDown).

#include <cstdint>
#include <functional>

#include "system/Delegate.h"

namespace Lumeva {

class CountDownTimer {
 public:
  CountDownTimer(std::int32_t count, float updateInterval);

  // Advances by the frame's time; true when a tick happened in this call.
  bool OnUpdate();
  bool OnUpdate(float deltaTime);
  // Moves the count while the timer runs, within 0 to the start count; the NoCheck form always.
  void SetRemainTime(std::int32_t time);
  void SetRemainTimeNoCheck(std::int32_t time);

  // The room whose time a timer publishes or follows: the multiplayer manager's room unless a
  // screen reaches the room another way.
  struct Room {
    std::function<bool()> isMasterClient;
    std::function<std::int32_t()> roomTime;
    // Writes the room's time and pushes the room data (only the master client's push is made).
    std::function<void(std::int32_t)> publishRoomTime;
    static Room Manager();
  };
  // At a tick: the master client first publishes its count; `show` gets the room's time; any
  // other client moves its count to it.
  void MultiCountDown(const System::Action<std::int32_t>& show, const Room& room = Room::Manager());
  // Publishes the count as the room's time.
  void MultiUpdateCount(const Room& room = Room::Manager());
  void MultiOverrideCount(std::int32_t time) { SetRemainTime(time); }
  // Reads the room's time, hands it to `show` and follows it (dialogs never publish it).
  void MultiDialogCountDown(const System::Action<std::int32_t>& show, const Room& room = Room::Manager());

  std::int32_t TimeRemaining() const { return m_TimeRemaining; }
  std::int32_t TimeInitialized() const { return m_TimeInitialized; }
  float UpdateInterval() const { return m_UpdateInterval; }
  std::int32_t ExecuteCount() const { return m_ExecuteCount; }
  float SumDeltaTime() const { return m_SumDeltaTime; }

  System::Action<std::int32_t> OnIntervalAction;
  System::Action<> OnCountStopAction;
  bool Pause = false;

 private:
  std::int32_t m_TimeRemaining = 0;
  std::int32_t m_TimeInitialized = 0;
  float m_UpdateInterval = 1.0f;
  std::int32_t m_ExecuteCount = 0;
  float m_SumDeltaTime = 0;
};

}  // namespace Lumeva
