/*
 * Connects the notice channels to the rest of the game. InstallNoticeChannels puts the channel
 * objects under the notice manager, then registers the clear observer, the source of automatic
 * notices, the chat reward callback and the mission route. The AutoNoticeSource methods adapt id
 * lists to the channels' filters and inputs.
 */
#include "lumeva/notice/NoticeInstall.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/notice/ChatNotice.h"
#include "lumeva/notice/GroupExpNotice.h"
#include "lumeva/notice/MissionClearNotice.h"
#include "lumeva/chat/data/MngChatData.h"
#include "lumeva/reward/RewardAnnouncer.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/ui/notice/NoticeManager.h"

namespace Tarsk::Notice {

// Narrows the ids to those the mission toast would show, by running the same filter that the
// channel's CreateInput uses.
std::vector<std::uint32_t> AutoNoticeSource::MissionNotices(const std::vector<std::uint32_t>& ids) {
  std::vector<std::uint32_t> list;
  for (const auto& row : NoticeUtils::CreateMissionMasterListNotice(ids)) list.push_back(row->Id());
  return list;
}

std::vector<std::uint32_t> AutoNoticeSource::ChatNotices(const std::vector<std::uint32_t>& ids) {
  std::vector<std::uint32_t> list;
  for (const auto& row : NoticeUtils::CreateMissionMasterListChat(ids)) list.push_back(row->Id());
  return list;
}

std::any AutoNoticeSource::CreateChatInput(const std::vector<std::uint32_t>& ids) {
  return std::any(ChatNoticeChannel::CreateInput(ids, 0.0f));
}

std::any AutoNoticeSource::CreateMissionInput(const std::vector<std::uint32_t>& ids) {
  return std::any(MissionClearNoticeChannel::CreateInput(ids, 0));
}

void ShowChatChapterRewards(const std::vector<RewardData>& rewards) {
  ChapterList rows;
  for (const auto& reward : rewards) {
    // The reward value is taken as a chapter id without a look at the reward's type, so callers
    // should pass chat chapter rewards only. Unknown chapters and those already released are left
    // out.
    auto row = ChatChapterMstTable::Get(reward.RewardValue);
    if (row && !Lumeva::Chat::MngChatData::IsReleased(row->ChapterId())) rows.push_back(std::move(row));
  }
  if (!rows.empty()) NoticeManager::Push(NoticeChannelName::ChatNotice, std::any(ChatNoticeChannel::CreateInput(rows)));
}

bool InstallNoticeChannels() {
  NoticeManager* manager = NoticeManager::Instance();
  if (manager == nullptr) {
    Engine::Log::Error("InstallNoticeChannels: no notice manager");
    return false;
  }
  // The mission-clear channel stands for the whole set: if it is found, a repeated call does not
  // build the channels again, but still renews the registrations below.
  if (manager->GetComponentInChildren<MissionClearNoticeChannel>(true) == nullptr) {
    try {
      Engine::SceneObject* root = Engine::SceneTemplate::Load("notice/NoticeChannels")->Instantiate(manager->transform());
      manager->SetChannels({root->GetComponentInChildren<MissionClearNoticeChannel>(true),
                            root->GetComponentInChildren<ChatNoticeChannel>(true),
                            root->GetComponentInChildren<MissionClearSpecialNoticeChannel>(true),
                            root->GetComponentInChildren<GroupExpNoticeChannel>(true)});
    } catch (const std::exception& e) {
      // A failed load is logged and ends the installation here, before the observer and the
      // callbacks are registered.
      Engine::Log::Error(std::string("InstallNoticeChannels: ") + e.what());
      return false;
    }
  }
  // Filed under its channel's name, a second observer takes the first one's place.
  manager->AddObserver(NoticeChannelName::MissionClear, std::make_shared<MissionClearNoticeObserver>());
  NoticeManager::SetAutoNoticeSource(std::make_shared<AutoNoticeSource>());
  // Chat chapters announced as rewards reach the chat toast through this callback.
  Lumeva::RewardAnnouncer::SetChatNotification(Lumeva::RewardAnnouncer::ChatNotification(&ShowChatChapterRewards));
  // The missions that login bonuses, card evolutions, exchanges and home actions clear.
  MissionNoticeRoute::SetMissionClearNotice(MissionNoticeRoute::Routine(
      [](const std::vector<std::uint32_t>& ids) { MissionClearNoticeUtils::InvokeMissionClearNotice(ids); }));
  return true;
}

}  // namespace Tarsk::Notice
