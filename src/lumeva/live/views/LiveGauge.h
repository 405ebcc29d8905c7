#pragma once
// A gauge that fills its image to a fraction (LiveGauge) and the tween that moves the fill
// between two fractions (LiveGaugeTween).

#include <cstdint>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Lumeva::Scenes::Live {

class LiveGauge : public Fenlow::FenlowBehaviour {
 public:
  // current / max clamped to 0..1; 0 when max is 0 or less.
  static float Fraction(std::int64_t current, std::int64_t max);

  void SetFillAmount(float fraction);
  void SetFillAmount(std::int64_t current, std::int64_t max) { SetFillAmount(Fraction(current, max)); }
  float FillAmount() const { return m_FillAmount; }

 private:
  Engine::Ref<Engine::Image> m_SpriteRenderer;
  float m_FillAmount = 1.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveGauge);
};

// Moves a gauge's fill from `From` to `To` as its progress goes from 0 to 1.
class LiveGaugeTween {
 public:
  explicit LiveGaugeTween(LiveGauge* gauge = nullptr) : m_LiveGauge(gauge) {}
  void SetGauge(LiveGauge* gauge) { m_LiveGauge = gauge; }
  float From() const { return m_From; }
  float To() const { return m_To; }
  void SetFrom(float v);
  void SetTo(float v);
  float Value() const;
  void SetValue(float v);
  void UpdateValue(float progress);
  void SetBeginFromCurrentValue() { m_From = Value(); }
  void SetEndToCurrentValue() { m_To = Value(); }

 private:
  LiveGauge* m_LiveGauge = nullptr;
  float m_From = 0.0f;
  float m_To = 1.0f;
};

}  // namespace Lumeva::Scenes::Live
