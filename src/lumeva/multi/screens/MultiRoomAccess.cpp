/*
 * Keeps one process-wide room access and answers questions about the local member by scanning the
 * member list.
 */
#include "lumeva/multi/screens/MultiRoomAccess.h"

#include "system/Statics.h"

namespace Lumeva::Multi {

namespace {
std::shared_ptr<MultiRoomAccess>& InstalledRoomAccess() {
  static std::shared_ptr<MultiRoomAccess> access;
  return access;
}
// Drops this holder's reference on a static reset, so Current() returns null until the next
// Install.
System::StaticReset s_multiRoomAccessReset([] { InstalledRoomAccess().reset(); });
}  // namespace

MultiRoomAccess* MultiRoomAccess::Current() { return InstalledRoomAccess().get(); }
void MultiRoomAccess::Install(std::shared_ptr<MultiRoomAccess> access) { InstalledRoomAccess() = std::move(access); }

// The result points into the caller's vector, so it must not outlive it.
const RoomMember* MultiRoomAccess::FindLocal(const std::vector<RoomMember>& players) const {
  for (const auto& p : players)
    if (p.isLocal) return &p;
  return nullptr;
}

bool MultiRoomAccess::IsMasterClient() const {
  for (const auto& p : Players())
    if (p.isLocal) return p.isMaster;
  return false;
}

CountDownTimer::Room MultiRoomAccess::TimerRoom() {
  // The callbacks capture this raw pointer, so the access must outlive the count-down using them.
  return {[this] { return IsMasterClient(); }, [this] { return Room().roomTime; }, [this](std::int32_t time) { SetRoomTime(time); }};
}

}  // namespace Lumeva::Multi
