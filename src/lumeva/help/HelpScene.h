#pragma once
// HelpScene: the help overlay, a micro scene loaded once and kept, that holds the help dialog
// (the contact and questions pages) and opens it on request. The title menu and the sub-menu
// open help through it.

#include "engine/Object.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/help/HelpDialog.h"

namespace Lumeva {

class HelpScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  using Action = System::Action<>;
  static constexpr const char* kDialogTemplate = "periphery/HelpDialog";

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::HelpScene; }

  // Opens the help dialog (loading the overlay the first time); onClosedOnce once when it has
  // closed, at once when the overlay could not be made.
  static void Open(Action onClosedOnce);
  void OpenDialog(Action onClosedOnce);

  static HelpScene* Instance() { return ms_Instance.Get(); }
  Scenes::Help::HelpDialog* Dialog() const { return m_Dialog.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline Engine::Ref<HelpScene> ms_Instance;
  Engine::Ref<Scenes::Help::HelpDialog> m_Dialog;
  // The dialog's template, built under the overlay when it wakes without a dialog of its own.
  Engine::Ref<Engine::SceneTemplate> m_DialogTemplate;

 public:
  LUMEVA_COMPONENT_DECLARE(HelpScene);
};

}  // namespace Lumeva
