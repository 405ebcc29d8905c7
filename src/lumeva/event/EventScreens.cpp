/*
 * Forwards requests from the event tops to the header message, the scene stack, the reward overlay
 * and the card-bonus dialog, keeping no state of its own.
 */
#include "lumeva/event/EventScreens.h"

#include "engine/Log.h"
#include "lumeva/event/EventBonus.h"
#include "lumeva/event/EventRewardScene.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/ui/shell/MainHeader.h"

namespace Lumeva::Event {

void ShowEventMessage(const std::string& text) {
  if (auto* header = Tarsk::MainHeader::Object()) header->ShowShortMessage(text);
  else Engine::Log::Message("event: " + text);
}

void PushEventScreen(Tarsk::SceneType type, std::any input) { Tarsk::SceneController::PushSceneAdditive(type, std::move(input)); }

void OpenEventRewards(std::uint32_t eventId, std::int32_t type) {
  // Cast without a range check: a list the event lacks still opens the overlay, with no tab
  // selected and no rows.
  const auto list = static_cast<Reward::RewardListType>(type);
  // False skips the event_get request, so the lists show the data already held.
  if (list == Reward::RewardListType::None) return EventRewardScene::Open(eventId, false, nullptr);
  EventRewardScene::Open(eventId, list, false, nullptr);
}

void OpenEventBonus(EventBonusDetailDialog* dialog, const std::shared_ptr<Tarsk::EventData>& eventData) {
  // Tested first, so a missing dialog is logged only when there is an event to show.
  if (!eventData) return;
  if (!dialog) return Engine::Log::Error("event: the event top's template has no card-bonus dialog");
  dialog->Open(eventData);
}

}  // namespace Lumeva::Event
