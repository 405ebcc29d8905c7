#include "lumeva/event/EventScreens.h"

#include "engine/Log.h"
#include "lumeva/event/EventBonus.h"
#include "lumeva/event/EventRewardScene.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva::Event {

void ShowEventMessage(const std::string& text) {
  if (auto* header = Tarsk::MainHeader::Object()) header->ShowShortMessage(text);
  else Engine::Log::Message("event: " + text);
}

void PushEventScreen(Tarsk::SceneType type, std::any input) {
  if (!Tarsk::SceneRegistry::HasScreen(type)) {
    Engine::Log::Message("event: the screen " + std::to_string(static_cast<int>(type)) + " is not built yet");
    return ShowEventMessage(Tarsk::TextMstTable::GetText("Common_ScreenNotReady"));
  }
  Tarsk::SceneController::PushSceneAdditive(type, std::move(input));
}

void OpenEventRewards(std::uint32_t eventId, std::int32_t type) {
  EventRewardScene::Open(eventId, static_cast<Reward::RewardListType>(type), false, nullptr);
}

void OpenEventBonus(EventBonusDetailDialog* dialog, const std::shared_ptr<Tarsk::EventData>& eventData) {
  if (dialog && eventData) return dialog->Open(eventData);
  Engine::Log::Message("event: this screen has no card-bonus dialog");
  ShowEventMessage(Tarsk::TextMstTable::GetText("Common_ScreenNotReady"));
}

}  // namespace Lumeva::Event
