#pragma once
// The client's notice channels: the shipped template "notice/NoticeChannels" placed under the
// notice manager, its channels handed to the manager, the mission-clear observer filed, and
// the managers' lists of cleared missions routed to the mission-clear notices.
// The channels draw on the canvas the notice manager stands on; no camera of this client
// carries the core-system camera tag, so the channels keep no canvas of their own to give a
// camera to.

#include <any>
#include <cstdint>
#include <vector>

#include "tarsk/data/model/RewardData.h"
#include "tarsk/ui/notice/NoticeManager.h"

namespace Tarsk::Notice {

// The notice manager's automatic notices: which cleared missions show as mission or chat
// notices, and the channels' inputs for them.
class AutoNoticeSource final : public IAutoNoticeSource {
 public:
  std::vector<std::uint32_t> MissionNotices(const std::vector<std::uint32_t>& ids) override;
  std::vector<std::uint32_t> ChatNotices(const std::vector<std::uint32_t>& ids) override;
  std::any CreateChatInput(const std::vector<std::uint32_t>& ids) override;
  std::any CreateMissionInput(const std::vector<std::uint32_t>& ids) override;
};

// Queues the chat toast of the not yet released chapters that chat-chapter rewards name.
void ShowChatChapterRewards(const std::vector<RewardData>& rewards);

// Places the channels once per notice manager; false (logged) when there is no manager or the
// template is missing. The observer, the sources and the route are installed on every call.
bool InstallNoticeChannels();

}  // namespace Tarsk::Notice
