/*
 * Keeps the selected state together with what shows it: the selection image and, for the text
 * toggle, the label colour. Clicks travel from the button through Clicked to OnClick and leave the
 * state untouched.
 */
#include "tarsk/ui/controls/ToggleButton.h"

namespace Tarsk {

void ToggleButton::ApplySelect(bool value) {
  m_IsSelected = value;
  if (m_selectedImage) m_selectedImage->SetActive(value);
}

void ToggleButton::SetSelect(bool value) { ApplySelect(value); }

void ToggleButton::SetGrayout(bool value) {
  if (m_button) m_button->SetGrayout(value);
}

void ToggleButton::SetEnable(bool isEnable) {
  if (m_button) m_button->SetEnable(isEnable);
}

void ToggleButton::Start() {
  // The button is bound only here, so one given by SetButton after Start raises no OnClick.
  if (m_button) m_button->SetOnClick(System::Action<>::Bind(this, &ToggleButton::Clicked));
  DoStart();
}

void ToggleButton::OnDestroy() {
  OnClick = nullptr;
  DoDestroy();
}

void ToggleTextButton::Setup(const std::string& name) {
  if (m_text) m_text->setText(name);
}

void ToggleTextButton::SetUp(const std::string& text, bool value) {
  Setup(text);
  SetSelect(value);
}

void ToggleTextButton::SetSelect(bool value) {
  // Calls ApplySelect, the part shared with the base, and then adds the colour.
  ApplySelect(value);
  if (m_text) m_text->setColor(value ? m_selectTextColor : m_defaultTextColor);
}

LUMEVA_COMPONENT_DEFINE(ToggleButton, "Tarsk.ToggleButton", m_button, m_selectedImage);
LUMEVA_DERIVED_COMPONENT_DEFINE(ToggleTextButton, ToggleButton, "Tarsk.ToggleTextButton", m_text, m_defaultTextColor,
                                m_selectTextColor);

}  // namespace Tarsk
