#pragma once
// The name input as an overlay of its own, in the micro scene NameInputScene: one dialog in
// which the player types a new name. Opening loads the scene under an input lock the first
// time; when the dialog has closed the scene is unloaded and the caller's completion runs.

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/profile/NameInput.h"
#include "lumeva/profile/ProfileDialogs.h"
#include "system/Delegate.h"
#include "tarsk/scene/SceneBase.h"

namespace Lumeva {

class NameInputScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  using Action = System::Action<>;
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::NameInputScene; }

  // Opens the dialog, loading the scene first when none is loaded. `onConnect` sends the name;
  // `onComplete` runs once the dialog has closed (also when the scene could not be loaded),
  // `onCancel` on escape.
  static void Open(bool isTitleScene, OnNameInputDelegate onConnect, Action onComplete, Action onCancel);
  static NameInputScene* Instance();

  void OpenDialog(bool isTitleScene, OnNameInputDelegate onConnect, Action onComplete, Action onCancel);
  NameInputDialog* Dialog() const { return m_Dialog.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::SceneTemplate> m_ContentTemplate;
  Engine::Ref<NameInputDialog> m_Dialog;

 public:
  LUMEVA_COMPONENT_DECLARE(NameInputScene);
};

}  // namespace Lumeva
