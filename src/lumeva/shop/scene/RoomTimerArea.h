#pragma once
// RoomTimerArea: the room count-down of the stamina dialogs. In timer mode the area shows the
// multiplayer room's remaining time, read again at every half-second tick of a count-down that
// follows it; out of timer mode the area is hidden and nothing counts.

#include <cstdint>
#include <memory>

#include "engine/SceneObject.h"
#include "lumeva/multi/core/CountDownTimer.h"
#include "tarsk/ui/controls/TextMeshUI.h"

namespace Lumeva {

class RoomTimerArea {
 public:
  static constexpr float kInterval = 0.5f;

  // Shows or hides the area; in timer mode starts counting from the room's time.
  void Start(Engine::SceneObject* area, Tarsk::TextMeshUI* countText, bool timerMode);
  // Once a frame.
  void Update();
  void Stop() { m_Timer.reset(); }
  const CountDownTimer* Timer() const { return m_Timer.get(); }

 private:
  void Show(std::int32_t seconds);

  Engine::Ref<Tarsk::TextMeshUI> m_CountText;
  std::unique_ptr<CountDownTimer> m_Timer;
};

}  // namespace Lumeva
