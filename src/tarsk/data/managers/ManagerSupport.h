#pragma once
// What every game-state manager shares: its update events, its one-time construction and the
// two places its cleared-mission lists go.
//
// A manager is a static class. Its construction (tables made, protocol handlers subscribed)
// runs once per process, on first use: every public entry point calls `Ensure()` of its
// `ManagerConstruction` first, and `MngLoginData::Init` touches every manager in the fixed
// reset order, so the subscriptions are made before the first answer and in that order.

#include <cstdint>
#include <functional>
#include <vector>

#include "system/Delegate.h"
#include "system/Event.h"

namespace Tarsk {

// A manager's update event: no arguments, raised after an update was applied, subscribers
// called synchronously in subscription order, removal by identity.
using ManagerUpdateEvent = System::Event<>;

// Runs a manager's construction once; a static reset (tests) returns it to "not constructed",
// together with the manager's own static state.
class ManagerConstruction {
 public:
  explicit ManagerConstruction(void (*construct)());
  void Ensure();
  bool IsConstructed() const noexcept { return m_Constructed; }

 private:
  void (*m_Construct)();
  bool m_Constructed = false;
  bool m_Constructing = false;
};

// Where the managers' Run…MissionNotice methods hand their lists of cleared missions. The
// mission-clear notice routine belongs to the notice screens, the automatic notice queue to
// the notice manager; the client installs both at boot. Until then a list is logged as not
// shown (never silently dropped).
class MissionNoticeRoute {
 public:
  using Routine = System::Action<const std::vector<std::uint32_t>&>;
  // `Tarsk.Notice.MissionClearNoticeUtils.InvokeMissionClearNotice`.
  static void SetMissionClearNotice(Routine routine);
  static void InvokeMissionClearNotice(const std::vector<std::uint32_t>& missionIds);
  static bool IsMissionClearNoticeInstalled();
  // `Tarsk.NoticeManager.RegistAutoNoticeQueue` (gacha draws).
  static void SetAutoNoticeQueue(Routine routine);
  static void RegistAutoNoticeQueue(const std::vector<std::uint32_t>& missionIds);
  static bool IsAutoNoticeQueueInstalled();
};

// The common shape of Run…MissionNotice: a non-empty list goes to `route`, then is emptied;
// an empty list does nothing.
inline void RunMissionNotice(std::vector<std::uint32_t>& clearedMissionIds,
                             void (*route)(const std::vector<std::uint32_t>&) = &MissionNoticeRoute::InvokeMissionClearNotice) {
  if (clearedMissionIds.empty()) return;
  auto ids = std::move(clearedMissionIds);
  clearedMissionIds.clear();
  route(ids);
}

}  // namespace Tarsk
