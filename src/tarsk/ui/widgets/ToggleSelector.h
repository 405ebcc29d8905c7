#pragma once
// A page selector over the engine's toggles: each entry carries the index it reports, an
// image with a normal and an active sprite, a label and a lock object. Reports the index a
// toggle switched on and keeps the images in step with the on-states.

#include <vector>

#include "engine/controls/Toggle.h"
#include "engine/templates/ComponentFields.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "system/Delegate.h"

namespace Lumeva {

class ToggleSelector : public Engine::Behaviour {
 public:
  struct ToggleData {
    int index = 0;
    Engine::Ref<Engine::Toggle> toggle;
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Sprite> normal;
    Engine::Ref<Engine::Sprite> active;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::SceneObject> lockObj;
    // Shows the lock object exactly when locked; a locked toggle cannot be switched.
    void SetLock(bool isLock);
    LUMEVA_STRUCT_FIELDS(ToggleData, index, toggle, image, normal, active, text, lockObj);
  };

  std::vector<ToggleData> Toggles;
  System::Action<int> OnToggleChanged;

  void SelectByIndex(int index);
  void UpdateToggleImage();
  void SetUpdateSprite(bool value) { m_UpdateSprite = value; }

 protected:
  void Awake() override;

 private:
  void Changed(int index, bool isOn);

  bool m_UpdateSprite = false;

 public:
  LUMEVA_COMPONENT_DECLARE(ToggleSelector);
};

}  // namespace Lumeva
