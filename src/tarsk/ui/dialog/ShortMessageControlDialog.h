#pragma once
// ShortMessageControlDialog: a message its caller opens, updates and closes, animated by the
// states "ShortMessageDialogIn" and "ShortMessageDialogOut"; no input lock, no back key.

#include <string>

#include "engine/Animator.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/DialogBase.h"

namespace Lumeva {

class ShortMessageControlDialog : public Tarsk::DialogBase {
 public:
  static constexpr const char* kTemplateName = "ShortMessageControlDialog";
  static constexpr const char* kInState = "ShortMessageDialogIn";
  static constexpr const char* kOutState = "ShortMessageDialogOut";

  void UpdateText(const std::string& text);
  bool IsOpen() const { return IsOpened(); }
  bool IsEnableBackkey() const override { return false; }
  void SetParts(Tarsk::TextMeshUI* text, Engine::Animator* animator) {
    m_Text = text;
    m_Animator = animator;
  }

 protected:
  void DoOnOpen() override { Play(kInState); }
  void DoOnClose() override { Play(kOutState); }

 private:
  void Play(const char* state);

  Engine::Ref<Tarsk::TextMeshUI> m_Text;
  Engine::Ref<Engine::Animator> m_Animator;

 public:
  LUMEVA_COMPONENT_DECLARE(ShortMessageControlDialog);
};

}  // namespace Lumeva
