#pragma once
// The client's notice channels: the shipped template "notice/NoticeChannels" placed under the
// notice manager, its channels handed to the manager, and the mission-clear observer filed.

namespace Tarsk::Notice {

// Once per notice manager; false (logged) when there is no manager or the template is missing.
bool InstallNoticeChannels();

}  // namespace Tarsk::Notice
