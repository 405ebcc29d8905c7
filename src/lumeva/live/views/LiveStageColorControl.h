#pragma once
// Passes the stage environment's colours on every frame: a new character colour is raised to
// the listener, a new stage colour recolours the stage background's images. Colours that did
// not change (within the engine's colour equality) are left alone.

#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/runtime/IRoutine.h"
#include "lumeva/live/views/StageEnviroment.h"
#include "system/Delegate.h"

namespace Lumeva::Scenes::Live {

class LiveStageColorControl : public Fenlow::FenlowBehaviour, public Fenlow::IUpdateRoutine {
 public:
  // Sum of squared component differences below 1e-10.
  static bool SameColor(Engine::Color a, Engine::Color b);
  void OnUpdate(float deltaTime) override;
  void SetForTesting(StageEnviroment* environment, std::vector<Engine::Image*> background);
  Engine::Color CharaColor() const { return m_CharaColor; }
  Engine::Color StageColor() const { return m_StageColor; }

  System::Action<Engine::Color> OnStageColorChange;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Engine::Ref<StageEnviroment> m_Enviroment;
  std::vector<Engine::Ref<Engine::Image>> m_BackgroundSpriteRendererList;
  Engine::Color m_CharaColor = Engine::Color::white();
  Engine::Color m_StageColor = Engine::Color::white();

 public:
  LUMEVA_COMPONENT_DECLARE(LiveStageColorControl);
};

}  // namespace Lumeva::Scenes::Live
