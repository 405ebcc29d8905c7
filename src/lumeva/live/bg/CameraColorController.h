#pragma once
// The stage's colours by the song's band: one setting per band category, authored in the
// background set, gives the tints of the four stage light parts and the colour grading's
// shadows, midtones and highlights.

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Graphic.h"
#include "lumeva/live/bg/PostColorGradingEffect.h"
#include "tarsk/enums/BAND_CATEGORY.h"

namespace Lumeva::Scenes::Live {

class CameraColorController final : public Engine::Behaviour {
 public:
  struct ColorSetting {
    Tarsk::BAND_CATEGORY category = Tarsk::BAND_CATEGORY::NONE;
    Engine::Color _Livepart = Engine::Color::white();
    Engine::Color _Monitorligh = Engine::Color::white();
    Engine::Color _Spotlight = Engine::Color::white();
    Engine::Color _Footlight = Engine::Color::white();
    Engine::Color _Shadows{1, 1, 1, 0.5f};
    Engine::Color _Midtones{1, 1, 1, 0.5f};
    Engine::Color _Hilights{1, 1, 1, 0.5f};
    LUMEVA_STRUCT_FIELDS(ColorSetting, category, _Livepart, _Monitorligh, _Spotlight, _Footlight, _Shadows, _Midtones, _Hilights);
  };

  // Applies the first setting of `category`. A category without one takes the first setting of
  // NONE (the stage's own look) when there is one; otherwise nothing changes. Returns the
  // setting applied, or none.
  const ColorSetting* Setup(Tarsk::BAND_CATEGORY category);

  PostColorGradingEffect* Effect() const { return effect.Get(); }
  const std::vector<ColorSetting>& ColorSettings() const { return colorSettings; }

 private:
  Engine::Ref<PostColorGradingEffect> effect;
  Engine::Ref<Engine::Graphic> livepartImage;
  Engine::Ref<Engine::Graphic> monitorlightImage;
  Engine::Ref<Engine::Graphic> spotlightImage;
  Engine::Ref<Engine::Graphic> footlightImage;
  std::vector<ColorSetting> colorSettings;

 public:
  LUMEVA_COMPONENT_DECLARE(CameraColorController);
};

}  // namespace Lumeva::Scenes::Live
