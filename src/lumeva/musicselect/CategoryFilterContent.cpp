/*
 * Wires the panel's buttons and toggles to the animator and to two outgoing callbacks. Player
 * input flows out through OnAllTggle and OnCategoryToggle, while SelectCategory and ResetView push
 * a choice in.
 */
#include "lumeva/musicselect/CategoryFilterContent.h"

namespace Lumeva {

void CategoryFilterContent::Awake() {
  Engine::Ref<CategoryFilterContent> self(this);
  // The handlers hold a Ref and test it before use, since they may be called after the component
  // is gone.
  const auto trigger = [self](const char* name) {
    return System::Action<>([self, name] {
      if (self && self->m_Animator) self->m_Animator->SetTrigger(name);
    });
  };
  if (m_OpenButton) m_OpenButton->SetOnClick(trigger("Open"));
  if (m_CloseButton) m_CloseButton->SetOnClick(trigger("Close"));
  if (m_AllToggle)
    m_AllToggle->onValueChanged += [self](bool isOn) {
      // Switching from one toggle to another also reports the one going off; passing on only
      // `isOn` gives one call per choice.
      if (self && isOn) self->OnAllTggle.Call();
    };
  for (const auto& entry : m_Toggles)
    if (entry.toggle)
      entry.toggle->onValueChanged += [self, category = entry.category](bool isOn) {
        if (self && isOn) self->OnCategoryToggle.Call(category);
      };
}

Engine::Toggle* CategoryFilterContent::Toggle(Tarsk::BAND_CATEGORY category) const {
  for (const auto& entry : m_Toggles)
    if (entry.category == category) return entry.toggle.Get();
  return nullptr;
}

void CategoryFilterContent::SelectCategory(Tarsk::BAND_CATEGORY category) {
  if (category == Tarsk::BAND_CATEGORY::NONE) return ResetView();
  if (auto* toggle = Toggle(category)) toggle->setIsOn(true);
}

void CategoryFilterContent::ResetView() {
  // Set silently, so that showing a reset doesn't raise OnAllTggle as if the player had chosen it.
  if (m_AllToggle) m_AllToggle->SetIsOnWithoutNotify(true);
  for (const auto& entry : m_Toggles)
    if (entry.toggle) entry.toggle->SetIsOnWithoutNotify(false);
}

LUMEVA_COMPONENT_DEFINE(CategoryFilterContent, "Lumeva.CategoryFilterContent", m_OpenButton, m_CloseButton, m_Animator,
                        m_AllToggle, m_Toggles);

}  // namespace Lumeva
