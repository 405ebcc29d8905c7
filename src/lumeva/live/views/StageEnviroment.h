#pragma once
// The colours of the stage as the scene sets them: the characters' and the stage's. Both are
// white until the scene changes them; LiveStageColorControl passes their changes on.

#include "engine/SceneObject.h"
#include "engine/Math.h"
#include "engine/templates/ComponentFields.h"

namespace Lumeva::Scenes::Live {

class StageEnviroment : public Engine::Component {
 public:
  Engine::Color CharaColor = Engine::Color::white();
  Engine::Color StageColor = Engine::Color::white();

 public:
  LUMEVA_COMPONENT_DECLARE(StageEnviroment);
};

}  // namespace Lumeva::Scenes::Live
