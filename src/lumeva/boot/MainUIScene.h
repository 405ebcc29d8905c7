#pragma once
// The micro scene of the main header, the main footer and the shared UI parts of the game's
// screens (template "UI/Shell/MainUI"), with the consume dialog beside them (its own template,
// which the dialog's tests also load). Created once on demand and kept across scene changes
// until the title or a reset destroys it; its parts implementing Tarsk::IMainUI are
// initialised when it starts. A full-screen background button can be shown over the screens
// below it.

#include <vector>

#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva {

class MainUIScene final : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  static constexpr const char* kTemplate = "UI/Shell/MainUI";
  static constexpr const char* kConsumeDialogTemplate = "periphery/ConsumeDialog";
  static constexpr int kSortingOrder = 100;
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::MainUIScene; }

  // Registers the scene: a canvas with the background button, the main UI, the consume dialog
  // and this component.
  static void Register();
  // Makes sure the scene is loaded, then onComplete (at once when it is). Calls made while it
  // loads are answered together, once; a load that fails is logged and answered all the same.
  static void Create(System::Action<> onComplete);
  // Removes the scene, then the stamina recovery overlay; a later Create loads it again.
  static void Destroy();
  // How the stamina recovery overlay is removed: installed by the client (the shop, which
  // owns it, builds on this module); until then there is none to remove.
  static void SetOverlayRemoval(System::Action<> removal);
  static bool IsOverlayRemovalInstalled();
  static void SetBgButton(bool isActive, System::Action<> act);
  static bool IsBooting();
  static bool IsInit();
  static MainUIScene* MsInstance();

  void SetParts(std::vector<Engine::Ref<Engine::Behaviour>> behaviours, Tarsk::ButtonEvent* bgButton);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  std::vector<Engine::Ref<Engine::Behaviour>> m_Behaviours;
  Engine::Ref<Tarsk::ButtonEvent> m_BgButton;
};

}  // namespace Lumeva
