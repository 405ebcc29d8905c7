#include "tarsk/ui/dialog/ShortMessageControlDialog.h"

#include "extension/AnimatorExtension.h"

namespace Lumeva {

void ShortMessageControlDialog::UpdateText(const std::string& text) {
  if (m_Text) m_Text->SetText(text);
}

void ShortMessageControlDialog::Play(const char* state) {
  if (!m_Animator) return;
  // The open and close sequences do not wait for the animation.
  Extension::AnimatorExtension::PlayState(m_Animator.Get(), this, state, System::Threading::CancellationToken(), nullptr);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ShortMessageControlDialog, Tarsk::DialogBase, "Lumeva.ShortMessageControlDialog",
                                m_Text, m_Animator);

}  // namespace Lumeva
