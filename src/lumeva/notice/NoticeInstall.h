#pragma once
// The client's notice channels: the shipped template "notice/NoticeChannels" placed under the
// notice manager, its channels handed to the manager, and the mission-clear observer filed.

#include <vector>

#include "tarsk/data/model/RewardData.h"

namespace Tarsk::Notice {

// Queues the chat toast of the not yet released chapters that chat-chapter rewards name.
void ShowChatChapterRewards(const std::vector<RewardData>& rewards);

// Once per notice manager; false (logged) when there is no manager or the template is missing.
bool InstallNoticeChannels();

}  // namespace Tarsk::Notice
