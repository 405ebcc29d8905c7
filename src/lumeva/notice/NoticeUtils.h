#pragma once
// NoticeUtils: which cleared missions become which notice (the visibility rules of the
// mission screen): normal missions a mission-clear notice, chat missions the chat chapters
// they release, special-reward missions a special notice. NoticeChannelSteps: the step
// sequence and the one skip action every channel plays a notice with.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/tasks/TaskSequence.h"
#include "system/Delegate.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/mst/home/MissionRewardMstTable.h"
#include "tarsk/mst/story/ChatTables.h"

namespace Tarsk::Notice {

using MissionList = std::vector<MstPtr<MissionMst>>;
using ChapterList = std::vector<MstPtr<ChatChapterMst>>;

class NoticeUtils {
 public:
  static MissionList CreateMissionMasterListNotice(const std::vector<std::uint32_t>& missionIdList);
  static MissionList CreateMissionMasterListChat(const std::vector<std::uint32_t>& missionIdList);
  static MissionList CreateMissionMasterListSpecial(const std::vector<std::uint32_t>& missionIdList);
  // The not yet released chapters the chat missions give; none when no id is a chat mission.
  // Entries are none for reward values without a chapter row.
  static std::optional<ChapterList> CreateChatMasterList(const std::vector<std::uint32_t>& missionIdList);
  // The reward rows of a mission's reward set, in table order.
  static std::vector<MstPtr<MissionRewardMst>> RewardRows(const MissionMst& mission);
};

// The skip discipline of a channel: each step that can be cut short puts its skip action
// here while it runs; Skip takes it out and runs it, so one skip cuts only the running step.
class NoticeSkip {
 public:
  void Set(System::Action<> action) { m_Action = std::move(action); }
  void Clear() { m_Action = nullptr; }
  bool IsSet() const { return static_cast<bool>(m_Action); }
  void Run() {
    System::Action<> action = std::move(m_Action);
    m_Action = nullptr;
    action.Call();
  }

 private:
  System::Action<> m_Action;
};

}  // namespace Tarsk::Notice
