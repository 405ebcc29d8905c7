#pragma once
// The lane press effect: a lane's highlight fades in while the lane is pressed and out when it
// is let go; it can also appear, vanish or blink once. It runs on frame time.

#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Graphic.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Lumeva::Scenes::Live {

class LanePressEffect : public Fenlow::FenlowBehaviour {
 public:
  enum class Direction { Stopped, Forward, Backward };
  enum class Curve { Normal, Blink };

  // The highlight at its start, hidden.
  void Initialize();
  // true: fades in unless already fading in or shown; false: fades out unless already fading
  // out or hidden.
  void Trigger(bool value);
  void Appear();
  void Vanish();
  void Blink();
  void Step(float deltaTime);

  float Factor() const { return m_Factor; }
  Direction Playing() const { return m_Direction; }
  // The highlight's alpha: the factor through the curve played.
  float Alpha() const;

 private:
  void Begin(Direction direction, float duration, Curve curve);
  void Apply();

  std::vector<Engine::Ref<Engine::Graphic>> m_TweenList;
  float m_AppearDuration = 0.05f;
  float m_VanishDuration = 0.1f;
  float m_BlinkDuration = 0.2f;
  float m_Factor = 0.0f;
  float m_Duration = 0.0f;
  Direction m_Direction = Direction::Stopped;
  Curve m_Curve = Curve::Normal;

 public:
  LUMEVA_COMPONENT_DECLARE(LanePressEffect);
};

}  // namespace Lumeva::Scenes::Live
