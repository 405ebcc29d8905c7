#pragma once
// LiveModeLightDisableObject: marks a live object with the lightest live mode it belongs to.
// When it starts it compares its mode with the player's live light-mode option: an object whose
// mode is lower than the option is destroyed, any other is made active. A Full object thus stays
// only with the option at Full, a Light object with Full or Light, an Off object always.

#include <cstdint>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Lumeva {

enum class LiveQualityMode : std::int32_t { Full = 0, Light = 1, Off = 2 };

class LiveModeLightDisableObject final : public Fenlow::FenlowBehaviour {
 public:
  LiveQualityMode mode = LiveQualityMode::Full;
  // Whether an object of `mode` stays with the light-mode option `option`.
  static bool Keeps(LiveQualityMode mode, std::int32_t option) { return static_cast<std::int32_t>(mode) >= option; }

 protected:
  void Start() override;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveModeLightDisableObject);
};

}  // namespace Lumeva
