#include "lumeva/notice/NoticeInstall.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/notice/ChatNotice.h"
#include "lumeva/notice/GroupExpNotice.h"
#include "lumeva/notice/MissionClearNotice.h"
#include "tarsk/ui/notice/NoticeManager.h"

namespace Tarsk::Notice {

bool InstallNoticeChannels() {
  NoticeManager* manager = NoticeManager::Instance();
  if (manager == nullptr) {
    Engine::Log::Error("InstallNoticeChannels: no notice manager");
    return false;
  }
  if (manager->GetComponentInChildren<MissionClearNoticeChannel>(true) != nullptr) return true;
  try {
    Engine::SceneObject* root = Engine::SceneTemplate::Load("notice/NoticeChannels")->Instantiate(manager->transform());
    manager->SetChannels({root->GetComponentInChildren<MissionClearNoticeChannel>(true),
                          root->GetComponentInChildren<ChatNoticeChannel>(true),
                          root->GetComponentInChildren<MissionClearSpecialNoticeChannel>(true),
                          root->GetComponentInChildren<GroupExpNoticeChannel>(true)});
  } catch (const std::exception& e) {
    Engine::Log::Error(std::string("InstallNoticeChannels: ") + e.what());
    return false;
  }
  manager->AddObserver(NoticeChannelName::MissionClear, std::make_shared<MissionClearNoticeObserver>());
  return true;
}

}  // namespace Tarsk::Notice
