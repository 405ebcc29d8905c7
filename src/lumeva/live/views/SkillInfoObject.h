#pragma once
// The skill pictures of the live: each skill that fires shows the picture of its effect for a
// while of the song's time. Pictures shown at once stack upwards, the newest on top; one that
// ends lets those above it move down (its erase callback updates the places), and a new one
// when every slot is taken replaces the oldest. A picture fades in and out over its first and
// last tenth of a second; while the live is paused the pictures hold where they are.

#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"

namespace Lumeva::Scenes::Live {

class SkillInfoObject : public Fenlow::FenlowBehaviour {
 public:
  // The slots and pictures when the display is built in code instead of by its template.
  void SetParts(const std::vector<Engine::Image*>& slots, const std::vector<Engine::Sprite*>& pictures);
  // Clears what is shown; `onErase` is called each time a picture ends.
  void Initilaize(System::Action<> onErase);
  // Shows picture `index` of the skill pictures (0 score, 1 life recovery, 2 attribute power,
  // 3 enhanced detection of 1 or less, 4 larger) `x` units right of the display's place for
  // `duration` seconds from `liveTime` (none or less: kColumnVisibleSec). An index without a
  // picture shows nothing, and nothing changes while the option to show skill effect texts is
  // off.
  static constexpr float kColumnVisibleSec = 0.5f;
  void Play(float x, int index, float duration, float liveTime);
  // Ends the pictures whose time has passed on the song's clock and fades the others.
  void Step(float liveTime);
  void Pause() { m_Paused = true; }
  void Resume() { m_Paused = false; }
  // Puts the shown pictures in their slots' places, oldest at the bottom.
  void UpdateIndex();

  int ShownCount() const { return static_cast<int>(m_Shown.size()); }
  // The picture index shown at `place` (0 the bottom), -1 when none.
  int ShownIndex(int place) const;
  Engine::Image* SlotImage(int slot) const;

 private:
  struct Shown {
    int slot = 0;
    int index = 0;
    float x = 0.0f;
    float startsAt = 0.0f;
    float endsAt = 0.0f;
  };
  void Erase(std::size_t at);

  std::vector<Engine::Ref<Engine::Image>> m_Slots;
  std::vector<Engine::Ref<Engine::Sprite>> m_InfoSprites;
  float m_Spacing = 84.0f;
  float m_FadeSeconds = 0.1f;
  std::vector<Shown> m_Shown;  // oldest first
  System::Action<> m_OnErase;
  bool m_Paused = false;

 public:
  LUMEVA_COMPONENT_DECLARE(SkillInfoObject);
};

}  // namespace Lumeva::Scenes::Live
