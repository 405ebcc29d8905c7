#pragma once
// The screens the event tops lead to, opened the one way for every top: a screen pushed over
// the top (the ranking, the story, the gacha), the reward lists and the card-bonus list.

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "tarsk/data/model/EventData.h"
#include "tarsk/enums/SceneType.h"

namespace Lumeva {
class EventBonusDetailDialog;
}

namespace Lumeva::Event {

void ShowEventMessage(const std::string& text);
// Pushes the screen additively over the top.
void PushEventScreen(Tarsk::SceneType type, std::any input);
// The reward overlay on the list of `type` (0: the first list).
void OpenEventRewards(std::uint32_t eventId, std::int32_t type = 0);
// Opens the screen's bonus dialog for the event (nothing once the event is gone).
void OpenEventBonus(EventBonusDetailDialog* dialog, const std::shared_ptr<Tarsk::EventData>& eventData);

}  // namespace Lumeva::Event
