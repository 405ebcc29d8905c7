/*
 * Creates tween settings assets and the default curve, a new one per call, so editing one asset's
 * curve leaves the others alone.
 */
#include "fenlow/tween/TweenSettings.h"

namespace Fenlow {

TweenSettings::TweenSettings() : FactorCurve(MakeDefaultCurve()) {}

TweenSettings* TweenSettings::Create(std::string name) {
  // The database takes ownership; the returned pointer does not own the asset.
  auto* settings = static_cast<TweenSettings*>(
      Engine::ObjectDB::Adopt(std::unique_ptr<Engine::EngineObject>(new TweenSettings())));
  settings->setName(std::move(name));
  return settings;
}

std::shared_ptr<Engine::AnimationCurve> TweenSettings::MakeDefaultCurve() {
  return std::make_shared<Engine::AnimationCurve>(Engine::AnimationCurve{{0, 0, 0, 1}, {1, 1, 1, 0}});
}

}  // namespace Fenlow
