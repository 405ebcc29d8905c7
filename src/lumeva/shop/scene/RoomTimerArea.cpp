/*
 * Runs the room count-down: Start drops any earlier timer and builds a new one, Update advances
 * it, and interval ticks write the seconds through Show.
 */
#include "lumeva/shop/scene/RoomTimerArea.h"

#include "lumeva/multi/core/MultiPlayManager.h"

namespace Lumeva {

void RoomTimerArea::Start(Engine::SceneObject* area, Tarsk::TextMeshUI* countText, bool timerMode) {
  m_CountText = countText;
  m_Timer.reset();
  if (area) area->SetActive(timerMode);
  if (!timerMode || !area) return;
  const std::int32_t time = MultiPlayManager::GetCurrentRoomTime();
  Show(time);
  m_Timer = std::make_unique<CountDownTimer>(time, kInterval);
  // The callbacks capture this, so the object must not move while its timer exists.
  m_Timer->OnIntervalAction = [this](std::int32_t) {
    if (m_Timer) m_Timer->MultiDialogCountDown([this](std::int32_t seconds) { Show(seconds); });
  };
}

void RoomTimerArea::Update() {
  if (m_Timer) m_Timer->OnUpdate();
}

void RoomTimerArea::Show(std::int32_t seconds) {
  if (m_CountText) m_CountText->SetText(std::to_string(seconds));
}

}  // namespace Lumeva
