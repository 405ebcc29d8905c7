#pragma once
// A gauge that fills its picture to a fraction (LiveGauge) and the tween component that moves
// the fill between two fractions (LiveGaugeTween, which finds the gauge on its own object).
//
// The fill is written as the float property "_Fill" (the property name is a field) of the
// picture's own copy of its material, made on the first write and destroyed with the gauge.
// This engine's UI drawing reads no fill property of a material, so the picture's fill amount
// is set to the same fraction as well: that is what is drawn.

#include <cstdint>
#include <string>

#include "engine/render/Material.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenBase.h"

namespace Lumeva::Scenes::Live {

class LiveGauge : public Fenlow::FenlowBehaviour {
 public:
  // current / max clamped to 0..1; 0 when max is 0 or less.
  static float Fraction(std::int64_t current, std::int64_t max);

  void SetFillAmount(float fraction);
  void SetFillAmount(std::int64_t current, std::int64_t max) { SetFillAmount(Fraction(current, max)); }
  float FillAmount() const { return m_FillAmount; }
  void SetPicture(Engine::Image* picture) { m_SpriteRenderer = picture; }
  // The picture's own material copy (none before the first write).
  Engine::Material* MaterialInstance() const { return m_MaterialInstance.Get(); }
  const std::string& FillPropertyName() const { return m_ShaderProperty_FillAmount; }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::Image> m_SpriteRenderer;
  std::string m_ShaderProperty_FillAmount = "_Fill";
  Engine::Ref<Engine::Material> m_MaterialInstance;
  float m_FillAmount = 1.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveGauge);
};

// Moves the gauge of its object from `From` to `To` as its progress goes from 0 to 1.
class LiveGaugeTween : public Fenlow::TweenBase {
 public:
  float From() const { return m_From; }
  float To() const { return m_To; }
  void SetFrom(float v);
  void SetTo(float v);
  // The gauge's fill (0 without a gauge); writing moves it.
  float Value();
  void SetValue(float v);
  void SetBeginFromCurrentValue() override { m_From = Value(); }
  void SetEndToCurrentValue() override { m_To = Value(); }

 protected:
  // The eased progress to the gauge (the tween engine calls it).
  void UpdateValue(float progress) override;

 private:
  LiveGauge* Gauge();

  Engine::Ref<LiveGauge> m_LiveGauge;
  float m_From = 0.0f;
  float m_To = 1.0f;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveGaugeTween);
};

}  // namespace Lumeva::Scenes::Live
