#include "lumeva/event/EventScreens.h"

#include "engine/Log.h"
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

void OpenEventRewards(std::uint32_t eventId) {
  Engine::Log::Message("event: the reward lists of event " + std::to_string(eventId) + " are not built yet");
  ShowEventMessage(Tarsk::TextMstTable::GetText("Common_ScreenNotReady"));
}

void OpenEventBonus(const Tarsk::EventData& eventData) {
  Engine::Log::Message("event: the card bonuses of event " + std::to_string(eventData.EventId()) + " are not built yet");
  ShowEventMessage(Tarsk::TextMstTable::GetText("Common_ScreenNotReady"));
}

}  // namespace Lumeva::Event
