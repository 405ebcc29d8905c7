/*
 * Decides once, when the object starts, whether it stays in the live; changing the saved
 * light-mode option afterwards does not bring a destroyed object back.
 */
#include "lumeva/live/views/LiveModeLightDisableObject.h"

#include "engine/SceneObject.h"
#include "tarsk/data/save/MngSaveData.h"

namespace Lumeva {

void LiveModeLightDisableObject::Start() {
  if (!Keeps(mode, Tarsk::MngSaveData::OptionSaveData().OptionData().IsLiveModeLight())) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  sceneObject()->SetActive(true);
}

LUMEVA_COMPONENT_DEFINE(LiveModeLightDisableObject, "Lumeva.LiveModeLightDisableObject", mode);

}  // namespace Lumeva
