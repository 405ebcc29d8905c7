#pragma once
// The footer's small member menu: deck editing, the member list, and the member list opened
// for the practice, skill practice and training screens. A tap closes the footer's sub-menu,
// waits for the wipe under an input lock and makes a clean single push of the button's screen.
// The menu closes
// itself on a tap, and its close area (the screen around it) closes it without a transition.

#include <any>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/ui/shell/MainFooter.h"
#include "tarsk/ui/shell/SubMenuDialog.h"

namespace Lumeva {

class MainFooterDeckMenu final : public Fenlow::FenlowBehaviour {
 public:
  using VoiceAction = System::Action<bool, Tarsk::SceneType>;
  // Reads every button's scene type.
  void Initilize();
  void SetVoiceAction(VoiceAction playVoice) { m_PlayVoice = std::move(playVoice); }
  Tarsk::MainFooterButtonSelect* Buttons() const { return m_FooterButtonSelect.Get(); }
  void OnClickButton(Tarsk::SceneType sceneType);
  bool IsOpen() const { return sceneObject()->activeSelf(); }
  void Close();

 protected:
  void Start() override;

 private:
  void Push(Tarsk::SceneType sceneType, std::any input);

  Engine::Ref<Tarsk::MainFooterButtonSelect> m_FooterButtonSelect;
  Engine::Ref<Tarsk::SubMenuDialog> m_SubMenuDialog;
  Engine::Ref<Tarsk::ButtonEvent> m_CloseButton;
  VoiceAction m_PlayVoice;

 public:
  LUMEVA_COMPONENT_DECLARE(MainFooterDeckMenu);
};

}  // namespace Lumeva
