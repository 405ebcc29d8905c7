/*
 * Holds the run-once guard for manager construction and the two static routines that receive lists
 * of cleared missions. Both mission routes pass through one helper that calls the installed
 * routine or logs a warning. A static reset clears the guard's flags and both routines, so
 * construction can run again and the routines must be installed anew.
 */
#include "tarsk/data/managers/ManagerSupport.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "system/Statics.h"

namespace Tarsk {

ManagerConstruction::ManagerConstruction(void (*construct)()) : m_Construct(construct) {
  // The callback captures this, so the object must outlive its registration; a ManagerConstruction
  // belongs in static storage, not on the stack.
  System::Statics::Register([this] {
    m_Constructed = false;
    m_Constructing = false;
  });
}

void ManagerConstruction::Ensure() {
  // A construction that reaches its own manager again (an Init called from inside it) must
  // not recurse: the flag is set before the body runs.
  if (m_Constructed || m_Constructing) return;
  m_Constructing = true;
  m_Construct();
  m_Constructing = false;
  m_Constructed = true;
}

namespace {

MissionNoticeRoute::Routine ms_MissionClearNotice;
MissionNoticeRoute::Routine ms_AutoNoticeQueue;
System::StaticReset s_managerSupportReset([] {
  ms_MissionClearNotice = nullptr;
  ms_AutoNoticeQueue = nullptr;
});

void Route(const MissionNoticeRoute::Routine& routine, const char* what, const std::vector<std::uint32_t>& ids) {
  // Checked before the routine, so an empty list neither invokes it nor logs a warning about zero
  // missions.
  if (ids.empty()) return;
  if (routine) {
    routine.Invoke(ids);
    return;
  }
  Engine::Log::Warning(std::string("managers: ") + std::to_string(ids.size()) + " cleared mission(s) not shown: no " + what +
                       " is installed");
}

}  // namespace

void MissionNoticeRoute::SetMissionClearNotice(Routine routine) { ms_MissionClearNotice = std::move(routine); }
void MissionNoticeRoute::InvokeMissionClearNotice(const std::vector<std::uint32_t>& missionIds) {
  Route(ms_MissionClearNotice, "mission-clear notice", missionIds);
}
bool MissionNoticeRoute::IsMissionClearNoticeInstalled() { return static_cast<bool>(ms_MissionClearNotice); }
void MissionNoticeRoute::SetAutoNoticeQueue(Routine routine) { ms_AutoNoticeQueue = std::move(routine); }
void MissionNoticeRoute::RegistAutoNoticeQueue(const std::vector<std::uint32_t>& missionIds) {
  Route(ms_AutoNoticeQueue, "automatic notice queue", missionIds);
}
bool MissionNoticeRoute::IsAutoNoticeQueueInstalled() { return static_cast<bool>(ms_AutoNoticeQueue); }

}  // namespace Tarsk
