#pragma once
// A shareable configuration asset of tween timing values (see TweenBase::ApplySettings).

#include <memory>
#include <string>

#include "engine/AnimationCurve.h"
#include "engine/Object.h"
#include "fenlow/tween/Tween.h"

namespace Fenlow {

class TweenSettings final : public Engine::EngineObject {
 public:
  // A new asset in the object database, with the default values.
  static TweenSettings* Create(std::string name);

  Tween::Method Method = Tween::Method::Linear;
  Tween::Style Style = Tween::Style::Once;
  bool UsesRealTime = false;
  float DelayBase = 0.0f;
  float DurationBase = 1.0f;
  std::shared_ptr<Engine::AnimationCurve> FactorCurve;

  // The identity curve tweens start with: keys (0, 0, in 0, out 1) and (1, 1, in 1, out 0).
  static std::shared_ptr<Engine::AnimationCurve> MakeDefaultCurve();

 protected:
  // Destroying the asset drops its curve.
  void DoDestroy() override { FactorCurve = nullptr; }

 private:
  TweenSettings();
};

}  // namespace Fenlow
