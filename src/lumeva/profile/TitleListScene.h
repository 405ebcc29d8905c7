#pragma once
// The title list as an overlay of its own, in the micro scene TitleListScene: the own profile
// and the title screen open it for the player's own titles (the title screen after the end of
// the service too, with the choice disabled). The header names it and its back button closes it; the opener unloads
// the scene in its closed callback. With another player's data it lists his titles, but no
// screen opens it so: the profile opens only the own list.

#include <memory>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/profile/ProfileViews.h"
#include "system/Delegate.h"
#include "tarsk/data/model/UserData.h"
#include "tarsk/scene/SceneBase.h"

namespace Lumeva {

class TitleListScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  using Action = System::Action<>;
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::TitleListScene; }

  // Loads the overlay when none is loaded, sets the header up and opens the list: another
  // player's titles with `friendData`, the own ones without. `onClosed` is the header's back
  // action and runs after a main-title change.
  static void Open(std::shared_ptr<const Tarsk::UserData> friendData, Action onClosed);
  static bool IsExists();
  static TitleListScene* Instance();

  // The list comes in (side and contents) once built.
  void OpenDialog(std::shared_ptr<const Tarsk::UserData> friendData, Action onClosed);
  void HideDialogContents();
  Scenes::TitleList::TitleListController* Controller() const { return m_controller.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::SceneTemplate> m_ContentTemplate;
  Engine::Ref<Scenes::TitleList::TitleListController> m_controller;

 public:
  LUMEVA_COMPONENT_DECLARE(TitleListScene);
};

}  // namespace Lumeva
